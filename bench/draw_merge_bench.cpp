// Merging the full archive (the bundled 5031 draws) into a history that lacks its last 50, once
// through the one merge and its single write, once the plain way: per source draw, read the file,
// look for the date, append, write the file again.
#include "core/draw_history.h"
#include "update/draw_merge.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QVector<kb::TGewZahlen>& archiv() {
    static const QVector<kb::TGewZahlen> h = kb::GZDateiLesen(QStringLiteral(KB_DATENSATZ_DIR "/GZ.649")).wert();
    return h;
}

struct Ordner {
    QTemporaryDir dir;
    QString gz() const { return dir.path() + QStringLiteral("/GZ.649"); }
    void zuruecksetzen() const { kb::GZDateiSchreiben(gz(), archiv().mid(0, archiv().size() - 50)); }
};

void BM_Mischen(benchmark::State& state) {
    Ordner o;
    for (auto _ : state) {
        state.PauseTiming();
        o.zuruecksetzen();
        state.ResumeTiming();
        const QVector<kb::TGewZahlen> lokal = kb::GZDateiLesen(o.gz()).wert();
        const kb::ZiehungsMischung m = kb::ZiehungenMischen(lokal, archiv());
        if (m.neu.size() != 50 || !kb::GZDateiSchreiben(o.gz(), m.ziehungen))
            state.SkipWithError("Mischen falsch");
    }
    state.SetItemsProcessed(state.iterations() * archiv().size());
}

void BM_Mischen_Naiv(benchmark::State& state) {
    Ordner o;
    for (auto _ : state) {
        state.PauseTiming();
        o.zuruecksetzen();
        state.ResumeTiming();
        int neu = 0;
        for (const kb::TGewZahlen& z : archiv()) {
            QVector<kb::TGewZahlen> lokal = kb::GZDateiLesen(o.gz()).wert();
            const bool da = std::any_of(lokal.begin(), lokal.end(), [&](const kb::TGewZahlen& h) { return h.datum == z.datum; });
            if (da)
                continue;
            lokal.append(z);
            std::stable_sort(lokal.begin(), lokal.end(),
                             [](const kb::TGewZahlen& a, const kb::TGewZahlen& b) { return a.datum < b.datum; });
            kb::GZDateiSchreiben(o.gz(), lokal);
            ++neu;
        }
        if (neu != 50)
            state.SkipWithError("Mischen falsch");
    }
    state.SetItemsProcessed(state.iterations() * archiv().size());
}

} // namespace

BENCHMARK(BM_Mischen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mischen_Naiv)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
