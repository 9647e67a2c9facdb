// "kugelblick-cli aktualisieren" against a local HTTP server serving real draws as archive JSON.
#include "core/date.h"
#include "core/draw_history.h"
#include "../update/real_data.h"
#include "../update/test_http_server.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace kb;

namespace {

// Builds the body the archive source is served with: a compact object whose "data" array holds one
// entry per draw. Each entry has the date as dd.MM.yyyy and the numbers from GZ under "Lottozahl".
// "Superzahl" is added only where szBekannt() holds, so a draw without a known one carries no such
// key at all.
QByteArray archivJson(const QVector<TGewZahlen>& ziehungen) {
    QJsonArray data;
    for (const TGewZahlen& z : ziehungen) {
        QJsonArray zahlen;
        for (const auto n : z.GZ)
            zahlen.append(n);
        QJsonObject o{{QStringLiteral("date"), zuQDate(z.datum).toString(QStringLiteral("dd.MM.yyyy"))},
                      {QStringLiteral("Lottozahl"), zahlen}};
        if (z.szBekannt())
            o.insert(QStringLiteral("Superzahl"), z.SZ);
        data.append(o);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("data"), data}}).toJson(QJsonDocument::Compact);
}

// Returns the whole file, or the bytes "fehlt" if it cannot be opened, so a missing file still
// compares unequal to any written history.
QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("fehlt");
}

} // namespace

// Each data row seeds a temporary GZ.649 with the first draws of m_quelle and runs the command
// line program as a separate process against m_server. It then compares exit status, stdout line
// count, a part of stderr, and whether the file's bytes changed.
class CliAktualisierenTest : public QObject {
    Q_OBJECT

    QVector<TGewZahlen> m_quelle; // the newest 20 real draws
    TestHttpServer m_server;

    // status stays -1 when the run timed out or did not end normally; after a timeout both texts
    // are empty as well.
    struct Lauf {
        int status = -1;
        QString aus, fehler;
    };
    // The server lives in this process: the run is awaited with the event loop going.
    Lauf starten(const QStringList& argumente) {
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // The rest of the system environment is kept; only the dataset folder is pointed at the
        // build's copy.
        umgebung.insert(QStringLiteral("KUGELBLICK_DATENSATZ"), QStringLiteral(KB_DATENSATZ_DIR));
        p.setProcessEnvironment(umgebung);
        QSignalSpy fertig(&p, &QProcess::finished);
        p.start(QStringLiteral(KB_CLI), argumente);
        // Two minutes at most; a timeout returns the default Lauf, whose -1 matches no row, since
        // every expected status is 0, 1 or 2.
        if (!fertig.wait(120000))
            return {};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    QString adresse(const char* pfad) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.port()).arg(QLatin1String(pfad));
    }

