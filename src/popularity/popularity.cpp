/*
 * Learns, for each prize class, a ridge regression of real log quotas on the six drawn numbers.
 * The inputs are one indicator per number plus, for selected patterns, counts of the row's pairs
 * that fit the pattern. Both sides first lose the mean of their year-and-weekday group. Matched
 * quota records are reduced to per-year sums (X'X, X'y, y'y), so leave-one-year-out
 * cross-validation, pattern selection and the final fits all work from those sums without
 * revisiting draws. Patterns are chosen once by forward selection on the 3-Richtige data and
 * shared by all three classes, each of which gets its own lambda. An optional check refits on the
 * earlier years and reports the Spearman correlation on the later ones.
 */
#include "popularity.h"

#include "core/date.h"
#include "quotas/quota_file.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <map>
#include <numeric>

namespace kb {

QString ZuWenigQuotenText() {
    return QStringLiteral("Für eine Schätzung der Beliebtheit fehlen echte Quoten (mindestens %1 Ziehungen).")
        .arg(BeliebtheitMindestZiehungen);
}

QString BeliebtheitSpaltenHinweis() {
    return QStringLiteral(
        "Geschätzter Quotenfaktor: so viel zahlt diese Reihe bei 3 Richtigen voraussichtlich im Vergleich zu "
        "einer durchschnittlichen Reihe (1,00), weil weniger oder mehr Mitspieler dieselben Zahlen tippen. "
        "Geschätzt aus den echten Quoten. Die Chance auf einen Gewinn ist für jede Reihe gleich.");
}

namespace {
int zeile(int n) {
    return (n - 1) / 7;
}
int spalte(int n) {
    return (n - 1) % 7;
}
} // namespace

const std::vector<BeliebtheitsMuster>& BeliebtheitsMusterListe() {
    // Built once on first call. A pattern's index here is what Beliebtheit::muster and the feature
    // columns after the 49 numbers refer to. Each predicate assumes a < b, so the neighbour test
    // counts 12 and 13 only in that order. On the diagonal test, 1 at (0,0) and 9 at (1,1) count
    // as a pair.
    static const std::vector<BeliebtheitsMuster> liste = {
        {QStringLiteral("Nachbarzahlen (z. B. 12 und 13)"), [](int a, int b) { return b == a + 1; }},
        {QStringLiteral("Zwei Zahlen aus demselben Zehner"), [](int a, int b) { return a / 10 == b / 10; }},
        {QStringLiteral("Zwei Zahlen in derselben Scheinzeile"),
         [](int a, int b) { return zeile(a) == zeile(b); }},
        {QStringLiteral("Zwei Zahlen in derselben Scheinspalte"),
         [](int a, int b) { return spalte(a) == spalte(b); }},
        {QStringLiteral("Zwei Zahlen auf einer Diagonale des Scheins"),
         [](int a, int b) { return std::abs(zeile(a) - zeile(b)) == std::abs(spalte(a) - spalte(b)); }},
        {QStringLiteral("Zwei Zahlen mit derselben Endziffer"),
         [](int a, int b) { return a % 10 == b % 10; }},
    };
    return liste;
}

// The mean of the number effects over 1..49 is recomputed on every call; a result above 1 means
// the number raises the predicted quota against the average number.
double Klassenmodell::zahlFaktor(int n) const {
    double mittelZahl = 0;
    for (int k = 1; k <= 49; ++k)
        mittelZahl += zahl[static_cast<std::size_t>(k)];
    return std::exp(zahl[static_cast<std::size_t>(n)] - mittelZahl / 49.0);
}

// Ascending by the 3-Richtige number effect, since a lower effect predicts a lower quota.
// stable_sort keeps equal effects in numeric order, so all-zero effects leave 1..49 unchanged.
std::array<int, 49> Beliebtheit::zahlenNachBeliebtheit() const {
    std::array<int, 49> r{};
    std::iota(r.begin(), r.end(), 1);
    const auto& z = drei().zahl;
    std::stable_sort(r.begin(), r.end(), [&](int a, int b) {
        return z[static_cast<std::size_t>(a)] < z[static_cast<std::size_t>(b)];
    });
    return r;
}

QString Beliebtheit::guetetext() const {
    // NaN means the held-out check did not run or Spearman had too few or constant values.
    if (std::isnan(rangkorrelation))
        return {};
    const QString jahre =
        testVon == testBis ? QString::number(testVon) : QStringLiteral("%1–%2").arg(testVon).arg(testBis);
    return QStringLiteral(
               "Auf den Ziehungen %1 ordnet die Schätzung die Quoten mit einer Rangkorrelation von %2.")
        .arg(jahre, QLocale(QLocale::German).toString(rangkorrelation, 'f', 2));
}

// Pearson correlation of the two rank vectors. The result is NaN with fewer than 3 values, with
// differing sizes, or when one side has zero rank variance.
double Spearman(const std::vector<double>& a, const std::vector<double>& b) {
    const std::size_t n = a.size();
    if (n < 3 || b.size() != n)
        return std::numeric_limits<double>::quiet_NaN();
    // Zero-based ranks, with tied values sharing the mean of their positions: {5, 3, 5} gets ranks
    // 1.5, 0, 1.5. Averaging keeps the rank sum, so the mean rank stays (n-1)/2 and m below is
    // exact even with ties.
    const auto raenge = [n](const std::vector<double>& v) {
        std::vector<std::size_t> idx(n);
        std::iota(idx.begin(), idx.end(), 0);
        std::sort(idx.begin(), idx.end(), [&](std::size_t x, std::size_t y) { return v[x] < v[y]; });
        std::vector<double> r(n);
        for (std::size_t i = 0; i < n;) {
            std::size_t j = i;
            while (j + 1 < n && v[idx[j + 1]] == v[idx[i]])
                ++j;
            const double mitte = (static_cast<double>(i) + static_cast<double>(j)) / 2.0;
            for (std::size_t k = i; k <= j; ++k)
                r[idx[k]] = mitte;
            i = j + 1;
        }
        return r;
    };
    const std::vector<double> ra = raenge(a), rb = raenge(b);
    const double m = (static_cast<double>(n) - 1) / 2.0;
    double sab = 0, saa = 0, sbb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sab += (ra[i] - m) * (rb[i] - m);
        saa += (ra[i] - m) * (ra[i] - m);
        sbb += (rb[i] - m) * (rb[i] - m);
    }
    if (saa <= 0 || sbb <= 0)
        return std::numeric_limits<double>::quiet_NaN();
    return sab / std::sqrt(saa * sbb);
}

