/*
 * Builds block designs as block masks with points from bit 1. The builders cover developed
 * difference families found by backtracking, Steiner quadruple systems by an XOR construction and
 * by doubling, Steiner systems by exact cover, block orbits under fractional linear maps of a
 * finite field, designs cut from the octads of an extended cyclic Golay code, Hermitian unitals,
 * and derived designs. Most builders return their blocks sorted and free of duplicates through
 * eindeutig.
 */
#include "designs.h"

#include "exact_cover.h"
#include "group_catalogue.h"
#include "subsets.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <functional>
#include <unordered_set>

namespace kb::reihen {

namespace {

Maske maskeAus(const std::vector<int>& punkte) { // points from 0, bits from 1
    Maske m = 0;
    for (int p : punkte)
        m |= Maske{1} << (p + 1);
    return m;
}

std::vector<Maske> eindeutig(std::vector<Maske> b) {
    std::sort(b.begin(), b.end());
    b.erase(std::unique(b.begin(), b.end()), b.end());
    return b;
}

} // namespace

// Depth-first search for anzahl base blocks of size k over Z_a × Z_b, with x stored as (x / b, x %
// b). Together with the short-orbit blocks they must use every non-zero difference, and each
// base-block difference only once; then all blocks are developed. Past knotenGrenze calls of
// weiter the search gives up and returns nullopt, as a failed search does.
std::optional<std::vector<Maske>> differenzFamilie(int a, int b, int fix, int k,
                                                   const std::vector<KurzeBahn>& kurz, int anzahl,
                                                   std::uint64_t knotenGrenze) {
    const int n = a * b;
    const auto sub = [&](int x, int y) { return ((x / b - y / b + a) % a) * b + (x % b - y % b + b) % b; };
    const auto plus = [&](int x, int g) { return ((x / b + g / b) % a) * b + (x % b + g % b) % b; };
    std::vector<char> benutzt(static_cast<std::size_t>(n), 0);
    benutzt[0] = 1;
    // Points at n or above are fixed points outside the group, so their differences are not
    // tracked.
    for (const KurzeBahn& kb : kurz)
        for (int x : kb.block)
            for (int y : kb.block)
                if (x != y && x < n && y < n)
                    benutzt[static_cast<std::size_t>(sub(x, y))] = 1;

    std::vector<std::vector<int>> basis;
    std::vector<int> block;
    std::uint64_t knoten = 0;
    bool abbruch = false;

    // Adds point x to the current block if all its differences to the block are unused.
    const auto passt = [&](int x) {
        for (int y : block) {
            const int d1 = sub(x, y), d2 = sub(y, x);
            // d1 == d2 means x - y has order 2, which would make one pair yield the same
            // difference twice.
            if (benutzt[static_cast<std::size_t>(d1)] || benutzt[static_cast<std::size_t>(d2)] || d1 == d2)
                return false;
        }
        // New differences must also differ from each other.
        std::vector<int> neu;
        for (int y : block) {
            neu.push_back(sub(x, y));
            neu.push_back(sub(y, x));
        }
        std::sort(neu.begin(), neu.end());
        return std::adjacent_find(neu.begin(), neu.end()) == neu.end();
    };
    const auto markieren = [&](int x, char wert) {
        for (int y : block) {
            benutzt[static_cast<std::size_t>(sub(x, y))] = wert;
            benutzt[static_cast<std::size_t>(sub(y, x))] = wert;
        }
    };

    std::function<bool(int)> weiter;
    // Succeeds when anzahl blocks exist and all differences are used. Otherwise the smallest free
    // difference d occurs in a later block, and some translate of that block holds 0 and d, so
    // starting the block at {0, d} loses no solution. In Z_13 after {0,1,4} the used differences
    // are 1, 3, 4, 9, 10 and 12, so the next block starts at {0,2}.
    std::function<bool()> naechsterBlock = [&]() -> bool {
        if (static_cast<int>(basis.size()) == anzahl)
            return std::all_of(benutzt.begin(), benutzt.end(), [](char c) { return c != 0; });
        // The smallest unused difference d lies in some remaining block; translate it to {0, d}.
        int d = 1;
        while (d < n && benutzt[static_cast<std::size_t>(d)])
            ++d;
        if (d >= n)
            return false;
        block = {0};
        if (!passt(d))
            return false;
        markieren(d, 1);
        block.push_back(d);
        if (weiter(1))
            return true; // the found blocks stay as they are
        block.pop_back();
        markieren(d, 0);
        block = {};
        return false;
    };
    // Adds points from ab upward, so each set of added points is tried once. block is shared with
    // naechsterBlock, which overwrites it, so it is saved and restored around that call.
    weiter = [&](int ab) -> bool {
        if (++knoten > knotenGrenze) {
            abbruch = true;
            return false;
        }
        if (static_cast<int>(block.size()) == k) {
            basis.push_back(block);
            const std::vector<int> gemerkt = block;
            if (naechsterBlock())
                return true;
            block = gemerkt;
            basis.pop_back();
            return false;
        }
        for (int x = ab; x < n && !abbruch; ++x) {
            if (std::find(block.begin(), block.end(), x) != block.end() || !passt(x))
                continue;
            markieren(x, 1);
            block.push_back(x);
            if (weiter(x + 1))
                return true;
            block.pop_back();
            markieren(x, 0);
        }
        return false;
    };
    if (!naechsterBlock())
        return std::nullopt;

    std::vector<Maske> bloecke;
    // Translates a base block by every group element, and every point from n up becomes the single
    // fixed point n; repeated translates are removed by eindeutig.
    const auto entwickeln = [&](const std::vector<int>& bb) {
        for (int g = 0; g < n; ++g) {
            std::vector<int> bild;
            for (int x : bb)
                bild.push_back(x >= n ? n : plus(x, g));
            bloecke.push_back(maskeAus(bild));
        }
    };
    for (const KurzeBahn& kb : kurz)
        entwickeln(kb.block);
    for (const std::vector<int>& bb : basis)
        entwickeln(bb);
    (void)fix;
    return eindeutig(std::move(bloecke));
}

// For distinct w, x and y, the point w^x^y differs from all three, and any three points of a block
// fix the fourth, so each 3-subset lies in exactly one block. z > y lists each block once, and v
// must be a power of two to keep z below v.
std::vector<Maske> sqsZweierpotenz(int v) {
    std::vector<Maske> b;
    for (int w = 0; w < v; ++w)
        for (int x = w + 1; x < v; ++x)
            for (int y = x + 1; y < v; ++y) {
                const int z = w ^ x ^ y;
                if (z > y)
                    b.push_back(maskeAus({w, x, y, z}));
            }
    return b;
}

// Each block gives the 8 lifts to copies p or p + v with an even number of upper copies, and each
// pair gives {x, y, x+v, y+v}, which turns an SQS on v points into one on 2v points.
std::vector<Maske> sqsVerdoppeln(const std::vector<Maske>& sqs, int v) {
    std::vector<Maske> b;
    for (Maske m : sqs) {
        int p[4], n = 0;
        for (Maske r = m; r != 0 && n < 4; r &= r - 1)
            p[n++] = std::countr_zero(r) - 1;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 2; ++k) {
                    const int l = i ^ j ^ k;
                    b.push_back(maskeAus({p[0] + i * v, p[1] + j * v, p[2] + k * v, p[3] + l * v}));
                }
    }
    for (int x = 0; x < v; ++x)
        for (int y = x + 1; y < v; ++y)
            b.push_back(maskeAus({x, y, x + v, y + v}));
    return eindeutig(std::move(b));
}

