/*
 * Turns a table of draws from outside into draw records in three steps. ImportDateiLesen or
 * ImportAusText sort the input into a workbook, a .649 file, JSON or text, and build an
 * ImportTabelle of trimmed raw cells. SpaltenErkennen assigns the date, number and Superzahl
 * columns from the header or from the first rows. ZiehungenAusTabelle then checks every data row
 * under that assignment and stops at the first bad cell. The kopfzeile flag set while reading
 * decides in both later steps whether row 0 is skipped, and ImportDatumLesen and ganzzahl are the
 * shared tests for a date and a number.
 */
#include "draw_import.h"

#include "core/date.h"
#include "core/lotto.h"
#include "core/record_file.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace kb {

namespace {

const QDate ErsteZiehung(1955, 10, 9);

// Splits one line at the separator; double quotes enclose a cell, "" inside stands for one quote.
QStringList zerlegen(const QString& zeile, QChar trenner) {
    QStringList zellen;
    QString zelle;
    bool inAnfuehrung = false;
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile[i];
        if (inAnfuehrung) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside quotes is one literal quote, and both characters are
                // consumed: "x""y" becomes x"y.
                if (i + 1 < zeile.size() && zeile[i + 1] == QLatin1Char('"')) {
                    zelle += c;
                    ++i;
                } else {
                    inAnfuehrung = false;
                }
            } else {
                zelle += c;
            }
        } else if (c == QLatin1Char('"') && zelle.trimmed().isEmpty()) {
            inAnfuehrung = true;
            zelle.clear();
        } else if (c == trenner) {
            zellen.append(zelle.trimmed());
            zelle.clear();
        } else {
            zelle += c;
        }
    }
    // The last cell has no separator after it, so n separators outside quotes always give n+1
    // cells, including a trailing empty one.
    zellen.append(zelle.trimmed());
    return zellen;
}

QStringList anLeerzeichen(const QString& zeile) {
    static const QRegularExpression leer(QStringLiteral("\\s+"));
    return zeile.split(leer, Qt::SkipEmptyParts);
}

// "Zahl 1" -> "zahl1": case, blanks, dots, underscores and hyphens do not matter in names.
QString kopfName(const QString& text) {
    QString n;
    // Keeps only letters and digits, in lower case: "Ziehungs-Datum" becomes "ziehungsdatum".
    for (const QChar c : text.toLower())
        if (c.isLetterOrNumber())
            n += c;
    return n;
}

std::optional<int> ganzzahl(const QString& text) {
    QString t = text.trimmed();
    // Workbooks store numbers as "7" or, from some programs, "7.0".
    if (t.endsWith(QLatin1String(".0")) || t.endsWith(QLatin1String(",0")))
        t.chop(2);
    // After the chop, more than nine digits are refused so that toInt cannot overflow. A sign or
    // any other character gives nullopt, so negative numbers never pass.
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return t.toInt();
}

bool istZahl(const QString& t, int von, int bis) {
    const std::optional<int> n = ganzzahl(t);
    return n && *n >= von && *n <= bis;
}

// Header names as they appear in downloads and own lists.
int zahlSpalte(const QString& name) {
    // Matched against a name already passed through kopfName, so "Zahl 1", "Z1" and "gz_1" all
    // give 1; a digit outside 1 to 6, or any other name, gives 0.
    static const QRegularExpression muster(
        QStringLiteral("^(?:z|zahl|gz|nr|lottozahl|gewinnzahl|kugel|number|num|n|ball)([1-6])$"));
    const QRegularExpressionMatch m = muster.match(name);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

int ImportTabelle::spalten() const {
    int n = 0;
    for (const QStringList& z : zeilen)
        n = std::max(n, static_cast<int>(z.size()));
    return n;
}

ImportTabelle TextTabelleLesen(const QString& text) {
    // Tries \r\n before \r and \n so that a Windows line end makes one break, not two.
    QStringList zeilen = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!zeilen.isEmpty() && zeilen[0].startsWith(QChar(0xFEFF)))
        zeilen[0].remove(0, 1);
    ImportTabelle t;
    int besteZahl = 0;
    // For each candidate, counts the lines holding at least six of it, enough for a date and six
    // numbers. Only a strictly greater count replaces the choice, so on a tie the earlier
    // candidate in tab, semicolon, comma order wins. If no line reaches six, trenner stays null
    // and lines are split at blanks.
    for (const QChar kandidat : {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(',')}) {
        int n = 0;
        for (const QString& z : std::as_const(zeilen))
            if (z.count(kandidat) >= 6)
                ++n;
        if (n > besteZahl) {
            besteZahl = n;
            t.trenner = kandidat;
        }
    }
    // Blank lines are skipped but still counted, so nummern holds the line's number in the text:
    // after a blank second line, the third line is stored as 3.
    for (int i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].trimmed().isEmpty())
            continue;
        t.zeilen.append(t.trenner.isNull() ? anLeerzeichen(zeilen[i]) : zerlegen(zeilen[i], t.trenner));
        t.nummern.append(i + 1);
    }
    // Row 0 is a header only if none of its cells reads as a date or a whole number.
    t.kopfzeile = !t.zeilen.isEmpty() && std::none_of(t.zeilen[0].cbegin(), t.zeilen[0].cend(), [](const QString& c) {
        return ImportDatumLesen(c).isValid() || ganzzahl(c).has_value();
    });
    return t;
}