private Q_SLOTS:
    void initTestCase() {
        const QVector<TGewZahlen> alle = test::echteZiehungen();
        QVERIFY(alle.size() > 5000);
        // The newest 20 real draws; rows with lokal 17 leave indices 17 to 19 for the update to
        // bring.
        m_quelle = alle.mid(alle.size() - 20);
        QVERIFY(m_server.starten());
        m_server.antworten[QStringLiteral("/archiv.json")] = {{200, archivJson(m_quelle)}};
        // A copy that contradicts draw 15, which every row with lokal 17 already holds locally.
        // Its first number becomes the smallest one from 1 up not yet in that draw, so the numbers
        // stay distinct: if the draw holds 1 and 2 but not 3, fremd ends at 3.
        QVector<TGewZahlen> anders = m_quelle;
        std::uint8_t fremd = 1;
        while (anders[15].menge().enthaelt(fremd))
            ++fremd;
        anders[15].GZ[0] = fremd;
        m_server.antworten[QStringLiteral("/anders.json")] = {{200, archivJson(anders)}};
        // A body cut off inside the number array, answered with status 200, so the failure lies in
        // reading the data, not in the transfer.
        m_server.antworten[QStringLiteral("/kaputt.json")] = {{200, QByteArray(R"({"data":[{"date":"22.07.2026","Lottozahl":[1,2,3)")}};
    }

    void faelle_data() {
        QTest::addColumn<int>("lokal");       // how many of the 20 draws the history holds
        QTest::addColumn<QStringList>("optionen");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("zeilenAus");   // stdout lines
        QTest::addColumn<QString>("fehler");  // a part of stderr
        QTest::addColumn<bool>("geschrieben");
        // On success this summary appears in stderr, filled with the count of new draws: 3 when 17
        // of the 20 are local, 0 when all 20 are.
        const QString zaehler = QStringLiteral("%1 Ziehungen neu, 0 mit abweichendem Datum, 0 Quotensätze geschrieben.");
        QTest::newRow("drei neue") << 17 << QStringList{"--adresse", "/archiv.json"} << 0 << 4 << zaehler.arg(3) << true;
        QTest::newRow("drei neue, CSV")
            << 17 << QStringList{"--adresse", "/archiv.json", "--csv"} << 0 << 4 << zaehler.arg(3) << true;
        QTest::newRow("nichts neu") << 20 << QStringList{"--adresse", "/archiv.json"} << 0 << 1 << zaehler.arg(0) << false;
        // Status 1 marks a failing source or an unresolved conflict, status 2 a wrong command
        // line, as the rows below show; in none of these cases does the history change.
        QTest::newRow("Widerspruch ohne Option")
            << 17 << QStringList{"--adresse", "/anders.json"} << 1 << 0 << "--quelle-gewinnt übernimmt die Quelle" << false;
        QTest::newRow("Widerspruch, Quelle gewinnt")
            << 17 << QStringList{"--adresse", "/anders.json", "--quelle-gewinnt"} << 0 << 4 << zaehler.arg(3) << true;
        QTest::newRow("Widerspruch, eigene behalten")
            << 17 << QStringList{"--adresse", "/anders.json", "--eigene-behalten"} << 0 << 4 << zaehler.arg(3) << true;
        QTest::newRow("kaputtes JSON") << 17 << QStringList{"--adresse", "/kaputt.json"} << 1 << 0
                                       << "Die Quelle \"Archiv-JSON\" liefert unvollständige Daten" << false;
        // This address bypasses m_server; the row expects no connection on port 1 of the loopback
        // address.
        QTest::newRow("nicht erreichbar") << 17 << QStringList{"--adresse", "http://127.0.0.1:1/x.json"} << 1 << 0
                                          << "Die Quelle \"Archiv-JSON\" ist nicht erreichbar." << false;
        QTest::newRow("beide Optionen")
            << 17 << QStringList{"--adresse", "/archiv.json", "--quelle-gewinnt", "--eigene-behalten"} << 2 << 0
            << "--quelle-gewinnt und --eigene-behalten schließen einander aus." << false;
        QTest::newRow("unbekannte Quelle") << 17 << QStringList{"--quelle", "toto"} << 2 << 0
                                           << "Unbekannte Quelle \"toto\": lotto, archiv oder server." << false;
        QTest::newRow("falsche Adresse") << 17 << QStringList{"--adresse", "ftp://x"} << 2 << 0
                                         << "\"ftp://x\" ist keine gültige Adresse." << false;
    }
    void faelle() {
        QFETCH(int, lokal);
        QFETCH(QStringList, optionen);
        QFETCH(int, status);
        QFETCH(int, zeilenAus);
        QFETCH(QString, fehler);
        QFETCH(bool, geschrieben);
        QTemporaryDir dir;
        const QString gz = dir.filePath(QStringLiteral("GZ.649"));
        QVERIFY(GZDateiSchreiben(gz, m_quelle.mid(0, lokal)).ok());
        const QByteArray vorher = lesen(gz);
        for (QString& o : optionen)
            if (o.startsWith(QLatin1Char('/')))
                o = adresse(qPrintable(o));
        // Every run asks the archive source and uses the temporary folder; the row's options come
        // last.
        const Lauf l = starten(QStringList{QStringLiteral("aktualisieren"), QStringLiteral("--quelle"),
                                           QStringLiteral("archiv"), QStringLiteral("--daten"), dir.path()} +
                               optionen);
        QCOMPARE(l.status, status);
        QVERIFY2(l.fehler.contains(fehler), qPrintable(l.fehler));
        QCOMPARE(l.aus.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), zeilenAus);
        // Compares bytes, not draws, so a rewrite with equal content would also count as written.
        QCOMPARE(lesen(gz) != vorher, geschrieben);
        // After any successful update the file holds all 20 draws, whichever side won a conflict.
        if (status == 0)
            QCOMPARE(GZDateiLesen(gz)->size(), 20);
        // CSV output starts with its header and then the first new draw, index 17, dated in ISO
        // form.
        if (optionen.contains(QStringLiteral("--csv")))
            QVERIFY(l.aus.startsWith(QStringLiteral("datum,z1,z2,z3,z4,z5,z6,sz\n") +
                                     zuQDate(m_quelle[17].datum).toString(Qt::ISODate)));
        // The local draw 15 survives instead of the altered one served by /anders.json.
        if (optionen.contains(QStringLiteral("--eigene-behalten")))
            QCOMPARE(GZDateiLesen(gz)->value(15), m_quelle[15]);
    }

    // A new user's first command: the data folder is set up as at the first start, then the source asked.
    void ohneDatenordner() {
        QTemporaryDir dir;
        // This folder does not exist yet; the run has to create it before asking the source.
        const QString daten = dir.filePath(QStringLiteral("Kugelblick"));
        const Lauf l = starten({QStringLiteral("aktualisieren"), QStringLiteral("--quelle"), QStringLiteral("archiv"),
                                QStringLiteral("--adresse"), adresse("/archiv.json"), QStringLiteral("--daten"), daten});
        QCOMPARE(l.status, 0);
        // Nothing new arrives, since the dataset's history already holds the 20 served draws; both
        // data files therefore equal the dataset's copies byte for byte.
        QVERIFY2(l.fehler.startsWith(QStringLiteral("0 Ziehungen neu")), qPrintable(l.fehler));
        QCOMPARE(lesen(daten + QStringLiteral("/GZ.649")), lesen(QStringLiteral(KB_DATENSATZ_DIR "/GZ.649")));
        QCOMPARE(lesen(daten + QStringLiteral("/Quo.649")), lesen(QStringLiteral(KB_DATENSATZ_DIR "/Quo.649")));
        QVERIFY(QFile::exists(daten + QStringLiteral("/Demo-Normalschein.nkb")));
    }
};
KB_TEST(CliAktualisierenTest)

#include "cli_update_test.moc"
