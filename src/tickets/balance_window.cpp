/*
 * Shows the balance of chosen tickets in a window with a ticket list, a period choice, a result
 * table, two charts, and export and print buttons. Berechnen gathers the checked entries with
 * their periods. It hands the paths, draw history, quotas and prices to a background run of
 * BilanzBerechnen. The QFutureWatcher calls fertig on the GUI thread, which stores m_ergebnis,
 * fills BilanzModell from BilanzTabelle and draws the sum's charts. Export and printing read
 * m_ergebnis together with the period and prices saved when that run started, and m_laeuft allows
 * one run at a time.
 */
#include "balance_window.h"

#include "core/date.h"
#include "core/program_state.h"
#include "prices_window.h"
#include "quotas/quota_file.h"
#include "systems/row_export.h"
#include "widgets/money_charts.h"
#include "widgets/row_output.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QColor>
#include <QFont>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <QtConcurrent/QtConcurrentRun>

namespace kb {

namespace {
// Table and exports always format in German, whatever the system locale.
const QLocale deutsch(QLocale::German, QLocale::Germany);
constexpr int PfadRolle = Qt::UserRole;
constexpr int ZeitRolle = Qt::UserRole + 1; // index into the list of "Meine Scheine", -1 for other files
} // namespace

void BilanzModell::setzen(std::shared_ptr<TextTabelle> tabelle) {
    beginResetModel();
    m_tabelle = std::move(tabelle);
    endResetModel();
}

int BilanzModell::rowCount(const QModelIndex& eltern) const {
    // The model hides the table's two heading rows: a six-row table shows four rows, with the sum
    // last. Without a table, or for a child index, there are no rows.
    return eltern.isValid() || !m_tabelle ? 0 : m_tabelle->zeilenAnzahl() - 2;
}

int BilanzModell::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : BilanzSpalten; }

QVariant BilanzModell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || !m_tabelle)
        return {};
    const bool summe = index.row() == rowCount() - 1;
    if (rolle == Qt::DisplayRole)
        return m_tabelle->zelle(index.column() + 1, index.row() + 2);
    if (rolle == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                       : Qt::AlignRight | Qt::AlignVCenter);
    // Only the last row, the sum, is bold.
    if (rolle == Qt::FontRole && summe) {
        QFont f;
        f.setBold(true);
        return f;
    }
    // Column 6 is the balance, and its table cell sits in column 7. A leading minus there marks a
    // loss, which is shown in red.
    if (rolle == Qt::ForegroundRole && index.column() == 6 &&
        m_tabelle->zelle(7, index.row() + 2).startsWith(QLatin1Char('-')))
        return QColor(190, 30, 30);
    // Columns 5 and 8 hold the estimated part and the highest win, both of which may rest on
    // standard quotas.
    if (rolle == Qt::ToolTipRole && (index.column() == 5 || index.column() == 8))
        return GeschaetztHinweis;
    return {};
}

QVariant BilanzModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole || !m_tabelle)
        return {};
    // Headings come from table row 0.
    return m_tabelle->zelle(abschnitt + 1, 0);
}

