/*
 * Tests the number-count helpers and the small distribution window. TippzahlenZaehlen turns a
 * TippreihenDaten table into per-number counts, or into an error text. VerteilungsKachel picks a
 * tile's text and colour from a count and a total. AufsteigendNachAnzahl gives the display order.
 * TFStat1 ties these together: its BAuf button switches the ZahlKachelFeld between that order and
 * 1..49, and each value tile moves with its number.
 */
#include "core/row_table.h"
#include "statistics/distribution.h"
#include "statistics/distribution_window.h"
#include "test_main.h"

#include <QPushButton>

#include <numeric>

using namespace kb;

class VerteilungTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zaehlen() {
        // No row has been set yet, so counting must stop with the empty-table message rather than
        // return zero counts.
        TippreihenDaten t(4);
        QCOMPARE(TippzahlenZaehlen(t).fehler(),
                 QStringLiteral("Die Tabelle ist leer. Eine statistische Auswertung macht keinen Sinn.\r\r"
                                "Ich breche erst einmal ab."));
        t.setzeReihe(1, {1, 2, 3, 4, 5, 6});
        t.setzeReihe(2, {1, 2, 3, 7, 8, 9});
        // With rows 1 and 2 filled, counting reaches an empty cell and fails on it, quoting the
        // empty text. A gap below filled rows is an error, not the end of the data.
        QCOMPARE(TippzahlenZaehlen(t).fehler(), QStringLiteral("'' ist kein gültiger Integerwert"));
        t.setzeReihe(3, {1, 2, 10, 11, 12, 13});
        t.setzeZelle(6, 3, QStringLiteral("50")); // counted nowhere
        const auto v = TippzahlenZaehlen(t);
        QVERIFY(v.ok());
        QCOMPARE(v->zeilen, 3);
        // Number 1 is in all three rows and number 3 in rows 1 and 2, hence 3 and 2.
        QCOMPARE(v->anzahl[1], 3);
        QCOMPARE(v->anzahl[3], 2);
        // The 50 written into column 6 of row 3 replaced that row's 13, so 13 is counted nowhere.
        QCOMPARE(v->anzahl[13], 0);
        // Three rows of six make 18 entries. One of them is the out-of-range 50, which lands in no
        // slot, so the sum is 17.
        QCOMPARE(std::accumulate(v->anzahl.begin(), v->anzahl.end(), 0), 17);
        // One non-numeric cell anywhere fails the whole count, and its text is quoted.
        t.setzeZelle(4, 2, QStringLiteral("sieben"));
        QCOMPARE(TippzahlenZaehlen(t).fehler(), QStringLiteral("'sieben' ist kein gültiger Integerwert"));
    }

    void kacheln_data() {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("farbe");
        // With a total of 3, a count of 0 gives an empty text and red, a count equal to the total
        // gives green, and anything between keeps the default colour.
        QTest::newRow("nie") << 0 << "" << int(KachelFarbe::Rot);
        QTest::newRow("immer") << 3 << "3" << int(KachelFarbe::Gruen);
        QTest::newRow("manchmal") << 2 << "2" << int(KachelFarbe::Standard);
    }
    void kacheln() {
        QFETCH(int, anzahl);
        QFETCH(QString, text);
        QFETCH(int, farbe);
        // The second argument is the total that the count is compared with. The locale is German,
        // as used across the tests.
        const Kachel k = VerteilungsKachel(anzahl, 3, QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(k.text, text);
        QCOMPARE(int(k.farbe), farbe);
    }

    // Ascending by count, ties by number; all equal counts keep 1..49.
    void reihenfolge() {
        std::array<int, 50> anzahl{};
        // Index 0 is unused; numbers 1..49 all get count 2, so the order can only come from the
        // tie rule.
        anzahl.fill(2);
        std::array<int, 49> eins_bis_49{};
        std::iota(eins_bis_49.begin(), eins_bis_49.end(), 1);
        QCOMPARE(AufsteigendNachAnzahl(anzahl), eins_bis_49);
        // Counts now: 3 and 7 are 0, 49 is 1, 1 is 5, the rest are 2. The expected order is 3, 7,
        // 49, then 2, 4, 5, ... in number order, with 1 last at index 48.
        anzahl[7] = 0;
        anzahl[3] = 0;
        anzahl[1] = 5;
        anzahl[49] = 1;
        const auto r = AufsteigendNachAnzahl(anzahl);
        QCOMPARE(r[0], 3);
        QCOMPARE(r[1], 7);
        QCOMPARE(r[2], 49);
        QCOMPARE(r[3], 2);
        QCOMPARE(r[48], 1);
    }

    void sortierenUndZurueck() {
        TFStat1 w;
        QCOMPARE(w.objectName(), QStringLiteral("FStat1"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Kugelblick 1.7.0.0"));
        QCOMPARE(w.size(), QSize(260, 371));
        ZahlKachelFeld* k = w.kacheln();
        QCOMPARE(k->size(), QSize(240, 312));
        // nummer(p) is the label at place p and heimat(p) the spot a value tile takes when shown
        // at place p. The sort checks below compare tile positions against these homes.
        QCOMPARE(k->nummer(9)->pos(), QPoint(33 + 5, 40 + 20 + 8));
        QCOMPARE(k->heimat(9), QPoint(33 + 5, 23 + 2 * 17 + 20 + 7));
        std::array<int, 50> anzahl{};
        for (int n = 1; n <= 49; ++n) {
            // (n * 7) % 5 is 0 exactly for multiples of 5, so 5, 10, ... 45 share the lowest count
            // and lead the sorted order by number.
            anzahl[n] = (n * 7) % 5;
            k->setzeWert(n, QString::number(anzahl[n]));
        }
        // Tile texts and the window's count array get the same values, so the tiles and
        // AufsteigendNachAnzahl(anzahl) describe one data set.
        w.setzeAnzahlen(anzahl);
        auto* bAuf = w.findChild<QPushButton*>(QStringLiteral("BAuf"));
        QCOMPARE(bAuf->text(), QStringLiteral("Aufsteigend sortieren"));

        QTest::mouseClick(bAuf, Qt::LeftButton);
        QVERIFY(w.sortiert());
        QCOMPARE(bAuf->text(), QStringLiteral("Von 1 - 49 sortieren"));
        const auto ordnung = AufsteigendNachAnzahl(anzahl);
        // After sorting, place p shows the number ordnung[p - 1], and that number's value tile has
        // moved to the home of place p.
        for (int p = 1; p <= 49; ++p) {
            const int n = ordnung[p - 1];
            QCOMPARE(k->nummer(p)->text(), QString::number(n));
            QCOMPARE(k->wert(n)->pos(), k->heimat(p));
        }
        QCOMPARE(k->nummer(1)->text(), QStringLiteral("5")); // the first number with count 0

        // The second click restores natural order: labels read 1..49 again, each value tile
        // returns to its own home, and its text is unchanged.
        QTest::mouseClick(bAuf, Qt::LeftButton);
        QVERIFY(!w.sortiert());
        QCOMPARE(bAuf->text(), QStringLiteral("Aufsteigend sortieren"));
        for (int n = 1; n <= 49; ++n) {
            QCOMPARE(k->nummer(n)->text(), QString::number(n));
            QCOMPARE(k->wert(n)->pos(), k->heimat(n));
            QCOMPARE(k->wert(n)->text(), QString::number(anzahl[n]));
        }
    }
};
KB_TEST(VerteilungTest)

#include "distribution_test.moc"
