// "Meine Scheine", the automatic check in the main window's panel, the balance window with its
// exports and report, and the price table: as a player uses them.
#include "core/date.h"
#include "core/ini_file.h"
#include "core/program_state.h"
#include "core/ticket_file.h"
#include "platform/testing/test_services.h"
#include "statistics/draw_changes.h"
#include "tickets/auto_check_panel.h"
#include "tickets/balance_window.h"
#include "tickets/my_tickets_window.h"
#include "tickets/prices_window.h"
#include "test_main.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace kb;

namespace {
// Turns a calendar date into the program's TDate.
TDate tag(int j, int m, int t) {
    return ausQDate(QDate(j, m, t));
}

// Builds one draw record from its date, six winning numbers and Superzahl.
TGewZahlen ziehung(TDate d, std::array<std::uint8_t, 6> gz, std::uint8_t sz) {
    TGewZahlen z;
    z.datum = d;
    z.GZ = gz;
    z.SZ = sz;
    return z;
}

// Finds a child widget by object name. If it is missing, qFatal aborts the whole run, so a renamed
// control fails loudly instead of leading to a null pointer.
template <class T> T kind(QWidget* w, const char* name) {
    T k = w->findChild<T>(QString::fromLatin1(name));
    if (!k)
        qFatal("control %s missing", name);
    return k;
}

// Returns the display text of the cell at row z, column s.
QString zelle(QTableView* t, int z, int s) {
    return t->model()->index(z, s).data().toString();
}
} // namespace

class ScheinFensterTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // The temporary directory is a member, so every test of this object shares it for the object's
    // lifetime.
    QString pfad(const QString& name) const { return m_dir.filePath(name); }

    // The windows read their ticket list from the settings file at zustand().einstellungenPfad(),
    // so fixtures are written there.
    void meineScheineSetzen(const MeineScheine& m) {
        IniDatei ini(zustand().einstellungenPfad());
        MeineScheineSchreiben(ini, m);
        QVERIFY(ini.speichern().ok());
    }
    static MeineScheine meineScheineLesen() {
        return MeineScheineLesen(IniDatei(zustand().einstellungenPfad())).liste;
    }

