/*
 * Implements the "Meine Scheine" window: a read-only three-column table of the listed tickets,
 * buttons to add, remove, relocate and open them, and a form that edits the selected ticket's play
 * period. Every change goes through speichern. It reads the settings file again, merges in the
 * automatic check's mark, writes the whole list and refreshes the table. Callers keep a copy of
 * the list and restore it when saving fails. Opening a ticket in a tab and opening the balance are
 * left to the two callbacks passed to the constructor.
 */
#include "my_tickets_window.h"

#include "core/date.h"
#include "core/program_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <QColor>
#include <QFont>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace kb {

namespace {
const QLocale deutsch(QLocale::German, QLocale::Germany);

// Dialog settings shared by both file pickers. The start folder is the program's data folder
// unless the caller replaces it, as BSuchenClick does.
DateiDialogOptionen scheinDialog(const QString& titel) {
    DateiDialogOptionen o;
    o.titel = titel;
    o.filter = QStringLiteral("Spielschein-Dateien (*.nkb *.skb);;Normal-Schein (*.nkb);;System-Schein (*.skb)");
    o.standardEndung = QStringLiteral("nkb");
    o.startOrdner = zustand().DatenPfad;
    return o;
}
} // namespace

// Today is stored together with the list because the status column depends on it. The reset makes
// every attached view drop its rows and selection.
void MeineScheineModell::setzen(const QVector<MeinSchein>& scheine, TDate heute) {
    beginResetModel();
    m_scheine = scheine;
    m_heute = heute;
    endResetModel();
}

// A flat table: only the invisible root has rows and columns.
int MeineScheineModell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(m_scheine.size());
}

int MeineScheineModell::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : 3; }

QVariant MeineScheineModell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || index.row() >= m_scheine.size())
        return {};
    const MeinSchein& s = m_scheine[index.row()];
    if (rolle == Qt::DisplayRole) {
        switch (index.column()) {
        case 0: return QFileInfo(s.pfad).fileName();
        case 1: return SpielzeitText(s.zeit);
        // The status is worked out again on every request from the file system and today's date,
        // so a file deleted in the meantime shows as missing whenever the view asks again.
        case 2: return SpielStatus(s, m_heute);
        default: return {};
        }
    }
    if (rolle == Qt::ToolTipRole && index.column() == 0)
        return QDir::toNativeSeparators(s.pfad);
    // Only the missing-file state is drawn in red. Comparing with DateiFehltText ties this check
    // to the text that SpielStatus returns.
    if (rolle == Qt::ForegroundRole && index.column() == 2 && SpielStatus(s, m_heute) == DateiFehltText)
        return QColor(190, 30, 30);
    return {};
}

QVariant MeineScheineModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole)
        return {};
    const QStringList k = {QStringLiteral("Datei"), QStringLiteral("Spielzeit"), QStringLiteral("Stand")};
    // A section outside the three names gets an empty string from QStringList::value.
    return k.value(abschnitt);
}

