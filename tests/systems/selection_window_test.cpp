/*
 * Drives the whole system selection window through its named child widgets, with fake services
 * that record dialogs, file dialogs, network state and shell calls. Each test builds an Aufbau,
 * which shows the window and offers helpers to click buttons, pick list rows, enter numbers, read
 * the hit table and wait for a system test to finish. init resets the shared program state and
 * deletes the settings file, so every test starts from default filter values. Filtering must run
 * before list rows can be chosen, and a system must be chosen before numbers, rows or a test can
 * take effect.
 */
#include "core/ini_file.h"
#include "core/program_state.h"
#include "core/record_file.h"
#include "evaluation/window_router.h"
#include "platform/testing/test_services.h"
#include "systems/catalogue.h"
#include "systems/selection_window.h"
#include "systems/system_test_page.h"
#include "test_main.h"
#include "widgets/number_pad.h"
#include "widgets/row_grid.h"
#include "widgets/tile_panel.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace kb;

namespace {

// The tail appended to each abort message checked below.
const QString Abbruch = QStringLiteral("\r\rIch breche erst einmal ab.");

// Member order matters: d and router are declared before w, so they exist when w's initializer
// uses them, and they outlive w on destruction.
struct Aufbau {
    test::TestDienste d;
    Fensterverwaltung router;
    TFSystemwahl w{d.dienste, router};

    Aufbau() {
        w.show();
        // A window that never appears only logs a warning here; the checks that follow then fail
        // on their own.
        if (!QTest::qWaitForWindowExposed(&w))
            qWarning("Fenster nicht sichtbar");
    }
    // Looks a child up by object name and returns null when the name is absent; label dereferences
    // the result without a check.
    template <class T> T* teil(const QString& name) const { return w.findChild<T*>(name); }
    QString label(const QString& name) const { return teil<QLabel>(name)->text(); }
    void klick(const QString& name) {
        auto* b = teil<QAbstractButton>(name);
        // A failed check returns from this helper only; the calling test keeps running.
        QVERIFY2(b, qPrintable(name));
        b->click();
    }
    QListWidget* l1() const { return teil<QListWidget>(QStringLiteral("l1")); }
    void listeKlicken(int zeile) {
        QListWidget* l = l1();
        const QRect r = l->visualItemRect(l->item(zeile));
        // Clicks the centre of the row's rectangle in the viewport, then processes events so the
        // selection handler has run before the caller checks it.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QCoreApplication::processEvents();
    }
    // Chooses a slip system from the "nur Lottoschein- Systeme" list by its catalogue position.
    void scheinSystemWaehlen(int position) {
        // Opening the extended filter and ticking cbNur filters at once and lists only slip
        // systems; the row is then found through ListenSysteme.
        klick(QStringLiteral("BFilternEx"));
        klick(QStringLiteral("cbNur"));
        const int zeile = static_cast<int>(w.ListenSysteme().indexOf(position));
        QVERIFY(zeile >= 0);
        listeKlicken(zeile);
        QCOMPARE(w.auswahl().GewSystem(), position);
    }
    void zahlen(std::initializer_list<int> zahlen) {
        // Number buttons are named lot1 to lot49.
        for (int n : zahlen)
            klick(QStringLiteral("lot%1").arg(n));
    }
    QString g2(int spalte, int zeile) const {
        // tabelle is indexed row first, so the column and row arguments are swapped here.
        return w.testSeite()->modell()->tabelle()[static_cast<std::size_t>(zeile)]
                                                 [static_cast<std::size_t>(spalte)];
    }
    void testLaufen() {
        // The spy is attached before the click so a quick finish still counts; the test then waits
        // up to 60 seconds.
        QSignalSpy fertig(w.testSeite(), &SystemtestSeite::testFertig);
        klick(QStringLiteral("BTesten"));
        QVERIFY(fertig.wait(60000));
    }
};

} // namespace

class SystemwahlFensterTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_daten;

