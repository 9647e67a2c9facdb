/*
 * Exercises the main evaluation window through Qt Test. Each slot builds fresh test services and a
 * window router, then constructs TFAuswertung and checks one area: title, client size, menus and
 * tool bar; which entries are enabled; or how showing and closing read and write the settings
 * file. init runs before every slot. It resets the shared program state, points its data path at
 * the temporary directory and deletes any settings file, so each slot starts without stored
 * settings unless it writes one itself.
 */
#include "core/ini_file.h"
#include "core/program_state.h"
#include "evaluation/main_window.h"
#include "evaluation/window_router.h"
#include "platform/testing/test_services.h"
#include "test_main.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

using namespace kb;

namespace {
// Flattens a menu into its entry texts and turns separators into a dash, so the expected lists
// also pin down where each separator sits.
QStringList menuTexte(QMenu* m) {
    QStringList t;
    for (QAction* a : m->actions())
        t.append(a->isSeparator() ? QStringLiteral("—") : a->text());
    return t;
}
} // namespace

class HauptfensterTest : public QObject {
    Q_OBJECT
private:
    // Lives as long as the test object, so every slot shares one directory; init deletes only the
    // settings file inside it, not the whole directory.
    QTemporaryDir m_daten;

private Q_SLOTS:
    void init() {
        // The program state is global and reached through zustand(), so it is reset here to stop
        // values such as NZiehung from leaking between slots.
        zustand() = Programmzustand{};
        zustand().DatenPfad = m_daten.path() + QLatin1Char('/');
        QFile::remove(zustand().einstellungenPfad());
    }

    void titelGroesseMenues() {
        test::TestDienste d;
        Fensterverwaltung router;
        // The window is built from the fake services and the router; all later checks read widgets
        // and state it created.
        TFAuswertung w(d.dienste, router);
        QCOMPARE(w.windowTitle(), QStringLiteral("Kugelblick 1.7.0.0"));
        QCOMPARE(w.clientGroesse(), QSize(925, 679));
        QList<QMenu*> menues;
        // Each top-level action of the menu bar carries one menu, so this collects the menus in
        // their visible order.
        for (QAction* a : w.menuBar()->actions())
            menues.append(a->menu());
        QCOMPARE(menues.size(), 3);
        QCOMPARE(menues[0]->title(), QStringLiteral("&Datei"));
        QCOMPARE(menuTexte(menues[0]),
                 (QStringList{"Tippschein(e) öffnen...", "Neuen Normalschein eingeben...",
                              "Neuen Systemschein eingeben...", "Tippschein drucken...", "—",
                              "Spielsystem auswählen...", "—", "Ziehungen importieren…", "Ziehung löschen…",
                              "Sicherung wiederherstellen…", "—", "&Meine Scheine...", "&Bilanz...", "—",
                              "&Beenden"}));
        QCOMPARE(menues[1]->title(), QStringLiteral("&Extras"));
        QCOMPARE(menuTexte(menues[1]),
                 (QStringList{"&n über k berechnen", "&Kalender", "Taschen&rechner", "—", "&Update-Prüfung"}));
        QCOMPARE(menues[2]->title(), QStringLiteral("&Hilfe"));
        QCOMPARE(menuTexte(menues[2]), (QStringList{"&Inhalt", "In Hilfe &suchen...", "—", "&Update-Prüfung", "—",
                                                     "Programm-&Info"}));

        // Tool bar buttons left to right, help at the right end.
        auto* tool = w.findChild<QToolBar*>(QStringLiteral("Tool1"));
        // Stops the slot here if the tool bar is missing, before the loop below dereferences it.
        QVERIFY(tool);
        QStringList knoepfe;
        // Skips actions without a widget and widgets without an object name, so only named tool
        // bar widgets are compared, including the non-button Image5.
        for (QAction* a : tool->actions())
            if (QWidget* b = tool->widgetForAction(a); b && !b->objectName().isEmpty())
                knoepfe.append(b->objectName());
        QCOMPARE(knoepfe, (QStringList{"BClose", "BEingabeN", "BEingabeS", "BDruck", "BSystemWahl", "BZufall",
                                       "BStatistik", "BUpdate", "BQuoten", "BNoverK", "BKal", "BCalc", "BMeineScheine",
                                       "BBilanz", "Image5", "BHelp"}));
    }

