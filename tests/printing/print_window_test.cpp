/*
 * Tests the ticket print window TFDruck and its detail window TFDetail against fake services from
 * test::TestDienste. The fakes are queued answers for file and message dialogs, a printer that
 * records its calls and a help recorder. Each test builds a fresh window, loads formats and row
 * files written into the temporary directory and then reads back controls, geometry and the
 * printer's call list. initTestCase points the data path at that directory, and init deletes the
 * settings file before every test so each one starts from the defaults. echterDruck and
 * druckInDatei inspect real PDF output with the poppler tools and skip when those tools are
 * missing.
 */
#include "core/ini_file.h"
#include "core/program_state.h"
#include "core/ticket_file.h"
#include "evaluation/main_window.h"
#include "evaluation/startup.h"
#include "platform/testing/test_services.h"
#include "printing/detail_window.h"
#include "printing/field_table_frame.h"
#include "printing/print_window.h"
#include "test_main.h"
#include "widgets/row_grid.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

using namespace kb;

namespace {

// qFatal aborts the whole run, so a renamed or missing control stops every later test as well, not
// only the one that asked for it.
template <class T> T* kind(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("control %s missing", name);
    return c;
}

// Rows i..i+5 for i = 1..n (numbers wrapped into 1..49).
QVector<Tippreihe> reihen(int n) {
    QVector<Tippreihe> r;
    for (int i = 0; i < n; ++i) {
        Tippreihe t{};
        for (int s = 0; s < 6; ++s)
            t[s] = static_cast<std::uint8_t>((i + s) % 49 + 1);
        r.append(t);
    }
    return r;
}

// A "2 x 6" format: fields 290 apart in x, 320 in y; pitch 37 by 40 within a field.
TScheinFormat format2x6() {
    TScheinFormat f;
    f.anordnung = 0;
    f.B = 222;
    f.C = 240;
    f.nrX = 700;
    f.nrY = 130;
    // Four x, y pairs for the extra boxes, all on the line y = 1995.
    const int zusatz[] = {192, 1995, 230, 1995, 302, 1995, 340, 1995};
    for (int i = 0; i < 8; ++i)
        f.zusatz[i] = zusatz[i];
    // Field f sits in column f % 6 and row f / 6 of the slip; number k sits in column k % 7 and
    // row k / 7 of the field. For field 7 and number 9 (k = 8), x = 180 + 290 + 37 = 507 and y =
    // 355 + 320 + 40 = 715, the values checked in speichernUndLaden.
    for (int feld = 0; feld < 12; ++feld)
        for (int k = 0; k < 49; ++k)
            f.A[feld][k] = {180 + (feld % 6) * 290 + (k % 7) * 37, 355 + (feld / 6) * 320 + (k / 7) * 40};
    return f;
}

// Pages of a PDF by pdfinfo; -1 when it cannot tell.
int pdfSeiten(const QString& pdf) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {pdf});
    // A missing pdfinfo makes start fail, waitForFinished then returns false and the result is -1,
    // the same as for a timeout.
    if (!p.waitForFinished(30000))
        return -1;
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Passing -f and -l with the same number restricts the output to one page, and "-" sends the text
// to standard output. A timeout is not reported: whatever output exists is returned.
QString pdfSeitenText(const QString& pdf, int seite) {
    QProcess p;
    const QString s = QString::number(seite);
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
            {QStringLiteral("-f"), s, QStringLiteral("-l"), s, pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// m_dir lives as long as the test object, so every file written by the tests stays available until
// the last test function has run.
class DruckFensterTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString datei(const QString& name) const { return m_dir.filePath(name); }

    QString reihenDatei(const QString& name, const QVector<Tippreihe>& r) {
        const QString p = datei(name);
        // QVERIFY returns from the enclosing function, which must return void. Wrapping it in a
        // lambda lets this QString helper use it, but a failure only leaves the lambda, so the
        // path is still returned.
        [&] { QVERIFY(NormalscheinSchreiben(p, 3, r).ok()); }();
        return p;
    }

    // Queues the answer the next open dialog will give, then opens through BOpen2Click, which
    // consumes it.
    void laden(TFDruck& w, test::TestDienste& d, const QString& pfad) {
        d.dateiDialoge.oeffnenAntworten.enqueue({pfad, datei(QStringLiteral("zweite.nkb"))});
        w.BOpen2Click();
    }

    void formatLaden(TFDruck& w, const TScheinFormat& f) {
        const QString p = datei(QStringLiteral("format.awadr"));
        QVERIFY(FormatDateiSchreiben(p, f).ok());
        // FormatEinlesen reads the file directly, without any dialog.
        QVERIFY(w.FormatEinlesen(p));
    }

    // The spy exists before the click, so a run that ends at once still records druckBeendet. The
    // helper waits only while a run is still going and then returns the fake printer's call list.
    QStringList druckAufrufe(TFDruck& w, test::TestDienste& d) {
        QSignalSpy ende(&w, &TFDruck::druckBeendet);
        kind<QPushButton>(&w, "BAusdruck")->click();
        if (w.druckLaeuft())
            [&] { QVERIFY(ende.wait(20000)); }();
        return d.drucker.aufrufe;
    }

private Q_SLOTS:
    void initTestCase() {
        // Settings and files written by the windows go into the temporary directory; the trailing
        // slash is kept because DatenPfad is used as a prefix.
        zustand().DatenPfad = m_dir.path() + QLatin1Char('/');
        zustand().BildschirmHoehe = 1080;
    }
    // Deleting the settings before each test keeps values saved by one test, such as the default
    // format file, out of the next.
    void init() { QFile::remove(zustand().einstellungenPfad()); }

    void fensterUndAnfangswerte() {
        test::TestDienste d;
        TFDruck w(d.dienste);
        QCOMPARE(w.objectName(), QStringLiteral("FDruck"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Kugelblick 1.7.0.0"));
        QCOMPARE(w.size(), QSize(1005, 674));
        QCOMPARE(kind<QLineEdit>(&w, "eAbstandh")->text(), QStringLiteral("222"));
        QCOMPARE(kind<QLineEdit>(&w, "eAbstandh")->maxLength(), 3);
        QCOMPARE(kind<QLineEdit>(&w, "eAbstandv")->text(), QStringLiteral("240"));
        // No arrangement is chosen at the start.
        for (int i = 0; i < 4; ++i)
            QVERIFY(!w.findChild<QRadioButton*>(QStringLiteral("RG1_%1").arg(i))->isChecked());
        QCOMPARE(kind<QLineEdit>(&w, "ENr")->text(), QStringLiteral("1"));
        QCOMPARE(kind<QLineEdit>(&w, "ENrx")->text(), QStringLiteral("700"));
        QCOMPARE(kind<QLineEdit>(&w, "ENry")->text(), QStringLiteral("130"));
        QCOMPARE(kind<QLineEdit>(&w, "EZus122")->text(), QStringLiteral("1995"));
        QCOMPARE(kind<QLineEdit>(&w, "EZus221")->text(), QStringLiteral("340"));
        QCOMPARE(kind<QLineEdit>(&w, "EZus311")->text(), QString());
        QCOMPARE(kind<QLineEdit>(&w, "EZus611")->text(), QStringLiteral("192"));
        QCOMPARE(kind<QLineEdit>(&w, "Ehori")->text(), QString());
        QCOMPARE(kind<QCheckBox>(&w, "cbZus5")->text(), QStringLiteral("Laufzeit"));
        QCOMPARE(kind<QPushButton>(&w, "BUndo")->text(), QStringLiteral("Ausfüllen rückgängig"));
        QVERIFY(!kind<QPushButton>(&w, "BUndo")->isEnabled());
        QVERIFY(!kind<QPushButton>(&w, "BExtrahieren")->isEnabled());
        QVERIFY(!kind<QPushButton>(&w, "BStop")->isEnabled());
        QVERIFY(kind<QCheckBox>(&w, "cbFragen")->isChecked());
        QCOMPARE(kind<QLineEdit>(&w, "EStart")->text(), QStringLiteral("1"));
        QCOMPARE(kind<QLineEdit>(&w, "EEnde")->text(), QString());
        // The row grid starts with 24 empty rows before any file is loaded.
        QCOMPARE(w.reihen()->modell()->rowCount(), 24);
        QCOMPARE(w.reihen()->modell()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Z1"));
        QCOMPARE(w.reihen()->columnWidth(0), 45);
        QCOMPARE(w.reihen()->columnWidth(3), 25);
        auto* feld1 = kind<TFfrDruck>(&w, "xyFeld1");
        QCOMPARE(feld1->tabelle()->model()->index(1, 0).data().toString(), QStringLiteral("8"));
        QCOMPARE(feld1->tabelle()->model()->index(0, 1).data().toString(), QStringLiteral("180"));
        QCOMPARE(kind<TFfrDruck>(&w, "xyFeld13")->tabelle()->model()->index(0, 2).data().toString(),
                 QStringLiteral("1635"));
        // The tester watches the model for the rest of this scope, so the changes made below are
        // checked against the item model rules.
        QAbstractItemModelTester feldTester(feld1->tabelle()->model());

        // The strip reaches only the arrangement's fields.
        kind<QRadioButton>(&w, "RG1_3")->click();
        QVERIFY(!kind<TFfrDruck>(&w, "xyFeld16")->isVisibleTo(&w));
        QVERIFY(kind<TFfrDruck>(&w, "xyFeld15")->isVisibleTo(&w));

        TFDetail* detail = w.detail();
        QVERIFY(detail);
        QCOMPARE(detail->size(), QSize(1178, 944));
        // 37 columns are the number column plus an x and a y column for each of 18 fields; column
        // 2 is field 1's y.
        QCOMPARE(detail->tabelle()->model()->columnCount(), 37);
        QCOMPARE(detail->tabelle()->model()->rowCount(), 49);
        QCOMPARE(detail->tabelle()->model()->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("   y"));
        QAbstractItemModelTester detailTester(detail->tabelle()->model());
    }

    // The five help buttons map to these topics in order; PZusHilfe and PNrHilfe share topic 1160.
    void hilfeSeiten() {
        test::TestDienste d;
        TFDruck w(d.dienste);
        w.show();
        kind<QToolButton>(&w, "BHelp")->click();
        kind<QToolButton>(&w, "PHinweiseHilfe")->click();
        kind<QToolButton>(&w, "PZusHilfe")->click();
        kind<QToolButton>(&w, "PNrHilfe")->click();
        kind<QToolButton>(w.detail(), "BHelp")->click();
        QCOMPARE(d.hilfe.aufrufe,
                 (QStringList{"thema:1140", "thema:1150", "thema:1160", "thema:1160", "thema:1180"}));
    }

    // 30 rows across 12 fields per slip need three slips. Row 30 comes from i = 29, so it holds 30
    // to 35, and its last cell is 35.
    void reihenLaden() {
        test::TestDienste d;
        TFDruck w(d.dienste);
        kind<QRadioButton>(&w, "RG1_0")->click();
        laden(w, d, reihenDatei(QStringLiteral("dreissig.nkb"), reihen(30)));
        QCOMPARE(d.dateiDialoge.aufrufe.first().titel, QStringLiteral("Normal-Schein-Datei einlesen"));
        QCOMPARE(w.reihen()->modell()->rowCount(), 30);
        QCOMPARE(w.reihen()->daten().zelle(0, 30), QStringLiteral("30"));
        QCOMPARE(w.reihen()->daten().zelle(6, 30), QStringLiteral("35"));
        QCOMPARE(kind<QLineEdit>(&w, "EEnde")->text(), QStringLiteral("30"));
        QCOMPARE(kind<QLabel>(&w, "LAnzTs")->text(), QStringLiteral("3"));
        QCOMPARE(kind<QLabel>(&w, "LDatei2")->text(), QStringLiteral("dreissig.nkb"));
        QVERIFY(d.dialoge.meldungen.isEmpty());

        // An empty file: no rows, "bis" 0 and the start/end message; printing has nothing to do.
        laden(w, d, reihenDatei(QStringLiteral("leer.nkb"), {}));
        QCOMPARE(w.reihen()->modell()->rowCount(), 0);
        QCOMPARE(kind<QLineEdit>(&w, "EEnde")->text(), QStringLiteral("0"));
        QCOMPARE(d.dialoge.texte(),
                 QStringList{QStringLiteral("Bitte überpfrüfen Sie die Angaben für Start und Ende "
                                            "des Ausdrucks.\r\rIch breche ab.")});
        kind<QPushButton>(&w, "BAusdruck")->click();
        QCOMPARE(d.dialoge.texte().last(), QStringLiteral("Es gibt nichts zu drucken, ich breche ab."));
        QVERIFY(d.drucker.aufrufe.isEmpty());
    }

    // Sorting puts {3, 9, 10, 11, 12, 13} first while column 0 still reads 1, so the row numbers
    // are written anew after the sort.
    void sortieren() {
        test::TestDienste d;
        TFDruck w(d.dienste);
        laden(w, d,
              reihenDatei(QStringLiteral("sort.nkb"), {{5, 8, 12, 20, 33, 41}, {3, 9, 10, 11, 12, 13}}));
        kind<QPushButton>(&w, "BSort")->click();
        const TippreihenDaten& t = w.reihen()->daten();
        QCOMPARE(t.zelle(0, 1) + QLatin1Char(':') + t.zelle(1, 1) + QLatin1Char(' ') + t.zelle(6, 1),
                 QStringLiteral("1:3 13"));
        QCOMPARE(t.zelle(1, 2), QStringLiteral("5"));
    }

    void feldLoeschenUndTasten() {
        test::TestDienste d;
        TFDruck w(d.dienste);
        w.show();
        // Fills y for all 18 fields and 7 rows, so the check below can see that BDel of xyFeld2
        // clears field index 1 only and leaves its neighbours alone.
        for (int k = 0; k < 18; ++k)
            for (int r = 0; r < 7; ++r)
                w.geometrie().setzeFeldZelle(k, r, 1, QStringLiteral("9"));
        QTest::mouseClick(kind<QToolButton>(kind<TFfrDruck>(&w, "xyFeld2"), "BDel"), Qt::LeftButton);
        QVERIFY(w.geometrie().felder()[1][6].y.isEmpty());
        QCOMPARE(w.geometrie().felder()[0][6].y, QStringLiteral("9"));
        QCOMPARE(w.geometrie().felder()[2][0].y, QStringLiteral("9"));

        // The A-value table takes digits only.
        TFDetail* detail = w.detail();
        detail->show();
        QTableView* g = detail->tabelle();
        // Column 3 is field 1's x, since columns 1 and 2 belong to field 0. Row 4 is the number 5,
        // so the edit lands in aWerte[1][4].x.
        g->setCurrentIndex(g->model()->index(4, 3));
        QTest::keyClick(g, Qt::Key_A);
        QCOMPARE(w.geometrie().aWerte()[1][4].x, QString());
        QVERIFY(!g->findChild<QLineEdit*>()); // no editor opened for the letter
        // A digit opens the editor with that digit already in it. The b of "b5" is dropped and the
        // 5 kept, which gives 75 once Return commits.
        QTest::keyClick(g, Qt::Key_7);
        auto* editor = g->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("b5"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(w.geometrie().aWerte()[1][4].x, QStringLiteral("75")); // committed from the event loop
        kind<QToolButton>(detail, "BDel")->click();
        QCOMPARE(w.geometrie().aWerte()[1][4].x, QString());

        // B and C take digits only, at most three.
        QLineEdit* b = kind<QLineEdit>(&w, "eAbstandh");
        b->clear();
        // Letters and the minus sign are dropped, and the length limit of 3 cuts "23456" to "234".
        QTest::keyClicks(b, QStringLiteral("2a-3456"));
        QCOMPARE(b->text(), QStringLiteral("234"));
        QLineEdit* h = kind<QLineEdit>(&w, "Ehori");
        // The horizontal offset accepts a minus sign, so "-1x5" keeps "-15".
        QTest::keyClicks(h, QStringLiteral("-1x5"));
        QCOMPARE(h->text(), QStringLiteral("-15"));
    }

    void ausfuellenUndExtrahieren() {
        test::TestDienste d;
        TFDruck w(d.dienste);
        kind<QRadioButton>(&w, "RG1_0")->click();
        // With C at 140, autofill asks Yes/No/Cancel. The queued Nein leaves every field as it was
        // and keeps undo disabled.
        kind<QLineEdit>(&w, "eAbstandv")->setText(QStringLiteral("140"));
        d.dialoge.antworten.enqueue(Antwort::Nein);
        const Feldtabellen vorher = w.geometrie().felder();
        kind<QPushButton>(&w, "BAutoFill")->click();
        QCOMPARE(d.dialoge.meldungen.size(), 1);
        QCOMPARE(d.dialoge.meldungen.first().knoepfe, Knoepfe::JaNeinAbbrechen);
        QVERIFY(w.geometrie().felder() == vorher);
        QVERIFY(!kind<QPushButton>(&w, "BUndo")->isEnabled());

        kind<QLineEdit>(&w, "eAbstandv")->setText(QStringLiteral("240"));
        // Sets x of the first row in fields 3, 4 and 5 (1050, 1340, 1630) and y of field 6 (675),
        // which gives autofill the slip layout to spread.
        for (int i = 3; i < 6; ++i)
            w.geometrie().setzeFeldZelle(i, 0, 0, QString::number(180 + 290 * i));
        w.geometrie().setzeFeldZelle(6, 0, 1, QStringLiteral("675"));
        kind<QPushButton>(&w, "BAutoFill")->click();
        QVERIFY(kind<QPushButton>(&w, "BUndo")->isEnabled());
        QVERIFY(kind<QPushButton>(&w, "BExtrahieren")->isEnabled());
        kind<QPushButton>(&w, "BExtrahieren")->click();
        QVERIFY(w.detail()->isVisible());
        // Column 23 is field 11's x and row 13 is the number 14, so x = 180 + 5 * 290 + 6 * 37 =
        // 1852. At (48, 24), the y of number 49 is 355 + 320 + 6 * 40 = 915. The pitches agree
        // with B / 6 = 37 and C / 6 = 40.
        QCOMPARE(w.detail()->tabelle()->model()->index(13, 23).data().toString(), QStringLiteral("1852"));
        QCOMPARE(w.detail()->tabelle()->model()->index(48, 24).data().toString(), QStringLiteral("915"));
        // Deleting fields turns undo into "undo delete" and disables extraction again.
        kind<QPushButton>(&w, "BDel")->click();
        QCOMPARE(kind<QPushButton>(&w, "BUndo")->text(), QStringLiteral("Löschen rückgängig"));
        QVERIFY(!kind<QPushButton>(&w, "BExtrahieren")->isEnabled());
        // Closing the print window also hides its detail window.
        w.close();
        QVERIFY(!w.detail()->isVisible());
    }

    void speichernUndLaden() {
        test::TestDienste d;
        TFDruck w(d.dienste);
        TScheinFormat f = format2x6();
        // A -1 extra coordinate shows as an empty EZus311 and must come back as -1 after saving.
        f.zusatz[ZusatzIndex(3, 1, 1)] = -1;
        formatLaden(w, f);
        QCOMPARE(kind<QLabel>(&w, "LDatei")->text(), QStringLiteral("Geöffnet: format.awadr"));
        QVERIFY(kind<QRadioButton>(&w, "RG1_0")->isChecked());
        QCOMPARE(kind<QLineEdit>(&w, "EZus311")->text(), QString());

        // Right after loading, saving derives again: without B nothing is written.
        kind<QLineEdit>(&w, "eAbstandh")->clear();
        const QString ziel = datei(QStringLiteral("neu.awadr"));
        d.dateiDialoge.speichernAntworten.enqueue(ziel);
        w.BsaveClick();
        QCOMPARE(d.dateiDialoge.aufrufe.last().titel, QStringLiteral("Schein-Format speichern"));
        QVERIFY(d.dialoge.texte().last().startsWith(QStringLiteral("Bitte geben Sie als B-Wert")));
        QVERIFY(!QFile::exists(ziel));

        kind<QLineEdit>(&w, "eAbstandh")->setText(QStringLiteral("222"));
        d.dateiDialoge.speichernAntworten.enqueue(ziel);
        w.BsaveClick();
        QCOMPARE(kind<QLabel>(&w, "LDatei")->text(), QStringLiteral("Gespeichert: neu.awadr"));
        const Result<TScheinFormat> gespeichert = FormatDateiLesen(ziel);
        QVERIFY(gespeichert.ok());
        QCOMPARE(gespeichert->zusatz[ZusatzIndex(3, 1, 1)], -1);
        QCOMPARE(gespeichert->A[7][8], (std::array<std::int32_t, 2>{180 + 290 + 37, 355 + 320 + 40}));
        QCOMPARE(gespeichert->nrX, 700);
        // The first save becomes the default format.
        QCOMPARE(IniDatei(zustand().einstellungenPfad())
                     .ReadString(QStringLiteral("Druck"), QStringLiteral("Formatdatei"), {}),
                 ziel);
    }

    // The block closes the IniDatei before the window is built, so the window reads what was saved
    // there.
    void einstellungen() {
        {
            IniDatei ini(zustand().einstellungenPfad());
            ini.WriteBool(QStringLiteral("Druck"), QStringLiteral("Zusatz3"), true);
            ini.WriteBool(QStringLiteral("Druck"), QStringLiteral("Fragen"), false);
            const QString p = datei(QStringLiteral("standard.awadr"));
            QVERIFY(FormatDateiSchreiben(p, format2x6()).ok());
            ini.WriteString(QStringLiteral("Druck"), QStringLiteral("Formatdatei"), p);
            QVERIFY(ini.speichern().ok());
        }
        test::TestDienste d;
        TFDruck w(d.dienste);
        w.show();
        QVERIFY(kind<QCheckBox>(&w, "cbZus3")->isChecked());
        QVERIFY(!kind<QCheckBox>(&w, "cbFragen")->isChecked());
        QCOMPARE(kind<QLabel>(&w, "LDatei")->text(), QStringLiteral("Geöffnet: standard.awadr"));
        // Settings are written on close: ScheinNr becomes true, and Zusatz1, never checked, is
        // stored as false, so the read default of true does not show.
        kind<QCheckBox>(&w, "cbNr")->setChecked(true);
        w.close();
        const IniDatei ini(zustand().einstellungenPfad());
        QVERIFY(ini.ReadBool(QStringLiteral("Druck"), QStringLiteral("ScheinNr"), false));
        QVERIFY(ini.ReadBool(QStringLiteral("Druck"), QStringLiteral("Zusatz3"), false));
        QVERIFY(!ini.ReadBool(QStringLiteral("Druck"), QStringLiteral("Zusatz1"), true));
    }

    void druckOhneFrage() {
        test::TestDienste d;
        TFDruck w(d.dienste);
        formatLaden(w, format2x6());
        laden(w, d, reihenDatei(QStringLiteral("dreissig.nkb"), reihen(30)));
        // An empty end is filled with the row count when the run starts.
        kind<QLineEdit>(&w, "EEnde")->clear();
        kind<QCheckBox>(&w, "cbFragen")->setChecked(false);
        kind<QCheckBox>(&w, "cbNr")->setChecked(true);
        const QStringList a = druckAufrufe(w, d);
        QCOMPARE(kind<QLineEdit>(&w, "EEnde")->text(), QStringLiteral("30"));
        QCOMPARE(a.count(QStringLiteral("beginnen:Tippschein-Druck")), 3);
        QCOMPARE(a.count(QStringLiteral("beenden")), 3);
        QCOMPARE(a.first(), QStringLiteral("auswaehlen"));
        // 72 + 72 + 36 crosses in fields, one "nein" cross each for Spiel77 and Super6, the number.
        QCOMPARE(a.filter(QRegularExpression(QStringLiteral(":x$"))).size(), 180 + 3 * 2);
        // Printer calls use positions relative to the printable area, so the fake printer's margin
        // is subtracted from the format's 700, 130.
        const QString nr =
            QStringLiteral("text:%1,%2:").arg(700 - d.drucker.rand().x()).arg(130 - d.drucker.rand().y());
        QCOMPARE(a.filter(QRegularExpression(QStringLiteral(":[0-9]+$"))),
                 (QStringList{nr + "1", nr + "2", nr + "3"}));
        QVERIFY(d.dialoge.meldungen.isEmpty());
        QVERIFY(!kind<QPushButton>(&w, "BStop")->isEnabled());
    }

    void druckMitFrage() {
        test::TestDienste d;
        TFDruck w(d.dienste);
        formatLaden(w, format2x6());
        laden(w, d, reihenDatei(QStringLiteral("dreissig.nkb"), reihen(30)));
        kind<QCheckBox>(&w, "cbNr")->setChecked(true);
        kind<QLineEdit>(&w, "ENr")->setText(QStringLiteral("5"));
        // Starting at number 5, the run goes like this. Ja moves on to 6, Nein reprints 6, Ja
        // moves on to 7, Nein reprints 7, and Abbrechen stops. That makes five jobs and five
        // questions.
        for (Antwort a : {Antwort::Ja, Antwort::Nein, Antwort::Ja, Antwort::Nein, Antwort::Abbrechen})
            d.dialoge.antworten.enqueue(a);
        const QStringList a = druckAufrufe(w, d);
        QCOMPARE(a.filter(QRegularExpression(QStringLiteral(":[0-9]+$"))).join(QLatin1Char(' ')),
                 QStringList({"5", "6", "6", "7", "7"})
                     .replaceInStrings(QRegularExpression(QStringLiteral("^")),
                                       QStringLiteral("text:%1,%2:")
                                           .arg(700 - d.drucker.rand().x())
                                           .arg(130 - d.drucker.rand().y()))
                     .join(QLatin1Char(' ')));
        QCOMPARE(d.drucker.auftraege, 5);
        QCOMPARE(d.dialoge.meldungen.size(), 5);
        QCOMPARE(
            d.dialoge.meldungen.first().text,
            QStringLiteral("War der Ausdruck in Ordnung?\r- \"Ja\" macht mit dem nächsten Schein weiter,\r"
                           "- \"Nein\" wiederholt den Ausdruck des letzten Scheins,\r- \"Abbrechen\" bricht "
                           "den Ausdruck ab."));
    }

    void druckStoppenUndAbgelehnt() {
        test::TestDienste d;
        TFDruck w(d.dienste);
        laden(w, d, reihenDatei(QStringLiteral("dreissig.nkb"), reihen(30)));
        // Without an arrangement the run refuses after the printer dialog.
        kind<QPushButton>(&w, "BAusdruck")->click();
        QVERIFY(
            d.dialoge.texte().last().startsWith(QStringLiteral("Für das Drucken benötige ich Anordnung")));
        QVERIFY(!w.druckLaeuft());
        formatLaden(w, format2x6());
        // A printer dialog left without a choice starts no run.
        d.drucker.ausgewaehlt = false;
        kind<QPushButton>(&w, "BAusdruck")->click();
        QVERIFY(!w.druckLaeuft());
        d.drucker.ausgewaehlt = true;
        kind<QLineEdit>(&w, "EStart")->setText(QStringLiteral("20"));
        kind<QLineEdit>(&w, "EEnde")->setText(QStringLiteral("10"));
        // A start after the end is refused with its own message.
        kind<QPushButton>(&w, "BAusdruck")->click();
        QCOMPARE(
            d.dialoge.texte().last(),
            QStringLiteral("Bitte prüfen Sie Start und Ende des Tippreihen-Ausdrucks.\r\rIch breche ab."));
        kind<QLineEdit>(&w, "EStart")->setText(QStringLiteral("1"));
        kind<QLineEdit>(&w, "EEnde")->setText(QStringLiteral("30"));

        QSignalSpy ende(&w, &TFDruck::druckBeendet);
        d.dialoge.antworten.enqueue(Antwort::Ja);
        // The run continues from the event loop: BStop is enabled right after the click. The
        // queued Ja answers the stop question, and no job is completed.
        kind<QPushButton>(&w, "BAusdruck")->click();
        QVERIFY(kind<QPushButton>(&w, "BStop")->isEnabled());
        kind<QPushButton>(&w, "BStop")->click();
        QCOMPARE(d.dialoge.texte().last(), QStringLiteral("Soll der Ausdruck gestoppt werden?."));
        QVERIFY(!kind<QPushButton>(&w, "BStop")->isEnabled());
        QVERIFY(ende.wait(5000));
        QCOMPARE(d.drucker.auftraege, 0);
    }

    // A real print: three slips as PDF files, each cross and the number where the format puts them.
    void echterDruck() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        test::TestDienste d;
        // Margins in millimetres; the expected positions below are paper coordinates, so the
        // window has to make up for these margins itself.
        d.drucker.randMm = QMarginsF(4.2, 6.4, 4, 6);
        TFDruck w(d.dienste);
        formatLaden(w, format2x6());
        laden(w, d, reihenDatei(QStringLiteral("fuenfundzwanzig.nkb"), reihen(25)));
        kind<QCheckBox>(&w, "cbFragen")->setChecked(false);
        kind<QCheckBox>(&w, "cbNr")->setChecked(true);
        kind<QCheckBox>(&w, "cbZus1")->setChecked(true);
        // Offsets in tenths of a millimetre, added to every position: -12 across and +8 down.
        kind<QLineEdit>(&w, "Ehori")->setText(QStringLiteral("-12"));
        kind<QLineEdit>(&w, "Evert")->setText(QStringLiteral("8"));
        druckAufrufe(w, d);
        QCOMPARE(d.drucker.auftraege, 3);

        const TScheinFormat f = format2x6();
        const QVector<Tippreihe> rows = reihen(25);
        for (int schein = 0; schein < 3; ++schein) {
            // Expected top-left corners on the paper, in tenths of a millimetre.
            QList<QPair<QPoint, QString>> erwartet;
            // 25 rows fill 12, 12 and 1 fields on the three slips; field i % 12 and box k - 1 give
            // each cross's corner.
            for (int i = schein * 12; i < std::min(25, schein * 12 + 12); ++i)
                for (std::uint8_t k : rows[i])
                    erwartet.append({QPoint(f.A[i % 12][k - 1][0] - 12, f.A[i % 12][k - 1][1] + 8), "x"});
            // The crosses at the first and fourth extra pair, and the slip number at nrX, nrY, all
            // shifted by the same offsets.
            erwartet.append({QPoint(192 - 12, 1995 + 8), "x"});
            erwartet.append({QPoint(340 - 12, 1995 + 8), "x"});
            erwartet.append({QPoint(700 - 12, 130 + 8), QString::number(schein + 1)});

            QProcess p;
            p.start(pdftotext, {QStringLiteral("-bbox"), d.drucker.pdf(schein + 1), QStringLiteral("-")});
            QVERIFY(p.waitForFinished(30000));
            const QString html = QString::fromUtf8(p.readAllStandardOutput());
            QList<QPair<QPointF, QString>> gefunden;
            static const QRegularExpression wort(QString::fromLatin1(
                R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re"));
            for (auto it = wort.globalMatch(html); it.hasNext();) {
                const auto m = it.next();
                // PDF coordinates are in points of 1/72 inch, and an inch is 254 tenths of a
                // millimetre. For example, 72 points become 254 tenths, or 25.4 mm.
                const double zehntel = 254.0 / 72.0;
                gefunden.append(
                    {QPointF(m.captured(1).toDouble() * zehntel, m.captured(2).toDouble() * zehntel),
                     m.captured(3)});
            }
            QCOMPARE(gefunden.size(), erwartet.size());
            for (const auto& [punkt, text] : erwartet) {
                const auto treffer = std::find_if(gefunden.begin(), gefunden.end(), [&](const auto& g) {
                    // A tolerance of 5 tenths, half a millimetre, in each direction.
                    return g.second == text && std::abs(g.first.x() - punkt.x()) <= 5 &&
                           std::abs(g.first.y() - punkt.y()) <= 5;
                });
                if (treffer == gefunden.end())
                    QFAIL(qPrintable(QStringLiteral("slip %1: \"%2\" not at %3,%4; first found at %5,%6")
                                         .arg(schein + 1)
                                         .arg(text)
                                         .arg(punkt.x())
                                         .arg(punkt.y())
                                         .arg(gefunden.first().first.x())
                                         .arg(gefunden.first().first.y())));
                // Each match is removed, so two expected crosses can never claim the same word.
                gefunden.erase(treffer);
            }
        }
    }

    // Printing into a file: every slip of the run is a page of that one file, also with "Nein".
    void druckInDatei_data() {
        QTest::addColumn<bool>("fragen");
        QTest::addColumn<QString>("antworten"); // J = Ja, N = Nein
        QTest::addColumn<QStringList>("nummern");
        QTest::newRow("ohne Frage") << false << QString() << QStringList{"1", "2", "3"};
        QTest::newRow("immer Ja") << true << QStringLiteral("JJJ") << QStringList{"1", "2", "3"};
        QTest::newRow("Nein nach dem zweiten") << true << QStringLiteral("JNJJ") << QStringList{"1", "2", "2", "3"};
    }
    void druckInDatei() {
        QFETCH(bool, fragen);
        QFETCH(QString, antworten);
        QFETCH(QStringList, nummern);
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        test::TestDienste d;
        const QString ziel = datei(QStringLiteral("scheine.pdf"));
        // An old file is removed first so that pages left over from an earlier row cannot be
        // counted.
        QFile::remove(ziel);
        // With a target file the fake printer writes into that one PDF instead of one file per
        // slip.
        d.drucker.zielDatei = ziel;
        TFDruck w(d.dienste);
        formatLaden(w, format2x6());
        laden(w, d, reihenDatei(QStringLiteral("dreissig.nkb"), reihen(30)));
        kind<QCheckBox>(&w, "cbFragen")->setChecked(fragen);
        kind<QCheckBox>(&w, "cbNr")->setChecked(true);
        for (QChar a : antworten)
            d.dialoge.antworten.enqueue(a == QLatin1Char('J') ? Antwort::Ja : Antwort::Nein);
        druckAufrufe(w, d);
        QCOMPARE(pdfSeiten(ziel), nummern.size());
        for (int i = 0; i < nummern.size(); ++i) {
            const QStringList woerter =
                pdfSeitenText(ziel, i + 1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            QVERIFY2(woerter.contains(nummern[i]), qPrintable(woerter.join(QLatin1Char(' '))));
            // Rows 25-30 fill the third slip's first six fields only.
            const int kreuze = (nummern[i] == QStringLiteral("3") ? 36 : 72) + 2;
            QCOMPARE(woerter.count(QStringLiteral("x")), kreuze);
        }
        QCOMPARE(d.dialoge.texte().last(),
                 QStringLiteral("Die Datei \"%1\" enthält %2 Tippscheine (eine Seite je Schein).")
                     .arg(QDir::toNativeSeparators(ziel))
                     .arg(nummern.size()));
    }

    void dateiNameAusDemDialog() {
        const QString titel = TFDruck::DruckTitel;
        // A directory, with or without a trailing slash, yields the directory plus the title and
        // ".pdf"; a file path is kept as it is; an empty path stays empty.
        QCOMPARE(QPrinterDrucker::DateiNameFuer(m_dir.path(), titel), datei(titel + QStringLiteral(".pdf")));
        QCOMPARE(QPrinterDrucker::DateiNameFuer(m_dir.path() + QLatin1Char('/'), titel),
                 datei(titel + QStringLiteral(".pdf")));
        QCOMPARE(QPrinterDrucker::DateiNameFuer(datei(QStringLiteral("a.pdf")), titel), datei(QStringLiteral("a.pdf")));
        QCOMPARE(QPrinterDrucker::DateiNameFuer(QString(), titel), QString());
    }

    // The geometry on screen is what gets printed, saved or not; without boxes nothing is printed.
    void druckMitUngespeicherterGeometrie() {
        test::TestDienste d;
        TFDruck w(d.dienste);
        kind<QRadioButton>(&w, "RG1_3")->click();
        laden(w, d, reihenDatei(QStringLiteral("zwanzig.nkb"), reihen(20)));
        kind<QCheckBox>(&w, "cbFragen")->setChecked(false);
        // Arrangement 3 without A values refuses before printing and names the first field and
        // number it lacks; the printer is never started.
        kind<QPushButton>(&w, "BAusdruck")->click();
        QVERIFY(!w.druckLaeuft());
        QVERIFY(d.dialoge.texte().last().startsWith(
            QStringLiteral("Im Tippfeld 1 kenne ich das Kästchen der Zahl 1 nicht (A-Wert)")));
        QVERIFY(!d.drucker.aufrufe.contains(QStringLiteral("beginnen:Tippschein-Druck")));

        d.dialoge.meldungen.clear();
        // Autofill followed by extraction fills the A values from the window's own geometry,
        // without saving a format.
        kind<QPushButton>(&w, "BAutoFill")->click();
        kind<QPushButton>(&w, "BExtrahieren")->click();
        QVERIFY(d.dialoge.meldungen.isEmpty());
        const QStringList a = druckAufrufe(w, d);
        // Arrangement 3 has 15 fields, as fensterUndAnfangswerte shows, so 20 rows need two slips.
        QCOMPARE(a.count(QStringLiteral("beginnen:Tippschein-Druck")), 2);
        // 20 rows of six crosses, one "nein" cross each for Spiel77 and Super6 per slip.
        QCOMPARE(a.filter(QRegularExpression(QStringLiteral(":x$"))).size(), 120 + 2 * 2);
        // Row 1 (numbers 1-6) lands on field 1's boxes as extracted: 180 + k * 37 across.
        QVERIFY(a.contains(QStringLiteral("text:%1,%2:x")
                               .arg(180 + 37 - d.drucker.rand().x())
                               .arg(355 - d.drucker.rand().y())));
    }

    // Extracting with an empty coordinate says which field and what it needs.
    void extrahierenNenntLeeresFeld() {
        test::TestDienste d;
        TFDruck w(d.dienste);
        kind<QRadioButton>(&w, "RG1_0")->click();
        // Autofill with no coordinates entered leaves fields empty, so extraction stops at the
        // first gap and the geometry stays invalid.
        kind<QPushButton>(&w, "BAutoFill")->click();
        kind<QPushButton>(&w, "BExtrahieren")->click();
        QCOMPARE(d.dialoge.texte().last(),
                 QStringLiteral("Im Tippfeld 4 fehlt für die Zahl 1 die x-Koordinate.\rBitte tragen Sie sie in "
                                "10tel Millimeter in die Tabelle des Tippfeldes ein oder lassen Sie sie mit "
                                "\"Automatisch ausfüllen\" ergänzen.\r\rIch breche ab."));
        QCOMPARE(d.dialoge.meldungen.last().knoepfe, Knoepfe::Ok);
        QVERIFY(!w.geometrie().gueltig());
    }

    // Tab and Shift+Tab leave every number field of the window.
    void tabVerlaesstFelder_data() {
        QTest::addColumn<QString>("feld");
        for (const char* f : {"eAbstandh", "eAbstandv", "Ehori", "Evert", "ENr", "EStart"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void tabVerlaesstFelder() {
        QFETCH(QString, feld);
        test::TestDienste d;
        TFDruck w(d.dienste);
        w.show();
        // Key focus only moves inside the active window, so the test waits for activation before
        // sending Tab.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* e = w.findChild<QLineEdit*>(feld);
        QVERIFY(e);
        for (Qt::Key taste : {Qt::Key_Tab, Qt::Key_Backtab}) {
            e->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), e);
            QTest::keyClick(e, taste, taste == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY2(QApplication::focusWidget() != e, qPrintable(feld));
        }
        // From the B field, Tab must lead straight to the C field.
        if (feld == QStringLiteral("eAbstandh")) {
            e->setFocus();
            QTest::keyClick(e, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w.findChild<QLineEdit*>(QStringLiteral("eAbstandv")));
        }
    }

    void route() {
        test::TestDienste d;
        Programmstart start(d.dienste);
        start.ausfuehren();
        // The main window's BDruck action opens the print window through the router, with its
        // detail window already attached.
        start.hauptfenster()->aktion(QStringLiteral("BDruck"))->trigger();
        auto* w = qobject_cast<TFDruck*>(start.router().fenster(QStringLiteral("FDruck")));
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(w->detail());
        QCOMPARE(w->detail()->objectName(), QStringLiteral("FDetail"));
        w->close();
        // A second trigger must reuse the same window instead of building a new one.
        start.hauptfenster()->aktion(QStringLiteral("BDruck"))->trigger();
        QCOMPARE(start.router().fenster(QStringLiteral("FDruck")), w);
    }
};

KB_TEST(DruckFensterTest)
#include "print_window_test.moc"