TFMeineScheine::TFMeineScheine(Dienste& dienste, std::function<void(const QString&)> tabOeffnen,
                               std::function<void()> bilanzOeffnen, QWidget* eltern)
    : QWidget(eltern, Qt::Window), m_dienste(dienste), m_tabOeffnen(std::move(tabOeffnen)),
      m_bilanzOeffnen(std::move(bilanzOeffnen)) {
    setObjectName(QStringLiteral("FMeineScheine"));
    setWindowTitle(FensterTitel());
    // With Qt::Window from the constructor this is a top-level window despite having a parent;
    // closing it deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* titel = new QLabel(QStringLiteral("Meine Scheine"), this);
    QFont f = titel->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    titel->setFont(f);
    layout->addWidget(titel);

    m_modell = new MeineScheineModell(this);
    GScheine = new QTableView(this);
    GScheine->setObjectName(QStringLiteral("GScheine"));
    GScheine->setModel(m_modell);
    GScheine->setSelectionBehavior(QAbstractItemView::SelectRows);
    GScheine->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing happens only in the form below, never in the table.
    GScheine->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GScheine->verticalHeader()->hide();
    GScheine->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    GScheine->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(GScheine, 1);

    auto* knoepfe = new QHBoxLayout;
    // Adds each button to the row in call order, so the stretch added between them pushes Bilanz
    // to the right.
    const auto knopf = [this, knoepfe](const QString& text, const QString& name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        knoepfe->addWidget(b);
        return b;
    };
    BHinzu = knopf(QStringLiteral("Dateien hinzufügen..."), QStringLiteral("BHinzu"));
    BEntfernen = knopf(QStringLiteral("Entfernen"), QStringLiteral("BEntfernen"));
    BSuchen = knopf(QStringLiteral("Datei neu zuordnen..."), QStringLiteral("BSuchen"));
    BOeffnen = knopf(QStringLiteral("Im Tab öffnen"), QStringLiteral("BOeffnen"));
    knoepfe->addStretch(1);
    BBilanz = knopf(QStringLiteral("Bilanz..."), QStringLiteral("BBilanz"));
    layout->addLayout(knoepfe);

    auto* gruppe = new QGroupBox(QStringLiteral("Spielzeit des gewählten Scheins"), this);
    auto* form = new QFormLayout(gruppe);
    LDatei = new QLabel(gruppe);
    LDatei->setObjectName(QStringLiteral("LDatei"));
    form->addRow(QStringLiteral("Datei:"), LDatei);
    EAb = new QDateEdit(gruppe);
    EAb->setObjectName(QStringLiteral("EAb"));
    EAb->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    EAb->setCalendarPopup(true);
    form->addRow(QStringLiteral("Erste Ziehung:"), EAb);
    auto* dauer = new QHBoxLayout;
    CBArt = new QComboBox(gruppe);
    CBArt->setObjectName(QStringLiteral("CBArt"));
    // The item order must match Laufzeit, because the index is cast to and from the enum in zeigen
    // and BUebernehmenClick.
    CBArt->addItems({QStringLiteral("Anzahl Ziehungen"), QStringLiteral("Anzahl Wochen"), QStringLiteral("Dauerschein")});
    EAnzahl = new QSpinBox(gruppe);
    EAnzahl->setObjectName(QStringLiteral("EAnzahl"));
    // Same bounds that SpielzeitPruefen applies to a count.
    EAnzahl->setRange(1, 10000);
    cbEnde = new QCheckBox(QStringLiteral("endet am"), gruppe);
    cbEnde->setObjectName(QStringLiteral("cbEnde"));
    EEnde = new QDateEdit(gruppe);
    EEnde->setObjectName(QStringLiteral("EEnde"));
    EEnde->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    EEnde->setCalendarPopup(true);
    dauer->addWidget(CBArt);
    dauer->addWidget(EAnzahl);
    dauer->addWidget(cbEnde);
    dauer->addWidget(EEnde);
    dauer->addStretch(1);
    form->addRow(QStringLiteral("Dauer:"), dauer);
    CBTage = new QComboBox(gruppe);
    CBTage->setObjectName(QStringLiteral("CBTage"));
    // The index is stored as tage, so this order has to match the values TageText names: both
    // days, Saturday, Wednesday.
    CBTage->addItems({QStringLiteral("Sa. und Mi."), QStringLiteral("Samstag"), QStringLiteral("Mittwoch")});
    auto* tageZeile = new QHBoxLayout;
    tageZeile->addWidget(CBTage);
    tageZeile->addStretch(1);
    BUebernehmen = new QPushButton(QStringLiteral("Übernehmen"), gruppe);
    BUebernehmen->setObjectName(QStringLiteral("BUebernehmen"));
    tageZeile->addWidget(BUebernehmen);
    form->addRow(QStringLiteral("Ziehungstage:"), tageZeile);
    layout->addWidget(gruppe);

    // Index 2 is Dauerschein. It shows the end-date controls in place of the count, and the end
    // date can be edited only while its box is checked.
    const auto artGeaendert = [this] {
        const bool dauerschein = CBArt->currentIndex() == 2;
        EAnzahl->setVisible(!dauerschein);
        cbEnde->setVisible(dauerschein);
        EEnde->setVisible(dauerschein);
        EEnde->setEnabled(cbEnde->isChecked());
    };
    connect(CBArt, &QComboBox::currentIndexChanged, this, artGeaendert);
    connect(cbEnde, &QCheckBox::toggled, this, artGeaendert);
    connect(BHinzu, &QPushButton::clicked, this, &TFMeineScheine::BHinzuClick);
    connect(BEntfernen, &QPushButton::clicked, this, &TFMeineScheine::BEntfernenClick);
    connect(BUebernehmen, &QPushButton::clicked, this, &TFMeineScheine::BUebernehmenClick);
    connect(BSuchen, &QPushButton::clicked, this, &TFMeineScheine::BSuchenClick);
    connect(BOeffnen, &QPushButton::clicked, this, &TFMeineScheine::BOeffnenClick);
    // BOeffnenClick takes no argument and acts on the current row.
    connect(GScheine, &QTableView::doubleClicked, this, &TFMeineScheine::BOeffnenClick);
    connect(BBilanz, &QPushButton::clicked, this, [this] {
        // The callback may be empty; the button then does nothing.
        if (m_bilanzOeffnen)
            m_bilanzOeffnen();
    });
    connect(GScheine->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFMeineScheine::auswahlGeaendert);
    resize(ClientBreite, ClientHoehe);
    // The list is loaded first. With no row selected yet, auswahlGeaendert then disables the form.
    laden();
    artGeaendert();
    auswahlGeaendert();
}

