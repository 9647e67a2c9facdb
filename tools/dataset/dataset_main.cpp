// Builds the shipped data set from the readable sources in data/:
//   kb_datensatz <source folder> <output folder>
// Writes GZ.649, Quo.649, the two demo tickets, downloads/GZ.649 and downloads/verinfos.k2b
// (naming this program's version, so the bundled server offers no update). Any broken input line
// stops the build with its file and line number.
#include "core/date.h"
#include "core/record_file.h"
#include "core/program_state.h"
#include "core/records.h"
#include "update/program_update.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cstdio>
#include <stdexcept>

using namespace kb;

namespace {

[[noreturn]] void abbruch(const QString& datei, int zeile, const QString& grund) {
    throw std::runtime_error(QStringLiteral("%1:%2: %3").arg(datei).arg(zeile).arg(grund).toStdString());
}

// The whole file is decoded as UTF-8 and split on '\n'. A trailing newline leaves one empty last
// entry, which the readers skip like any other blank line.
QStringList zeilenLesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        abbruch(pfad, 0, f.errorString());
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

// A failed Status from DateiSchreibenAtomar becomes an exception carrying its error text, so main
// reports it and exits with 1.
void schreiben(const QString& pfad, const QByteArray& daten) {
    if (const Status s = DateiSchreibenAtomar(pfad, daten); !s)
        throw std::runtime_error(s.fehler().toStdString());
}

// Whitespace is trimmed before parsing, and both bounds are inclusive: " 7" within 1..49 gives 7,
// while "0" or "x" aborts. The message quotes the text untrimmed.
int zahl(const QString& text, int min, int max, const QString& datei, int zeile) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < min || n > max)
        abbruch(datei, zeile,
                QStringLiteral("'%1' liegt nicht zwischen %2 und %3").arg(text).arg(min).arg(max));
    return n;
}

// Only the exact form yyyy-MM-dd is accepted, and impossible days such as "2024-02-30" are
// rejected because QDate marks them invalid.
TDate datum(const QString& text, const QString& datei, int zeile) {
    const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        abbruch(datei, zeile, QStringLiteral("kein Datum: '%1'").arg(text));
    return ausQDate(d);
}

// "14245792.70" or "5" euros; empty = no winner = 0. Exact, no floating point.
Geld betrag(const QString& text, const QString& datei, int zeile) {
    if (text.isEmpty())
        return 0;
    static const QRegularExpression muster(QStringLiteral("^(\\d+)(?:\\.(\\d{1,2}))?$"));
    const QRegularExpressionMatch m = muster.match(text);
    if (!m.hasMatch())
        abbruch(datei, zeile, QStringLiteral("kein Betrag: '%1'").arg(text));
    // Group 1 holds the euros and the optional group 2 holds one or two decimal digits.
    const Geld euro = m.captured(1).toLongLong();
    // A missing or single decimal digit is padded on the right: "14245792.7" gives cent 70, and
    // "5" gives an empty capture, padded to "00", so cent 0.
    const Geld cent = m.captured(2).leftJustified(2, QLatin1Char('0')).toLongLong();
    // One cent counts as 100 units of Geld, so "5.07" yields 5 * GeldProEuro + 700.
    return euro * GeldProEuro + cent * 100;
}

// Reads draws.csv, whose header must match exactly. Each row needs a date, six distinct numbers
// from 1 to 49 kept in their given order, an optional Superzahl from 0 to 9, and an order word.
// Reported line numbers are i + 1 because index 0 is the header line.
QVector<TGewZahlen> ziehungenLesen(const QString& pfad) {
    const QStringList zeilen = zeilenLesen(pfad);
    if (zeilen.value(0) != QStringLiteral("date,n1,n2,n3,n4,n5,n6,sz,order"))
        abbruch(pfad, 1, QStringLiteral("unerwartete Kopfzeile"));
    QVector<TGewZahlen> r;
    for (int i = 1; i < zeilen.size(); ++i) {
        if (zeilen[i].isEmpty())
            continue;
        const QStringList f = zeilen[i].split(QLatin1Char(','));
        if (f.size() != 9)
            abbruch(pfad, i + 1, QStringLiteral("9 Spalten erwartet"));
        TGewZahlen z;
        z.datum = datum(f[0], pfad, i + 1);
        QSet<int> gesehen;
        for (int k = 0; k < 6; ++k) {
            const int n = zahl(f[1 + k], 1, 49, pfad, i + 1);
            if (gesehen.contains(n))
                abbruch(pfad, i + 1, QStringLiteral("Zahl %1 doppelt").arg(n));
            gesehen.insert(n);
            z.GZ[k] = static_cast<std::uint8_t>(n); // kept in the order given
        }
        // An empty Superzahl column is stored as 255; otherwise the value must lie between 0 and
        // 9.
        z.SZ = f[7].isEmpty() ? 255 : static_cast<std::uint8_t>(zahl(f[7], 0, 9, pfad, i + 1));
        // The order column is only checked to be one of the two words.
        if (f[8] != QStringLiteral("drawn") && f[8] != QStringLiteral("ascending"))
            abbruch(pfad, i + 1, QStringLiteral("unbekannte Reihenfolge '%1'").arg(f[8]));
        // Dates must rise strictly, so a repeated date also aborts.
        if (!r.isEmpty() && z.datum <= r.back().datum)
            abbruch(pfad, i + 1, QStringLiteral("Datum nicht aufsteigend"));
        r.append(z);
    }
    return r;
}

