/*
 * Tests reading draws for import from text, workbook sheets and archive JSON. ZiehungsImportTest
 * drives the parsing chain directly: TextTabelleLesen or BlattTabelle build an ImportTabelle,
 * SpaltenErkennen proposes a column assignment, and ZiehungenAusTabelle turns both into draws
 * checked against the fixed date Heute, with errors naming the line. ImportFensterTest drives the
 * TFImport window through its buttons, combo boxes and spalteZuordnen against a two-draw history
 * on disk. It checks the preview summary, the conflict table and that the file changes only when
 * "Importieren" succeeds. init resets the program state and rewrites the history before every test
 * function, so each one starts from Historie.
 */
#include "core/backups.h"
#include "core/date.h"
#include "core/draw_history.h"
#include "core/program_state.h"
#include "platform/testing/test_services.h"
#include "statistics/draw_changes.h"
#include "test_main.h"
#include "update/draw_import.h"
#include "update/import_window.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace kb;

namespace {

// "12.12.2026 3 11 19 27 38 44 7" per draw, "?" for an unknown Superzahl.
QStringList alsText(const QVector<TGewZahlen>& v) {
    QStringList r;
    for (const TGewZahlen& z : v) {
        QStringList t{zuQDate(z.datum).toString(QStringLiteral("dd.MM.yyyy"))};
        for (const std::uint8_t n : z.GZ)
            t.append(QString::number(n));
        // A draw whose Superzahl is not known prints "?" instead of a number, which is how the
        // rows without a Superzahl column are expected.
        t.append(z.szBekannt() ? QString::number(z.SZ) : QStringLiteral("?"));
        r.append(t.join(QLatin1Char(' ')));
    }
    return r;
}

// The reference "today" for every parse: 12.12.2026 is accepted, 16.12.2026 is in the future, and
// two-digit years are judged against it too.
const QDate Heute(2026, 12, 14);

} // namespace

class ZiehungsImportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives raw text, the expected draws in alsText form and the expected start of the
    // error; an empty draw list means the text must be refused.
    void text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ziehungen"); // empty: refused
        QTest::addColumn<QString>("fehler");
        const QStringList zwei{"09.12.2026 3 11 19 27 38 44 7", "12.12.2026 1 2 3 4 5 49 0"};
        // The Spiel 77 column is recognised as no known column and is ignored, so both rows still
        // read as complete draws.
        QTest::newRow("CSV mit Kopf, Spiel 77 übergangen")
            << "Datum,Zahl 1,Zahl 2,Zahl 3,Zahl 4,Zahl 5,Zahl 6,Superzahl,Spiel 77\n"
               "09.12.2026,3,11,19,27,38,44,7,1234567\n12.12.2026,1,2,3,4,5,49,0,7654321\n"
            << zwei << "";
        // A UTF-8 byte order mark, semicolons, CRLF line ends and blank lines together must still
        // give the same two draws as the plain CSV row.
        QTest::newRow("Semikolon, CRLF, BOM, Leerzeilen")
            << "\xEF\xBB\xBF" "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\r\n\r\n09.12.2026;3;11;19;27;38;44;7\r\n"
               "12.12.2026;1;2;3;4;5;49;0\r\n\r\n"
            << zwei << "";
        // The Zusatzzahl column sits between the sixth number and the Superzahl and is empty in
        // the second line, yet it must not shift the Superzahl or make the line fail.
        QTest::newRow("Tabulator, Zusatzzahl mittendrin")
            << "Ziehungsdatum\tZahl 1\tZahl 2\tZahl 3\tZahl 4\tZahl 5\tZahl 6\tZusatzzahl\tSuperzahl\n"
               "09.12.2026\t3\t11\t19\t27\t38\t44\t22\t7\n12.12.2026\t1\t2\t3\t4\t5\t49\t\t0\n"
            << zwei << "";
        QTest::newRow("Spalten in anderer Reihenfolge")
            << "SZ;Z6;Z5;Z4;Z3;Z2;Z1;Datum\n7;44;38;27;19;11;3;09.12.2026\n"
            << QStringList{"09.12.2026 3 11 19 27 38 44 7"} << "";
        // Runs of several spaces count as one separator: "12.12.2026  1  2" reads the same as
        // single spaces.
        QTest::newRow("ohne Kopf, Leerzeichen")
            << "09.12.2026 3 11 19 27 38 44 7\n12.12.2026  1  2  3  4  5 49  0\n" << zwei << "";
        // Without a header, the leading weekday column ("Mi", "Sa") is skipped and the date is
        // found in the second column.
        QTest::newRow("ohne Kopf, Wochentag vorn")
            << "Mi;09.12.2026;3;11;19;27;38;44;7\nSa;12.12.2026;1;2;3;4;5;49;0\n" << zwei << "";
        QTest::newRow("ISO-Datum, ohne Superzahl")
            << "2026-12-09,3,11,19,27,38,44\n" << QStringList{"09.12.2026 3 11 19 27 38 44 ?"} << "";
        // Two-digit years are mapped against Heute: 55 becomes 1955, 99 becomes 1999 and 00
        // becomes 2000.
        QTest::newRow("zweistellige Jahre")
            << "9.10.55 3 12 13 16 23 41\n31.12.99 1 2 3 4 5 7\n1.1.00 1 2 3 4 5 8\n"
            << QStringList{"09.10.1955 3 12 13 16 23 41 ?", "31.12.1999 1 2 3 4 5 7 ?",
                           "01.01.2000 1 2 3 4 5 8 ?"}
            << "";
        QTest::newRow("54 ist 2054")
            << "9.10.55 3 12 13 16 23 41\n1.1.54 1 2 3 4 5 6\n" << QStringList{}
            << "Zeile 2: Der 01.01.2054 liegt in der Zukunft.";
        QTest::newRow("Anführungszeichen")
            << "\"Datum\",\"Z1\",\"Z2\",\"Z3\",\"Z4\",\"Z5\",\"Z6\",\"SZ\"\n"
               "\"09.12.2026\",\"3\",\"11\",\"19\",\"27\",\"38\",\"44\",\"7\"\n"
            << QStringList{"09.12.2026 3 11 19 27 38 44 7"} << "";
        QTest::newRow("leere Superzahl alter Ziehung")
            << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n09.10.1955;3;12;13;16;23;41;\n"
            << QStringList{"09.10.1955 3 12 13 16 23 41 ?"} << "";
        QTest::newRow("kein Datum")
            << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n09.12.2026;3;11;19;27;38;44;7\n31.02.2026;1;2;3;4;5;6;0\n"
            << QStringList{} << "Zeile 3: „31.02.2026“ ist kein Datum";
        QTest::newRow("Zahl 50")
            << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n09.12.2026;3;11;19;27;38;50;7\n"
            << QStringList{} << "Zeile 2: „50“ ist keine Gewinnzahl von 1 bis 49.";
        QTest::newRow("Zahl doppelt")
            << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n09.12.2026;3;11;19;27;11;44;7\n"
            << QStringList{} << "Zeile 2: Die Zahl 11 steht zweimal in der Ziehung.";
        QTest::newRow("Zahl fehlt")
            << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n09.12.2026;3;11;19;27;38;;7\n"
            << QStringList{} << "Zeile 2: Die 6. Gewinnzahl fehlt.";
        QTest::newRow("Superzahl 12")
            << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n09.12.2026;3;11;19;27;38;44;12\n"
            << QStringList{} << "Zeile 2: „12“ ist keine Superzahl von 0 bis 9.";
        QTest::newRow("Zukunft")
            << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n16.12.2026;3;11;19;27;38;44;1\n"
            << QStringList{} << "Zeile 2: Der 16.12.2026 liegt in der Zukunft.";
        // The lower bound is the first draw on 09.10.1955; 01.01.0001 lies before it and is
        // rejected with that date in the message.
        QTest::newRow("vor der ersten Ziehung")
            << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n01.01.0001;3;11;19;27;38;44;1\n"
            << QStringList{} << "Zeile 2: Der 01.01.0001 liegt vor der ersten Ziehung am 09.10.1955.";
        // Prose gives no recognisable columns, so the parse stops and asks the user to assign the
        // columns instead of reporting a line.
        QTest::newRow("Fließtext") << "Hallo,\nhier stehen keine Ziehungen.\n" << QStringList{}
                                   << "Bitte ordnen Sie die Spalten zu";
        QTest::newRow("nur Kopf") << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n" << QStringList{}
                                  << "Die Tabelle enthält keine Ziehungen.";
    }
    // Only the start of the error is compared, so a row may give just a prefix; a row with an
    // error or with no draws must fail.
    void text() {
        QFETCH(QString, text);
        QFETCH(QStringList, ziehungen);
        QFETCH(QString, fehler);
        const ImportTabelle t = TextTabelleLesen(text);
        const Result<QVector<TGewZahlen>> r = ZiehungenAusTabelle(t, SpaltenErkennen(t), Heute);
        if (!fehler.isEmpty() || ziehungen.isEmpty()) {
            QVERIFY(!r);
            QVERIFY2(r.fehler().startsWith(fehler), qPrintable(r.fehler()));
            return;
        }
        QVERIFY2(r.ok(), qPrintable(r.fehler()));
        QCOMPARE(alsText(*r), ziehungen);
    }

    // Without names the user assigns the columns; an assignment without all six numbers is refused.
    void zuordnungVonHand() {
        // The letters A to H form a header row that names no known column, so detection yields an
        // incomplete assignment and parsing is refused.
        const ImportTabelle t = TextTabelleLesen(QStringLiteral("A;B;C;D;E;F;G;H\n7;3;11;19;27;38;44;x9.12.2026\n"));
        QVERIFY(t.kopfzeile);
        Spaltenzuordnung z = SpaltenErkennen(t);
        QVERIFY(!z.vollstaendig());
        QVERIFY(!ZiehungenAusTabelle(t, z, Heute));
        z.datum = 7;
        z.zahlen = {1, 2, 3, 4, 5, 6};
        z.superzahl = 0;
        const Result<QVector<TGewZahlen>> r = ZiehungenAusTabelle(t, z, Heute);
        QVERIFY(!r);
        QVERIFY(r.fehler().startsWith(QStringLiteral("Zeile 2: „x9.12.2026“ ist kein Datum")));
    }

    // A workbook gives dates as day numbers and numbers as "3" or "3.0".
    void arbeitsmappe() {
        // The date cell holds the day number from ausQDate, as a workbook stores dates, and "3.0"
        // stands for the number 3; the empty second row must be skipped.
        Tabellenblatt b;
        b.zellen = {{"Datum", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "SZ"},
                    {},
                    {QString::number(ausQDate(QDate(2026, 12, 9))), "3.0", "11", "19", "27", "38", "44", "7"}};
        const ImportTabelle t = BlattTabelle(b);
        const Result<QVector<TGewZahlen>> r = ZiehungenAusTabelle(t, SpaltenErkennen(t), Heute);
        QVERIFY2(r.ok(), qPrintable(r.fehler()));
        QCOMPARE(alsText(*r), QStringList{"09.12.2026 3 11 19 27 38 44 7"});
        // nummern keeps the sheet row numbers of the rows read, 1 for the header and 3 for the
        // draw, leaving out the empty row 2.
        QCOMPARE(t.nummern, (QVector<int>{1, 3}));
    }
};
KB_TEST(ZiehungsImportTest)