TDate TFMeineScheine::heute() const {
    // Today's date comes from the injected clock; floor keeps it a whole-day value for comparisons
    // with period days.
    return std::floor(ausQDate(m_dienste.uhr->jetzt().date()));
}

void TFMeineScheine::laden() {
    // Replaces the in-memory list with the file's contents and shows each status as of today.
    const MeineScheineGelesen g = MeineScheineLesen(IniDatei(zustand().einstellungenPfad()));
    m_liste = g.liste;
    m_modell->setzen(m_liste.scheine, heute());
    if (!g.hinweise.isEmpty())
        m_dienste.dialoge->warnung(this, g.hinweise.join(QStringLiteral("\r\r")));
}

bool TFMeineScheine::speichern() {
    // Read afresh: the automatic check may have moved its mark meanwhile.
    IniDatei ini(zustand().einstellungenPfad());
    const MeineScheineGelesen aktuell = MeineScheineLesen(ini);
    // The mark only moves forward: the larger of the window's value and the file's value wins. The
    // report belongs to the check, so the file's copy is kept unchanged.
    m_liste.geprueftBis = std::max(m_liste.geprueftBis, aktuell.liste.geprueftBis);
    m_liste.meldungen = aktuell.liste.meldungen;
    MeineScheineSchreiben(ini, m_liste);
    if (const Status s = ini.speichern(); !s) {
        m_dienste.dialoge->fehler(this, s.fehler());
        // After a failed write the list is reloaded from the file so the table matches what is
        // stored, and the caller gets false.
        laden();
        return false;
    }
    // The reset below drops the selection, so the row is noted first and selected again if it
    // still exists. After the last row is removed, nothing is selected.
    const int zeile = aktuelleZeile();
    m_modell->setzen(m_liste.scheine, heute());
    if (zeile >= 0 && zeile < m_liste.scheine.size())
        GScheine->selectRow(zeile);
    // Sent only after a successful write.
    Q_EMIT listeGeaendert();
    return true;
}

