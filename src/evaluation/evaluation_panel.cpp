/*
 * Builds a tab that evaluates a ticket, m_schein, against a chosen range of stored draws and shows
 * one table line per result plus the highest and total wins. Combo1 picks the newest draw of the
 * range, cbBack with combo2 reaches back to an earlier one, and the radio group restricts the
 * weekdays; BStartClick turns these into a ZiehungsWahl and the draws from ZiehungenWaehlen. Small
 * jobs run at once; from HintergrundAb on, the work runs through QtConcurrent on copies, with a
 * shared abort flag, and a watcher hands the result to ergebnisZeigen. m_system chooses between
 * the system and normal ticket settings and column layouts.
 */
#include "evaluation_panel.h"

#include "core/date.h"
#include "core/money.h"
#include "core/program_state.h"
#include "statistics/draw_changes.h"
#include "ticket_models.h"
#include "widgets/icons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace kb {

AuswertungsPanel::AuswertungsPanel(bool system, Dienste& dienste, QWidget* eltern)
    : QWidget(eltern), m_system(system), m_dienste(dienste) {
    const Programmzustand& z = zustand();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* titel = new QLabel(QStringLiteral("Auswertung für eine oder mehrere Ziehungen"), this);
    titel->setObjectName(QStringLiteral("Label2"));
    QFont fett = titel->font();
    fett.setBold(true);
    titel->setFont(fett);
    titel->setWordWrap(true);
    layout->addWidget(titel);

    auto* wahl = new QGridLayout;
    auto* fuer = new QLabel(QStringLiteral("Für den bzw. vom"), this);
    fuer->setObjectName(QStringLiteral("Label3"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    cbBack = new QCheckBox(QStringLiteral("zurück bis zum"), this);
    cbBack->setObjectName(QStringLiteral("cbBack"));
    combo2 = new QComboBox(this);
    combo2->setObjectName(QStringLiteral("combo2"));
    for (QComboBox* c : {Combo1, combo2}) {
        c->setMaxVisibleItems(16);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        c->setFont(fett);
    }
    // Filled before the connect and again on every notice, so the lists always match GewZahlen.
    ziehungslistenFuellen();
    // A tab opened before the history arrived, or before a draw was added, deleted or restored,
    // offers the draws of now.
    connect(&Ziehungsmeldungen::instanz(), &Ziehungsmeldungen::gewZahlenGeaendert, this,
            &AuswertungsPanel::ziehungslistenFuellen);
    wahl->addWidget(fuer, 0, 0);
    wahl->addWidget(Combo1, 0, 1);
    wahl->addWidget(cbBack, 1, 0);
    wahl->addWidget(combo2, 1, 1);
    layout->addLayout(wahl);

    auto* tage = new QGroupBox(QStringLiteral("Ziehungstag(e)"), this);
    tage->setObjectName(QStringLiteral("RGTage"));
    auto* tageLayout = new QHBoxLayout(tage);
    tageLayout->setContentsMargins(6, 2, 6, 2);
    tageLayout->setSpacing(4);
    RGTage = new QButtonGroup(this);
    const QStringList tageTexte = {QStringLiteral("Sa. und Mi."), QStringLiteral("Samstag"), QStringLiteral("Mittwoch")};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(tageTexte[i], tage);
        r->setObjectName(QStringLiteral("RGTage%1").arg(i));
        RGTage->addButton(r, i);
        tageLayout->addWidget(r);
    }
    // A stored value outside 0..2 selects nothing and evaluates as both days.
    const int gewaehlt = m_system ? z.SZiehung : z.NZiehung;
    if (QAbstractButton* b = RGTage->button(gewaehlt))
        b->setChecked(true);
    // Each click is stored in the program state at once, under the setting of this panel's ticket
    // kind.
    connect(RGTage, &QButtonGroup::idClicked, this, [this](int id) {
        (m_system ? zustand().SZiehung : zustand().NZiehung) = id;
    });
    BStart = new QPushButton(QStringLiteral("Start"), this);
    BStart->setObjectName(QStringLiteral("BStart"));
    // Narrower than the style's smallest push button, so the date lists keep their room.
    BStart->setMinimumWidth(BStart->fontMetrics().horizontalAdvance(BStart->text()) + 24);
    wahl->addWidget(BStart, 2, 1);
    layout->addWidget(tage);

    m_modell = new ErgebnisModell(m_system, z.LandesFormat, this);
    m_tabelle = new QTableView(this);
    m_tabelle->setObjectName(m_system ? QStringLiteral("G4a") : QStringLiteral("G3a"));
    m_tabelle->setModel(m_modell);
    m_tabelle->verticalHeader()->hide();
    m_tabelle->verticalHeader()->setDefaultSectionSize(17);
    m_tabelle->setSelectionMode(QAbstractItemView::NoSelection);
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabelle->horizontalHeader()->setStretchLastSection(true);
    m_tabelle->horizontalHeader()->setMinimumSectionSize(20);
    spaltenBreitenSetzen();
    layout->addWidget(m_tabelle, 1);

    auto* summen = new QGridLayout;
    const auto wert = [this, &fett](const QString& name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setFont(fett);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    LHGew = wert(QStringLiteral("LHGew"));
    LHGewWann = wert(QStringLiteral("LHGewWann"));
    LGesGewinn = wert(QStringLiteral("LGesGewinn"));
    // 0 stands for "no highest win"; BZeigClick does nothing then.
    LHGewWann->setProperty("tag", 0);
    BZeig = new QPushButton(symbolIcon(Symbol::SystemWahl), QString(), this);
    BZeig->setObjectName(QStringLiteral("BZeig"));
    BZeig->setToolTip(QStringLiteral("Höchsten Gewinn in der Liste zeigen"));
    // One figure per line: the panel stays narrow enough for a system ticket's tab.
    summen->addWidget(new QLabel(QStringLiteral("Höchstgewinn:"), this), 0, 0);
    summen->addWidget(LHGew, 0, 1);
    summen->addWidget(new QLabel(QStringLiteral("am:"), this), 1, 0);
    summen->addWidget(LHGewWann, 1, 1);
    summen->addWidget(BZeig, 1, 2);
    summen->addWidget(new QLabel(QStringLiteral("Gesamtgewinn"), this), 2, 0);
    summen->addWidget(LGesGewinn, 2, 1);
    summen->setColumnStretch(3, 1);
    layout->addLayout(summen);
    m_hinweisGeschaetzt = new QLabel(GeschaetztHinweis, this);
    m_hinweisGeschaetzt->setObjectName(QStringLiteral("LGeschaetzt"));
    m_hinweisGeschaetzt->setWordWrap(true);
    m_hinweisGeschaetzt->setVisible(false);
    layout->addWidget(m_hinweisGeschaetzt);

    connect(BStart, &QPushButton::clicked, this, &AuswertungsPanel::BStartClick);
    connect(BZeig, &QPushButton::clicked, this, &AuswertungsPanel::BZeigClick);
}

AuswertungsPanel::~AuswertungsPanel() {
    // A closed tab stops its evaluation; the worker holds its own copies of the data.
    if (m_abbruch)
        m_abbruch->store(true);
    // Waits for the running worker so it does not outlive the panel or its watcher.
    if (m_waechter)
        m_waechter->waitForFinished();
}

// Column widths depend on the ticket's field names and row counts, so they are set again for each
// ticket.
void AuswertungsPanel::setSchein(AuswertungsSchein schein) {
    m_schein = std::move(schein);
    spaltenBreitenSetzen();
}

void AuswertungsPanel::spaltenBreitenSetzen() {
    // Every column as wide as the widest text it can get (not only the texts of now), so that
    // the panel claims room for a whole amount before the first evaluation.
    QFont fett = m_tabelle->font();
    fett.setBold(true);
    const QFontMetrics fm(fett);
    const QLocale& l = zustand().LandesFormat;
    const QString datum = DatumText(QDate(2000, 12, 30), l);
    // At least 1, so a ticket without fields still gets a row column.
    qsizetype reihen = 1;
    QStringList namen{QStringLiteral("---")};
    for (const AuswertungsFeld& f : m_schein.felder) {
        reihen = std::max(reihen, f.reihen.size());
        namen.append(f.name);
    }
    QStringList muster{m_system ? datum : datum + QStringLiteral(" (Sa)")};
    // Only system tickets have a column for field names; "---" is among them as a sample.
    if (m_system)
        muster.append(namen);
    // Row numbers are sized for at least three digits: 999 when no field has more rows.
    muster << QStringLiteral("6 + SZ") << QString::number(std::max<qsizetype>(reihen, 999))
           << GewinnText(99'999'999 * GeldProEuro + 9'900, true, l);
    // What the item delegate adds to a text, and two pixels to spare.
    const int polster = 2 * (m_tabelle->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_tabelle) + 1) + 2;
    QHeaderView* kopf = m_tabelle->horizontalHeader();
    QList<int> breiten(m_modell->columnCount({}), 0);
    // Example for a system ticket with namen = {"---", "A", "B"}: i = 0 is the date in column 0, i
    // = 1..3 go to column 1, and i = 4, 5, 6 go to columns 2, 3, 4.
    for (qsizetype i = 0; i < muster.size(); ++i) {
        // System: date, names..., class, row, amount; the names share column 1.
        const int spalte = !m_system ? static_cast<int>(i)
                           : i == 0 ? 0
                           : i <= namen.size() ? 1
                                               : static_cast<int>(i - namen.size() + 1);
        breiten[spalte] = std::max(breiten[spalte], fm.horizontalAdvance(muster[i]) + polster);
    }
    int summe = 0;
    // Each column is at least as wide as its header wants; the last one stretches to fill the
    // table, all others are fixed.
    for (int s = 0; s < breiten.size(); ++s) {
        const int breite = std::max(breiten[s], kopf->sectionSizeHint(s));
        kopf->setSectionResizeMode(s, s + 1 < breiten.size() ? QHeaderView::Fixed : QHeaderView::Stretch);
        m_tabelle->setColumnWidth(s, breite);
        summe += breite;
    }
    // Wide enough for all columns, the vertical scroll bar, both frame edges and two pixels more.
    m_tabelle->setMinimumWidth(summe + m_tabelle->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tabelle) +
                               2 * m_tabelle->frameWidth() + 2);
}

void AuswertungsPanel::ziehungslistenFuellen() {
    const Programmzustand& z = zustand();
    QStringList daten;
    daten.reserve(z.GewZahlen.size());
    for (const TGewZahlen& g : z.GewZahlen)
        daten.append(DatumText(g.datum, z.LandesFormat));
    // The chosen dates stay chosen; "the newest draw" stays the newest, also when a newer one arrives.
    const bool neuesteGewaehlt = Combo1->count() == 0 || Combo1->currentIndex() == Combo1->count() - 1;
    // Read before the lists are cleared, which empties the current texts.
    const QString bis = Combo1->currentText();
    const QString von = combo2->currentText();
    const int letzte = static_cast<int>(daten.size()) - 1;
    for (QComboBox* c : {Combo1, combo2}) {
        // Blocked so clearing and refilling send no index changes while the choice is being
        // restored.
        const QSignalBlocker sperre(c);
        c->clear();
        c->addItems(daten);
    }
    // A date is looked up by its text; one no longer present falls back to the newest draw.
    const int bisIndex = neuesteGewaehlt ? -1 : static_cast<int>(daten.lastIndexOf(bis));
    Combo1->setCurrentIndex(bisIndex >= 0 ? bisIndex : letzte);
    const int vonIndex = von.isEmpty() ? -1 : static_cast<int>(daten.lastIndexOf(von));
    // combo2 defaults to the draw before the newest; with one draw that is -1, and with none both
    // lists stay unselected.
    combo2->setCurrentIndex(vonIndex >= 0 ? vonIndex : std::max(letzte - 1, -1));
}

void AuswertungsPanel::ergebnisLeeren() {
    m_hinweisGeschaetzt->setVisible(false);
    LHGew->clear();
    LHGewWann->clear();
    LGesGewinn->clear();
    LHGewWann->setProperty("tag", 0);
}

// A second Start while a job runs is ignored; BStart is also disabled then.
void AuswertungsPanel::BStartClick() {
    if (m_laeuft)
        return;
    LHGewWann->setProperty("tag", 0);
    const Programmzustand& z = zustand();
    // When no radio button is checked, the stored setting for this ticket kind decides.
    const int tage = RGTage->checkedId() >= 0 ? RGTage->checkedId() : (m_system ? z.SZiehung : z.NZiehung);
    const ZiehungsWahl wahl{tage, cbBack->isChecked(), combo2->currentIndex(), Combo1->currentIndex()};
    Result<QVector<TGewAusw>> ziehungen = ZiehungenWaehlen(z.GewZahlen, wahl, z.LandesFormat);
    if (!ziehungen.ok()) {
        ergebnisLeeren();
        m_dienste.dialoge->information(this, ziehungen.fehler());
        return;
    }
    qint64 reihen = 0;
    for (const AuswertungsFeld& f : m_schein.felder)
        reihen += f.reihen.size();
    // Work counts rows times draws: 100 rows over 50 draws give 5000, compared with HintergrundAb
    // to choose foreground or worker.
    const qint64 aufwand = reihen * ziehungen->size();
    if (aufwand < HintergrundAb) {
        ergebnisZeigen(Auswerten(m_schein, std::move(ziehungen).wert(), QuotenSuche(z.QuotenListe)));
        return;
    }
    m_laeuft = true;
    BStart->setEnabled(false);
    BStart->setText(QStringLiteral("Läuft..."));
    // A fresh flag for each run; the destructor sets the one of the latest run.
    m_abbruch = std::make_shared<std::atomic<bool>>(false);
    // The watcher and its connection are made once and reused, so finished is handled once per
    // run.
    if (!m_waechter) {
        m_waechter = new QFutureWatcher<AuswertungsErgebnis>(this);
        connect(m_waechter, &QFutureWatcher<AuswertungsErgebnis>::finished, this, [this] {
            m_laeuft = false;
            BStart->setEnabled(true);
            BStart->setText(QStringLiteral("Start"));
            AuswertungsErgebnis e = m_waechter->result();
            // An aborted run leaves the previous result in view.
            if (!e.abgebrochen)
                ergebnisZeigen(std::move(e));
        });
    }
    m_waechter->setFuture(QtConcurrent::run(
        [schein = m_schein, liste = std::move(ziehungen).wert(), quoten = z.QuotenListe, abbruch = m_abbruch] {
            return Auswerten(schein, liste, QuotenSuche(quoten), abbruch.get());
        }));
}

void AuswertungsPanel::ergebnisZeigen(AuswertungsErgebnis e) {
    const QLocale& locale = zustand().LandesFormat;
    QStringList namen;
    for (const AuswertungsFeld& f : m_schein.felder)
        namen.append(f.name);
    LGesGewinn->setText(GesamtgewinnText(e.gesamt, e.gesamtGeschaetzt, locale));
    LHGew->setText(HoechstgewinnText(e, locale));
    // The hint appears when the total holds estimated amounts, or when the highest win is
    // estimated and a line for it exists.
    m_hinweisGeschaetzt->setVisible(e.gesamtGeschaetzt > 0 || (e.hoechstGeschaetzt && e.hoechstZeile > 0));
    LHGewWann->setText(e.hoechstDatum);
    LHGewWann->setProperty("tag", e.hoechstZeile);
    m_modell->setzen(std::move(e), namen);
    // Emitted after the labels and the model hold the new result.
    Q_EMIT auswertungFertig();
}

void AuswertungsPanel::BZeigClick() {
    // The stored line number counts from 1; 0 or less means there is no highest win to show.
    const int zeile = LHGewWann->property("tag").toInt();
    if (zeile <= 0)
        return;
    // The winning line sits a few lines below the top, so its neighbours stay in view.
    const QModelIndex ziel = m_modell->index(qMax(0, zeile - 1 - 6), 0);
    m_tabelle->scrollTo(ziel, QAbstractItemView::PositionAtTop);
    m_tabelle->viewport()->update();
}

} // namespace kb
