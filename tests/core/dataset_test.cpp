/*
 * Checks the generated binary data set against the CSV files it is built from, and checks copying
 * that data set into a new data folder. Helpers read CSV rows from KB_QUELLEN_DIR and raw files
 * from KB_DATENSATZ_DIR. Each test decodes the bytes with RecordsAusBytes and compares them record
 * by record in file order. The copy test works only inside a QTemporaryDir, so no test writes to a
 * real data folder.
 */
#include "core/data_set.h"
#include "core/date.h"
#include "core/draw_history.h"
#include "core/money.h"
#include "core/record_file.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kb;

namespace {
// Returns an empty list when the file cannot be opened, and the size checks then fail.
// SkipEmptyParts drops the blank entry left by a trailing newline, so once the heading is removed
// the count is data rows only.
QStringList csvZeilen(const QString& name) {
    QFile f(QStringLiteral(KB_QUELLEN_DIR "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList z = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    z.removeFirst(); // heading
    return z;
}

// Gives an empty byte array when the file cannot be opened, which the size comparisons then
// reject.
QByteArray datensatz(const QString& name) {
    QFile f(QStringLiteral(KB_DATENSATZ_DIR "/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TDate csvDatum(const QString& t) {
    return ausQDate(QDate::fromString(t, Qt::ISODate));
}
} // namespace

// The generated data set against its CSV sources.
class DatensatzTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gewinnzahlenWieCsv() {
        const QStringList zeilen = csvZeilen(QStringLiteral("draws.csv"));
        QCOMPARE(zeilen.size(), 5031);
        const QByteArray gz = datensatz(GZDateiName);
        // Each draw takes sixteen bytes, so 5031 rows give 80496 bytes. The download copy must
        // match the main draws file byte for byte.
        QCOMPARE(gz.size(), 5031 * 16);
        QCOMPARE(datensatz(QStringLiteral("downloads/GZ.649")), gz);
        QVERIFY(GZInhaltPruefen(gz).ok());
        const QVector<TGewZahlen> ziehungen = RecordsAusBytes<TGewZahlen>(gz);
        for (int i = 0; i < zeilen.size(); ++i) {
            const QStringList f = zeilen[i].split(QLatin1Char(','));
            const TGewZahlen& z = ziehungen[i];
            QCOMPARE(z.datum, csvDatum(f[0]));
            for (int k = 0; k < 6; ++k)
                QCOMPARE(int(z.GZ[k]), f[1 + k].toInt()); // in the order given, never sorted
            // An empty Superzahl column is stored as 255.
            QCOMPARE(int(z.SZ), f[7].isEmpty() ? 255 : f[7].toInt());
            // The last byte of every 16-byte record must be zero.
            QCOMPARE(gz.at(i * 16 + 15), '\0');
        }
        QCOMPARE(DatumText(ziehungen.front().datum, QLocale()), QStringLiteral("09.10.1955"));
        QCOMPARE(DatumText(ziehungen.back().datum, QLocale()), QStringLiteral("22.07.2026"));
    }

    void quotenAb2013WieCsv() {
        // Only quota rows from 2013-05-04 through 2025-12-31, both ends included, are expected in
        // Quo.649. Older and later CSV rows are skipped before comparing.
        const TDate von = ausQDate(QDate(2013, 5, 4)), bis = ausQDate(QDate(2025, 12, 31));
        QVector<QStringList> erwartet;
        for (const QString& z : csvZeilen(QStringLiteral("quotas.csv"))) {
            const QStringList f = z.split(QLatin1Char(','));
            if (csvDatum(f[0]) >= von && csvDatum(f[0]) <= bis)
                erwartet.append(f);
        }
        const QVector<TQuoten> quoten = RecordsAusBytes<TQuoten>(datensatz(QStringLiteral("Quo.649")));
        QCOMPARE(quoten.size(), erwartet.size());
        QCOMPARE(quoten.size(), 1322);
        for (int i = 0; i < quoten.size(); ++i) {
            QCOMPARE(quoten[i].datum, csvDatum(erwartet[i][0]));
            for (int k = 1; k <= 9; ++k) {
                const QString t = erwartet[i][k];
                // Columns 1 to 9 map to q[1] through q[9], and an empty cell means zero. Amounts
                // are parsed in the C locale, so the result does not depend on the machine's
                // locale.
                QCOMPARE(quoten[i].q[k], t.isEmpty() ? Geld(0) : GeldAusText(t, QLocale::c()).value());
            }
        }
        QCOMPARE(quoten.front().datum, von);
        QCOMPARE(quoten.back().datum, bis);
    }

    void demoScheine() {
        const QByteArray n = datensatz(QStringLiteral("Demo-Normalschein.nkb"));
        QCOMPARE(n.size(), 6 * TNormalSchein::Groesse);
        const QVector<TNormalSchein> reihen = RecordsAusBytes<TNormalSchein>(n);
        QCOMPARE(reihen[0].WZ, (std::array<std::uint8_t, 6>{3, 11, 19, 26, 38, 45}));
        for (const TNormalSchein& r : reihen)
            QCOMPARE(r.SZ, std::int8_t(7));

        const QVector<TSySSchein> felder =
            RecordsAusBytes<TSySSchein>(datensatz(QStringLiteral("Demo-Systemschein.skb")));
        QCOMPARE(felder.size(), 3);
        // Field i uses system code codes[i] and holds anzahl[i] numbers. For example, field 0 has
        // code 2 with 8 strictly rising numbers, followed by 41 zero bytes.
        const int codes[] = {2, 7, 1}, anzahl[] = {8, 9, 7};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(felder[i].SZ, std::int8_t(4));
            QCOMPARE(int(felder[i].Sys), codes[i]);
            for (int k = 0; k < 49; ++k) {
                if (k < anzahl[i])
                    QVERIFY(felder[i].WZ[k] >= 1 && (k == 0 || felder[i].WZ[k] > felder[i].WZ[k - 1]));
                else
                    QCOMPARE(int(felder[i].WZ[k]), 0);
            }
        }
    }

    // A demo file the user already has in the target is kept, and the missing files are added.
    // Exactly three files result, and the draws file is not among them.
    void neuerDatenordnerBekommtQuotenUndDemos() {
        QTemporaryDir dir;
        const QString ziel = dir.path() + QLatin1Char('/');
        {
            QFile eigene(ziel + QStringLiteral("Demo-Normalschein.nkb"));
            QVERIFY(eigene.open(QIODevice::WriteOnly));
            eigene.write("eigen");
        }
        QVERIFY(DatensatzUebernehmen(QStringLiteral(KB_DATENSATZ_DIR "/"), ziel).ok());
        QCOMPARE(QDir(ziel).entryList(QDir::Files, QDir::Name),
                 (QStringList{"Demo-Normalschein.nkb", "Demo-Systemschein.skb", "Quo.649"}));
        QFile eigene(ziel + QStringLiteral("Demo-Normalschein.nkb"));
        QVERIFY(eigene.open(QIODevice::ReadOnly));
        QCOMPARE(eigene.readAll(), QByteArray("eigen")); // never overwritten
        QFile quoten(ziel + QStringLiteral("Quo.649"));
        // Quo.649 arrives whole: 1322 records of 80 bytes each.
        QCOMPARE(quoten.size(), 1322 * 80);
        // Without the data set the copy reports what is missing.
        const Status s = DatensatzUebernehmen(dir.path() + QStringLiteral("/fehlt/"),
                                              dir.path() + QStringLiteral("/neu/"));
        QVERIFY(!s.ok());
        QVERIFY(s.fehler().contains(QStringLiteral("kann nicht nach")));
    }
};
KB_TEST(DatensatzTest)

#include "dataset_test.moc"
