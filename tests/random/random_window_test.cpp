/*
 * Tests the random-row window TFZufall by driving its child widgets, found by object name, and
 * checking dialogs, file dialogs and opened tables through the test services. Aufbau builds the
 * services, router and window and shows it. It gives helpers to click the pads P1 (Bankzahlen), P2
 * (Quotenkiller) and P3 (Favoriten) and to start a run and wait for laufFertig. Before each test,
 * init resets the global program state, points the data path at a temporary folder and deletes the
 * settings file. Several tests load or write settings to check what the window restores.
 */
#include "core/ini_file.h"
#include "core/program_state.h"
#include "core/record_file.h"
#include "core/ticket_file.h"
#include "evaluation/main_window.h"
#include "evaluation/startup.h"
#include "evaluation/window_router.h"
#include "platform/testing/test_services.h"
#include "popularity/avoid.h"
#include "popularity/popularity_cache.h"
#include "random/random_window.h"
#include "test_main.h"
#include "widgets/number_pad.h"
#include "widgets/row_grid.h"
#include "widgets/tile_panel.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace kb;

namespace {

// Ending shared by several refusals: empty count, empty table.
const QString Abbruch = QStringLiteral("\r\rIch breche erst einmal ab.");

// Writes the settings file at the path taken from the global state, so init must have set
// DatenPfad first. A failing QVERIFY returns only from this helper.
void einstellungenSchreiben(const QString& text) {
    QFile f(zustand().einstellungenPfad());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

struct Aufbau {
    test::TestDienste d;
    Fensterverwaltung router;
    // A QPointer becomes null when the window deletes itself on close, which the tests check and
    // which makes the destructor skip a second delete.
    QPointer<TFZufall> w = new TFZufall(d.dienste, router);

    Aufbau() {
        // A window that is not exposed only gives a warning; the test still goes on.
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("Fenster nicht sichtbar");
    }
    // delete on a null pointer does nothing, so a window already gone is fine.
    ~Aufbau() { delete w.data(); }
    // Looks up a child by object name and returns null if none matches.
    template <class T> T* teil(const QString& name) const { return w->findChild<T*>(name); }
    TBZahl2* knopf(int pad, int n) const {
        // Pads are named "P1" to "P3"; zahlKnopf gives the button for number n.
        return teil<Zahlenpad>(QStringLiteral("P%1").arg(pad))->zahlKnopf(n);
    }
    void klick(int pad, int n) { QTest::mouseClick(knopf(pad, n), Qt::LeftButton); }
    void druecke(const char* name) {
        QTest::mouseClick(teil<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    TippreihenGitter* GZuf() const { return teil<TippreihenGitter>(QStringLiteral("GZuf")); }
    QLineEdit* EAnz() const { return teil<QLineEdit>(QStringLiteral("EAnz")); }
    // The spy is created before the click so a quick finish is not missed. Returns true only if
    // laufFertig arrives within 20 s with a first argument of true.
    bool lauf(const QString& anzahl) {
        EAnz()->setText(anzahl);
        QSignalSpy fertig(w.data(), &TFZufall::laufFertig);
        druecke("bsSkinSpeedButton1");
        return fertig.wait(20000) && fertig.at(0).at(0).toBool();
    }
};

} // namespace

class ZufallFensterTest : public QObject {
    Q_OBJECT
private:
    // Lives as long as the test object, so every test writes into the same temporary folder.
    QTemporaryDir m_daten;

private Q_SLOTS:
    void init() {
        // Resets the global state so earlier tests cannot leak groups, quotas or paths into this
        // one.
        zustand() = Programmzustand{};
        zustand().DatenPfad = m_daten.path() + QLatin1Char('/');
        QFile::remove(zustand().einstellungenPfad());
    }

    void aufbauUndRouting() {
        test::TestDienste d;
        Programmstart start(d.dienste);
        start.ausfuehren();
        QVERIFY(start.hauptfenster()->aktion(QStringLiteral("BZufall"))->isEnabled());
        // Triggered twice; the router still yields a visible window named "FZufall".
        start.hauptfenster()->aktion(QStringLiteral("BZufall"))->trigger();
        start.hauptfenster()->aktion(QStringLiteral("BZufall"))->trigger();
        auto* w = qobject_cast<TFZufall*>(start.router().fenster(QStringLiteral("FZufall")));
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Kugelblick 1.7.0.0"));
        // Every named child must exist. The name is the failure message.
        for (const char* name :
             {"EAnz", "P1", "P2", "P3", "GZuf", "LReihen", "ESZ", "LDatei", "PVert", "BAuf", "BSave",
              "bsSkinSpeedButton1", "bsSkinSpeedButton3", "bsSkinSpeedButton4", "bsSkinSpeedButton5",
              "bsSkinSpeedButton7", "bsSkinSpeedButton8"})
            QVERIFY2(w->findChild<QWidget*>(QString::fromLatin1(name)), name);
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("LReihen"))->text(), QStringLiteral("Zufallsreihen"));
        // Without a settings file the count stays empty and nothing is selected.
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("EAnz"))->text(), QString());
        w->findChild<QAction*>(QStringLiteral("BHelp"))->trigger();
        // The help action records the requested topic in the test help service.
        QCOMPARE(d.hilfe.aufrufe, QStringList{QStringLiteral("thema:1060")});
        QPointer<TFZufall> weg(w);
        // Closing deletes the window through a deferred delete. Posted deletions are flushed, and
        // then the guard must be null.
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(weg.isNull());
    }

    void padsSchliessenSichAus() {
        Aufbau a;
        // A Favorit disappears from the Bankzahlen and Quotenkiller pads.
        a.klick(3, 22); // Favorit
        QVERIFY(a.knopf(3, 22)->isChecked());
        QVERIFY(a.knopf(1, 22)->isHidden());
        QVERIFY(a.knopf(2, 22)->isHidden());
        // The sixth click is refused with one dialog. Number 6 stays unchecked and still shows on
        // the Quotenkiller pad.
        for (int n = 1; n <= 6; ++n)
            a.klick(1, n);
        QCOMPARE(a.d.dialoge.texte(),
                 QStringList{QStringLiteral("Mehr als fünf Bankzahlen lässt dem Zufall keinen Raum.")});
        QCOMPARE(a.w->auswahl().anzahl(ZufallsGruppe::Bankzahlen), 5);
        QVERIFY(!a.knopf(1, 6)->isChecked());
        QVERIFY(!a.knopf(2, 6)->isHidden());
        a.klick(1, 3); // deselected: back on the other pads
        QVERIFY(!a.knopf(2, 3)->isHidden());
        // 4 is still a Bankzahl, so it stays hidden on pad 2.
        QVERIFY(a.knopf(2, 4)->isHidden());
        // After this button no Bankzahl is left, and numbers 1..6 are free on every pad.
        a.druecke("bsSkinSpeedButton5");
        QVERIFY(a.w->auswahl().BZGewaehlt().leer());
        for (int n = 1; n <= 6; ++n)
            QVERIFY(!a.knopf(2, n)->isHidden() && !a.knopf(1, n)->isChecked());
        a.druecke("bsSkinSpeedButton8");
        // After bsSkinSpeedButton8, number 22 shows on the Bankzahlen pad again.
        QVERIFY(!a.knopf(1, 22)->isHidden());
    }

    void laufMitBankzahl() {
        Aufbau a;
        a.klick(1, 7);
        a.klick(3, 22);
        QVERIFY(a.lauf(QStringLiteral("12")));
        QCOMPARE(a.teil<QLabel>(QStringLiteral("LReihen"))->text(), QStringLiteral("12 Zufallsreihen"));
        const TippreihenModell* m = a.GZuf()->modell();
        QCOMPARE(m->rowCount(), 12);
        // Checks that the row model keeps the item model rules.
        QAbstractItemModelTester pruefer(const_cast<TippreihenModell*>(m),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto* kacheln = a.teil<ZahlKachelFeld>(QStringLiteral("PVert"));
        // The Bankzahl 7 is in all 12 rows, so its tile shows 12.
        QCOMPARE(kacheln->wert(7)->text(), QStringLiteral("12"));
        QCOMPARE(kacheln->wert(7)->palette().color(QPalette::Window), TFZufall::BankKachel);
        QCOMPARE(kacheln->wert(22)->palette().color(QPalette::Window), TFZufall::FavoritFarbe);
        int summe = 0;
        for (int n = 1; n <= 49; ++n)
            summe += a.w->NrCount()[static_cast<std::size_t>(n - 1)];
        // 12 rows of 6 numbers give a total count of 72.
        QCOMPARE(summe, 72);
        for (int z = 0; z < 12; ++z) {
            // Column 0 holds the running row number, starting at 1.
            QCOMPARE(m->data(m->index(z, 0)).toString(), QString::number(z + 1));
            for (int s = 1; s <= 6; ++s) {
                const QModelIndex i = m->index(z, s);
                const int zahl = m->data(i).toInt();
                // Cell colour by group: the Bankzahl gets the bank cell colour, the Favorit the
                // Favorit colour, and any other number white.
                const QColor soll = zahl == 7    ? TFZufall::BankZelle
                                    : zahl == 22 ? TFZufall::FavoritFarbe
                                                 : Qt::white;
                QCOMPARE(m->data(i, Qt::BackgroundRole).value<QColor>(), soll);
                QVERIFY(!m->data(i, Qt::FontRole).value<QFont>().bold());
            }
        }
        // The colours follow the groups, also after the run.
        a.druecke("bsSkinSpeedButton5");
        QCOMPARE(m->data(m->index(0, 1), Qt::BackgroundRole).value<QColor>() == TFZufall::BankZelle, false);

        // Sorting by count moves the tiles and back.
        a.druecke("BAuf");
        QCOMPARE(a.teil<QPushButton>(QStringLiteral("BAuf"))->text(), QStringLiteral("Von 1 - 49 sortieren"));
        QCOMPARE(kacheln->wert(7)->pos(), kacheln->heimat(49)); // the most frequent number last
        a.druecke("BAuf");
        QCOMPARE(a.teil<QPushButton>(QStringLiteral("BAuf"))->text(),
                 QStringLiteral("Aufsteigend sortieren"));
        QCOMPARE(kacheln->wert(7)->pos(), kacheln->heimat(7));
    }

    // Ctrl+A selects the count, so typing replaces it; letters still beep and stay out.
    void anzahlFeldTasten() {
        Aufbau a;
        QLineEdit* e = a.EAnz();
        e->setText(QStringLiteral("12"));
        e->setFocus();
        e->setCursorPosition(2);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(e->selectedText(), QStringLiteral("12"));
        // The letter is dropped, so "1x0" leaves "10".
        QTest::keyClicks(e, QStringLiteral("1x0"));
        QCOMPARE(e->text(), QStringLiteral("10"));
    }

    void abweisungen_data() {
        QTest::addColumn<QString>("anzahl");
        QTest::addColumn<QString>("meldung");
        const QString keine =
            QStringLiteral("Bitte geben Sie die Anzahl der gewünschten Tippreihen an.") + Abbruch;
        QTest::newRow("leer") << QString() << keine;
        QTest::newRow("null") << QStringLiteral("0") << keine;
        QTest::newRow("zwei") << QStringLiteral("2")
                              << QStringLiteral(
                                     "Ihre \"Manipulationen\" lassen dem Zufall keine Chance, 2 Tippreihen "
                                     "zu bilden. Mit den gewählten Zahlen ist höchstens 1 Tippreihe "
                                     "möglich.\r\rich muss abbrechen.");
        // A number too big for an integer is refused by the parser message, not the row count
        // check.
        QTest::newRow("zu gross") << QStringLiteral("999999999999")
                                  << QStringLiteral("'999999999999' ist kein gültiger Integerwert");
    }
    void abweisungen() {
        QFETCH(QString, anzahl);
        QFETCH(QString, meldung);
        Aufbau a;
        // Allows a longer text, so the twelve-digit entry reaches the check whole.
        a.EAnz()->setMaxLength(20);
        for (int n = 1; n <= 5; ++n)
            a.klick(1, n);
        for (int n = 6; n <= 48; ++n)
            a.klick(2, n);
        // 5 + 43 = 48 is within the limits, so no dialog is expected.
        QVERIFY(a.d.dialoge.meldungen.isEmpty());
        a.EAnz()->setText(anzahl);
        a.druecke("bsSkinSpeedButton1");
        QCOMPARE(a.d.dialoge.texte(), QStringList{meldung});
        // A refused count starts no run and leaves the table as it was.
        QVERIFY(!a.w->laeuft());
        QCOMPARE(a.GZuf()->modell()->rowCount(), 1);
        // Tiles are refreshed whatever the outcome.
        QCOMPARE(a.teil<ZahlKachelFeld>(QStringLiteral("PVert"))->wert(3)->palette().color(QPalette::Window),
                 TFZufall::BankKachel);
    }

    void leereTabelle() {
        Aufbau a;
        // Both save buttons and the export button on an empty table each give their message, and
        // no file dialog opens.
        a.druecke("BSave");
        a.druecke("bsSkinSpeedButton3");
        a.druecke("bsSkinSpeedButton4");
        const QString speichern =
            QStringLiteral("Die Tabelle ist leer. Es gibt nichts zu speichern.") + Abbruch;
        QCOMPARE(
            a.d.dialoge.texte(),
            (QStringList{speichern, speichern,
                         QStringLiteral("Die Tabelle ist leer. Es gibt nichts zu exportieren.") + Abbruch}));
        QVERIFY(a.d.dateiDialoge.aufrufe.isEmpty());
    }

    void speichernAlsSchein() {
        Aufbau a;
        QVERIFY(a.lauf(QStringLiteral("12")));
        // ESZ sets the value stored as SZ in the saved ticket.
        a.teil<QLineEdit>(QStringLiteral("ESZ"))->setText(QStringLiteral("4"));
        const QString pfad = m_daten.filePath(QStringLiteral("zufall.nkb"));
        // The queued path is the answer the test file dialog gives next.
        a.d.dateiDialoge.speichernAntworten.enqueue(pfad);
        // One spy serves all three background tasks below; each wait needs its own new signal.
        QSignalSpy fertig(a.w.data(), &TFZufall::hintergrundFertig);
        a.druecke("BSave");
        QVERIFY(fertig.wait(10000));
        QCOMPARE(a.d.dateiDialoge.aufrufe.at(0).titel, QStringLiteral("Als Spielschein speichern..."));
        QCOMPARE(a.d.dateiDialoge.aufrufe.at(0).startOrdner, zustand().DatenPfad);
        QCOMPARE(QFileInfo(pfad).size(), 84);
        const auto schein = NormalscheinLesen(pfad);
        QVERIFY(schein.ok());
        QCOMPARE(schein->SZ, 4);
        QCOMPARE(schein->reihen.size(), 12);
        // The first number of the last saved row must equal table cell (1, 12), the first number
        // of row 12.
        QCOMPARE(schein->reihen.at(11).WZ[0],
                 static_cast<std::uint8_t>(a.GZuf()->daten().alsGanzzahl(1, 12).value()));
        QCOMPARE(a.teil<QLabel>(QStringLiteral("LDatei"))->text(),
                 QStringLiteral("Gespeichert in: zufall.nkb"));

        const QString csv = m_daten.filePath(QStringLiteral("zufall.csv"));
        a.d.dateiDialoge.speichernAntworten.enqueue(csv);
        a.druecke("bsSkinSpeedButton3");
        QVERIFY(fertig.wait(10000));
        QCOMPARE(a.d.dateiDialoge.aufrufe.at(1).titel, QStringLiteral("Als CSV-Datei speichern..."));
        // More than 144 bytes for 12 rows.
        QVERIFY(QFileInfo(csv).size() > 12 * 12);
        QCOMPARE(a.teil<QLabel>(QStringLiteral("LDatei"))->text(),
                 QStringLiteral("Gespeichert in: zufall.csv"));

        a.druecke("bsSkinSpeedButton4");
        QVERIFY(fertig.wait(10000));
        // Export opens the rows in a spreadsheet through the test service, once.
        QCOMPARE(a.d.tabellen.geoeffnet.size(), 1);
    }

    void einstellungenBeispiel() {
        einstellungenSchreiben(QStringLiteral("[Zufall]\nBankzahlen=7,13\nFavoriten=22\n"));
        Aufbau a;
        // No Anzahl in the file, so the field falls back to "12".
        QCOMPARE(a.EAnz()->text(), QStringLiteral("12"));
        for (int n : {7, 13}) {
            QVERIFY(a.knopf(1, n)->isChecked());
            QVERIFY(a.knopf(2, n)->isHidden() && a.knopf(3, n)->isHidden());
        }
        QVERIFY(a.knopf(3, 22)->isChecked());
        QVERIFY(a.knopf(1, 22)->isHidden() && a.knopf(2, 22)->isHidden());
        // Showing again (after minimising) must not toggle them off.
        a.w->hide();
        a.w->show();
        QVERIFY(a.knopf(1, 7)->isChecked());
        QVERIFY(a.d.dialoge.meldungen.isEmpty());
    }

    void einstellungenUnlesbar() {
        // "zwei" cannot be read. Anzahl and Bankzahl 7 are already applied, Quotenkiller 1 too,
        // but 3 and the Favorit 22 are not.
        einstellungenSchreiben(QStringLiteral("[Zufall]\nAnzahl=30\nBankzahlen=7\nQuotenkiller=1,zwei,3\n"
                                              "Favoriten=22\n"));
        Aufbau a;
        QCOMPARE(a.d.dialoge.texte(), QStringList{QStringLiteral("'zwei' ist kein gültiger Integerwert")});
        QCOMPARE(a.EAnz()->text(), QStringLiteral("30"));
        QVERIFY(a.knopf(1, 7)->isChecked());
        QVERIFY(a.knopf(2, 1)->isChecked());
        QVERIFY(!a.knopf(2, 3)->isChecked());
        QVERIFY(!a.knopf(3, 22)->isChecked());
    }

    void schliessenMerktAuswahl() {
        {
            Aufbau a;
            a.EAnz()->setText(QStringLiteral("25"));
            for (int n : {9, 3, 30, 41})
                a.klick(1, n);
            a.klick(2, 5);
            a.klick(3, 44);
            a.w->close();
        }
        const IniDatei ini(zustand().einstellungenPfad());
        // The Bankzahlen are saved in ascending order, not in click order 9, 3, 30, 41.
        QCOMPARE(ini.ReadString(QStringLiteral("Zufall"), QStringLiteral("Bankzahlen"), {}),
                 QStringLiteral("3,9,30,41"));
        Aufbau b;
        QCOMPARE(b.EAnz()->text(), QStringLiteral("25"));
        QVERIFY(b.knopf(2, 5)->isChecked() && b.knopf(3, 44)->isChecked());
        b.klick(1, 12); // the fifth Bankzahl is still allowed
        QVERIFY(b.d.dialoge.meldungen.isEmpty());
        QCOMPARE(b.w->auswahl().anzahl(ZufallsGruppe::Bankzahlen), 5);
    }

    // Every possible row in the background: stopping keeps the previous table, closing ends the run.
    void grosserLaufAnhaltenUndSchliessen() {
        Aufbau a;
        // A first run of three rows is the table that stopping must keep.
        QVERIFY(a.lauf(QStringLiteral("3")));
        // All C(49, 6) rows: the run stays in the background long enough to be stopped.
        a.EAnz()->setText(QStringLiteral("13983816"));
        QSignalSpy fertig(a.w.data(), &TFZufall::laufFertig);
        a.druecke("bsSkinSpeedButton1");
        QVERIFY(a.w->laeuft());
        // Saving is disabled while a run is going.
        QVERIFY(!a.teil<QPushButton>(QStringLiteral("BSave"))->isEnabled());
        a.druecke("BStopp");
        QVERIFY(fertig.wait(20000));
        // A stopped run reports false and keeps the previous three rows and label.
        QCOMPARE(fertig.at(0).at(0).toBool(), false);
        QCOMPARE(a.GZuf()->modell()->rowCount(), 3);
        QCOMPARE(a.teil<QLabel>(QStringLiteral("LReihen"))->text(), QStringLiteral("3 Zufallsreihen"));

        a.druecke("bsSkinSpeedButton1");
        QVERIFY(a.w->laeuft());
        // Closing during a run still deletes the window once posted deletions are flushed.
        a.w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(a.w.isNull());
    }

    // "Beliebte Reihen meiden": disabled with the reason without real quotas; with the shipped
    // ones every row lies above the chosen point, and the table shows each row's factor.
    void beliebteReihenMeiden() {
        {
            // Without loaded quotas the combo box is disabled, and its tooltip gives the reason.
            Aufbau a;
            auto* meiden = a.teil<QComboBox>(QStringLiteral("CMeiden"));
            QVERIFY(!meiden->isEnabled());
            QCOMPARE(meiden->toolTip(), ZuWenigQuotenText());
            const int spalte = a.GZuf()->modell()->faktorSpalteIndex();
            QCOMPARE(spalte, 7);
            QCOMPARE(a.GZuf()->model()->headerData(spalte, Qt::Horizontal).toString(), QStringLiteral("Faktor"));
        }
        // Loads the shipped data files into the global state before the window is built.
        QFile gz(QStringLiteral(KB_DATENSATZ_DIR "/GZ.649")), quo(QStringLiteral(KB_DATENSATZ_DIR "/Quo.649"));
        QVERIFY(gz.open(QIODevice::ReadOnly) && quo.open(QIODevice::ReadOnly));
        zustand().GewZahlen = RecordsAusBytes<TGewZahlen>(gz.readAll());
        zustand().QuotenListe = RecordsAusBytes<TQuoten>(quo.readAll());
        Aufbau a;
        auto* meiden = a.teil<QComboBox>(QStringLiteral("CMeiden"));
        QVERIFY(meiden->isEnabled());
        meiden->setCurrentIndex(static_cast<int>(Meiden::Zehntel));
        a.klick(1, 7);  // Bankzahl
        a.klick(2, 13); // Quotenkiller
        QVERIFY(a.lauf(QStringLiteral("200")));
        const BeliebtheitPtr b = AktuelleBeliebtheit();
        QVERIFY(b->ok());
        // Computes the same filter independently to learn the threshold the rows must exceed.
        const MeidenFilter f = MeidenFilterBestimmen((*b)->drei(), a.w->auswahl(), Meiden::Zehntel);
        const TippreihenDaten& t = a.GZuf()->daten();
        // 200 rows give zeilenAnzahl 201; data rows are read at positions 1..200.
        QCOMPARE(t.zeilenAnzahl(), 201);
        QCOMPARE(t.spaltenAnzahl(), 7); // the factor is shown, not stored
        for (int z = 1; z <= 200; ++z) {
            Tippreihe r{};
            for (int c = 1; c <= 6; ++c)
                r[static_cast<std::size_t>(c - 1)] = static_cast<std::uint8_t>(*t.alsGanzzahl(c, z));
            QVERIFY(std::find(r.begin(), r.end(), 7) != r.end());
            QVERIFY(std::find(r.begin(), r.end(), 13) == r.end());
            // Each row keeps the Bankzahl, leaves out the Quotenkiller, and has a factor above the
            // threshold.
            QVERIFY((*b)->drei().f(r) > f.schwelle);
        }
        const QModelIndex faktor = a.GZuf()->model()->index(0, 7);
        // The factor is shown with a decimal comma.
        QVERIFY(faktor.data().toString().contains(QLatin1Char(',')));
        QVERIFY(faktor.data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("Geschätzter Quotenfaktor")));
        // More rows than the filter leaves: refused, nothing changed.
        QVERIFY(!a.lauf(QStringLiteral("200000")));
        QVERIFY(a.d.dialoge.texte().constLast().startsWith(QStringLiteral("Ohne beliebte Reihen")));
        QCOMPARE(a.GZuf()->daten().zeilenAnzahl(), 201);
    }
};

KB_TEST(ZufallFensterTest)
#include "random_window_test.moc"