// Rows are all C(v, k) k-subsets, each listing its t-subset ranks, so an exact cover is a Steiner
// system S(t, k, v). The node limit is clamped to fit the solver's long.
std::optional<std::vector<Maske>> exakteUeberdeckung(int v, int k, int t, std::uint64_t knotenGrenze) {
    // Columns are the t-subsets (by rank), rows the k-subsets listing their t-subsets.
    std::vector<Maske> kandidaten;
    std::vector<std::vector<int>> zeilen;
    for (Maske w = (Maske{1} << k) - 1; w < (Maske{1} << v); w = naechsteMaske(w)) {
        kandidaten.push_back(w);
        zeilen.emplace_back();
        teilmengenRaenge(w, t, [&](int r) { zeilen.back().push_back(r); });
    }
    ExakteUeberdeckung x(static_cast<int>(binom.c[v][t]), zeilen);
    const auto wahl = x.loesen(static_cast<long>(std::min<std::uint64_t>(knotenGrenze, LONG_MAX)));
    if (!wahl)
        return std::nullopt;
    std::vector<Maske> b;
    for (int z : *wahl)
        b.push_back(kandidaten[static_cast<std::size_t>(z)] << 1);
    return eindeutig(std::move(b));
}

// Elements z with z^q0 = z, computed by q0 - 1 multiplications; 0 and 1 always qualify.
std::vector<int> teilkoerper(int q, int q0) {
    const Feld f = *feldBauen(q);
    std::vector<int> r;
    for (int z = 0; z < q; ++z) {
        int p = z;
        for (int i = 1; i < q0; ++i)
            p = f.mul(p, z);
        if (p == z)
            r.push_back(z);
    }
    return r;
}

