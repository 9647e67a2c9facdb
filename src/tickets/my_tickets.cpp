/*
 * Keeps the play periods of the user's own tickets. It works out the last day a period covers,
 * tests a date against a period, and formats and validates periods. It also moves the list to and
 * from the "Meine Scheine" INI section: reading is forgiving and repairs bad entries, while
 * writing rewrites the whole section. SpielStatus and NaechsterZiehungstag serve the list window.
 * ScheinFuerBilanzLaden reads a normal or system ticket file into the evaluation form and counts
 * its staked rows.
 */
#include "my_tickets.h"

#include "core/date.h"
#include "core/ticket_file.h"
#include "evaluation/ticket_rows.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace kb {

namespace {
// The same locale is used for DatumText and DatumAusText, so dates written to the INI parse back
// under the same rules.
const QLocale deutsch(QLocale::German, QLocale::Germany);

// Key written to the Art field. Dauerschein is handled after the switch so that every path returns
// a value, and MeineScheineLesen maps any text it does not know back to Dauerschein.
QString artSchluessel(Laufzeit a) {
    switch (a) {
    case Laufzeit::Ziehungen: return QStringLiteral("Ziehungen");
    case Laufzeit::Wochen: return QStringLiteral("Wochen");
    case Laufzeit::Dauerschein: break;
    }
    return QStringLiteral("Dauerschein");
}

// Unlike TagPasst, this counts only Wednesday and Saturday draws. Any tage value other than the
// two single days means both days.
bool istZiehungstag(TDate d, int tage) {
    const int w = Wochentag(d);
    if (tage == NurSamstag)
        return w == Samstag;
    if (tage == NurMittwoch)
        return w == Mittwoch;
    return w == Samstag || w == Mittwoch;
}
} // namespace

// Any tage value other than NurSamstag or NurMittwoch accepts every weekday.
bool TagPasst(TDate datum, int tage) {
    if (tage == NurSamstag)
        return Wochentag(datum) == Samstag;
    if (tage == NurMittwoch)
        return Wochentag(datum) == Mittwoch;
    return true;
}

std::optional<TDate> LetzterSpieltag(const Spielzeit& z) {
    switch (z.art) {
    // Counts whole weeks from the first day: 2 weeks from day D end on D + 13, fourteen days in
    // all. A count below 1 is treated as 1.
    case Laufzeit::Wochen: return z.erste + 7.0 * std::max(1, z.anzahl) - 1;
    case Laufzeit::Ziehungen: {
        // The n-th draw day from the first one on; at most a few days per draw.
        int gezaehlt = 0;
        // Counting starts at the whole day of erste, which counts itself if it is a draw day.
        // Example: 3 draws on both days starting on a Saturday hit Saturday, Wednesday and
        // Saturday, so the result is erste + 7.
        TDate d = std::floor(z.erste);
        const int n = std::max(1, z.anzahl);
        // With a single weekday, one draw falls every 7 days, so 7n steps reach the n-th draw; the
        // extra 7 steps are slack.
        for (int schritt = 0; schritt < 7 * n + 7; ++schritt, d += 1)
            if (istZiehungstag(d, z.tage) && ++gezaehlt == n)
                return d;
        return d;
    }
    case Laufzeit::Dauerschein: break;
    }
    // A Dauerschein ends on its set end. Without one the result is empty, which means the period
    // is open.
    return z.ende;
}

bool SpielzeitUmfasst(const Spielzeit& z, TDate datum) {
    // A date before the start, or on a weekday the ticket does not play, is never covered,
    // whatever the end.
    if (datum < z.erste || !TagPasst(datum, z.tage))
        return false;
    const std::optional<TDate> letzter = LetzterSpieltag(z);
    // An open period covers every later matching date. Otherwise the last day itself is still
    // included.
    return !letzter || datum <= *letzter;
}

QString TageText(int tage) {
    if (tage == NurSamstag)
        return QStringLiteral("Samstag");
    if (tage == NurMittwoch)
        return QStringLiteral("Mittwoch");
    return QStringLiteral("Sa. und Mi.");
}

QString SpielzeitText(const Spielzeit& z) {
    QString dauer;
    switch (z.art) {
    // The plural suffix is added only for counts other than 1: "1 Ziehung", "2 Ziehungen".
    case Laufzeit::Ziehungen: dauer = QStringLiteral("%1 Ziehung%2").arg(z.anzahl).arg(z.anzahl == 1 ? "" : "en"); break;
    case Laufzeit::Wochen: dauer = QStringLiteral("%1 Woche%2").arg(z.anzahl).arg(z.anzahl == 1 ? "" : "n"); break;
    case Laufzeit::Dauerschein:
        dauer = z.ende ? QStringLiteral("Dauerschein bis %1").arg(DatumText(*z.ende, deutsch))
                       : QStringLiteral("Dauerschein");
        break;
    }
    return QStringLiteral("ab %1, %2, %3").arg(DatumText(z.erste, deutsch), dauer, TageText(z.tage));
}