namespace {

TGewZahlen gz(const QDate& d, std::array<std::uint8_t, 6> z, std::uint8_t sz) {
    TGewZahlen g;
    g.datum = ausQDate(d);
    g.GZ = z;
    g.SZ = sz;
    return g;
}

// Sa 05.12.2026, Mi 09.12.2026 at home.
const QVector<TGewZahlen> Historie = {gz(QDate(2026, 12, 5), {1, 2, 3, 4, 5, 6}, 1),
                                      gz(QDate(2026, 12, 9), {3, 11, 19, 27, 38, 44}, 7)};

} // namespace

class ImportFensterTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_daten;
    QString gzPfad() const { return zustand().DatenPfad + GZDateiName; }

    // Bundles the test services with one window; the clock is set to 14.12.2026 noon, the same day
    // as Heute above.
    struct Fenster {
        test::TestDienste d;
        std::unique_ptr<TFImport> w;
        Fenster() {
            d.uhr.zeit = QDateTime(QDate(2026, 12, 14), QTime(12, 0));
            w = std::make_unique<TFImport>(d.dienste);
            // With delete-on-close off, closing the window cannot destroy it while the unique_ptr
            // still owns it.
            w->setAttribute(Qt::WA_DeleteOnClose, false);
        }
        QString ergebnis() const { return w->findChild<QLabel*>(QStringLiteral("LErgebnis"))->text(); }
        // A real mouse click is used, so a disabled button ignores it, just as it would for the
        // user.
        void klick(const char* name) {
            QTest::mouseClick(w->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
        }
    };

private Q_SLOTS:
    // Resets the global program state, empties the data folder, then writes Historie to the file
    // and to memory so both start out equal.
    void init() {
        zustand() = Programmzustand{};
        zustand().DatenPfad = m_daten.path() + QLatin1Char('/');
        QDir(m_daten.path()).removeRecursively();
        QDir().mkpath(m_daten.path());
        QVERIFY(GZDateiSchreiben(gzPfad(), Historie));
        zustand().GewZahlen = Historie;
    }

    // The preview shows the rows as read and what would happen, and writes nothing until "Importieren".
    void vorschauDannImport() {
        Fenster f;
        f.w->textLaden(QStringLiteral("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;Spiel 77\n"
                                      "05.12.2026;1;2;3;4;5;6;1;1234567\n"
                                      "06.12.2026;3;11;19;27;38;44;7;1234567\n" // the Wednesday draw three days off
                                      "12.12.2026;7;8;9;10;11;12;3;7654321\n"));
        auto* g1 = f.w->findChild<QTableWidget*>(QStringLiteral("G1"));
        // Row 0 holds the column combo boxes, row 1 the header, rows 2 to 4 the draws; item(4, 8)
        // is the Spiel 77 cell of the last draw.
        QCOMPARE(g1->rowCount(), 5); // the column choices, the header, three draws
        QCOMPARE(g1->item(1, 0)->text(), QStringLiteral("Datum"));
        QCOMPARE(g1->item(4, 8)->text(), QStringLiteral("7654321"));
        QCOMPARE(qobject_cast<QComboBox*>(g1->cellWidget(0, 0))->currentText(), QStringLiteral("Datum"));
        QCOMPARE(qobject_cast<QComboBox*>(g1->cellWidget(0, 7))->currentText(), QStringLiteral("Superzahl"));
        // The Spiel 77 column has no meaning assigned, which the combo box shows as "—".
        QCOMPARE(qobject_cast<QComboBox*>(g1->cellWidget(0, 8))->currentText(), QStringLiteral("—"));
        QCOMPARE(f.ergebnis(), QStringLiteral("3 Ziehungen gelesen: 1 neu, 1 gleich, 1 mit anderem Datum, 0 im Konflikt."));
        // The preview alone has not written anything: the file still holds only Historie.
        QCOMPARE(*GZDateiLesen(gzPfad()), Historie);

        f.klick("BImport");
        // Only the 12.12 draw is appended; the 06.12 draw is not added. One backup of the history
        // exists after the import.
        const QVector<TGewZahlen> erwartet = {Historie[0], Historie[1], gz(QDate(2026, 12, 12), {7, 8, 9, 10, 11, 12}, 3)};
        QCOMPARE(*GZDateiLesen(gzPfad()), erwartet);
        QCOMPARE(zustand().GewZahlen, erwartet);
        QCOMPARE(SicherungenAuflisten(zustand().DatenPfad, GZDateiName).size(), 1);
        QCOMPARE(f.d.dialoge.meldungen.size(), 1);
        QVERIFY(f.d.dialoge.meldungen[0].text.startsWith(QStringLiteral("Die Ziehungen sind übernommen.")));
        // Importing the same again has nothing left to do.
        QCOMPARE(f.ergebnis(), QStringLiteral("3 Ziehungen gelesen: 0 neu, 2 gleich, 1 mit anderem Datum, 0 im Konflikt."));
        // With nothing left to import, the button is disabled.
        QVERIFY(!f.w->findChild<QPushButton*>(QStringLiteral("BImport"))->isEnabled());
    }

    // Other numbers on a date of the history: nothing is written until each conflict is decided.
    void konflikt() {
        Fenster f;
        // 09.12 differs from the file in its sixth number (45 against 44), so it is a conflict;
        // 12.12 is new.
        f.w->textLaden(QStringLiteral("09.12.2026 3 11 19 27 38 45 7\n12.12.2026 7 8 9 10 11 12 3\n"));
        QCOMPARE(f.ergebnis(), QStringLiteral("2 Ziehungen gelesen: 1 neu, 0 gleich, 0 mit anderem Datum, 1 im Konflikt."));
        auto* g2 = f.w->findChild<QTableWidget*>(QStringLiteral("G2"));
        QVERIFY(!g2->isHidden());
        QCOMPARE(g2->rowCount(), 1);
        // Column 1 shows the file's version and column 2 the imported one, with two spaces before
        // "SZ".
        QCOMPARE(g2->item(0, 1)->text(), QStringLiteral("3 11 19 27 38 44  SZ 7"));
        QCOMPARE(g2->item(0, 2)->text(), QStringLiteral("3 11 19 27 38 45  SZ 7"));
        // An undecided conflict blocks the import: one error message and an unchanged file.
        f.klick("BImport");
        QCOMPARE(f.d.dialoge.meldungen.size(), 1);
        QCOMPARE(f.d.dialoge.meldungen[0].art, Nachricht::Fehler);
        QCOMPARE(*GZDateiLesen(gzPfad()), Historie);

        // Decided for this draw in its row: the file's version wins.
        auto* wahl = qobject_cast<QComboBox*>(g2->cellWidget(0, 3));
        wahl->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so the
        // signal is emitted by hand to reach the window's handler.
        Q_EMIT wahl->activated(2);
        f.klick("BImport");
        QCOMPARE(GZDateiLesen(gzPfad())->at(1), gz(QDate(2026, 12, 9), {3, 11, 19, 27, 38, 45}, 7));
        QCOMPARE(GZDateiLesen(gzPfad())->size(), 3);
    }

    // "BAlleEigene" keeps the file's version for every conflict, so the import goes through: 09.12
    // keeps 44 and 12.12 is appended.
    void alleMeineBehalten() {
        Fenster f;
        f.w->textLaden(QStringLiteral("09.12.2026 3 11 19 27 38 45 7\n12.12.2026 7 8 9 10 11 12 3\n"));
        f.klick("BAlleEigene");
        f.klick("BImport");
        QCOMPARE(*GZDateiLesen(gzPfad()),
                 (QVector<TGewZahlen>{Historie[0], Historie[1], gz(QDate(2026, 12, 12), {7, 8, 9, 10, 11, 12}, 3)}));
    }

    // Columns the detection cannot tell are assigned by hand; a bad file changes nothing.
    void spaltenVonHandUndFehler() {
        Fenster f;
        // A header "a|b" and a data line split by semicolons leave detection without a usable
        // assignment, so the import button stays disabled.
        f.w->textLaden(QStringLiteral("a|b\n7;x;7;8;9;10;11;12;12.12.2026\n"));
        QVERIFY(f.ergebnis().startsWith(QStringLiteral("Bitte ordnen Sie die Spalten zu")));
        QVERIFY(!f.w->findChild<QPushButton*>(QStringLiteral("BImport"))->isEnabled());
        // The arguments are a column and the index of a choice in that column's combo box; index 1
        // shows as "Datum" in column 8 afterwards.
        f.w->spalteZuordnen(8, 1);
        for (int k = 0; k < 6; ++k)
            f.w->spalteZuordnen(2 + k, 2 + k);
        f.w->spalteZuordnen(0, 8);
        QCOMPARE(f.ergebnis(), QStringLiteral("1 Ziehungen gelesen: 1 neu, 0 gleich, 0 mit anderem Datum, 0 im Konflikt."));
        auto* g1 = f.w->findChild<QTableWidget*>(QStringLiteral("G1"));
        QCOMPARE(qobject_cast<QComboBox*>(g1->cellWidget(0, 8))->currentText(), QStringLiteral("Datum"));
        // Giving a column a meaning takes it from the column that had it.
        f.w->spalteZuordnen(1, 1);
        QCOMPARE(f.w->zuordnung().datum, 1);
        QCOMPARE(qobject_cast<QComboBox*>(g1->cellWidget(0, 8))->currentText(), QStringLiteral("—"));
        QVERIFY(f.ergebnis().startsWith(QStringLiteral("Zeile 2: „x“ ist kein Datum")));
        // Clicking the disabled button after the error must leave the file as Historie.
        f.klick("BImport");
        QCOMPARE(*GZDateiLesen(gzPfad()), Historie);
    }

    // Workbooks and the archive JSON go through the same preview.
    void arbeitsmappeUndJson() {
        Fenster f;
        const QString mappe = m_daten.filePath(QStringLiteral("ziehungen.xlsx"));
        const QStringList zellen = {"Datum", "Zahl 1", "Zahl 2", "Zahl 3", "Zahl 4", "Zahl 5", "Zahl 6", "Superzahl",
                                    "12.12.2026", "7", "8", "9", "10", "11", "12", "3"};
        // A sheet of 2 rows by 8 columns; the callback gets the column s and the row z, both
        // counted from 1, so (z - 1) * 8 + (s - 1) indexes the flat list row by row.
        QVERIFY(f.d.tabellen.schreiben(mappe, ExportBlatt{QStringLiteral("Blatt"), 2, 8, [&](int s, int z) {
                                           return zellen[(z - 1) * 8 + (s - 1)];
                                       }}));
        f.w->dateiLaden(mappe);
        QCOMPARE(f.ergebnis(), QStringLiteral("1 Ziehungen gelesen: 1 neu, 0 gleich, 0 mit anderem Datum, 0 im Konflikt."));

        const QString json = m_daten.filePath(QStringLiteral("archiv.json"));
        QFile j(json);
        QVERIFY(j.open(QIODevice::WriteOnly));
        // Two draws in the archive layout: 09.12 matches Historie, 12.12 is new.
        j.write(R"({"data":[{"id":1,"date":"09.12.2026","Lottozahl":[3,11,19,27,38,44],"Superzahl":7},)"
                R"({"id":2,"date":"12.12.2026","Lottozahl":[7,8,9,10,11,12],"Superzahl":3}]})");
        j.close();
        f.w->dateiLaden(json);
        QCOMPARE(f.ergebnis(), QStringLiteral("2 Ziehungen gelesen: 1 neu, 1 gleich, 0 mit anderem Datum, 0 im Konflikt."));
        auto* g1 = f.w->findChild<QTableWidget*>(QStringLiteral("G1"));
        QCOMPARE(g1->item(2, 0)->text(), QStringLiteral("12.12.2026"));

        j.open(QIODevice::WriteOnly);
        // Only five numbers and no Superzahl: the message names the file and the import stays
        // disabled.
        j.write(R"({"data":[{"id":1,"date":"09.12.2026","Lottozahl":[3,11,19,27,38]}]})");
        j.close();
        f.w->dateiLaden(json);
        QVERIFY2(f.ergebnis().contains(QStringLiteral("archiv.json")), qPrintable(f.ergebnis()));
        QVERIFY(!f.w->findChild<QPushButton*>(QStringLiteral("BImport"))->isEnabled());
    }
};
KB_TEST(ImportFensterTest)

#include "draw_import_test.moc"
