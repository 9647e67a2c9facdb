#include "core/data_set.h"
#include "core/date.h"
#include "core/draw_history.h"
#include "core/ini_file.h"
#include "core/program_state.h"
#include "core/record_file.h"
#include "evaluation/draw_management.h"
#include "evaluation/startup.h"
#include "platform/testing/test_services.h"
#include "statistics/draw_changes.h"
#include "test_http_server.h"
#include "test_main.h"
#include "update_test_support.h"
#include "update/conflict_window.h"
#include "update/update_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace kb;

namespace {

using test::ziehung;
// The three old draws fall on a Saturday, a Wednesday and a Saturday. neu appends the following
// Wednesday and Saturday, so a successful merge reports exactly two new draws.
const QVector<TGewZahlen> alt = test::alteZiehungen();
const QVector<TGewZahlen> neu =
    alt + QVector<TGewZahlen>{ziehung(QDate(2024, 4, 10), 4), ziehung(QDate(2024, 4, 13), 5)};
const QByteArray altBytes = RecordsZuBytes<TGewZahlen>(alt);
const QByteArray neuBytes = RecordsZuBytes<TGewZahlen>(neu);
// Holds only the first old draw. It serves both as a server file that is shorter than the local
// history and as the content of a stale backup.
const QByteArray frueherBytes = RecordsZuBytes<TGewZahlen>(alt.mid(0, 1));

QByteArray lesen(const QString& pfad) { return test::dateiLesen(pfad); }
bool schreiben(const QString& pfad, const QByteArray& b) { return test::dateiSchreiben(pfad, b); }
// Looks up a label by its object name and returns its text. The window's date fields are read this
// way.
QString text(QWidget& w, const char* name) {
    return w.findChild<QLabel*>(QLatin1String(name))->text();
}

} // namespace

// m_dir lives as long as the test object. init empties and rebuilds the data folder below it
// before every test function. gz() and bak() read DatenPfad, so they are meaningful only after
// init has set it.
class UpdateFensterTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString gz() const { return zustand().DatenPfad + GZDateiName; }
    QString bak() const { return zustand().DatenPfad + GZSicherungName; }

    // Stores the base URL and the source "server" in the settings file. The download tests expect
    // the window to request GZ.649 below this base, so basis() "/downloads/" yields "GET
    // /downloads/GZ.649".
    void serverEintragen(const QUrl& basis) {
        IniDatei ini(zustand().einstellungenPfad());
        ini.WriteString(QStringLiteral("Update"), QStringLiteral("Server"), basis.toString());
        ini.WriteString(QStringLiteral("Update"), QStringLiteral("Quelle"), QStringLiteral("server"));
        QVERIFY(ini.speichern().ok());
    }

