#include "platform/qt_services.h"
#include "test_main.h"
#include "update/program_update.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace kb;

namespace {

// One version record written byte by byte: 8 unused bytes, the length, 15 text bytes.
QByteArray record(const QByteArray& text, int laenge = -1, char fuellung = '\0') {
    // The filler is 0x7f so that the reader must ignore those 8 bytes. laenge overrides the length
    // byte to build invalid records, and fuellung fills the unused text bytes.
    QByteArray r(8, '\x7f');
    r += static_cast<char>(laenge < 0 ? text.size() : laenge);
    r += text.left(15).leftJustified(15, fuellung);
    return r;
}

// Reports success only if the file opened and every byte was written.
bool schreiben(const QString& pfad, const QByteArray& b) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

} // namespace

class ProgrammUpdateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void version_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("version");
        QTest::newRow("ein Eintrag") << record("1.7.0.0") << true << "1.7.0.0";
        // Only the last complete record counts, so a newer version earlier in the file is ignored.
        QTest::newRow("der letzte zählt") << record("9.0.0.0") + record("1.7.0.0") << true << "1.7.0.0";
        QTest::newRow("Leerzeichen bleibt") << record("1.7.0.0 ") << true << "1.7.0.0 ";
        // The length byte decides where the text ends; the 'x' padding after "1.8" is never read.
        QTest::newRow("Bytes nach dem Text zählen nicht") << record("1.8", -1, 'x') << true << "1.8";
        QTest::newRow("Länge 15") << record("1.7.0.0-beta.12") << true << "1.7.0.0-beta.12";
        QTest::newRow("Länge 0") << record("") << true << "";
        // 10 trailing bytes are less than one 24-byte record and are ignored.
        QTest::newRow("angebrochener Eintrag am Ende")
            << record("1.8.0.0") + QByteArray(10, '\3') << true << "1.8.0.0";
        // Text bytes are decoded as Latin-1, so byte 0xE4 becomes ä.
        QTest::newRow("Latin-1") << record("1.8\xe4") << true << QStringLiteral("1.8ä");
        // 23 bytes are one short of a record, so there is no version at all.
        QTest::newRow("kein ganzer Eintrag") << QByteArray(23, '\1') << false << "";
        QTest::newRow("leer") << QByteArray() << false << "";
        // A length above 15 cannot fit the text field and makes the file invalid.
        QTest::newRow("Länge 16") << record("1.7.0.0", 16) << false << "";
        QTest::newRow("Fehlerseite") << QByteArray("<html><head><title>Fehler</title></head></html>") << false
                                     << "";
    }
    void version() {
        QFETCH(QByteArray, datei);
        QFETCH(bool, ok);
        QFETCH(QString, version);
        const Result<QString> v = VerfuegbareVersion(datei);
        QCOMPARE(v.ok(), ok);
        // A failure must carry a non-empty message for the user.
        if (ok)
            QCOMPARE(*v, version);
        else
            QVERIFY(!v.fehler().isEmpty());
    }

    void versionsDateiRundreise() {
        const QByteArray b = VersionsDatei({QStringLiteral("1.6.0.0"), QStringLiteral("1.7.0.0")});
        // VersionsDatei writes zero filler, so the expected bytes replace record's 0x7f filler
        // with zeros.
        QCOMPARE(b, record("1.6.0.0").replace(0, 8, QByteArray(8, '\0')) +
                        record("1.7.0.0").replace(0, 8, QByteArray(8, '\0')));
        QCOMPARE(*VerfuegbareVersion(b), QStringLiteral("1.7.0.0"));
    }

    void adressen() {
        const QUrl basis(QStringLiteral("http://127.0.0.1:8080/downloads/"));
        QCOMPARE(VersionsAdresse(basis).toString(),
                 QStringLiteral("http://127.0.0.1:8080/downloads/verinfos.k2b"));
        QCOMPARE(InstallerAdresse(basis).toString(),
                 QStringLiteral("http://127.0.0.1:8080/downloads/kbupdate.exe"));
        QCOMPARE(PruefsummenAdresse(basis).toString(),
                 QStringLiteral("http://127.0.0.1:8080/downloads/kbupdate.sha256"));
        // An empty download page falls back to the base; a set one is trimmed of surrounding
        // spaces.
        QCOMPARE(DownloadSeite(QString(), basis), basis);
        QCOMPARE(DownloadSeite(QStringLiteral(" https://example.org/kugelblick "), basis),
                 QUrl(QStringLiteral("https://example.org/kugelblick")));
    }

    void pruefsumme_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("summe"); // empty: refused
        // Rows compare against this lower-case hex; PruefsummeLesen returns the 64 digits in lower
        // case even when they were given in upper case.
        const QByteArray hex = Sha256Hex("test");
        QTest::newRow("nur hex") << hex << hex;
        QTest::newRow("mit Zeilenende") << hex + "\n" << hex;
        // A sha256sum-style line with upper-case digits, two spaces, a file name and CRLF. Only
        // the leading 64 digits are taken, and leading spaces are skipped as well.
        QTest::newRow("wie sha256sum, gross") << hex.toUpper() + "  kbupdate.exe\r\n" << hex;
        QTest::newRow("Leerzeichen davor") << "  " + hex + "\n" << hex;
        // Only the first line is read, so a blank first line fails even though the second line is
        // valid.
        QTest::newRow("zweite Zeile zählt nicht") << "\n" + hex << QByteArray();
        // It takes exactly 64 hex digits: 63 digits, 65 digits, or a non-hex character all fail.
        QTest::newRow("zu kurz") << hex.left(63) << QByteArray();
        QTest::newRow("zu lang") << hex + "0" << QByteArray();
        QTest::newRow("kein hex") << hex.left(63) + "g" << QByteArray();
        QTest::newRow("Fehlerseite") << QByteArray("<html>Not Found</html>") << QByteArray();
        QTest::newRow("leer") << QByteArray() << QByteArray();
    }
    void pruefsumme() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, summe);
        const Result<QByteArray> r = PruefsummeLesen(text);
        // Every failure, whatever its cause, reports the same PruefsummeFehltText.
        QCOMPARE(r.ok(), !summe.isEmpty());
        if (r)
            QCOMPARE(*r, summe);
        else
            QCOMPARE(r.fehler(), PruefsummeFehltText());
    }

    void sha256() {
        // Checks Sha256Hex against the digest of "test" as 64 lower-case hex digits.
        QCOMPARE(Sha256Hex("test"), QByteArray("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"));
    }

    void shellZitat_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("Leerzeichen") << "/opt/Kugel Blick/kugelblick";
        QTest::newRow("Hochkomma") << "/home/o'brien/it's here";
        // Substitutions, backticks and backslashes must come back as plain text, not be expanded
        // or run by the shell.
        QTest::newRow("Dollar, Backtick, Backslash") << "/a/$HOME/`id`/\\n/$(rm -rf x)";
        QTest::newRow("Anführungszeichen, Stern") << "/a/\"b\"/*/;&|<>";
        QTest::newRow("Zeilenumbruch") << "/a/b\nc";
        QTest::newRow("Umlaut") << "/home/jürgen/Lotto";
        QTest::newRow("leer") << "";
    }
    void shellZitat() {
        // The shell itself must read the quoted text back unchanged.
        QFETCH(QString, text);
        QProcess sh;
        sh.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("printf '%s' ") + ShellZitat(text)});
        QVERIFY(sh.waitForFinished(10000));
        // The output is decoded as UTF-8, which also checks the umlaut row.
        QCOMPARE(QString::fromUtf8(sh.readAllStandardOutput()), text);
    }

    void batchSkript() {
        Uebergabe u;
        // The percent sign and the spaces test batch quoting: % must appear doubled, and paths get
        // backslashes and double quotes.
        u.programmDatei = QStringLiteral("C:/Program Files/Kugel 100%/Kugelblick.exe");
        u.programmOrdner = QStringLiteral("C:/Program Files/Kugel 100%/");
        u.skript = QStringLiteral("C:/Users/Jo Do/AppData/Local/Temp/uis1A2B.bat");
        const QString s = QString::fromLocal8Bit(UebergabeSkript(u, SkriptArt::Batch));
        const QString f = QStringLiteral("\"C:\\Program Files\\Kugel 100%%\\Kugelblick.exe\"");
        QVERIFY(s.contains(QStringLiteral("\r\n:Label1\r\ndel ") + f));
        QVERIFY(s.contains(QStringLiteral("if not exist ") + f + QStringLiteral(" goto Label2")));
        // With wartezeitSekunden left at its default, the loop limit written into the script is
        // 120.
        QVERIFY(s.contains(QStringLiteral("if %n% geq 120 goto Label2")));
        // The folder is removed after the file, and its path keeps the trailing backslash inside
        // the quotes.
        QVERIFY(s.contains(QStringLiteral("rmdir \"C:\\Program Files\\Kugel 100%%\\\"")));
        // The script's own path is quoted too.
        QVERIFY(s.endsWith(
            QStringLiteral("\r\ndel \"C:\\Users\\Jo Do\\AppData\\Local\\Temp\\uis1A2B.bat\"\r\n")));
    }

    // The hand-off script really run by /bin/sh on a dummy program in a folder whose name needs quoting.
    void uebergabeSkript_data() {
        QTest::addColumn<bool>("programmEndet");
        QTest::addColumn<bool>("weitereDatei");
        QTest::addColumn<int>("wartezeit");
        QTest::addColumn<bool>("dateiWeg");
        QTest::addColumn<bool>("ordnerWeg");
        QTest::newRow("Programm endet") << true << false << 120 << true << true;
        QTest::newRow("Ordner nicht leer") << true << true << 120 << true << false;
        // With a wait of 1 and a program that never ends, the script gives up and leaves both file
        // and folder.
        QTest::newRow("Programm endet nie") << false << false << 1 << false << false;
    }
    void uebergabeSkript() {
        QFETCH(bool, programmEndet);
        QFETCH(bool, weitereDatei);
        QFETCH(int, wartezeit);
        QFETCH(bool, dateiWeg);
        QFETCH(bool, ordnerWeg);
        QTemporaryDir tmp;
        // The folder name holds a space, single quotes, $HOME and backticks, all of which the
        // script must treat literally.
        const QString ordner = tmp.path() + QStringLiteral("/Mein Programm 'alt' $HOME `x`/");
        QVERIFY(QDir().mkpath(ordner));
        const QString datei = ordner + QStringLiteral("kugel blick");
        // Dummy content; the file only has to exist.
        QVERIFY(schreiben(datei, "\x7f"
                                 "ELF dummy"));
        if (weitereDatei)
            QVERIFY(schreiben(ordner + QStringLiteral("Kugelblick.qhc"), "hilfe"));

        // Stands for the running program until it is killed.
        QProcess programm;
        // sleep 60 outlives every wait in the test, so only kill ends it. Its process id is the
        // one the script waits for.
        programm.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(programm.waitForStarted());

        Uebergabe u;
        u.programmDatei = datei;
        u.programmOrdner = ordner;
        u.skript = tmp.path() + QStringLiteral("/uis skript.sh");
        u.prozess = programm.processId();
        u.wartezeitSekunden = wartezeit;
        // The script is written to disk and run from there, as in real use, so that its
        // self-deletion can be checked.
        QVERIFY(schreiben(u.skript, UebergabeSkript(u, SkriptArt::Posix)));

        QProcess sh;
        sh.setWorkingDirectory(tmp.path());
        sh.start(QStringLiteral("/bin/sh"), {u.skript});
        QVERIFY(sh.waitForStarted());
        if (programmEndet) {
            // Nothing is deleted while the program runs.
            QVERIFY(!sh.waitForFinished(1500));
            QVERIFY(QFile::exists(datei));
            programm.kill();
            QVERIFY(programm.waitForFinished());
        }
        QVERIFY(sh.waitForFinished(20000));
        QCOMPARE(sh.exitStatus(), QProcess::NormalExit);
        // Empty stderr, including in the row where the folder stays because it is not empty.
        QCOMPARE(sh.readAllStandardError(), QByteArray());
        QCOMPARE(!QFile::exists(datei), dateiWeg);
        QCOMPARE(!QDir(ordner).exists(), ordnerWeg);
        QVERIFY(!QFile::exists(u.skript));
        QVERIFY(QDir(tmp.path()).exists()); // nothing above the program folder is touched
        programm.kill();
        programm.waitForFinished();
    }

    void qtShellStartetSkriptImEigenenOrdner() {
        QtShell shell;
        // skriptDateiAnlegen creates a fresh uis*.sh file directly in the temporary folder and
        // returns its path; each call yields a new name.
        const QString skript = shell.skriptDateiAnlegen();
        QVERIFY(!skript.isEmpty());
        const QFileInfo info(skript);
        QVERIFY(info.exists());
        QCOMPARE(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        QVERIFY(info.fileName().startsWith(QStringLiteral("uis")));
        QVERIFY(info.fileName().endsWith(QStringLiteral(".sh")));
        const QString zweites = shell.skriptDateiAnlegen();
        QVERIFY(!zweites.isEmpty() && zweites != skript);
        // The second file only served the uniqueness check.
        QFile::remove(zweites);

        QTemporaryDir tmp;
        const QString ausgabe = tmp.path() + QStringLiteral("/pwd.txt");
        // The script records its working directory and deletes itself. QTRY then polls up to 10 s
        // for the deletion, which is the sign that the script has run.
        QVERIFY(schreiben(skript, "pwd > " + ShellZitat(ausgabe).toUtf8() + "\nrm -f -- \"$0\"\n"));
        QVERIFY(shell.skriptStarten(skript));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(skript), 10000);
        QFile f(ausgabe);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Canonical paths let the comparison hold even where the temporary folder is reached
        // through a symlink.
        QCOMPARE(QFileInfo(QString::fromLocal8Bit(f.readAll().trimmed())).canonicalFilePath(),
                 QFileInfo(info.absolutePath()).canonicalFilePath());
    }
};
KB_TEST(ProgrammUpdateTest)

#include "program_update_test.moc"
