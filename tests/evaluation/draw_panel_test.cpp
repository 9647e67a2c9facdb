/*
 * Exercises the draw-management window end to end with Qt Test. Each test writes a winning-numbers
 * file into a fresh temporary data folder, builds the window through the Fenster helper with fake
 * services (clock, dialogs, shell, network), and drives it by clicking named buttons, picking
 * combo entries and typing into line edits. The assertions check the combo list, the labels, the
 * table model, the pad buttons, the bytes on disk, the in-memory program state and the statistics.
 * init() resets the global state before every test, and any dialog answer must be queued on the
 * fake dialogs before the action that asks.
 */
#include "core/date.h"
#include "core/draw_history.h"
#include "core/ini_file.h"
#include "core/program_state.h"
#include "core/record_file.h"
#include "evaluation/backup_window.h"
#include "evaluation/draw_panel.h"
#include "evaluation/main_window.h"
#include "evaluation/window_router.h"
#include "platform/testing/test_services.h"
#include "quotas/quota_file.h"
#include "statistics/number_statistics.h"
#include "test_main.h"
#include "widgets/number_pad.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

using namespace kb;

namespace {
// Builds one draw record from a Qt date, six main numbers kept in the given order, and a
// Superzahl. The sample data passes 255 for an unknown Superzahl, which the table shows as an
// empty cell and which selects no pad button.
TGewZahlen ziehung(const QDate& d, std::array<std::uint8_t, 6> gz, std::uint8_t sz) {
    TGewZahlen z;
    z.datum = ausQDate(d);
    z.GZ = gz;
    z.SZ = sz;
    return z;
}

// Sa 30.03.2024 (unknown Superzahl), Mi 03.04.2024 (drawing order), Sa 06.04.2024.
const QVector<TGewZahlen> beispiel = {ziehung(QDate(2024, 3, 30), {2, 4, 6, 8, 10, 12}, 255),
                                      ziehung(QDate(2024, 4, 3), {49, 1, 17, 22, 30, 8}, 0),
                                      ziehung(QDate(2024, 4, 6), {3, 11, 19, 26, 38, 45}, 7)};

// Returns the whole file as bytes, or an empty array when the file cannot be opened, so tests can
// compare the file before and after a save byte for byte.
QByteArray dateiInhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Each private slot is one test function. The Fenster helper gives every test its own window over
// the shared temporary folder and the global zustand() state.
class ZiehungsverwaltungTest : public QObject {
    Q_OBJECT
private:
    // Lives as long as the test object. init() empties and recreates it before each test, so no
    // file carries over from one test to the next.
    QTemporaryDir m_daten;
    // Counts how often the router built the "FUpdate" window. Tests read it to tell whether a
    // download was started.
    int m_updateGeoeffnet = 0;

    // Reads DatenPfad on every call, so a test that points the data path elsewhere also redirects
    // this file path.
    QString gzPfad() const { return zustand().DatenPfad + GZDateiName; }

    // Members are destroyed in reverse order, so the window w goes before the router and the fake
    // services it was built with. The widget pointers are looked up by object name and stay null
    // if a name is missing.
    struct Fenster {
        test::TestDienste d;
        Fensterverwaltung router;
        std::unique_ptr<TFAuswertung> w;
        QComboBox* combo = nullptr;
        QPushButton* hinzu = nullptr;
        QPushButton* speichern = nullptr;
        QLabel* label5 = nullptr;
        QLabel* lday = nullptr;
        QLabel* lzt = nullptr;
        QTableView* g1 = nullptr;

