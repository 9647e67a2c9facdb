// import-ziehungen: the command-line import into a data folder, run as a user would.

#include "core/date.h"
#include "core/draw_history.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace kb;

namespace {

// Builds a draw record from a date, the six numbers and the super number.
TGewZahlen ziehung(const QDate& d, std::array<std::uint8_t, 6> zahlen, std::uint8_t sz) {
    TGewZahlen z;
    z.datum = ausQDate(d);
    z.GZ = zahlen;
    z.SZ = sz;
    return z;
}

// Sa 02.03.2024, Mi 06.03.2024.
const QVector<TGewZahlen> Historie = {ziehung(QDate(2024, 3, 2), {3, 17, 22, 30, 41, 45}, 5),
                                      ziehung(QDate(2024, 3, 6), {1, 2, 3, 4, 5, 6}, 8)};

// A semicolon CSV with a header. Its first draw equals the March 2 draw of Historie, and its
// second (March 9) is new.
const QByteArray Neu = "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n02.03.2024;3;17;22;30;41;45;5\n09.03.2024;22;3;17;7;8;9;7\n";
// A space-separated file. Its March 6 draw has 7 where Historie has 6, and March 9 is new.
const QByteArray Konflikt = "06.03.2024 1 2 3 4 5 7 8\n09.03.2024 22 3 17 7 8 9 7\n";

} // namespace

class CliImportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Per row: exit code, exact stdout, the start of stderr, the draw count afterwards, and the
    // numbers stored for March 6.
    void importieren_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("optionen");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("aus");
        QTest::addColumn<QString>("fehler"); // start of stderr
        QTest::addColumn<int>("ziehungen");  // in GZ.649 afterwards
        QTest::addColumn<QString>("sechsterMaerz");

        // The summary line that successful imports write to stderr.
        const QString hinzu = QStringLiteral("1 Ziehungen neu, 0 mit abweichendem Datum, 0 Quotensätze geschrieben.");
        // stdout lists only the newly added draws as a table.
        const QString tabelle =
            QStringLiteral("Datum       Z1  Z2  Z3  Z4  Z5  Z6  SZ\n09.03.2024  22   3  17   7   8   9  7\n");
        QTest::newRow("neue Ziehung") << Neu << QStringList{} << 0 << tabelle << hinzu << 3 << "1 2 3 4 5 6";
        QTest::newRow("CSV") << Neu << QStringList{"--csv"} << 0
                             << "datum,z1,z2,z3,z4,z5,z6,sz\n2024-03-09,22,3,17,7,8,9,7\n" << hinzu << 3
                             << "1 2 3 4 5 6";
        // Only a known draw: stdout is just the table header and the history keeps 2 draws.
        QTest::newRow("nichts neu") << QByteArray("02.03.2024 3 17 22 30 41 45 5\n") << QStringList{} << 0
                                    << "Datum       Z1  Z2  Z3  Z4  Z5  Z6  SZ\n"
                                    << "0 Ziehungen neu" << 2 << "1 2 3 4 5 6";
        // A conflict without a choice fails with exit code 1, writes nothing to stdout and leaves
        // the history unchanged.
        QTest::newRow("Konflikt ohne Wahl") << Konflikt << QStringList{} << 1 << ""
                                            << "1 Ziehungen stehen in der Datei mit anderen Zahlen" << 2
                                            << "1 2 3 4 5 6";
        // With --quelle-gewinnt, March 6 takes the file's numbers, ending in 7.
        QTest::newRow("Quelle gewinnt") << Konflikt << QStringList{"--quelle-gewinnt"} << 0 << tabelle
                                        << hinzu << 3
                                        << "1 2 3 4 5 7";
        QTest::newRow("eigene behalten") << Konflikt << QStringList{"--eigene-behalten"} << 0 << tabelle << hinzu
                                         << 3 << "1 2 3 4 5 6";
        // The two options together are rejected with exit code 2 before any import.
        QTest::newRow("beide Optionen") << Konflikt << QStringList{"--quelle-gewinnt", "--eigene-behalten"} << 2
                                        << "" << "--quelle-gewinnt und --eigene-behalten schließen einander aus."
                                        << 2 << "1 2 3 4 5 6";
        QTest::newRow("falsche Zelle") << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n09.03.2024;22;3;17;7;8;50;7\n")
                                       << QStringList{} << 1 << ""
                                       << "Zeile 2: „50“ ist keine Gewinnzahl von 1 bis 49." << 2 << "1 2 3 4 5 6";
        // The same draw as a JSON archive gives the same result as the CSV.
        QTest::newRow("Archiv-JSON")
            << QByteArray(R"({"data":[{"id":1,"date":"09.03.2024","Lottozahl":[22,3,17,7,8,9],"Superzahl":7}]})")
            << QStringList{} << 0 << tabelle << hinzu << 3 << "1 2 3 4 5 6";
    }
    void importieren() {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, optionen);
        QFETCH(int, status);
        QFETCH(QString, aus);
        QFETCH(QString, fehler);
        QFETCH(int, ziehungen);
        QFETCH(QString, sechsterMaerz);
        // Each data row gets its own temporary folder, removed afterwards.
        QTemporaryDir dir;
        const QString daten = dir.filePath(QStringLiteral("daten"));
        QVERIFY(QDir().mkpath(daten));
        const QString gz = daten + QStringLiteral("/GZ.649");
        // Every row starts from the same two-draw history.
        QVERIFY(GZDateiSchreiben(gz, Historie));
        const QString pfad = dir.filePath(QStringLiteral("ziehungen.txt"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(datei);
        f.close();

        QProcess p;
        // KB_CLI is the path to the command-line program, defined when the test is built.
        p.start(QStringLiteral(KB_CLI),
                QStringList{QStringLiteral("import-ziehungen"), pfad, QStringLiteral("--daten"), daten} + optionen);
        QVERIFY(p.waitForFinished(60000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), status);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), aus);
        QVERIFY2(err.startsWith(fehler), qPrintable(err));
        // Index 1 is March 6 in every row, since the new March 9 draw is expected to follow it.
        const QVector<TGewZahlen> nachher = *GZDateiLesen(gz);
        QCOMPARE(nachher.size(), ziehungen);
        QStringList zahlen;
        for (const std::uint8_t n : nachher[1].GZ)
            zahlen.append(QString::number(n));
        QCOMPARE(zahlen.join(QLatin1Char(' ')), sechsterMaerz);
        // A change leaves the old history in the backups.
        const bool geaendert = nachher != Historie;
        QCOMPARE(QDir(daten + QStringLiteral("/Sicherungen")).entryList(QDir::Files).size(), geaendert ? 1 : 0);
    }

    // A new data folder without a history takes the whole file.
    void ohneHistorie() {
        QTemporaryDir dir;
        // The nested folder does not exist yet. The program must create it and import both draws
        // of Neu.
        const QString daten = dir.filePath(QStringLiteral("neu/daten"));
        const QString pfad = dir.filePath(QStringLiteral("ziehungen.csv"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Neu);
        f.close();
        QProcess p;
        p.start(QStringLiteral(KB_CLI), {QStringLiteral("import-ziehungen"), pfad, QStringLiteral("--daten"), daten});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(GZDateiLesen(daten + QStringLiteral("/GZ.649"))->size(), 2);
    }
};
KB_TEST(CliImportTest)

#include "cli_import_test.moc"
