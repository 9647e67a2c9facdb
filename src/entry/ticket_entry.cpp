/*
 * Helpers for ticket entry. They turn memo text into lines and back, append typed numbers six to a
 * line, and move tip rows between cell tables and tickets, CSV files and spreadsheets. They also
 * read and write the entry settings in the ini file. Every table keeps row 0 and column 0 for
 * headings: data start at row 1, column 1, and column 0 holds the row number.
 */
#include "ticket_entry.h"

#include "core/money.h"
#include "core/program_state.h"
#include "systems/row_export.h"

#include <QDir>
#include <QLocale>

#include <QRegularExpression>

#include <algorithm>

namespace kb {

// Splits only at '\n', and a final newline adds no empty line. "1,2\n3\n" gives ["1,2", "3"], and
// empty text gives no lines.
QStringList MemoZeilen(const QString& text) {
    if (text.isEmpty())
        return {};
    QStringList zeilen = text.split(QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        zeilen.removeLast();
    return zeilen;
}

// Every line, the last one too, ends with '\n', so MemoZeilen gives the same list back.
QString MemoText(const QStringList& zeilen) {
    QString text;
    for (const QString& z : zeilen)
        text += z + QLatin1Char('\n');
    return text;
}

// lastIndexOf gives -1 when there is no newline, and then the whole text counts as the last line.
// Five commas mean the number is the sixth on the line, which then ends: "1,2,3,4,5," plus 6 gives
// "1,2,3,4,5,6\n".
QString ZahlAnhaengen(const QString& text, int zahl) {
    const qsizetype umbruch = text.lastIndexOf(QLatin1Char('\n'));
    const QStringView letzte = QStringView(text).sliced(umbruch + 1);
    const bool voll = letzte.count(QLatin1Char(',')) == 5;
    return text + QString::number(zahl) + (voll ? QLatin1Char('\n') : QLatin1Char(','));
}

// Adds a newline only when the text is not empty and does not end with one, so the new lines never
// run on from an open line.
QString ZeilenAnhaengen(const QString& text, const QStringList& zeilen) {
    QString r = text;
    if (!r.isEmpty() && !r.endsWith(QLatin1Char('\n')))
        r += QLatin1Char('\n');
    return r + MemoText(zeilen);
}

// Reads data rows from 1 up and number columns 1 to ZahlSpalten. A column the table lacks counts
// as a cell that cannot be converted. The first bad cell returns an error and no rows at all.
Result<QVector<Tippreihe>> ScheinReihen(const ZellenTabelle& t) {
    QVector<Tippreihe> reihen;
    reihen.reserve(std::max(t.zeilenAnzahl() - 1, 0));
    for (int z = 1; z < t.zeilenAnzahl(); ++z) {
        Tippreihe r{};
        for (int s = 1; s <= TippreihenDaten::ZahlSpalten; ++s) {
            const auto zahl = s < t.spaltenAnzahl() ? t.alsGanzzahl(s, z) : std::nullopt;
            if (!zahl)
                return Fehler{KonvertierungsFehler(t.zelle(s, z))};
            if (*zahl < 1 || *zahl > MaxZahl)
                return Fehler{
                    QStringLiteral("In Zeile %1 ist die %2. Zahl, die %3, keine gültige Tippzahl.\r\r"
                                   "Die sechs Tippzahlen sind aus der Zahlenreihe 1 bis 49 zu wählen.\r\r"
                                   "Ich breche erst einmal ab.")
                        .arg(z)
                        .arg(s)
                        .arg(*zahl)};
            // Column s goes to index s - 1 of the row.
            r[static_cast<std::size_t>(s - 1)] = static_cast<std::uint8_t>(*zahl);
        }
        reihen.push_back(r);
    }
    return reihen;
}

TippreihenDaten ScheinAlsTabelle(const NormalScheinDatei& schein) {
    // One more row than there are records, for the heading row; record k goes to table row k + 1.
    TippreihenDaten t(static_cast<int>(schein.reihen.size()) + 1);
    for (qsizetype k = 0; k < schein.reihen.size(); ++k)
        t.setzeReihe(static_cast<int>(k) + 1, schein.reihen[k].WZ);
    return t;
}

Result<TippreihenDaten> CSVAlsTabelle(const QByteArray& daten, const QString& pfad) {
    // Takes CRLF, CR and LF as line ends. Empty lines and lines holding only two quote marks are
    // skipped, and every comma splits a value.
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    QVector<QStringList> zeilen;
    qsizetype breiteste = 0;
    for (const QString& z : TextDekodieren(daten).split(umbruch)) {
        if (z.isEmpty() || z == QLatin1String("\"\""))
            continue;
        zeilen.append(z.split(QLatin1Char(',')));
        breiteste = std::max(breiteste, zeilen.constLast().size());
        if (breiteste > BlattMaxSpalten)
            return Fehler{
                QStringLiteral("Die Datei \"%1\" hat Zeilen mit mehr als %2 Werten und enthält daher "
                               "keine Tippreihen.\r\rIch breche erst einmal ab.")
                    .arg(QDir::toNativeSeparators(pfad), ZahlText(BlattMaxSpalten, zustand().LandesFormat))};
    }
    // At least two rows and ZahlSpalten + 1 columns, so a file with no lines still gives one empty
    // data row with all its number columns.
    TippreihenDaten t(std::max<int>(static_cast<int>(zeilen.size()) + 1, 2),
                      std::max<int>(static_cast<int>(breiteste) + 1, TippreihenDaten::ZahlSpalten + 1));
    for (qsizetype k = 0; k < zeilen.size(); ++k) {
        const int zeile = static_cast<int>(k) + 1;
        t.setzeZelle(0, zeile, QString::number(zeile));
        for (qsizetype s = 0; s < zeilen[k].size(); ++s)
            t.setzeZelle(static_cast<int>(s) + 1, zeile, zeilen[k][s]);
    }
    return t;
}

TippreihenDaten BlattAlsTabelle(const Tabellenblatt& blatt) {
    // A sheet with no rows or no columns gives a default-built table.
    if (blatt.zeilen == 0 || blatt.spalten == 0)
        return TippreihenDaten();
    TippreihenDaten t(blatt.zeilen + 1, blatt.spalten + 1);
    for (int z = 1; z <= blatt.zeilen; ++z) {
        t.setzeZelle(0, z, QString::number(z));
        const QStringList& zellen = blatt.zellen.at(z - 1);
        for (qsizetype s = 0; s < zellen.size(); ++s)
            t.setzeZelle(static_cast<int>(s) + 1, z, zellen[s]);
    }
    return t;
}

Result<QStringList> TabelleAlsZeilen(const ZellenTabelle& t) {
    // A table counts as empty when it has no data row, or when the first cell of the first data
    // row is empty, whatever follows.
    if (t.zeilenAnzahl() < 2 || t.zelleLeer(1, 1))
        return Fehler{QStringLiteral("Die Tabelle ist leer. Es gibt nichts zu übertragen.\r\r"
                                     "Ich breche erst einmal ab.")};
    QStringList zeilen;
    zeilen.reserve(t.zeilenAnzahl() - 1);
    QStringList zellen;
    for (int z = 1; z < t.zeilenAnzahl(); ++z) {
        zellen.clear();
        for (int s = 1; s < t.spaltenAnzahl(); ++s)
            zellen.append(t.zelle(s, z));
        zeilen.append(KommaZeile(zellen));
    }
    return zeilen;
}

namespace {
const QString Eingabe = QStringLiteral("Eingabe");
} // namespace

EingabeEinstellungen EingabeEinstellungenLesen(const IniDatei& ini, EingabeEinstellungen e) {
    // Without an ini file the settings passed in come back unchanged.
    if (!ini.dateiVorhanden())
        return e;
    const bool ueberschreiben = ini.ReadBool(Eingabe, QStringLiteral("overwrite1"), false);
    const bool anhaengen = ini.ReadBool(Eingabe, QStringLiteral("overwrite2"), true);
    // The two options are exclusive; append wins when the file says both or neither.
    e.ueberschreiben = ueberschreiben && !anhaengen;
    // A size outside SchriftMin to SchriftMax keeps the value passed in.
    const int groesse = ini.ReadInteger(Eingabe, QStringLiteral("Fontsize"), 10);
    if (groesse >= SchriftMin && groesse <= SchriftMax)
        e.schriftgroesse = groesse;
    return e;
}

void EingabeEinstellungenSchreiben(IniDatei& ini, const EingabeEinstellungen& e) {
    // Writes the two flags as opposites, so reading them back gives the same ueberschreiben.
    ini.WriteBool(Eingabe, QStringLiteral("overwrite1"), e.ueberschreiben);
    ini.WriteBool(Eingabe, QStringLiteral("overwrite2"), !e.ueberschreiben);
    ini.WriteInteger(Eingabe, QStringLiteral("Fontsize"), e.schriftgroesse);
}

} // namespace kb