Status SpielzeitPruefen(const Spielzeit& z, const QString& eintrag) {
    if (z.tage < BeideTage || z.tage > NurMittwoch)
        return Fehler{QStringLiteral("Eintrag \"%1\", Feld \"Ziehungstage\": nur Mittwoch, Samstag oder beide.").arg(eintrag)};
    // The count matters only for Ziehungen and Wochen, so a Dauerschein passes with any anzahl. In
    // the same way, the end is checked only for a Dauerschein.
    if (z.art != Laufzeit::Dauerschein && (z.anzahl < 1 || z.anzahl > 10000))
        return Fehler{QStringLiteral("Eintrag \"%1\", Feld \"Anzahl\": %2 ist keine gültige Zahl von %3 (1 bis 10000).")
                          .arg(eintrag)
                          .arg(z.anzahl)
                          .arg(z.art == Laufzeit::Wochen ? QStringLiteral("Wochen") : QStringLiteral("Ziehungen"))};
    if (z.art == Laufzeit::Dauerschein && z.ende && *z.ende < z.erste)
        return Fehler{QStringLiteral("Eintrag \"%1\", Feld \"Ende\": Die Spielzeit endet am %2, bevor sie am %3 beginnt.")
                          .arg(eintrag, DatumText(*z.ende, deutsch), DatumText(z.erste, deutsch))};
    // A default-constructed Status means success.
    return {};
}

MeineScheineGelesen MeineScheineLesen(const IniDatei& ini) {
    MeineScheineGelesen g;
    const QString& a = MeineScheineAbschnitt;
    // Counts from the file are clamped: a damaged Anzahl of 99999 reads at most 1000 entries, and
    // a negative one reads none.
    const int anzahl = std::clamp(ini.ReadInteger(a, QStringLiteral("Anzahl"), 0), 0, 1000);
    // A date that cannot be read leaves geprueftBis at 0, as if the check had never run.
    if (const std::optional<TDate> d = DatumAusText(ini.ReadString(a, QStringLiteral("GeprueftBis"), {}), deutsch))
        g.liste.geprueftBis = *d;
    const int meldungen = std::clamp(ini.ReadInteger(a, QStringLiteral("Meldungen"), 0), 0, 100);
    for (int i = 1; i <= meldungen; ++i)
        g.liste.meldungen.append(ini.ReadString(a, QStringLiteral("Meldung%1").arg(i), {}));
    for (int i = 1; i <= anzahl; ++i) {
        MeinSchein s;
        s.pfad = ini.ReadString(a, QStringLiteral("Datei%1").arg(i), {});
        // Empty slots are skipped without a note. Writing numbers the entries from 1 again, so a
        // gap such as Datei1 and Datei3 closes on the next save.
        if (s.pfad.isEmpty())
            continue;
        const QString name = QFileInfo(s.pfad).fileName();
        const auto feldFehlt = [&](const QString& feld) {
            g.hinweise.append(QStringLiteral("Eintrag \"%1\", Feld \"%2\" ist nicht lesbar; es gilt die Vorgabe.").arg(name, feld));
        };
        const QString ab = ini.ReadString(a, QStringLiteral("Ab%1").arg(i), {});
        // When the date fails to parse, erste keeps its default of 0 and the field is reported.
        if (const std::optional<TDate> d = DatumAusText(ab, deutsch))
            s.zeit.erste = *d;
        else
            feldFehlt(QStringLiteral("erste Ziehung"));
        // Art defaults to Dauerschein and is matched without regard to case. Any other text also
        // leaves Dauerschein in place, without a note.
        const QString art = ini.ReadString(a, QStringLiteral("Art%1").arg(i), QStringLiteral("Dauerschein"));
        if (art.compare(QLatin1String("Ziehungen"), Qt::CaseInsensitive) == 0)
            s.zeit.art = Laufzeit::Ziehungen;
        else if (art.compare(QLatin1String("Wochen"), Qt::CaseInsensitive) == 0)
            s.zeit.art = Laufzeit::Wochen;
        s.zeit.anzahl = ini.ReadInteger(a, QStringLiteral("Dauer%1").arg(i), 1);
        const QString ende = ini.ReadString(a, QStringLiteral("Ende%1").arg(i), {});
        // A missing end is normal for an open Dauerschein, so only text that fails to parse is
        // reported.
        if (!ende.isEmpty()) {
            if (const std::optional<TDate> d = DatumAusText(ende, deutsch))
                s.zeit.ende = *d;
            else
                feldFehlt(QStringLiteral("Ende"));
        }
        s.zeit.tage = ini.ReadInteger(a, QStringLiteral("Tage%1").arg(i), BeideTage);
        s.ablaufGemeldet = ini.ReadBool(a, QStringLiteral("Gemeldet%1").arg(i), false);
        // The validation message joins the notes. All fields except erste are then replaced.
        if (const Status st = SpielzeitPruefen(s.zeit, name); !st) {
            g.hinweise.append(st.fehler());
            // Open from its first day on: shown in the list, to be mended there.
            s.zeit = Spielzeit{s.zeit.erste, Laufzeit::Dauerschein, 1, std::nullopt, BeideTage};
        }
        g.liste.scheine.append(s);
    }
    return g;
}

