// The balance of 20 tickets of 10 rows each over every draw since 2000 (stake with the price
// changes and a weekly fee, wins from real and standard quotas); beside it the plain way: each
// ticket evaluated draw by draw through the ticket tab's path (choose the draw, prepare it,
// look the quotas up anew, match) and the stake added per draw.
#include "core/date.h"
#include "core/record_file.h"
#include "evaluation/period_evaluation.h"
#include "tickets/balance.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kb;

struct Daten {
    QVector<TGewZahlen> ziehungen;
    QVector<TQuoten> quoten;
    QVector<BilanzAuftrag> auftraege;
    PreisEinstellungen preise{StandardPreise(), 2500};
    QLocale locale{QLocale::German, QLocale::Germany};
};

const Daten& daten() {
    static const Daten d = [] {
        Daten d;
        d.ziehungen = RecordsAusBytes<TGewZahlen>(DateiLesen(QStringLiteral(KB_DATENSATZ_DIR "/GZ.649"))->daten);
        d.quoten = RecordsAusBytes<TQuoten>(DateiLesen(QStringLiteral(KB_DATENSATZ_DIR "/Quo.649"))->daten);
        const Spielzeit seit2000{ausQDate(QDate(2000, 1, 1)), Laufzeit::Dauerschein, 1, std::nullopt, BeideTage};
        for (int t = 0; t < 20; ++t) {
            BilanzSchein s;
            s.name = QStringLiteral("Schein %1").arg(t + 1);
            s.schein.SZ = t % 10;
            AuswertungsFeld f;
            for (int r = 0; r < 10; ++r) {
                std::array<std::uint8_t, 6> zahlen{};
                for (int i = 0; i < 6; ++i)
                    zahlen[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(1 + (t * 13 + r * 7 + i * 8) % 49);
                f.reihen.push_back(ReihenMaske(zahlen));
            }
            s.schein.felder.push_back(f);
            s.reihen = 10;
            d.auftraege.push_back({s, seit2000});
        }
        return d;
    }();
    return d;
}

void BM_Bilanz_Naiv(benchmark::State& state) {
    const Daten& d = daten();
    const TDate ab = ausQDate(QDate(2000, 1, 1));
    for (auto _ : state) {
        Geld einsatz = 0;
        Geld gewinn = 0;
        for (const BilanzAuftrag& a : d.auftraege) {
            qint64 woche = -1;
            for (int i = 0; i < d.ziehungen.size(); ++i) {
                if (d.ziehungen[i].datum < ab)
                    continue;
                // As "Start" on a tab with this one draw chosen.
                const Result<QVector<TGewAusw>> gewaehlt = ZiehungenWaehlen(d.ziehungen, {0, false, i, i}, d.locale);
                const AuswertungsErgebnis e = Auswerten(a.schein.schein, *gewaehlt, QuotenSuche(d.quoten));
                gewinn += e.gesamt;
                einsatz += 10 * PreisAm(d.preise.preise, d.ziehungen[i].datum);
                if (Kalenderwoche(d.ziehungen[i].datum) != woche) {
                    woche = Kalenderwoche(d.ziehungen[i].datum);
                    einsatz += d.preise.gebuehr;
                }
            }
        }
        benchmark::DoNotOptimize(einsatz);
        benchmark::DoNotOptimize(gewinn);
    }
}

void BM_Bilanz_Unsere(benchmark::State& state) {
    const Daten& d = daten();
    for (auto _ : state) {
        const BilanzErgebnis e = BilanzBerechnen(d.auftraege, d.ziehungen, QuotenSuche(d.quoten), d.preise);
        benchmark::DoNotOptimize(e.summe.gewinn);
    }
}

BENCHMARK(BM_Bilanz_Naiv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bilanz_Unsere)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
