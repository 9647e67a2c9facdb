/*
 * Converts the "6 aus 49" price settings between typed text, stored settings and computed values.
 * PreistabelleLesen and GebuehrLesen turn text into a checked, strictly ascending PreisZeile table
 * and a fee, or a German message naming the first fault. PreisEinstellungenLesen and
 * PreisEinstellungenSchreiben move those values to and from the Preise section. PreisAm looks up a
 * date's price in such a table, and PreiseText turns the settings into one readable line.
 */
#include "prices.h"

#include "core/date.h"

#include <QRegularExpression>

namespace kb {

namespace {
// One German locale for parsing and formatting, so stored settings read the same on every system
// language.
const QLocale deutsch(QLocale::German, QLocale::Germany);

TDate tag(int j, int m, int t) {
    return ausQDate(QDate(j, m, t));
}

// "04.05.2013" and the short "4.5.2013" people type.
std::optional<TDate> datumLesen(const QString& text) {
    // The locale-aware reader is tried first; the "d.M.yyyy" pattern only catches the short form
    // without leading zeros, e.g. "4.5.2013".
    if (const std::optional<TDate> d = DatumAusText(text.trimmed(), deutsch))
        return d;
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("d.M.yyyy"));
    return d.isValid() ? std::optional<TDate>(ausQDate(d)) : std::nullopt;
}
} // namespace

QVector<PreisZeile> StandardPreise() {
    // The first draw of "6 aus 49"; the later dates are the operator's price changes.
    return {{tag(1955, 10, 9), 7500}, {tag(2013, 5, 4), 10000}, {tag(2020, 9, 23), 12000}};
}

// An empty table gives 0. Relies on the ascending order: the loop stops at the first row starting
// after the date.
Geld PreisAm(const QVector<PreisZeile>& preise, TDate datum) {
    if (preise.isEmpty())
        return 0;
    // Starting from the first price covers dates before the table. With StandardPreise and a date
    // in 2015, the 1955 and 2013 rows apply, the 2020 row breaks the loop, and 10000 is returned.
    Geld preis = preise.constFirst().preis;
    for (const PreisZeile& z : preise) {
        if (z.ab > datum)
            break;
        preis = z.preis;
    }
    return preis;
}