private Q_SLOTS:
    void initTestCase() { QCOMPARE(SystemeAufbauen(MaxSystemreihen), 437); }
    void init() {
        // Each test gets a clean program state and a temporary data path, and the settings file is
        // deleted so no earlier test's filter values are read back.
        zustand() = Programmzustand{};
        zustand().DatenPfad = m_daten.path() + QLatin1Char('/');
        QFile::remove(zustand().einstellungenPfad());
    }

    void aufbau() {
        Aufbau a;
        QCOMPARE(a.w.windowTitle(), QStringLiteral("Kugelblick 1.7.0.0"));
        QCOMPARE(a.w.size(), QSize(996, 720));
        // Each name must resolve to a widget, because the helpers find controls only by these
        // names.
        for (const char* name :
             {"PC1",     "G1",      "G2",        "l1",         "LSysAnz",  "Slider1",
              "Slider3", "Slider4", "Slider5",   "cb1",        "cb3",      "cb4",
              "cb5",     "cbNur",   "BFiltern",  "BFilternEx", "PWZ",      "PBZ2",
              "PWZ2",    "PBZ3",    "lot1",      "lot49",      "BStatW49", "Label9",
              "ESZ",     "BTesten", "LKombiAnz", "Gauge1",     "Image3",   "LSysBeschreibung"})
            QVERIFY2(a.w.findChild<QWidget*>(QString::fromLatin1(name)), name);
        auto* pc1 = a.teil<QTabWidget>(QStringLiteral("PC1"));
        QCOMPARE(pc1->tabText(0), QStringLiteral("Tippreihen bilden"));
        QCOMPARE(pc1->tabText(1), QStringLiteral("Tippreihen testen"));
        // The hit table has its headers before any test has run.
        QCOMPARE(a.g2(1, 0), QStringLiteral("Kombinationen"));
        QCOMPARE(a.g2(7, 0), QStringLiteral("6 Richtige"));
        QCOMPARE(a.g2(0, 9), QStringLiteral("6 Treffer"));
        QCOMPARE(a.g2(0, 10), QStringLiteral("      in %"));
        QCOMPARE(a.label(QStringLiteral("LSlider1")), QStringLiteral("13"));
        QCOMPARE(a.teil<QPushButton>(QStringLiteral("BTesten"))->text(),
                 QStringLiteral("Systemtest starten"));
        // The tester checks the model's structure and signals while it lives; const_cast is needed
        // because modell() returns a const pointer.
        QAbstractItemModelTester tester(const_cast<TrefferbildModell*>(a.w.testSeite()->modell()));
    }

    void ohneSystem() {
        Aufbau a;
        // With no system chosen, these four actions show the same message and change nothing.
        for (const QString& n : {QStringLiteral("lot5"), QStringLiteral("BZufall"),
                                 QStringLiteral("BTRBilden"), QStringLiteral("bsSkinSpeedButton5")})
            a.klick(n);
        QCOMPARE(a.d.dialoge.texte(),
                 QStringList(4, QStringLiteral("Bitte wählen Sie links zunächst ein System aus.")));
        a.klick(QStringLiteral("BTesten"));
        QCOMPARE(a.d.dialoge.texte().last(),
                 QStringLiteral("Bitte wählen Sie zunächst ein Spielsystem aus.") + Abbruch);
        // The empty list before any filtering.
        QTest::mouseClick(a.l1()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        // Lets the click handler run before its message is read.
        QCoreApplication::processEvents();
        QCOMPARE(a.d.dialoge.texte().last(),
                 QStringLiteral("Es ist noch kein System gelistet. Bitte prüfen Sie gegebenenfalls Ihre "
                                "Filtereinstellungen.") +
                     Abbruch);
        a.klick(QStringLiteral("BCSV"));
        QCOMPARE(a.d.dialoge.texte().last(), QStringLiteral("Es gibt nichts zu speichern.") + Abbruch);
        a.klick(QStringLiteral("bsSkinSpeedButton6"));
        QCOMPARE(a.d.dialoge.texte().last(), QStringLiteral("Es gibt nichts zu exportieren.") + Abbruch);
        // Neither the save action nor the export action opened a file dialog.
        QVERIFY(a.d.dateiDialoge.aufrufe.isEmpty());
    }

    void filterUndListe() {
        Aufbau a;
        a.klick(QStringLiteral("BFilternEx"));
        // Opening the extended filter turns the label from the "13" seen in aufbau to "X".
        QCOMPARE(a.label(QStringLiteral("LSlider1")), QStringLiteral("X"));
        a.klick(QStringLiteral("cbNur")); // filters at once once shown
        // The slip-system list holds 18 entries; row 2 is catalogue position 349, because the list
        // runs in position order from 347.
        QCOMPARE(a.l1()->count(), 18);
        QCOMPARE(a.label(QStringLiteral("LSysAnz")), QStringLiteral("18 Systeme gefunden"));
        QCOMPARE(a.l1()->item(2)->text(),
                 QStringLiteral("* 12 Wahlzahlen ohne BZ in 22 Reihen mit 3er Garantie"));
        a.listeKlicken(2);
        QCOMPARE(a.w.auswahl().GewSystem(), 349);
        QCOMPARE(a.label(QStringLiteral("PWZ")), QStringLiteral("12"));
        QCOMPARE(a.label(QStringLiteral("PBZ2")), QStringLiteral("0"));
        QVERIFY(a.label(QStringLiteral("LSysBeschreibung"))
                    .startsWith(
                        QStringLiteral("Gewählt wurde ein System für 12 Wahlzahlen ohne Bankzahl in 22")));
        // Img1 shows for the chosen system and is hidden again after refiltering, although the
        // choice itself survives.
        QVERIFY(a.teil<QLabel>(QStringLiteral("Img1"))->isVisible());
        // Filtering again keeps the chosen system.
        a.klick(QStringLiteral("cbNur"));
        QCOMPARE(a.w.auswahl().GewSystem(), 349);
        QVERIFY(!a.teil<QLabel>(QStringLiteral("Img1"))->isVisible());
    }

    void garantieUndFesteReihen() {
        Aufbau a;
        auto* s3 = a.teil<QSlider>(QStringLiteral("Slider3"));
        auto* s5 = a.teil<QSlider>(QStringLiteral("Slider5"));
        // No Bankzahl, a guarantee of 3 under Radio30 and cb5 ticked; filtering then lowers the
        // guarantee to 2 and switches to Radio31, as SystemeFiltern reports through
        // garantieGesenkt.
        s5->setValue(0);
        s3->setValue(3);
        a.teil<QRadioButton>(QStringLiteral("Radio30"))->setChecked(true);
        a.klick(QStringLiteral("cb5"));
        QCOMPARE(s3->maximum(), 6);
        a.klick(QStringLiteral("BFiltern"));
        QCOMPARE(s3->value(), 2);
        QVERIFY(a.teil<QRadioButton>(QStringLiteral("Radio31"))->isChecked());

        a.klick(QStringLiteral("cb5")); // Bankzahlen count again: exactly 0
        a.teil<QRadioButton>(QStringLiteral("Radio51"))->setChecked(true);
        // 10 numbers, exactly 0 Bankzahlen and a guarantee of 6 fix the count at C(10, 6) = 210:
        // Slider4 hides, BInfo4 appears, and the filter leaves only position 434.
        a.teil<QSlider>(QStringLiteral("Slider1"))->setValue(10);
        s3->setValue(6);
        QVERIFY(a.teil<QToolButton>(QStringLiteral("BInfo4"))->isVisible());
        QVERIFY(!a.teil<QSlider>(QStringLiteral("Slider4"))->isVisible());
        QCOMPARE(a.label(QStringLiteral("LSlider4")), QStringLiteral("210"));
        a.klick(QStringLiteral("BFiltern"));
        QCOMPARE(a.w.ListenSysteme(), QVector<int>{434});
        a.klick(QStringLiteral("BInfo4"));
        QVERIFY(a.d.dialoge.texte().last().startsWith(
            QStringLiteral("Sie haben sich durch die Wahl der vollen")));
        // A guarantee of 5 no longer fixes the count, so Slider4 returns with its own value of 24.
        s3->setValue(5);
        QVERIFY(a.teil<QSlider>(QStringLiteral("Slider4"))->isVisible());
        QCOMPARE(a.label(QStringLiteral("LSlider4")), QStringLiteral("24"));
    }

    // "maximal"/"genau" refresh the fixed row count; the filter follows what the window shows.
    void bankzahlenArtUndFesteReihen() {
        Aufbau a;
        // 20 numbers, 4 Bankzahlen and a guarantee of 2 give C(16, 2) = 120 fixed rows under
        // "genau".
        a.teil<QSlider>(QStringLiteral("Slider1"))->setValue(20);
        a.teil<QSlider>(QStringLiteral("Slider5"))->setValue(4);
        a.teil<QSlider>(QStringLiteral("Slider3"))->setValue(2);
        auto* s4 = a.teil<QSlider>(QStringLiteral("Slider4"));
        QVERIFY(!s4->isVisible());
        QCOMPARE(a.label(QStringLiteral("LSlider4")), QStringLiteral("120"));

        // Under "maximal" the count is open again: the label falls back to the slider's 24, and
        // every listed system must fit the 24-row window.
        a.klick(QStringLiteral("Radio50")); // "maximal"
        QVERIFY(s4->isVisible());
        QVERIFY(!a.teil<QLabel>(QStringLiteral("LHinweis4"))->isVisible());
        QCOMPARE(a.label(QStringLiteral("LSlider4")), QStringLiteral("24"));
        a.klick(QStringLiteral("BFiltern"));
        QVERIFY(!a.w.ListenSysteme().isEmpty());
        for (int p : a.w.ListenSysteme())
            QVERIFY(TRPasst(Systeme()[static_cast<std::size_t>(p)].TR, 24));

        a.klick(QStringLiteral("Radio51")); // "genau"
        QVERIFY(!s4->isVisible());
        QCOMPARE(a.label(QStringLiteral("LSlider4")), QStringLiteral("120"));
        a.klick(QStringLiteral("BFiltern"));
        // Back under "genau", only one system remains, the one with exactly 120 rows.
        QCOMPARE(a.w.ListenSysteme().size(), 1);
        QCOMPARE(Systeme()[static_cast<std::size_t>(a.w.ListenSysteme().first())].TR, 120);
    }

    void reihenBildenUndSpeichern() {
        Aufbau a;
        a.scheinSystemWaehlen(347);
        // System 347 takes 9 numbers and forms 12 rows.
        a.zahlen({3, 8, 11, 17, 22, 29, 34, 40, 45});
        QCOMPARE(a.label(QStringLiteral("PWZ2")), QStringLiteral("9"));
        a.klick(QStringLiteral("BTRBilden"));
        QCOMPARE(a.label(QStringLiteral("Label9")), QStringLiteral("12 Tippreihen"));
        const TippreihenDaten& d = a.teil<TippreihenGitter>(QStringLiteral("G1"))->daten();
        QCOMPARE(d.zeilenAnzahl(), 13);
        // Tile 3 shows its 8 appearances; 4 was not chosen, so its tile stays blank.
        QCOMPARE(a.teil<QLabel>(QStringLiteral("BStatW3"))->text(), QStringLiteral("8"));
        QCOMPARE(a.teil<QLabel>(QStringLiteral("BStatW4"))->text(), QString());

        const QString pfad = m_daten.filePath(QStringLiteral("neun.nkb"));
        // The fake file dialog answers the save request with this path.
        a.d.dateiDialoge.speichernAntworten.enqueue(pfad);
        a.teil<QLineEdit>(QStringLiteral("ESZ"))->setText(QStringLiteral("7"));
        a.klick(QStringLiteral("BSpeichern"));
        QCOMPARE(a.d.dateiDialoge.aufrufe.last().titel, QStringLiteral("Als Spielschein speichern..."));
        const QByteArray b = DateiLesen(pfad)->daten;
        // The file holds 12 rows of 7 bytes each; the test ties the first byte to the 7 typed into
        // ESZ.
        QCOMPARE(b.size(), 12 * 7);
        QCOMPARE(b.at(0), char(7));
        QCOMPARE(a.label(QStringLiteral("LDatei")), QStringLiteral("Gespeichert in: neun.nkb"));

        // One number short now.
        a.klick(QStringLiteral("lot45"));
        // Clicking 45 again took it back, which leaves 8 of 9 numbers; forming rows then fails
        // with a message, and the earlier row count stays shown.
        a.klick(QStringLiteral("BTRBilden"));
        QCOMPARE(a.d.dialoge.texte().last(), QStringLiteral("Bitte wählen Sie oben 9 Tippahlen.") + Abbruch);
        QCOMPARE(a.label(QStringLiteral("Label9")), QStringLiteral("12 Tippreihen"));
    }

    void zufallUndBankzahlen() {
        Aufbau a;
        a.klick(QStringLiteral("BFilternEx"));
        a.klick(QStringLiteral("BFiltern"));
        // Position 220 takes 5 Wahlzahlen plus 2 Bankzahlen over 3 rows, so each Bankzahl tile
        // must read 3 after the random fill.
        const int zeile = static_cast<int>(a.w.ListenSysteme().indexOf(220)); // 5 + 2 Bankzahlen, 3 rows
        a.listeKlicken(zeile);
        a.klick(QStringLiteral("BZufall"));
        QCOMPARE(a.label(QStringLiteral("PWZ2")), QStringLiteral("5"));
        QCOMPARE(a.label(QStringLiteral("PBZ3")), QStringLiteral("2"));
        a.klick(QStringLiteral("BTRBilden"));
        int hervor = 0;
        for (int n = 1; n <= 49; ++n)
            if (a.w.auswahl().BankZahlen().enthaelt(n)) {
                QCOMPARE(a.teil<QLabel>(QStringLiteral("BStatW%1").arg(n))->text(), QStringLiteral("3"));
                ++hervor;
            }
        QCOMPARE(hervor, 2);
        auto* g1 = a.teil<TippreihenGitter>(QStringLiteral("G1"));
        // Row 0, column 6 is compared against the Bankzahl set: a Bankzahl cell is green, any
        // other cell white.
        const QModelIndex bank = g1->modell()->index(0, 6); // the largest number of the first row
        const int z = bank.data().toInt();
        QCOMPARE(g1->modell()->data(bank, Qt::BackgroundRole).value<QColor>(),
                 a.w.auswahl().BankZahlen().enthaelt(z) ? QColor(179, 255, 179) : QColor(Qt::white));
        // Clearing resets the counts and blanks the tiles.
        a.klick(QStringLiteral("BLoeschen"));
        QCOMPARE(a.label(QStringLiteral("PWZ2")), QStringLiteral("0"));
        QCOMPARE(a.teil<QLabel>(QStringLiteral("BStatW1"))->text(), QString());
    }

    void systemtest() {
        Aufbau a;
        a.scheinSystemWaehlen(347);
        a.klick(QStringLiteral("BZumTest"));
        // The test tab opens, and the operation count is written in the current default locale.
        QCOMPARE(a.teil<QTabWidget>(QStringLiteral("PC1"))->currentIndex(), 1);
        QCOMPARE(a.label(QStringLiteral("LKombiAnz")), QLocale().toString(12 * (36 + 84 + 126 + 126 + 84)));
        a.testLaufen();
        // Row 7 holds counts: 54 and 72 of the 126 combinations, which row 8 gives as 42,86 and
        // 57,14 percent, since 54 / 126 = 0.42857.
        QCOMPARE(a.g2(1, 7), QStringLiteral("126"));
        QCOMPARE(a.g2(5, 7), QStringLiteral("54"));
        QCOMPARE(a.g2(6, 7), QStringLiteral("72"));
        QCOMPARE(a.g2(5, 8), QStringLiteral("42,86"));
        QCOMPARE(a.g2(6, 8), QStringLiteral("57,14"));
        QCOMPARE(a.g2(6, 10), QStringLiteral("85,71"));
        QCOMPARE(a.g2(7, 10), QStringLiteral("14,29"));
        // Unreachable cells show "---"; G2ZellFarbe colours full coverage green and the 57,14 cell
        // orange.
        QCOMPARE(a.g2(2, 1), QStringLiteral("---"));
        QCOMPARE(a.g2(3, 1), QStringLiteral("36"));
        QCOMPARE(a.g2(3, 2), QStringLiteral("100,00"));
        QCOMPARE(G2ZellFarbe(a.w.testSeite()->modell()->tabelle(), 3, 2), G2Farbe::Gruen);
        QCOMPARE(G2ZellFarbe(a.w.testSeite()->modell()->tabelle(), 3, 1), G2Farbe::Gruen);
        QCOMPARE(G2ZellFarbe(a.w.testSeite()->modell()->tabelle(), 6, 8), G2Farbe::Orange);
        QCOMPARE(a.teil<QPushButton>(QStringLiteral("BTesten"))->text(),
                 QStringLiteral("Systemtest starten"));

        // The full system of 7 numbers: 833 operations, the diagonal all 100,00.
        a.scheinSystemWaehlen(431);
        a.klick(QStringLiteral("BZumTest"));
        // 833 = 7 × (21 + 35 + 35 + 21 + 7), the same arithmetic as 12 × (36 + 84 + 126 + 126 +
        // 84) = 5472 for system 347, with the binomials of 7 instead of 9.
        QCOMPARE(a.label(QStringLiteral("LKombiAnz")), QStringLiteral("833"));
        a.testLaufen();
        // For k from 2 to 6, the cell at column k + 1 and row 2k − 2 must read 100,00, and the
        // cell one column left and one row up must read "---".
        for (int k = 2; k <= 6; ++k) {
            QCOMPARE(a.g2(k + 1, 2 * k - 2), QStringLiteral("100,00"));
            QCOMPARE(a.g2(k, 2 * k - 3), QStringLiteral("---"));
        }
    }

    void testStoppenUndSchliessen() {
        Aufbau a;
        a.klick(QStringLiteral("BFilternEx"));
        a.klick(QStringLiteral("BFiltern"));
        // Position 332 uses 48 Wahlzahlen; closing the window while its test runs must stop the
        // test.
        a.listeKlicken(static_cast<int>(a.w.ListenSysteme().indexOf(332))); // 48 Wahlzahlen: 5 and 6 hits
        QSignalSpy fertig(a.w.testSeite(), &SystemtestSeite::testFertig);
        a.klick(QStringLiteral("BTesten"));
        QCOMPARE(a.teil<QPushButton>(QStringLiteral("BTesten"))->text(), QStringLiteral("Test stoppen"));
        // Closing mid-run still ends in testFertig, resets the button text and leaves the 6-hits
        // cell empty.
        a.w.close();
        QVERIFY(fertig.wait(60000));
        QCOMPARE(a.teil<QPushButton>(QStringLiteral("BTesten"))->text(),
                 QStringLiteral("Systemtest starten"));
        QCOMPARE(a.g2(7, 9), QString()); // the 6-hits level never finished
        QVERIFY(!a.w.testSeite()->laeuft());
    }

    void einstellungen() {
        {
            Aufbau a;
            // Changes made in one window are written to the settings file on close and restored by
            // the next window.
            a.teil<QSlider>(QStringLiteral("Slider1"))->setValue(22);
            a.teil<QSlider>(QStringLiteral("Slider4"))->setValue(77);
            a.teil<QSlider>(QStringLiteral("Slider5"))->setValue(1);
            a.teil<QRadioButton>(QStringLiteral("Radio50"))->setChecked(true);
            a.klick(QStringLiteral("cb4"));
            a.klick(QStringLiteral("cbNur"));
            a.w.close();
        }
        const IniDatei ini(zustand().einstellungenPfad());
        QCOMPARE(ini.ReadInteger(QStringLiteral("Filter"), QStringLiteral("ZP"), 0), 22);
        Aufbau b;
        QCOMPARE(b.teil<QSlider>(QStringLiteral("Slider1"))->value(), 22);
        QCOMPARE(b.teil<QSlider>(QStringLiteral("Slider4"))->value(), 77);
        QCOMPARE(b.teil<QSlider>(QStringLiteral("Slider5"))->value(), 1);
        QVERIFY(b.teil<QRadioButton>(QStringLiteral("Radio50"))->isChecked());
        QVERIFY(b.teil<QCheckBox>(QStringLiteral("cb4"))->isChecked());
        // With cb4 ticked, LSlider4 shows "X" instead of the slider value.
        QCOMPARE(b.label(QStringLiteral("LSlider4")), QStringLiteral("X"));
        QVERIFY(b.teil<QCheckBox>(QStringLiteral("cbNur"))->isChecked());
        QVERIFY(!b.teil<QCheckBox>(QStringLiteral("cb1"))->isChecked());
    }

    void image3() {
        Aufbau a;
        // Offline, Image3 only shows a message; online, it hands a web address to the shell.
        a.d.netz.istOnline = false;
        a.klick(QStringLiteral("Image3"));
        QCOMPARE(a.d.dialoge.texte().last(),
                 QStringLiteral(
                     "Für den Aufruf aktueller Gewinnzahlen muss eine Verbindung zum Internet bestehen."));
        a.d.netz.istOnline = true;
        a.klick(QStringLiteral("Image3"));
        QVERIFY(a.d.shell.aufrufe.last().endsWith(QStringLiteral("lsp.php")));
    }
};

KB_TEST(SystemwahlFensterTest)
#include "selection_window_test.moc"
