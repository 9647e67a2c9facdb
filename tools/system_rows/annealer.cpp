/*
 * Runs two local searches over b blocks of k points on points 0..v-1, where the cost is the number
 * of t-subsets that no block contains. Both searches keep a count per t-subset rank of the blocks
 * containing it, and an open set of the ranks whose count is 0. A move swaps a point x of a block
 * for the missing point y of an uncovered T, so only the t-subsets through x and through y change
 * count. ausgluehen drives Suche with temperature-based acceptance and falls back to the best
 * state; gewichtetSuchen drives GewichteteSuche, which takes the best weighted move. setzen must
 * run before any move.
 */
#include "annealer.h"
#include "open_set.h"

#include "subsets.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace kb::reihen {

namespace {

// Annealing state: blocks as masks, per-rank cover counts, the open set, a rank-to-mask table for
// drawing T, and the (t-1)-of-(k-1) index patterns that list the t-subsets a move touches. Blocks
// with an index below m_fest never move.
class Suche {
public:
    // Sizes every per-rank table to C(v, t) and walks all t-bit masks in colex order; for v=6, t=2
    // that is 15 masks, from 0b11 to 0b110000.
    Suche(const Aufgabe& a, std::uint64_t seed, int fest = 0) : m_a(a), m_zufall(seed), m_fest(fest) {
        const long anzahl = binom.c[a.v][a.t];
        m_zaehler.assign(static_cast<std::size_t>(anzahl), 0);
        m_offen.stelle.assign(static_cast<std::size_t>(anzahl), -1);
        m_teilmenge.resize(static_cast<std::size_t>(anzahl));
        // The t-subsets by rank, for drawing an uncovered one.
        Maske m = (Maske{1} << a.t) - 1;
        for (long i = 0; i < anzahl; ++i) {
            m_teilmenge[static_cast<std::size_t>(rang(m))] = m;
            const Maske u = m & (~m + 1), w = m + u; // next mask with t bits (colex order)
            m = w | (((w ^ m) >> 2) / u);
        }
        // Index patterns of the (t-1)-subsets of the k-1 points a block keeps in a move.
        if (a.t >= 1) {
            // For t = 1 the only pattern is the empty mask, and the next-mask step would divide by
            // its zero lowest bit, so the loop stops after pushing it. For k=4, t=2 the patterns
            // are 0b001, 0b010 and 0b100.
            for (Maske w = (Maske{1} << (a.t - 1)) - 1; w < (Maske{1} << (a.k - 1));) {
                m_muster.push_back(w);
                if (w == 0)
                    break;
                const Maske u = w & (~w + 1), x = w + u;
                w = x | (((x ^ w) >> 2) / u);
            }
        }
    }

    // Rebuilds all counts and the open set from scratch, so nothing carries over from an earlier
    // state; it is used for the start and when going back to the best state.
    void setzen(const std::vector<Maske>& bloecke) {
        std::fill(m_zaehler.begin(), m_zaehler.end(), 0);
        m_offen.liste.clear();
        std::fill(m_offen.stelle.begin(), m_offen.stelle.end(), -1);
        m_bloecke = bloecke;
        for (Maske b : m_bloecke)
            teilmengenVon(b, [this](int r) { ++m_zaehler[static_cast<std::size_t>(r)]; });
        for (std::size_t r = 0; r < m_zaehler.size(); ++r)
            if (m_zaehler[r] == 0)
                m_offen.hinzu(static_cast<int>(r));
    }

    // Keeps at most b given blocks and fills up with random blocks, OR-ing random points into a
    // block until it has k distinct bits. Blocks may repeat.
    std::vector<Maske> zufallsBloecke(const std::vector<Maske>& vorgabe) {
        std::vector<Maske> b = vorgabe;
        b.resize(std::min<std::size_t>(b.size(), static_cast<std::size_t>(m_a.b)));
        while (static_cast<int>(b.size()) < m_a.b) {
            Maske m = 0;
            while (std::popcount(m) < m_a.k)
                m |= Maske{1} << m_zufall.unter(static_cast<std::uint32_t>(m_a.v));
            b.push_back(m);
        }
        return b;
    }