ImportTabelle BlattTabelle(const Tabellenblatt& blatt) {
    ImportTabelle t;
    for (int i = 0; i < blatt.zellen.size(); ++i) {
        const QStringList& z = blatt.zellen[i];
        // Fully blank rows are dropped; nummern keeps the sheet row from 1, so messages point at
        // the row as seen in the workbook.
        if (std::all_of(z.cbegin(), z.cend(), [](const QString& c) { return c.trimmed().isEmpty(); }))
            continue;
        QStringList zellen;
        for (const QString& c : z)
            zellen.append(c.trimmed());
        t.zeilen.append(zellen);
        t.nummern.append(i + 1);
    }
    t.kopfzeile = !t.zeilen.isEmpty() && std::none_of(t.zeilen[0].cbegin(), t.zeilen[0].cend(), [](const QString& c) {
        return ImportDatumLesen(c).isValid() || ganzzahl(c).has_value();
    });
    return t;
}

bool Spaltenzuordnung::vollstaendig() const {
    return datum >= 0 && std::none_of(zahlen.cbegin(), zahlen.cend(), [](int s) { return s < 0; });
}

Spaltenzuordnung SpaltenErkennen(const ImportTabelle& t) {
    Spaltenzuordnung z;
    if (t.zeilen.isEmpty())
        return z;
    if (t.kopfzeile) {
        const QStringList& kopf = t.zeilen[0];
        // Each field takes the first header cell whose name fits; a later column with the same
        // name is ignored.
        for (int s = 0; s < kopf.size(); ++s) {
            const QString n = kopfName(kopf[s]);
            if (z.datum < 0 && (n == QLatin1String("datum") || n == QLatin1String("date") ||
                                n == QLatin1String("ziehungsdatum") || n == QLatin1String("ziehung")))
                z.datum = s;
            else if (z.superzahl < 0 && (n == QLatin1String("superzahl") || n == QLatin1String("sz")))
                z.superzahl = s;
            else if (const int k = zahlSpalte(n); k > 0 && z.zahlen[static_cast<std::size_t>(k - 1)] < 0)
                z.zahlen[static_cast<std::size_t>(k - 1)] = s;
        }
        if (z.vollstaendig())
            return z;
        // An incomplete header assignment is discarded whole, the Superzahl included, and the
        // cells decide instead.
        z = Spaltenzuordnung{};
    }
    // No usable header: look at the cells of the first data rows.
    const int erste = t.kopfzeile ? 1 : 0;
    const int letzte = std::min(static_cast<int>(t.zeilen.size()), erste + 20);
    if (erste >= letzte)
        return z;
    // A column counts only if every sampled row passes. A row shorter than the column yields an
    // empty cell from value(), which fails the date and number tests.
    const auto spalteGilt = [&](int s, auto&& pruefen) {
        for (int r = erste; r < letzte; ++r)
            if (!pruefen(t.zeilen[r].value(s)))
                return false;
        return true;
    };
    const int spalten = t.spalten();
    for (int s = 0; s < spalten && z.datum < 0; ++s)
        if (spalteGilt(s, [](const QString& c) { return ImportDatumLesen(c).isValid(); }))
            z.datum = s;
    if (z.datum < 0)
        return z;
    int k = 0;
    int s = z.datum + 1;
    // Takes the first six columns after the date whose sampled cells all lie in 1 to MaxZahl,
    // passing over columns that fail. After the loop, s is one past the sixth number column.
    for (; s < spalten && k < 6; ++s)
        if (spalteGilt(s, [](const QString& c) { return istZahl(c, 1, MaxZahl); }))
            z.zahlen[static_cast<std::size_t>(k++)] = s;
    // Only the number columns are reset; datum stays set, but vollstaendig() is false, so the user
    // must assign the rest.
    if (k < 6) {
        z.zahlen.fill(-1);
        return z;
    }
    // The Superzahl, where there is one, comes right after the numbers; an empty cell is an
    // unknown Superzahl of an old draw.
    if (s < spalten && spalteGilt(s, [](const QString& c) { return c.isEmpty() || istZahl(c, 0, 9); }))
        z.superzahl = s;
    return z;
}