TFBilanz::TFBilanz(Dienste& dienste, QWidget* eltern) : QWidget(eltern, Qt::Window), m_dienste(dienste) {
    setObjectName(QStringLiteral("FBilanz"));
    setWindowTitle(FensterTitel());
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;

    auto* scheine = new QGroupBox(QStringLiteral("Scheine"), this);
    auto* sl = new QVBoxLayout(scheine);
    LScheine = new QListWidget(scheine);
    LScheine->setObjectName(QStringLiteral("LScheine"));
    sl->addWidget(LScheine);
    BDatei = new QPushButton(QStringLiteral("Weitere Datei..."), scheine);
    BDatei->setObjectName(QStringLiteral("BDatei"));
    sl->addWidget(BDatei);
    oben->addWidget(scheine, 1);

    auto* zeitraum = new QGroupBox(QStringLiteral("Zeitraum"), this);
    auto* zl = new QGridLayout(zeitraum);
    RBSpielzeit = new QRadioButton(QStringLiteral("Spielzeit der Scheine"), zeitraum);
    RBSpielzeit->setObjectName(QStringLiteral("RBSpielzeit"));
    RBSpielzeit->setChecked(true);
    RBZeitraum = new QRadioButton(QStringLiteral("frei gewählt: von"), zeitraum);
    RBZeitraum->setObjectName(QStringLiteral("RBZeitraum"));
    EVon = new QDateEdit(zeitraum);
    EVon->setObjectName(QStringLiteral("EVon"));
    EBis = new QDateEdit(zeitraum);
    EBis->setObjectName(QStringLiteral("EBis"));
    for (QDateEdit* e : {EVon, EBis}) {
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        e->setCalendarPopup(true);
    }
    // With draws, the two dates span the history. Without any draw they fall back to a fixed start
    // and today's date from the clock service.
    const QVector<TGewZahlen>& gew = zustand().GewZahlen;
    EVon->setDate(gew.isEmpty() ? QDate(1955, 10, 9) : zuQDate(gew.constFirst().datum));
    EBis->setDate(gew.isEmpty() ? m_dienste.uhr->jetzt().date() : zuQDate(gew.constLast().datum));
    CBTage = new QComboBox(zeitraum);
    CBTage->setObjectName(QStringLiteral("CBTage"));
    // The chosen index itself becomes Spielzeit::tage of a free period, so the order of these
    // entries carries meaning.
    CBTage->addItems({QStringLiteral("Sa. und Mi."), QStringLiteral("Samstag"), QStringLiteral("Mittwoch")});
    zl->addWidget(RBSpielzeit, 0, 0, 1, 4);
    zl->addWidget(RBZeitraum, 1, 0);
    zl->addWidget(EVon, 1, 1);
    zl->addWidget(new QLabel(QStringLiteral("bis"), zeitraum), 1, 2);
    zl->addWidget(EBis, 1, 3);
    zl->addWidget(new QLabel(QStringLiteral("Ziehungstage:"), zeitraum), 2, 0);
    zl->addWidget(CBTage, 2, 1);
    BBerechnen = new QPushButton(QStringLiteral("Berechnen"), zeitraum);
    BBerechnen->setObjectName(QStringLiteral("BBerechnen"));
    BAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), zeitraum);
    BAbbrechen->setObjectName(QStringLiteral("BAbbrechen"));
    // Cancel is enabled only while a run is going.
    BAbbrechen->setEnabled(false);
    PBFortschritt = new QProgressBar(zeitraum);
    PBFortschritt->setObjectName(QStringLiteral("PBFortschritt"));
    PBFortschritt->setValue(0);
    zl->addWidget(BBerechnen, 3, 0);
    zl->addWidget(BAbbrechen, 3, 1);
    zl->addWidget(PBFortschritt, 3, 2, 1, 2);
    oben->addWidget(zeitraum, 1);
    layout->addLayout(oben);

    m_modell = new BilanzModell(this);
    GBilanz = new QTableView(this);
    GBilanz->setObjectName(QStringLiteral("GBilanz"));
    GBilanz->setModel(m_modell);
    GBilanz->verticalHeader()->hide();
    GBilanz->setSelectionBehavior(QAbstractItemView::SelectRows);
    GBilanz->setSelectionMode(QAbstractItemView::SingleSelection);
    GBilanz->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GBilanz->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(GBilanz, 1);
    LPreise = new QLabel(this);
    LPreise->setObjectName(QStringLiteral("LPreise"));
    LPreise->setWordWrap(true);
    layout->addWidget(LPreise);

    auto* diagramme = new QHBoxLayout;
    DVerlauf = new VerlaufDiagramm(QStringLiteral("Einsatz und Gewinn, aufsummiert"), this);
    DVerlauf->setObjectName(QStringLiteral("DVerlauf"));
    DJahre = new JahresBalken(QStringLiteral("Einsatz und Gewinn je Jahr"), this);
    DJahre->setObjectName(QStringLiteral("DJahre"));
    diagramme->addWidget(DVerlauf, 1);
    diagramme->addWidget(DJahre, 1);
    layout->addLayout(diagramme, 1);

    auto* unten = new QHBoxLayout;
    const auto knopf = [this, unten](const QString& text, const QString& name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        unten->addWidget(b);
        return b;
    };
    BPreise = knopf(QStringLiteral("Preise..."), QStringLiteral("BPreise"));
    unten->addStretch(1);
    BCSV = knopf(QStringLiteral("CSV speichern..."), QStringLiteral("BCSV"));
    BExcel = knopf(QStringLiteral("Excel-Export"), QStringLiteral("BExcel"));
    BDrucken = knopf(QStringLiteral("Bericht drucken..."), QStringLiteral("BDrucken"));
    layout->addLayout(unten);

    connect(BBerechnen, &QPushButton::clicked, this, &TFBilanz::BBerechnenClick);
    connect(BAbbrechen, &QPushButton::clicked, this, &TFBilanz::BAbbrechenClick);
    connect(BDatei, &QPushButton::clicked, this, &TFBilanz::BDateiClick);
    connect(BCSV, &QPushButton::clicked, this, &TFBilanz::BCSVClick);
    connect(BExcel, &QPushButton::clicked, this, &TFBilanz::BExcelClick);
    connect(BDrucken, &QPushButton::clicked, this, &TFBilanz::BDruckenClick);
    connect(BPreise, &QPushButton::clicked, this, &TFBilanz::BPreiseClick);
    // Selecting a table row shows that ticket's charts; the last row shows the sum's.
    connect(GBilanz->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { diagrammeZeigen(i.row()); });
    // Export and printing need a result; fertig enables them.
    for (QPushButton* b : {BCSV, BExcel, BDrucken})
        b->setEnabled(false);

    // Prices are read from the settings file each time the window opens.
    const Result<PreisEinstellungen> preise = PreisEinstellungenLesen(IniDatei(zustand().einstellungenPfad()));
    if (preise) {
        m_preise = *preise;
    } else {
        // A damaged table is named and not used; the defaults stand in until it is mended.
        m_preise = {StandardPreise(), 0};
        m_dienste.dialoge->warnung(this, preise.fehler() + QStringLiteral("\r\rEs gelten die vorgegebenen Preise."));
    }
    LPreise->setText(PreiseText(m_preise) + QStringLiteral(". ") + NurSechsAus49Text + QLatin1Char('.'));
    scheineLaden();
    resize(ClientBreite, ClientHoehe);
}