    long kosten() const { return static_cast<long>(m_offen.liste.size()); }
    const std::vector<Maske>& bloecke() const { return m_bloecke; }

    // One attempted move at the given acceptance thresholds (index: cost increase).
    void zug(const std::vector<double>& annahme) {
        // The open set must be non-empty; ausgluehen ensures this by moving only while the best
        // cost, which the current cost never falls below, is above 0.
        const Maske T = m_teilmenge[static_cast<std::size_t>(
            m_offen.liste[m_zufall.unter(static_cast<std::uint32_t>(m_offen.liste.size()))])];
        int kandidaten[1024];
        int n = 0;
        const int ziel = m_a.t - 1;
        // Only a block meeting T in t - 1 points can cover T with one swap. Fixed blocks are
        // skipped, at most 1024 candidates are collected, and with none the move is dropped.
        for (int i = m_fest; i < m_a.b && n < 1024; ++i)
            if (std::popcount(m_bloecke[static_cast<std::size_t>(i)] & T) == ziel)
                kandidaten[n++] = i;
        if (n == 0)
            return;
        const int bi = kandidaten[m_zufall.unter(static_cast<std::uint32_t>(n))];
        const Maske B = m_bloecke[static_cast<std::size_t>(bi)];
        const Maske y = T & ~B;
        Maske rest = B & ~T;
        // Clears a random number of the lowest bits, so x is uniform among B's k - t + 1 points
        // outside T.
        for (int s = static_cast<int>(m_zufall.unter(static_cast<std::uint32_t>(std::popcount(rest)))); s > 0;
             --s)
            rest &= rest - 1;
        const Maske x = rest & (~rest + 1);

        // The points B keeps, for the (t-1)-subsets through x and through y.
        int bleibt[8];
        int nb = 0;
        for (Maske m = B & ~x; m != 0; m &= m - 1)
            bleibt[nb++] = std::countr_zero(m);
        int raus[40], rein[40];
        int verlust = 0, gewinn = 0;
        // s runs over every (t-1)-subset of the kept points, so s|x lists each t-subset the block
        // loses and s|y each one it gains; s = B∩T gives T itself. For t=2 and kept points
        // {1,3,5}, raus is {1,x},{3,x},{5,x}. A lost subset becomes uncovered only when its count
        // is 1, and a gained one is newly covered only when its count is 0. These arrays need k -
        // 1 ≤ 8 and C(k-1, t-1) ≤ 40.
        for (std::size_t i = 0; i < m_muster.size(); ++i) {
            Maske s = 0;
            for (Maske w = m_muster[i]; w != 0; w &= w - 1)
                s |= Maske{1} << bleibt[std::countr_zero(w)];
            raus[i] = rang(s | x);
            rein[i] = rang(s | y);
            verlust += m_zaehler[static_cast<std::size_t>(raus[i])] == 1;
            gewinn += m_zaehler[static_cast<std::size_t>(rein[i])] == 0;
        }
        // A move that does not raise the cost always passes. A rise of d passes with probability
        // annahme[d], and a rise past the table is refused. At temperature 0.2 a rise of 1 passes
        // with probability exp(-5), about 0.0067.
        const int delta = verlust - gewinn;
        if (delta > 0) {
            if (static_cast<std::size_t>(delta) >= annahme.size() ||
                m_zufall.bruch() >= annahme[static_cast<std::size_t>(delta)])
                return;
        }
        // Only lost subsets contain x, so no rank is both decremented and incremented; a count
        // reaching 0 joins the open set, and one leaving 0 quits it.
        for (std::size_t i = 0; i < m_muster.size(); ++i) {
            if (--m_zaehler[static_cast<std::size_t>(raus[i])] == 0)
                m_offen.hinzu(raus[i]);
            if (m_zaehler[static_cast<std::size_t>(rein[i])]++ == 0)
                m_offen.weg(rein[i]);
        }
        m_bloecke[static_cast<std::size_t>(bi)] = (B & ~x) | y;
    }

private:
    // Maps each t-bit index pattern over b's set-bit positions to points and passes its rank to f.
    // Nothing is passed when b has fewer than t points.
    template <class F> void teilmengenVon(Maske b, F&& f) {
        int p[64], k = 0;
        for (Maske m = b; m != 0; m &= m - 1)
            p[k++] = std::countr_zero(m);
        if (k < m_a.t)
            return;
        for (Maske w = (Maske{1} << m_a.t) - 1; w < (Maske{1} << k);) {
            Maske s = 0;
            for (Maske z = w; z != 0; z &= z - 1)
                s |= Maske{1} << p[std::countr_zero(z)];
            f(rang(s));
            const Maske u = w & (~w + 1), x = w + u;
            w = x | (((x ^ w) >> 2) / u);
        }
    }

