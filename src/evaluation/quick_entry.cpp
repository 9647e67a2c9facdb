/*
 * Parses a draw typed on one line, checks whether a date may take a new draw, and inserts that
 * draw into the history file. SchnelleingabeLesen splits off an optional Superzahl after a marker,
 * then splits the rest on separators and reads each piece as a short ASCII number. When no marker
 * is given and seven numbers are typed, the seventh becomes the Superzahl. NeuesDatumPruefen
 * classifies a date, and NeuesDatumText turns that result into the user's message or question.
 * ZiehungEinfuegen writes a modified copy to disk and only replaces the caller's vector once the
 * write succeeded.
 */
#include "quick_entry.h"

#include "core/date.h"
#include "core/draw_history.h"

#include <QRegularExpression>

#include <algorithm>

namespace kb {

namespace {

const QString Beispiel = QStringLiteral("„3 11 19 27 38 44 7“ oder „3,11,19,27,38,44 SZ 7“");

// Digits only, at most two places that matter: "007" is 7, "123" is too big.
std::optional<int> zahlLesen(const QString& t) {
    // Up to four characters are allowed, so "0007" reads as 7. Values like 123 pass here and are
    // rejected later by the range checks.
    if (t.isEmpty() || t.size() > 4)
        return std::nullopt;
    for (const QChar c : t)
        if (!c.isDigit() || c.unicode() > 0x7f)
            return std::nullopt;
    return t.toInt();
}

Fehler keineZahl(const QString& t) {
    // Echoes at most 20 characters of the offending text.
    return Fehler{QStringLiteral("„%1“ ist keine Zahl. Geben Sie die Ziehung zum Beispiel als %2 ein.")
                      .arg(t.left(20), Beispiel)};
}

} // namespace

Result<Schnelleingabe> SchnelleingabeLesen(const QString& text) {
    QString haupt = text.trimmed();
    QString szTeil;
    bool szMarke = false;
    // The Superzahl follows "SZ", "Superzahl" or a slash.
    static const QRegularExpression marke(QStringLiteral("(?:\\b(?:superzahl|sz)\\s*[:=]?|/)"),
                                          QRegularExpression::CaseInsensitiveOption);
    // Only the first marker splits the input: text before it holds the six numbers, text after it
    // the Superzahl.
    if (const QRegularExpressionMatch m = marke.match(haupt); m.hasMatch()) {
        szMarke = true;
        szTeil = haupt.mid(m.capturedEnd()).trimmed();
        haupt = haupt.left(m.capturedStart());
    }
    // Hyphens and dots also separate, so "3-11-19" and "3.11.19" both work.
    static const QRegularExpression trenner(QStringLiteral("[\\s,;\\-.]+"));
    QStringList teile = haupt.split(trenner, Qt::SkipEmptyParts);
    // A marker with nothing before it passes here and then fails the count check with "0 Zahlen".
    if (teile.isEmpty() && !szMarke)
        return Fehler{QStringLiteral("Bitte geben Sie die Ziehung ein, zum Beispiel %1.").arg(Beispiel)};
    std::vector<int> zahlen;
    for (const QString& t : std::as_const(teile)) {
        const std::optional<int> n = zahlLesen(t);
        if (!n)
            return keineZahl(t);
        zahlen.push_back(*n);
    }
    Schnelleingabe e;
    std::optional<int> sz;
    if (szMarke) {
        const QStringList szTeile = szTeil.split(trenner, Qt::SkipEmptyParts);
        // "SZ" alone gives zero parts and "SZ 7 8" gives two; both are refused.
        if (szTeile.size() != 1)
            return Fehler{QStringLiteral("Nach „SZ“ oder „/“ erwarte ich genau eine Superzahl von 0 bis 9.")};
        sz = zahlLesen(szTeile[0]);
        if (!sz)
            return keineZahl(szTeile[0]);
    } else if (zahlen.size() == 7) {
        sz = zahlen.back();
        zahlen.pop_back();
    }
    if (zahlen.size() != 6)
        return Fehler{QStringLiteral("Ich habe %1 Zahlen gefunden; eine Ziehung hat sechs Gewinnzahlen und die "
                                     "Superzahl, zum Beispiel %2.")
                          .arg(zahlen.size())
                          .arg(Beispiel)};
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        const int n = zahlen[i];
        if (n < 1 || n > MaxZahl)
            return Fehler{QStringLiteral("Die Zahl %1 liegt nicht zwischen 1 und 49.").arg(n)};
        // Searches only the earlier numbers, so in "3 3 19 ..." the error is raised at the second
        // 3.
        if (std::find(zahlen.begin(), zahlen.begin() + static_cast<std::ptrdiff_t>(i), n) !=
            zahlen.begin() + static_cast<std::ptrdiff_t>(i))
            return Fehler{QStringLiteral("Die Zahl %1 steht zweimal in der Ziehung.").arg(n)};
        e.zahlen[i] = static_cast<std::uint8_t>(n);
    }
    if (sz) {
        // A negative value cannot occur, because zahlLesen accepts digits only.
        if (*sz > 9)
            return Fehler{QStringLiteral("Die Superzahl %1 liegt nicht zwischen 0 und 9.").arg(*sz)};
        e.superzahl = *sz;
    }
    return e;
}

