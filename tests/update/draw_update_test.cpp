/*
 * Tests which Saturday and Wednesday draws the program expects at a given moment, and how
 * GewinnzahlenStandErmitteln compares them with a loaded history to decide whether a download is
 * worth offering. It also tests how the download base and the GZ.649 address are built from the
 * settings file. Times are passed in explicitly, so the results do not depend on the clock.
 */
#include "core/date.h"
#include "statistics/number_statistics.h"
#include "test_main.h"
#include "update/draw_update.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kb;

namespace {
// A draw on the given day with fixed numbers and Superzahl; only the date matters to these tests.
TGewZahlen ziehung(const QDate& d) {
    TGewZahlen z;
    z.datum = ausQDate(d);
    z.GZ = {1, 2, 3, 4, 5, 6};
    z.SZ = 1;
    return z;
}
} // namespace

class GewinnzahlenStandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void erwarteteZiehung_data() {
        QTest::addColumn<QDateTime>("jetzt");
        QTest::addColumn<QDate>("samstag");
        QTest::addColumn<QDate>("mittwoch");
        // 13.04.2024 is a Saturday, 10.04.2024 a Wednesday.
        QTest::newRow("Samstag 19:59")
            << QDateTime(QDate(2024, 4, 13), QTime(19, 59)) << QDate(2024, 4, 6) << QDate(2024, 4, 10);
        // Up to and including 20:00 on Saturday, the previous Saturday is still expected; from
        // 20:01 the same day counts.
        QTest::newRow("Samstag 20:00")
            << QDateTime(QDate(2024, 4, 13), QTime(20, 0)) << QDate(2024, 4, 6) << QDate(2024, 4, 10);
        QTest::newRow("Samstag 20:01")
            << QDateTime(QDate(2024, 4, 13), QTime(20, 1)) << QDate(2024, 4, 13) << QDate(2024, 4, 10);
        QTest::newRow("Mittwoch 20:30")
            << QDateTime(QDate(2024, 4, 10), QTime(20, 30)) << QDate(2024, 4, 6) << QDate(2024, 4, 10);
        QTest::newRow("Donnerstag 08:00")
            << QDateTime(QDate(2024, 4, 11), QTime(8, 0)) << QDate(2024, 4, 6) << QDate(2024, 4, 10);
        // Just after midnight, the Saturday just past is expected, while the Wednesday stays the
        // one of that week.
        QTest::newRow("Sonntag 00:30")
            << QDateTime(QDate(2024, 4, 14), QTime(0, 30)) << QDate(2024, 4, 13) << QDate(2024, 4, 10);
    }
    void erwarteteZiehung() {
        QFETCH(QDateTime, jetzt);
        QFETCH(QDate, samstag);
        QFETCH(QDate, mittwoch);
        QCOMPARE(ErwarteteZiehung(jetzt, Samstag), samstag);
        QCOMPARE(ErwarteteZiehung(jetzt, Mittwoch), mittwoch);
    }

    void stand_data() {
        QTest::addColumn<QDateTime>("jetzt");
        QTest::addColumn<QString>("standSa");
        QTest::addColumn<QString>("standMi");
        QTest::addColumn<bool>("moeglich");
        QTest::newRow("Donnerstag früh, alles da")
            << QDateTime(QDate(2024, 4, 11), QTime(8, 0)) << "06.04.2024"
            << "10.04.2024" << false;
        QTest::newRow("Samstag 20:30, Ziehung fehlt")
            << QDateTime(QDate(2024, 4, 13), QTime(20, 30)) << "06.04.2024"
            << "10.04.2024" << true;
    }
    void stand() {
        QFETCH(QDateTime, jetzt);
        QFETCH(QString, standSa);
        QFETCH(QString, standMi);
        QFETCH(bool, moeglich);
        ZahlenStatistik s;
        // A Sunday draw at the end belongs to neither day.
        StatistikStart(s, {ziehung(QDate(2024, 4, 3)), ziehung(QDate(2024, 4, 6)),
                           ziehung(QDate(2024, 4, 10)), ziehung(QDate(2024, 4, 7))});
        // Even with the Sunday draw last, the standing is the latest Saturday and Wednesday found
        // in the history. On Saturday evening the expected Saturday is missing, so a download
        // becomes possible.
        const GewinnzahlenStand st = GewinnzahlenStandErmitteln(s, jetzt, QLocale());
        QCOMPARE(st.standSamstag, standSa);
        QCOMPARE(st.standMittwoch, standMi);
        QCOMPARE(st.downloadMoeglich(), moeglich);
    }

    void leereHistorie() {
        ZahlenStatistik s;
        // An empty history gives empty standing texts, yet the expected dates are still computed
        // and a download is offered.
        StatistikStart(s, {});
        const GewinnzahlenStand st =
            GewinnzahlenStandErmitteln(s, QDateTime(QDate(2024, 4, 11), QTime(8, 0)), QLocale());
        QCOMPARE(st.standSamstag, QString());
        QCOMPARE(st.standMittwoch, QString());
        QCOMPARE(st.aktuellSamstag, QStringLiteral("06.04.2024"));
        QCOMPARE(st.aktuellMittwoch, QStringLiteral("10.04.2024"));
        QVERIFY(st.downloadMoeglich());
    }

    void serveradresse() {
        // Without a Server entry, the base is a file URL to the downloads folder below the given
        // path.
        QCOMPARE(DownloadBasis(IniDatei::ausText({}), QStringLiteral("/opt/kb/share/kugelblick/")),
                 QUrl(QStringLiteral("file:///opt/kb/share/kugelblick/downloads/")));
        QCOMPARE(GZDownloadAdresse(DownloadBasis(IniDatei::ausText({}), QStringLiteral("/opt/kb/data/"))),
                 QUrl(QStringLiteral("file:///opt/kb/data/downloads/GZ.649")));
        const IniDatei ini =
            IniDatei::ausText(QStringLiteral("[Update]\nServer=https://example.org/lotto/downloads\n"));
        // A Server value without a trailing slash still gets GZ.649 appended below it, not in
        // place of its last path segment.
        QCOMPARE(GZDownloadAdresse(DownloadBasis(ini, QStringLiteral("/opt/kb/data/"))),
                 QUrl(QStringLiteral("https://example.org/lotto/downloads/GZ.649")));
        // An empty data path yields an invalid address rather than a relative one.
        QVERIFY(!GZDownloadAdresse(DownloadBasis(IniDatei::ausText({}), QString())).isValid());
    }
};
KB_TEST(GewinnzahlenStandTest)

#include "draw_update_test.moc"