int TFMeineScheine::aktuelleZeile() const {
    const QModelIndex i = GScheine->currentIndex();
    // -1 means there is no current row.
    return i.isValid() ? i.row() : -1;
}

void TFMeineScheine::auswahlGeaendert() {
    const int z = aktuelleZeile();
    // The row index may be stale after the list shrank, so it is checked against the list.
    const bool da = z >= 0 && z < m_liste.scheine.size();
    for (QWidget* w : std::initializer_list<QWidget*>{BEntfernen, BSuchen, BOeffnen, BUebernehmen, EAb, CBArt, EAnzahl,
                                                      cbEnde, EEnde, CBTage})
        w->setEnabled(da);
    // zeigen runs after the enabling loop so that it can set EEnde's state from the ticket's end
    // date.
    if (da)
        zeigen(z);
    else
        LDatei->clear();
}

void TFMeineScheine::zeigen(int zeile) {
    const MeinSchein& s = m_liste.scheine[zeile];
    LDatei->setText(QDir::toNativeSeparators(s.pfad));
    EAb->setDate(zuQDate(s.zeit.erste));
    // The cast relies on CBArt listing its items in Laufzeit order. Changing the index fires the
    // artGeaendert handler, which shows or hides the count and end controls.
    CBArt->setCurrentIndex(static_cast<int>(s.zeit.art));
    EAnzahl->setValue(s.zeit.anzahl);
    cbEnde->setChecked(s.zeit.ende.has_value());
    // Without an end the picker shows the first day, so checking the box starts from an end equal
    // to the start, which SpielzeitPruefen accepts.
    EEnde->setDate(zuQDate(s.zeit.ende.value_or(s.zeit.erste)));
    EEnde->setEnabled(s.zeit.ende.has_value());
    // Clamped to the three items, so an out-of-range stored value still selects one of them.
    CBTage->setCurrentIndex(std::clamp(s.zeit.tage, 0, 2));
}

void TFMeineScheine::dateiHinzufuegen(const QString& pfad) {
    // Paths are compared in absolute form, so the same file reached through different relative
    // paths is found as a duplicate.
    const QString absolut = QFileInfo(pfad).absoluteFilePath();
    for (qsizetype i = 0; i < m_liste.scheine.size(); ++i)
        if (m_liste.scheine[i].pfad == absolut) {
            GScheine->selectRow(static_cast<int>(i));
            m_dienste.dialoge->information(
                this, QStringLiteral("\"%1\" steht schon in \"Meine Scheine\".").arg(QFileInfo(pfad).fileName()));
            return;
        }
    // Loading the ticket checks that the file is a readable normal or system ticket before it is
    // listed.
    const BilanzSchein s = ScheinFuerBilanzLaden(absolut);
    if (!s.fehler.isEmpty()) {
        m_dienste.dialoge->fehler(this, s.fehler);
        return;
    }
    MeinSchein m;
    m.pfad = absolut;
    // A new entry plays from the next Wednesday or Saturday, with the Spielzeit defaults: an open
    // Dauerschein on both days.
    m.zeit.erste = NaechsterZiehungstag(heute());
    m_liste.scheine.append(m);
    if (speichern())
        GScheine->selectRow(static_cast<int>(m_liste.scheine.size() - 1));
    else
        m_liste.scheine.removeLast();
}

void TFMeineScheine::BHinzuClick() {
    DateiDialogOptionen o = scheinDialog(QStringLiteral("Spielscheine zu \"Meine Scheine\" hinzufügen"));
    // Multiple selection is allowed. Each file is added and saved on its own, so one rejected file
    // does not stop the rest.
    const QStringList dateien = m_dienste.dateiDialoge->oeffnen(this, o, true);
    for (const QString& d : dateien)
        dateiHinzufuegen(d);
}