std::optional<Geld> BetragAusText(const QString& text) {
    // Up to seven euro digits and at most two decimals after a comma or point, with an optional
    // "€" or "EUR"; a sign or a third decimal fails the match.
    static const QRegularExpression muster(
        QStringLiteral("^(\\d{1,7})(?:[.,](\\d{1,2}))?\\s*(?:€|EUR)?$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = muster.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    Geld betrag = m.captured(1).toLongLong() * GeldProEuro;
    QString nachkomma = m.captured(2);
    if (!nachkomma.isEmpty()) {
        // Decimals are right-padded, so "1,2 €" gives 1 × GeldProEuro plus "2000", and "1,20"
        // gives the same.
        while (nachkomma.size() < 4) // ten-thousandths
            nachkomma += QLatin1Char('0');
        betrag += nachkomma.toLongLong();
    }
    return betrag;
}

// Stops at the first faulty row; row numbers in the messages count from 1.
Result<QVector<PreisZeile>> PreistabelleLesen(const QVector<PreisEingabe>& zeilen) {
    if (zeilen.isEmpty())
        return Fehler{QStringLiteral("Die Preistabelle braucht mindestens eine Zeile.")};
    QVector<PreisZeile> tabelle;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString nr = QString::number(i + 1);
        const std::optional<TDate> ab = datumLesen(zeilen[i].ab);
        if (!ab)
            return Fehler{QStringLiteral("Preistabelle, Zeile %1, \"gültig ab\": \"%2\" ist kein gültiges Datum.")
                              .arg(nr, zeilen[i].ab)};
        const std::optional<Geld> preis = BetragAusText(zeilen[i].preis);
        if (!preis)
            return Fehler{QStringLiteral("Preistabelle, Zeile %1, \"Preis je Reihe\": \"%2\" ist kein Betrag.")
                              .arg(nr, zeilen[i].preis)};
        // Equal dates are rejected too, so each date maps to exactly one price.
        if (!tabelle.isEmpty() && *ab <= tabelle.constLast().ab)
            return Fehler{QStringLiteral("Preistabelle, Zeile %1, \"gültig ab\": Der %2 liegt nicht nach dem %3 der "
                                         "Zeile davor. Die Daten müssen aufsteigen.")
                              .arg(nr, DatumText(*ab, deutsch), DatumText(tabelle.constLast().ab, deutsch))};
        tabelle.append({*ab, *preis});
    }
    return tabelle;
}

Result<Geld> GebuehrLesen(const QString& text) {
    const std::optional<Geld> g = BetragAusText(text);
    if (!g)
        return Fehler{QStringLiteral("Bearbeitungsgebühr: \"%1\" ist kein Betrag.").arg(text)};
    return *g;
}

Result<PreisEinstellungen> PreisEinstellungenLesen(const IniDatei& ini) {
    PreisEinstellungen e;
    e.preise = StandardPreise();
    // Without the section the defaults stand: StandardPreise and a fee of 0.
    if (!ini.SectionExists(PreiseAbschnitt))
        return e;
    // A missing or non-positive count keeps the default prices but still reads the fee below.
    const int anzahl = ini.ReadInteger(PreiseAbschnitt, QStringLiteral("Anzahl"), 0);
    if (anzahl > 0) {
        QVector<PreisEingabe> eingabe;
        // At most 1000 rows are read; a missing key reads as empty text and so fails as an invalid
        // date.
        for (int i = 1; i <= std::min(anzahl, 1000); ++i)
            eingabe.append({ini.ReadString(PreiseAbschnitt, QStringLiteral("Ab%1").arg(i), {}),
                            ini.ReadString(PreiseAbschnitt, QStringLiteral("Preis%1").arg(i), {})});
        Result<QVector<PreisZeile>> t = PreistabelleLesen(eingabe);
        if (!t)
            return Fehler{QStringLiteral("Einstellungen, Abschnitt [Preise]: ") + t.fehler()};
        e.preise = std::move(t).wert();
    }
    if (ini.ValueExists(PreiseAbschnitt, QStringLiteral("Gebuehr"))) {
        const Result<Geld> g = GebuehrLesen(ini.ReadString(PreiseAbschnitt, QStringLiteral("Gebuehr"), {}));
        if (!g)
            return Fehler{QStringLiteral("Einstellungen, Abschnitt [Preise]: ") + g.fehler()};
        e.gebuehr = *g;
    }
    return e;
}

void PreisEinstellungenSchreiben(IniDatei& ini, const PreisEinstellungen& e) {
    // Erasing first drops Ab/Preis keys left from a longer earlier table.
    ini.EraseSection(PreiseAbschnitt);
    ini.WriteInteger(PreiseAbschnitt, QStringLiteral("Anzahl"), static_cast<int>(e.preise.size()));
    for (qsizetype i = 0; i < e.preise.size(); ++i) {
        ini.WriteString(PreiseAbschnitt, QStringLiteral("Ab%1").arg(i + 1), DatumText(e.preise[i].ab, deutsch));
        ini.WriteString(PreiseAbschnitt, QStringLiteral("Preis%1").arg(i + 1), GeldText(e.preise[i].preis, deutsch));
    }
    ini.WriteString(PreiseAbschnitt, QStringLiteral("Gebuehr"), GeldText(e.gebuehr, deutsch));
}

// Each row as "price ab date", joined by commas, then the fee after a semicolon.
QString PreiseText(const PreisEinstellungen& e) {
    QStringList teile;
    for (const PreisZeile& z : e.preise)
        teile.append(QStringLiteral("%1 ab %2").arg(GeldWaehrungText(z.preis, deutsch), DatumText(z.ab, deutsch)));
    QString text = QStringLiteral("Preis je Reihe: ") + teile.join(QStringLiteral(", "));
    text += QStringLiteral("; Bearbeitungsgebühr je Schein und Kalenderwoche: ") + GeldWaehrungText(e.gebuehr, deutsch);
    return text;
}

} // namespace kb
