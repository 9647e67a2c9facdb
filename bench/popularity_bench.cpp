// Popularity model: learning from the shipped real quotas, scoring rows and random tips that
// avoid popular rows, each beside the plain way of doing the same.
#include "core/date.h"
#include "core/record_file.h"
#include "popularity/avoid.h"
#include "popularity/popularity.h"
#include "quotas/quota_file.h"
#include "random/random_generator.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

// Reads a whole record file from the data folder and converts its bytes into records of type T. If
// the file cannot be opened the result is an empty vector and not an error, so without the data
// set the benchmarks run on no records.
template <typename T> QVector<T> datensatz(const char* name) {
    QFile f(QStringLiteral(KB_DATENSATZ_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? kb::RecordsAusBytes<T>(f.readAll()) : QVector<T>{};
}

// Both members are initialised from the data folder when daten() first creates its function-local
// static. Every benchmark then shares that single copy.
struct Daten {
    QVector<kb::TGewZahlen> ziehungen = datensatz<kb::TGewZahlen>("GZ.649");
    QVector<kb::TQuoten> quoten = datensatz<kb::TQuoten>("Quo.649");
};
const Daten& daten() {
    static const Daten d;
    return d;
}

// The model is learnt once from the shipped draws and quotas and is shared by the scoring and
// avoidance benchmarks. wert() takes the value of the Result, so this code assumes that learning
// succeeds on the shipped files.
const kb::Beliebtheit& modell() {
    static const kb::Beliebtheit m = kb::BeliebtheitLernen(daten().ziehungen, daten().quoten).wert();
    return m;
}

// ---- learning ----

void BM_Lernen_Unser(benchmark::State& state) {
    // Reports the number of quota records beside the timing, so runs on different data sets can be
    // compared.
    state.counters["records"] = static_cast<double>(daten().quoten.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(kb::BeliebtheitLernen(daten().ziehungen, daten().quoten));
}
BENCHMARK(BM_Lernen_Unser)->Unit(benchmark::kMillisecond);

// The plain way of the same procedure: every fit of every held-out year builds its normal
// equations again from the rows and solves them by Gaussian elimination; the patterns are chosen
// greedily as ours are, for 3 Richtige, then each class gets its lambda, then the choice is
// repeated on the earlier years for the held-out check.
struct NaivZeile {
    // gruppe joins year and weekday into one key. Saturday 2021 (dayOfWeek 6) gives 2021*8+6 =
    // 16174. Because dayOfWeek is 1 to 7, the factor 8 keeps every year-weekday pair distinct.
    int jahr = 0, gruppe = 0;
    double y = 0;
    std::vector<double> x;
};

// Builds one regression row per usable quota of the given class. y is the log of the amount. x
// holds 49 number indicators followed by one column per pattern. The rows are then centred within
// their year-weekday group.
std::vector<NaivZeile> naivZeilen(int klasse) {
    const auto& muster = kb::BeliebtheitsMusterListe();
    const std::size_t p = 49 + muster.size();
    std::map<qint64, kb::Tippreihe> nachDatum;
    for (const kb::TGewZahlen& z : daten().ziehungen)
        nachDatum[std::llround(z.datum)] = z.GZ;
    std::vector<NaivZeile> zeilen;
    for (const kb::TQuoten& q : daten().quoten) {
        const kb::Geld b = q.q[static_cast<std::size_t>(klasse)];
        const auto it = nachDatum.find(std::llround(q.datum));
        // Only real quotas are kept. The loop skips zero or negative amounts, amounts equal to the
        // standard amount for that class and date, and quotas with no draw on their date.
        if (b <= 0 || kb::IstStandardbetrag(q.datum, klasse, b) || it == nachDatum.end())
            continue;
        NaivZeile z;
        const QDate d = kb::zuQDate(q.datum);
        z.jahr = d.year();
        z.gruppe = z.jahr * 8 + d.dayOfWeek();
        z.y = std::log(static_cast<double>(b));
        z.x.assign(p, 0.0);
        // Numbers run from 1 to 49, so number n sets column n-1.
        for (std::uint8_t n : it->second)
            z.x[n - 1] = 1;
        // Each pattern column sums that pattern's pair value over all 15 pairs of the six numbers,
        // always passing the smaller number first.
        for (std::size_t j = 0; j < muster.size(); ++j)
            for (int a = 0; a < 6; ++a)
                for (int c = a + 1; c < 6; ++c)
                    z.x[49 + j] += muster[j].paar(std::min(it->second[a], it->second[c]),
                                                  std::max(it->second[a], it->second[c]));
        zeilen.push_back(std::move(z));
    }
    // For each group, slots 0 to p-1 hold the column sums, slot p holds the sum of y, and second
    // holds the row count.
    std::map<int, std::pair<std::vector<double>, int>> mittel;
    for (const NaivZeile& z : zeilen) {
        auto& m = mittel[z.gruppe];
        if (m.first.empty())
            m.first.assign(p + 1, 0.0);
        for (std::size_t i = 0; i < p; ++i)
            m.first[i] += z.x[i];
        m.first[p] += z.y;
        ++m.second;
    }
    // Subtracts the group means from every row. Afterwards each year-weekday group has mean zero
    // in every column and in y.
    for (NaivZeile& z : zeilen) {
        const auto& m = mittel[z.gruppe];
        for (std::size_t i = 0; i < p; ++i)
            z.x[i] -= m.first[i] / m.second;
        z.y -= m.first[p] / m.second;
    }
    return zeilen;
}

// Leave-one-year-out error of the best lambda, features given by index, years up to bisJahr.
double naivKreuz(const std::vector<NaivZeile>& zeilen, const std::vector<std::size_t>& merkmal, int bisJahr) {
    const std::size_t p = merkmal.size();
    std::set<int> jahre;
    for (const NaivZeile& z : zeilen)
        if (z.jahr <= bisJahr)
            jahre.insert(z.jahr);
    // Uses eleven ridge strengths with penalty 10^((l-2)/2), from 0.1 at l=0 to 10^4 at l=10. Each
    // strength totals its squared errors over all held-out years.
    std::vector<double> fehler(11, 0.0);
    for (int test : jahre) {
        // Builds the normal equations XᵀX and Xᵀy afresh for every held-out year. They cover only
        // the selected features and only rows that are outside the test year and not after
        // bisJahr.
        std::vector<double> G(p * p, 0.0), r(p, 0.0);
        for (const NaivZeile& z : zeilen) {
            if (z.jahr == test || z.jahr > bisJahr)
                continue;
            for (std::size_t i = 0; i < p; ++i) {
                r[i] += z.x[merkmal[i]] * z.y;
                for (std::size_t k = 0; k < p; ++k)
                    G[i * p + k] += z.x[merkmal[i]] * z.x[merkmal[k]];
            }
        }
        for (int l = 0; l < 11; ++l) {
            std::vector<double> A = G, x = r;
            for (std::size_t i = 0; i < p; ++i)
                A[i * p + i] += std::pow(10.0, (l - 2) / 2.0);
            // Gaussian elimination without pivoting. XᵀX is positive semidefinite and the diagonal
            // gets a positive penalty, so the pivots stay positive.
            for (std::size_t c = 0; c < p; ++c)
                for (std::size_t i = c + 1; i < p; ++i) {
                    const double f = A[i * p + c] / A[c * p + c];
                    for (std::size_t k = c; k < p; ++k)
                        A[i * p + k] -= f * A[c * p + k];
                    x[i] -= f * x[c];
                }
            // Back substitution. Writing i-- > 0 runs i from p-1 down to 0 without unsigned
            // wrap-around.
            for (std::size_t i = p; i-- > 0;) {
                for (std::size_t k = i + 1; k < p; ++k)
                    x[i] -= A[i * p + k] * x[k];
                x[i] /= A[i * p + i];
            }
            // Scores the fit on the held-out year's rows and adds their squared residuals to this
            // strength's total.
            for (const NaivZeile& z : zeilen)
                if (z.jahr == test) {
                    double v = 0;
                    for (std::size_t i = 0; i < p; ++i)
                        v += z.x[merkmal[i]] * x[i];
                    fehler[static_cast<std::size_t>(l)] += (z.y - v) * (z.y - v);
                }
        }
    }
    // Returns the lowest of the eleven totals. The strength that produced it is not returned.
    return *std::min_element(fehler.begin(), fehler.end());
}

// Greedy forward selection that starts from the 49 number columns. Each round tries every pattern
// column not yet chosen and keeps the one with the lowest cross-validated error. It is accepted
// only if it undercuts the current best by more than 0.5%: with a best of 100, a candidate must
// score below 99.5.
std::vector<std::size_t> naivMuster(const std::vector<NaivZeile>& zeilen, int bisJahr) {
    std::vector<std::size_t> merkmal(49);
    for (std::size_t i = 0; i < 49; ++i)
        merkmal[i] = i;
    double bester = naivKreuz(zeilen, merkmal, bisJahr);
    for (;;) {
        std::size_t kandidat = 0;
        double fehlerKandidat = bester * (1 - 0.005);
        for (std::size_t j = 49; j < 49 + kb::BeliebtheitsMusterListe().size(); ++j) {
            if (std::find(merkmal.begin(), merkmal.end(), j) != merkmal.end())
                continue;
            std::vector<std::size_t> m = merkmal;
            m.push_back(j);
            if (const double e = naivKreuz(zeilen, m, bisJahr); e < fehlerKandidat) {
                fehlerKandidat = e;
                kandidat = j;
            }
        }
        // Pattern columns start at 49, so kandidat == 0 can only mean that no pattern improved
        // enough.
        if (kandidat == 0)
            return merkmal;
        merkmal.push_back(kandidat);
        bester = fehlerKandidat;
    }
}

// Follows the steps in the comment above. Patterns are chosen on class 8 and reused for classes 6
// and 4; then selection is repeated on years up to 2019. The sum is returned only so that the work
// cannot be optimised away.
double naivLernen() {
    const std::vector<NaivZeile> drei = naivZeilen(8);
    const std::vector<std::size_t> merkmal = naivMuster(drei, 9999);
    double summe = naivKreuz(drei, merkmal, 9999);
    for (int klasse : {6, 4})
        summe += naivKreuz(naivZeilen(klasse), merkmal, 9999);
    summe += naivKreuz(drei, naivMuster(drei, 2019), 2019);
    return summe;
}

void BM_Lernen_Naiv(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(naivLernen());
}
BENCHMARK(BM_Lernen_Naiv)->Unit(benchmark::kMillisecond);

// ---- scoring ----

const std::vector<kb::Tippreihe>& zufallsreihen() {
    static const std::vector<kb::Tippreihe> r = [] {
        // One million random rows from seed 5, drawn once. Both scoring benchmarks therefore score
        // identical rows.
        kb::ZufallsErgebnis e = kb::ZufallszahlenErmitteln(kb::ZufallsAuswahl{}, 1'000'000, 5);
        return e.Zufreihen;
    }();
    return r;
}

void BM_Bewerten_Unser(benchmark::State& state) {
    const auto& reihen = zufallsreihen();
    const kb::Klassenmodell& m = modell().drei();
    for (auto _ : state) {
        double summe = 0;
        for (const kb::Tippreihe& r : reihen)
            summe += m.faktor(r);
        benchmark::DoNotOptimize(summe);
    }
    // Items are the rows scored, so the two scoring benchmarks report comparable rates.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(reihen.size()));
}
BENCHMARK(BM_Bewerten_Unser)->Unit(benchmark::kMillisecond);

// The plain way: the feature vector of each row (every pattern asked for every pair), then the
// dot product with the coefficients.
double naivBewerten(const kb::Tippreihe& r, const std::vector<double>& beta, double mittel) {
    const auto& muster = kb::BeliebtheitsMusterListe();
    std::vector<double> x(49 + muster.size(), 0.0);
    for (std::uint8_t n : r)
        x[n - 1] = 1;
    for (std::size_t j = 0; j < muster.size(); ++j)
        for (int a = 0; a < 6; ++a)
            for (int c = a + 1; c < 6; ++c)
                x[49 + j] += muster[j].paar(std::min(r[a], r[c]), std::max(r[a], r[c]));
    double f = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        f += x[i] * beta[i];
    // The result is exp of the linear predictor shifted by the model's mittel. When f equals
    // mittel the factor is 1.
    return std::exp(f - mittel);
}

// Rebuilds the full coefficient vector from the model. zahl[1..49] fills slots 0 to 48. Each
// chosen pattern's coefficient goes to slot 49 plus its index in the pattern list. Patterns that
// were not chosen stay 0 and add nothing.
std::vector<double> naivKoeffizienten() {
    const kb::Beliebtheit& b = modell();
    std::vector<double> beta(49 + kb::BeliebtheitsMusterListe().size(), 0.0);
    for (int n = 1; n <= 49; ++n)
        beta[static_cast<std::size_t>(n - 1)] = b.drei().zahl[static_cast<std::size_t>(n)];
    for (std::size_t i = 0; i < b.muster.size(); ++i)
        beta[49 + static_cast<std::size_t>(b.muster[i])] = b.drei().muster[i];
    return beta;
}

void BM_Bewerten_Naiv(benchmark::State& state) {
    const auto& reihen = zufallsreihen();
    const std::vector<double> beta = naivKoeffizienten();
    for (auto _ : state) {
        double summe = 0;
        for (const kb::Tippreihe& r : reihen)
            summe += naivBewerten(r, beta, modell().drei().mittel);
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(reihen.size()));
}
BENCHMARK(BM_Bewerten_Naiv)->Unit(benchmark::kMillisecond);

// ---- random tips that avoid popular rows ----

void BM_Zufall_Ohne(benchmark::State& state) {
    // The seed grows with each iteration, so each iteration draws a different set of rows.
    std::uint64_t saat = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(kb::ZufallszahlenErmitteln(kb::ZufallsAuswahl{}, 1'000'000, saat++));
}
BENCHMARK(BM_Zufall_Ohne)->Unit(benchmark::kMillisecond);

void BM_Zufall_Meiden(benchmark::State& state) {
    // The benchmark argument is cast to the avoidance strength and runs with 1 and 3.
    const auto staerke = static_cast<kb::Meiden>(state.range(0));
    std::uint64_t saat = 1;
    for (auto _ : state) {
        // The filter is built inside the timed loop, so its cost counts in every iteration.
        const kb::MeidenFilter f = kb::MeidenFilterBestimmen(modell().drei(), kb::ZufallsAuswahl{}, staerke);
        benchmark::DoNotOptimize(
            kb::ZufallszahlenErmitteln(kb::ZufallsAuswahl{}, 1'000'000, saat++, nullptr, {}, &f));
    }
}
BENCHMARK(BM_Zufall_Meiden)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// The plain way: the threshold from every one of the 13 983 816 rows sorted, then rows drawn
// one by one, scored the plain way and kept in a set against duplicates.
void BM_Zufall_Meiden_Naiv(benchmark::State& state) {
    const auto staerke = static_cast<kb::Meiden>(state.range(0));
    const std::vector<double> beta = naivKoeffizienten();
    const double mittel = modell().drei().mittel;
    for (auto _ : state) {
        std::vector<float> alle;
        // 13 983 816 is the number of 6-of-49 rows. The nested loops list every increasing
        // sextuple, and the upper bounds 44 to 49 leave room for the later numbers.
        alle.reserve(13'983'816);
        kb::Tippreihe r{};
        for (r[0] = 1; r[0] <= 44; ++r[0])
            for (r[1] = r[0] + 1; r[1] <= 45; ++r[1])
                for (r[2] = r[1] + 1; r[2] <= 46; ++r[2])
                    for (r[3] = r[2] + 1; r[3] <= 47; ++r[3])
                        for (r[4] = r[3] + 1; r[4] <= 48; ++r[4])
                            for (r[5] = r[4] + 1; r[5] <= 49; ++r[5])
                                alle.push_back(static_cast<float>(modell().drei().faktor(r)));
        // For a share a the threshold is the element at index (1-a)·n. For a = 0.25 that is index
        // 10 487 862. nth_element puts there the value a full sort would, without sorting
        // everything.
        const auto stelle = static_cast<std::size_t>((1.0 - kb::MeidenAnteil(staerke)) * alle.size());
        std::nth_element(alle.begin(), alle.begin() + static_cast<std::ptrdiff_t>(stelle), alle.end());
        const double schwelle = alle[stelle];
        std::mt19937 zufall(1);
        std::uniform_int_distribution<int> zahl(1, 49);
        std::set<std::uint64_t> genommen;
        while (genommen.size() < 1'000'000) {
            // Sets random bits 1 to 49 until six distinct bits are set. A repeated number only
            // sets an existing bit again.
            std::uint64_t m = 0;
            while (std::popcount(m) < 6)
                m |= std::uint64_t{1} << zahl(zufall);
            kb::Tippreihe t{};
            std::uint64_t k = m;
            // countr_zero gives the lowest set bit and k &= k-1 clears it, so the numbers come out
            // ascending. Bit 0 is never set, so each bit position equals its number.
            for (std::size_t i = 0; i < 6; ++i, k &= k - 1)
                t[i] = static_cast<std::uint8_t>(std::countr_zero(k));
            if (naivBewerten(t, beta, mittel) > schwelle)
                genommen.insert(m);
        }
        benchmark::DoNotOptimize(genommen);
    }
}
// Fixed to one iteration, because the full enumeration inside the loop makes each iteration long.
BENCHMARK(BM_Zufall_Meiden_Naiv)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