// The checks run in order: invalid, future, already present, weekday. So an existing draw on a
// Sunday reports Vorhanden, and an invalid heute skips the future check.
NeuesDatum NeuesDatumPruefen(const QVector<TGewZahlen>& gewZahlen, const QDate& datum, const QDate& heute) {
    if (!datum.isValid())
        return NeuesDatum::Ungueltig;
    if (heute.isValid() && datum > heute)
        return NeuesDatum::Zukunft;
    const TDate d = ausQDate(datum);
    for (const TGewZahlen& z : gewZahlen)
        if (z.datum == d)
            return NeuesDatum::Vorhanden;
    const int tag = Wochentag(datum);
    if (tag != Mittwoch && tag != Samstag)
        return NeuesDatum::KeinZiehungstag;
    return NeuesDatum::Ok;
}

QString NeuesDatumText(NeuesDatum pruefung, const QDate& datum) {
    const QString text = datum.toString(QStringLiteral("dd.MM.yyyy"));
    switch (pruefung) {
    case NeuesDatum::Ok:
        return {};
    case NeuesDatum::Vorhanden:
        return QStringLiteral("Für den %1 gibt es schon eine Ziehung. Wählen Sie sie in der Liste, um sie zu "
                              "korrigieren.\r\rIch breche erst einmal ab.")
            .arg(text);
    case NeuesDatum::KeinZiehungstag:
        return QStringLiteral("Der %1 ist ein %2; gezogen wird mittwochs und samstags. Frühe Ziehungen fanden "
                              "auch sonntags und an Feiertagen statt.\r\rSoll die Ziehung trotzdem unter diesem "
                              "Datum gespeichert werden?")
            .arg(text, WochentagNamen.value(Wochentag(datum)));
    case NeuesDatum::Zukunft:
        return QStringLiteral("Der %1 liegt in der Zukunft; für diesen Tag kann es noch keine Gewinnzahlen "
                              "geben.\r\rIch breche erst einmal ab.")
            .arg(text);
    case NeuesDatum::Ungueltig:
        break;
    }
    // Reached for Ungueltig.
    return QStringLiteral("Bitte wählen Sie ein gültiges Datum für die neue Ziehung.");
}

Result<qsizetype> ZiehungEinfuegen(QVector<TGewZahlen>& gewZahlen, const TGewZahlen& ziehung, const QString& pfad) {
    // Works on a copy so that a failed write leaves gewZahlen untouched.
    QVector<TGewZahlen> neu = gewZahlen;
    // After every draw not later than it: an unsorted old file keeps its order otherwise.
    qsizetype index = neu.size();
    // Scanning from the end places the draw after equal dates. For an unsorted history with dates
    // 1, 5, 3, a new date 4 stops at once (3 is not later) and is appended at index 3.
    while (index > 0 && neu[index - 1].datum > ziehung.datum)
        --index;
    neu.insert(index, ziehung);
    if (Status s = GZDateiSchreiben(pfad, neu); !s)
        return Fehler{s.fehler()};
    gewZahlen = std::move(neu);
    return index;
}

} // namespace kb
