/*
 * Table-driven tests for three functions: the quick-entry parser SchnelleingabeLesen, the check
 * NeuesDatumPruefen that decides whether a date may take a new draw, and ZiehungEinfuegen, which
 * files a draw into the in-memory list and writes the file. lesen_data lists inputs with the
 * expected numbers and super number, or with the start of the expected error. lesen treats an
 * empty expected list as "must be refused" and compares only the prefix of the message.
 * datumPruefen fixes "today" as 11.04.2024 against a history that holds only 06.04.2024.
 */
#include "core/date.h"
#include "core/draw_history.h"
#include "evaluation/quick_entry.h"
#include "test_main.h"

#include <QTemporaryDir>

using namespace kb;

using Zahlen = QList<int>;

class SchnelleingabeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lesen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Zahlen>("zahlen"); // empty: refused
        QTest::addColumn<int>("superzahl");
        QTest::addColumn<QString>("fehler"); // start of the message
        // Expected numbers shared by every row that should parse.
        const Zahlen z{3, 11, 19, 27, 38, 44};
        QTest::newRow("Leerzeichen") << "3 11 19 27 38 44 7" << z << 7 << "";
        // Commas, "SZ", dashes, a slash, "Superzahl:" and a lowercase "sz" without a space must
        // all be accepted as separators and markers and yield the same six numbers.
        QTest::newRow("Kommas und SZ") << "3,11,19,27,38,44 SZ 7" << z << 7 << "";
        QTest::newRow("Striche und Schrägstrich") << "3-11-19-27-38-44/7" << z << 7 << "";
        QTest::newRow("Superzahl ausgeschrieben") << " 3; 11; 19; 27; 38; 44  Superzahl: 0 " << z << 0 << "";
        QTest::newRow("sz klein, ohne Abstand") << "3 11 19 27 38 44 sz7" << z << 7 << "";
        // The numbers keep the order in which they were typed and are not sorted.
        QTest::newRow("Ziehungsreihenfolge bleibt") << "44 3 38 11 27 19 7" << Zahlen{44, 3, 38, 11, 27, 19} << 7
                                                   << "";
        // Leading zeros are dropped: "03" reads as 3 and the super number "07" as 7.
        QTest::newRow("führende Nullen") << "03 09 19 27 38 44 07" << Zahlen{3, 9, 19, 27, 38, 44} << 7 << "";
        // With only six numbers the draw parses and superzahl holds the KeineSZ marker.
        QTest::newRow("ohne Superzahl") << "3 11 19 27 38 44" << z << int(KeineSZ) << "";
        QTest::newRow("leer") << "   " << Zahlen{} << 0 << "Bitte geben Sie die Ziehung ein";
        // Exactly six main numbers are needed; seven plain numbers count as six plus a super
        // number, so eight are refused as 8.
        QTest::newRow("fünf Zahlen") << "3 11 19 27 38" << Zahlen{} << 0 << "Ich habe 5 Zahlen gefunden";
        QTest::newRow("acht Zahlen") << "3 11 19 27 38 44 7 8" << Zahlen{} << 0 << "Ich habe 8 Zahlen gefunden";
        // The number after the SZ marker is not counted, so five numbers before it are reported as
        // 5.
        QTest::newRow("fünf Zahlen und SZ") << "3 11 19 27 38 SZ 7" << Zahlen{} << 0 << "Ich habe 5 Zahlen";
        // Main numbers must lie in 1..49, with no repeats, and the super number in 0..9; each row
        // breaks one rule.
        QTest::newRow("Zahl 0") << "0 11 19 27 38 44 7" << Zahlen{} << 0
                                << "Die Zahl 0 liegt nicht zwischen 1 und 49.";
        QTest::newRow("Zahl 50") << "3 11 19 27 38 50 7" << Zahlen{} << 0
                                 << "Die Zahl 50 liegt nicht zwischen 1 und 49.";
        QTest::newRow("doppelt") << "3 11 19 27 11 44 7" << Zahlen{} << 0
                                 << "Die Zahl 11 steht zweimal in der Ziehung.";
        QTest::newRow("Superzahl 10") << "3 11 19 27 38 44 10" << Zahlen{} << 0
                                      << "Die Superzahl 10 liegt nicht zwischen 0 und 9.";
        // A token mixing letters and digits is reported quoted as not being a number.
        QTest::newRow("Buchstaben") << "3 11 x9 27 38 44 7" << Zahlen{} << 0 << "„x9“ ist keine Zahl.";
        // A value too large to read is reported with the same "not a number" message.
        QTest::newRow("riesige Zahl") << "3 11 99999999999 27 38 44 7" << Zahlen{} << 0
                                      << "„99999999999“ ist keine Zahl.";
        // A minus sign acts as a separator, so "-44" reads as 44 and the row parses.
        QTest::newRow("negative Zahl wird Trenner") << "3 11 19 27 38 -44 7" << z << 7 << "";
        // After "SZ" or "/" exactly one number must follow: two numbers, or none, are refused.
        QTest::newRow("zwei Superzahlen") << "3 11 19 27 38 44 / 7 8" << Zahlen{} << 0
                                          << "Nach „SZ“ oder „/“ erwarte ich genau eine Superzahl";
        QTest::newRow("Schrägstrich ohne Superzahl") << "3 11 19 27 38 44 /" << Zahlen{} << 0
                                                     << "Nach „SZ“ oder „/“";
    }
    void lesen() {
        QFETCH(QString, text);
        QFETCH(Zahlen, zahlen);
        QFETCH(int, superzahl);
        QFETCH(QString, fehler);
        const Result<Schnelleingabe> e = SchnelleingabeLesen(text);
        if (zahlen.isEmpty()) {
            // A failed Result converts to false and carries the message in fehler().
            QVERIFY(!e);
            QVERIFY2(e.fehler().startsWith(fehler), qPrintable(e.fehler()));
            return;
        }
        QVERIFY2(e.ok(), qPrintable(e.fehler()));
        Zahlen gelesen;
        // The parsed numbers are stored as uint8_t; they are copied into an int list to compare
        // with the table.
        for (const std::uint8_t n : e->zahlen)
            gelesen.append(n);
        QCOMPARE(gelesen, zahlen);
        QCOMPARE(e->superzahl, superzahl);
    }

    void datumPruefen_data() {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<int>("ergebnis");
        // 10.04.2024 (Wednesday) and 23.03.2024 (Saturday) are draw days missing from the history
        // and not after today, so both are Ok.
        QTest::newRow("freier Mittwoch") << QDate(2024, 4, 10) << int(NeuesDatum::Ok);
        QTest::newRow("Lücke am Samstag") << QDate(2024, 3, 23) << int(NeuesDatum::Ok);
        // A Thursday is refused as no draw day even though it is today.
        QTest::newRow("heute, ein Donnerstag") << QDate(2024, 4, 11) << int(NeuesDatum::KeinZiehungstag);
        // 06.04.2024 is already in the history; 12.04.2024 lies after today; a null QDate is
        // invalid.
        QTest::newRow("vorhanden") << QDate(2024, 4, 6) << int(NeuesDatum::Vorhanden);
        QTest::newRow("morgen") << QDate(2024, 4, 12) << int(NeuesDatum::Zukunft);
        QTest::newRow("ungültig") << QDate() << int(NeuesDatum::Ungueltig);
    }
    void datumPruefen() {
        QFETCH(QDate, datum);
        QFETCH(int, ergebnis);
        TGewZahlen z;
        z.datum = ausQDate(QDate(2024, 4, 6));
        // The third argument is the "today" the check compares against.
        QCOMPARE(int(NeuesDatumPruefen({z}, datum, QDate(2024, 4, 11))), ergebnis);
    }

    // Filed by date, after equal or earlier ones; a failed write leaves memory as it was.
    void einfuegen() {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(GZDateiName);
        QVector<TGewZahlen> gz;
        // Days 10, 3, 17 are stored out of order; insertion must not sort them.
        for (const int tag : {10, 3, 17}) { // an old file out of order stays as it is
            TGewZahlen z;
            z.datum = ausQDate(QDate(2024, 4, tag));
            gz.append(z);
        }
        TGewZahlen neu;
        neu.datum = ausQDate(QDate(2024, 4, 13));
        // 13.04. goes after the 10th and 3rd and before the 17th, so the returned insert index is
        // 2; the written file then matches the list.
        QCOMPARE(*ZiehungEinfuegen(gz, neu, pfad), 2);
        QCOMPARE(*GZDateiLesen(pfad), gz);
        neu.datum = ausQDate(QDate(2024, 4, 20));
        // 20.04. is later than every entry, so it goes to the end: index 4 in a list that now
        // holds 10, 3, 13, 17.
        QCOMPARE(*ZiehungEinfuegen(gz, neu, pfad), 4);
        const QVector<TGewZahlen> vorher = gz;
        // The path lies in a directory that does not exist, so writing fails and the call must
        // leave gz exactly as it was.
        QVERIFY(!ZiehungEinfuegen(gz, neu, dir.filePath(QStringLiteral("fehlt/GZ.649"))));
        QCOMPARE(gz, vorher);
    }
};
KB_TEST(SchnelleingabeTest)

#include "quick_entry_test.moc"
