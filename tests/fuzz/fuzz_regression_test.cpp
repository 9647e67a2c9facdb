// Every seed and every input that once found a fault, run through its fuzz harness.
#include "test_main.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

// Declares each harness with C linkage under the name kbFuzz_<target>. The macro is undefined
// again right after the last declaration, so nothing else sees it.
#define KB_HARNESS(ziel) extern "C" int kbFuzz_##ziel(const std::uint8_t* data, std::size_t size);
KB_HARNESS(gz)
KB_HARNESS(quo)
KB_HARNESS(nkb)
KB_HARNESS(skb)
KB_HARNESS(awadr)
KB_HARNESS(ini)
KB_HARNESS(csv)
KB_HARNESS(text_import)
KB_HARNESS(quota_text)
KB_HARNESS(beliebtheit)
KB_HARNESS(spreadsheet)
KB_HARNESS(workbook_xml)
KB_HARNESS(archive_json)
KB_HARNESS(lotto_json)
KB_HARNESS(draw_import)
KB_HARNESS(my_tickets)
#ifdef KB_FUZZ_VERINFOS
KB_HARNESS(verinfos)
KB_HARNESS(pruefsumme)
#endif
#undef KB_HARNESS

namespace {

using Harness = int (*)(const std::uint8_t*, std::size_t);

// Pairs a target name with its harness. The name is also the subdirectory searched under both seed
// folders, so it must match the folder name on disk.
struct Ziel {
    const char* name;
    Harness harness;
};

// The row index into this table is what the data column "ziel" stores. The two entries at the end
// exist only when KB_FUZZ_VERINFOS is defined.
const Ziel Ziele[] = {
    {"gz", kbFuzz_gz},
    {"quo", kbFuzz_quo},
    {"nkb", kbFuzz_nkb},
    {"skb", kbFuzz_skb},
    {"awadr", kbFuzz_awadr},
    {"ini", kbFuzz_ini},
    {"csv", kbFuzz_csv},
    {"text_import", kbFuzz_text_import},
    {"quota_text", kbFuzz_quota_text},
    {"beliebtheit", kbFuzz_beliebtheit},
    {"spreadsheet", kbFuzz_spreadsheet},
    {"workbook_xml", kbFuzz_workbook_xml},
    {"archive_json", kbFuzz_archive_json},
    {"lotto_json", kbFuzz_lotto_json},
    {"draw_import", kbFuzz_draw_import},
    {"my_tickets", kbFuzz_my_tickets},
#ifdef KB_FUZZ_VERINFOS
    {"verinfos", kbFuzz_verinfos},
    {"pruefsumme", kbFuzz_pruefsumme},
#endif
};

} // namespace

class FuzzRegressionTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eingabe_data() {
        QTest::addColumn<int>("ziel");
        QTest::addColumn<QString>("pfad");
        // If KB_SOURCE_DIR is unset, qEnvironmentVariable yields an empty string and the QDir
        // refers to the current directory.
        const QDir quelle(qEnvironmentVariable("KB_SOURCE_DIR"));
        int faelle = 0;
        for (int i = 0; i < static_cast<int>(std::size(Ziele)); ++i) {
            const QString name = QString::fromLatin1(Ziele[i].name);
            for (const QString& ordner : {QStringLiteral("fuzz/corpus/"), QStringLiteral("tests/fuzz/fixtures/")}) {
                const QDir d(quelle.filePath(ordner + name));
                // Files are taken in name order, so row names come out the same from run to run; a
                // missing folder just contributes no rows.
                for (const QString& datei : d.entryList(QDir::Files, QDir::Name)) {
                    QTest::addRow("%s/%s", qPrintable(ordner + name), qPrintable(datei)) << i << d.filePath(datei);
                    ++faelle;
                }
            }
        }
        // Fails the data function when no file was found anywhere, instead of passing with zero
        // rows.
        QVERIFY2(faelle > 0, "no seeds found: is KB_SOURCE_DIR set?");
    }

    // Passes when the harness returns: faults show as crashes or sanitizer reports.
    void eingabe() {
        QFETCH(int, ziel);
        QFETCH(QString, pfad);
        QFile f(pfad);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(pfad));
        const QByteArray daten = f.readAll();
        // Any nonzero return from a harness fails the row; other faults only surface as a crash or
        // a sanitizer abort.
        QCOMPARE(Ziele[ziel].harness(reinterpret_cast<const std::uint8_t*>(daten.constData()),
                                     static_cast<std::size_t>(daten.size())),
                 0);
    }
};

KB_TEST(FuzzRegressionTest)
#include "fuzz_regression_test.moc"