QDate ImportDatumLesen(const QString& text) {
    const QString t = text.trimmed();
    // Both patterns are anchored, so any text around a date makes it fail. A day or month out of
    // range, such as 31.02.2026, gives an invalid QDate. Two-digit years 55 and 54 give 1955 and
    // 2054.
    static const QRegularExpression deutsch(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[T ].*)?$"));
    if (const QRegularExpressionMatch m = deutsch.match(t); m.hasMatch()) {
        int jahr = m.captured(3).toInt();
        if (m.captured(3).size() == 2)
            jahr += jahr >= 55 ? 1900 : 2000;
        return QDate(jahr, m.captured(2).toInt(), m.captured(1).toInt());
    }
    // A time after T or a blank is ignored: "2026-12-12T20:00" reads as 12.12.2026.
    if (const QRegularExpressionMatch m = iso.match(t); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // A workbook's date cell: days since 30.12.1899, from 1955 to 2199.
    if (const std::optional<int> n = ganzzahl(t); n && *n >= 20000 && *n <= 109574)
        return zuQDate(static_cast<TDate>(*n));
    return {};
}

Result<QVector<TGewZahlen>> ZiehungenAusTabelle(const ImportTabelle& t, const Spaltenzuordnung& z,
                                                const QDate& heute) {
    if (!z.vollstaendig())
        return Fehler{QStringLiteral("Bitte ordnen Sie die Spalten zu: das Datum und die sechs Gewinnzahlen.")};
    QVector<TGewZahlen> ziehungen;
    const int erste = t.kopfzeile ? 1 : 0;
    for (int r = erste; r < t.zeilen.size(); ++r) {
        const QStringList& zeile = t.zeilen[r];
        const QString wo = QStringLiteral("Zeile %1: ").arg(t.nummern.value(r, r + 1));
        const QString datumText = zeile.value(z.datum);
        const QDate datum = ImportDatumLesen(datumText);
        if (!datum.isValid())
            return Fehler{wo + QStringLiteral("„%1“ ist kein Datum (erwartet wird etwa 12.12.2026, 12.12.26 oder "
                                              "2026-12-12).")
                                   .arg(datumText.left(40))};
        if (datum < ErsteZiehung)
            return Fehler{wo + QStringLiteral("Der %1 liegt vor der ersten Ziehung am 09.10.1955.")
                                   .arg(datum.toString(QStringLiteral("dd.MM.yyyy")))};
        if (heute.isValid() && datum > heute)
            return Fehler{wo + QStringLiteral("Der %1 liegt in der Zukunft.").arg(datum.toString(QStringLiteral("dd.MM.yyyy")))};
        TGewZahlen g;
        g.datum = ausQDate(datum);
        for (std::size_t k = 0; k < 6; ++k) {
            const QString c = zeile.value(z.zahlen[k]);
            const std::optional<int> n = ganzzahl(c);
            // An empty cell, including one past the end of a short row, gets its own message
            // before the range check.
            if (c.isEmpty())
                return Fehler{wo + QStringLiteral("Die %1. Gewinnzahl fehlt.").arg(k + 1)};
            if (!n || *n < 1 || *n > MaxZahl)
                return Fehler{wo + QStringLiteral("„%1“ ist keine Gewinnzahl von 1 bis 49.").arg(c.left(40))};
            // Each number is compared only with those already taken in the row, so a repeat is
            // reported where it occurs the second time.
            for (std::size_t j = 0; j < k; ++j)
                if (g.GZ[j] == *n)
                    return Fehler{wo + QStringLiteral("Die Zahl %1 steht zweimal in der Ziehung.").arg(*n)};
            g.GZ[k] = static_cast<std::uint8_t>(*n);
        }
        g.SZ = 255; // unknown unless the table has it
        if (z.superzahl >= 0) {
            const QString c = zeile.value(z.superzahl);
            if (!c.isEmpty()) {
                const std::optional<int> sz = ganzzahl(c);
                // ganzzahl never returns a negative value, so only the upper bound is tested.
                if (!sz || *sz > 9)
                    return Fehler{wo + QStringLiteral("„%1“ ist keine Superzahl von 0 bis 9.").arg(c.left(40))};
                g.SZ = static_cast<std::uint8_t>(*sz);
            }
        }
        ziehungen.append(g);
    }
    if (ziehungen.isEmpty())
        return Fehler{QStringLiteral("Die Tabelle enthält keine Ziehungen.")};
    return ziehungen;
}

QString ImportTextDekodieren(const QByteArray& bytes) {
    // The whole input is first decoded as strict UTF-8. One invalid byte anywhere sends all of it
    // to Windows-1252, or to Latin-1 where that codec is not available.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi("windows-1252");
    if (ansi.isValid())
        return ansi.decode(bytes);
    return QString::fromLatin1(bytes);
}

ImportQuelle ImportAusText(const QString& text, const QString& name) {
    ImportQuelle q;
    q.name = name;
    const QString anfang = text.trimmed();
    // Only the first non-blank character decides. The trimmed text is kept as UTF-8 in daten, and
    // tabelle stays empty.
    if (anfang.startsWith(QLatin1Char('{')) || anfang.startsWith(QLatin1Char('['))) {
        q.json = true;
        q.daten = anfang.toUtf8();
        return q;
    }
    q.tabelle = TextTabelleLesen(text);
    return q;
}

Result<ImportQuelle> ImportDateiLesen(const QString& pfad, const BlattLeser& blattLesen) {
    const QFileInfo info(pfad);
    const QString name = info.fileName();
    // The size is checked before reading. A path that does not exist goes on to
    // VorhandeneDateiLesen, whose error is passed on.
    if (info.exists() && info.size() > ImportHoechstGroesse)
        return Fehler{QStringLiteral("Die Datei \"%1\" ist mit %2 MB zu groß für eine Liste von Ziehungen.")
                          .arg(name)
                          .arg(info.size() / (1024 * 1024))};
    Result<QByteArray> bytes = VorhandeneDateiLesen(pfad);
    if (!bytes)
        return Fehler{bytes.fehler()};
    const QByteArray& b = *bytes;
    // Workbooks: zip (.xlsx, .ods) or the compound file of .xls.
    const bool zip = b.startsWith("PK\x03\x04");
    const bool ole = b.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    // Workbooks are told by their first bytes, not by their extension, and are read only through
    // blattLesen.
    if (zip || ole) {
        if (!blattLesen)
            return Fehler{QStringLiteral("Arbeitsmappen kann ich hier nicht lesen.")};
        Result<Tabellenblatt> blatt = blattLesen(pfad);
        if (!blatt)
            return Fehler{blatt.fehler()};
        ImportQuelle q;
        q.name = name;
        q.tabelle = BlattTabelle(*blatt);
        return q;
    }
    // A .649 file is taken raw only when it is non-empty and its length is a whole multiple of 16
    // bytes. Otherwise it falls through to the NUL and text checks.
    if (name.endsWith(QLatin1String(".649"), Qt::CaseInsensitive) && !b.isEmpty() && b.size() % 16 == 0) {
        ImportQuelle q;
        q.name = name;
        q.gz = true;
        q.daten = b;
        return q;
    }
    if (b.contains('\0'))
        return Fehler{QStringLiteral("Die Datei \"%1\" ist weder Text noch eine Arbeitsmappe (.xlsx, .ods, .xls) "
                                     "noch JSON.")
                          .arg(name)};
    return ImportAusText(ImportTextDekodieren(b), name);
}

} // namespace kb