void MeineScheineSchreiben(IniDatei& ini, const MeineScheine& liste) {
    const QString& a = MeineScheineAbschnitt;
    // Clearing the section first removes keys the new list no longer writes, such as Datei5 after
    // the list shrinks to four entries, or an Ende that was taken away.
    ini.EraseSection(a);
    ini.WriteInteger(a, QStringLiteral("Anzahl"), static_cast<int>(liste.scheine.size()));
    // 0 means the check never ran, so the key is left out and reads back as 0.
    if (liste.geprueftBis > 0)
        ini.WriteString(a, QStringLiteral("GeprueftBis"), DatumText(liste.geprueftBis, deutsch));
    if (!liste.meldungen.isEmpty()) {
        ini.WriteInteger(a, QStringLiteral("Meldungen"), static_cast<int>(liste.meldungen.size()));
        for (qsizetype i = 0; i < liste.meldungen.size(); ++i)
            ini.WriteString(a, QStringLiteral("Meldung%1").arg(i + 1), liste.meldungen[i]);
    }
    for (qsizetype i = 0; i < liste.scheine.size(); ++i) {
        const MeinSchein& s = liste.scheine[i];
        // Keys are numbered from 1, matching MeineScheineLesen.
        const int n = static_cast<int>(i + 1);
        ini.WriteString(a, QStringLiteral("Datei%1").arg(n), s.pfad);
        ini.WriteString(a, QStringLiteral("Ab%1").arg(n), DatumText(s.zeit.erste, deutsch));
        ini.WriteString(a, QStringLiteral("Art%1").arg(n), artSchluessel(s.zeit.art));
        // Dauer is written for every kind, so the stored count survives a round trip even for a
        // Dauerschein.
        ini.WriteInteger(a, QStringLiteral("Dauer%1").arg(n), s.zeit.anzahl);
        if (s.zeit.ende)
            ini.WriteString(a, QStringLiteral("Ende%1").arg(n), DatumText(*s.zeit.ende, deutsch));
        ini.WriteInteger(a, QStringLiteral("Tage%1").arg(n), s.zeit.tage);
        ini.WriteBool(a, QStringLiteral("Gemeldet%1").arg(n), s.ablaufGemeldet);
    }
}

QString SpielStatus(const MeinSchein& s, TDate heute) {
    // A missing file takes precedence over every period state.
    if (!QFileInfo(s.pfad).isFile())
        return DateiFehltText;
    if (heute < s.zeit.erste)
        return QStringLiteral("beginnt am %1").arg(DatumText(s.zeit.erste, deutsch));
    const std::optional<TDate> letzter = LetzterSpieltag(s.zeit);
    if (!letzter)
        return QStringLiteral("läuft");
    // A ticket counts as expired only when its last day is strictly before today; on the last day
    // itself it still shows as running.
    if (*letzter < heute)
        return QStringLiteral("abgelaufen am %1").arg(DatumText(*letzter, deutsch));
    return QStringLiteral("läuft bis %1").arg(DatumText(*letzter, deutsch));
}

TDate NaechsterZiehungstag(TDate ab) {
    // Starts from the whole day, and a draw day counts itself. Otherwise the loop moves at most
    // three days forward, for example from Sunday to Wednesday.
    TDate d = std::floor(ab);
    while (!istZiehungstag(d, BeideTage))
        d += 1;
    return d;
}

BilanzSchein ScheinFuerBilanzLaden(const QString& pfad) {
    BilanzSchein b;
    b.pfad = pfad;
    b.name = QFileInfo(pfad).fileName();
    // On a read error fehler is set and schein keeps its default value, so the row count below
    // runs over that default.
    switch (ScheinArtVon(pfad)) {
    case ScheinArt::Normal: {
        const Result<NormalScheinDatei> s = NormalscheinLesen(pfad);
        if (!s) {
            b.fehler = s.fehler();
            break;
        }
        b.schein = NormalscheinAlsAuswertung(*s);
        break;
    }
    case ScheinArt::System: {
        const Result<SystemScheinDatei> s = SystemscheinLesen(pfad);
        if (!s) {
            b.fehler = s.fehler();
            break;
        }
        b.schein = SystemscheinAlsAuswertung(s->SZ, FelderAufloesen(*s));
        break;
    }
    case ScheinArt::Unbekannt: b.fehler = KeineScheinDateiText(b.name); break;
    }
    // A row without any number 1..49 cannot be played, so it costs nothing either.
    for (const AuswertungsFeld& f : b.schein.felder)
        b.reihen += std::count_if(f.reihen.cbegin(), f.reihen.cend(), [](std::uint64_t m) { return m != 0; });
    return b;
}

} // namespace kb