TFBilanz::~TFBilanz() {
    // A closed window stops its run; the worker holds copies of everything it reads.
    if (m_abbruch)
        m_abbruch->store(true);
    // Waiting here lets the run end before the watcher, a child of this window, is destroyed. The
    // worker's own shared_ptr keeps the abort flag alive either way.
    if (m_waechter)
        m_waechter->waitForFinished();
}

void TFBilanz::scheineLaden() {
    const MeineScheineGelesen g = MeineScheineLesen(IniDatei(zustand().einstellungenPfad()));
    // Other files chosen here stay; the entries of "Meine Scheine" are read afresh.
    for (int i = LScheine->count() - 1; i >= 0; --i)
        if (LScheine->item(i)->data(ZeitRolle).toInt() >= 0)
            delete LScheine->takeItem(i);
    // New entries go in at the top in list order, ahead of hand-added files. Each is checked and
    // remembers its index in the list read here.
    for (qsizetype i = 0; i < g.liste.scheine.size(); ++i) {
        const MeinSchein& s = g.liste.scheine[i];
        auto* item = new QListWidgetItem(QStringLiteral("%1 (%2)").arg(QFileInfo(s.pfad).fileName(), SpielzeitText(s.zeit)));
        item->setData(PfadRolle, s.pfad);
        item->setData(ZeitRolle, static_cast<int>(i));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        LScheine->insertItem(static_cast<int>(i), item);
    }
}

