// Draws imported from a text file or pasted text: the table reader, the column detection and
// the conversion into draws; also the main window's one-line entry of a draw. The first byte
// picks a column assignment of its own beside the detected one.
#include "fuzz_support.h"

#include "core/date.h"
#include "evaluation/quick_entry.h"
#include "update/draw_import.h"

#include <QDate>

using namespace kb;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Vorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::uint8_t wahl = data[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const ImportTabelle t = TextTabelleLesen(text);
    const QDate heute(2026, 12, 14);
    (void)ZiehungenAusTabelle(t, SpaltenErkennen(t), heute);
    // Any assignment the user could make in the preview, also beyond the last column.
    Spaltenzuordnung z;
    z.datum = wahl % 9;
    for (int k = 0; k < 6; ++k)
        z.zahlen[static_cast<std::size_t>(k)] = (wahl / 9 + k) % 12;
    z.superzahl = (wahl & 0x80) ? 11 : -1;
    if (const Result<QVector<TGewZahlen>> r = ZiehungenAusTabelle(t, z, heute); r.ok())
        for (const TGewZahlen& g : *r)
            if (zuQDate(g.datum) < QDate(1955, 10, 9) || zuQDate(g.datum) > heute)
                __builtin_trap();
    (void)SchnelleingabeLesen(text);
    return 0;
}
