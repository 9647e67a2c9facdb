/*
 * Drives the update window TFUpdate through its buttons against a local TestHttpServer or the fake
 * network of test::TestDienste, covering the flow Prüfen, Download, Installation. Before each
 * test, init gives it a fresh data folder with a one-draw history and a program path containing a
 * space. The settings file's [Update] Server entry points the window at the server. Dialogs, shell
 * calls and fetches are recorded by the fake services, so the tests compare message texts, button
 * states, files in DatenPfad and the requests the server saw. programmDownloadBeendet marks the
 * end of each asynchronous step and must be awaited before checking.
 */
#include "core/date.h"
#include "core/draw_history.h"
#include "core/ini_file.h"
#include "core/program_state.h"
#include "core/record_file.h"
#include "platform/testing/test_services.h"
#include "statistics/draw_changes.h"
#include "test_http_server.h"
#include "test_main.h"
#include "update/program_update.h"
#include "update/update_window.h"
#include "update_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace kb;

namespace {

// Version records written byte by byte: 8 unused bytes, the length, 15 text bytes.
QByteArray versionen(const QList<QByteArray>& texte) {
    // Same layout as VersionsDatei output with zero filler; each text's size goes into the length
    // byte, so texts must stay within 15 bytes.
    QByteArray r;
    for (const QByteArray& t : texte)
        r += QByteArray(8, '\0') + static_cast<char>(t.size()) + t.leftJustified(15, '\0');
    return r;
}

// The check's failure text, ending in a carriage return; the download rows use
// TFUpdate::TextGescheitert instead.
const QString TextGescheitert = QStringLiteral("Die Aktualisierung hat leider nicht geklappt.\r");

// Returns null when no button has that object name.
QPushButton* knopf(QWidget& w, const char* name) {
    return w.findChild<QPushButton*>(QLatin1String(name));
}
QString text(QWidget& w, const char* name) {
    return w.findChild<QLabel*>(QLatin1String(name))->text();
}

} // namespace

class ProgrammUpdateFensterTest : public QObject {
    Q_OBJECT
private:
    // Lives as long as the test object; init sets up the data folder in it before each test.
    QTemporaryDir m_dir;
    // Where the check stores the downloaded version file and the download stores the installer,
    // both inside DatenPfad.
    QString versionsDatei() const { return zustand().DatenPfad + QStringLiteral("verinfos.k2b"); }
    QString installer() const { return zustand().DatenPfad + QStringLiteral("Update.exe"); }

    // Writes [Update] Server into the settings file the window reads, so that every fetch goes to
    // basis.
    void serverEintragen(const QUrl& basis) {
        IniDatei ini(zustand().einstellungenPfad());
        ini.WriteString(QStringLiteral("Update"), QStringLiteral("Server"), basis.toString());
        QVERIFY(ini.speichern().ok());
    }

    // A server offering version 1.8.0.0 with this installer and its right checksum.
    void installerAnbieten(TestHttpServer& server, const QByteArray& exe) {
        // Each append queues one answer for that path. The checksum here is the bare hex digest
        // without a file name.
        server.antworten[QStringLiteral("/downloads/verinfos.k2b")].append({200, versionen({"1.8.0.0"})});
        server.antworten[QStringLiteral("/downloads/kbupdate.exe")].append({200, exe});
        server.antworten[QStringLiteral("/downloads/kbupdate.sha256")].append({200, Sha256Hex(exe)});
        serverEintragen(server.basis());
    }

    // Runs "Prüfen" and waits for its outcome.
    static void pruefen(TFUpdate& w) {
        QSignalSpy fertig(&w, &TFUpdate::programmDownloadBeendet);
        QTest::mouseClick(knopf(w, "BCalc"), Qt::LeftButton);
        // 20 s bound; the test fails if the signal never comes.
        QVERIFY(fertig.wait(20000));
    }

    // "Prüfen", then "Download" of a checked installer; "Installation" is offered afterwards.
    static void installerLaden(TFUpdate& w) {
        // Reuses pruefen, so the download starts only after a check has found 1.8.0.0.
        pruefen(w);
        QSignalSpy fertig(&w, &TFUpdate::programmDownloadBeendet);
        QTest::mouseClick(knopf(w, "BDown"), Qt::LeftButton);
        QVERIFY(fertig.wait(20000));
        QVERIFY(knopf(w, "BSetup")->isEnabled());
    }

private Q_SLOTS:
    void initTestCase() { test::ohneProxy(); }