    Aufgabe m_a;
    Zufall m_zufall;
    int m_fest = 0;
    std::vector<Maske> m_bloecke;
    // Number of current blocks containing each t-subset, by rank.
    std::vector<int> m_zaehler;
    OffeneMenge m_offen;
    std::vector<Maske> m_teilmenge;
    std::vector<Maske> m_muster;
};

// Weighted local search: every uncovered t-subset gains weight each step, so subsets that stay
// uncovered pull the search towards them; the move covering a random uncovered subset is chosen
// by the best weighted gain, ties by the block left alone longest.
class GewichteteSuche {
public:
    GewichteteSuche(const Aufgabe& a, std::uint64_t seed, int fest = 0)
        : m_a(a), m_zufall(seed), m_fest(fest) {
        const long anzahl = binom.c[a.v][a.t];
        m_zaehler.assign(static_cast<std::size_t>(anzahl), 0);
        m_gewicht.assign(static_cast<std::size_t>(anzahl), 1);
        m_offen.stelle.assign(static_cast<std::size_t>(anzahl), -1);
        m_teilmenge.resize(static_cast<std::size_t>(anzahl));
        Maske m = (Maske{1} << a.t) - 1;
        for (long i = 0; i < anzahl; ++i) {
            m_teilmenge[static_cast<std::size_t>(i)] = m;
            const Maske u = m & (~m + 1), w = m + u;
            m = w | (((w ^ m) >> 2) / u);
        }
        for (Maske w = (Maske{1} << (a.t - 1)) - 1; w < (Maske{1} << (a.k - 1));) {
            m_muster.push_back(w);
            if (w == 0)
                break;
            const Maske u = w & (~w + 1), x = w + u;
            w = x | (((x ^ w) >> 2) / u);
        }
    }

    // As Suche::setzen, and also resets every block's time to 0, so blocks not yet moved rank as
    // oldest in the tie-break.
    void setzen(const std::vector<Maske>& bloecke) {
        std::fill(m_zaehler.begin(), m_zaehler.end(), 0);
        m_offen.liste.clear();
        std::fill(m_offen.stelle.begin(), m_offen.stelle.end(), -1);
        m_bloecke = bloecke;
        m_zeit.assign(m_bloecke.size(), 0);
        for (Maske b : m_bloecke) {
            int p[64], k = 0;
            for (Maske m = b; m != 0; m &= m - 1)
                p[k++] = std::countr_zero(m);
            for (Maske w = (Maske{1} << m_a.t) - 1; w < (Maske{1} << k);) {
                Maske s = 0;
                for (Maske z = w; z != 0; z &= z - 1)
                    s |= Maske{1} << p[std::countr_zero(z)];
                ++m_zaehler[static_cast<std::size_t>(rang(s))];
                const Maske u = w & (~w + 1), x = w + u;
                w = x | (((x ^ w) >> 2) / u);
            }
        }
        for (std::size_t r = 0; r < m_zaehler.size(); ++r)
            if (m_zaehler[r] == 0)
                m_offen.hinzu(static_cast<int>(r));
    }

    long kosten() const { return static_cast<long>(m_offen.liste.size()); }
    const std::vector<Maske>& bloecke() const { return m_bloecke; }

