/*
 * Tests the calendar and info tool windows, and checks that the main window's actions open them
 * and call help. Windows are built on test::TestDienste, whose fake clock, shell, dialogs and help
 * record what the windows do without real side effects. The info test sets the global program
 * state from zustand() before building its window, because the window reads the draw list, locale
 * and data set path from that state. The last test runs the full startup and checks the recorded
 * help calls in trigger order.
 */
#include "core/date.h"
#include "core/program_state.h"
#include "evaluation/startup.h"
#include "platform/testing/test_services.h"
#include "test_main.h"
#include "tools/calendar_window.h"
#include "tools/info_window.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>

using namespace kb;

class WerkzeugFensterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kalender() {
        test::TestDienste d;
        // The fake clock fixes "today", which the calendar must select on opening and underline.
        d.uhr.zeit = QDateTime(QDate(2024, 4, 11), QTime(9, 0));
        TFKal w(d.dienste);
        QCOMPARE(w.windowTitle(), QStringLiteral("Kugelblick 1.7.0.0"));
        QCOMPARE(w.size(), QSize(368, 282));
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QCalendarWidget* k = w.kalender();
        QCOMPARE(k->selectedDate(), QDate(2024, 4, 11));
        // The week starts on Sunday. Only the two draw weekdays are bold, and Thursday is checked
        // as a day that is not bold.
        QCOMPARE(k->firstDayOfWeek(), Qt::Sunday);
        QCOMPARE(k->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
        QCOMPARE(k->weekdayTextFormat(Qt::Wednesday).fontWeight(), int(QFont::Bold));
        QCOMPARE(k->weekdayTextFormat(Qt::Saturday).fontWeight(), int(QFont::Bold));
        QVERIFY(k->weekdayTextFormat(Qt::Thursday).fontWeight() != int(QFont::Bold));
        QVERIFY(k->dateTextFormat(QDate(2024, 4, 11)).fontUnderline());
        w.show();
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("BSchliessen")), Qt::LeftButton);
        QVERIFY(!w.isVisible()); // hidden, not destroyed
    }

    // Facts of the program and its data, no invented contact lines.
    void info() {
        // An empty QUELLEN.md in a temporary directory stands in as the data set; only its
        // existence matters to the link.
        QTemporaryDir datensatz;
        QFile quellen(datensatz.filePath(QStringLiteral("QUELLEN.md")));
        QVERIFY(quellen.open(QIODevice::WriteOnly));
        quellen.close();
        // Resetting the global state keeps values from earlier tests out of the window's facts.
        zustand() = Programmzustand{};
        // The German locale gives the thousands separator in the expected "5.031".
        zustand().LandesFormat = QLocale(QLocale::German, QLocale::Germany);
        TGewZahlen z;
        z.datum = ausQDate(QDate(2026, 7, 22));
        // Only the count and the last entry's date reach the facts line, so copies of one draw are
        // enough.
        zustand().GewZahlen = QVector<TGewZahlen>(5031, z);

        test::TestDienste d;
        // A QPointer is needed because the close button deletes the window later; it turns null
        // then, which is checked at the end.
        QPointer<TFInfo> w = new TFInfo(d.dienste);
        QCOMPARE(w->windowTitle(), QStringLiteral("Kugelblick"));
        QCOMPARE(w->size(), QSize(400, 300));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("LVersion"))->text(), QStringLiteral("Version 1.7.0.0"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("LFakt2"))->text(),
                 QStringLiteral("5.031 Ziehungen bis 22.07.2026"));
        QStringList texte;
        for (const QLabel* l : w->findChildren<QLabel*>())
            texte.append(l->text());
        const QString alles = texte.join(QLatin1Char('\n'));
        // No label may carry placeholder contact text.
        for (const char* platzhalter : {"Musterstadt", "example", "Telefon", "Fax", "@"})
            QVERIFY2(!alles.contains(QLatin1String(platzhalter)), platzhalter);
        QVERIFY(alles.contains(QStringLiteral("LGPL-3.0")));

        auto* link = w->findChild<QLabel*>(QStringLiteral("LQuellen"));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        w->show();
        // Without a data set beside the program: a message, nothing opened.
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(d.shell.aufrufe, QStringList{});
        QCOMPARE(d.dialoge.meldungen.size(), 1);
        // The trailing slash matters: the window appends the file name, giving exactly the path
        // expected in the shell call below.
        zustand().DatensatzPfad = datensatz.path() + QLatin1Char('/');
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(d.shell.aufrufe, QStringList{QStringLiteral("datei:") + datensatz.filePath(QStringLiteral("QUELLEN.md"))});

        zustand().GewZahlen.clear();
        // fakten() is static and reads the current global state, so clearing the draws changes its
        // second line at once.
        QCOMPARE(TFInfo::fakten().value(1), QStringLiteral("Noch keine Ziehungen geladen"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("BSchliessen")), Qt::LeftButton);
        // Deferred deletes only run from an event loop, so they are flushed here to make the close
        // take effect before the null check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
    }

    void hauptfensterOeffnetWerkzeugeUndHilfe() {
        test::TestDienste d;
        Programmstart start(d.dienste);
        // The full startup creates the main window and the router that the actions use to open
        // tool windows.
        start.ausfuehren();
        TFAuswertung* haupt = start.hauptfenster();
        for (const char* name : {"BNoverK", "BKal", "MInfo", "BHelp", "MInhalt", "MSuchen"})
            QVERIFY2(haupt->aktion(QString::fromLatin1(name))->isEnabled(), name);
        haupt->aktion(QStringLiteral("BNoverK"))->trigger();
        // A second trigger must not toggle the window closed; it stays visible.
        haupt->aktion(QStringLiteral("BNoverK"))->trigger();
        QCOMPARE(start.router().fenster(QStringLiteral("FNueberK"))->isVisible(), true);
        haupt->aktion(QStringLiteral("BKal"))->trigger();
        QVERIFY(start.router().FensterOffen(QStringLiteral("FKal")));
        haupt->aktion(QStringLiteral("MInfo"))->trigger();
        QVERIFY(start.router().FensterOffen(QStringLiteral("FInfo")));

        haupt->aktion(QStringLiteral("BHelp"))->trigger();
        haupt->aktion(QStringLiteral("MInhalt"))->trigger();
        haupt->aktion(QStringLiteral("MSuchen"))->trigger();
        // The input window has its own help action, which must open a different topic than the
        // main window's.
        start.router().fenster(QStringLiteral("FEingabe"))->findChild<QAction*>(QStringLiteral("BHelp"))->trigger();
        // The calls must appear in trigger order: main window help, contents, search, then the
        // input window's help.
        QCOMPARE(d.hilfe.aufrufe, (QStringList{"thema:1020", "thema:1010", "suche", "thema:1030"}));
        for (const char* name : {"FNueberK", "FKal", "FInfo"})
            delete start.router().fenster(QString::fromLatin1(name));
    }
};
KB_TEST(WerkzeugFensterTest)

#include "tool_windows_test.moc"