    void init() {
        test::datenOrdnerEinrichten(m_dir.path());
        // The space in the program path shows up later in dialog texts and in the hand-off script.
        zustand().ProgrammPfad = QStringLiteral("/opt/Kugel Blick/");
        // A history, so that opening the window asks nothing.
        TGewZahlen z;
        z.datum = ausQDate(QDate(2024, 4, 10));
        z.GZ = {1, 2, 3, 4, 5, 6};
        QVERIFY(
            test::dateiSchreiben(zustand().DatenPfad + GZDateiName, RecordsZuBytes<TGewZahlen>(QVector{z})));
        // The history file is written and then reloaded, so the window finds draws and asks
        // nothing.
        QVERIFY(GewZahlenNeuLaden(zustand().DatenPfad + GZDateiName).ok());
    }

    void neuesFenster() {
        test::TestDienste d;
        TFUpdate w(d.dienste);
        w.show();
        // The installed version is shown at once; the available one appears only after a check.
        QCOMPARE(text(w, "PiVersion"), QStringLiteral("1.7.0.0"));
        QCOMPARE(text(w, "PvVersion"), QString());
        QVERIFY(knopf(w, "BCalc")->isEnabled());
        QVERIFY(!knopf(w, "BDown")->isEnabled());
        QVERIFY(!knopf(w, "BSetup")->isEnabled());
        QCOMPARE(knopf(w, "BCalc")->text(), QStringLiteral("Prüfen"));
        QCOMPARE(knopf(w, "BDown")->text(), QStringLiteral("Download"));
        QCOMPARE(knopf(w, "BSetup")->text(), QStringLiteral("Installation"));
        QStringList texte;
        // All label texts are collected so that the fixed captions are found whichever label holds
        // them.
        for (const QLabel* l : w.findChildren<QLabel*>())
            texte << l->text();
        for (const char* t :
             {"Installierte Version", "Verfügbare Version",
              "Wenn online eine aktuellere Version verfügbar ist, wird der Download-Button aktiv.",
              "Nach dem Download wird der Installations-Button aktiv."})
            QVERIFY2(texte.contains(QString::fromUtf8(t)), t);
    }