        // The default fake time, 11.04.2024 at 12:00, is a Thursday. The registered factory bumps
        // the caller's counter and returns a widget that deletes itself when closed.
        explicit Fenster(int* updateZaehler, QDateTime jetzt = QDateTime(QDate(2024, 4, 11), QTime(12, 0))) {
            // The clock is set before the window is built, so any date the window takes from it
            // during construction is already the test date.
            d.uhr.zeit = jetzt;
            router.registriere(QStringLiteral("FUpdate"), [updateZaehler] {
                ++*updateZaehler;
                auto* f = new QWidget;
                f->setAttribute(Qt::WA_DeleteOnClose);
                return f;
            });
            w = std::make_unique<TFAuswertung>(d.dienste, router);
            combo = w->findChild<QComboBox*>(QStringLiteral("Combo1"));
            hinzu = w->findChild<QPushButton*>(QStringLiteral("BHinzu"));
            speichern = w->findChild<QPushButton*>(QStringLiteral("bsSkinSpeedButton2"));
            label5 = w->findChild<QLabel*>(QStringLiteral("Label5"));
            lday = w->findChild<QLabel*>(QStringLiteral("LDay"));
            lzt = w->findChild<QLabel*>(QStringLiteral("LZT"));
            g1 = w->findChild<QTableView*>(QStringLiteral("G1"));
        }
        // Deletes every window the router still lists, such as the update window opened in the
        // download test, before the router and the services are destroyed.
        ~Fenster() {
            for (QWidget* f : router.alleFenster())
                delete f;
        }
        // QVERIFY2 records the failure for a missing button and returns only from this helper, so
        // the calling test keeps running.
        void klick(const QString& name) {
            auto* b = w->findChild<QAbstractButton*>(name);
            QVERIFY2(b, qPrintable(name));
            QTest::mouseClick(b, Qt::LeftButton);
        }
        // Also false when no pad button of that name exists.
        bool gewaehlt(const QString& name) const {
            auto* k = w->findChild<PadKnopf*>(name);
            return k && k->gewaehlt();
        }
        // Sorts the names as strings, so "PNummer10" comes before "PNummer2". The expected lists
        // in the tests are written in that order.
        QStringList gewaehlteKnoepfe() const {
            QStringList r;
            for (PadKnopf* k : w->findChildren<PadKnopf*>())
                if (k->gewaehlt())
                    r.append(k->objectName());
            r.sort();
            return r;
        }
        // setCurrentIndex does not emit activated, which Qt sends only for user picks. The signal
        // is emitted by hand so the window reacts as if the user had chosen the entry.
        void waehle(int index) {
            combo->setCurrentIndex(index);
            Q_EMIT combo->activated(index);
        }
        QStringList eintraege() const {
            QStringList r;
            for (int i = 0; i < combo->count(); ++i)
                r.append(combo->itemText(i));
            return r;
        }
        // Reads the display text of every column in row r of the table model.
        QStringList zeile(int r) const {
            QStringList t;
            for (int c = 0; c < g1->model()->columnCount(); ++c)
                t.append(g1->model()->index(r, c).data().toString());
            return t;
        }
    };

private Q_SLOTS:
    // Runs before each test function. The trailing slash matters because gzPfad and other paths
    // are built by plain concatenation onto DatenPfad.
    void init() {
        zustand() = Programmzustand{};
        zustand().DatenPfad = m_daten.path() + QLatin1Char('/');
        QDir(m_daten.path()).removeRecursively();
        QDir().mkpath(m_daten.path());
        m_updateGeoeffnet = 0;
    }

