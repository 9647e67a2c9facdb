/*
 * Checks the quota file reader and writer against hand-built bytes, and checks the lookups built
 * on the standard quota tables. Each record is 80 bytes: a double date followed by nine 64-bit
 * amounts. Reading keeps file order and ignores a trailing partial record, and writing the list
 * back must reproduce the same bytes. A missing file loads as success and leaves the list
 * untouched. A file that cannot be read reports an error and also leaves the list untouched. The
 * data-driven rows pin the date boundaries of the standard tables and how IstStandardbetrag and
 * ErsteRealquote decide what counts as a real quota.
 */
#include "core/byte_io.h"
#include "quotas/quota_file.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kb;

namespace {
// Returns true only when the file opens and every byte is written, so a short write also counts as
// failure.
bool schreiben(const QString& pfad, const QByteArray& b) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}
} // namespace

class QuotenDateiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zweiRecordsIn160Bytes() {
        // Built byte by byte; the newer draw comes first, and file order is kept.
        QByteArray b(160, '\0');
        // Record layout: the date sits at offset 0 and q[k] at offset 8*k, so q[9] lies at 72 and
        // the second record's q[9] at 80 + 72 = 152.
        bytes::schreibeDouble(b.data(), 44100);      // Sa 26.09.2020
        bytes::schreibeDouble(b.data() + 80, 44097); // Mi 23.09.2020
        for (int k = 1; k <= 9; ++k) {
            bytes::schreibeI64(b.data() + 8 * k, 1000000LL * k);
            bytes::schreibeI64(b.data() + 80 + 8 * k, 2000000LL * k);
        }
        // Amounts are ten-thousandths of a euro: 60000 is 6,00 and 121354000 is 12.135,40. These
        // writes overwrite the 9000000 and 18000000 that the loop put into q[9].
        bytes::schreibeI64(b.data() + 72, 60000);          // 6,00 €
        bytes::schreibeI64(b.data() + 152, 50000);         // 5,00 €
        bytes::schreibeI64(b.data() + 80 + 24, 121354000); // q[3] = 12.135,40 €
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QuoDateiName);
        // 160 + 79 = 239 bytes hold 239 / 80 = 2 whole records; the 79 bytes after them must not
        // become a third record.
        QVERIFY(schreiben(pfad, b + QByteArray(79, '\x7f'))); // a trailing partial record is ignored

        QVector<TQuoten> liste;
        QVERIFY(QuotenListeLaden(pfad, liste).ok());
        QCOMPARE(liste.size(), 2);
        QCOMPARE(liste[0].datum, 44100.0);
        QCOMPARE(liste[1].datum, 44097.0); // out of date order, still in file order
        QCOMPARE(liste[0].q[1], Geld(1000000));
        QCOMPARE(liste[0].q[9], Geld(60000));
        QCOMPARE(liste[1].q[9], Geld(50000));
        QCOMPARE(liste[1].q[3], Geld(121354000));

        // The copy gets a different name so the comparison below reads only what the writer
        // produced.
        const QString kopie = dir.filePath(QStringLiteral("Kopie.649"));
        QVERIFY(QuotenDateiSchreiben(kopie, liste).ok());
        QFile f(kopie);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The written file must equal the 160 bytes of the two records, without the partial tail.
        QCOMPARE(f.readAll(), b);
    }

    void fehlendeOderUnlesbareDateiLaesstListe() {
        QTemporaryDir dir;
        // The list is filled beforehand so the checks can show that a failed or skipped load does
        // not touch it.
        QVector<TQuoten> liste(3);
        liste[2].datum = 45000;
        // No file at all is not an error.
        QVERIFY(QuotenListeLaden(dir.filePath(QuoDateiName), liste).ok());
        QCOMPARE(liste.size(), 3);
        // A directory under the quota file name makes the open fail, so the load must report
        // failure and keep the three entries.
        QVERIFY(QDir(dir.path()).mkdir(QuoDateiName));
        const Status s = QuotenListeLaden(dir.filePath(QuoDateiName), liste);
        QVERIFY(!s.ok());
        QCOMPARE(liste.size(), 3);
        QCOMPARE(liste[2].datum, 45000.0);
        // An empty file is a file: the list becomes empty.
        QVERIFY(schreiben(dir.filePath(QStringLiteral("leer.649")), {}));
        QVERIFY(QuotenListeLaden(dir.filePath(QStringLiteral("leer.649")), liste).ok());
        QVERIFY(liste.isEmpty());
    }

    void standardquoten_data() {
        QTest::addColumn<double>("datum");
        QTest::addColumn<QList<qint64>>("q");
        // The rows pin the boundaries: 44097 is the first day of the newest table, 44096 and 40429
        // still use the middle one, and 40425 falls in the oldest, whose classes 6 to 9 are zero.
        const QList<qint64> neu = {125854344000, 10035093000, 121354000, 40192000, 1911000,
                                   503000,       212000,      111000,    60000};
        const QList<qint64> mitte = {89496422000, 5745965000, 100220000, 33406000, 1908000,
                                     424000,      209000,     104000,    50000};
        const QList<qint64> alt = {14146043800, 701940300, 14355500, 479700, 44700, 0, 0, 0, 0};
        QTest::newRow("23.09.2020") << 44097.0 << neu;
        QTest::newRow("2026") << 46200.0 << neu;
        QTest::newRow("22.09.2020") << 44096.0 << mitte;
        QTest::newRow("08.09.2010") << 40429.0 << mitte;
        QTest::newRow("04.09.2010") << 40425.0 << alt;
        QTest::newRow("1955") << 20371.0 << alt;
    }
    void standardquoten() {
        QFETCH(double, datum);
        QFETCH(QList<qint64>, q);
        const StandardquotenZeile& z = StandardquotenFuer(datum);
        // The row's q is indexed by class 1..9, while the expected list starts at 0, hence k - 1.
        for (int k = 1; k <= 9; ++k)
            QCOMPARE(z.q[k], q[k - 1]);
    }

    void standardbetrag_data() {
        QTest::addColumn<double>("datum");
        QTest::addColumn<int>("klasse");
        QTest::addColumn<qint64>("betrag");
        QTest::addColumn<bool>("standard");
        // The class 9 fixed amount depends on the date: 6,00 counts as standard in 2026 and 5,00
        // in 2019. Classes outside 1..9 yield false.
        QTest::newRow("2 + SZ 2026, 6,00") << 46200.0 << 9 << qint64(60000) << true;
        QTest::newRow("2 + SZ 2026, 5,00") << 46200.0 << 9 << qint64(50000) << false;
        QTest::newRow("2 + SZ 2019, 5,00") << 43500.0 << 9 << qint64(50000) << true;
        QTest::newRow("3 Ri. real") << 46200.0 << 8 << qint64(111500) << false;
        QTest::newRow("jackpot unbesetzt") << 46200.0 << 1 << qint64(0) << false;
        QTest::newRow("jackpot standard") << 46200.0 << 1 << qint64(125854344000) << true;
        QTest::newRow("klasse 0") << 46200.0 << 0 << qint64(0) << false;
        QTest::newRow("klasse 10") << 46200.0 << 10 << qint64(0) << false;
    }
    void standardbetrag() {
        QFETCH(double, datum);
        QFETCH(int, klasse);
        QFETCH(qint64, betrag);
        QFETCH(bool, standard);
        QCOMPARE(IstStandardbetrag(datum, klasse, betrag), standard);
    }

    // Records the editor filled with standard amounts, or without any winner, hold no real quota.
    void ersteRealquote_data() {
        QTest::addColumn<QList<int>>("arten"); // per record: 0 standard, 1 real, 2 all zero
        QTest::addColumn<int>("erste");        // index of the expected record, -1 none
        QTest::newRow("leer") << QList<int>{} << -1;
        QTest::newRow("nur Standard") << QList<int>{0, 0, 0} << -1;
        QTest::newRow("nur Nullen") << QList<int>{2, 2} << -1;
        QTest::newRow("Standard, dann echt") << QList<int>{0, 2, 1, 0, 1} << 2;
        QTest::newRow("gleich echt") << QList<int>{1, 0} << 0;
    }
    void ersteRealquote() {
        QFETCH(QList<int>, arten);
        QFETCH(int, erste);
        QVector<TQuoten> liste;
        for (int i = 0; i < arten.size(); ++i) {
            TQuoten q;
            // Dates start at 44100, after 44097, so standard records use the newest row. The 7-day
            // steps keep every date distinct, so the returned date identifies one record.
            q.datum = 44100.0 + 7 * i;
            for (int k = 1; k <= 9; ++k)
                q.q[k] = arten[i] == 0 ? StandardquotenFuer(q.datum).q[k] : arten[i] == 1 ? 12340 * k : 0;
            liste.append(q);
        }
        const std::optional<TDate> ab = ErsteRealquote(liste);
        // No real record must give an empty optional, never a date.
        QCOMPARE(ab.has_value(), erste >= 0);
        if (ab)
            QCOMPARE(*ab, liste[erste].datum);
    }

    void klassenTexte() {
        // Index 0 is empty so that the text index equals the class number; the leading blanks are
        // part of the expected texts.
        QCOMPARE(QuotenKlassenTexte,
                 (QStringList{"", "6 Richtige + SZ", "   6 Richtige", "  5 Ri. + SZ", "5 Richtige",
                              "4 Ri. + SZ", "   4 Ri.", "3 Ri. + SZ", " 3 Ri.", "2 + SZ"}));
    }
};
KB_TEST(QuotenDateiTest)

#include "quota_file_test.moc"
