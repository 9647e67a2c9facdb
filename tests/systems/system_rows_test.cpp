/*
 * Tests the lottery system catalogue against the covering check FehlendeTeilmengen. The check is
 * first proven on small hand-made row sets whose missing subsets can be counted by hand. It is
 * then used to compare every built-in position's gap count with what SystemLuecken claims. Other
 * tests cover the shape of each position's rows, a few full systems, how evenly systems without a
 * guarantee use their numbers, and three row listings written out digit by digit. initTestCase
 * builds the rows once with SystemeAufbauen before any test slot reads them.
 */
#include "systems/catalogue.h"
#include "systems/covering.h"
#include "test_main.h"

#include <algorithm>
#include <set>

using namespace kb;

namespace {

// Builds a row mask with bit n set for each number n, leaving bit 0 unused; for example {1, 2, 3}
// gives binary 1110, which is 14.
Zahlenmaske maske(std::initializer_list<int> z) {
    Zahlenmaske m = 0;
    for (int n : z)
        m |= Zahlenmaske{1} << n;
    return m;
}

} // namespace

class SystemRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { SystemeAufbauen(MaxSystemreihen); }

    // The check itself, on small fixtures where the missing subsets are known.
    void fehlendeTeilmengen_data() {
        QTest::addColumn<QList<qulonglong>>("reihen");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("t");
        QTest::addColumn<qint64>("fehlend");
        // The rows {1,2,3} and {1,2,4} cover the pairs 12, 13, 23, 14 and 24 of 1..4. Only the
        // pair 34 stays open, so the count is 1.
        QTest::newRow("Paare von 4, eines fehlt")
            << QList<qulonglong>{maske({1, 2, 3}), maske({1, 2, 4})} << 4 << 2 << qint64(1);
        // The third row {1,3,4} covers 34, so all C(4,2) = 6 pairs are covered.
        QTest::newRow("Paare von 4, vollständig")
            << QList<qulonglong>{maske({1, 2, 3}), maske({1, 2, 4}), maske({1, 3, 4})} << 4 << 2 << qint64(0);
        // A block of 4 covers C(4,3) = 4 of the C(5,3) = 10 triples of 1..5, which leaves 6.
        QTest::newRow("Tripel von 5, nur ein Block")
            << QList<qulonglong>{maske({1, 2, 3, 4})} << 5 << 3 << qint64(6);
        // Of the 21 pairs of 1..7, the block 1..6 covers 15. The 6 pairs that contain 7 stay open,
        // so v itself is counted as a number.
        QTest::newRow("höchste Position zählt")
            << QList<qulonglong>{maske({1, 2, 3, 4, 5, 6})} << 7 << 2 << qint64(6);
        // With v = 3 only the pair 12 of {1,2,9} lies inside 1..3, so 13 and 23 stay open. Bit 9
        // adds nothing.
        QTest::newRow("Zahlen über v zählen nicht")
            << QList<qulonglong>{maske({1, 2, 9})} << 3 << 2 << qint64(2);
        // With no rows, every one of the C(6,4) = 15 subsets is missing.
        QTest::newRow("keine Reihen") << QList<qulonglong>{} << 6 << 4 << qint64(15);
        // A guarantee of t = 0 leaves nothing to cover.
        QTest::newRow("ohne Garantie") << QList<qulonglong>{} << 6 << 0 << qint64(0);
    }
    void fehlendeTeilmengen() {
        QFETCH(QList<qulonglong>, reihen);
        QFETCH(int, v);
        QFETCH(int, t);
        QFETCH(qint64, fehlend);
        // The data column is stored as QList<qulonglong> and is copied into the vector type that
        // FehlendeTeilmengen takes.
        const std::vector<Zahlenmaske> r(reihen.begin(), reihen.end());
        QCOMPARE(FehlendeTeilmengen(r, v, t), fehlend);
    }

    // Every built-in position: TR rows of RG distinct ascending numbers in 1..WZ, no row twice.
    void aufbauJederPosition() {
        for (int p = 0; p < EingebauteSysteme; ++p) {
            const TSysteme& s = SystemeKonst[static_cast<std::size_t>(p)];
            // SystemReihen returns the rows flat, RG numbers per row, so its size must be RG times
            // TR.
            const auto bytes = SystemReihen(p);
            QCOMPARE(static_cast<int>(bytes.size()), s.RG * s.TR);
            std::set<Zahlenmaske> verschieden;
            for (int i = 0; i < s.TR; ++i) {
                Zahlenmaske m = 0;
                for (int j = 0; j < s.RG; ++j) {
                    // Row and column indices passed to SystemZahl count from 1.
                    const int z = SystemZahl(p, s.RG, i + 1, j + 1);
                    QVERIFY2(z >= 1 && z <= s.WZ,
                             qPrintable(QStringLiteral("Position %1 Reihe %2").arg(p).arg(i + 1)));
                    // Here j is the 1-based index of the previous number in the row, so each
                    // number is compared with the one just before it.
                    QVERIFY2(j == 0 || z > SystemZahl(p, s.RG, i + 1, j),
                             qPrintable(
                                 QStringLiteral("Position %1 Reihe %2 nicht aufsteigend").arg(p).arg(i + 1)));
                    m |= Zahlenmaske{1} << z;
                }
                // Because a row's numbers are distinct and ascending, its mask identifies the row.
                // Two equal rows would collapse into one set entry, so the size check below would
                // fail.
                verschieden.insert(m);
            }
            QVERIFY2(static_cast<int>(verschieden.size()) == s.TR,
                     qPrintable(QStringLiteral("Position %1 hat doppelte Reihen").arg(p)));
        }
    }

    // Every claim of the data is true, and the slip systems realise their guarantee.
    void garantie() {
        int erfuellt = 0;
        for (int p = 0; p < EingebauteSysteme; ++p) {
            const TSysteme& s = SystemeKonst[static_cast<std::size_t>(p)];
            // The gaps are counted against the position's own WZ numbers and its guarantee GA.
            const std::int64_t fehlend = FehlendeTeilmengen(SystemReihenMasken(p), s.WZ, s.GA);
            QVERIFY2(fehlend == SystemLuecken(p),
                     qPrintable(QStringLiteral("Position %1: %2 Lücken, angegeben %3")
                                    .arg(p)
                                    .arg(fehlend)
                                    .arg(SystemLuecken(p))));
            if (IstScheinSystem(p))
                QVERIFY2(fehlend == 0, qPrintable(QStringLiteral("Schein-System %1 ohne Garantie").arg(p)));
            // A true comparison adds 1. The count covers positions that have a guarantee and no
            // gaps.
            erfuellt += s.GA > 0 && fehlend == 0;
            // Only two guarantees are out of reach: C(35,3,2) needs 199 rows (7 pairs must stay
            // open with 196), and no C(44,5,2) with 98 rows is known.
            if (s.GA > 0 && p == 31)
                QCOMPARE(fehlend, std::int64_t{7});
            else if (s.GA > 0 && p != 106)
                QVERIFY2(fehlend == 0,
                         qPrintable(QStringLiteral("Position %1: %2 Lücken").arg(p).arg(fehlend)));
        }
        qInfo("%d von 261 Systemen mit erfüllter Garantie", erfuellt);
    }

    // The listed positions are full systems. Each must hold TR rows, leave no GA-subset of its WZ
    // numbers open, and claim no gaps.
    void vollsystemeHabenAlleTeilmengen_data() {
        QTest::addColumn<int>("position");
        for (int p : {359, 399, 414, 423, 430, 431, 436})
            QTest::addRow("%d", p) << p;
    }
    void vollsystemeHabenAlleTeilmengen() {
        QFETCH(int, position);
        const TSysteme* s = SystemAn(position);
        const auto reihen = SystemReihenMasken(position);
        QCOMPARE(static_cast<int>(reihen.size()), int(s->TR));
        QCOMPARE(FehlendeTeilmengen(reihen, s->WZ, s->GA), qint64(0));
        QCOMPARE(SystemLuecken(position), 0);
    }

    // Rows of systems without guarantee use every position about equally often.
    void ohneGarantieGleichmaessig() {
        for (int p = 0; p < EingebauteSysteme; ++p) {
            const TSysteme& s = SystemeKonst[static_cast<std::size_t>(p)];
            if (s.GA != 0)
                continue;
            // The vector has WZ+1 slots so that each number indexes its own slot directly. Slot 0
            // stays unused and is skipped in the minmax below.
            std::vector<int> nutzung(s.WZ + 1, 0);
            for (std::uint8_t z : SystemReihen(p))
                ++nutzung[z];
            const auto [min, max] = std::minmax_element(nutzung.begin() + 1, nutzung.end());
            // An even spread allows at most one use of difference between the least used and the
            // most used number.
            QVERIFY2(*max - *min <= 1,
                     qPrintable(QStringLiteral("Position %1: %2 bis %3").arg(p).arg(*min).arg(*max)));
        }
    }

    // The rows that the examples of expansion and system test are written for.
    void vorgegebeneReihen_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("reihen");
        // Position 0 has three rows of three numbers: 123, 124 and 134.
        QTest::newRow("0") << 0 << QByteArray("123124134");
        QTest::newRow("347 (9/12)")
            << 347
            << QByteArray("123456123478123679124589125678134689135789145679234579235689246789"
                          "345678");
        // Position numbers 10 written as 'A'.
        QTest::newRow("355 (10/15)")
            << 355
            << QByteArray("12357812369A12459A12467812789A13458913467A13568A14567923457A234689"
                          "23567924568A34789A56789A");
    }
    void vorgegebeneReihen() {
        QFETCH(int, position);
        QFETCH(QByteArray, reihen);
        QByteArray ist;
        for (std::uint8_t z : SystemReihen(position))
            ist.append(z == 10 ? 'A' : char('0' + z));
        QCOMPARE(ist, reihen);
    }
};
KB_TEST(SystemRowsTest)

#include "system_rows_test.moc"
