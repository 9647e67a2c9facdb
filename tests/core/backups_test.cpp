#include "core/backups.h"
#include "core/draw_history.h"
#include "core/record_file.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace kb;

namespace {

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QVector<TGewZahlen> ziehungen(int n) {
    QVector<TGewZahlen> v;
    for (int i = 0; i < n; ++i) {
        TGewZahlen z;
        z.datum = 45388 + 3.0 * i;
        z.GZ = {1, 2, 3, 4, 5, static_cast<std::uint8_t>(6 + i % 40)};
        z.SZ = static_cast<std::uint8_t>(i % 10);
        v.append(z);
    }
    return v;
}

const QDateTime Start(QDate(2026, 12, 14), QTime(1, 30, 5));

} // namespace

class SicherungenTest : public QObject {
    Q_OBJECT
    QDateTime m_jetzt;

private Q_SLOTS:
    void init() {
        m_jetzt = Start;
        SicherungsUhrSetzen([this] { return m_jetzt; });
    }
    void cleanup() { SicherungsUhrSetzen({}); }

    // The first write has nothing to keep; each change keeps the content before it under the
    // clock's time, and a write of unchanged content neither copies nor touches the file.
    void schreibenSichertDenAltenStand() {
        QTemporaryDir dir;
        const QString gz = dir.filePath(GZDateiName);
        QVERIFY(GZDateiSchreiben(gz, ziehungen(2)));
        QVERIFY(!QFileInfo::exists(dir.filePath(SicherungsOrdnerName)));

        m_jetzt = Start.addSecs(60);
        QVERIFY(GZDateiSchreiben(gz, ziehungen(3)));
        const QString erste = dir.filePath(QStringLiteral("Sicherungen/GZ_2026-12-14_01-31-05.649"));
        QCOMPARE(lesen(erste), RecordsZuBytes<TGewZahlen>(ziehungen(2)));
        QCOMPARE(lesen(gz), RecordsZuBytes<TGewZahlen>(ziehungen(3)));

        m_jetzt = Start.addSecs(120);
        const QDateTime vorher = QFileInfo(gz).lastModified();
        QVERIFY(GZDateiSchreiben(gz, ziehungen(3)));
        QCOMPARE(SicherungenAuflisten(dir.path(), GZDateiName).size(), 1);
        QCOMPARE(QFileInfo(gz).lastModified(), vorher);
    }

    // Ten distinct copies stay, the newest ones, newest first; two changes within one second
    // get their own names in the right order.
    void zehnNeuesteBleiben() {
        QTemporaryDir dir;
        const QString gz = dir.filePath(GZDateiName);
        QVERIFY(GZDateiSchreiben(gz, ziehungen(1)));
        for (int i = 2; i <= 14; ++i) {
            m_jetzt = Start.addSecs(i < 13 ? i : 13); // the last two in the same second
            QVERIFY(GZDateiSchreiben(gz, ziehungen(i)));
        }
        const QVector<Sicherung> liste = SicherungenAuflisten(dir.path(), GZDateiName);
        QCOMPARE(liste.size(), SicherungenBehalten);
        QCOMPARE(QDir(dir.filePath(SicherungsOrdnerName)).entryList(QDir::Files).size(), SicherungenBehalten);
        // Newest copy holds the state before the last write: 13 draws; then 12, ... down to 4.
        for (int k = 0; k < liste.size(); ++k)
            QCOMPARE(lesen(liste[k].pfad).size(), (13 - k) * TGewZahlen::Groesse);
        QCOMPARE(QFileInfo(liste[0].pfad).fileName(), QStringLiteral("GZ_2026-12-14_01-30-18-2.649"));
        QCOMPARE(QFileInfo(liste[1].pfad).fileName(), QStringLiteral("GZ_2026-12-14_01-30-18.649"));
    }

