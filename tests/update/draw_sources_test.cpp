/*
 * Checks the two draw-source readers, ArchivJsonLesen for the archive JSON and LottoZiehungenLesen
 * for the Lotto API, along with the small API list readers and the Berlin-day conversion
 * LottoMs/LottoTag. Each reader gets raw bytes, a source name that it quotes in every error text,
 * and a fixed today. It returns a Result holding the draws, a skipped count, quota tables and the
 * dates of draws still waiting for quotas. Good inputs are checked field by field, while bad
 * inputs are table-driven with one exact German message per row.
 */
#include "core/date.h"
#include "test_main.h"
#include "update/draw_sources.h"

#include <QTimeZone>

using namespace kb;

namespace {
// Fixed reference day passed to every reader, so that a date two days later counts as future no
// matter when the tests run.
const TDate Heute = ausQDate(QDate(2026, 12, 14));
// Source names that the readers quote in their error messages; the expected texts below depend on
// them.
const QString Archiv = QStringLiteral("Archiv-JSON");
const QString Lotto = QStringLiteral("Lotto-API");

// Builds one API draw object as raw bytes. drawDate is LottoMs of the day plus 19 hours
// (68,400,000 ms), which still lies on the same Berlin day. zahlen is spliced in verbatim as
// drawNumbersCollection, and rest goes in before the closing brace, so it must start with a comma.
QByteArray lottoZiehung(const QDate& tag, const QByteArray& zahlen, const QByteArray& rest = {}) {
    return "{\"drawDate\":" + QByteArray::number(LottoMs(tag) + 19 * 3600 * 1000) +
           ",\"drawNumbersCollection\":" + zahlen + rest + "}";
}
// Six numbers deliberately out of index order: sorting them by index gives 3, 11, 19, 27, 38, 44,
// which lottoDatumInBerlin expects.
const QByteArray SechsZahlen = "[{\"drawNumber\":44,\"index\":6},{\"drawNumber\":3,\"index\":1},"
                               "{\"drawNumber\":11,\"index\":2},{\"drawNumber\":19,\"index\":3},"
                               "{\"drawNumber\":27,\"index\":4},{\"drawNumber\":38,\"index\":5}]";
} // namespace

class QuellFormateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void archivGut() {
        const QByteArray json = R"({"data":[{"id":1,"date":"09.10.1955","Lottozahl":[3,12,13,16,23,41]},
            {"id":2,"date":"06.03.1985","Lottozahl":[1,2,3,4,5,6,7]},
            {"id":4709,"date":"21.06.2023","Lottozahl":[6,12,19,22,43,47],"Superzahl":6,"unbekannt":true}]})";
        // The seven-number entry is skipped rather than failing the read, and the unknown key in
        // the third entry is ignored.
        const Result<QuellDaten> r = ArchivJsonLesen(json, Archiv, Heute);
        QVERIFY2(r.ok(), qPrintable(r.fehler()));
        QCOMPARE(r->ziehungen.size(), 2);
        QCOMPARE(r->uebersprungen, 1); // the Wednesday game of 1985
        QCOMPARE(zuQDate(r->ziehungen[0].datum), QDate(1955, 10, 9));
        // 255 marks a draw without Superzahl; the first entry has none.
        QCOMPARE(r->ziehungen[0].SZ, std::uint8_t(255));
        QCOMPARE(r->ziehungen[1].GZ, (std::array<std::uint8_t, 6>{6, 12, 19, 22, 43, 47}));
        QCOMPARE(r->ziehungen[1].SZ, std::uint8_t(6));
    }

    // Every bad input names the source and the first bad entry.
    void schlecht_data() {
        QTest::addColumn<int>("format"); // 0 archive, 1 Lotto API draws
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<QString>("meldung");
        // Truncated JSON gets its own "abgebrochen" message instead of a generic parse error.
        QTest::newRow("cut off") << 0 << QByteArray(R"({"data":[{"id":1,"date":"09.10.1955","Lottoz)")
                                 << "Die Quelle \"Archiv-JSON\" liefert unvollständige Daten (abgebrochen).";
        // An HTML page is recognised and reported separately from broken JSON.
        QTest::newRow("web page") << 0 << QByteArray("<!DOCTYPE html><html><body>Wartung</body></html>")
                                  << "Die Quelle \"Archiv-JSON\" liefert eine Web-Seite statt Daten.";
        QTest::newRow("no data list") << 0 << QByteArray(R"({"daten":[]})")
                                      << "Die Quelle \"Archiv-JSON\" liefert keine Liste \"data\" mit Ziehungen.";
        QTest::newRow("five numbers") << 0 << QByteArray(R"({"data":[{"date":"12.12.2026","Lottozahl":[1,2,3,4,5]}]})")
                                      << "Die Quelle \"Archiv-JSON\" liefert für den 12.12.2026 nur 5 Zahlen.";
        QTest::newRow("number 50") << 0 << QByteArray(R"({"data":[{"date":"12.12.2026","Lottozahl":[1,2,3,4,5,50]}]})")
                                   << "Die Quelle \"Archiv-JSON\" liefert für den 12.12.2026 die Zahl 50, die nicht "
                                      "zwischen 1 und 49 liegt.";
        QTest::newRow("repeated") << 0 << QByteArray(R"({"data":[{"date":"12.12.2026","Lottozahl":[1,2,3,4,5,5]}]})")
                                  << "Die Quelle \"Archiv-JSON\" liefert für den 12.12.2026 die Zahl 5 zweimal.";
        // Two days after Heute, so it is rejected as lying in the future.
        QTest::newRow("future") << 0 << QByteArray(R"({"data":[{"date":"16.12.2026","Lottozahl":[1,2,3,4,5,6]}]})")
                                << "Die Quelle \"Archiv-JSON\" liefert für den 16.12.2026 ein Datum in der Zukunft.";
        // Without a readable date, the entry is named by its 1-based position instead of by its
        // day.
        QTest::newRow("not a date") << 0 << QByteArray(R"({"data":[{"date":"gestern","Lottozahl":[1,2,3,4,5,6]}]})")
                                    << "Die Quelle \"Archiv-JSON\" liefert im Eintrag 1 kein gültiges Datum.";
        // A number given as a JSON string is refused, not converted.
        QTest::newRow("number as text")
            << 0 << QByteArray(R"({"data":[{"date":"12.12.2026","Lottozahl":[1,2,3,4,5,"6"]}]})")
            << "Die Quelle \"Archiv-JSON\" liefert für den 12.12.2026 eine Lottozahl, die keine ganze Zahl ist.";
        QTest::newRow("api without drawDate") << 1 << QByteArray(R"([{"drawNumbersCollection":[]}])")
                                              << "Die Quelle \"Lotto-API\" liefert im Eintrag 1 kein Ziehungsdatum "
                                                 "(drawDate).";
        // A single object instead of an array is still read as entry 1, so the reader gets as far
        // as the drawDate type check.
        QTest::newRow("api drawDate as text") << 1 << QByteArray(R"({"drawDate":"2026-12-12"})")
                                              << "Die Quelle \"Lotto-API\" liefert im Eintrag 1 ein Ziehungsdatum, "
                                                 "das keine Zahl ist.";
        QTest::newRow("api without numbers")
            << 1 << lottoZiehung({2026, 12, 12}, "null")
            << "Die Quelle \"Lotto-API\" liefert für den 12.12.2026 keine Lottozahlen (drawNumbersCollection).";
        QTest::newRow("api five numbers")
            << 1 << lottoZiehung({2026, 12, 12}, R"([{"drawNumber":1},{"drawNumber":2},{"drawNumber":3},{"drawNumber":4},{"drawNumber":5}])")
            << "Die Quelle \"Lotto-API\" liefert für den 12.12.2026 nur 5 Zahlen.";
        // Odds given as text with a decimal comma are refused even though they look numeric.
        QTest::newRow("api quota as text")
            << 1
            << lottoZiehung({2026, 12, 12}, SechsZahlen,
                            R"(,"oddsCollection":[{"winningClass":3,"numberOfWinners":4,"odds":"12,50"}])")
            << "Die Quelle \"Lotto-API\" liefert für den 12.12.2026 eine Quote, die keine Zahl ist.";
        // 12 is refused as a Superzahl, while 7 and 4 pass in the tests below.
        QTest::newRow("api Superzahl 12") << 1 << lottoZiehung({2026, 12, 12}, SechsZahlen, R"(,"superNumber":12)")
                                          << "Die Quelle \"Lotto-API\" liefert für den 12.12.2026 eine ungültige "
                                             "Superzahl.";
    }
    // Chooses the reader by the format column so that both share one table; every row must fail
    // with exactly its expected text.
    void schlecht() {
        QFETCH(int, format);
        QFETCH(QByteArray, daten);
        const Result<QuellDaten> r =
            format == 0 ? ArchivJsonLesen(daten, Archiv, Heute) : LottoZiehungenLesen(daten, Lotto, Heute);
        QVERIFY(!r.ok());
        QTEST(r.fehler(), "meldung");
    }

    // Winter and summer draws land on their days, though 00:00 Berlin is the day before in UTC.
    void lottoDatumInBerlin_data() {
        QTest::addColumn<QDate>("tag");
        QTest::newRow("winter") << QDate(2025, 12, 20);
        QTest::newRow("summer") << QDate(2025, 7, 19);
    }
    void lottoDatumInBerlin() {
        QFETCH(QDate, tag);
        // LottoMs gives Berlin midnight, which in UTC is still the previous day in both winter and
        // summer. LottoTag must map it back to the Berlin day, and the reader must date the draw
        // by that day, not by the UTC date.
        const qint64 ms = LottoMs(tag);
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).date(), tag.addDays(-1));
        QCOMPARE(LottoTag(ms), tag);
        const QByteArray json = "[{\"drawDate\":" + QByteArray::number(ms) + ",\"drawNumbersCollection\":" +
                                SechsZahlen + ",\"superNumber\":7}]";
        const Result<QuellDaten> r = LottoZiehungenLesen(json, Lotto, Heute);
        QVERIFY2(r.ok(), qPrintable(r.fehler()));
        QCOMPARE(zuQDate(r->ziehungen.value(0).datum), tag);
        // The drawing order follows "index".
        QCOMPARE(r->ziehungen[0].GZ, (std::array<std::uint8_t, 6>{3, 11, 19, 27, 38, 44}));
        QCOMPARE(r->ziehungen[0].SZ, std::uint8_t(7));
    }

    // Quotas are Geld scaled by 10000: 1003509.34 becomes 10035093400, 12135.4 becomes 121354000
    // and 6 becomes 60000. A class given only by winningClassShortName "6" lands in q[2]. Null
    // odds and zero winners both give 0.
    void lottoQuoten() {
        const QByteArray odds =
            R"(,"superNumber":null,"extraNumber":4,"oddsCollection":[
            {"winningClass":1,"numberOfWinners":0,"odds":0},
            {"winningClassDescription":{"winningClassShortName":"6"},"numberOfWinners":1,"odds":1003509.34},
            {"winningClass":3,"numberOfWinners":12,"odds":12135.4},
            {"winningClass":9,"numberOfWinners":1000,"odds":6},
            {"winningClass":8,"numberOfWinners":2,"odds":null}])";
        Result<QuellDaten> r = LottoZiehungenLesen("[" + lottoZiehung({2026, 12, 12}, SechsZahlen, odds) + "]", Lotto, Heute);
        QVERIFY2(r.ok(), qPrintable(r.fehler()));
        QCOMPARE(r->ziehungen[0].SZ, std::uint8_t(4)); // extraNumber stands in from 2013 on
        QCOMPARE(r->quoten.size(), 1);
        const TQuoten& q = r->quoten[0];
        QCOMPARE(q.q[1], Geld(0));
        QCOMPARE(q.q[2], Geld(10035093400));
        QCOMPARE(q.q[3], Geld(121354000));
        QCOMPARE(q.q[8], Geld(0));
        QCOMPARE(q.q[9], Geld(60000));
        QVERIFY(r->ohneQuoten.isEmpty());

        // No winners yet: the draw waits for its quotas; before 04.05.2013 odds are not taken.
        r = LottoZiehungenLesen(lottoZiehung({2026, 12, 12}, SechsZahlen, R"(,"oddsCollection":[])"), Lotto, Heute);
        QVERIFY(r.ok());
        QCOMPARE(r->ohneQuoten, QVector<TDate>{ausQDate(QDate(2026, 12, 12))});
        // The same odds and extraNumber on an older draw are all dropped, leaving no quota table,
        // no pending date, and SZ at 255.
        r = LottoZiehungenLesen(lottoZiehung({2012, 12, 12}, SechsZahlen, odds), Lotto, Heute);
        QVERIFY(r.ok());
        QVERIFY(r->quoten.isEmpty() && r->ohneQuoten.isEmpty());
        QCOMPARE(r->ziehungen[0].SZ, std::uint8_t(255));
    }

    void lottoEinTag() {
        const QDate tag(2026, 12, 12);
        // When one day is asked for, both an empty array and an empty object mean no draw yet and
        // are not errors.
        for (const QByteArray& leer : {QByteArray("[]"), QByteArray("{}")}) {
            const Result<QuellDaten> r = LottoZiehungenLesen(leer, Lotto, Heute, tag);
            QVERIFY(r.ok() && r->ziehungen.isEmpty());
        }
        // A drawDate a week away from the day asked for is bad input.
        const Result<QuellDaten> r = LottoZiehungenLesen(lottoZiehung({2026, 12, 5}, SechsZahlen), Lotto, Heute, tag);
        QCOMPARE(r.fehler(), "Die Quelle \"Lotto-API\" liefert für den 12.12.2026 eine Ziehung vom 05.12.2026.");
        // The list readers return their values sorted ascending whatever order the source uses;
        // one non-numeric year fails the whole list.
        const Result<QVector<QDate>> tage =
            LottoTageLesen(R"({"days":[{"date":"2025-12-20"},{"date":"2025-12-17"}]})", Lotto);
        QCOMPARE(*tage, (QVector<QDate>{{2025, 12, 17}, {2025, 12, 20}}));
        QCOMPARE(*LottoJahreLesen(R"({"years":[{"year":2025},{"year":1955}]})", Lotto), (QVector<int>{1955, 2025}));
        QVERIFY(!LottoJahreLesen(R"({"years":[{"year":"x"}]})", Lotto).ok());
    }
};
KB_TEST(QuellFormateTest)

#include "draw_sources_test.moc"
