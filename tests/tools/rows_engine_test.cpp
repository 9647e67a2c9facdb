// The generator of the system rows: its algebraic designs and its searches, checked by counting
// over all t-subsets independently of the code under test.

#include "annealer.h"
#include "constructions.h"
#include "designs.h"
#include "ilp_search.h"
#include "orbit_search.h"
#include "subsets.h"
#include "test_main.h"

#include <bit>
#include <map>
#include <set>

using namespace kb::reihen;

namespace {

// How often each t-subset of 1..v lies in a block (every t-subset listed, also those in none).
std::map<Maske, int> vielfachheiten(const std::vector<Maske>& bloecke, int v, int t) {
    std::map<Maske, int> n;
    for (Maske m = (Maske{1} << t) - 1; m < (Maske{1} << v); m = naechsteMaske(m))
        n[m << 1] = 0;
    for (Maske b : bloecke)
        for (auto& [m, z] : n)
            if ((b & m) == m)
                ++z;
    return n;
}

long ungedeckt(const std::vector<Maske>& bloecke, int v, int t) {
    long r = 0;
    for (const auto& [m, z] : vielfachheiten(bloecke, v, t))
        r += z == 0;
    return r;
}

// Every block has k points among 1..v.
bool bloeckeGueltig(const std::vector<Maske>& bloecke, int v, int k) {
    const Maske punkte = ((Maske{1} << v) - 1) << 1;
    for (Maske b : bloecke)
        if (std::popcount(b) != k || (b & ~punkte) != 0)
            return false;
    return true;
}

} // namespace

class RowsEngineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each algebraic design is a Steiner system: every t-subset in exactly one block.
    void steinersysteme_data() {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("t");
        for (auto [v, k, t] : std::vector<std::tuple<int, int, int>>{
                 {13, 4, 2}, {25, 4, 2}, {28, 4, 2}, {37, 4, 2}, {40, 4, 2}, {49, 4, 2}, {21, 5, 2},
                 {25, 5, 2}, {41, 5, 2}, {45, 5, 2}, {31, 6, 2}, {8, 4, 3},  {10, 4, 3}, {14, 4, 3},
                 {16, 4, 3}, {20, 4, 3}, {17, 5, 3}, {22, 6, 3}, {26, 6, 3}, {11, 5, 4}, {12, 6, 5}})
            QTest::addRow("S(%d,%d,%d)", t, k, v) << v << k << t;
    }
    void steinersysteme() {
        QFETCH(int, v);
        QFETCH(int, k);
        QFETCH(int, t);
        const auto d = algebraischeKonstruktion(v, k, t, 100'000);
        QVERIFY(d.has_value());
        QCOMPARE(static_cast<long>(d->reihen.size()), binom.c[v][t] / binom.c[k][t]);
        QVERIFY(bloeckeGueltig(d->reihen, v, k));
        for (const auto& [m, z] : vielfachheiten(d->reihen, v, t))
            QCOMPARE(z, 1);
        // A bound below the design's size asks for something it cannot give.
        QVERIFY(!algebraischeKonstruktion(v, k, t, static_cast<int>(d->reihen.size()) - 1));
    }

    // The derived design at a point is again a Steiner system, one strength lower.
    void abgeleitetesDesign() {
        const std::vector<Maske> sqs = sqsZweierpotenz(16);
        const std::vector<Maske> sts = abgeleitet(sqs, 7);
        QCOMPARE(sts.size(), std::size_t{35});
        QVERIFY(bloeckeGueltig(sts, 15, 3));
        for (const auto& [m, z] : vielfachheiten(sts, 15, 2))
            QCOMPARE(z, 1);
    }

    // The hexads of the Nordstrom-Robinson code share at most three points, and the 4-subsets they
    // miss form a Steiner quadruple system (the planes of AG(4, 2)).
    void nordstromRobinson() {
        const std::vector<Maske> sechser = nordstromRobinsonSechser();
        QCOMPARE(sechser.size(), std::size_t{112});
        QVERIFY(bloeckeGueltig(sechser, 16, 6));
        std::vector<Maske> verfehlt;
        for (const auto& [m, z] : vielfachheiten(sechser, 16, 4)) {
            QVERIFY(z <= 1);
            if (z == 0)
                verfehlt.push_back(m);
        }
        QCOMPARE(verfehlt.size(), std::size_t{140});
        for (const auto& [m, z] : vielfachheiten(verfehlt, 16, 3))
            QCOMPARE(z, 1);
    }

    // Both searches reach small optimal coverings, report exactly what they leave open, keep the
    // fixed blocks and repeat themselves for the same seed.
    void suchen_data() {
        QTest::addColumn<bool>("gewichtet");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("moeglich");
        for (bool g : {false, true}) {
            const char* name = g ? "gewichtet" : "Ausglühen";
            QTest::addRow("%s C(10,5,3)=17", name) << g << 10 << 5 << 3 << 17 << true;
            QTest::addRow("%s C(12,4,2)=12", name) << g << 12 << 4 << 2 << 12 << true;
            QTest::addRow("%s C(9,4,3)=25", name) << g << 9 << 4 << 3 << 25 << true;
            // Below the Schönheim bound some subsets must stay open.
            QTest::addRow("%s C(10,5,3) mit 13", name) << g << 10 << 5 << 3 << 13 << false;
        }
    }
    void suchen() {
        QFETCH(bool, gewichtet);
        QFETCH(int, v);
        QFETCH(int, k);
        QFETCH(int, t);
        QFETCH(int, b);
        QFETCH(bool, moeglich);
        const Aufgabe a{v, k, t, b};
        GluehParameter p;
        p.seed = 7;
        p.zuege = 300'000;
        const std::vector<Maske> fest{((Maske{1} << k) - 1) << 1}; // the points 1..k
        p.festeBloecke = 1;
        const auto lauf = [&] { return gewichtet ? gewichtetSuchen(a, fest, p) : ausgluehen(a, fest, p); };
        const GluehErgebnis e = lauf();
        QCOMPARE(static_cast<int>(e.reihen.size()), b);
        QVERIFY(bloeckeGueltig(e.reihen, v, k));
        QCOMPARE(e.reihen.front(), fest.front());
        QCOMPARE(e.luecken, ungedeckt(e.reihen, v, t));
        QCOMPARE(e.luecken == 0, moeglich);
        const GluehErgebnis nochmal = lauf();
        QCOMPARE(nochmal.reihen, e.reihen);
    }

    // The orbit search keeps its design invariant under the group and covers with it.
    void bahnensuche() {
        const Aufgabe a{13, 4, 2, 13};
        const std::vector<GruppenWahl> gruppen = gruppenFuer(13, 4, 2, 13, 0, 0);
        QVERIFY(!gruppen.empty());
        const GruppenWahl& z13 = gruppen.front();
        QCOMPARE(z13.gruppe.elemente.size(), std::size_t{13});
        GluehParameter p;
        p.seed = 3;
        p.zuege = 200'000;
        const GluehErgebnis e = bahnenSuchen(a, z13, p);
        QCOMPARE(e.reihen.size(), std::size_t{13});
        QVERIFY(bloeckeGueltig(e.reihen, 13, 4));
        QCOMPARE(e.luecken, 0L);
        QCOMPARE(ungedeckt(e.reihen, 13, 2), 0L);
        const std::set<Maske> menge(e.reihen.begin(), e.reihen.end());
        for (const auto& g : z13.gruppe.elemente)
            for (Maske b : e.reihen) {
                Maske bild = 0;
                for (int x = 1; x <= 13; ++x)
                    if (b & (Maske{1} << x))
                        bild |= Maske{1} << (g[static_cast<std::size_t>(x - 1)] + 1);
                QVERIFY(menge.count(bild) == 1);
            }
    }

    // The few free blocks beside the orbits: found whenever they exist, refused when they cannot.
    void freieBloecke_data() {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<qulonglong>>("offen");
        QTest::addColumn<int>("r");
        QTest::addColumn<bool>("moeglich");
        const auto maske = [](std::initializer_list<int> punkte) {
            qulonglong m = 0;
            for (int p : punkte)
                m |= qulonglong{1} << p;
            return m;
        };
        QList<qulonglong> getrennt, kette, fuenfer, paare;
        for (int i = 0; i < 7; ++i) {
            getrennt << maske({3 * i, 3 * i + 1, 3 * i + 2});
            kette << maske({i, (i + 1) % 7, 7 + i}); // a block holds two neighbours at most
        }
        for (Maske m = 7; m < 32; m = naechsteMaske(m))
            fuenfer << m;
        for (int i = 0; i < 4; ++i)
            paare << maske({2 * i, 2 * i + 1});
        QTest::newRow("sieben getrennte Tripel, 4 Blöcke") << 21 << 5 << getrennt << 4 << false;
        QTest::newRow("sieben getrennte Tripel, 7 Blöcke") << 21 << 5 << getrennt << 7 << true;
        QTest::newRow("Kette aus sieben Tripeln, 3 Blöcke") << 21 << 5 << kette << 3 << false;
        QTest::newRow("Kette aus sieben Tripeln, 4 Blöcke") << 21 << 5 << kette << 4 << true;
        QTest::newRow("alle Tripel eines Fünfers") << 21 << 5 << fuenfer << 1 << true;
        QTest::newRow("vier getrennte Paare, 3 Blöcke") << 9 << 3 << paare << 3 << false;
        QTest::newRow("vier getrennte Paare, 4 Blöcke") << 9 << 3 << paare << 4 << true;
    }
    void freieBloecke() {
        QFETCH(int, v);
        QFETCH(int, k);
        QFETCH(QList<qulonglong>, offen);
        QFETCH(int, r);
        QFETCH(bool, moeglich);
        const Aufgabe a{v, k, std::popcount(offen.front()), 0};
        const std::vector<Maske> teilmengen(offen.begin(), offen.end());
        std::vector<Maske> bloecke{Maske{1}}; // kept as it is
        QCOMPARE(freiAbdecken(a, teilmengen, r, bloecke), moeglich);
        QCOMPARE(bloecke.front(), Maske{1});
        if (!moeglich) {
            QCOMPARE(bloecke.size(), std::size_t{1});
            return;
        }
        bloecke.erase(bloecke.begin());
        QVERIFY(static_cast<int>(bloecke.size()) <= r);
        for (Maske b : bloecke)
            QVERIFY(std::popcount(b) == k && b < (Maske{1} << v));
        for (Maske u : teilmengen)
            QVERIFY(std::any_of(bloecke.begin(), bloecke.end(), [&](Maske b) { return (b & u) == u; }));
    }
};

KB_TEST(RowsEngineTest)
#include "rows_engine_test.moc"