void TFMeineScheine::BEntfernenClick() {
    const int z = aktuelleZeile();
    if (z < 0 || z >= m_liste.scheine.size())
        return;
    const QString name = QFileInfo(m_liste.scheine[z].pfad).fileName();
    // Only the list entry is removed; the question tells the user that the file stays.
    if (m_dienste.dialoge->frage(this, QStringLiteral("\"%1\" aus \"Meine Scheine\" entfernen? Die Datei selbst bleibt.")
                                           .arg(name)) != Antwort::Ja)
        return;
    // Snapshot to restore if the write fails.
    const MeineScheine vorher = m_liste;
    m_liste.scheine.removeAt(z);
    if (!speichern())
        m_liste = vorher;
    // Called directly, because the current row may now point past the end or at a different
    // ticket.
    auswahlGeaendert();
}

void TFMeineScheine::BUebernehmenClick() {
    const int z = aktuelleZeile();
    if (z < 0 || z >= m_liste.scheine.size())
        return;
    Spielzeit zeit;
    zeit.erste = ausQDate(EAb->date());
    zeit.art = static_cast<Laufzeit>(CBArt->currentIndex());
    zeit.anzahl = EAnzahl->value();
    // The end is kept only for a Dauerschein whose box is checked. The spin-box count is taken for
    // every kind, and a Dauerschein ignores it.
    if (zeit.art == Laufzeit::Dauerschein && cbEnde->isChecked())
        zeit.ende = ausQDate(EEnde->date());
    zeit.tage = CBTage->currentIndex();
    const QString name = QFileInfo(m_liste.scheine[z].pfad).fileName();
    if (const Status s = SpielzeitPruefen(zeit, name); !s) {
        // Invalid input is reported and nothing changes, neither the list nor the file.
        m_dienste.dialoge->information(this, s.fehler());
        return;
    }
    const MeineScheine vorher = m_liste;
    MeinSchein& m = m_liste.scheine[z];
    // A changed period may end later: its end is worth a new note.
    if (!(m.zeit == zeit))
        m.ablaufGemeldet = false;
    m.zeit = zeit;
    if (!speichern())
        m_liste = vorher;
}

void TFMeineScheine::BSuchenClick() {
    const int z = aktuelleZeile();
    if (z < 0 || z >= m_liste.scheine.size())
        return;
    DateiDialogOptionen o = scheinDialog(QStringLiteral("Neuen Ort der Datei wählen"));
    // The picker opens in the folder where the ticket was last known, not in the data folder.
    o.startOrdner = QFileInfo(m_liste.scheine[z].pfad).absolutePath();
    // Single selection; a cancelled dialog returns an empty list, and nothing changes.
    const QStringList dateien = m_dienste.dateiDialoge->oeffnen(this, o, false);
    if (dateien.isEmpty())
        return;
    const QString neu = QFileInfo(dateien.constFirst()).absoluteFilePath();
    // The new file must load as a ticket before the path is replaced. The play period stays as it
    // was.
    const BilanzSchein s = ScheinFuerBilanzLaden(neu);
    if (!s.fehler.isEmpty()) {
        m_dienste.dialoge->fehler(this, s.fehler);
        return;
    }
    const MeineScheine vorher = m_liste;
    m_liste.scheine[z].pfad = neu;
    if (!speichern())
        m_liste = vorher;
    auswahlGeaendert();
}

void TFMeineScheine::BOeffnenClick() {
    const int z = aktuelleZeile();
    if (z < 0 || z >= m_liste.scheine.size())
        return;
    const MeinSchein& m = m_liste.scheine[z];
    // A missing file is reported, with a hint to relocate it, instead of being opened.
    if (!QFileInfo(m.pfad).isFile()) {
        m_dienste.dialoge->information(
            this, QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.\r\rMit \"Datei neu zuordnen...\" können Sie "
                                 "ihren neuen Ort angeben.")
                      .arg(QDir::toNativeSeparators(m.pfad)));
        return;
    }
    if (m_tabOeffnen)
        m_tabOeffnen(m.pfad);
}

} // namespace kb