private Q_SLOTS:
    // Runs before each test. It resets the global state, points the data path into the temporary
    // directory and uses German formatting. It then removes saved settings and rewrites the ticket
    // file, so each test starts from the same state.
    void init() {
        zustand() = Programmzustand{};
        zustand().DatenPfad = m_dir.path() + QLatin1Char('/');
        zustand().LandesFormat = QLocale(QLocale::German, QLocale::Germany);
        // Saturdays and Wednesdays of December 2026 up to the 9th.
        zustand().GewZahlen = {ziehung(tag(2026, 12, 2), {46, 47, 48, 49, 13, 14}, 1),
                               ziehung(tag(2026, 12, 5), {1, 2, 3, 4, 5, 6}, 5),
                               ziehung(tag(2026, 12, 9), {3, 11, 19, 27, 38, 44}, 5)};
        QFile::remove(zustand().einstellungenPfad());
        QVERIFY(NormalscheinSchreiben(pfad(QStringLiteral("Meine Reihen.nkb")), 5,
                                      {{40, 41, 42, 43, 44, 45}, {1, 2, 3, 20, 21, 22}, {7, 8, 9, 10, 11, 12},
                                       {3, 11, 19, 30, 31, 32}})
                    .ok());
    }

    void meineScheineVerwalten() {
        test::TestDienste d;
        // The clock reads Thursday 03.12.2026, so the next draw day is Saturday 05.12. The added
        // ticket starts on that day.
        d.uhr.zeit = QDateTime(QDate(2026, 12, 3), QTime(9, 0));
        QStringList geoeffnet;
        TFMeineScheine w(d.dienste, [&](const QString& p) { geoeffnet.append(p); }, {});
        QAbstractItemModelTester tester(kind<QTableView*>(&w, "GScheine")->model());
        auto* tabelle = kind<QTableView*>(&w, "GScheine");
        // One answer of the file dialog selects two files. Only the .nkb file is accepted.
        d.dateiDialoge.oeffnenAntworten.enqueue({pfad(QStringLiteral("Meine Reihen.nkb")), pfad(QStringLiteral("x.txt"))});
        QTest::mouseClick(kind<QPushButton*>(&w, "BHinzu"), Qt::LeftButton);
        // A file that is no ticket is refused with the program's message; the ticket is listed,
        // from the next draw day on.
        QCOMPARE(d.dialoge.texte(), QStringList{QStringLiteral("\"x.txt\" ist keine Spielschein-Datei (.nkb oder .skb).")});
        QCOMPARE(tabelle->model()->rowCount(), 1);
        QCOMPARE(zelle(tabelle, 0, 0), QStringLiteral("Meine Reihen.nkb"));
        QCOMPARE(zelle(tabelle, 0, 1), QStringLiteral("ab 05.12.2026, Dauerschein, Sa. und Mi."));
        QCOMPARE(zelle(tabelle, 0, 2), QStringLiteral("beginnt am 05.12.2026"));
        QCOMPARE(meineScheineLesen().scheine.size(), 1);

        // Four draws on Saturdays.
        kind<QComboBox*>(&w, "CBArt")->setCurrentIndex(0);
        kind<QSpinBox*>(&w, "EAnzahl")->setValue(4);
        kind<QComboBox*>(&w, "CBTage")->setCurrentIndex(1);
        QTest::mouseClick(kind<QPushButton*>(&w, "BUebernehmen"), Qt::LeftButton);
        QCOMPARE(zelle(tabelle, 0, 1), QStringLiteral("ab 05.12.2026, 4 Ziehungen, Samstag"));
        const MeinSchein gespeichert = meineScheineLesen().scheine.value(0);
        QCOMPARE(gespeichert.zeit.art, Laufzeit::Ziehungen);
        QCOMPARE(gespeichert.zeit.anzahl, 4);
        QCOMPARE(gespeichert.zeit.tage, 1);

        // A Dauerschein that ends before it starts: the message names entry and field, nothing saved.
        kind<QComboBox*>(&w, "CBArt")->setCurrentIndex(2);
        kind<QCheckBox*>(&w, "cbEnde")->setChecked(true);
        kind<QDateEdit*>(&w, "EEnde")->setDate(QDate(2026, 11, 1));
        QTest::mouseClick(kind<QPushButton*>(&w, "BUebernehmen"), Qt::LeftButton);
        QCOMPARE(d.dialoge.texte().last(),
                 QStringLiteral("Eintrag \"Meine Reihen.nkb\", Feld \"Ende\": Die Spielzeit endet am 01.11.2026, bevor "
                                "sie am 05.12.2026 beginnt."));
        // After the refusal, the stored period is still the four-Saturday one.
        QVERIFY(meineScheineLesen().scheine.value(0).zeit == gespeichert.zeit);

        // Opening puts the ticket into a tab.
        QTest::mouseClick(kind<QPushButton*>(&w, "BOeffnen"), Qt::LeftButton);
        QCOMPARE(geoeffnet, QStringList{pfad(QStringLiteral("Meine Reihen.nkb"))});

        // The file moves away: the entry stays, marked, and can be pointed at the new place.
        QVERIFY(QFile::rename(pfad(QStringLiteral("Meine Reihen.nkb")), pfad(QStringLiteral("neu.nkb"))));
        // A new window reads the settings again and finds the file gone.
        TFMeineScheine w2(d.dienste, [&](const QString& p) { geoeffnet.append(p); }, {});
        auto* t2 = kind<QTableView*>(&w2, "GScheine");
        QCOMPARE(zelle(t2, 0, 2), QStringLiteral("Datei fehlt"));
        t2->selectRow(0);
        QTest::mouseClick(kind<QPushButton*>(&w2, "BOeffnen"), Qt::LeftButton);
        QVERIFY(d.dialoge.texte().last().startsWith(QStringLiteral("Die Datei \"")));
        // Opening a missing file shows a message and does not call the open callback.
        QCOMPARE(geoeffnet.size(), 1);
        // Pointing the entry at the new file keeps its period and stores the new path.
        d.dateiDialoge.oeffnenAntworten.enqueue({pfad(QStringLiteral("neu.nkb"))});
        QTest::mouseClick(kind<QPushButton*>(&w2, "BSuchen"), Qt::LeftButton);
        QCOMPARE(zelle(t2, 0, 0), QStringLiteral("neu.nkb"));
        QCOMPARE(zelle(t2, 0, 2), QStringLiteral("beginnt am 05.12.2026"));
        QCOMPARE(meineScheineLesen().scheine.value(0).pfad, pfad(QStringLiteral("neu.nkb")));
        QVERIFY(meineScheineLesen().scheine.value(0).zeit == gespeichert.zeit);
        QVERIFY(QFile::rename(pfad(QStringLiteral("neu.nkb")), pfad(QStringLiteral("Meine Reihen.nkb"))));
    }

    // The check after an added draw names exactly that draw's wins and moves its mark.
    void autoPruefungNachNeuerZiehung() {
        MeineScheine m;
        // The mark is 05.12 and the clock reads 10.12, so only the draw of 09.12 is new. tage 0
        // plays both days.
        m.geprueftBis = tag(2026, 12, 5);
        m.scheine = {{pfad(QStringLiteral("Meine Reihen.nkb")), {tag(2026, 12, 1), Laufzeit::Dauerschein, 1, std::nullopt, 0}, false}};
        meineScheineSetzen(m);
        test::TestDienste d;
        d.uhr.zeit = QDateTime(QDate(2026, 12, 10), QTime(9, 0));
        AutoPruefPanel panel(d.dienste);
        QSignalSpy fertig(&panel, &AutoPruefPanel::pruefungFertig);
        panel.pruefen();
        // The signal is awaited for up to five seconds instead of being expected at once.
        QVERIFY(fertig.wait(5000));
        const QStringList erwartet{QStringLiteral("09.12.2026: Meine Reihen – 3 Richtige + SZ in Reihe 4, ≈ 21,20\u00a0€ "
                                                  "(geschätzt, Standardquote)")};
        QCOMPARE(panel.texte(), erwartet);
        QCOMPARE(meineScheineLesen().geprueftBis, tag(2026, 12, 9));
        // Both the moved mark and the report texts are saved to the settings.
        QCOMPARE(meineScheineLesen().meldungen, erwartet);

        // A draw added by hand (or by an update): checked at once, only that draw.
        zustand().GewZahlen.append(ziehung(tag(2026, 12, 12), {20, 21, 22, 30, 31, 32}, 9));
        // Announcing changed draws starts the check without calling pruefen.
        GewZahlenGeaendert(false);
        QVERIFY(fertig.wait(5000));
        QCOMPARE(panel.texte(), (QStringList{QStringLiteral("12.12.2026: Meine Reihen – 3 Richtige in Reihe 2, "
                                                            "≈ 11,10\u00a0€ (geschätzt, Standardquote)"),
                                             QStringLiteral("12.12.2026: Meine Reihen – 3 Richtige in Reihe 4, "
                                                            "≈ 11,10\u00a0€ (geschätzt, Standardquote)")}));
        QVERIFY(kind<QLabel*>(&panel, "LPruefung")->text().startsWith(QStringLiteral("12.12.2026: Meine Reihen")));

        // Nothing new: the last report stays on show.
        panel.pruefen();
        QVERIFY(fertig.wait(5000));
        // The two texts of the last report are still shown.
        QCOMPARE(panel.texte().size(), 2);
    }

    void bilanzFensterRechnetExportiertDruckt() {
        MeineScheine m;
        m.scheine = {{pfad(QStringLiteral("Meine Reihen.nkb")), {tag(2026, 12, 1), Laufzeit::Dauerschein, 1, std::nullopt, 0}, false}};
        meineScheineSetzen(m);
        test::TestDienste d;
        TFBilanz w(d.dienste);
        auto* liste = kind<QListWidget*>(&w, "LScheine");
        QCOMPARE(liste->count(), 1);
        QVERIFY(kind<QLabel*>(&w, "LPreise")->text().contains(QStringLiteral("1,20\u00a0€ ab 23.09.2020")));
        QVERIFY(kind<QLabel*>(&w, "LPreise")->text().contains(QStringLiteral("nur 6 aus 49")));
        QTest::mouseClick(kind<QPushButton*>(&w, "BBerechnen"), Qt::LeftButton);
        QTRY_VERIFY(!w.laeuft());
        auto* tabelle = kind<QTableView*>(&w, "GBilanz");
        QAbstractItemModelTester tester(tabelle->model());
        // Three draws of 4 rows at 1,20; wins: 02.12. none, 05.12. and 09.12. "3 + SZ" (21,20), no quotas known.
        QCOMPARE(tabelle->model()->rowCount(), 2);
        QCOMPARE(zelle(tabelle, 0, 0), QStringLiteral("Meine Reihen.nkb"));
        QCOMPARE(zelle(tabelle, 0, 1), QStringLiteral("3"));
        QCOMPARE(zelle(tabelle, 0, 3), QStringLiteral("14,40"));
        QCOMPARE(zelle(tabelle, 0, 4), QStringLiteral("42,40"));
        QCOMPARE(zelle(tabelle, 0, 5), QStringLiteral("42,40"));
        QCOMPARE(zelle(tabelle, 0, 6), QStringLiteral("28,00"));
        QCOMPARE(zelle(tabelle, 1, 0), QStringLiteral("Summe"));
        QCOMPARE(w.ergebnis().summe.verlauf.size(), 3);

        // A free period: only the Saturday 05.12.
        kind<QRadioButton*>(&w, "RBZeitraum")->setChecked(true);
        kind<QDateEdit*>(&w, "EVon")->setDate(QDate(2026, 12, 3));
        kind<QDateEdit*>(&w, "EBis")->setDate(QDate(2026, 12, 31));
        kind<QComboBox*>(&w, "CBTage")->setCurrentIndex(1);
        QTest::mouseClick(kind<QPushButton*>(&w, "BBerechnen"), Qt::LeftButton);
        QTRY_VERIFY(!w.laeuft());
        QCOMPARE(zelle(tabelle, 0, 1), QStringLiteral("1"));
        QCOMPARE(zelle(tabelle, 0, 4), QStringLiteral("21,20"));

        // CSV with the heading line, then one line per ticket and the sum.
        d.dateiDialoge.speichernAntworten.enqueue(pfad(QStringLiteral("bilanz.csv")));
        QTest::mouseClick(kind<QPushButton*>(&w, "BCSV"), Qt::LeftButton);
        // The test polls until the file has content before reading it.
        QTRY_VERIFY(QFileInfo(pfad(QStringLiteral("bilanz.csv"))).size() > 0);
        QFile csv(pfad(QStringLiteral("bilanz.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QByteArray> zeilen = csv.readAll().split('\n');
        QVERIFY2(zeilen.value(0).startsWith("Schein,Ziehungen,Reihen"), zeilen.value(0).constData());
        // The file name and the amounts with a decimal comma are quoted. The draw count and the
        // row count are not.
        QVERIFY2(zeilen.value(1).startsWith("\"Meine Reihen.nkb\",1,4,\"4,80\",\"21,20\""), zeilen.value(1).constData());
        QVERIFY(zeilen.value(2).startsWith("Summe,"));

        // The report: one page per ticket and the summary page, in one job.
        QTest::mouseClick(kind<QPushButton*>(&w, "BDrucken"), Qt::LeftButton);
        // One print job with one page break gives two pages: the ticket's page and the summary.
        QCOMPARE(d.drucker.aufrufe.filter(QStringLiteral("beginnen:")).size(), 1);
        QCOMPARE(d.drucker.aufrufe.count(QStringLiteral("neueSeite")), 1);
        QVERIFY(d.drucker.aufrufe.contains(QStringLiteral("beenden")));
        QVERIFY(!d.drucker.aufrufe.filter(QStringLiteral(":Bilanz: Meine Reihen.nkb")).isEmpty());
        QVERIFY(!d.drucker.aufrufe.filter(QStringLiteral("Zeitraum: 03.12.2026 bis 31.12.2026, Samstag")).isEmpty());
        QVERIFY(QFile(d.drucker.pdf(1)).size() > 0);
    }

    void falschePreiseAendernNichts() {
        test::TestDienste d;
        TFPreise w(d.dienste, {StandardPreise(), 0});
        auto* g = kind<QTableWidget*>(&w, "GPreise");
        // Row 3 is given a date before the 04.05.2013 of row 2, so the table no longer rises.
        g->item(2, 0)->setText(QStringLiteral("01.01.2010"));
        kind<QPushButton*>(&w, "BOk")->click();
        QCOMPARE(d.dialoge.texte(),
                 QStringList{QStringLiteral("Preistabelle, Zeile 3, \"gültig ab\": Der 01.01.2010 liegt nicht nach dem "
                                            "04.05.2013 der Zeile davor. Die Daten müssen aufsteigen.")});
        // A refused table writes no settings file at all.
        QVERIFY(!QFile::exists(zustand().einstellungenPfad()));
        g->item(2, 0)->setText(QStringLiteral("01.01.2027"));
        g->item(2, 1)->setText(QStringLiteral("1,50"));
        // The table is now valid, but the fee is not an amount, so nothing is saved yet.
        kind<QLineEdit*>(&w, "EGebuehr")->setText(QStringLiteral("0,2x"));
        kind<QPushButton*>(&w, "BOk")->click();
        QCOMPARE(d.dialoge.texte().last(), QStringLiteral("Bearbeitungsgebühr: \"0,2x\" ist kein Betrag."));
        QVERIFY(!QFile::exists(zustand().einstellungenPfad()));
        kind<QLineEdit*>(&w, "EGebuehr")->setText(QStringLiteral("0,25"));
        kind<QPushButton*>(&w, "BOk")->click();
        const Result<PreisEinstellungen> p = PreisEinstellungenLesen(IniDatei(zustand().einstellungenPfad()));
        QVERIFY(p.ok());
        QCOMPARE(p->preise.last(), (PreisZeile{tag(2027, 1, 1), 15000}));
        // 0,25 is stored as 2500, and the new row 1,50 from 01.01.2027 as 15000.
        QCOMPARE(p->gebuehr, Geld(2500));
    }
};
KB_TEST(ScheinFensterTest)

#include "windows_test.moc"