// Orbit of basis on the projective line, where point q is infinity, under z → (az+b)/(cz+d) with
// non-zero determinant, or a square determinant when nurSpeziell is set. All q^4 matrices are
// tried; scalar multiples give the same image, which the set keeps once. Infinity goes to a/c, or
// stays at infinity when c = 0, and a zero denominator gives infinity.
std::vector<Maske> projektiveBahn(int q, const std::vector<int>& basis, bool nurSpeziell) {
    const Feld f = *feldBauen(q);
    std::vector<char> quadrat(static_cast<std::size_t>(q), 0);
    for (int z = 1; z < q; ++z)
        quadrat[static_cast<std::size_t>(f.mul(z, z))] = 1;
    const int unendlich = q;
    std::unordered_set<Maske> bahn;
    for (int a = 0; a < q; ++a)
        for (int b = 0; b < q; ++b)
            for (int c = 0; c < q; ++c)
                for (int d = 0; d < q; ++d) {
                    const int det = f.add(f.mul(a, d), f.neg(f.mul(b, c)));
                    if (det == 0 || (nurSpeziell && !quadrat[static_cast<std::size_t>(det)]))
                        continue;
                    std::vector<int> bild;
                    for (int z : basis) {
                        if (z == unendlich) {
                            bild.push_back(c == 0 ? unendlich : f.mul(a, f.inv(c)));
                            continue;
                        }
                        const int zaehler = f.add(f.mul(a, z), b), nenner = f.add(f.mul(c, z), d);
                        bild.push_back(nenner == 0 ? unendlich : f.mul(zaehler, f.inv(nenner)));
                    }
                    bahn.insert(maskeAus(bild));
                }
    return eindeutig(std::vector<Maske>(bahn.begin(), bahn.end()));
}

namespace {

// The 759 octads of S(5, 8, 24) as 24-bit words: the weight-8 words of the cyclic Golay code of
// length 23 from g(x) = x^11 + x^10 + x^6 + x^5 + x^4 + x^2 + 1, extended by a parity bit.
std::vector<std::uint32_t> golayOktaden() {
    const std::uint32_t g = (1u << 11) | (1u << 10) | (1u << 6) | (1u << 5) | (1u << 4) | (1u << 2) | 1u;
    std::vector<std::uint32_t> r;
    // Multiplies each 12-bit message by g over GF(2) by shifting and XOR-ing into bits 0..22; bit
    // 23 makes the weight even.
    for (std::uint32_t nachricht = 0; nachricht < (1u << 12); ++nachricht) {
        std::uint32_t wort = 0;
        for (int i = 0; i < 12; ++i)
            if (nachricht & (1u << i))
                wort ^= g << i;
        if (std::popcount(wort) % 2 != 0)
            wort |= 1u << 23;
        if (std::popcount(wort) == 8)
            r.push_back(wort);
    }
    return r;
}

} // namespace

