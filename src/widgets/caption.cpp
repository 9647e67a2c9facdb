/*
 * Rewrites a caption in one left-to-right pass. Each character is copied except loose line-break
 * hyphens, their following blank, and a lone blank before closing punctuation. A helper keeps
 * hyphens that stand for a later word part.
 */
#include "caption.h"

#include <QStringList>

namespace kb {

namespace {

// True when the text from nach starts with a connecting word followed by a blank or line break, as
// in "Gewinn- und Poolzahlen".
bool ergaenzungsstrich(const QString& text, qsizetype nach) {
    static const QStringList bindewoerter{QStringLiteral("und "), QStringLiteral("oder "), QStringLiteral("bzw. "),
                                          QStringLiteral("und\n"), QStringLiteral("oder\n")};
    for (const QString& w : bindewoerter)
        if (QStringView(text).mid(nach).startsWith(w))
            return true;
    return false;
}

} // namespace

QString Einzeilig(const QString& text) {
    QString r;
    r.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool loserStrich = c == QLatin1Char('-') && i > 0 && text[i - 1].isLetter() && i + 2 < text.size() &&
                                 text[i + 1] == QLatin1Char(' ') && text[i + 2].isLetter() &&
                                 !ergaenzungsstrich(text, i + 2);
        // "Bankzahl(en) .": a blank before closing punctuation left the full stop alone on a line.
        const bool loserPunkt = c == QLatin1Char(' ') && i > 0 && !text[i - 1].isSpace() && i + 1 < text.size() &&
                                QStringLiteral(".,;:!?").contains(text[i + 1]) &&
                                (i + 2 == text.size() || text[i + 2].isSpace());
        if (loserPunkt)
            continue;
        if (!loserStrich) {
            r.append(c);
            continue;
        }
        // "Zufalls- wahl" sees 'w' and gives "Zufallswahl"; "Quoten- Tool" keeps the hyphen and
        // gives "Quoten-Tool".
        if (text[i + 2].isUpper())
            r.append(c);
        ++i; // the blank
    }
    return r;
}

} // namespace kb
