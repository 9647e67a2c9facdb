/*
 * Tests the automatic draw update. It covers counting the missing draws from the newest stored
 * draw and the clock, and the status line built from that count. It also covers the single
 * first-start question, the behaviour when the source cannot be reached, and doing nothing without
 * permission. Tests share the global zustand(), reset at each start, and write the settings file
 * and draw files into temporary directories before the main window is built, since the window
 * reads them. A local TestHttpServer serves the draw file when the fake services are given a real
 * QtNetwork.
 */
#include "core/date.h"
#include "core/draw_history.h"
#include "core/ini_file.h"
#include "core/program_state.h"
#include "core/record_file.h"
#include "evaluation/main_window.h"
#include "evaluation/window_router.h"
#include "platform/http_network.h"
#include "platform/testing/test_services.h"
#include "test_http_server.h"
#include "test_main.h"
#include "update/auto_check.h"
#include "update/auto_update.h"

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace kb;

namespace {

// Builds one draw record from a date, the six numbers and the SZ value.
TGewZahlen gz(const QDate& d, std::array<std::uint8_t, 6> z, std::uint8_t sz) {
    TGewZahlen g;
    g.datum = ausQDate(d);
    g.GZ = z;
    g.SZ = sz;
    return g;
}

// Sa 05.12., Mi 09.12., Sa 12.12.2026.
const QVector<TGewZahlen> Alle = {gz(QDate(2026, 12, 5), {1, 2, 3, 4, 5, 6}, 1),
                                  gz(QDate(2026, 12, 9), {3, 11, 19, 27, 38, 44}, 7),
                                  gz(QDate(2026, 12, 12), {7, 8, 9, 10, 11, 12}, 3)};

} // namespace

class AutomatikTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    // With the newest draw on a Saturday, the following Wednesday's draw counts as missing only
    // from 20:00 on: at 19:59 the data is current, at 20:01 one draw is missing.
    void stand_data() {
        QTest::addColumn<QDate>("neueste");
        QTest::addColumn<QDateTime>("jetzt");
        QTest::addColumn<int>("fehlend");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("aktuell") << QDate(2026, 12, 12) << QDateTime(QDate(2026, 12, 14), QTime(12, 0)) << 0
                                 << "Stand 12.12.2026 – aktuell";
        QTest::newRow("Mittwoch 19:59") << QDate(2026, 12, 12) << QDateTime(QDate(2026, 12, 16), QTime(19, 59))
                                        << 0 << "Stand 12.12.2026 – aktuell";
        QTest::newRow("Mittwoch 20:01") << QDate(2026, 12, 12) << QDateTime(QDate(2026, 12, 16), QTime(20, 1))
                                        << 1 << "1 Ziehung fehlt – Jetzt aktualisieren";
        QTest::newRow("Datensatz vom Juli") << QDate(2026, 7, 22) << QDateTime(QDate(2026, 12, 14), QTime(12, 0))
                                            << 41 << "41 Ziehungen fehlen – Jetzt aktualisieren";
        // An invalid date leaves the list empty; the count stays 0 but the line reports no draws
        // instead of "aktuell".
        QTest::newRow("keine Ziehungen") << QDate() << QDateTime(QDate(2026, 12, 14), QTime(12, 0)) << 0
                                         << "Keine Ziehungen – Jetzt aktualisieren";
    }
    void stand() {
        QFETCH(QDate, neueste);
        QFETCH(QDateTime, jetzt);
        QFETCH(int, fehlend);
        QFETCH(QString, zeile);
        QVector<TGewZahlen> v;
        if (neueste.isValid())
            v.append(gz(neueste, {1, 2, 3, 4, 5, 6}, 0));
        // The clock is passed in, so the missing count depends only on the arguments and not on
        // the real time.
        const ZiehungsStand s = ZiehungsStandErmitteln(v, {}, jetzt);
        QCOMPARE(s.fehlend, fehlend);
        QCOMPARE(StandZeile(s, StandArt::Ruhig), zeile);
        // The offline line names the newest draw's date, so it is only checked when such a draw
        // exists.
        if (neueste.isValid())
            QCOMPARE(StandZeile(s, StandArt::Offline),
                     QStringLiteral("Offline – Stand ") + neueste.toString(QStringLiteral("dd.MM.yyyy")));
    }

    // First start: the data set's history comes in without a question, then the one question;
    // "Nein" leaves the network untouched, "Ja" fetches the rest in the background.
    void ersterStart_data() {
        QTest::addColumn<bool>("ja");
        QTest::newRow("Nein") << false;
        QTest::newRow("Ja") << true;
    }
    void ersterStart() {
        QFETCH(bool, ja);
        TestHttpServer server;
        QVERIFY(server.starten());
        TestHttpServer::Antwort antwort;
        // The server answers the draw file path with all three records, so a fetch brings in the
        // two that the data set lacks.
        antwort.body = RecordsZuBytes<TGewZahlen>(Alle);
        server.antworten.insert(QStringLiteral("/downloads/GZ.649"), {antwort});

        QTemporaryDir dir;
        zustand() = Programmzustand{};
        zustand().DatenPfad = dir.filePath(QStringLiteral("daten/"));
        zustand().DatensatzPfad = dir.filePath(QStringLiteral("datensatz/"));
        QVERIFY(QDir().mkpath(zustand().DatenPfad));
        QVERIFY(QDir().mkpath(zustand().DatensatzPfad + QStringLiteral("downloads")));
        // The data set holds only the first draw; the first start imports it silently, leaving two
        // draws missing.
        QVERIFY(GZDateiSchreiben(zustand().DatensatzPfad + QStringLiteral("downloads/GZ.649"), Alle.mid(0, 1)));
        {
            // The block scope finishes saving the settings before the window reads them.
            IniDatei ini(zustand().einstellungenPfad());
            ini.WriteString(QStringLiteral("Update"), QStringLiteral("Quelle"), QStringLiteral("server"));
            ini.WriteString(QStringLiteral("Update"), QStringLiteral("Server"), server.basis().toString());
            QVERIFY(ini.speichern());
        }

        test::TestDienste d;
        QtNetwork netz;
        // The real network replaces the fake one so that requests reach the local server.
        d.dienste.netz = &netz;
        d.uhr.zeit = QDateTime(QDate(2026, 12, 14), QTime(12, 0));
        Fensterverwaltung router;
        TFAuswertung w(d.dienste, router);
        w.automatikErlauben();
        // Permission is granted but the start sequence is held back, so show() asks nothing and
        // loads nothing yet.
        w.startablaufAufschieben();
        w.show();
        QVERIFY(d.dialoge.meldungen.isEmpty()); // nothing is asked behind the start window
        QCOMPARE(zustand().GewZahlen.size(), 0);

        // The answer is queued before startablauf, because the fake dialogs take it when the
        // question is asked.
        d.dialoge.antworten.enqueue(ja ? Antwort::Ja : Antwort::Nein);
        w.startablauf();
        QCOMPARE(d.dialoge.meldungen.size(), 1);
        QVERIFY(d.dialoge.meldungen[0].text.startsWith(TextAutomatikFrage));
        QVERIFY(d.dialoge.meldungen[0].text.contains(server.basis().toString()));
        // The answer is stored in the settings either way, so the question is not repeated.
        QCOMPARE(AutomatikEinstellung(IniDatei(zustand().einstellungenPfad())), std::optional<bool>(ja));
        auto* stand = w.findChild<QLabel*>(QStringLiteral("LStand"));
        if (!ja) {
            QCOMPARE(zustand().GewZahlen, Alle.mid(0, 1));
            QVERIFY(server.anfragen.isEmpty());
            // After "Nein" only the imported draw is present and the server saw no request.
            QVERIFY(stand->text().startsWith(QStringLiteral("2 Ziehungen fehlen – ")));
            return;
        }
        QVERIFY(w.automatik()->laeuft());
        // While the fetch runs, the line shows the newest stored draw's date followed by "suche".
        QVERIFY(stand->text().startsWith(QStringLiteral("Stand 05.12.2026 – suche")));
        QTRY_VERIFY_WITH_TIMEOUT(!w.automatik()->laeuft(), 5000);
        QCOMPARE(zustand().GewZahlen, Alle);
        // The fetched draws are also written to the data path, not only held in memory.
        QCOMPARE(*GZDateiLesen(zustand().DatenPfad + GZDateiName), Alle);
        QCOMPARE(stand->text(), QStringLiteral("Stand 12.12.2026 – aktuell"));
        // The background fetch adds no message; the question stays the only one.
        QCOMPARE(d.dialoge.meldungen.size(), 1);
    }

    // Offline or an unreachable source: the line says so, no message box, nothing changes.
    void quelleNichtErreichbar() {
        TestHttpServer server;
        QVERIFY(server.starten());
        const QUrl basis = server.basis();
        // Starting and then stopping the server yields a URL where nothing is listening.
        server.stoppen();

        QTemporaryDir dir;
        zustand() = Programmzustand{};
        zustand().DatenPfad = dir.path() + QLatin1Char('/');
        QVERIFY(GZDateiSchreiben(zustand().DatenPfad + GZDateiName, Alle.mid(0, 2)));
        {
            IniDatei ini(zustand().einstellungenPfad());
            ini.WriteString(QStringLiteral("Update"), QStringLiteral("Quelle"), QStringLiteral("server"));
            ini.WriteString(QStringLiteral("Update"), QStringLiteral("Server"), basis.toString());
            // With Automatisch already set, no question is asked and the check starts on show().
            ini.WriteBool(QStringLiteral("Update"), QStringLiteral("Automatisch"), true);
            QVERIFY(ini.speichern());
        }
        test::TestDienste d;
        QtNetwork netz;
        d.dienste.netz = &netz;
        d.uhr.zeit = QDateTime(QDate(2026, 12, 14), QTime(12, 0));
        Fensterverwaltung router;
        TFAuswertung w(d.dienste, router);
        w.automatikErlauben();
        w.show();
        // The failed attempt must end on its own within the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!w.automatik()->laeuft(), 5000);
        auto* stand = w.findChild<QLabel*>(QStringLiteral("LStand"));
        // The offline line names the newest stored draw, the second of the two.
        QCOMPARE(stand->text(), QStringLiteral("Offline – Stand 09.12.2026"));
        QVERIFY(d.dialoge.meldungen.isEmpty());
        // A failed check leaves the stored file unchanged.
        QCOMPARE(*GZDateiLesen(zustand().DatenPfad + GZDateiName), Alle.mid(0, 2));

        // The system reports no connection: not even a request.
        test::TestDienste d2;
        d2.netz.istOnline = false;
        d2.uhr.zeit = d.uhr.zeit;
        AutomatischesUpdate a(d2.dienste);
        // pruefen returns false when the system reports no connection.
        QVERIFY(!a.pruefen());
        QCOMPARE(a.zeile(), QStringLiteral("Offline – Stand 09.12.2026"));
    }

    // Without the program's permission (tests, the self-test) nothing is asked and nothing fetched.
    void ohneErlaubnisNichts() {
        QTemporaryDir dir;
        zustand() = Programmzustand{};
        zustand().DatenPfad = dir.path() + QLatin1Char('/');
        QVERIFY(GZDateiSchreiben(zustand().DatenPfad + GZDateiName, Alle.mid(0, 2)));
        test::TestDienste d;
        d.uhr.zeit = QDateTime(QDate(2026, 12, 14), QTime(12, 0));
        Fensterverwaltung router;
        // automatikErlauben is not called, so the window has no permission to check.
        TFAuswertung w(d.dienste, router);
        w.show();
        QVERIFY(d.dialoge.meldungen.isEmpty());
        QVERIFY(!w.automatik()->laeuft());
        QVERIFY(d.netz.abrufe.isEmpty());
        // The status line is still computed from local data: with two stored draws, one is
        // missing.
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("LStand"))->text().startsWith(
            QStringLiteral("1 Ziehung fehlt – ")));
    }
};
KB_TEST(AutomatikTest)

#include "auto_update_test.moc"
