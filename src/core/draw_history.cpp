/*
 * Reads, writes and checks the draw history, stored as fixed-size TGewZahlen records. Reading
 * hands the raw bytes to RecordsAusBytes without any check. Writing serializes the array and
 * passes it to DateiMitSicherungSchreiben, so a changed file is backed up before it is replaced.
 * GZInhaltPruefen checks bytes from elsewhere record by record and stops at the first bad one.
 */
#include "draw_history.h"

#include "backups.h"
#include "date.h"
#include "record_file.h"

#include <cmath>

namespace kb {

Result<QVector<TGewZahlen>> GZDateiLesen(const QString& pfad) {
    Result<DateiInhalt> inhalt = DateiLesen(pfad);
    if (!inhalt)
        return Fehler{inhalt.fehler()};
    return RecordsAusBytes<TGewZahlen>(inhalt->daten);
}

Status GZDateiSchreiben(const QString& pfad, const QVector<TGewZahlen>& gewZahlen) {
    return DateiMitSicherungSchreiben(pfad, RecordsZuBytes<TGewZahlen>(gewZahlen));
}

Status GZInhaltPruefen(const QByteArray& daten) {
    const auto falsch = [](const QString& grund) {
        return Fehler{QStringLiteral("Die geladene Datei ist keine Gewinnzahlen-Datei (%1).").arg(grund)};
    };
    if (daten.isEmpty())
        return falsch(QStringLiteral("sie ist leer"));
    if (daten.size() % TGewZahlen::Groesse != 0)
        return falsch(QStringLiteral("ihre Größe ist kein Vielfaches von 16 Bytes"));
    // Static, so each bound is computed once, on the first check.
    static const TDate frueheste = ausQDate(QDate(1950, 1, 1));
    static const TDate spaeteste = ausQDate(QDate(2199, 12, 31));
    const QVector<TGewZahlen> ziehungen = RecordsAusBytes<TGewZahlen>(daten);
    for (qsizetype i = 0; i < ziehungen.size(); ++i) {
        const TGewZahlen& z = ziehungen[i];
        // The date is a floating-point day number: NaN or infinity, a fractional part, or a day
        // outside 1950-01-01..2199-12-31 each rejects the record, and the message counts draws
        // from 1.
        if (!std::isfinite(z.datum) || z.datum != std::floor(z.datum) || z.datum < frueheste ||
            z.datum > spaeteste)
            return falsch(QStringLiteral("Ziehung %1 hat kein gültiges Datum").arg(i + 1));
        for (const std::uint8_t n : z.GZ)
            if (n < 1 || n > MaxZahl)
                return falsch(QStringLiteral("Ziehung %1 hat eine Zahl außerhalb von 1 bis 49").arg(i + 1));
    }
    return {};
}

} // namespace kb