// The text goes into the label and the printed report of the run it starts.
QString TFBilanz::zeitraumText() const {
    if (RBSpielzeit->isChecked())
        return QStringLiteral("Zeitraum: die Spielzeit jedes Scheins");
    return QStringLiteral("Zeitraum: %1 bis %2, %3")
        .arg(EVon->date().toString(QStringLiteral("dd.MM.yyyy")), EBis->date().toString(QStringLiteral("dd.MM.yyyy")),
             TageText(CBTage->currentIndex()));
}

void TFBilanz::BBerechnenClick() {
    // One run at a time: a click during a run does nothing.
    if (m_laeuft)
        return;
    // Only the free period is checked, and equal dates are allowed.
    if (RBZeitraum->isChecked() && EBis->date() < EVon->date()) {
        m_dienste.dialoge->information(
            this, QStringLiteral("Zeitraum, Feld \"bis\": Der %1 liegt vor dem Anfang %2.")
                      .arg(EBis->date().toString(QStringLiteral("dd.MM.yyyy")),
                           EVon->date().toString(QStringLiteral("dd.MM.yyyy"))));
        return;
    }
    // The list is read again so each entry's stored index meets the current periods. An index
    // outside the list, as after the list shrank, falls back like another file.
    const MeineScheineGelesen g = MeineScheineLesen(IniDatei(zustand().einstellungenPfad()));
    QVector<std::pair<QString, Spielzeit>> auswahl;
    for (int i = 0; i < LScheine->count(); ++i) {
        const QListWidgetItem* item = LScheine->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        Spielzeit zeit;
        const int index = item->data(ZeitRolle).toInt();
        if (RBZeitraum->isChecked() || index < 0 || index >= g.liste.scheine.size()) {
            // Other files have no period of their own: the free period, or the whole history.
            zeit.art = Laufzeit::Dauerschein;
            // Without a free period, a start of 0 and no end take the whole history on both draw
            // days.
            zeit.erste = RBZeitraum->isChecked() ? ausQDate(EVon->date()) : 0;
            if (RBZeitraum->isChecked())
                zeit.ende = ausQDate(EBis->date());
            zeit.tage = RBZeitraum->isChecked() ? CBTage->currentIndex() : BeideTage;
        } else {
            zeit = g.liste.scheine[index].zeit;
        }
        auswahl.append({item->data(PfadRolle).toString(), zeit});
    }
    // If nothing is checked, the method ends here before any state changes.
    if (auswahl.isEmpty()) {
        m_dienste.dialoge->information(this, QStringLiteral("Bitte wählen Sie mindestens einen Schein aus."));
        return;
    }
    m_laeuft = true;
    // Prices and period are kept as they were at this start. A later change through Preise... then
    // does not alter the label, export or report of this result.
    m_preiseDerRechnung = m_preise;
    m_zeitraumDerRechnung = zeitraumText();
    BBerechnen->setEnabled(false);
    BAbbrechen->setEnabled(true);
    PBFortschritt->setRange(0, static_cast<int>(auswahl.size()));
    PBFortschritt->setValue(0);
    // Each run gets a fresh flag, so cancelling sets only this run's flag, which the worker holds
    // through its own shared_ptr.
    m_abbruch = std::make_shared<std::atomic<bool>>(false);
    // The watcher is made once and reused; connecting it again on each run would call fertig
    // several times.
    if (!m_waechter) {
        m_waechter = new QFutureWatcher<BilanzErgebnis>(this);
        connect(m_waechter, &QFutureWatcher<BilanzErgebnis>::finished, this, &TFBilanz::fertig);
    }
    QPointer<QProgressBar> balken = PBFortschritt;
    // The lambda captures the selection, draw history, quotas and prices by value, so the main
    // thread may change program state while it runs. The ticket files themselves are read in the
    // worker.
    m_waechter->setFuture(QtConcurrent::run([auswahl, gew = zustand().GewZahlen, quoten = zustand().QuotenListe,
                                             preise = m_preise, abbruch = m_abbruch, balken] {
        QVector<BilanzAuftrag> auftraege;
        for (const auto& [pfad, zeit] : auswahl)
            auftraege.append({ScheinFuerBilanzLaden(pfad), zeit});
        return BilanzBerechnen(auftraege, gew, QuotenSuche(quoten), preise, abbruch.get(), [balken](int i, int) {
            // Posted to the bar: dropped when the window is gone.
            if (balken)
                QMetaObject::invokeMethod(balken, "setValue", Qt::QueuedConnection, Q_ARG(int, i));
        });
    }));
}