private Q_SLOTS:
    void initTestCase() {
        test::ohneProxy();
    }

    // Every test starts from three draws both on disk and in memory, with no backup file. Tests
    // that need an empty history remove these themselves.
    void init() {
        test::datenOrdnerEinrichten(m_dir.path());
        QVERIFY(schreiben(gz(), altBytes));
        QVERIFY(GewZahlenNeuLaden(gz()).ok());
    }

    // The server's copy is merged, never put in place of the history; GZ.649.bak is not touched.
    void download_data() {
        // status and koerper are the server's script for /downloads/GZ.649, with one answer per
        // successive request. serverAn false stops the server after its port was entered, so the
        // request meets a closed port. alteSicherung writes a stale backup first. meldung is the
        // expected prefix of the single dialog. gzDanach and bakDanach are the expected file
        // contents, where "fehlt" is what dateiLesen returns for an absent file. anfragen is how
        // many requests the server saw.
        QTest::addColumn<QList<int>>("status");
        QTest::addColumn<QList<QByteArray>>("koerper");
        QTest::addColumn<bool>("serverAn");
        QTest::addColumn<bool>("alteSicherung");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QByteArray>("gzDanach");
        QTest::addColumn<QByteArray>("bakDanach");
        QTest::addColumn<int>("anfragen");
        const QString ok = TFUpdate::TextErfolg + QStringLiteral("\r\r2 neue Ziehungen.");
        const QString gescheitert = TFUpdate::TextGescheitert + QStringLiteral("\r\r");
        const QByteArray html = "<!DOCTYPE html><html><head><title>Wartung</title></head><body>Bitte später."
                                "</body></html>";
        // The two-draw message follows from neu having five draws against the three on disk. No
        // backup is created on success.
        QTest::newRow("Erfolg") << QList<int>{200} << QList<QByteArray>{neuBytes} << true << false << ok
                                << neuBytes << QByteArray("fehlt") << 1;
        // A two-byte body is too short to be a record file, so the history stays as it was.
        QTest::newRow("kürzer als 4 Bytes") << QList<int>{200} << QList<QByteArray>{"GZ"} << true << false
                                            << gescheitert << altBytes << QByteArray("fehlt") << 1;
        QTest::newRow("HTML-Seite mit 200") << QList<int>{200} << QList<QByteArray>{html} << true << false
                                            << gescheitert << altBytes << QByteArray("fehlt") << 1;
        QTest::newRow("404 mit Fehlerseite") << QList<int>{404} << QList<QByteArray>{html} << true << false
                                             << gescheitert << altBytes << QByteArray("fehlt") << 1;
        // Nothing listens on the port, so the server logs zero requests and the history is
        // untouched.
        QTest::newRow("Server aus") << QList<int>{} << QList<QByteArray>{} << false << false << gescheitert
                                    << altBytes << QByteArray("fehlt") << 0;
        // The one draw the server offers is already in the history. The window therefore reports
        // the history as current and keeps all three local draws instead of shrinking the file.
        QTest::newRow("kürzere Datei verkürzt nichts")
            << QList<int>{200} << QList<QByteArray>{frueherBytes} << true << false << TFUpdate::TextAktuell
            << altBytes << QByteArray("fehlt") << 1;
        // An old backup once made the second download replace the history unguarded.
        QTest::newRow("alte Sicherung, Erfolg") << QList<int>{200} << QList<QByteArray>{neuBytes} << true
                                                << true << ok << neuBytes << frueherBytes << 1;
        // A stale backup stays byte for byte as written, whether the download succeeds or offers
        // fewer draws.
        QTest::newRow("alte Sicherung, kürzere Datei")
            << QList<int>{200} << QList<QByteArray>{frueherBytes} << true << true << TFUpdate::TextAktuell
            << altBytes << frueherBytes << 1;
    }
    // TestHttpServer answers from the event loop, so it serves the request only while beendet.wait
    // spins the loop. The clock is a Sunday. The "Aktuell" labels show the Saturday and Wednesday
    // just before it, which are the fourth and fifth draws. The "Stand" labels show the latest
    // Saturday and Wednesday in the history, which are the third and second draws.
    void download() {
        QFETCH(QList<int>, status);
        QFETCH(QList<QByteArray>, koerper);
        QFETCH(bool, serverAn);
        QFETCH(bool, alteSicherung);
        QFETCH(QString, meldung);
        QFETCH(QByteArray, gzDanach);
        QFETCH(QByteArray, bakDanach);
        QFETCH(int, anfragen);

        TestHttpServer server;
        QVERIFY(server.starten());
        // Each status is paired with the body at the same index. Content-Length matches the body,
        // because Antwort's other fields keep their defaults.
        for (int i = 0; i < status.size(); ++i)
            server.antworten[QStringLiteral("/downloads/GZ.649")].append({status[i], koerper[i]});
        serverEintragen(server.basis());
        // The base URL was registered while the server was listening, so the window still knows
        // the now-closed port.
        if (!serverAn)
            server.stoppen();
        if (alteSicherung)
            QVERIFY(schreiben(bak(), frueherBytes));

        test::TestDienste d;
        test::LokalesNetz netz;
        d.dienste.netz = &netz;
        d.uhr.zeit = QDateTime(QDate(2024, 4, 14), QTime(10, 0)); // Sunday
        TFUpdate w(d.dienste);
        w.show();
        QCOMPARE(text(w, "LStandSo"), QStringLiteral("06.04.2024"));
        QCOMPARE(text(w, "LStandMi"), QStringLiteral("03.04.2024"));
        QCOMPARE(text(w, "LAktuellSo"), QStringLiteral("13.04.2024"));
        QCOMPARE(text(w, "LAktuellMi"), QStringLiteral("10.04.2024"));
        auto* knopf = w.findChild<QPushButton*>(QStringLiteral("Bupdate"));
        QVERIFY(knopf->isEnabled());

        QSignalSpy beendet(&w, &TFUpdate::downloadBeendet);
        QTest::mouseClick(knopf, Qt::LeftButton);
        QVERIFY(!knopf->isEnabled()); // no second download while one runs
        QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("BCalc"))->isEnabled()); // nor a check
        QVERIFY(beendet.wait(20000));
        // Every outcome, failures included, produces exactly one dialog, and it is of type
        // Information.
        QCOMPARE(d.dialoge.texte().size(), 1);
        QVERIFY2(d.dialoge.texte()[0].startsWith(meldung), qPrintable(d.dialoge.texte()[0]));
        QCOMPARE(d.dialoge.meldungen[0].art, Nachricht::Information);
        QCOMPARE(lesen(gz()), gzDanach);
        QCOMPARE(lesen(bak()), bakDanach);
        QCOMPARE(server.anfragen.size(), anfragen);
        for (const QString& a : server.anfragen)
            QCOMPARE(a, QStringLiteral("GET /downloads/GZ.649"));
        // The temporary download file is gone after success and after every failure.
        QVERIFY(!QFile::exists(zustand().TempDatei));
        // The history in memory is the file's, and the dates follow it.
        QCOMPARE(beendet.first().first().toBool(), gzDanach != altBytes);
        QCOMPARE(RecordsZuBytes<TGewZahlen>(zustand().GewZahlen), gzDanach);
        // After a success the history reaches the newest expected Saturday, so the update button
        // turns off. On every other outcome it stays enabled for a retry.
        const bool erfolg = gzDanach == neuBytes;
        QCOMPARE(text(w, "LStandSo"), erfolg ? QStringLiteral("13.04.2024") : QStringLiteral("06.04.2024"));
        QCOMPARE(knopf->isEnabled(), !erfolg);
    }

    // The scripted network reports offline. The window must stop before fetching anything: abrufe
    // stays empty, the file is unchanged and no backup appears.
    void ohneInternetNichtsAngefasst() {
        test::TestDienste d;
        d.netz.istOnline = false;
        serverEintragen(QUrl(QStringLiteral("https://example.org/downloads/")));
        TFUpdate w(d.dienste);
        w.show();
        QSignalSpy beendet(&w, &TFUpdate::downloadBeendet);
        w.BupdateClick();
        QVERIFY(beendet.wait(5000));
        QCOMPARE(d.dialoge.texte(),
                 QStringList{"Für den Download der Installations-Datei muss eine Verbindung zum "
                             "Internet bestehen.\r\rIch breche ab."});
        QVERIFY(d.netz.abrufe.isEmpty());
        QCOMPARE(lesen(gz()), altBytes);
        QVERIFY(!QFile::exists(bak()));
    }

    // The scripted network has a full answer ready, but downloadLaeuft() is still true after the
    // click, so the answer arrives only through the event loop. Closing first tests that nothing
    // is written once the window is gone.
    void schliessenWaehrendDesDownloadsStelltWiederHer() {
        test::TestDienste d;
        serverEintragen(QUrl(QStringLiteral("https://example.org/downloads/")));
        d.netz.antworten.insert(QStringLiteral("https://example.org/downloads/GZ.649"), {true, neuBytes, {}});
        auto* w = new TFUpdate(d.dienste);
        w->show();
        w->BupdateClick();
        QVERIFY(w->downloadLaeuft());
        QVERIFY(!QFile::exists(bak())); // nothing is moved aside
        w->close();                     // destroyed on close
        // Forces the window's deferred deletion now, so the file checks below run after it has
        // been destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(lesen(gz()), altBytes);
        QVERIFY(!QFile::exists(bak()));
        QCoreApplication::processEvents(); // the aborted request ends without anyone listening
        // The answer arrived after the window had died, and the history in memory still holds the
        // three old draws.
        QCOMPARE(zustand().GewZahlen, alt);
    }

    // The settings select the archive source with its own address, and the window must show both
    // on opening. The gap search is enabled only for the Lotto API. The cancel button is off while
    // no download runs.
    void quellenwahl() {
        IniDatei ini(zustand().einstellungenPfad());
        ini.WriteString(QStringLiteral("Update"), QStringLiteral("Quelle"), QStringLiteral("archiv"));
        ini.WriteString(QStringLiteral("Update"), QStringLiteral("ArchivAdresse"), QStringLiteral("http://spiegel.example/a.json"));
        QVERIFY(ini.speichern().ok());
        test::TestDienste d;
        TFUpdate w(d.dienste);
        w.show();
        auto* quelle = w.findChild<QComboBox*>(QStringLiteral("CBQuelle"));
        auto* adresse = w.findChild<QLineEdit*>(QStringLiteral("EAdresse"));
        auto* luecken = w.findChild<QPushButton*>(QStringLiteral("BLuecken"));
        QCOMPARE(quelle->currentText(), QStringLiteral("Archiv-JSON"));
        QCOMPARE(adresse->text(), QStringLiteral("http://spiegel.example/a.json"));
        QVERIFY(!luecken->isEnabled()); // the walk over the years is the Lotto API's
        // Index 0 is the Lotto API. Its address field starts empty and shows the default host as a
        // placeholder.
        quelle->setCurrentIndex(0);
        QCOMPARE(quelle->currentText(), QStringLiteral("Lotto-API"));
        QCOMPARE(adresse->text(), QString());
        QCOMPARE(adresse->placeholderText(), QStringLiteral("https://www.lotto.de"));
        QVERIFY(luecken->isEnabled());
        QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("BAbbrechen"))->isEnabled());
        // Starting writes the choice: the command line and the start-up check use it.
        adresse->setText(QStringLiteral("http://127.0.0.1:9"));
        // Offline makes the click stop before any fetch, but only after the choice has been saved.
        // The archive address written earlier is kept beside the new Lotto address.
        d.netz.istOnline = false;
        w.BupdateClick();
        const IniDatei danach(zustand().einstellungenPfad());
        QCOMPARE(danach.ReadString(QStringLiteral("Update"), QStringLiteral("Quelle"), {}), QStringLiteral("lotto"));
        QCOMPARE(danach.ReadString(QStringLiteral("Update"), QStringLiteral("LottoAdresse"), {}),
                 QStringLiteral("http://127.0.0.1:9"));
        QCOMPARE(danach.ReadString(QStringLiteral("Update"), QStringLiteral("ArchivAdresse"), {}),
                 QStringLiteral("http://spiegel.example/a.json"));
    }

    // The source disagrees on a draw: nothing written until the user chose in the conflict list.
    void konfliktliste_data() {
        // The three ways out of the conflict list: take the source's draws, keep the local ones,
        // or close the list without choosing.
        QTest::addColumn<bool>("quelleWaehlen");
        QTest::addColumn<bool>("schliessen");
        QTest::newRow("Quelle übernehmen") << true << false;
        QTest::newRow("Meine behalten") << false << false;
        QTest::newRow("Liste geschlossen") << true << true;
    }
    void konfliktliste() {
        QFETCH(bool, quelleWaehlen);
        QFETCH(bool, schliessen);
        serverEintragen(QUrl(QStringLiteral("https://example.org/downloads/")));
        // The source changes the first number of the second old draw (index 1) from 2 to 49. All
        // other old draws match, and draws four and five are new, so exactly one conflict row is
        // expected, dated like alt[1].
        QVector<TGewZahlen> quelle = neu;
        quelle[1].GZ[0] = 49; // the source's version of the second draw
        test::TestDienste d;
        d.uhr.zeit = QDateTime(QDate(2024, 4, 14), QTime(10, 0));
        d.netz.antworten.insert(QStringLiteral("https://example.org/downloads/GZ.649"),
                                {true, RecordsZuBytes<TGewZahlen>(quelle), {}});
        TFUpdate w(d.dienste);
        w.show();
        QSignalSpy beendet(&w, &TFUpdate::downloadBeendet);
        w.BupdateClick();
        // The list opens asynchronously once the scripted answer arrives, so QTRY_VERIFY polls
        // while processing events.
        QTRY_VERIFY(w.findChild<TFKonflikte*>() != nullptr);
        auto* liste = w.findChild<TFKonflikte*>();
        auto* tabelle = liste->findChild<QTableWidget*>(QStringLiteral("GKonflikte"));
        QCOMPARE(tabelle->rowCount(), 1);
        QCOMPARE(tabelle->item(0, 0)->text(), DatumText(alt[1].datum, zustand().LandesFormat));
        QCOMPARE(lesen(gz()), altBytes);
        QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("Bupdate"))->isEnabled());
        // Closing without a choice ends the download once, with the open-conflicts text as the
        // only dialog, and the file stays as it was.
        if (schliessen) {
            liste->close();
            QCOMPARE(beendet.size(), 1);
            QCOMPARE(d.dialoge.texte(), QStringList{TFUpdate::TextKonflikteOffen});
            QCOMPARE(lesen(gz()), altBytes);
            return;
        }
        QTest::mouseClick(liste->findChild<QPushButton*>(quelleWaehlen ? QStringLiteral("BAlleQuelle")
                                                                      : QStringLiteral("BAlleMeine")),
                          Qt::LeftButton);
        QTest::mouseClick(liste->findChild<QPushButton*>(QStringLiteral("BOK")), Qt::LeftButton);
        QCOMPARE(beendet.size(), 1);
        // Either choice adds the two new draws. Only "take the source" also replaces the second
        // draw with the source's version.
        QVector<TGewZahlen> erwartet = neu;
        if (quelleWaehlen)
            erwartet[1] = quelle[1];
        QCOMPARE(zustand().GewZahlen, erwartet);
        QCOMPARE(lesen(gz()), RecordsZuBytes<TGewZahlen>(erwartet));
        QVERIFY(d.dialoge.texte().value(0).startsWith(TFUpdate::TextErfolg));
    }

    // Cancelling ends the download at once, with one signal and the cancel text. processEvents
    // then lets the scripted answer arrive, and it must change neither the file nor the history in
    // memory. The cancel button is off again afterwards.
    void abbrechenSchreibtNichts() {
        serverEintragen(QUrl(QStringLiteral("https://example.org/downloads/")));
        test::TestDienste d;
        d.netz.antworten.insert(QStringLiteral("https://example.org/downloads/GZ.649"), {true, neuBytes, {}});
        TFUpdate w(d.dienste);
        w.show();
        QSignalSpy beendet(&w, &TFUpdate::downloadBeendet);
        w.BupdateClick();
        auto* abbrechen = w.findChild<QPushButton*>(QStringLiteral("BAbbrechen"));
        QVERIFY(abbrechen->isEnabled());
        QTest::mouseClick(abbrechen, Qt::LeftButton);
        QCOMPARE(beendet.size(), 1);
        QCOMPARE(d.dialoge.texte(), QStringList{TFUpdate::TextAbgebrochen});
        QCoreApplication::processEvents();
        QCOMPARE(lesen(gz()), altBytes);
        QCOMPARE(zustand().GewZahlen, alt);
        QVERIFY(!abbrechen->isEnabled());
    }

    // fragen sets DownloadFragen. antwort is queued for the dialog, and -1 queues nothing because
    // no question is asked.
    void leereHistorieMitFrage_data() {
        QTest::addColumn<bool>("fragen");
        QTest::addColumn<int>("antwort");
        QTest::newRow("Frage, Nein") << true << int(Antwort::Nein);
        QTest::newRow("Frage, Ja") << true << int(Antwort::Ja);
        QTest::newRow("schon zugestimmt") << false << -1;
    }
    // Deleting the file and clearing memory, then announcing the change, makes the window open on
    // an empty history. The question is asked as soon as the window is shown, so the dialog texts
    // are checked right after show().
    void leereHistorieMitFrage() {
        QFETCH(bool, fragen);
        QFETCH(int, antwort);
        QFile::remove(gz());
        zustand().GewZahlen.clear();
        GewZahlenGeaendert(true);
        zustand().DownloadFragen = fragen;
        serverEintragen(QUrl(QStringLiteral("https://example.org/downloads/")));
        test::TestDienste d;
        d.uhr.zeit = QDateTime(QDate(2024, 4, 14), QTime(10, 0)); // Sunday
        d.netz.antworten.insert(QStringLiteral("https://example.org/downloads/GZ.649"), {true, neuBytes, {}});
        if (antwort >= 0)
            d.dialoge.antworten.enqueue(Antwort(antwort));
        TFUpdate w(d.dienste);
        QSignalSpy beendet(&w, &TFUpdate::downloadBeendet);
        w.show();
        QStringList erwartet;
        if (fragen)
            erwartet.append(
                QStringLiteral("Es fehlen jegliche Gewinnreihen.\r\rSoll ich deren Download gleich "
                               "starten?"));
        // With "Nein" nothing is fetched. The "Stand" labels stay empty, while the "Aktuell"
        // labels still come from the clock, and the button remains usable.
        if (antwort == int(Antwort::Nein)) {
            QCOMPARE(d.dialoge.texte(), erwartet);
            QCOMPARE(text(w, "LStandSo"), QString());
            QCOMPARE(text(w, "LStandMi"), QString());
            QCOMPARE(text(w, "LAktuellSo"), QStringLiteral("13.04.2024"));
            QCOMPARE(text(w, "LAktuellMi"), QStringLiteral("10.04.2024"));
            QVERIFY(w.findChild<QPushButton*>(QStringLiteral("Bupdate"))->isEnabled());
            QVERIFY(d.netz.abrufe.isEmpty());
            return;
        }
        QVERIFY(beendet.wait(5000));
        // From an empty history all five draws count as new, and there is no old file to back up.
        erwartet.append(TFUpdate::TextErfolg + QStringLiteral("\r\r%1 neue Ziehungen.").arg(neu.size()));
        QCOMPARE(d.dialoge.texte(), erwartet);
        QCOMPARE(d.netz.abrufe.size(), 1);
        QCOMPARE(zustand().GewZahlen, neu);
        QVERIFY(!QFile::exists(bak())); // there was nothing to move aside
        QCOMPARE(text(w, "LStandMi"), QStringLiteral("10.04.2024"));
        QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("Bupdate"))->isEnabled());
    }

    // The real start-up path runs against the program's own data set: the test data folder is
    // deleted and the environment variable points the program at KB_DATENSATZ_DIR. Start-up copies
    // the start files but not GZ.649, so the history begins empty while the quota list is already
    // loaded.
    void ersterStartLaedtMitgelieferteZiehungen() {
        // A new user: no data folder yet, the program beside its data set, the download answered "Ja".
        const QString daten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                              QStringLiteral("/Kugelblick/");
        QDir(daten).removeRecursively();
        qputenv("KUGELBLICK_DATENSATZ", KB_DATENSATZ_DIR);
        zustand() = Programmzustand{};
        test::TestDienste d;
        test::LokalesNetz netz;
        d.dienste.netz = &netz;
        d.dialoge.antworten.enqueue(Antwort::Ja);
        Programmstart start(d.dienste);
        start.ausfuehren();
        // Unset right after start-up, so later tests do not see the variable.
        qunsetenv("KUGELBLICK_DATENSATZ");
        QCOMPARE(zustand().DatenPfad, daten);
        for (const QString& name : DatensatzStartDateien)
            QCOMPARE(lesen(daten + name), lesen(QStringLiteral(KB_DATENSATZ_DIR "/") + name));
        QVERIFY(!QFile::exists(daten + GZDateiName));
        QCOMPARE(zustand().QuotenListe.size(), 1322);
        QVERIFY(zustand().GewZahlen.isEmpty());

        // The queued "Ja" answers the first-start question from startablauf, which opens FUpdate.
        // The spy waits for the history change that the download announces to everyone listening.
        QSignalSpy geladen(&Ziehungsmeldungen::instanz(), &Ziehungsmeldungen::gewZahlenGeaendert);
        start.hauptfenster()->show();
        // The start window's hand-over asks the first-start question.
        start.hauptfenster()->startablauf();
        QCOMPARE(d.dialoge.texte().value(0), TextDownloadFrage);
        QVERIFY(start.router().FensterOffen(QStringLiteral("FUpdate")));
        QVERIFY(geladen.wait(20000));
        // After loading, the main window's combo box lists every draw, with the newest one
        // selected, and the label shows the count with a thousands separator. The stored file
        // equals the data set's GZ.649.
        QCOMPARE(zustand().GewZahlen.size(), 5031);
        auto* combo = start.hauptfenster()->findChild<QComboBox*>(QStringLiteral("Combo1"));
        QCOMPARE(combo->count(), 5031);
        QCOMPARE(combo->currentText(), QStringLiteral("22.07.2026"));
        QCOMPARE(start.hauptfenster()->findChild<QLabel*>(QStringLiteral("LZT"))->text(),
                 QStringLiteral("  5.031 Gewinnreihen"));
        QCOMPARE(lesen(daten + GZDateiName), lesen(QStringLiteral(KB_DATENSATZ_DIR "/GZ.649")));
        // The success dialog comes after the history signal, so QTRY_COMPARE waits for it. All
        // windows except the main window are then deleted so that none outlive the test.
        QTRY_COMPARE(d.dialoge.texte().size(), 2);
        QCOMPARE(d.dialoge.texte().at(1), TFUpdate::TextErfolg + QStringLiteral("\r\r5031 neue Ziehungen."));
        for (QWidget* w : start.router().alleFenster())
            if (w != start.hauptfenster())
                delete w;
    }
};
KB_TEST(UpdateFensterTest)

#include "update_window_test.moc"