    // A state that returns replaces its older copy, so the ten copies are ten different states.
    void gleicheStaendeNurEinmal() {
        QTemporaryDir dir;
        const QString gz = dir.filePath(GZDateiName);
        QVERIFY(GZDateiSchreiben(gz, ziehungen(1)));
        for (int i = 0; i < 6; ++i) {
            m_jetzt = Start.addSecs(10 * (i + 1));
            QVERIFY(GZDateiSchreiben(gz, ziehungen(i % 2 == 0 ? 2 : 1)));
        }
        const QVector<Sicherung> liste = SicherungenAuflisten(dir.path(), GZDateiName);
        QCOMPARE(liste.size(), 2);
        QCOMPARE(lesen(liste[0].pfad), RecordsZuBytes<TGewZahlen>(ziehungen(2)));
        QCOMPARE(lesen(liste[1].pfad), RecordsZuBytes<TGewZahlen>(ziehungen(1)));
    }

    // A clock set back still files the new copy as the newest.
    void uhrZurueckgestellt() {
        QTemporaryDir dir;
        const QString gz = dir.filePath(GZDateiName);
        QVERIFY(GZDateiSchreiben(gz, ziehungen(1)));
        QVERIFY(GZDateiSchreiben(gz, ziehungen(2)));
        m_jetzt = Start.addDays(-1);
        QVERIFY(GZDateiSchreiben(gz, ziehungen(3)));
        const QVector<Sicherung> liste = SicherungenAuflisten(dir.path(), GZDateiName);
        QCOMPARE(liste.size(), 2);
        QCOMPARE(lesen(liste[0].pfad), RecordsZuBytes<TGewZahlen>(ziehungen(2)));
    }

    // Without a backup there is no change: the history stays as it was.
    void ohneSicherungKeinSchreiben() {
        QTemporaryDir dir;
        const QString gz = dir.filePath(GZDateiName);
        QVERIFY(GZDateiSchreiben(gz, ziehungen(2)));
        QFile sperre(dir.filePath(SicherungsOrdnerName));
        QVERIFY(sperre.open(QIODevice::WriteOnly)); // a file where the folder should be
        sperre.close();
        const Status s = GZDateiSchreiben(gz, ziehungen(3));
        QVERIFY(!s);
        QVERIFY2(s.fehler().contains(QStringLiteral("Sicherungen")), qPrintable(s.fehler()));
        QCOMPARE(lesen(gz), RecordsZuBytes<TGewZahlen>(ziehungen(2)));
    }

    // Restoring keeps the state it replaces, so a restore can itself be undone.
    void wiederherstellenSichertVorher() {
        QTemporaryDir dir;
        const QString gz = dir.filePath(GZDateiName);
        QVERIFY(GZDateiSchreiben(gz, ziehungen(2)));
        m_jetzt = Start.addSecs(1);
        QVERIFY(GZDateiSchreiben(gz, ziehungen(5)));
        const Sicherung alt = SicherungenAuflisten(dir.path(), GZDateiName).front();
        m_jetzt = Start.addSecs(2);
        QVERIFY(SicherungWiederherstellen(dir.path(), alt));
        QCOMPARE(lesen(gz), RecordsZuBytes<TGewZahlen>(ziehungen(2)));
        const QVector<Sicherung> liste = SicherungenAuflisten(dir.path(), GZDateiName);
        QCOMPARE(liste.size(), 2);
        QCOMPARE(lesen(liste[0].pfad), RecordsZuBytes<TGewZahlen>(ziehungen(5)));
    }

    // Other files in the folder are no backups of the draw history.
    void fremdeDateienZaehlenNicht() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(SicherungsOrdnerName));
        for (const char* name : {"GZ_2026-12-14_01-30-05.649", "Quo_2026-12-14_01-30-05.649", "GZ_kaputt.649",
                                 "GZ_2026-13-40_01-30-05.649", "XGZ_2026-12-14_01-30-05.649"}) {
            QFile f(dir.filePath(SicherungsOrdnerName + QLatin1Char('/') + QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QVector<Sicherung> gz = SicherungenAuflisten(dir.path(), GZDateiName);
        QCOMPARE(gz.size(), 1);
        QCOMPARE(gz[0].zeit, Start);
        QCOMPARE(SicherungenAuflisten(dir.path(), QStringLiteral("Quo.649")).size(), 1);
    }
};
KB_TEST(SicherungenTest)

#include "backups_test.moc"
