// The popularity model learns from the draw history and the quota file, both read from the data
// folder: any records must give a model or the German refusal, never a crash or a factor that
// is not a number. Input: a 4-byte little-endian length, that many bytes of "GZ.649", the rest
// "Quo.649".
#include "fuzz_support.h"

#include "core/record_file.h"
#include "popularity/avoid.h"
#include "popularity/popularity.h"

#include <cmath>
#include <cstdlib>

using namespace kb;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Vorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const std::uint32_t laenge = data[0] | (data[1] << 8) | (data[2] << 16) | (std::uint32_t{data[3]} << 24);
    const std::size_t gz = std::min<std::size_t>(laenge, size - 4);
    const auto ziehungen = RecordsAusBytes<TGewZahlen>(fuzz::Bytes(data + 4, gz));
    const auto quoten = RecordsAusBytes<TQuoten>(fuzz::Bytes(data + 4 + gz, size - 4 - gz));
    const Result<Beliebtheit> m = BeliebtheitLernen(ziehungen, quoten);
    if (!m)
        return 0;
    for (const Klassenmodell& k : m->klassen) {
        const double f = k.faktor({1, 2, 3, 4, 5, 6});
        if (!std::isfinite(f) || f <= 0)
            std::abort();
    }
    (void)m->guetetext();
    ZufallsAuswahl a;
    a.umschalten(ZufallsGruppe::Bankzahlen, 1 + data[0] % 49);
    const MeidenFilter filter = MeidenFilterBestimmen(m->drei(), a, Meiden::Zehntel);
    const ZufallsErgebnis e = ZufallszahlenErmitteln(
        a, static_cast<int>(std::min<std::int64_t>(filter.erlaubt, 50)), 1, nullptr, {}, &filter);
    for (const Tippreihe& r : e.Zufreihen)
        if (!(m->drei().f(r) > filter.schwelle))
            std::abort();
    return 0;
}