    void eintraegeOhneFensterSindAus() {
        test::TestDienste d;
        Fensterverwaltung router;
        // Only the calendar window is registered, so router-backed entries without a factory
        // (BZufall) must come up disabled, while BCalc, which goes to the shell, stays enabled.
        router.registriere(QStringLiteral("FKal"), [] { return new QWidget; }, Fensterverwaltung::Regel::OhneNachVorn);
        TFAuswertung w(d.dienste, router);
        QVERIFY(w.aktion(QStringLiteral("BKal"))->isEnabled());
        QVERIFY(!w.aktion(QStringLiteral("BZufall"))->isEnabled());
        QVERIFY(w.aktion(QStringLiteral("BCalc"))->isEnabled());

        // The first trigger asks the router, which builds the window through the registered
        // factory and shows it.
        w.aktion(QStringLiteral("BKal"))->trigger();
        QWidget* kal = router.fenster(QStringLiteral("FKal"));
        QVERIFY(kal && kal->isVisible());
        // A second trigger must reuse the open instance rather than create a new one.
        w.aktion(QStringLiteral("BKal"))->trigger();
        QCOMPARE(router.fenster(QStringLiteral("FKal")), kal);
        // The factory made the widget with no parent, so the test deletes it itself.
        delete kal;

        // Makes the fake shell report failure: triggering BCalc then records the call "rechner"
        // and leads to exactly one message.
        d.shell.erfolg = false;
        w.aktion(QStringLiteral("BCalc"))->trigger();
        QCOMPARE(d.shell.aufrufe, QStringList{QStringLiteral("rechner")});
        QCOMPARE(d.dialoge.meldungen.size(), 1);
    }

    void schliessenSchreibtEinstellungenUndBeendet() {
        test::TestDienste d;
        Fensterverwaltung router;
        {
            // Writes a settings file before the window exists; the scope destroys this IniDatei
            // before the window reads the file.
            IniDatei ini(zustand().einstellungenPfad());
            ini.WriteInteger(QStringLiteral("Auswertung"), QStringLiteral("N-Ziehung"), 7);
            // A foreign section whose value holds commas and a semicolon; the check at the end
            // shows that closing keeps it unchanged.
            ini.WriteString(QStringLiteral("Fremd"), QStringLiteral("Wert"), QStringLiteral("a,b;c"));
            QVERIFY(ini.speichern().ok());
        }
        TFAuswertung w(d.dienste, router);
        w.show();
        // Showing the window loaded N-Ziehung from the file into the global state.
        QCOMPARE(zustand().NZiehung, 7);
        // Changed after loading, so the check below proves that closing writes the current state
        // and not the value that was read.
        zustand().SZiehung = 2;
        // Clicking BSchliessen must hide the window, ask the shell to quit ("beenden") and write
        // the settings.
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("BSchliessen")), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(d.shell.aufrufe, QStringList{QStringLiteral("beenden")});
        const IniDatei ini(zustand().einstellungenPfad());
        QCOMPARE(ini.ReadInteger(QStringLiteral("Auswertung"), QStringLiteral("N-Ziehung"), -1), 7);
        QCOMPARE(ini.ReadInteger(QStringLiteral("Auswertung"), QStringLiteral("S-Ziehung"), -1), 2);
        // The file existed but had no Merken key, so the flag is written as "0"; the next slot
        // shows that with no file at all it stays on.
        QCOMPARE(ini.ReadInteger(QStringLiteral("Spielscheine"), QStringLiteral("Filterindex"), -1), 3);
        QCOMPARE(ini.ReadString(QStringLiteral("Spielscheine"), QStringLiteral("Merken"), {}), QStringLiteral("0"));
        QCOMPARE(ini.ReadString(QStringLiteral("Fremd"), QStringLiteral("Wert"), {}), QStringLiteral("a,b;c"));
    }

    void ohneEinstellungsdateiBleibtMerkenAn() {
        test::TestDienste d;
        Fensterverwaltung router;
        TFAuswertung w(d.dienste, router);
        w.show();
        // With no settings file at all, the remember flag defaults to on and is saved as "1" on
        // close.
        QVERIFY(w.einstellungen().merken);
        w.close();
        QCOMPARE(IniDatei(zustand().einstellungenPfad()).ReadString(QStringLiteral("Spielscheine"),
                                                                  QStringLiteral("Merken"), {}),
                 QStringLiteral("1"));
    }

    void unlesbareEinstellungenWerdenNichtUeberschrieben() {
        test::TestDienste d;
        Fensterverwaltung router;
        // A folder where the file should be: reading fails, the save must not replace it.
        QDir().mkpath(zustand().einstellungenPfad());
        TFAuswertung w(d.dienste, router);
        w.show();
        w.close();
        // The first message offers the download of the missing draws.
        QCOMPARE(d.dialoge.meldungen.size(), 2);
        // The second message is the error about the settings that could not be read.
        QCOMPARE(d.dialoge.meldungen[1].art, Nachricht::Fehler);
        // Closing must not replace the unreadable path with a new file.
        QVERIFY(QFileInfo(zustand().einstellungenPfad()).isDir());
        // Removed here because init's QFile::remove would not delete a directory, and it would
        // break every later slot.
        QDir(zustand().einstellungenPfad()).removeRecursively();
    }
};
KB_TEST(HauptfensterTest)

#include "main_window_test.moc"