    void pruefen_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<bool>("serverAn");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("download");
        QTest::addColumn<QStringList>("meldungen");
        const QStringList keine, fehler{TextGescheitert};
        QTest::newRow("zuletzt die eigene Version")
            << 200 << versionen({"1.9.0.0", "1.7.0.0"}) << true << "1.7.0.0" << false << keine;
        // The trailing space makes the version differ from the installed one, so Download becomes
        // enabled.
        QTest::newRow("Leerzeichen dahinter")
            << 200 << versionen({"1.7.0.0 "}) << true << "1.7.0.0 " << true << keine;
        QTest::newRow("neuere Version")
            << 200 << versionen({"1.7.0.0", "1.8.0.0"}) << true << "1.8.0.0" << true << keine;
        // Download is enabled for any differing version, older ones included.
        QTest::newRow("ältere Version")
            << 200 << versionen({"1.6.0.0"}) << true << "1.6.0.0" << true << keine;
        QTest::newRow("404") << 404 << QByteArray("<html>Not Found</html>") << true << "" << false << fehler;
        QTest::newRow("Fehlerseite mit 200")
            << 200 << QByteArray("<html><body>Wartungsarbeiten</body></html>") << true << "" << false
            << fehler;
        // 20 bytes are less than one 24-byte record.
        QTest::newRow("kein ganzer Eintrag") << 200 << QByteArray(20, '\1') << true << "" << false << fehler;
        QTest::newRow("kürzer als 4 Bytes") << 200 << QByteArray("1.7") << true << "" << false << fehler;
        // The server is stopped after being entered, so the request fails at connection level.
        QTest::newRow("Server aus") << 200 << QByteArray() << false << "" << false << fehler;
    }
    void pruefen() {
        QFETCH(int, status);
        QFETCH(QByteArray, datei);
        QFETCH(bool, serverAn);
        QFETCH(QString, version);
        QFETCH(bool, download);
        QFETCH(QStringList, meldungen);

        TestHttpServer server;
        QVERIFY(server.starten());
        server.antworten[QStringLiteral("/downloads/verinfos.k2b")].append({status, datei});
        serverEintragen(server.basis());
        if (!serverAn)
            server.stoppen();
        // A stale copy from an earlier check must not be read.
        QVERIFY(test::dateiSchreiben(versionsDatei(), versionen({"0.1"})));

        test::TestDienste d;
        test::LokalesNetz netz;
        d.dienste.netz = &netz;
        TFUpdate w(d.dienste);
        w.show();
        QSignalSpy fertig(&w, &TFUpdate::programmDownloadBeendet);
        QTest::mouseClick(knopf(w, "BCalc"), Qt::LeftButton);
        // The click clears the network cache exactly once and removes the stale version file
        // before any answer arrives.
        QCOMPARE(netz.cacheGeleert, 1);
        QVERIFY(!QFile::exists(versionsDatei()));
        // One download at a time: the downloads share the temporary file.
        QVERIFY(!knopf(w, "BCalc")->isEnabled());
        QVERIFY(!knopf(w, "Bupdate")->isEnabled());
        QVERIFY(fertig.wait(20000));

        // Successful rows show no dialog, and each failing row shows exactly one, always of kind
        // Information.
        QCOMPARE(d.dialoge.texte(), meldungen);
        for (const auto& m : d.dialoge.meldungen)
            QCOMPARE(m.art, Nachricht::Information);
        QCOMPARE(text(w, "PvVersion"), version);
        QCOMPARE(knopf(w, "BDown")->isEnabled(), download);
        QVERIFY(!knopf(w, "BSetup")->isEnabled());
        QVERIFY(knopf(w, "BCalc")->isEnabled());
        // On success the version file keeps the served bytes unchanged; otherwise the expected
        // content is "fehlt". The temporary download file is gone in every case.
        QCOMPARE(test::dateiLesen(versionsDatei()), meldungen.isEmpty() ? datei : QByteArray("fehlt"));
        QVERIFY(!QFile::exists(zustand().TempDatei));
        // A check requests only the version file, never the installer or the checksum.
        for (const QString& a : server.anfragen)
            QCOMPARE(a, QStringLiteral("GET /downloads/verinfos.k2b"));
    }

    void pruefenOhneInternet() {
        test::TestDienste d;
        d.netz.istOnline = false;
        serverEintragen(QUrl(QStringLiteral("https://example.org/downloads/")));
        TFUpdate w(d.dienste);
        w.show();
        // Called directly instead of by mouse. The offline check comes before any fetch, so
        // nothing is requested and no download is left running.
        w.BCalcClick();
        QCOMPARE(d.dialoge.texte(),
                 QStringList{"Für die Aktualisierung muss eine Verbindung zum Internet bestehen."});
        QVERIFY(d.netz.abrufe.isEmpty());
        QVERIFY(!w.programmDownloadLaeuft());
        QVERIFY(knopf(w, "BCalc")->isEnabled());
    }

    void mitgelieferterServerBietetNichtsAn() {
        // No Server is entered here, so the check uses the fallback base. The version file shipped
        // with the data set must offer exactly the running VersionText: no dialog and no download.
        zustand().DatensatzPfad = QStringLiteral(KB_DATENSATZ_DIR "/");
        test::TestDienste d;
        test::LokalesNetz netz;
        d.dienste.netz = &netz;
        TFUpdate w(d.dienste);
        w.show();
        pruefen(w);
        QCOMPARE(d.dialoge.texte(), QStringList());
        QCOMPARE(text(w, "PvVersion"), VersionText);
        QVERIFY(!knopf(w, "BDown")->isEnabled());
    }

    void installerDownload_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QByteArray>("summe"); // published checksum; empty: none on the server
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<bool>("installation");
        QTest::addColumn<int>("abrufe"); // requests for the installer
        // A 4-byte MZ header plus 3000 bytes is long enough, whereas the two-byte "MZ" row is
        // refused as too short.
        const QByteArray exe = QByteArray("MZ\x90\0", 4) + QByteArray(3000, 'x');
        // The checksum is published in sha256sum style, and the installer path is requested twice
        // in this row.
        QTest::newRow("Erfolg") << 200 << exe << Sha256Hex(exe) + "  kbupdate.exe\n" << QStringList() << true << 2;
        QTest::newRow("404") << 404 << QByteArray("<html>Not Found</html>") << Sha256Hex(exe)
                             << QStringList{TFUpdate::TextGescheitert} << false << 1;
        QTest::newRow("zu kurz") << 200 << QByteArray("MZ") << Sha256Hex(exe) << QStringList{TFUpdate::TextGescheitert}
                                 << false << 1;
        // Without a checksum on the server, the installer is never requested.
        QTest::newRow("keine Prüfsumme")
            << 200 << exe << QByteArray() << QStringList{PruefsummeFehltText()} << false << 0;
        // A checksum of other bytes: the installer is fetched but then rejected with
        // PruefsummeFalschText.
        QTest::newRow("Prüfsumme passt nicht")
            << 200 << exe << Sha256Hex(exe + "x") << QStringList{PruefsummeFalschText()} << false << 2;
    }
    void installerDownload() {
        QFETCH(int, status);
        QFETCH(QByteArray, inhalt);
        QFETCH(QByteArray, summe);
        QFETCH(QStringList, meldungen);
        QFETCH(bool, installation);
        QFETCH(int, abrufe);

        TestHttpServer server;
        QVERIFY(server.starten());
        server.antworten[QStringLiteral("/downloads/verinfos.k2b")].append({200, versionen({"1.8.0.0"})});
        server.antworten[QStringLiteral("/downloads/kbupdate.exe")].append({status, inhalt});
        if (!summe.isEmpty())
            server.antworten[QStringLiteral("/downloads/kbupdate.sha256")].append({200, summe});
        serverEintragen(server.basis());
        // An old installer in the data folder, which the download click must remove before
        // anything arrives.
        QVERIFY(test::dateiSchreiben(installer(), "altes Update"));

        test::TestDienste d;
        test::LokalesNetz netz;
        d.dienste.netz = &netz;
        // Heap-allocated because it is closed and disposed of mid-test before a second window is
        // built.
        auto* w = new TFUpdate(d.dienste);
        w->show();
        pruefen(*w);
        QVERIFY(knopf(*w, "BDown")->isEnabled());

        QSignalSpy fertig(w, &TFUpdate::programmDownloadBeendet);
        QTest::mouseClick(knopf(*w, "BDown"), Qt::LeftButton);
        QVERIFY(!QFile::exists(installer())); // the old installer goes first
        QVERIFY(!knopf(*w, "BDown")->isEnabled());
        QVERIFY(fertig.wait(20000));
        QCOMPARE(fertig.size(), 1); // checksum and installer are one download for the user
        QCOMPARE(d.dialoge.texte(), meldungen);
        QCOMPARE(knopf(*w, "BSetup")->isEnabled(), installation);
        QCOMPARE(test::dateiLesen(installer()), installation ? inhalt : QByteArray("fehlt"));
        // Counts only installer requests; the checksum path does not contain "kbupdate.exe".
        QCOMPARE(server.anfragen.filter(QStringLiteral("kbupdate.exe")).size(), abrufe);

        // A new window offers nothing until it has checked again.
        w->close();
        // Processes any deferred deletion posted by the close, so the old window is gone before
        // the new one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TFUpdate neu(d.dienste);
        neu.show();
        // Neither the checked version nor the downloaded installer carries over to the new window.
        QCOMPARE(text(neu, "PvVersion"), QString());
        QVERIFY(!knopf(neu, "BDown")->isEnabled());
        QVERIFY(!knopf(neu, "BSetup")->isEnabled());
    }

    // Where the program comes as a package, "Installation" names the version and opens the page.
    void installationAlsPaket() {
        TestHttpServer server;
        QVERIFY(server.starten());
        const QByteArray exe(4000, 'p');
        installerAnbieten(server, exe);
        {
            IniDatei ini(zustand().einstellungenPfad());
            // Downloadseite is the page that the package install opens and names.
            ini.WriteString(QStringLiteral("Update"), QStringLiteral("Downloadseite"),
                            QStringLiteral("https://example.org/kugelblick/"));
            QVERIFY(ini.speichern().ok());
        }
        test::TestDienste d;
        test::LokalesNetz netz;
        d.dienste.netz = &netz;
        TFUpdate w(d.dienste);
        // In package mode, Installation shows a message naming the version and opens the page
        // instead of running the installer.
        w.setzeInstallationsArt(InstallationsArt::Paket);
        w.show();
        installerLaden(w);
        QTest::mouseClick(knopf(w, "BSetup"), Qt::LeftButton);
        QCOMPARE(d.dialoge.texte(),
                 QStringList{PaketInstallationText(QStringLiteral("1.8.0.0"),
                                                   QUrl(QStringLiteral("https://example.org/kugelblick/")))});
        QVERIFY(d.dialoge.texte().first().contains(QStringLiteral("Version 1.8.0.0")));
        // The fake shell records the opened page as a single url: call.
        QCOMPARE(d.shell.aufrufe, QStringList{"url:https://example.org/kugelblick/"});
    }

    void downloadOhneInternet() {
        test::TestDienste d;
        serverEintragen(QUrl(QStringLiteral("https://example.org/downloads/")));
        d.netz.antworten.insert(QStringLiteral("https://example.org/downloads/verinfos.k2b"),
                                {true, versionen({"2.0.0.0"}), {}});
        TFUpdate w(d.dienste);
        w.show();
        pruefen(w);
        QVERIFY(knopf(w, "BDown")->isEnabled());
        // Going offline between check and download makes the click stop before anything is
        // fetched.
        d.netz.istOnline = false;
        QTest::mouseClick(knopf(w, "BDown"), Qt::LeftButton);
        QCOMPARE(d.dialoge.texte(),
                 QStringList{"Für den Download der Installations-Datei muss eine Verbindung "
                             "zum Internet bestehen.\r\rIch breche ab."});
        QCOMPARE(d.netz.abrufe.size(), 2); // only the check's
        QVERIFY(!knopf(w, "BSetup")->isEnabled());
    }

    // An installer changed after its download is deleted instead of started.
    void veraenderterInstallerWirdGeloescht() {
        TestHttpServer server;
        QVERIFY(server.starten());
        const QByteArray exe(4000, 'v');
        installerAnbieten(server, exe);
        test::TestDienste d;
        test::LokalesNetz netz;
        d.dienste.netz = &netz;
        TFUpdate w(d.dienste);
        w.setzeInstallationsArt(InstallationsArt::Installer);
        w.show();
        installerLaden(w);
        // Overwrites the downloaded installer with extra bytes so that it no longer matches its
        // checksum.
        QVERIFY(test::dateiSchreiben(installer(), exe + "fremd"));
        // BSetupClick hashes the file again before starting it; on a mismatch it deletes the file,
        // shows PruefsummeFalschText and makes no shell call.
        w.BSetupClick();
        QCOMPARE(d.dialoge.texte(), QStringList{PruefsummeFalschText()});
        QVERIFY(!QFile::exists(installer()));
        QVERIFY(d.shell.aufrufe.isEmpty());
        QVERIFY(!knopf(w, "BSetup")->isEnabled());
    }

    void installation_data() {
        QTest::addColumn<int>("antwort");
        // installerStartet is what the fake shell returns for opening a file, and skriptDatei
        // decides whether a hand-off script file can be created.
        QTest::addColumn<bool>("installerStartet");
        QTest::addColumn<bool>("skriptDatei");
        QTest::newRow("Nein") << int(Antwort::Nein) << true << true;
        QTest::newRow("Ja, Installer startet nicht") << int(Antwort::Ja) << false << true;
        QTest::newRow("Ja") << int(Antwort::Ja) << true << true;
        QTest::newRow("Ja, kein Skript möglich") << int(Antwort::Ja) << true << false;
    }
    void installation() {
        QFETCH(int, antwort);
        QFETCH(bool, installerStartet);
        QFETCH(bool, skriptDatei);
        TestHttpServer server;
        QVERIFY(server.starten());
        const QByteArray exe(4000, 'i');
        installerAnbieten(server, exe);
        test::TestDienste d;
        test::LokalesNetz netz;
        d.dienste.netz = &netz;
        // The queued answer is consumed by the first question dialog.
        d.dialoge.antworten.enqueue(Antwort(antwort));
        d.shell.erfolg = installerStartet;
        d.shell.skriptDateiMoeglich = skriptDatei;
        TFUpdate w(d.dienste);
        w.setzeInstallationsArt(InstallationsArt::Installer);
        w.show();
        installerLaden(w);
        w.BSetupClick();

        const QString D = zustand().DatenPfad;
        // The confirmation question always comes first and names DatenPfad as the folder holding
        // Update.exe; the rows differ only in what follows.
        QStringList erwartet{
            "Um die Installation durchführen zu können, muss das Programm jetzt geschlossen werden. Die "
            "Programm-Datei wird gelöscht und das Update gestartet. Wenn etwas schief läuft, bitte das "
            "Update "
            "manuell durch Doppelklick auf die Datei \"Update.exe\" im Verzeichnis " +
            D + " starten.\r\rSoll fortgefahren werden?"};
        QStringList aufrufe;
        // Nein: no shell call at all, only a notice naming the installer and the program file to
        // delete by hand.
        if (antwort == int(Antwort::Nein)) {
            erwartet
                << "Installation wurde auf Ihren Wunsch abgebrochen. Sie  könnnen das Update manuell durch "
                   "Doppelklick auf die Datei \"Update.exe\" im Verzeichnis " +
                       D +
                       " starten.\r\rZuvor muss das Programm geschlossen und die Datei \"kugelblick\" im "
                       "Verzeichnis /opt/Kugel Blick/ gelöscht werden.";
        } else if (!installerStartet) {
            // Starting Update.exe fails, so nothing further is tried.
            aufrufe << "datei:" + D + "Update.exe";
            erwartet
                << "Update konnte nicht gestartet werden. Bitte schließen Sie das Programm und starten Sie "
                   "das Update manuell durch Doppelklick auf die Datei \"Update.exe\" im Verzeichnis " +
                       D + ".";
        } else if (!skriptDatei) {
            // The script file cannot be created (nothing follows skriptdatei:), yet the program
            // still quits at once and shows UebergabeNichtMoeglich.
            aufrufe << "datei:" + D + "Update.exe"
                    << "skriptdatei:"
                    << "sofortBeenden";
            erwartet << UebergabeNichtMoeglich(
                d.shell.programm,
                QStringLiteral("Im Ordner für temporäre Dateien lässt sich keine Datei anlegen."));
        } else {
            // The script path is taken from the second recorded shell call, after its prefix.
            const QString skript = d.shell.aufrufe.value(1).mid(QStringLiteral("skriptdatei:").size());
            QVERIFY(QFileInfo(skript).fileName().startsWith(QStringLiteral("uis")));
            // The order is: start the installer, create the script file, write-protect the program
            // file, start the script, quit at once.
            aufrufe << "datei:" + D + "Update.exe"
                    << "skriptdatei:" + skript << "schreibschutz:/opt/Kugel Blick/kugelblick"
                    << "skript:" + skript << "sofortBeenden";
            Uebergabe u;
            u.programmDatei = QStringLiteral("/opt/Kugel Blick/kugelblick");
            u.programmOrdner = QStringLiteral("/opt/Kugel Blick/");
            u.skript = skript;
            // The expected script is rebuilt from the same values, so the window must have passed
            // process 4242 and the program file path, which appears single-quoted.
            u.prozess = 4242;
            const QByteArray inhalt = test::dateiLesen(skript);
            QCOMPARE(inhalt, UebergabeSkript(u));
            QVERIFY(inhalt.contains("f='/opt/Kugel Blick/kugelblick'\n"));
            QVERIFY(inhalt.contains("kill -0 4242"));
        }
        QCOMPARE(d.dialoge.texte(), erwartet);
        // The first dialog always offers Ja and Nein.
        QCOMPARE(d.dialoge.meldungen[0].knoepfe, Knoepfe::JaNein);
        QCOMPARE(d.shell.aufrufe, aufrufe);
    }
};
KB_TEST(ProgrammUpdateFensterTest)

#include "program_update_window_test.moc"