    // Draws an uncovered T, scores every swap that covers it, applies the best one and then raises
    // the weight of every subset that is still uncovered. jetzt becomes the moved block's time.
    void schritt(std::uint64_t jetzt) {
        const Maske T = m_teilmenge[static_cast<std::size_t>(
            m_offen.liste[m_zufall.unter(static_cast<std::uint32_t>(m_offen.liste.size()))])];
        long besterWert = 0;
        int besterBlock = -1;
        Maske besterPunkt = 0;
        std::uint64_t besteZeit = 0;
        int gleich = 0;
        const int ziel = m_a.t - 1;
        for (int bi = m_fest; bi < m_a.b; ++bi) {
            const Maske B = m_bloecke[static_cast<std::size_t>(bi)];
            // Skipping the block moved last keeps a step from moving the same block twice in a
            // row.
            if (std::popcount(B & T) != ziel || bi == m_letzterBlock)
                continue;
            const Maske y = T & ~B;
            for (Maske rest = B & ~T; rest != 0; rest &= rest - 1) {
                const Maske x = rest & (~rest + 1);
                int bleibt[8], nb = 0;
                for (Maske m = B & ~x; m != 0; m &= m - 1)
                    bleibt[nb++] = std::countr_zero(m);
                // Weighted gain: adds the weight of each gained subset that is uncovered now and
                // subtracts the weight of each lost subset whose only cover is B. With all weights
                // 1 it is minus Suche's delta.
                long wert = 0;
                for (Maske muster : m_muster) {
                    Maske s = 0;
                    for (Maske w = muster; w != 0; w &= w - 1)
                        s |= Maske{1} << bleibt[std::countr_zero(w)];
                    const auto rx = static_cast<std::size_t>(rang(s | x));
                    const auto ry = static_cast<std::size_t>(rang(s | y));
                    if (m_zaehler[rx] == 1)
                        wert -= m_gewicht[rx];
                    if (m_zaehler[ry] == 0)
                        wert += m_gewicht[ry];
                }
                const std::uint64_t zeit = m_zeit[static_cast<std::size_t>(bi)];
                // Higher gain wins, and at equal gain the older block wins. When gain and time are
                // both equal, the new candidate replaces the choice with probability 1/gleich, so
                // each of the tied candidates is kept with equal chance.
                if (besterBlock < 0 || wert > besterWert || (wert == besterWert && zeit < besteZeit)) {
                    besterWert = wert;
                    besterBlock = bi;
                    besterPunkt = x;
                    besteZeit = zeit;
                    gleich = 1;
                } else if (wert == besterWert && zeit == besteZeit &&
                           m_zufall.unter(static_cast<std::uint32_t>(++gleich)) == 0) {
                    besterBlock = bi;
                    besterPunkt = x;
                }
            }
        }
        if (besterBlock >= 0)
            anwenden(besterBlock, besterPunkt, T & ~m_bloecke[static_cast<std::size_t>(besterBlock)], jetzt);
        // This runs after the move, so T is not raised once it is covered. A subset left uncovered
        // for n steps gains n, which draws later moves towards it.
        for (int r : m_offen.liste)
            ++m_gewicht[static_cast<std::size_t>(r)];
    }

private:
    // Same count and open-set updates as Suche::zug, then stamps the block's time and records it
    // as the block moved last.
    void anwenden(int bi, Maske x, Maske y, std::uint64_t jetzt) {
        const Maske B = m_bloecke[static_cast<std::size_t>(bi)];
        int bleibt[8], nb = 0;
        for (Maske m = B & ~x; m != 0; m &= m - 1)
            bleibt[nb++] = std::countr_zero(m);
        for (Maske muster : m_muster) {
            Maske s = 0;
            for (Maske w = muster; w != 0; w &= w - 1)
                s |= Maske{1} << bleibt[std::countr_zero(w)];
            const int rx = rang(s | x), ry = rang(s | y);
            if (--m_zaehler[static_cast<std::size_t>(rx)] == 0)
                m_offen.hinzu(rx);
            if (m_zaehler[static_cast<std::size_t>(ry)]++ == 0)
                m_offen.weg(ry);
        }
        m_bloecke[static_cast<std::size_t>(bi)] = (B & ~x) | y;
        m_zeit[static_cast<std::size_t>(bi)] = jetzt;
        m_letzterBlock = bi;
    }

