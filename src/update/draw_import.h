#pragma once

#include "core/records.h"
#include "core/result.h"
#include "core/sheet.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>

namespace kb {

// Draws from a table someone else wrote: CSV, TSV or semicolon text, pasted text, or the first
// sheet of a workbook. The separator, a header line and the date format are detected; columns
// are found by their header names, or else guessed from the first rows and can be reassigned.

// Raw cells as read, before any meaning is given to them.
struct ImportTabelle {
    QVector<QStringList> zeilen; // every non-empty line, the header included
    QVector<int> nummern;        // line number of each in the file, from 1
    bool kopfzeile = false;      // zeilen[0] is a header line
    QChar trenner;               // the separator of text ('\0' for blanks or a workbook)
    int spalten() const;
};

// Reads text: lines split at the separator that splits most lines into at least seven
// cells (tab, semicolon, comma), else at blanks; double quotes enclose a cell.
ImportTabelle TextTabelleLesen(const QString& text);
// A workbook's first sheet as cells.
ImportTabelle BlattTabelle(const Tabellenblatt& blatt);

// Which column holds what; -1 for none. Columns count from 0.
struct Spaltenzuordnung {
    int datum = -1;
    std::array<int, 6> zahlen{-1, -1, -1, -1, -1, -1};
    int superzahl = -1;
    bool vollstaendig() const;
};

// From the header names (Datum, Zahl 1..6 / Z1..Z6, Superzahl / SZ; others ignored), else
// from the cells of the first rows: the first date column, the six columns after it that hold
// numbers 1..49, and a column of digits 0..9 right after those.
Spaltenzuordnung SpaltenErkennen(const ImportTabelle& t);

// "12.12.2026", "12.12.26", "2026-12-12", also without leading zeros; two-digit years 55..99
// are 19xx, 00..54 20xx. A whole number from a workbook's date cell counts days from 30.12.1899.
QDate ImportDatumLesen(const QString& text);

// The draws of the table under the assignment, in the table's order. The first bad cell
// refuses the whole table: "Zeile 5: ..." (lines counted as in the file, header included).
Result<QVector<TGewZahlen>> ZiehungenAusTabelle(const ImportTabelle& t, const Spaltenzuordnung& z,
                                                const QDate& heute);

// What an import reads: a table (text, pasted text, workbook) or the draws of an archive JSON file.
struct ImportQuelle {
    QString name;          // the file's name, or "Zwischenablage"
    ImportTabelle tabelle; // empty for JSON
    bool json = false;     // the archive JSON
    bool gz = false;       // a draw history file "GZ.649" of this program
    QByteArray daten;      // the JSON text or the GZ.649 bytes
};

// Larger inputs are refused: the whole history of all draws is well below a megabyte.
inline constexpr qint64 ImportHoechstGroesse = 16 * 1024 * 1024;

// Text as typed or saved: UTF-8 (with or without BOM), else Windows-1252 as older programs write.
QString ImportTextDekodieren(const QByteArray& bytes);

// Pasted text; JSON is recognised by its first character.
ImportQuelle ImportAusText(const QString& text, const QString& name);

// A file: a workbook (.xlsx, .ods, .xls, told by content) through blattLesen, a "*.649" draw
// history, JSON, or text.
using BlattLeser = std::function<Result<Tabellenblatt>(const QString& pfad)>;
Result<ImportQuelle> ImportDateiLesen(const QString& pfad, const BlattLeser& blattLesen);

} // namespace kb
