// zufall, import-text: tip rows from the random generator and from text.

#include "commands.h"
#include "core/ini_file.h"
#include "core/record_file.h"
#include "entry/text_import.h"
#include "entry/ticket_entry.h"
#include "popularity/avoid.h"
#include "popularity/popularity.h"
#include "quotas/quota_file.h"
#include "random/random_generator.h"

#include <random>

namespace kb::cli {

namespace {

// Shared by zufall and import-text so both take the same output option and help text.
QCommandLineOption ausgabeOption() {
    return {
        QStringLiteral("ausgabe"),
        QStringLiteral("Schreibt die Reihen in eine Datei: .nkb (Spielschein) oder .csv, nach der Endung."),
        QStringLiteral("DATEI")};
}

// The steps run in a fixed order: output name, number lists, seed, avoid level, marking, row
// count, optional filter, and then generation. Every error is raised before any rows are made.
int zufall(Kontext& k, const Aufruf& a) {
    // A bad output extension fails before any rows are generated.
    if (a.p.isSet(QStringLiteral("ausgabe")))
        AusgabeEndungPruefen(a.p.value(QStringLiteral("ausgabe")));
    // This order fixes both the order of listen and the order in which groups are marked below.
    const std::pair<ZufallsGruppe, QString> gruppen[] = {
        {ZufallsGruppe::Bankzahlen, QStringLiteral("bankzahlen")},
        {ZufallsGruppe::Quotenkiller, QStringLiteral("quotenkiller")},
        {ZufallsGruppe::Favoriten, QStringLiteral("favoriten")}};
    QVector<QVector<int>> listen;
    for (const auto& [gruppe, name] : gruppen)
        listen.append(a.p.isSet(name) ? ZahlenListeLesen(a.p.value(name), QStringLiteral("--") + name)
                                      : QVector<int>{});
    // --seed must parse as an unsigned 64-bit number. Without it, one random_device value is
    // shifted into the high 32 bits and XORed with a second one.
    std::uint64_t saat = 0;
    if (a.p.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        saat = a.p.value(QStringLiteral("seed")).toULongLong(&ok);
        if (!ok)
            falscherAufruf(KonvertierungsFehler(a.p.value(QStringLiteral("seed"))) +
                           QStringLiteral(" (--seed)"));
    } else {
        std::random_device zufall;
        saat = (static_cast<std::uint64_t>(zufall()) << 32) ^ zufall();
    }
    // All three lists are checked together before any number is marked.
    TippzahlenPruefen(listen);
    std::optional<Meiden> meiden;
    if (a.p.isSet(QStringLiteral("meiden"))) {
        meiden = MeidenAusText(a.p.value(QStringLiteral("meiden")));
        if (!meiden)
            falscherAufruf(QStringLiteral("--meiden erlaubt median, viertel oder zehntel, nicht \"%1\".")
                               .arg(a.p.value(QStringLiteral("meiden"))));
    }

    // Marked on the pads one number after the other, with the window's limits and messages.
    ZufallsAuswahl auswahl;
    // Numbers are marked group by group in the order of gruppen; the first rejected mark refuses
    // the command with its message.
    for (std::size_t g = 0; g < std::size(gruppen); ++g)
        for (const int n : listen[static_cast<qsizetype>(g)])
            if (const Status s = auswahl.umschalten(gruppen[g].first, n); !s)
                abgelehnt(s.fehler());
    // The count is read against the marked selection, so its limits depend on the numbers chosen
    // above.
    const Result<int> anzahl = ReihenAnzahlAusText(auswahl, a.p.value(QStringLiteral("anzahl")));
    if (!anzahl)
        abgelehnt(anzahl.fehler());

    // Only with "meiden" do random tips need the draws and real quotas.
    std::optional<Beliebtheit> modell;
    std::optional<MeidenFilter> filter;
    // Only here are quotas and draws needed. A quota list that fails to load is only a note. The
    // model is learned with guete off, the filter is built from its drei part and the selection,
    // and MeidenAnzahlPruefen refuses a count the filter cannot supply.
    if (meiden) {
        QVector<TQuoten> quoten;
        if (const Status s = QuotenListeLaden(k.datenPfad() + QuoDateiName, quoten); !s)
            k.hinweis(s.fehler());
        Result<Beliebtheit> m = BeliebtheitLernen(k.ziehungen(), quoten, {.guete = false});
        if (!m)
            abgelehnt(m.fehler());
        modell = std::move(m.wert());
        filter = MeidenFilterBestimmen(modell->drei(), auswahl, *meiden);
        if (const Status s = MeidenAnzahlPruefen(*filter, *anzahl); !s)
            abgelehnt(s.fehler());
    }
    // The seed is passed through, so the same seed and options give the same rows. Without
    // --meiden the filter pointer is null.
    const ZufallsErgebnis e =
        ZufallszahlenErmitteln(auswahl, *anzahl, saat, nullptr, {}, filter ? &*filter : nullptr);
    // Row 0 holds the header and tips fill rows 1 to anzahl, so 3 tips need 4 rows.
    TippreihenDaten tabelle(*anzahl + 1);
    tabelle.setzeKopf(TippreihenDaten::StandardKopf());
    for (std::size_t i = 0; i < e.Zufreihen.size(); ++i)
        tabelle.setzeReihe(static_cast<int>(i) + 1, e.Zufreihen[i]);
    // Passes -1 as the Superzahl, the same value import-text uses when --superzahl is absent.
    if (a.p.isSet(QStringLiteral("ausgabe")))
        ReihenSpeichern(k, tabelle, a.p.value(QStringLiteral("ausgabe")), -1);
    else
        ReihenAusgeben(k, tabelle);
    return ExitOk;
}

// Reads one text file and feeds its lines to the entry's text import. --leerzeichen answers the
// import's question about blanks ahead of time. The resulting rows are written to --ausgabe or
// printed.
int importText(Kontext& k, const Aufruf& a) {
    const QString ausgabe = a.p.value(QStringLiteral("ausgabe"));
    if (!ausgabe.isEmpty())
        AusgabeEndungPruefen(ausgabe);
    // GanzzahlOption limits --superzahl to 0 through 9; without the option the value is -1.
    const int sz =
        a.p.isSet(QStringLiteral("superzahl")) ? GanzzahlOption(a.p, QStringLiteral("superzahl"), 0, 9) : -1;
    std::optional<LeerzeichenWahl> wahl;
    if (a.p.isSet(QStringLiteral("leerzeichen"))) {
        const QString w = a.p.value(QStringLiteral("leerzeichen"));
        // "trennen" maps to Trennen and "loeschen" to Entfernen; any other word is refused.
        if (w == QLatin1String("trennen"))
            wahl = LeerzeichenWahl::Trennen;
        else if (w == QLatin1String("loeschen"))
            wahl = LeerzeichenWahl::Entfernen;
        else
            falscherAufruf(
                QStringLiteral("--leerzeichen erlaubt trennen oder loeschen, nicht \"%1\".").arg(w));
    }
    // Registration allows exactly one argument, so the first one is the file.
    const Result<QByteArray> daten = VorhandeneDateiLesen(a.argumente.constFirst());
    if (!daten)
        abgelehnt(daten.fehler());

    // The text as if pasted into the entry's text field; the option answers the blank question.
    bool gefragt = false;
    // The callback runs only if the text raises the blank question. It records that the question
    // came up and answers with the option, or with Abbrechen if the option is absent.
    const TextUebertragung r = ReihenAusText(MemoZeilen(TextDekodieren(*daten)), [&](const QStringList&) {
        gefragt = true;
        return wahl.value_or(LeerzeichenWahl::Abbrechen);
    });
    // Any message from the import refuses the command with its text.
    if (r.meldung.art != MeldungsArt::Keine)
        abgelehnt(r.meldung.text);
    // Only an abort caused by the unanswered blank question leads to this hint naming the option
    // to use. An abort without the question being asked continues with the rows returned.
    if (r.abgebrochen && gefragt)
        falscherAufruf(LeerzeichenFrageText +
                       QStringLiteral("\r\rAntworten Sie mit --leerzeichen trennen (\"Ja\") oder "
                                      "--leerzeichen loeschen (\"Nein\")."));
    TippreihenDaten tabelle;
    tabelle.setzeKopf(TippreihenDaten::StandardKopf());
    ReihenInTabelle(tabelle, r.reihen, true);
    if (!ausgabe.isEmpty())
        ReihenSpeichern(k, tabelle, ausgabe, sz);
    else
        ReihenAusgeben(k, tabelle);
    return ExitOk;
}

} // namespace

// zufall takes no arguments; import-text takes exactly one file (minimum and maximum both 1).
void ReihenBefehle(QVector<Befehl>& b) {
    b.append(
        {QStringLiteral("zufall"),
         QStringLiteral("--anzahl N [--bankzahlen L] [--quotenkiller L] [--favoriten L] [--seed S] "
                        "[--meiden median|viertel|zehntel] [--ausgabe DATEI]"),
         QStringLiteral("Zufallstipps mit den Regeln und Meldungen des Zufallsgenerators."),
         {{QStringLiteral("anzahl"), QStringLiteral("Gewünschte Anzahl Tippreihen."), QStringLiteral("N")},
          {QStringLiteral("bankzahlen"), QStringLiteral("Zahlen in jeder Reihe (höchstens fünf)."),
           QStringLiteral("L")},
          {QStringLiteral("quotenkiller"), QStringLiteral("Zahlen in keiner Reihe."), QStringLiteral("L")},
          {QStringLiteral("favoriten"), QStringLiteral("Zahlen mit doppelter Chance."), QStringLiteral("L")},
          {QStringLiteral("seed"), QStringLiteral("Startwert des Zufalls: gleiche Werte, gleiche Reihen."),
           QStringLiteral("S")},
          {QStringLiteral("meiden"),
           QStringLiteral("Nur Reihen, deren geschätzter Quotenfaktor über dem Median (median), dem oberen "
                          "Viertel (viertel) oder Zehntel (zehntel) der erlaubten Reihen liegt."),
           QStringLiteral("STUFE")},
          ausgabeOption()},
         0,
         0,
         &zufall});
    b.append({QStringLiteral("import-text"),
              QStringLiteral("DATEI [--ausgabe DATEI.nkb] [--superzahl Z] [--leerzeichen trennen|loeschen]"),
              QStringLiteral("Die Textübertragung der Normalschein-Eingabe: eine Reihe je Zeile."),
              {ausgabeOption(),
               {QStringLiteral("superzahl"), QStringLiteral("Superzahl des Spielscheins (0 bis 9)."),
                QStringLiteral("Z")},
               {QStringLiteral("leerzeichen"),
                QStringLiteral("Antwort auf die Frage nach Leerzeichen: trennen (Ja) oder loeschen (Nein)."),
                QStringLiteral("WAHL")}},
              1,
              1,
              &importText});
}

} // namespace kb::cli