    // The combo lists the draws oldest first and selects the newest (index 2). LDay stays empty
    // and Label5 has no date until a draw is picked. The count label is padded, as in "  3
    // Gewinnreihen".
    void startZeigtNeuesteZiehungUndTabelle() {
        QVERIFY(GZDateiSchreiben(gzPfad(), beispiel).ok());
        QVector<TQuoten> quoten(2);
        quoten[1].datum = 45388;
        // The two-entry quota file is written next to the draw file so the window loads it at
        // start. The assertion on QuotenListe.size() checks exactly that.
        QVERIFY(QuotenDateiSchreiben(zustand().DatenPfad + QuoDateiName, quoten).ok());
        Fenster f(&m_updateGeoeffnet);
        QCOMPARE(f.eintraege(), (QStringList{"30.03.2024", "03.04.2024", "06.04.2024"}));
        QCOMPARE(f.combo->currentIndex(), 2);
        QVERIFY(f.combo->font().bold());
        QCOMPARE(f.combo->maxVisibleItems(), 16);
        QCOMPARE(f.lday->text(), QString());
        QCOMPARE(f.label5->text(), QStringLiteral("Gewinnzahlen vom"));
        QVERIFY(f.gewaehlteKnoepfe().isEmpty());
        QCOMPARE(f.hinzu->text(), QStringLiteral("Neue Ziehung"));
        QCOMPARE(f.lzt->text(), QStringLiteral("  3 Gewinnreihen"));
        QCOMPARE(zustand().QuotenListe.size(), 2);
        // Two of the three sample draws are on a Saturday: 30.03 and 06.04.
        QCOMPARE(statistik().ziehungen[KategorieSamstag].size(), 2);

        // Newest on top, numbers in stored order, unknown Superzahl empty.
        QAbstractItemModelTester pruefer(f.g1->model(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The tester checks the model's consistency for as long as it lives. Column 0 is the date,
        // columns 1 to 6 are the numbers Z1 to Z6, and column 7 is the Superzahl.
        QCOMPARE(f.g1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Datum"));
        QCOMPARE(f.g1->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Z3"));
        QCOMPARE(f.g1->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("SZ"));
        // The table order is the reverse of the combo: row 0 is the newest draw, even though it
        // sits at combo index 2.
        QCOMPARE(f.zeile(0), (QStringList{"06.04.2024", "3", "11", "19", "26", "38", "45", "7"}));
        QCOMPARE(f.zeile(1), (QStringList{"03.04.2024", "49", "1", "17", "22", "30", "8", "0"}));
        QCOMPARE(f.zeile(2), (QStringList{"30.03.2024", "2", "4", "6", "8", "10", "12", ""}));
        // The date column must be wider than the rendered date text, and at least 68 pixels.
        QVERIFY(f.g1->columnWidth(0) >= 68);
        QVERIFY(f.g1->columnWidth(0) > f.g1->fontMetrics().horizontalAdvance(QStringLiteral("30.03.2024")));
        QCOMPARE(f.g1->columnWidth(1), 25);
        QCOMPARE(f.g1->verticalHeader()->defaultSectionSize(), 16);

        // The draw with the unknown Superzahl presses no Superzahl button.
        f.waehle(0);
        // Picking index 0 selects the 30.03.2024 draw, so LDay shows its weekday.
        QCOMPARE(f.lday->text(), QStringLiteral("Samstag"));
        QCOMPARE(f.gewaehlteKnoepfe(),
                 (QStringList{"PNummer10", "PNummer12", "PNummer2", "PNummer4", "PNummer6", "PNummer8"}));
        // An unknown Superzahl (255) shows up in the pad as KeineSZ.
        QCOMPARE(f.w->ziehungen()->pad().superzahl, KeineSZ);
    }

    // A file with zero records gives an empty combo with no current index (-1) and an empty table.
    void leereDateiOhneEintrag() {
        QVERIFY(GZDateiSchreiben(gzPfad(), {}).ok());
        Fenster f(&m_updateGeoeffnet);
        QCOMPARE(f.combo->count(), 0);
        QCOMPARE(f.combo->currentIndex(), -1);
        QCOMPARE(f.lzt->text(), QStringLiteral("  0 Gewinnreihen"));
        QCOMPARE(f.g1->model()->rowCount(), 0);
    }

    // With draws present, the proposal is the next draw day after the newest draw, whatever today
    // is. For example, after Wednesday 03.04 it is Saturday 06.04, even though the fake today is
    // 11.04. With no draws, the proposal depends on today at 21:00. On a draw day, the day before
    // it is the expected draw: Saturday 13.04 gives Wednesday 10.04, and Wednesday 10.04 gives
    // Saturday 06.04.
    void vorschlag_data() {
        QTest::addColumn<int>("ziehungen");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QString>("vorschlag");
        QTest::addColumn<QString>("tag");
        QTest::newRow("nach Samstag 06.04.2024") << 3 << QDate(2024, 4, 11) << "10.04.2024"
                                                 << "Mittwoch";
        QTest::newRow("nach Mittwoch 03.04.2024") << 2 << QDate(2024, 4, 11) << "06.04.2024"
                                                  << "Samstag";
        QTest::newRow("leer, Donnerstag") << 0 << QDate(2024, 4, 11) << "10.04.2024"
                                          << "Mittwoch";
        QTest::newRow("leer, Samstag") << 0 << QDate(2024, 4, 13) << "10.04.2024"
                                       << "Mittwoch";
        QTest::newRow("leer, Mittwoch") << 0 << QDate(2024, 4, 10) << "06.04.2024"
                                        << "Samstag";
    }
    // With zero draws no file is written, so the first click on BHinzu asks about the download.
    // The fake dialog's default answer continues with the new draw and opens no update window. In
    // every row the proposal is appended as the last combo entry and becomes current.
    void vorschlag() {
        QFETCH(int, ziehungen);
        QFETCH(QDate, heute);
        QFETCH(QString, vorschlag);
        QFETCH(QString, tag);
        if (ziehungen > 0)
            QVERIFY(GZDateiSchreiben(gzPfad(), beispiel.mid(0, ziehungen)).ok());
        // The hour is fixed at 21:00, because the empty-history rows depend on the time of day on
        // a draw day.
        Fenster f(&m_updateGeoeffnet, QDateTime(heute, QTime(21, 0)));
        f.klick(QStringLiteral("BHinzu"));
        if (ziehungen == 0) {
            // An empty history first offers the download; "Abbrechen" goes on with the new draw.
            QCOMPARE(f.d.dialoge.texte(),
                     QStringList{"Es fehlen jegliche Gewinnreihen.\r\rSoll ich deren Download "
                                 "gleich starten?"});
            QCOMPARE(f.d.dialoge.meldungen[0].knoepfe, Knoepfe::JaNeinAbbrechen);
            QCOMPARE(m_updateGeoeffnet, 0);
        }
        // One entry more than the stored draws: the proposed date.
        QCOMPARE(f.combo->count(), ziehungen + 1);
        QCOMPARE(f.combo->currentIndex(), ziehungen);
        QCOMPARE(f.combo->currentText(), vorschlag);
        QCOMPARE(f.label5->text(), QStringLiteral("Gewinnzahlen vom ") + vorschlag);
        QCOMPARE(f.lday->text(), tag);
        QCOMPARE(f.hinzu->text(), QStringLiteral("Abbrechen"));
    }

    // A second click on BHinzu cancels add mode. The number typed meanwhile is dropped, the list
    // is restored, and the newest draw (index 2) is selected, not the entry picked before.
    void hinzufuegenUndAbbrechen() {
        QVERIFY(GZDateiSchreiben(gzPfad(), beispiel).ok());
        Fenster f(&m_updateGeoeffnet);
        f.waehle(0);
        const QStringList vorher = f.eintraege();
        const QIcon ersteIcon = f.hinzu->icon();
        f.klick(QStringLiteral("BHinzu"));
        QVERIFY(f.w->ziehungen()->hinzuModus());
        QVERIFY(f.gewaehlteKnoepfe().isEmpty()); // the pad was cleared for the new draw
        // The button shows a different icon while in add mode. The icon's cache key tells the two
        // apart.
        QVERIFY(f.hinzu->icon().cacheKey() != ersteIcon.cacheKey());
        f.klick(QStringLiteral("PNummer5"));
        f.klick(QStringLiteral("BHinzu"));
        QVERIFY(!f.w->ziehungen()->hinzuModus());
        QCOMPARE(f.eintraege(), vorher);
        QCOMPARE(f.combo->currentIndex(), 2);
        QCOMPARE(f.hinzu->text(), QStringLiteral("Neue Ziehung"));
        QVERIFY(f.gewaehlteKnoepfe().isEmpty());
        QCOMPARE(f.label5->text(), QStringLiteral("Gewinnzahlen vom"));
        QVERIFY(f.d.dialoge.meldungen.isEmpty());
    }

    // No file is written here, so the pad starts empty. A seventh main number is refused with an
    // information message and stays unpressed. Superzahl buttons act like exclusive toggles: one
    // press selects, a second press on the same button clears it.
    void zahlenUndSuperzahlWaehlen() {
        Fenster f(&m_updateGeoeffnet);
        for (int n : {40, 3, 17, 9, 28, 33})
            f.klick(QStringLiteral("PNummer%1").arg(n));
        f.klick(QStringLiteral("PNummer41"));
        QCOMPARE(f.d.dialoge.texte(), QStringList{"Sie haben bereits sechs Gewinnzahlen gewählt."});
        QCOMPARE(f.d.dialoge.meldungen[0].art, Nachricht::Information);
        QVERIFY(!f.gewaehlt(QStringLiteral("PNummer41")));
        QCOMPARE(f.w->ziehungen()->pad().anzahl, 6);
        // Clicking a chosen number takes it back; then another fits.
        f.klick(QStringLiteral("PNummer17"));
        QVERIFY(!f.gewaehlt(QStringLiteral("PNummer17")));
        f.klick(QStringLiteral("PNummer41"));
        QVERIFY(f.gewaehlt(QStringLiteral("PNummer41")));
        // After a number is taken back, a new pick fits again without a second message.
        QCOMPARE(f.d.dialoge.meldungen.size(), 1);

        f.klick(QStringLiteral("PSZNummer3"));
        QVERIFY(f.gewaehlt(QStringLiteral("PSZNummer3")));
        f.klick(QStringLiteral("PSZNummer5"));
        QVERIFY(!f.gewaehlt(QStringLiteral("PSZNummer3")));
        QVERIFY(f.gewaehlt(QStringLiteral("PSZNummer5")));
        f.klick(QStringLiteral("PSZNummer5"));
        QVERIFY(!f.gewaehlt(QStringLiteral("PSZNummer5")));
        QCOMPARE(f.w->ziehungen()->pad().superzahl, KeineSZ);

        f.klick(QStringLiteral("PSZNummer0"));
        // BDel clears both the main numbers and the Superzahl.
        f.klick(QStringLiteral("BDel"));
        QVERIFY(f.gewaehlteKnoepfe().isEmpty());
        QCOMPARE(f.w->ziehungen()->pad().anzahl, 0);
        QCOMPARE(f.w->ziehungen()->pad().superzahl, KeineSZ);
    }

    // Five numbers plus a Superzahl are refused with an error. The window stays in add mode, and
    // neither the file nor memory changes. Once a sixth number is added the save works, and the
    // records visibly take 16 bytes each: the file grows by 16, the old 48 bytes (3 × 16) stay as
    // they were, and the new record at offset 48 has the proposed date 10.04.2024 and its numbers
    // sorted ascending.
    void neueZiehungSpeichern() {
        QVERIFY(GZDateiSchreiben(gzPfad(), beispiel).ok());
        const QByteArray vorher = dateiInhalt(gzPfad());
        Fenster f(&m_updateGeoeffnet);
        QAbstractItemModelTester pruefer(f.g1->model(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
        f.klick(QStringLiteral("BHinzu"));
        for (int n : {44, 2, 31, 7, 19})
            f.klick(QStringLiteral("PNummer%1").arg(n));
        f.klick(QStringLiteral("PSZNummer9"));
        f.klick(QStringLiteral("bsSkinSpeedButton2"));
        QCOMPARE(
            f.d.dialoge.texte(),
            QStringList{
                "Bitte geben Sie sechs Gewinnzahlen und die Zusatzzahl an.\r\rIch breche erst einmal ab."});
        QCOMPARE(f.d.dialoge.meldungen[0].art, Nachricht::Fehler);
        QVERIFY(f.w->ziehungen()->hinzuModus());
        QCOMPARE(dateiInhalt(gzPfad()), vorher);
        QCOMPARE(zustand().GewZahlen.size(), 3);

        f.klick(QStringLiteral("PNummer25"));
        f.klick(QStringLiteral("bsSkinSpeedButton2"));
        QCOMPARE(f.d.dialoge.meldungen.size(), 1);
        const QByteArray nachher = dateiInhalt(gzPfad());
        QCOMPARE(nachher.size(), vorher.size() + 16);
        QCOMPARE(nachher.left(vorher.size()), vorher);
        QCOMPARE(TGewZahlen::lesen(nachher.constData() + 48),
                 ziehung(QDate(2024, 4, 10), {2, 7, 19, 25, 31, 44}, 9));
        QCOMPARE(zustand().GewZahlen.size(), 4);
        QVERIFY(!f.w->ziehungen()->hinzuModus());
        QCOMPARE(f.hinzu->text(), QStringLiteral("Neue Ziehung"));
        QCOMPARE(f.combo->count(), 4);
        QCOMPARE(f.combo->currentIndex(), 3);
        // The new draw is the newest, so it goes to table row 0 and combo index 3.
        QCOMPARE(f.zeile(0), (QStringList{"10.04.2024", "2", "7", "19", "25", "31", "44", "9"}));
        QCOMPARE(f.lzt->text(), QStringLiteral("  4 Gewinnreihen"));
        // The statistics follow: 44 was drawn on no Wednesday before.
        QCOMPARE(statistik().ziehungen[KategorieMittwoch].size(), 2);
        QCOMPARE(statistik().zaehler[KategorieMittwoch][44 - 1], 1);

        // The next proposal follows the new Wednesday draw.
        f.klick(QStringLiteral("BHinzu"));
        // The next proposal after Wednesday 10.04 is Saturday 13.04.
        QCOMPARE(f.combo->currentText(), QStringLiteral("13.04.2024"));
    }

    // Picking a stored draw loads it into the pad, and a Superzahl of 0 selects PSZNummer0. A
    // correction without a Superzahl is refused with the same message as a new draw. After 49 is
    // swapped for 48, only the second 16-byte record (bytes 16 to 31) changes. The file keeps its
    // length, and the draw keeps its place in the combo.
    void korrekturAendertNurDieseZiehung() {
        QVERIFY(GZDateiSchreiben(gzPfad(), beispiel).ok());
        const QByteArray vorher = dateiInhalt(gzPfad());
        Fenster f(&m_updateGeoeffnet);
        f.waehle(1);
        QCOMPARE(f.lday->text(), QStringLiteral("Mittwoch"));
        QCOMPARE(f.label5->text(), QStringLiteral("Gewinnzahlen vom 03.04.2024"));
        QCOMPARE(f.gewaehlteKnoepfe(), (QStringList{"PNummer1", "PNummer17", "PNummer22", "PNummer30",
                                                    "PNummer49", "PNummer8", "PSZNummer0"}));
        // Without a Superzahl the correction is refused like a new draw.
        f.klick(QStringLiteral("PSZNummer0"));
        f.klick(QStringLiteral("bsSkinSpeedButton2"));
        QCOMPARE(
            f.d.dialoge.texte(),
            QStringList{
                "Bitte geben Sie sechs Gewinnzahlen und die Zusatzzahl an.\r\rIch breche erst einmal ab."});
        QCOMPARE(dateiInhalt(gzPfad()), vorher);

        f.klick(QStringLiteral("PSZNummer0"));
        f.klick(QStringLiteral("PNummer49"));
        f.klick(QStringLiteral("PNummer48"));
        f.klick(QStringLiteral("bsSkinSpeedButton2"));
        QCOMPARE(f.d.dialoge.meldungen.size(), 1);
        const QByteArray nachher = dateiInhalt(gzPfad());
        QCOMPARE(nachher.size(), vorher.size());
        QCOMPARE(nachher.left(16), vorher.left(16));
        QCOMPARE(nachher.mid(32), vorher.mid(32));
        // The corrected record is written back with its numbers sorted, while the stored original
        // was in drawing order.
        QCOMPARE(TGewZahlen::lesen(nachher.constData() + 16),
                 ziehung(QDate(2024, 4, 3), {1, 8, 17, 22, 30, 48}, 0));
        // Stored in drawing order before, ascending after the correction.
        QCOMPARE(f.zeile(1), (QStringList{"03.04.2024", "1", "8", "17", "22", "30", "48", "0"}));
        QCOMPARE(f.combo->currentIndex(), 1);
        QCOMPARE(f.combo->count(), 3);
    }

    // The data path is redirected to a missing folder after the window has loaded, so only the
    // save fails. The error leaves memory and the count label unchanged and keeps add mode, so the
    // same click works once the path is restored. Four records of 16 bytes give 64.
    void gescheitertesSpeichernAendertNichts() {
        QVERIFY(GZDateiSchreiben(gzPfad(), beispiel).ok());
        Fenster f(&m_updateGeoeffnet);
        zustand().DatenPfad = m_daten.path() + QStringLiteral("/fehlt/");
        f.klick(QStringLiteral("BHinzu"));
        for (int n : {1, 2, 3, 4, 5, 6})
            f.klick(QStringLiteral("PNummer%1").arg(n));
        f.klick(QStringLiteral("PSZNummer1"));
        f.klick(QStringLiteral("bsSkinSpeedButton2"));
        QCOMPARE(f.d.dialoge.meldungen.size(), 1);
        QCOMPARE(f.d.dialoge.meldungen[0].art, Nachricht::Fehler);
        QVERIFY(f.d.dialoge.meldungen[0].text.contains(QStringLiteral("kann nicht gespeichert werden")));
        // Memory stays as the file is; the new draw can be saved again once the folder is back.
        QCOMPARE(zustand().GewZahlen, beispiel);
        QVERIFY(f.w->ziehungen()->hinzuModus());
        QCOMPARE(f.lzt->text(), QStringLiteral("  3 Gewinnreihen"));
        zustand().DatenPfad = m_daten.path() + QLatin1Char('/');
        f.klick(QStringLiteral("bsSkinSpeedButton2"));
        QCOMPARE(zustand().GewZahlen.size(), 4);
        QCOMPARE(dateiInhalt(gzPfad()).size(), 64);
    }

    // A folder at the file's path makes the startup read fail, with one error message and an empty
    // combo. Clicking BHinzu then asks about the download (message 2, answered Nein). The save is
    // refused with message 3, which refers to the failed startup read, and memory stays empty.
    void unlesbareDateiWirdNichtUeberschrieben() {
        QVERIFY(QDir().mkpath(gzPfad())); // a folder where the file should be
        Fenster f(&m_updateGeoeffnet);
        QCOMPARE(f.d.dialoge.meldungen.size(), 1);
        QCOMPARE(f.d.dialoge.meldungen[0].art, Nachricht::Fehler);
        QCOMPARE(f.combo->count(), 0);
        f.d.dialoge.antworten.enqueue(Antwort::Nein); // no download
        f.klick(QStringLiteral("BHinzu"));
        for (int n : {1, 2, 3, 4, 5, 6})
            f.klick(QStringLiteral("PNummer%1").arg(n));
        f.klick(QStringLiteral("PSZNummer1"));
        f.klick(QStringLiteral("bsSkinSpeedButton2"));
        QCOMPARE(f.d.dialoge.meldungen.size(), 3);
        QVERIFY(f.d.dialoge.meldungen[2].text.startsWith(
            QStringLiteral("Die Gewinnzahlen-Datei konnte beim Start")));
        QVERIFY(zustand().GewZahlen.isEmpty());
    }

    // With an empty history and no add mode, nothing is selected, so saving can only report that
    // no draw was picked.
    void ohneAuswahlKeineKorrektur() {
        QVERIFY(GZDateiSchreiben(gzPfad(), {}).ok());
        Fenster f(&m_updateGeoeffnet);
        f.klick(QStringLiteral("bsSkinSpeedButton2"));
        QCOMPARE(f.d.dialoge.texte(), QStringList{TextKeineZiehungGewaehlt});
    }

    // Each block builds its own window, so the destructor runs between them. With no file, showing
    // the window asks about the download. Nein keeps DownloadFragen set and opens nothing. Ja
    // clears it and opens the update window once; the counter reads 1 because the first block
    // never raised it. With a file present, no question is asked.
    void downloadAngebotBeimStart() {
        {
            Fenster f(&m_updateGeoeffnet);
            f.d.dialoge.antworten.enqueue(Antwort::Nein);
            f.w->show();
            QCOMPARE(f.d.dialoge.texte(), QStringList{TextDownloadFrage});
            QVERIFY(zustand().DownloadFragen);
            QCOMPARE(m_updateGeoeffnet, 0);
        }
        {
            Fenster f(&m_updateGeoeffnet);
            f.d.dialoge.antworten.enqueue(Antwort::Ja);
            f.w->show();
            QVERIFY(!zustand().DownloadFragen);
            QCOMPARE(m_updateGeoeffnet, 1);
            QVERIFY(f.router.FensterOffen(QStringLiteral("FUpdate")));
        }
        {
            QVERIFY(GZDateiSchreiben(gzPfad(), beispiel).ok());
            Fenster f(&m_updateGeoeffnet);
            f.w->show();
            QVERIFY(f.d.dialoge.meldungen.isEmpty());
        }
    }

    // Picking a stored draw while adding ends add mode: "Speichern" corrects that draw and
    // never files its numbers under the new date.
    void ziehungWaehlenBeendetHinzufuegen() {
        // After BHinzu the combo holds four entries, the last being the proposed date. Picking
        // index 1 removes that entry and leaves add mode. The save then corrects the draw of
        // 03.04, so memory and file still hold three draws.
        QVERIFY(GZDateiSchreiben(gzPfad(), beispiel).ok());
        Fenster f(&m_updateGeoeffnet);
        f.klick(QStringLiteral("BHinzu"));
        QCOMPARE(f.combo->count(), 4);
        f.waehle(1);
        QVERIFY(!f.w->ziehungen()->hinzuModus());
        QCOMPARE(f.hinzu->text(), QStringLiteral("Neue Ziehung"));
        QCOMPARE(f.eintraege(), (QStringList{"30.03.2024", "03.04.2024", "06.04.2024"}));
        f.klick(QStringLiteral("PNummer49"));
        f.klick(QStringLiteral("PNummer48"));
        f.klick(QStringLiteral("bsSkinSpeedButton2"));
        QVERIFY(f.d.dialoge.meldungen.isEmpty());
        QCOMPARE(zustand().GewZahlen.size(), 3);
        QCOMPARE(zustand().GewZahlen[1], ziehung(QDate(2024, 4, 3), {1, 8, 17, 22, 30, 48}, 0));
        QCOMPARE(GZDateiLesen(gzPfad())->size(), 3);
    }

    // One line fills the pad; a wrong line says why and leaves the pad as it was.
    void schnelleingabe() {
        // The quick-entry line accepts dashes and a slash as separators and is emptied after a
        // successful entry. A line with a number out of range shows the reason and leaves the pad
        // with its six numbers and Superzahl 7. The save then files those numbers under the
        // proposed 10.04.2024.
        QVERIFY(GZDateiSchreiben(gzPfad(), beispiel).ok());
        Fenster f(&m_updateGeoeffnet);
        auto* zeile = f.w->findChild<QLineEdit*>(QStringLiteral("ESchnell"));
        QVERIFY(zeile);
        f.klick(QStringLiteral("BHinzu"));
        QTest::keyClicks(zeile, QStringLiteral("3-11-19-27-38-44/7"));
        QTest::keyClick(zeile, Qt::Key_Return);
        QCOMPARE(f.gewaehlteKnoepfe(), (QStringList{"PNummer11", "PNummer19", "PNummer27", "PNummer3",
                                                    "PNummer38", "PNummer44", "PSZNummer7"}));
        QVERIFY(zeile->text().isEmpty());
        QTest::keyClicks(zeile, QStringLiteral("3 11 19 27 38 50 7"));
        QTest::keyClick(zeile, Qt::Key_Return);
        QCOMPARE(f.d.dialoge.texte(), QStringList{"Die Zahl 50 liegt nicht zwischen 1 und 49."});
        QCOMPARE(f.w->ziehungen()->pad().anzahl, 6);
        QCOMPARE(f.w->ziehungen()->pad().superzahl, 7);
        f.klick(QStringLiteral("bsSkinSpeedButton2"));
        QCOMPARE(zustand().GewZahlen.back(), ziehung(QDate(2024, 4, 10), {3, 11, 19, 27, 38, 44}, 7));
    }

    // A new draw can take any free past date: a missing Wednesday is filed between its neighbours,
    // a Sunday only after a question, a taken day or a future one not at all.
    void datumDerNeuenZiehung() {
        // The date field appears only in add mode and starts at the proposed 10.04.2024. Changing
        // it also changes the combo's current text.
        QVERIFY(GZDateiSchreiben(gzPfad(), beispiel).ok());
        Fenster f(&m_updateGeoeffnet);
        auto* datum = f.w->findChild<QDateEdit*>(QStringLiteral("EDatum"));
        QVERIFY(datum);
        QVERIFY(datum->isHidden());
        f.klick(QStringLiteral("BHinzu"));
        QVERIFY(!datum->isHidden());
        QCOMPARE(datum->date(), QDate(2024, 4, 10));
        // Sets the text and emits returnPressed directly, without simulating key presses.
        const auto eingeben = [&](const QString& text) {
            auto* zeile = f.w->findChild<QLineEdit*>(QStringLiteral("ESchnell"));
            zeile->setText(text);
            Q_EMIT zeile->returnPressed();
        };

        // 06.04.2024 already holds a draw, so the save is refused with a message and memory still
        // holds three draws.
        datum->setDate(QDate(2024, 4, 6)); // taken
        QCOMPARE(f.combo->currentText(), QStringLiteral("06.04.2024"));
        eingeben(QStringLiteral("1 2 3 4 5 6 0"));
        f.klick(QStringLiteral("bsSkinSpeedButton2"));
        QCOMPARE(f.d.dialoge.meldungen.size(), 1);
        QVERIFY(f.d.dialoge.meldungen[0].text.startsWith(QStringLiteral("Für den 06.04.2024 gibt es schon")));
        QCOMPARE(zustand().GewZahlen.size(), 3);

        // Saving a Sunday draw needs a confirmation. Nein keeps add mode and stores nothing.
        datum->setDate(QDate(2024, 3, 31)); // a Sunday
        QCOMPARE(f.lday->text(), QStringLiteral("Sonntag"));
        f.d.dialoge.antworten.enqueue(Antwort::Nein);
        f.klick(QStringLiteral("bsSkinSpeedButton2"));
        QCOMPARE(f.d.dialoge.meldungen.size(), 2);
        QCOMPARE(f.d.dialoge.meldungen[1].art, Nachricht::Bestaetigung);
        QCOMPARE(zustand().GewZahlen.size(), 3);
        QVERIFY(f.w->ziehungen()->hinzuModus());

        // After Ja the draw is inserted by date at index 1, and the file matches memory. The table
        // shows it in row 2, because the newest draw is on top (06.04, 03.04, 31.03).
        f.d.dialoge.antworten.enqueue(Antwort::Ja);
        f.klick(QStringLiteral("bsSkinSpeedButton2"));
        QCOMPARE(zustand().GewZahlen.size(), 4);
        QCOMPARE(zustand().GewZahlen[1], ziehung(QDate(2024, 3, 31), {1, 2, 3, 4, 5, 6}, 0));
        QCOMPARE(*GZDateiLesen(gzPfad()), zustand().GewZahlen);
        QCOMPARE(f.eintraege(), (QStringList{"30.03.2024", "31.03.2024", "03.04.2024", "06.04.2024"}));
        QCOMPARE(f.combo->currentIndex(), 1);
        QCOMPARE(f.label5->text(), QStringLiteral("Gewinnzahlen vom 31.03.2024"));
        QCOMPARE(f.zeile(2), (QStringList{"31.03.2024", "1", "2", "3", "4", "5", "6", "0"}));
        QVERIFY(!f.w->ziehungen()->hinzuModus());

        // The date field cannot go past today.
        f.klick(QStringLiteral("BHinzu"));
        // The maximum date is today from the fake clock, so 13.04 is clamped to 11.04.
        datum->setDate(QDate(2024, 4, 13));
        QCOMPARE(datum->date(), QDate(2024, 4, 11));
    }

    // Deleting asks first, keeps a backup, and the backup brings the draw back.
    void loeschenUndWiederherstellen() {
        // The delete action is reached by its name. Nein changes nothing. Ja removes the selected
        // draw from memory and from the file, and the Wednesday statistics drop to zero. The
        // backup window lists one backup holding the three draws from before the delete. Restoring
        // it (confirmed with Ja) brings them back and first backs up the two-draw state, which is
        // listed first.
        QVERIFY(GZDateiSchreiben(gzPfad(), beispiel).ok());
        Fenster f(&m_updateGeoeffnet);
        f.waehle(1);
        f.d.dialoge.antworten.enqueue(Antwort::Nein);
        f.w->aktion(QStringLiteral("MZiehungLoeschen"))->trigger();
        QCOMPARE(f.d.dialoge.meldungen.size(), 1);
        QVERIFY(f.d.dialoge.meldungen[0].text.startsWith(
            QStringLiteral("Soll die Ziehung vom 03.04.2024 (49 1 17 22 30 8, Superzahl 0) gelöscht werden?")));
        QCOMPARE(zustand().GewZahlen, beispiel);

        f.d.dialoge.antworten.enqueue(Antwort::Ja);
        f.w->aktion(QStringLiteral("MZiehungLoeschen"))->trigger();
        const QVector<TGewZahlen> ohne = {beispiel[0], beispiel[2]};
        QCOMPARE(zustand().GewZahlen, ohne);
        QCOMPARE(*GZDateiLesen(gzPfad()), ohne);
        QCOMPARE(f.eintraege(), (QStringList{"30.03.2024", "06.04.2024"}));
        QCOMPARE(f.lzt->text(), QStringLiteral("  2 Gewinnreihen"));
        QCOMPARE(statistik().ziehungen[KategorieMittwoch].size(), 0);

        TFSicherungen fenster(f.d.dienste, f.w.get());
        QCOMPARE(fenster.eintraege().size(), 1);
        QCOMPARE(fenster.eintraege()[0].datei, QStringLiteral("Gewinnzahlen (GZ.649)"));
        QCOMPARE(fenster.eintraege()[0].inhalt, QStringLiteral("3 Ziehungen bis 06.04.2024"));
        f.d.dialoge.antworten.enqueue(Antwort::Ja);
        QTest::mouseClick(fenster.findChild<QPushButton*>(QStringLiteral("BWiederherstellen")), Qt::LeftButton);
        QCOMPARE(zustand().GewZahlen, beispiel);
        QCOMPARE(*GZDateiLesen(gzPfad()), beispiel);
        QCOMPARE(f.eintraege(), (QStringList{"30.03.2024", "03.04.2024", "06.04.2024"}));
        QCOMPARE(statistik().ziehungen[KategorieMittwoch].size(), 1);
        // The state before the restore is kept too.
        QCOMPARE(fenster.eintraege().size(), 2);
        QCOMPARE(fenster.eintraege()[0].inhalt, QStringLiteral("2 Ziehungen bis 06.04.2024"));
    }

    // Each row names a button, the address it should open, and the message expected when offline.
    // Image3 expects the start page that webLinks writes into the settings file. The other buttons
    // expect fixed addresses.
    void webLinks_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("offline");
        const QString gewinnzahlen = QStringLiteral(
            "Für den Aufruf aktueller Gewinnzahlen muss eine Verbindung zum Internet bestehen.");
        QTest::newRow("bsSkinSpeedButton4")
            << "bsSkinSpeedButton4"
            << "https://www.lotto.de/lotto-6aus49/lottozahlen" << gewinnzahlen;
        QTest::newRow("Image1") << "Image1"
                                << "https://www.lotto.de/lotto-6aus49/lottozahlen" << gewinnzahlen;
        QTest::newRow("Image3") << "Image3"
                                << "https://example.org/kugelblick" << gewinnzahlen;
        QTest::newRow("Image5") << "Image5"
                                << "https://www.lotto.de/lotto-6aus49/quoten"
                                << "Für den Aufruf der Seite muss eine Verbindung zum Internet bestehen.";
    }
    // The settings file is written before the window is built, so the window sees the configured
    // start page. Online, one click records exactly one shell call with a "url:" prefix. Offline,
    // a second click adds no call and shows an information message instead.
    void webLinks() {
        QFETCH(QString, knopf);
        QFETCH(QString, adresse);
        QFETCH(QString, offline);
        {
            IniDatei ini(zustand().einstellungenPfad());
            ini.WriteString(QStringLiteral("Web"), QStringLiteral("Startseite"),
                            QStringLiteral("https://example.org/kugelblick"));
            QVERIFY(ini.speichern().ok());
        }
        QVERIFY(GZDateiSchreiben(gzPfad(), beispiel).ok());
        Fenster f(&m_updateGeoeffnet);
        f.klick(knopf);
        QCOMPARE(f.d.shell.aufrufe, QStringList{QStringLiteral("url:") + adresse});
        QVERIFY(f.d.dialoge.meldungen.isEmpty());
        f.d.netz.istOnline = false;
        f.klick(knopf);
        QCOMPARE(f.d.shell.aufrufe.size(), 1);
        QCOMPARE(f.d.dialoge.texte(), QStringList{offline});
        QCOMPARE(f.d.dialoge.meldungen[0].art, Nachricht::Information);
    }
};
KB_TEST(ZiehungsverwaltungTest)

#include "draw_panel_test.moc"
