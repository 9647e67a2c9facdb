// Numbers in German texts follow one rule in every window, whatever the desktop's language.
// A second CTest entry runs this class under LANG=C.
#include "core/program_state.h"
#include "evaluation/window_router.h"
#include "platform/testing/test_services.h"
#include "systems/catalogue.h"
#include "systems/selection_window.h"
#include "systems/system_test_page.h"
#include "test_main.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace kb;

class LandesformatTest : public QObject {
    Q_OBJECT
private:
    // A temporary data folder for the window, so its settings never land in a real one; it lives
    // as long as the test object.
    QTemporaryDir m_daten;

private Q_SLOTS:
    void initTestCase() { SystemeAufbauen(MaxSystemreihen); }
    // Restores the German default locale after each row, because several rows set Qt's default
    // locale to a desktop one and later tests would inherit it.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void regel_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("format");
        // Each row pairs a desktop locale with the format the program must use: any non-German
        // locale falls back to de_DE, while German locales keep their region.
        QTest::newRow("C") << "C" << "de_DE";
        QTest::newRow("englisch") << "en_US" << "de_DE";
        QTest::newRow("französisch in der Schweiz") << "fr_CH" << "de_DE";
        QTest::newRow("Deutschland") << "de_DE" << "de_DE";
        QTest::newRow("Österreich") << "de_AT" << "de_AT";
        QTest::newRow("Schweiz") << "de_CH" << "de_CH";
        QTest::newRow("Luxemburg") << "de_LU" << "de_LU";
    }
    void regel() {
        QFETCH(QString, system);
        QFETCH(QString, format);
        QCOMPARE(LandesFormatFuer(QLocale(system)).name(), format);
        // LandesFormatSetzen stores the format in the program state and also makes it Qt's default
        // locale, as the two checks below confirm.
        LandesFormatSetzen(QLocale(system));
        QCOMPARE(zustand().LandesFormat.name(), format);
        QCOMPARE(QLocale().name(), format);
    }

    // The system test page: operation count and percentages, as a player on that desktop sees them.
    void systemtestSeite_data() {
        QTest::addColumn<QString>("system");
        QTest::newRow("C") << "C";
        QTest::newRow("englisch") << "en_US";
        // The last row uses whatever locale the machine running the test has.
        QTest::newRow("dieser Rechner") << QLocale::system().name();
    }
    void systemtestSeite() {
        QFETCH(QString, system);
        // A fresh program state with a temporary data path keeps earlier tests from leaking in.
        zustand() = Programmzustand{};
        zustand().DatenPfad = m_daten.path() + QLatin1Char('/');
        // What the program finds at its start: the desktop's locale as Qt's default.
        QLocale::setDefault(QLocale(system));
        LandesFormatSetzen(QLocale(system));
        const QLocale soll = zustand().LandesFormat;
        QCOMPARE(soll.language(), QLocale::German);

        test::TestDienste d;
        Fensterverwaltung router;
        TFSystemwahl w(d.dienste, router);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.findChild<QAbstractButton*>(QStringLiteral("BFilternEx"))->click();
        w.findChild<QAbstractButton*>(QStringLiteral("cbNur"))->click();
        auto* l1 = w.findChild<QListWidget*>(QStringLiteral("l1"));
        // Slip systems are listed in catalogue order, so the row is looked up rather than assumed.
        const int zeile = static_cast<int>(w.ListenSysteme().indexOf(347));
        QVERIFY(zeile >= 0);
        QTest::mouseClick(l1->viewport(), Qt::LeftButton, {}, l1->visualItemRect(l1->item(zeile)).center());
        QCoreApplication::processEvents();
        QCOMPARE(w.auswahl().GewSystem(), 347);
        w.findChild<QAbstractButton*>(QStringLiteral("BZumTest"))->click();
        // 12 * (36 + 84 + 126 + 126 + 84) operations.
        const QString kombi = w.findChild<QLabel*>(QStringLiteral("LKombiAnz"))->text();
        // The count must follow the program's format, not the desktop's; under de_DE the group
        // separator makes it "5.472".
        QCOMPARE(kombi, soll.toString(5472));
        if (soll.name() == QLatin1String("de_DE"))
            QCOMPARE(kombi, QStringLiteral("5.472"));

        // The spy is created before the click, so a fast finish is not missed.
        QSignalSpy fertig(w.testSeite(), &SystemtestSeite::testFertig);
        w.findChild<QAbstractButton*>(QStringLiteral("BTesten"))->click();
        QVERIFY(fertig.wait(60000));
        const auto& g2 = w.testSeite()->modell()->tabelle();
        // tabelle is indexed row first; this cell is 54 of 126 combinations, 42.857 %, rounded to
        // two places and written with the decimal point of the program's format.
        QCOMPARE(g2[8][5], QStringLiteral("42") + soll.decimalPoint() + QStringLiteral("86"));
        QCOMPARE(g2[2][3], QStringLiteral("100") + soll.decimalPoint() + QStringLiteral("00"));
        if (soll.name() == QLatin1String("de_DE"))
            QCOMPARE(g2[8][5], QStringLiteral("42,86"));
    }
};

KB_TEST(LandesformatTest)
#include "format_test.moc"