// Reads quotas.csv, with nine amounts per row stored in q[1] to q[9]. Every row must fall on a day
// present in the draws. Rows outside von..bis are still checked but are not kept.
QVector<TQuoten> quotenLesen(const QString& pfad, const QVector<TGewZahlen>& ziehungen, TDate von,
                             TDate bis) {
    const QStringList zeilen = zeilenLesen(pfad);
    if (zeilen.value(0) != QStringLiteral("date,q1,q2,q3,q4,q5,q6,q7,q8,q9"))
        abbruch(pfad, 1, QStringLiteral("unerwartete Kopfzeile"));
    // A set of all draw days lets each quota date be checked without scanning the draw list.
    QSet<TDate> ziehungstage;
    for (const TGewZahlen& z : ziehungen)
        ziehungstage.insert(z.datum);
    QVector<TQuoten> r;
    for (int i = 1; i < zeilen.size(); ++i) {
        if (zeilen[i].isEmpty())
            continue;
        const QStringList f = zeilen[i].split(QLatin1Char(','));
        if (f.size() != 10)
            abbruch(pfad, i + 1, QStringLiteral("10 Spalten erwartet"));
        TQuoten q;
        q.datum = datum(f[0], pfad, i + 1);
        if (!ziehungstage.contains(q.datum))
            abbruch(pfad, i + 1, QStringLiteral("keine Ziehung an diesem Tag"));
        for (int k = 1; k <= 9; ++k)
            q.q[k] = betrag(f[k], pfad, i + 1);
        if (!r.isEmpty() && q.datum <= r.back().datum)
            abbruch(pfad, i + 1, QStringLiteral("Datum nicht aufsteigend"));
        if (q.datum >= von && q.datum <= bis)
            r.append(q);
    }
    // The shipped file has one record per draw of its range.
    int erwartet = 0;
    // Because kept dates are strictly ascending and each is a draw day, an equal count means every
    // draw in von..bis has exactly one quota record.
    for (const TGewZahlen& z : ziehungen)
        erwartet += (z.datum >= von && z.datum <= bis) ? 1 : 0;
    if (r.size() != erwartet)
        abbruch(pfad, 0, QStringLiteral("%1 Quoten für %2 Ziehungen").arg(r.size()).arg(erwartet));
    return r;
}

// Non-comment lines of a demo source; the first one must be "Superzahl <0-9 or ->".
QStringList demoZeilen(const QString& pfad, std::int8_t& sz) {
    QStringList r;
    const QStringList zeilen = zeilenLesen(pfad);
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString z = zeilen[i].trimmed();
        if (z.isEmpty() || z.startsWith(QLatin1Char('#')))
            continue;
        // Callers pass sz = -2 to mean "not read yet". The first content line must be the
        // Superzahl line, and "-" stores -1. Once sz is set, a later "Superzahl" line counts as
        // ordinary content.
        if (r.isEmpty() && sz == -2) {
            if (!z.startsWith(QStringLiteral("Superzahl ")))
                abbruch(pfad, i + 1, QStringLiteral("'Superzahl' erwartet"));
            const QString wert = z.mid(10).trimmed();
            sz = wert == QStringLiteral("-") ? -1 : static_cast<std::int8_t>(zahl(wert, 0, 9, pfad, i + 1));
            continue;
        }
        // Each kept line is prefixed with its 1-based source line and a tab, for example "7\t3 9
        // 14 17 22 28", so callers can report errors at the right line.
        r.append(QString::number(i + 1) + QLatin1Char('\t') + z);
    }
    return r;
}

// Splits on single spaces and ignores repeated ones. Every number must lie in 1..49 and appear
// only once; the input order is kept, and empty text yields an empty list.
QVector<int> zahlenListe(const QString& text, const QString& pfad, int zeile) {
    QVector<int> r;
    QSet<int> gesehen;
    for (const QString& t : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int n = zahl(t, 1, 49, pfad, zeile);
        if (gesehen.contains(n))
            abbruch(pfad, zeile, QStringLiteral("Zahl %1 doppelt").arg(n));
        gesehen.insert(n);
        r.append(n);
    }
    return r;
}

