/*
 * Tests ZiehungenMischen and QuotenMischen, which merge a local history with a source.
 * ZiehungenMischen returns a ZiehungsMischung: the merged draws plus the new draws, the draws
 * found on another date, a count of skipped draws and the conflicts. MischRegeln gives one choice
 * for all conflicts and per-date overrides keyed by DatumSchluessel. A run on the real history
 * checks the merge in both directions. QuotenMischen merges payout sets the same way: sets still
 * at the standard values are replaced freely, but a real value that differs is a conflict.
 */
#include "core/date.h"
#include "quotas/quota_file.h"
#include "real_data.h"
#include "test_main.h"
#include "update/draw_merge.h"

using namespace kb;

namespace {

// The default Superzahl 255 is what the rows expect, printed as "/255", for a draw without a
// Superzahl.
TGewZahlen z(const QDate& d, std::array<std::uint8_t, 6> gz, std::uint8_t sz = 255) {
    TGewZahlen g;
    g.datum = ausQDate(d);
    g.GZ = gz;
    g.SZ = sz;
    return g;
}

// Gives only the date and the Superzahl of each draw, so regeln's numbers are checked separately
// by the loop at its end.
QStringList daten(const QVector<TGewZahlen>& v) {
    QStringList s;
    for (const TGewZahlen& g : v)
        s.append(zuQDate(g.datum).toString(Qt::ISODate) + QLatin1Char('/') + QString::number(g.SZ));
    return s;
}

} // namespace

// Registers the vector type with Qt's meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(QVector<kb::TGewZahlen>)

class ZiehungenMischenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each case: history, source, then the merged history by date/Superzahl and the counts.
    void regeln_data() {
        QTest::addColumn<QVector<TGewZahlen>>("historie");
        QTest::addColumn<QVector<TGewZahlen>>("quelle");
        QTest::addColumn<QStringList>("ergebnis");
        QTest::addColumn<int>("neu");
        QTest::addColumn<int>("abweichend");
        QTest::addColumn<int>("uebersprungen");
        QTest::addColumn<int>("konflikte");

        // A Saturday, the following Wednesday and the next Saturday of July 2026.
        const TGewZahlen sa1 = z({2026, 7, 18}, {1, 2, 3, 4, 5, 6}, 3);
        const TGewZahlen mi = z({2026, 7, 22}, {7, 8, 9, 10, 11, 12}, 4);
        const TGewZahlen sa2 = z({2026, 7, 25}, {13, 14, 15, 16, 17, 18}, 5);
        QTest::newRow("gap in the middle filled, sorted")
            << QVector{sa1, sa2} << QVector{sa1, mi, sa2}
            << QStringList{"2026-07-18/3", "2026-07-22/4", "2026-07-25/5"} << 1 << 0 << 0 << 0;
        QTest::newRow("typed-in draw the source lacks survives")
            << QVector{sa1, mi, sa2} << QVector{sa1, sa2}
            << QStringList{"2026-07-18/3", "2026-07-22/4", "2026-07-25/5"} << 0 << 0 << 0 << 0;
        QTest::newRow("empty source changes nothing")
            << QVector{sa1, mi} << QVector<TGewZahlen>{} << QStringList{"2026-07-18/3", "2026-07-22/4"} << 0 << 0
            << 0 << 0;
        // The history is sorted and the exact repeat of sa1 dropped, with no count raised.
        QTest::newRow("unsorted history, identical repeat dropped")
            << QVector{sa2, sa1, sa1} << QVector<TGewZahlen>{} << QStringList{"2026-07-18/3", "2026-07-25/5"} << 0
            << 0 << 0 << 0;
        // Holiday draw of the 1960s: one source moves it by a day.
        const TGewZahlen ostern = z({1962, 4, 23}, {4, 9, 17, 22, 31, 40});
        // The source has the same set of numbers in reverse order one day earlier; it is counted
        // in datumAbweichend and the history keeps 23.04.
        QTest::newRow("same draw one day off is listed, not added")
            << QVector{ostern} << QVector{z({1962, 4, 22}, {40, 31, 22, 17, 9, 4})} << QStringList{"1962-04-23/255"}
            << 0 << 1 << 0 << 0;
        QTest::newRow("a week apart is another draw")
            << QVector{ostern} << QVector{z({1962, 4, 30}, {4, 9, 17, 22, 31, 40})}
            << QStringList{"1962-04-23/255", "1962-04-30/255"} << 1 << 0 << 0 << 0;
        // 06.03.1985 is a Wednesday; that draw is counted as skipped and not added.
        QTest::newRow("Wednesday game of 1985 skipped")
            << QVector{sa1} << QVector{z({1985, 3, 6}, {1, 2, 3, 4, 5, 6})} << QStringList{"2026-07-18/3"} << 0 << 0
            << 1 << 0;
        // Superzahl: filled where one was drawn, never lost.
        QTest::newRow("unknown Superzahl filled from 1991 on")
            << QVector{z({1995, 6, 3}, {1, 2, 3, 4, 5, 6})} << QVector{z({1995, 6, 3}, {6, 5, 4, 3, 2, 1}, 8)}
            << QStringList{"1995-06-03/8"} << 0 << 0 << 0 << 0;
        // Before 1991 the source's Superzahl 8 is not taken; the draw keeps 255.
        QTest::newRow("no Superzahl before 1991")
            << QVector{z({1985, 6, 1}, {1, 2, 3, 4, 5, 6})} << QVector{z({1985, 6, 1}, {1, 2, 3, 4, 5, 6}, 8)}
            << QStringList{"1985-06-01/255"} << 0 << 0 << 0 << 0;
        QTest::newRow("source without Superzahl keeps the known one")
            << QVector{sa1} << QVector{z({2026, 7, 18}, {1, 2, 3, 4, 5, 6})} << QStringList{"2026-07-18/3"} << 0 << 0
            << 0 << 0;
        QTest::newRow("another Superzahl is a conflict, mine kept while undecided")
            << QVector{sa1} << QVector{z({2026, 7, 18}, {1, 2, 3, 4, 5, 6}, 9)} << QStringList{"2026-07-18/3"} << 0
            << 0 << 0 << 1;
        // 18.07 differs in one number and is a conflict with the history's version kept; sa2 is
        // new, so the counts are 1 new and 1 conflict.
        QTest::newRow("other numbers are a conflict")
            << QVector{sa1, mi} << QVector{z({2026, 7, 18}, {1, 2, 3, 4, 5, 7}, 3), sa2}
            << QStringList{"2026-07-18/3", "2026-07-22/4", "2026-07-25/5"} << 1 << 0 << 0 << 1;
    }
    // Beyond the counts, every history draw must still be present with its date and its set of
    // numbers (menge), whatever the order of those numbers.
    void regeln() {
        QFETCH(QVector<TGewZahlen>, historie);
        QFETCH(QVector<TGewZahlen>, quelle);
        const ZiehungsMischung m = ZiehungenMischen(historie, quelle);
        QTEST(daten(m.ziehungen), "ergebnis");
        QTEST(static_cast<int>(m.neu.size()), "neu");
        QTEST(static_cast<int>(m.datumAbweichend.size()), "abweichend");
        QTEST(m.uebersprungen, "uebersprungen");
        QTEST(m.offeneKonflikte(), "konflikte");
        // Nothing of the history is ever lost.
        for (const TGewZahlen& h : historie) {
            const bool da = std::any_of(m.ziehungen.begin(), m.ziehungen.end(), [&](const TGewZahlen& g) {
                return g.datum == h.datum && g.menge() == h.menge();
            });
            QVERIFY(da);
        }
    }

    // fuerAlle is the choice applied to every conflict; einzeln, when given, overrides it for
    // 18.07 alone.
    void konfliktEntscheidungen_data() {
        QTest::addColumn<int>("fuerAlle");
        QTest::addColumn<int>("einzeln"); // -1: none for 18.07.
        QTest::addColumn<QStringList>("ergebnis");
        QTest::addColumn<int>("offen");
        const int fragen = int(KonfliktWahl::Fragen), meine = int(KonfliktWahl::EigeneBehalten),
                  quelle = int(KonfliktWahl::QuelleUebernehmen);
        QTest::newRow("ask") << fragen << -1 << QStringList{"1,2,3,4,5,6/3", "7,8,9,10,11,12/4"} << 2;
        // The source wins both dates, but 22.07 keeps the Superzahl 4 because the source gives
        // none.
        QTest::newRow("source wins") << quelle << -1 << QStringList{"1,2,3,4,5,7/9", "7,8,9,10,11,13/4"} << 0;
        QTest::newRow("keep mine") << meine << -1 << QStringList{"1,2,3,4,5,6/3", "7,8,9,10,11,12/4"} << 0;
        // The per-date choice beats "Fragen" for 18.07, so only 22.07 is still open.
        QTest::newRow("one for the source, the rest asks")
            << fragen << quelle << QStringList{"1,2,3,4,5,7/9", "7,8,9,10,11,12/4"} << 1;
        QTest::newRow("one mine, the rest from the source")
            << quelle << meine << QStringList{"1,2,3,4,5,6/3", "7,8,9,10,11,13/4"} << 0;
    }
    void konfliktEntscheidungen() {
        QFETCH(int, fuerAlle);
        QFETCH(int, einzeln);
        const QVector<TGewZahlen> historie{z({2026, 7, 18}, {1, 2, 3, 4, 5, 6}, 3),
                                           z({2026, 7, 22}, {7, 8, 9, 10, 11, 12}, 4)};
        // The second source draw lacks its Superzahl: the known one stays even when the source wins.
        const QVector<TGewZahlen> quelle{z({2026, 7, 18}, {1, 2, 3, 4, 5, 7}, 9),
                                         z({2026, 7, 22}, {7, 8, 9, 10, 11, 13})};
        MischRegeln r;
        r.fuerAlle = KonfliktWahl(fuerAlle);
        if (einzeln >= 0)
            r.einzeln.insert(DatumSchluessel(ausQDate(QDate(2026, 7, 18))), KonfliktWahl(einzeln));
        const ZiehungsMischung m = ZiehungenMischen(historie, quelle, r);
        QStringList ist;
        for (const TGewZahlen& g : m.ziehungen) {
            QStringList n;
            for (auto x : g.GZ)
                n.append(QString::number(x));
            ist.append(n.join(QLatin1Char(',')) + QLatin1Char('/') + QString::number(g.SZ));
        }
        QTEST(ist, "ergebnis");
        QTEST(m.offeneKonflikte(), "offen");
        // Both conflicts are listed whatever was decided, each holding the unchanged history and
        // source draws.
        QCOMPARE(m.konflikte.size(), 2);
        QCOMPARE(m.konflikte[0].eigene, historie[0]);
        QCOMPARE(m.konflikte[0].quelle, quelle[0]);
    }

    // The real history without its last 30 draws, the whole of it at the source.
    void echteDatenOhneLetzte30() {
        // Dropping the last 30 real draws must bring back exactly the full list, with those 30 as
        // new and every local draw counted as the same.
        const QVector<TGewZahlen> alle = test::echteZiehungen();
        QVERIFY(alle.size() > 5000);
        const QVector<TGewZahlen> lokal = alle.mid(0, alle.size() - 30);
        const ZiehungsMischung m = ZiehungenMischen(lokal, alle);
        QCOMPARE(m.ziehungen, alle);
        QCOMPARE(m.neu, alle.mid(alle.size() - 30));
        QCOMPARE(m.gleich, static_cast<int>(lokal.size()));
        QVERIFY(m.konflikte.isEmpty() && m.datumAbweichend.isEmpty());
        // And the other way: the longer history stays as it is.
        const ZiehungsMischung zurueck = ZiehungenMischen(alle, lokal);
        QCOMPARE(zurueck.ziehungen, alle);
        QVERIFY(!zurueck.geaendert);
    }
};
KB_TEST(ZiehungenMischenTest)

class QuotenMischenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A set equal to StandardquotenFuer counts as standard, so the real set replaces it without a
    // conflict and its date is listed in geschrieben.
    void standardWirdErsetzt() {
        const TDate tag = ausQDate(QDate(2026, 7, 18));
        TQuoten standard;
        standard.datum = tag;
        standard.q = StandardquotenFuer(tag).q;
        QVERIFY(QuotenNochStandard(standard));
        TQuoten echt;
        echt.datum = tag;
        echt.q = {0, 0, 1234567890, 123456000, 40000000, 1905000, 453000, 218000, 110000, 60000};
        QVERIFY(!QuotenNochStandard(echt));

        const QuotenMischung m = QuotenMischen({standard}, {echt});
        QCOMPARE(m.quoten, QVector<TQuoten>{echt});
        QCOMPARE(m.geschrieben, QVector<TDate>{tag});
        QCOMPARE(m.offeneKonflikte(), 0);
    }

    // Index 4 is real on both sides but differs, so it is a conflict that keeps the own value
    // until decided; index 5 is still standard locally and is taken from the source in every case.
    void abweichendeEchteQuoteIstKonflikt() {
        const TDate tag = ausQDate(QDate(2025, 12, 20));
        TQuoten meine;
        meine.datum = tag;
        meine.q = StandardquotenFuer(tag).q;
        meine.q[4] = 55555000; // typed in by the player
        TQuoten quelle = meine;
        quelle.q[4] = 66666000;
        quelle.q[5] = 2000000; // was standard: filled without asking

        QuotenMischung m = QuotenMischen({meine}, {quelle});
        QCOMPARE(m.offeneKonflikte(), 1);
        QCOMPARE(m.quoten[0].q[4], Geld(55555000));
        QCOMPARE(m.quoten[0].q[5], Geld(2000000));

        MischRegeln r;
        r.fuerAlle = KonfliktWahl::QuelleUebernehmen;
        m = QuotenMischen({meine}, {quelle}, r);
        QCOMPARE(m.offeneKonflikte(), 0);
        QCOMPARE(m.quoten, QVector<TQuoten>{quelle});
        r.fuerAlle = KonfliktWahl::EigeneBehalten;
        m = QuotenMischen({meine}, {quelle}, r);
        QCOMPARE(m.quoten[0].q[4], Geld(55555000));
        QCOMPARE(m.quoten[0].q[5], Geld(2000000));
    }

    // The local list holds 200 sets starting at index 100; the merge must give the full list, with
    // the other sets written and those 200 counted as the same.
    void fehlendeSaetzeKommenDazu() {
        const QVector<TQuoten> alle = test::echteQuoten();
        QVERIFY(alle.size() > 1000);
        const QuotenMischung m = QuotenMischen(alle.mid(100, 200), alle);
        QCOMPARE(m.quoten, alle);
        QCOMPARE(m.geschrieben.size(), alle.size() - 200);
        QCOMPARE(m.gleich, 200);
    }
};
KB_TEST(QuotenMischenTest)

#include "draw_merge_test.moc"