    Aufgabe m_a;
    Zufall m_zufall;
    std::vector<Maske> m_bloecke;
    std::vector<std::uint64_t> m_zeit;
    int m_letzterBlock = -1;
    int m_fest = 0;
    std::vector<int> m_zaehler;
    // Per-rank weight, starting at 1; it only ever grows.
    std::vector<long> m_gewicht;
    OffeneMenge m_offen;
    std::vector<Maske> m_teilmenge;
    std::vector<Maske> m_muster;
};

} // namespace

// Each stage runs jeStufe moves at one temperature, copies each new best state, then cools by
// kuehlFaktor. After stufenOhneFortschritt stages in a row without a new best, the search resets
// to the best state at the start temperature.
GluehErgebnis ausgluehen(const Aufgabe& a, const std::vector<Maske>& start, const GluehParameter& p) {
    Suche s(a, p.seed, p.festeBloecke);
    std::vector<Maske> vorgabe;
    for (Maske m : start)
        vorgabe.push_back(m >> 1); // the search counts points from 0
    s.setzen(s.zufallsBloecke(vorgabe));

    std::vector<Maske> bester = s.bloecke();
    long besteKosten = s.kosten();
    // Zero gives b·k·4 moves per stage; for b=30, k=4 that is 480.
    const std::uint64_t jeStufe = p.zuegeJeStufe != 0
                                      ? p.zuegeJeStufe
                                      : static_cast<std::uint64_t>(a.b) * static_cast<std::uint64_t>(a.k) * 4;
    double temperatur = p.startTemperatur;
    std::vector<double> annahme(64);
    int ohneFortschritt = 0;
    std::uint64_t zuege = 0;
    while (besteKosten > 0 && zuege < p.zuege) {
        // Entry d is the chance to accept a rise of d; zug never reads entry 0.
        for (std::size_t d = 0; d < annahme.size(); ++d)
            annahme[d] = d == 0 ? 1.0 : std::exp(-static_cast<double>(d) / temperatur);
        const long vorher = besteKosten;
        for (std::uint64_t i = 0; i < jeStufe && zuege < p.zuege; ++i, ++zuege) {
            s.zug(annahme);
            // Only strict improvements copy the blocks; reaching cost 0 ends both loops.
            if (s.kosten() < besteKosten) {
                besteKosten = s.kosten();
                bester = s.bloecke();
                if (besteKosten == 0)
                    break;
            }
        }
        temperatur *= p.kuehlFaktor;
        ohneFortschritt = besteKosten < vorher ? 0 : ohneFortschritt + 1;
        if (ohneFortschritt >= p.stufenOhneFortschritt) {
            // Frozen: go on from the best state, heated up again.
            s.setzen(bester);
            temperatur = p.startTemperatur;
            ohneFortschritt = 0;
        }
    }

    GluehErgebnis e;
    for (Maske m : bester)
        e.reihen.push_back(m << 1);
    e.luecken = besteKosten;
    e.zuege = zuege;
    return e;
}

} // namespace kb::reihen

namespace kb::reihen {

// Reads only seed, festeBloecke and zuege from p; zuege bounds the steps.
GluehErgebnis gewichtetSuchen(const Aufgabe& a, const std::vector<Maske>& start, const GluehParameter& p) {
    // This separate Suche, with a seed derived from p.seed, only draws the random fill-up blocks.
    Suche zufall(a, p.seed ^ 0x5bd1e995u);
    std::vector<Maske> vorgabe;
    for (Maske m : start)
        vorgabe.push_back(m >> 1);
    GewichteteSuche s(a, p.seed, p.festeBloecke);
    s.setzen(zufall.zufallsBloecke(vorgabe));
    std::vector<Maske> bester = s.bloecke();
    long besteKosten = s.kosten();
    std::uint64_t schritte = 0;
    while (besteKosten > 0 && schritte < p.zuege) {
        // Times start at 1, so a block moved once is newer than the unmoved blocks at 0.
        s.schritt(++schritte);
        if (s.kosten() < besteKosten) {
            besteKosten = s.kosten();
            bester = s.bloecke();
        }
    }
    GluehErgebnis e;
    for (Maske m : bester)
        e.reihen.push_back(m << 1);
    e.luecken = besteKosten;
    e.zuege = schritte;
    return e;
}

} // namespace kb::reihen
