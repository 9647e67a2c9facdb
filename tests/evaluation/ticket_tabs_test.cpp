/*
 * Drives Tippauswertung, the tab set that opens ticket files, using real files written to a
 * temporary directory. It checks tab labels, row tables, the system overview views, the results
 * model of the evaluation panel and the messages shown. init fills the shared program state with
 * three draws (06.04., 10.04. and 13.04.2024) and a German locale, and every expected date and
 * amount string depends on both. initTestCase builds the systems catalogue once before any slot.
 * Widgets are found by object name; the per-field system views are named from the tab's "tag"
 * property times 1000 plus the field number.
 */
#include "core/date.h"
#include "core/ini_file.h"
#include "core/program_state.h"
#include "core/record_file.h"
#include "core/ticket_file.h"
#include "evaluation/evaluation_panel.h"
#include "evaluation/main_window.h"
#include "evaluation/ticket_models.h"
#include "evaluation/ticket_tabs.h"
#include "evaluation/window_router.h"
#include "platform/testing/test_services.h"
#include "statistics/draw_changes.h"
#include "systems/catalogue.h"
#include "test_main.h"

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

using namespace kb;

namespace {

// Builds one draw from a date, six main numbers and a super number.
TGewZahlen ziehung(const QDate& d, std::array<std::uint8_t, 6> gz, std::uint8_t sz) {
    TGewZahlen z;
    z.datum = ausQDate(d);
    z.GZ = gz;
    z.SZ = sz;
    return z;
}

// Renders every model row as its cells joined with '|', so a whole result table can be compared as
// one string list.
QStringList zeilen(const ErgebnisModell* m) {
    QStringList t;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList z;
        for (int c = 0; c < m->columnCount(); ++c)
            z.append(m->text(r, c));
        t.append(z.join(QLatin1Char('|')));
    }
    return t;
}

// Returns the first evaluation panel found below the tab widget.
AuswertungsPanel* panelVon(QWidget* tab) { return tab->findChild<AuswertungsPanel*>(); }

} // namespace

class ScheinTabsTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString pfad(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    // System tickets rely on the catalogue, which is built once for all slots.
    void initTestCase() { SystemeAufbauen(); }

    void init() {
        zustand() = Programmzustand{};
        zustand().DatenPfad = m_dir.path() + QLatin1Char('/');
        // The German locale makes dates read dd.MM.yyyy and amounts read like 12.585.434,40.
        zustand().LandesFormat = QLocale(QLocale::German, QLocale::Germany);
        // Sa 06.04., Mi 10.04., Sa 13.04.2024
        zustand().GewZahlen = {ziehung({2024, 4, 6}, {1, 2, 3, 4, 5, 6}, 7), ziehung({2024, 4, 10}, {1, 2, 3, 10, 11, 12}, 7),
                               ziehung({2024, 4, 13}, {40, 41, 42, 43, 44, 45}, 1)};
        QFile::remove(zustand().einstellungenPfad());
    }

    void normalTabUndAuswertung() {
        const QString datei = pfad(QStringLiteral("drei.nkb"));
        // Writes three rows with super number 7 through the helper at the end of the class.
        QVERIFY(NormalscheinSschreiben(datei));
        test::TestDienste d;
        Tippauswertung t(d.dienste);
        QWidget* tab = t.DateienEinlesen(datei);
        // The tab is labelled with the file name without its extension.
        QCOMPARE(t.tabs()->tabText(0), QStringLiteral("drei"));
        QCOMPARE(tab->findChild<QLabel*>(QStringLiteral("LDatei"))->text(), QStringLiteral("drei.nkb"));
        QCOMPARE(tab->findChild<QLabel*>(QStringLiteral("LSZ"))->text(), QStringLiteral("7"));
        QCOMPARE(tab->findChild<QLabel*>(QStringLiteral("LReihen"))->text(), QStringLiteral("3"));
        auto* g3 = tab->findChild<QTableView*>(QStringLiteral("G3"));
        QCOMPARE(g3->model()->rowCount(), 3);
        QCOMPARE(g3->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral(" Z1"));
        // The model tester watches the table model for the rest of the slot and reports broken
        // model behaviour as a QtTest failure.
        QAbstractItemModelTester pruefer(g3->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);

        AuswertungsPanel* p = panelVon(tab);
        QAbstractItemModelTester pruefer2(p->modell(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto* combo1 = p->findChild<QComboBox*>(QStringLiteral("Combo1"));
        auto* combo2 = p->findChild<QComboBox*>(QStringLiteral("combo2"));
        // Combo1 starts on the newest draw and combo2 on the one before; without cbBack only
        // Combo1's draw is evaluated.
        QCOMPARE(combo1->currentText(), QStringLiteral("13.04.2024"));
        QCOMPARE(combo2->currentText(), QStringLiteral("10.04.2024"));

        // Single Saturday draw with "Mittwoch": the single-draw message.
        p->findChild<QRadioButton*>(QStringLiteral("RGTage2"))->click();
        // The weekday radio button writes its choice straight into the global NZiehung.
        QCOMPARE(zustand().NZiehung, 2);
        QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("BStart")), Qt::LeftButton);
        // Evaluating only the Saturday draw 13.04. with the Wednesday filter gives the single-draw
        // message and no results.
        QCOMPARE(d.dialoge.texte(),
                 QStringList{"An einem Samstag gibt es keine Mittwochsziehung. ;-)\r\rIch breche erst einmal ab."});

        // The whole period on both days.
        p->findChild<QRadioButton*>(QStringLiteral("RGTage0"))->click();
        // Ticking cbBack turns on a period that runs from combo2 (index 0 is 06.04.) to Combo1
        // (13.04.), over both weekdays.
        p->findChild<QCheckBox*>(QStringLiteral("cbBack"))->setChecked(true);
        combo2->setCurrentIndex(0);
        QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("BStart")), Qt::LeftButton);
        // Rows: {1..6}, {1,2,3,20,21,22}, {10,11,12,30,31,32}; ticket SZ 7.
        // No quota is known for these draws: every amount is a standard quota and says so.
        QCOMPARE(zeilen(p->modell()), (QStringList{"06.04.2024 (Sa)|6 + SZ|1|≈ 12.585.434,40",
                                                   "|3 + SZ|2|≈ 21,20",
                                                   "10.04.2024 (Mi)|3 + SZ|1|≈ 21,20",
                                                   "|3 + SZ|2|≈ 21,20",
                                                   "|3 + SZ|3|≈ 21,20",
                                                   "13.04.2024 (Sa)|---|---|---"}));
        // Sum check: 12.585.434,40 plus four third-class amounts of 21,20 (84,80) gives the total
        // of 12.585.519,20 below; the top win is the 06.04. one.
        QCOMPARE(p->findChild<QLabel*>(QStringLiteral("LHGew"))->text(),
                 QStringLiteral("12.585.434,40\u00a0€ (geschätzt)"));
        QCOMPARE(p->findChild<QLabel*>(QStringLiteral("LHGewWann"))->text(), QStringLiteral("06.04.2024"));
        QCOMPARE(p->findChild<QLabel*>(QStringLiteral("LGesGewinn"))->text(),
                 QStringLiteral("12.585.519,20\u00a0€ (geschätzt)"));
        // The estimate note is shown because every amount came from a standard quota.
        QVERIFY(!p->findChild<QLabel*>(QStringLiteral("LGeschaetzt"))->isHidden());
        // The class cell of the top win row gets a highlight background.
        QCOMPARE(p->modell()->data(p->modell()->index(0, 1), Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(185, 241, 253));

        // A period that runs backwards: the check message, results stay, labels empty.
        combo2->setCurrentIndex(2);
        combo1->setCurrentIndex(0);
        QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("BStart")), Qt::LeftButton);
        QCOMPARE(d.dialoge.texte().last(), QStringLiteral("Bitte kontrollieren Sie die Angaben für den Zeitraum der "
                                                          "Gewinnauswertung\r\rIch breche erst einmal ab."));
        // The six rows from the previous run stay in the model after the refused start.
        QCOMPARE(p->modell()->rowCount(), 6);
        QVERIFY(p->findChild<QLabel*>(QStringLiteral("LGesGewinn"))->text().isEmpty());
    }

    // Malformed rows are evaluated on their valid cells and marked in the tab.
    void ungueltigeReihenImTab() {
        const QString datei = pfad(QStringLiteral("krumm.nkb"));
        // Rows: one number out of range, one repeat, all zeros, and a valid but unsorted row; only
        // the first three count as malformed.
        QVERIFY(NormalscheinSchreiben(datei, 7,
                                      {{1, 2, 3, 4, 5, 50}, {1, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}, {6, 5, 4, 3, 2, 1}})
                    .ok());
        test::TestDienste d;
        Tippauswertung t(d.dienste);
        QWidget* tab = t.DateienEinlesen(datei);
        auto* hinweis = tab->findChild<QLabel*>(QStringLiteral("LUngueltig"));
        QVERIFY(hinweis);
        QVERIFY2(hinweis->text().contains(QStringLiteral("sind die Reihen 1, 2 und 3 keine sechs")),
                 qPrintable(hinweis->text()));
        auto* g3 = tab->findChild<QTableView*>(QStringLiteral("G3"));
        QCOMPARE(g3->model()->rowCount(), 4);
        for (int r = 0; r < 4; ++r)
            QCOMPARE(g3->model()->index(r, 0).data(Qt::ToolTipRole).toString().isEmpty(), r == 3);
        // Malformed rows are noted in the tab itself and raise no message box.
        QVERIFY(d.dialoge.meldungen.isEmpty());

        AuswertungsPanel* p = panelVon(tab);
        p->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(0);
        QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("BStart")), Qt::LeftButton);
        QStringList ohneBetrag;
        for (const QString& z : zeilen(p->modell()))
            ohneBetrag.append(z.section(QLatin1Char('|'), 0, 2));
        QCOMPARE(ohneBetrag, (QStringList{"06.04.2024 (Sa)|5 + SZ|1", "|5 + SZ|2", "|6 + SZ|4"}));

        // A file without such rows gets no note.
        const QString gut = pfad(QStringLiteral("gut.nkb"));
        QVERIFY(NormalscheinSchreiben(gut, 7, {{1, 2, 3, 4, 5, 6}}).ok());
        QVERIFY(!t.DateienEinlesen(gut)->findChild<QLabel*>(QStringLiteral("LUngueltig")));
    }

    // The overview's labels, button and numbers never overlap, also in a narrow window.
    void ueberblickUeberlapptNicht() {
        const QString datei = pfad(QStringLiteral("gross.skb"));
        QVector<std::uint8_t> sechsundzwanzig;
        // Fills 20..45, which gives 26 numbers for the second field.
        for (std::uint8_t z = 20; z < 46; ++z)
            sechsundzwanzig.append(z);
        QVERIFY(SystemscheinSchreiben(datei, 3,
                                      {{12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, {18, sechsundzwanzig}})
                    .ok());
        test::TestDienste d;
        Tippauswertung t(d.dienste);
        QWidget* tab = t.DateienEinlesen(datei);
        // A narrow size to test the layout of the overview views.
        t.resize(700, 650);
        t.show();
        // Waits until the window is exposed, so the geometry checks below see laid-out sizes.
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        const int n = tab->property("tag").toInt();
        for (int i = 1; i <= 2; ++i) {
            // For example, with tag 2 the first view is named frView2001.
            auto* ansicht = tab->findChild<QWidget*>(QStringLiteral("frView%1").arg(n * 1000 + i));
            QVERIFY(ansicht);
            const QRect knopf = ansicht->findChild<QPushButton*>(QStringLiteral("BReihen"))->geometry();
            QVERIFY(ansicht->rect().contains(knopf));
            for (QLabel* l : ansicht->findChildren<QLabel*>()) {
                // Each label must stay clear of the button, lie fully inside the view and be no
                // narrower than its minimum size hint.
                QVERIFY2(!l->geometry().intersects(knopf), qPrintable(l->text()));
                QVERIFY2(ansicht->rect().contains(l->geometry()), qPrintable(l->text()));
                QVERIFY2(l->width() >= l->minimumSizeHint().width(), qPrintable(l->text()));
            }
        }
        QCOMPARE(tab->findChild<QWidget*>(QStringLiteral("frView%1").arg(n * 1000 + 1))
                     ->findChild<QLabel*>(QStringLiteral("LSystem"))
                     ->text(),
                 QStringLiteral("12/22"));
    }

    void systemTabMitDreiFeldern() {
        const QString datei = pfad(QStringLiteral("drei.skb"));
        // -1 writes the ticket without a super number, so LSZ stays empty further down.
        QVERIFY(SystemscheinSchreiben(datei, -1,
                                      {{1, {30, 31, 32, 33, 34, 35, 36}},
                                       {6, {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
                                       {7, {1, 2, 3, 10, 11, 12, 20, 21, 22}}})
                    .ok());
        test::TestDienste d;
        Tippauswertung t(d.dienste);
        QWidget* tab = t.DateienEinlesen(datei);
        const int n = tab->property("tag").toInt();
        auto* seiten = tab->findChild<QTabWidget*>(QStringLiteral("PCSys"));
        // One overview page plus one page per field, three fields here.
        QCOMPARE(seiten->count(), 4);
        QCOMPARE(seiten->tabText(0), QStringLiteral("Überblick"));
        QCOMPARE(seiten->tabText(1), QStringLiteral("007"));
        // Expected row counts for fields 1 to 3, compared with each field's detail table and its
        // LReihen label.
        const QList<int> groessen = {7, 924, 12};
        for (int i = 1; i <= 6; ++i) {
            auto* ansicht = tab->findChild<QWidget*>(QStringLiteral("frView%1").arg(n * 1000 + i));
            QVERIFY(ansicht);
            auto* knopf = ansicht->findChild<QPushButton*>(QStringLiteral("BReihen"));
            // Each tab has six views; only views for fields that exist (the first three) have an
            // enabled button, and the others show an empty system label.
            QCOMPARE(knopf->isEnabled(), i <= 3);
            if (i > 3) {
                QVERIFY(ansicht->findChild<QLabel*>(QStringLiteral("LSystem"))->text().isEmpty());
                continue;
            }
            auto* tabelle = tab->findChild<QTableView*>(QStringLiteral("GridDetail%1").arg(n * 1000 + i));
            QCOMPARE(tabelle->model()->rowCount(), groessen[i - 1]);
            QCOMPARE(ansicht->findChild<QLabel*>(QStringLiteral("LReihen"))->text(), QString::number(groessen[i - 1]));
            knopf->click();
            // Clicking a field's BReihen button switches the inner tab widget to that field's
            // page.
            QCOMPARE(seiten->currentIndex(), i);
        }
        QCOMPARE(tab->findChild<QLabel*>(QStringLiteral("LSZ"))->text(), QString());

        // Only field 3 (9/12) wins on 10.04.: fields 1 and 2 show "---"; without SZ no odd class.
        AuswertungsPanel* p = panelVon(tab);
        // Index 1 selects 10.04.; without cbBack only that draw is evaluated.
        p->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(1);
        QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("BStart")), Qt::LeftButton);
        QCOMPARE(d.dialoge.meldungen.size(), 0);
        const QStringList z = zeilen(p->modell());
        QVERIFY(z.size() >= 3);
        // Field 1 (30..36) and field 2 (13..24) share no number with 1, 2, 3, 10, 11, 12, so they
        // show dashes.
        QCOMPARE(z[0], QStringLiteral("10.04.2024|007|---|---|---"));
        QCOMPARE(z[1], QStringLiteral("|012|---|---|---"));
        QVERIFY(z[2].startsWith(QStringLiteral("|9/12|")));
        for (const ErgebnisModell* m = p->modell(); const Ergebniszeile& e : m->ergebnis().zeilen)
            QVERIFY(e.klasse % 2 == 0);
    }

    void tabsFolgenDerZiehungsliste() {
        // Opened before the history arrives, as the demo tickets are at the first start.
        const QVector<TGewZahlen> alle = zustand().GewZahlen;
        // The history is emptied before the file opens, so the date combos start with no entries.
        zustand().GewZahlen.clear();
        const QString datei = pfad(QStringLiteral("vorher.nkb"));
        QVERIFY(NormalscheinSchreiben(datei, 7, {{1, 2, 3, 4, 5, 6}}).ok());
        test::TestDienste d;
        Tippauswertung t(d.dienste);
        AuswertungsPanel* p = panelVon(t.DateienEinlesen(datei));
        auto* combo1 = p->findChild<QComboBox*>(QStringLiteral("Combo1"));
        auto* combo2 = p->findChild<QComboBox*>(QStringLiteral("combo2"));
        QCOMPARE(combo1->count(), 0);

        zustand().GewZahlen = alle;
        // true is passed after the whole list has been replaced; false is passed further down
        // after draws are appended.
        GewZahlenGeaendert(true);
        // The refill selects the newest and the previous draw by default, just as at opening.
        QCOMPARE(combo1->count(), 3);
        QCOMPARE(combo1->currentText(), QStringLiteral("13.04.2024"));
        QCOMPARE(combo2->currentText(), QStringLiteral("10.04.2024"));
        combo1->setCurrentIndex(0);
        QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("BStart")), Qt::LeftButton);
        QCOMPARE(d.dialoge.meldungen.size(), 0);
        QCOMPARE(zeilen(p->modell()), QStringList{"06.04.2024 (Sa)|6 + SZ|1|≈ 12.585.434,40"});

        // An added draw: a chosen older date stays chosen ...
        zustand().GewZahlen.append(ziehung({2024, 4, 17}, {7, 8, 9, 10, 11, 12}, 3));
        GewZahlenGeaendert(false);
        QCOMPARE(combo1->count(), 4);
        // An older date that the user chose stays chosen when a draw is appended.
        QCOMPARE(combo1->currentText(), QStringLiteral("06.04.2024"));
        QCOMPARE(combo2->currentText(), QStringLiteral("10.04.2024"));
        QCOMPARE(combo2->itemText(3), QStringLiteral("17.04.2024"));
        // ... and "the newest draw" moves on to the new one.
        combo1->setCurrentIndex(3);
        zustand().GewZahlen.append(ziehung({2024, 4, 20}, {1, 2, 3, 4, 5, 6}, 7));
        GewZahlenGeaendert(false);
        QCOMPARE(combo1->currentText(), QStringLiteral("20.04.2024"));
        QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("BStart")), Qt::LeftButton);
        // The 20.04. draw matches the ticket row exactly, so it is a full hit with SZ.
        QCOMPARE(zeilen(p->modell()), QStringList{"20.04.2024 (Sa)|6 + SZ|1|≈ 12.585.434,40"});

        // A history replaced by a shorter one drops the dates that are gone.
        zustand().GewZahlen = alle.mid(0, 1);
        // The shorter history removes the dates that are gone.
        GewZahlenGeaendert(true);
        QCOMPARE(combo1->count(), 1);
        QCOMPARE(combo1->currentText(), QStringLiteral("06.04.2024"));
        // combo2 held 10.04., which is gone, so it ends with no selection.
        QCOMPARE(combo2->currentIndex(), -1);
    }

    void tabsOeffnenUndSchliessen() {
        const QString a = pfad(QStringLiteral("a.nkb"));
        QVERIFY(NormalscheinSchreiben(a, 1, {{1, 2, 3, 4, 5, 6}}).ok());
        test::TestDienste d;
        Tippauswertung t(d.dienste);
        // Two files chosen with the box ticked, then one: only the last is remembered.
        d.dateiDialoge.oeffnenAntworten.enqueue({a, a});
        d.dateiDialoge.gewaehlterFilter = 1;
        t.BOpenClick();
        QCOMPARE(d.dateiDialoge.aufrufe.last().titel, QStringLiteral("Spielschein-Datei einlesen"));
        // The dialog itself is opened with filter index 3.
        QCOMPARE(d.dateiDialoge.aufrufe.last().filterIndex, 3);
        QCOMPARE(t.tabs()->count(), 2);
        // Opening one file twice gives two tabs with different object names.
        QVERIFY(t.tabs()->widget(0)->objectName() != t.tabs()->widget(1)->objectName());
        QCOMPARE(t.tabs()->currentIndex(), 1);
        d.dateiDialoge.oeffnenAntworten.enqueue({a});
        t.BOpenClick();
        QCOMPARE(t.tabs()->count(), 3);
        const IniDatei ini(zustand().einstellungenPfad());
        // Only the last selection, a single file, is kept in the settings.
        QCOMPARE(ini.ReadInteger(QStringLiteral("Spielscheine"), QStringLiteral("Dateienanzahl"), 0), 1);
        QCOMPARE(ini.ReadString(QStringLiteral("Spielscheine"), QStringLiteral("Datei1"), {}), a);
        AuswertungEinstellungen e;
        t.einstellungenEintragen(e);
        // The filter picked in the dialog flows into the settings that are collected.
        QCOMPARE(e.filterIndex, 1);

        // Closing the first of three activates the new first tab; closing the rest empties PC1.
        QWidget* zweiter = t.tabs()->widget(1);
        t.tabs()->setCurrentIndex(0);
        // Closes the current tab, the first one, after which the former second tab becomes
        // current.
        t.BKr2Click();
        QCOMPARE(t.tabs()->count(), 2);
        QCOMPARE(t.tabs()->currentWidget(), zweiter);
        // Closes all remaining tabs.
        t.BKr1Click();
        QCOMPARE(t.tabs()->count(), 0);
        // Must do nothing when no tab is open.
        t.BKr2Click(); // nothing to close
    }

    void startOeffnetGemerkteOderBeispiele() {
        const QString a = pfad(QStringLiteral("Demo-Normalschein.nkb"));
        const QString b = pfad(QStringLiteral("Demo-Systemschein.skb"));
        QVERIFY(NormalscheinSchreiben(a, 1, {{1, 2, 3, 4, 5, 6}}).ok());
        QVERIFY(SystemscheinSchreiben(b, 1, {{1, {1, 2, 3, 4, 5, 6, 7}}}).ok());
        {
            test::TestDienste d;
            Tippauswertung t(d.dienste);
            // With no remembered files, the two demo tickets in the data path are opened, with the
            // system ticket first.
            t.startDateienOeffnen(AuswertungEinstellungen{});
            QCOMPARE(t.tabs()->count(), 2);
            QCOMPARE(t.tabs()->tabText(0), QStringLiteral("Demo-Systemschein"));
        }
        test::TestDienste d;
        Tippauswertung t(d.dienste);
        AuswertungEinstellungen e;
        e.dateien = {pfad(QStringLiteral("weg.nkb")), a};
        // A missing remembered file is skipped with one message naming its path, and the existing
        // file still opens.
        t.startDateienOeffnen(e);
        QCOMPARE(t.tabs()->count(), 1);
        QCOMPARE(d.dialoge.texte(), QStringList{QStringLiteral("Die mit dem Programmstart zu ladende Datei ") +
                                                pfad(QStringLiteral("weg.nkb")) +
                                                QStringLiteral("\r\r wurde nicht gefunden.")});
    }

    void kaputteDateienGebenLeereTabs() {
        // An empty file, a missing file, a file with an unrelated extension and a file naming an
        // unknown system each still get a tab.
        QVERIFY(DateiSchreibenAtomar(pfad(QStringLiteral("leer.skb")), {}).ok());
        QByteArray fremd(51, '\0');
        fremd[1] = char(40); // no such slip system
        fremd[2] = char(3);
        QVERIFY(DateiSchreibenAtomar(pfad(QStringLiteral("fremd.skb")), fremd).ok());
        test::TestDienste d;
        Tippauswertung t(d.dienste);
        t.DateienEinlesen(pfad(QStringLiteral("leer.skb")));
        t.DateienEinlesen(pfad(QStringLiteral("fehlt.nkb")));
        t.DateienEinlesen(pfad(QStringLiteral("liste.txt")));
        QWidget* tab = t.DateienEinlesen(pfad(QStringLiteral("fremd.skb")));
        QCOMPARE(t.tabs()->count(), 4);
        // Only two of the four broken inputs raise a message.
        QCOMPARE(d.dialoge.meldungen.size(), 2);
        const int n = tab->property("tag").toInt();
        auto* ansicht = tab->findChild<QWidget*>(QStringLiteral("frView%1").arg(n * 1000 + 1));
        QCOMPARE(ansicht->findChild<QLabel*>(QStringLiteral("LSystem"))->text(), QStringLiteral("ungültiges System"));
        QCOMPARE(ansicht->findChild<QLabel*>(QStringLiteral("LZahlen"))->text(), QStringLiteral("3"));
        AuswertungsPanel* p = panelVon(tab);
        QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("BStart")), Qt::LeftButton);
        // The default Combo1 draw (13.04.) is evaluated, and the unknown system appears as a row
        // of its own with dashes.
        QCOMPARE(zeilen(p->modell()), QStringList{QStringLiteral("13.04.2024|ungültiges System|---|---|---")});
    }

private:
    // Writes the three-row ticket with super number 7 that normalTabUndAuswertung expects.
    static bool NormalscheinSschreiben(const QString& datei) {
        return NormalscheinSchreiben(datei, 7, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 20, 21, 22}, {10, 11, 12, 30, 31, 32}})
            .ok();
    }
};
KB_TEST(ScheinTabsTest)

#include "ticket_tabs_test.moc"