// This only sets the flag. BilanzBerechnen stops before its next ticket, and fertig then sees
// abgebrochen.
void TFBilanz::BAbbrechenClick() {
    if (m_abbruch)
        m_abbruch->store(true);
}

void TFBilanz::fertig() {
    m_laeuft = false;
    BBerechnen->setEnabled(true);
    BAbbrechen->setEnabled(false);
    BilanzErgebnis e = m_waechter->result();
    // A cancelled run leaves the previous result, table and charts as they were; only the bar goes
    // back to zero.
    if (e.abgebrochen) {
        PBFortschritt->setValue(0);
        Q_EMIT rechnungFertig();
        return;
    }
    PBFortschritt->setValue(PBFortschritt->maximum());
    m_ergebnis = std::move(e);
    m_modell->setzen(BilanzTabelle(m_ergebnis, deutsch));
    // The label now names this run's period and prices, plus the estimate note when any win in the
    // sum was estimated.
    LPreise->setText(m_zeitraumDerRechnung + QStringLiteral(". ") + PreiseText(m_preiseDerRechnung) +
                     QStringLiteral(". ") + NurSechsAus49Text + QLatin1Char('.') +
                     (m_ergebnis.summe.geschaetzt > 0 ? QStringLiteral("\n") + GeschaetztHinweis + QLatin1Char('.')
                                                      : QString()));
    for (QPushButton* b : {BCSV, BExcel, BDrucken})
        b->setEnabled(true);
    // Failed tickets still get their row in the table; their errors are also gathered here for one
    // warning.
    QStringList fehler;
    for (const ScheinBilanz& b : m_ergebnis.scheine)
        if (!b.fehler.isEmpty())
            fehler.append(b.fehler);
    // The sum row is selected, and its charts are also drawn directly, so they show even when the
    // selection raises no row change.
    GBilanz->selectRow(m_modell->rowCount() - 1);
    diagrammeZeigen(m_modell->rowCount() - 1);
    if (!fehler.isEmpty())
        m_dienste.dialoge->warnung(this, QStringLiteral("Nicht gezählt:\r\r") + fehler.join(QStringLiteral("\r\r")));
    Q_EMIT rechnungFertig();
}

void TFBilanz::diagrammeZeigen(int zeile) {
    const ScheinBilanz* b = nullptr;
    // Rows 0 to n-1 are tickets and row n is the sum. Any other row, such as -1 with no selection,
    // clears both charts.
    if (zeile >= 0 && zeile < m_ergebnis.scheine.size())
        b = &m_ergebnis.scheine[zeile];
    else if (zeile == m_ergebnis.scheine.size())
        b = &m_ergebnis.summe;
    QVector<VerlaufDiagramm::Punkt> punkte;
    QVector<JahresBalken::Jahr> jahre;
    if (b) {
        // Amounts are converted to euros as doubles for the charts.
        const auto euro = [](Geld g) { return static_cast<double>(g) / GeldProEuro; };
        punkte.reserve(b->verlauf.size());
        for (const BilanzPunkt& p : b->verlauf)
            punkte.append({zuQDate(p.datum), euro(p.einsatz), euro(p.gewinn)});
        for (const Jahreswerte& j : b->jahre)
            jahre.append({j.jahr, euro(j.einsatz), euro(j.gewinn)});
    }
    DVerlauf->setzePunkte(std::move(punkte));
    DJahre->setzeJahre(std::move(jahre));
}

