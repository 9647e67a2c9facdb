/*
 * Tests small widget helpers: fitting a window rectangle into the usable screen area, joining
 * words hyphenated across a line break, the row-grid model with its sorting and editing, and the
 * number pad's button ids, click signal and selection. The cases are table-driven where the helper
 * is a pure function, and the grid model is watched throughout by QAbstractItemModelTester.
 */
#include "test_main.h"
#include "widgets/caption.h"
#include "widgets/window_setup.h"
#include "widgets/number_pad.h"
#include "widgets/row_grid.h"

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QSignalSpy>

using namespace kb;

class WidgetsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A 1600 x 1000 screen with a 40-pixel panel at the bottom.
    void inBereich_data() {
        // The usable area is 1600 x 960, which is the screen minus the panel. A window that fits
        // stays put. A window past the bottom is moved up: 400 + 760 = 1160 exceeds 960, so its
        // top becomes 200. One taller than 960 is cut to 960. Negative corners go to 0. One wider
        // than 1600 is cut to 1600 at x 0.
        QTest::addColumn<QRect>("fenster");
        QTest::addColumn<QRect>("soll");
        QTest::newRow("passt") << QRect(100, 100, 800, 600) << QRect(100, 100, 800, 600);
        QTest::newRow("bis an den Rand") << QRect(300, 200, 1000, 760) << QRect(300, 200, 1000, 760);
        QTest::newRow("über den Rand") << QRect(300, 400, 1000, 760) << QRect(300, 200, 1000, 760);
        QTest::newRow("zu hoch") << QRect(200, 0, 1208, 974) << QRect(200, 0, 1208, 960);
        QTest::newRow("links oben hinaus") << QRect(-50, -20, 400, 300) << QRect(0, 0, 400, 300);
        QTest::newRow("zu breit und rechts") << QRect(900, 10, 1700, 300) << QRect(0, 10, 1600, 300);
    }
    void inBereich() {
        QFETCH(QRect, fenster);
        QFETCH(QRect, soll);
        QCOMPARE(InBereich(fenster, QRect(0, 0, 1600, 960)), soll);
    }

    void einzeilig_data() {
        // A hyphen plus space before a lowercase word is dropped, so the word is joined. Before a
        // capital the hyphen stays and only the space goes. Before "und" or "bzw." both stay. A
        // spaced minus and a trailing hyphen stay. A space before a lone period or comma is
        // removed, except at the very start.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("soll");
        QTest::newRow("Wort getrennt") << "Zufalls- wahl" << "Zufallswahl";
        QTest::newRow("im Satz") << "Für Samstag und Mitt- woch übernehmen" << "Für Samstag und Mittwoch übernehmen";
        QTest::newRow("Zusammensetzung") << "Quoten- Tool" << "Quoten-Tool";
        QTest::newRow("zweimal") << "Excel- Export oder beispiels- weise" << "Excel-Export oder beispielsweise";
        QTest::newRow("Ergänzung") << "Gewinn- und Poolzahlen" << "Gewinn- und Poolzahlen";
        QTest::newRow("Ergänzung mit bzw.") << "Horizontal- bzw. Vertikalwerte" << "Horizontal- bzw. Vertikalwerte";
        QTest::newRow("Aufzählung") << "2er-, 3er- und 6er-Kombination" << "2er-, 3er- und 6er-Kombination";
        QTest::newRow("Minus") << "49 - 6 = 43" << "49 - 6 = 43";
        QTest::newRow("Gedankenstrich") << "Kugelblick - Hilfe" << "Kugelblick - Hilfe";
        QTest::newRow("am Ende") << "Samstags-" << "Samstags-";
        QTest::newRow("leer") << "" << "";
        QTest::newRow("Punkt allein") << "die Bankzahl(en) ." << "die Bankzahl(en).";
        QTest::newRow("Komma allein") << "erst dies , dann das" << "erst dies, dann das";
        QTest::newRow("Abkürzung") << "z. B. 49 ." << "z. B. 49.";
        QTest::newRow("Punkt vorn") << ". und" << ". und";
    }
    void einzeilig() {
        QFETCH(QString, text);
        QFETCH(QString, soll);
        QCOMPARE(Einzeilig(text), soll);
    }

    // Four data rows give three model rows, and model row r shows data row r + 1, as the edit at
    // index(1, 2) landing in zelle(2, 2) shows. Column 0 is not editable.
    void tippreihenModell() {
        TippreihenGitter gitter;
        TippreihenModell* m = gitter.modell();
        QAbstractItemModelTester pruefer(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        TippreihenDaten d(4);
        d.setzeReihe(1, {9, 10, 11, 12, 13, 14});
        d.setzeReihe(2, {1, 2, 3, 4, 5, 6});
        d.setzeReihe(3, {1, 2, 3, 4, 5, 7});
        m->setzeDaten(d);
        QCOMPARE(m->rowCount(), 3);
        QCOMPARE(m->columnCount(), 7);
        QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral(" Z1"));
        QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("9"));
        QVERIFY(m->index(0, 1).data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
        QCOMPARE(m->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::Alignment(Qt::AlignCenter));
        QVERIFY(!m->index(0, 0).data(Qt::FontRole).isValid());
        QVERIFY(!(m->flags(m->index(0, 1)) & Qt::ItemIsEditable));

        // Sorting data rows 1 to 3 puts the row 1 to 6 first and the row starting at 9 last.
        // Asking for row 4 of three rows fails with the message shown.
        QVERIFY(gitter.sortieren({1, 2, 3, 4, 5, 6}, 1, 3).ok());
        QCOMPARE(m->index(0, 6).data().toString(), QStringLiteral("6"));
        QCOMPARE(m->index(2, 1).data().toString(), QStringLiteral("9"));
        QCOMPARE(m->index(2, 0).data().toString(), QStringLiteral("3"));
        QCOMPARE(gitter.sortieren({1}, 1, 4).fehler(), QStringLiteral("Falsche Zeilenangabe"));

        m->setEditierbar(true);
        QVERIFY(m->setData(m->index(1, 2), QStringLiteral("x")));
        QCOMPARE(m->daten().zelle(2, 2), QStringLiteral("x"));
        QVERIFY(!m->setData(m->index(1, 0), QStringLiteral("x")));
        // aendern lets the data be reshaped in one step. Nine columns and two data rows leave nine
        // model columns and one model row.
        m->aendern([](TippreihenDaten& t) {
            t.setzeSpaltenAnzahl(9);
            t.setzeZeilenAnzahl(2);
        });
        QCOMPARE(m->rowCount(), 1);
        QCOMPARE(m->columnCount(), 9);
    }

    void zahlenfeldIds() {
        // With layout 2, the pad has 49 buttons and number 17 carries button id 217. A click emits
        // the plain number.
        Zahlenpad feld(Zahlenpad::feldAufbau(2));
        QCOMPARE(feld.gruppe()->buttons().size(), 49);
        QCOMPARE(feld.gruppe()->id(feld.zahlKnopf(17)), 217);
        QCOMPARE(feld.zahlKnopf(17)->text(), QStringLiteral("17"));
        QSignalSpy geklickt(&feld, &Zahlenpad::zahlGeklickt);
        QTest::mouseClick(feld.zahlKnopf(17), Qt::LeftButton);
        QCOMPARE(geklickt.count(), 1);
        QCOMPARE(geklickt[0][0].toInt(), 17);

        // In selectable mode, clicks add numbers to the selection, and setzeAuswahl replaces the
        // whole selection.
        feld.setzeAuswaehlbar(true);
        QTest::mouseClick(feld.zahlKnopf(3), Qt::LeftButton);
        QTest::mouseClick(feld.zahlKnopf(49), Qt::LeftButton);
        QCOMPARE(feld.auswahl(), ZahlenMenge::aus({3, 49}));
        feld.setzeAuswahl(ZahlenMenge::aus({1}));
        QCOMPARE(feld.auswahl(), ZahlenMenge::aus({1}));
    }
};
KB_TEST(WidgetsTest)

#include "widgets_test.moc"
