// The archive JSON of the update's sources: read, then merged into a small history, as the update does.
#include "fuzz_support.h"

#include "core/date.h"
#include "update/draw_merge.h"
#include "update/draw_sources.h"

#include <algorithm>
#include <cstdlib>

using namespace kb;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Vorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TDate heute = ausQDate(QDate(2026, 12, 14));
    const Result<QuellDaten> r = ArchivJsonLesen(fuzz::Bytes(data, size), QStringLiteral("Archiv-JSON"), heute);
    if (!r) {
        if (r.fehler().isEmpty())
            std::abort(); // every refusal says why
        return 0;
    }
    // What the reader lets through is what the merge relies on.
    for (const TGewZahlen& z : r->ziehungen)
        if (!QuellZiehungFehler(z, heute).isEmpty())
            std::abort();
    TGewZahlen eigene;
    eigene.datum = ausQDate(QDate(1962, 4, 23));
    eigene.GZ = {4, 9, 17, 22, 31, 40};
    eigene.SZ = 255;
    const ZiehungsMischung m = ZiehungenMischen({eigene}, r->ziehungen);
    // Never loses the history's draw.
    if (std::none_of(m.ziehungen.begin(), m.ziehungen.end(), [&](const TGewZahlen& g) { return g.datum == eigene.datum; }))
        std::abort();
    return 0;
}