// Each content line becomes one row of exactly six numbers in the order written. All rows share
// the Superzahl read from the file's first line.
QByteArray normalschein(const QString& pfad) {
    std::int8_t sz = -2;
    QVector<TNormalSchein> reihen;
    for (const QString& z : demoZeilen(pfad, sz)) {
        const int zeile = z.section(QLatin1Char('\t'), 0, 0).toInt();
        const QVector<int> n = zahlenListe(z.section(QLatin1Char('\t'), 1), pfad, zeile);
        if (n.size() != 6)
            abbruch(pfad, zeile, QStringLiteral("sechs Zahlen erwartet"));
        TNormalSchein r;
        r.SZ = sz;
        for (int k = 0; k < 6; ++k)
            r.WZ[k] = static_cast<std::uint8_t>(n[k]);
        reihen.append(r);
    }
    return RecordsZuBytes<TNormalSchein>(reihen);
}

// Content lines have the form "code: numbers". The code picks the required count from the table,
// whose index 0 is never used because zahl limits codes to 1..18: "8: ..." needs 10 numbers.
QByteArray systemschein(const QString& pfad) {
    // Numbers to cross per slip system code 1..18.
    static const int zahlenJeCode[19] = {0,  7,  8,  9,  10, 11, 12, 9,  10, 10,
                                         10, 11, 12, 12, 12, 14, 16, 22, 26};
    std::int8_t sz = -2;
    QVector<TSySSchein> felder;
    for (const QString& z : demoZeilen(pfad, sz)) {
        const int zeile = z.section(QLatin1Char('\t'), 0, 0).toInt();
        const QString inhalt = z.section(QLatin1Char('\t'), 1);
        const int code = zahl(inhalt.section(QLatin1Char(':'), 0, 0), 1, 18, pfad, zeile);
        QVector<int> n = zahlenListe(inhalt.section(QLatin1Char(':'), 1), pfad, zeile);
        if (n.size() != zahlenJeCode[code])
            abbruch(pfad, zeile,
                    QStringLiteral("System %1 braucht %2 Zahlen").arg(code).arg(zahlenJeCode[code]));
        // System fields store their numbers in ascending order, unlike normal rows.
        std::sort(n.begin(), n.end());
        TSySSchein f;
        f.SZ = sz;
        f.Sys = static_cast<std::uint8_t>(code);
        for (qsizetype k = 0; k < n.size(); ++k)
            f.WZ[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(n[k]);
        felder.append(f);
    }
    if (felder.isEmpty() || felder.size() > 6)
        abbruch(pfad, 0, QStringLiteral("ein bis sechs Felder erwartet"));
    return RecordsZuBytes<TSySSchein>(felder);
}

} // namespace

// Exit codes: 2 for wrong usage, 1 for any error during the build, and 0 on success.
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kb_datensatz <source folder> <output folder>\n");
        return 2;
    }
    // A trailing '/' is appended so file names can be joined by plain concatenation.
    const QString quelle = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const QString ziel = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');
    try {
        // mkpath creates the output folder together with its downloads subfolder.
        if (!QDir().mkpath(ziel + QStringLiteral("downloads")))
            throw std::runtime_error("cannot create the output folder");
        // Draws are read first because quotenLesen checks every quota date against them.
        const QVector<TGewZahlen> ziehungen = ziehungenLesen(quelle + QStringLiteral("draws.csv"));
        const QByteArray gz = RecordsZuBytes<TGewZahlen>(ziehungen);
        schreiben(ziel + QStringLiteral("GZ.649"), gz);
        schreiben(ziel + QStringLiteral("downloads/GZ.649"), gz);
        schreiben(ziel + QStringLiteral("downloads/") + VersionsDateiName, VersionsDatei({VersionText}));
        // Quota records are kept only from 2013-05-04 to 2025-12-31, and every draw in that span
        // must have one.
        const QVector<TQuoten> quoten =
            quotenLesen(quelle + QStringLiteral("quotas.csv"), ziehungen, ausQDate(QDate(2013, 5, 4)),
                        ausQDate(QDate(2025, 12, 31)));
        schreiben(ziel + QStringLiteral("Quo.649"), RecordsZuBytes<TQuoten>(quoten));
        schreiben(ziel + QStringLiteral("Demo-Normalschein.nkb"),
                  normalschein(quelle + QStringLiteral("demo/Demo-Normalschein.txt")));
        schreiben(ziel + QStringLiteral("Demo-Systemschein.skb"),
                  systemschein(quelle + QStringLiteral("demo/Demo-Systemschein.txt")));
        // QFile::copy does not overwrite an existing file, so any old copy is removed first.
        QFile::remove(ziel + QStringLiteral("QUELLEN.md"));
        if (!QFile::copy(quelle + QStringLiteral("README.md"), ziel + QStringLiteral("QUELLEN.md")))
            throw std::runtime_error("cannot copy README.md");
        std::printf("%lld draws, %lld quota records\n", static_cast<long long>(ziehungen.size()),
                    static_cast<long long>(quoten.size()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kb_datensatz: %s\n", e.what());
        return 1;
    }
    return 0;
}