std::vector<Maske> steinerSystem3622() {
    // Octads through the coordinates 22 and 23, which are then dropped.
    std::vector<Maske> b;
    for (std::uint32_t wort : golayOktaden())
        if ((wort & (1u << 22)) && (wort & (1u << 23)))
            b.push_back(static_cast<Maske>(wort & ((1u << 22) - 1)) << 1);
    return eindeutig(std::move(b));
}

std::vector<Maske> nordstromRobinsonSechser() {
    // Fix an octad O and its first coordinate c: the octads meeting O in c and one more point,
    // cut to the 16 coordinates outside O, are the code's 112 words of weight 6.
    const std::vector<std::uint32_t> oktaden = golayOktaden();
    const std::uint32_t O = oktaden.front();
    const std::uint32_t c = O & (~O + 1);
    std::vector<Maske> b;
    for (std::uint32_t wort : oktaden) {
        if (std::popcount(wort & O) != 2 || !(wort & c))
            continue;
        Maske m = 0;
        int nummer = 1;
        // Renumbers the 16 coordinates outside O to bits 1..16 in increasing order.
        for (int i = 0; i < 24; ++i)
            if (!(O & (1u << i))) {
                if (wort & (1u << i))
                    m |= Maske{1} << nummer;
                ++nummer;
            }
        b.push_back(m);
    }
    return eindeutig(std::move(b));
}

// Blocks are the lines meeting the unital in exactly q + 1 points, with points numbered by their
// place in the unital list. For q = 2 that gives 9 points and blocks of 3.
std::vector<Maske> hermiteschesUnital(int q) {
    const int qq = q * q;
    const Feld f = *feldBauen(qq);
    const auto potenz = [&](int x, int e) {
        int r = 1;
        for (int i = 0; i < e; ++i)
            r = f.mul(r, x);
        return r;
    };
    // Points of PG(2, q^2) normalised so that the last non-zero coordinate is 1.
    std::vector<std::array<int, 3>> punkte;
    // Each point of the plane once, q^4 + q^2 + 1 in all.
    for (int x = 0; x < qq; ++x)
        for (int y = 0; y < qq; ++y)
            punkte.push_back({x, y, 1});
    for (int x = 0; x < qq; ++x)
        punkte.push_back({x, 1, 0});
    punkte.push_back({1, 0, 0});
    // The unital: x^(q+1) + y^(q+1) + z^(q+1) = 0.
    std::vector<std::array<int, 3>> unital;
    for (const auto& p : punkte)
        if (f.add(f.add(potenz(p[0], q + 1), potenz(p[1], q + 1)), potenz(p[2], q + 1)) == 0)
            unital.push_back(p);
    // Lines are the same triples read as coefficients; a secant meets the unital in q + 1 points.
    std::vector<Maske> b;
    for (const auto& l : punkte) {
        std::vector<int> auf;
        for (std::size_t i = 0; i < unital.size(); ++i) {
            const auto& p = unital[i];
            if (f.add(f.add(f.mul(l[0], p[0]), f.mul(l[1], p[1])), f.mul(l[2], p[2])) == 0)
                auf.push_back(static_cast<int>(i));
        }
        if (static_cast<int>(auf.size()) == q + 1)
            b.push_back(maskeAus(auf));
    }
    return eindeutig(std::move(b));
}

// Keeps the blocks through bit p, removes p and shifts higher bits down one; for p = 3 the block
// {1,3,5} becomes {1,4}.
std::vector<Maske> abgeleitet(const std::vector<Maske>& design, int p) {
    std::vector<Maske> b;
    const Maske bit = Maske{1} << p;
    for (Maske m : design)
        if (m & bit) {
            const Maske r = m & ~bit;
            const Maske unten = r & (bit - 1), oben = r & ~(bit - 1);
            b.push_back(unten | (oben >> 1));
        }
    return eindeutig(std::move(b));
}

} // namespace kb::reihen