void TFBilanz::BDateiClick() {
    DateiDialogOptionen o;
    o.titel = QStringLiteral("Spielschein für die Bilanz wählen");
    o.filter = QStringLiteral("Spielschein-Dateien (*.nkb *.skb);;Normal-Schein (*.nkb);;System-Schein (*.skb)");
    o.standardEndung = QStringLiteral("nkb");
    o.startOrdner = zustand().DatenPfad;
    // Several files may be picked. Each is loaded once here, so an unreadable one is reported and
    // left out of the list.
    for (const QString& pfad : m_dienste.dateiDialoge->oeffnen(this, o, true)) {
        const BilanzSchein s = ScheinFuerBilanzLaden(pfad);
        if (!s.fehler.isEmpty()) {
            m_dienste.dialoge->fehler(this, s.fehler);
            continue;
        }
        // Index -1 marks a file outside "Meine Scheine": scheineLaden keeps it, and Berechnen
        // gives it the free period or the whole history.
        auto* item = new QListWidgetItem(QStringLiteral("%1 (ohne Spielzeit: ganzer Zeitraum)").arg(s.name));
        item->setData(PfadRolle, pfad);
        item->setData(ZeitRolle, -1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        LScheine->addItem(item);
    }
}

void TFBilanz::BCSVClick() {
    DateiDialogOptionen o = CSVSpeichernDialog();
    o.titel = QStringLiteral("Bilanz als CSV speichern");
    o.vorschlag = QStringLiteral("Bilanz.csv");
    const QString pfad = m_dienste.dateiDialoge->speichern(this, o);
    // An empty path means the dialog was cancelled.
    if (pfad.isEmpty())
        return;
    // The table is built again from the stored result with the German locale, the same as shown.
    CSVSpeichern(this, m_dienste, *BilanzTabelle(m_ergebnis, deutsch), pfad);
}

void TFBilanz::BExcelClick() {
    // Exports the same table as the CSV button, with BilanzSpalten columns.
    ExcelExportieren(this, m_dienste, *BilanzTabelle(m_ergebnis, deutsch), QStringLiteral("Bilanz"), BilanzSpalten);
}

void TFBilanz::BDruckenClick() {
    Printer& d = *m_dienste.drucker;
    const QString titel = QStringLiteral("Kugelblick – Bilanz");
    // Nothing happens when no printer is chosen.
    if (!d.auswaehlen(this, titel))
        return;
    // Uses the period and prices saved at the start of the shown run, not the current ones.
    const QVector<QStringList> seiten = BilanzBerichtSeiten(m_ergebnis, m_zeitraumDerRechnung, m_preiseDerRechnung);
    Status s = d.beginnen(titel);
    // Coordinates are in tenths of a millimetre. The printer's own margin is subtracted so text
    // lands 20 mm from the paper's edge, e.g. a margin of 63 gives 137, and a margin past 200
    // clamps to 0.
    const QPoint rand = d.rand();
    // 20 mm from the paper's edge, one line every 5 mm.
    const int links = std::max(0, 200 - rand.x());
    const int oben = std::max(0, 200 - rand.y());
    // A failed page break stops the remaining pages.
    for (qsizetype p = 0; s.ok() && p < seiten.size(); ++p) {
        if (p > 0)
            s = d.neueSeite();
        for (qsizetype z = 0; s.ok() && z < seiten[p].size(); ++z)
            d.text({links, oben + static_cast<int>(z) * 50}, seiten[p][z]);
    }
    // The job is always ended, even after an error, and is closed only when ending worked.
    Status ende = d.beenden();
    if (ende.ok())
        ende = d.abschliessen();
    // A page error is shown in preference to an error from ending the job.
    if (!s.ok() || !ende.ok())
        m_dienste.dialoge->fehler(this, !s.ok() ? s.fehler() : ende.fehler());
}

void TFBilanz::BPreiseClick() {
    TFPreise dialog(m_dienste, m_preise, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // New prices apply from the next run. The table shown keeps the prices it was computed with,
    // while the label now shows the new ones.
    m_preise = dialog.preise();
    LPreise->setText(PreiseText(m_preise) + QStringLiteral(". ") + NurSechsAus49Text + QLatin1Char('.'));
}

} // namespace kb