namespace {

constexpr int Zahlen = 49;

// One draw with a real quota of the class in question.
struct Beobachtung {
    int jahr = 0;
    int gruppe = 0; // year and weekday: the level that is removed
    double y = 0;   // log quota
    Tippreihe reihe{};
};

// Draws are indexed by rounded date, and a later draw with the same rounded date replaces an
// earlier one in the hash. The exact date comparison then rejects records whose date merely rounds
// to a draw's. Numbers are sorted before use, which Merkmale::fuellen relies on.
std::vector<Beobachtung> beobachtungen(const QVector<TGewZahlen>& ziehungen, const QVector<TQuoten>& quoten,
                                       int klasse, TDate von, TDate bis) {
    QHash<qint64, int> nachDatum;
    nachDatum.reserve(ziehungen.size());
    for (int i = 0; i < ziehungen.size(); ++i)
        nachDatum.insert(static_cast<qint64>(std::llround(ziehungen[i].datum)), i);
    std::vector<Beobachtung> r;
    for (const TQuoten& q : quoten) {
        // The negated range test also drops NaN dates, and the finiteness test keeps infinite
        // dates away from llround.
        if (!(q.datum >= von && q.datum <= bis) || !std::isfinite(q.datum))
            continue;
        const Geld betrag = q.q[static_cast<std::size_t>(klasse)];
        if (betrag <= 0 || IstStandardbetrag(q.datum, klasse, betrag))
            continue;
        const auto it = nachDatum.constFind(static_cast<qint64>(std::llround(q.datum)));
        if (it == nachDatum.cend() || ziehungen[*it].datum != q.datum)
            continue;
        Tippreihe reihe = ziehungen[*it].GZ;
        std::sort(reihe.begin(), reihe.end());
        if (!ReiheGueltig(reihe))
            continue;
        Beobachtung b;
        const QDate d = zuQDate(q.datum);
        if (!d.isValid())
            continue;
        b.jahr = d.year();
        // Packs year and weekday into one key; as long as the weekday is below 8, each
        // year-and-weekday pair gets its own key.
        b.gruppe = b.jahr * 8 + Wochentag(d);
        b.y = std::log(static_cast<double>(betrag));
        b.reihe = reihe;
        r.push_back(b);
    }
    return r;
}

// Removes each group's mean of y.
void levelEntfernen(std::vector<Beobachtung>& b) {
    // The map is complete before the second loop, so every lookup there finds its group. A group
    // with a single draw ends with y = 0 and adds nothing to the fit.
    std::map<int, std::pair<double, int>> summe;
    for (const Beobachtung& x : b) {
        auto& s = summe[x.gruppe];
        s.first += x.y;
        ++s.second;
    }
    for (Beobachtung& x : b) {
        const auto& s = summe[x.gruppe];
        x.y -= s.first / s.second;
    }
}

// The feature vector: one indicator per number, then the pair counts of every candidate pattern.
class Merkmale {
public:
    // Each pattern is tabulated once, for a < b only, with index 0 unused; fuellen and paar read
    // the table only in that order.
    Merkmale() : m_muster(BeliebtheitsMusterListe().size()) {
        for (std::size_t j = 0; j < m_muster.size(); ++j)
            for (int a = 1; a <= Zahlen; ++a)
                for (int b = a + 1; b <= Zahlen; ++b)
                    m_muster[j][static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                        BeliebtheitsMusterListe()[j].paar(a, b);
    }
    int anzahl() const { return Zahlen + static_cast<int>(m_muster.size()); }
    // Writes anzahl() values: x[n-1] = 1 for each drawn number, then, per pattern, how many of the
    // row's 15 pairs satisfy it. The row must be sorted ascending. For example, 1 2 3 10 20 30
    // counts 2 under the neighbour pattern (1-2 and 2-3).
    void fuellen(const Tippreihe& r, double* x) const {
        std::fill(x, x + anzahl(), 0.0);
        for (std::uint8_t n : r)
            x[n - 1] = 1;
        for (std::size_t j = 0; j < m_muster.size(); ++j) {
            int c = 0;
            for (std::size_t i = 0; i < 6; ++i)
                for (std::size_t k = i + 1; k < 6; ++k)
                    c += m_muster[j][r[i]][r[k]] ? 1 : 0;
            x[Zahlen + static_cast<int>(j)] = c;
        }
    }
    // min and max put the pair into the filled half, so callers may pass either order.
    bool paar(std::size_t j, int a, int b) const {
        return m_muster[j][static_cast<std::size_t>(std::min(a, b))]
                       [static_cast<std::size_t>(std::max(a, b))];
    }

private:
    std::vector<std::array<std::array<bool, 50>, 50>> m_muster;
};

// Built once on first use and shared by every fit.
const Merkmale& merkmale() {
    static const Merkmale m;
    return m;
}

// Sufficient statistics of one year: the ridge fit and its held-out error need nothing else.
struct Jahr {
    int jahr = 0;
    int n = 0;
    double yy = 0;
    std::vector<double> G; // X'X
    std::vector<double> b; // X'y
};

// Expects y already centred per group, as BeliebtheitLernen does before calling. Years come out
// ascending because they are keyed in a std::map, and the held-out split depends on that order.
std::vector<Jahr> jahresStatistik(const std::vector<Beobachtung>& beob) {
    const int P = merkmale().anzahl();
    const auto p = static_cast<std::size_t>(P);
    // Features too lose their group's mean, so the fit sees only differences within a day's level.
    std::map<int, std::pair<std::vector<double>, int>> mittel;
    std::vector<double> x(p);
    for (const Beobachtung& o : beob) {
        // First pass: per-group sums and counts of the feature vectors, turned into means below.
        auto& m = mittel[o.gruppe];
        if (m.first.empty())
            m.first.assign(p, 0.0);
        merkmale().fuellen(o.reihe, x.data());
        for (std::size_t i = 0; i < p; ++i)
            m.first[i] += x[i];
        ++m.second;
    }
    for (auto& [g, m] : mittel)
        for (double& v : m.first)
            v /= m.second;
    std::map<int, Jahr> jahre;
    for (const Beobachtung& o : beob) {
        Jahr& j = jahre[o.jahr];
        if (j.G.empty()) {
            j.jahr = o.jahr;
            j.G.assign(p * p, 0.0);
            j.b.assign(p, 0.0);
        }
        merkmale().fuellen(o.reihe, x.data());
        const auto& m = mittel[o.gruppe].first;
        for (std::size_t i = 0; i < p; ++i)
            x[i] -= m[i];
        ++j.n;
        j.yy += o.y * o.y;
        // Zero entries add nothing to X'y or X'X and are skipped; only the upper triangle (k >= i)
        // is accumulated here.
        for (std::size_t i = 0; i < p; ++i) {
            if (x[i] == 0)
                continue;
            j.b[i] += x[i] * o.y;
            double* zeileG = j.G.data() + i * p;
            for (std::size_t k = i; k < p; ++k)
                zeileG[k] += x[i] * x[k];
        }
    }
    std::vector<Jahr> r;
    // Mirrors the upper triangle into the lower so that loesen and auszug can read any entry.
    for (auto& [jahr, j] : jahre) {
        for (std::size_t i = 0; i < p; ++i)
            for (std::size_t k = 0; k < i; ++k)
                j.G[i * p + k] = j.G[k * p + i];
        r.push_back(std::move(j));
    }
    return r;
}

// Solves (A + lambda I) x = b for the symmetric positive definite A (d x d) by Cholesky.
bool loesen(std::vector<double> A, std::size_t d, double lambda, const std::vector<double>& b,
            std::vector<double>& x) {
    // A arrives by value because the Cholesky factor L overwrites its lower triangle and diagonal,
    // leaving the caller's matrix for the next lambda. The function returns false, with x
    // untouched, when a pivot is not positive.
    for (std::size_t i = 0; i < d; ++i)
        A[i * d + i] += lambda;
    for (std::size_t j = 0; j < d; ++j) {
        double s = A[j * d + j];
        for (std::size_t k = 0; k < j; ++k)
            s -= A[j * d + k] * A[j * d + k];
        if (s <= 0)
            return false;
        const double l = std::sqrt(s);
        A[j * d + j] = l;
        for (std::size_t i = j + 1; i < d; ++i) {
            double t = A[i * d + j];
            const double* ai = A.data() + i * d;
            const double* aj = A.data() + j * d;
            for (std::size_t k = 0; k < j; ++k)
                t -= ai[k] * aj[k];
            A[i * d + j] = t / l;
        }
    }
    // Forward substitution L z = b, then back substitution L' x = z, reading L'[i][k] as A[k*d+i]
    // from the lower triangle.
    x = b;
    for (std::size_t i = 0; i < d; ++i) {
        double t = x[i];
        for (std::size_t k = 0; k < i; ++k)
            t -= A[i * d + k] * x[k];
        x[i] = t / A[i * d + i];
    }
    for (std::size_t i = d; i-- > 0;) {
        double t = x[i];
        for (std::size_t k = i + 1; k < d; ++k)
            t -= A[k * d + i] * x[k];
        x[i] = t / A[i * d + i];
    }
    return true;
}

// The statistics of a set of years, restricted to the chosen features.
struct Auszug {
    std::size_t d = 0;
    std::vector<double> G, b;
    double yy = 0;
};

// merkmal holds indices into the full feature vector: 0..48 for the numbers and 49 + j for pattern
// j. The chosen years' sums are added and cut to those rows and columns.
Auszug auszug(const std::vector<const Jahr*>& jahre, const std::vector<int>& merkmal) {
    const auto P = static_cast<std::size_t>(merkmale().anzahl());
    Auszug a;
    a.d = merkmal.size();
    a.G.assign(a.d * a.d, 0.0);
    a.b.assign(a.d, 0.0);
    for (const Jahr* j : jahre) {
        a.yy += j->yy;
        for (std::size_t i = 0; i < a.d; ++i) {
            const auto mi = static_cast<std::size_t>(merkmal[i]);
            a.b[i] += j->b[mi];
            for (std::size_t k = 0; k < a.d; ++k)
                a.G[i * a.d + k] += j->G[mi * P + static_cast<std::size_t>(merkmal[k])];
        }
    }
    return a;
}

// Squared residual sum from the sums alone: y'y - 2 beta'X'y + beta'X'X beta.
double fehler(const Auszug& a, const std::vector<double>& beta) {
    double e = a.yy;
    for (std::size_t i = 0; i < a.d; ++i) {
        e -= 2 * beta[i] * a.b[i];
        double g = 0;
        for (std::size_t k = 0; k < a.d; ++k)
            g += a.G[i * a.d + k] * beta[k];
        e += beta[i] * g;
    }
    return e;
}

// Eleven values 10^(k/2) for k = -2..8: 0.1, about 0.316, 1, and so on up to 10 000, one factor of
// sqrt(10) per step.
const std::vector<double>& lambdaGitter() {
    static const std::vector<double> g = [] {
        std::vector<double> r;
        for (int k = -2; k <= 8; ++k)
            r.push_back(std::pow(10.0, k / 2.0));
        return r;
    }();
    return g;
}

struct Wahl {
    // The defaults mean there is no usable choice; an infinite error tells callers to ignore the
    // lambda.
    double lambda = 1;
    double fehler = std::numeric_limits<double>::infinity();
};

// Leave-one-year-out error over a grid of lambdas; the best lambda and its error.
Wahl kreuzvalidieren(const std::vector<const Jahr*>& jahre, const std::vector<int>& merkmal,
                     const std::vector<double>& gitter = lambdaGitter()) {
    // With fewer than two years nothing can be held out, so the default is returned. Each training
    // set is the total minus the held-out year, so nothing is refitted from rows. A failed solve
    // makes that lambda's sum infinite. Ties keep the earlier, smaller lambda, and when every sum
    // is infinite the default stays.
    Wahl w;
    if (jahre.size() < 2)
        return w;
    const Auszug alle = auszug(jahre, merkmal);
    std::vector<Auszug> einzeln;
    for (const Jahr* j : jahre)
        einzeln.push_back(auszug({j}, merkmal));
    std::vector<double> summe(gitter.size(), 0.0);
    std::vector<double> beta;
    for (const Auszug& test : einzeln) {
        std::vector<double> G = alle.G, b = alle.b;
        for (std::size_t i = 0; i < G.size(); ++i)
            G[i] -= test.G[i];
        for (std::size_t i = 0; i < b.size(); ++i)
            b[i] -= test.b[i];
        for (std::size_t l = 0; l < gitter.size(); ++l)
            summe[l] += loesen(G, alle.d, gitter[l], b, beta) ? fehler(test, beta)
                                                              : std::numeric_limits<double>::infinity();
    }
    for (std::size_t l = 0; l < summe.size(); ++l)
        if (summe[l] < w.fehler)
            w = {gitter[l], summe[l]};
    return w;
}

// Indices 0..48, the feature columns of the numbers 1..49.
std::vector<int> nurZahlen() {
    std::vector<int> r(Zahlen);
    std::iota(r.begin(), r.end(), 0);
    return r;
}

// Patterns join one by one while each lowers the held-out error noticeably.
std::vector<int> musterWaehlen(const std::vector<const Jahr*>& jahre) {
    std::vector<int> merkmal = nurZahlen();
    std::vector<int> gewaehlt;
    if (jahre.size() < 2)
        return gewaehlt;
    const Wahl basis = kreuzvalidieren(jahre, merkmal);
    double bester = basis.fehler;
    // A pattern moves the best lambda little: candidates are judged on its neighbourhood only.
    const std::vector<double> nahe = {basis.lambda / std::sqrt(10.0), basis.lambda,
                                      basis.lambda * std::sqrt(10.0)};
    const int anzahl = static_cast<int>(BeliebtheitsMusterListe().size());
    for (;;) {
        int kandidat = -1;
        // A candidate must undercut the current error by 0.5%: from 200 it needs less than 199. In
        // each round the lowest qualifying candidate joins, and the loop ends when none qualifies,
        // at the latest once every pattern has joined.
        double fehlerKandidat = bester * (1 - 0.005);
        for (int j = 0; j < anzahl; ++j) {
            if (std::find(gewaehlt.begin(), gewaehlt.end(), j) != gewaehlt.end())
                continue;
            std::vector<int> m = merkmal;
            m.push_back(Zahlen + j);
            const double e = kreuzvalidieren(jahre, m, nahe).fehler;
            if (e < fehlerKandidat) {
                fehlerKandidat = e;
                kandidat = j;
            }
        }
        if (kandidat < 0)
            break;
        gewaehlt.push_back(kandidat);
        merkmal.push_back(Zahlen + kandidat);
        bester = fehlerKandidat;
    }
    // Sorted so that the indices, and hence m.muster in anpassen, follow list order rather than
    // the order of joining.
    std::sort(gewaehlt.begin(), gewaehlt.end());
    return gewaehlt;
}

Klassenmodell anpassen(int klasse, const std::vector<const Jahr*>& jahre, const std::vector<int>& muster,
                       double lambdaErsatz) {
    // When cross-validation gives no finite error, lambdaErsatz is used. When the final solve
    // fails, every coefficient is zero, so the model predicts 0 and mittel is 0.
    std::vector<int> merkmal = nurZahlen();
    for (int j : muster)
        merkmal.push_back(Zahlen + j);
    Klassenmodell m;
    m.klasse = klasse;
    const Wahl w = kreuzvalidieren(jahre, merkmal);
    m.lambda = std::isfinite(w.fehler) ? w.lambda : lambdaErsatz;
    const Auszug a = auszug(jahre, merkmal);
    std::vector<double> beta;
    if (!loesen(a.G, a.d, m.lambda, a.b, beta))
        beta.assign(a.d, 0.0);
    for (int n = 1; n <= Zahlen; ++n)
        m.zahl[static_cast<std::size_t>(n)] = beta[static_cast<std::size_t>(n - 1)];
    for (std::size_t j = 0; j < muster.size(); ++j) {
        const double g = beta[Zahlen + j];
        m.muster.push_back(g);
        // Each pattern's coefficient is added to every pair the pattern holds, in both orders, so
        // f gives the same sum however a row's numbers are ordered.
        for (int x = 1; x <= Zahlen; ++x)
            for (int y = x + 1; y <= Zahlen; ++y)
                if (merkmale().paar(static_cast<std::size_t>(muster[j]), x, y)) {
                    m.paar[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] += g;
                    m.paar[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] += g;
                }
    }
    // Every number lies in 6 of 49 rows' places, every pair in 30 of 49 * 48: so the mean over
    // all rows is exact without visiting them.
    double zahlen = 0, paare = 0;
    // Only x < y is summed, so each unordered pair counts once, as in f.
    for (int x = 1; x <= Zahlen; ++x) {
        zahlen += m.zahl[static_cast<std::size_t>(x)];
        for (int y = x + 1; y <= Zahlen; ++y)
            paare += m.paar[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }
    // 6/49 is C(48,5)/C(49,6) = 1 712 304 / 13 983 816. 30/2352 is C(47,4)/C(49,6), i.e. 178 365
    // rows hold any given pair.
    m.mittel = zahlen * 6.0 / 49.0 + paare * 30.0 / (49.0 * 48.0);
    return m;
}

// The range [von, bis) is clipped to the vector's size. The pointers stay valid only while the
// vector is not changed.
std::vector<const Jahr*> zeiger(const std::vector<Jahr>& jahre, std::size_t von, std::size_t bis) {
    std::vector<const Jahr*> r;
    for (std::size_t i = von; i < bis && i < jahre.size(); ++i)
        r.push_back(&jahre[i]);
    return r;
}

// Takes the observations by value because level removal alters them; each draw's f is ranked
// against its centred log quota.
double rangkorrelationAuf(const Klassenmodell& m, std::vector<Beobachtung> beob) {
    levelEntfernen(beob);
    std::vector<double> vorhersage, wirklich;
    for (const Beobachtung& b : beob) {
        vorhersage.push_back(m.f(b.reihe));
        wirklich.push_back(b.y);
    }
    return Spearman(vorhersage, wirklich);
}

} // namespace

double Rangkorrelation(const Klassenmodell& modell, const QVector<TGewZahlen>& ziehungen,
                       const QVector<TQuoten>& quoten, TDate von, TDate bis) {
    return rangkorrelationAuf(modell, beobachtungen(ziehungen, quoten, modell.klasse, von, bis));
}

Result<Beliebtheit> BeliebtheitLernen(const QVector<TGewZahlen>& ziehungen, const QVector<TQuoten>& quoten,
                                      const BeliebtheitOptionen& optionen) {
    const double minusUnendlich = -std::numeric_limits<double>::infinity();
    std::array<std::vector<Beobachtung>, 3> beob;
    for (std::size_t k = 0; k < 3; ++k) {
        // Draws from the start up to optionen.bis; each class's levels are removed before its
        // yearly sums are built.
        beob[k] = beobachtungen(ziehungen, quoten, BeliebtheitKlassen[k], minusUnendlich, optionen.bis);
        levelEntfernen(beob[k]);
    }
    // Only the 3-Richtige count is checked; the 4 and 5 Richtige classes may have fewer draws.
    if (static_cast<int>(beob[0].size()) < BeliebtheitMindestZiehungen)
        return Fehler{ZuWenigQuotenText()};
    Beliebtheit r;
    r.ziehungen = static_cast<int>(beob[0].size());
    std::array<std::vector<Jahr>, 3> jahre;
    for (std::size_t k = 0; k < 3; ++k)
        jahre[k] = jahresStatistik(beob[k]);
    const std::vector<const Jahr*> alle = zeiger(jahre[0], 0, jahre[0].size());
    // Patterns are chosen on the 3-Richtige years and used for all three classes.
    r.muster = musterWaehlen(alle);
    // A lambda for the rare case of a single year, where no year can be held out.
    const double ersatz = 10.0 * static_cast<double>(r.ziehungen) / 100.0;
    for (std::size_t k = 0; k < 3; ++k)
        r.klassen[k] =
            anpassen(BeliebtheitKlassen[k], zeiger(jahre[k], 0, jahre[k].size()), r.muster, ersatz);

    // The same procedure on the earlier years, judged on the later half that it never saw.
    const std::size_t n = jahre[0].size();
    if (optionen.guete && n >= 2) {
        // The later n/2 years are tested: with 5 years, 3 train and 2 are tested. With 2 years,
        // the single early year cannot be cross-validated, so the fit takes the full model's
        // lambda and the patterns chosen on all years.
        const std::size_t test = n / 2;
        const std::vector<const Jahr*> frueh = zeiger(jahre[0], 0, n - test);
        const std::vector<int> muster = frueh.size() >= 2 ? musterWaehlen(frueh) : r.muster;
        const Klassenmodell m = anpassen(8, frueh, muster, r.klassen[0].lambda);
        r.testVon = jahre[0][n - test].jahr;
        r.testBis = jahre[0].back().jahr;
        // Class 8 is the 3-Richtige class. Its observations are rebuilt from the records and cut
        // to the test years, and rangkorrelationAuf removes their levels.
        std::vector<Beobachtung> spaet = beobachtungen(ziehungen, quoten, 8, minusUnendlich, optionen.bis);
        std::erase_if(spaet, [&](const Beobachtung& b) { return b.jahr < r.testVon; });
        r.rangkorrelation = rangkorrelationAuf(m, std::move(spaet));
    }
    return r;
}

} // namespace kb
