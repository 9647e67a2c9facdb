/*
 * Builds the ticket-evaluation area: a header with the open button and the remember option, a tab
 * widget with one tab per opened file, and buttons to pass a tab on or to close tabs.
 * DateienEinlesen is the single entry point for every file, whether it comes from BOpenClick or
 * from startDateienOeffnen. It numbers the tab from a counter shared by all instances and hands it
 * to normalTabFuellen or systemTabFuellen. Those read the file, lay out the ticket's rows on the
 * left and an AuswertungsPanel fed with the prepared rows on the right, joined by a splitter. Each
 * tab owns its widgets, so deleting a tab deletes its panel too.
 */
#include "ticket_tabs.h"

#include "core/program_state.h"
#include "core/ticket_file.h"
#include "evaluation_panel.h"
#include "ticket_models.h"
#include "ticket_rows.h"
#include "widgets/icons.h"
#include "widgets/row_grid.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace kb {

namespace {

// Shared by every Tippauswertung and only ever increased, so tab numbers, and the object names and
// tags built from them, stay distinct within a run.
int g_tabZaehler = 0;

// The object name is set only when one is given.
QLabel* fettesLabel(const QString& text, QWidget* eltern, const QString& name = {}) {
    auto* l = new QLabel(text, eltern);
    if (!name.isEmpty())
        l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

TippreihenGitter* reihenTabelle(const QVector<Tippreihe>& reihen, const QString& name, QWidget* eltern) {
    auto* t = new TippreihenGitter(eltern);
    t->setObjectName(name);
    t->modell()->aendern([&reihen](TippreihenDaten& d) {
        d.setzeKopf(TippreihenDaten::StandardKopf());
        // Data rows start at 1 after the head is set, hence one row more than reihen holds.
        d.setzeZeilenAnzahl(static_cast<int>(reihen.size()) + 1);
        for (qsizetype i = 0; i < reihen.size(); ++i)
            d.setzeReihe(static_cast<int>(i) + 1, reihen[i]);
    });
    t->modell()->setzeFaktorSpalte(true);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Narrow enough that the evaluation beside it keeps room for whole amounts.
    t->setzeSpaltenBreiten(t->fontMetrics().horizontalAdvance(QStringLiteral("Reihe")) + 12,
                           QFontMetrics(t->font()).horizontalAdvance(QStringLiteral(" Z6")) + 10);
    return t;
}

QString dateiname(const QString& pfad) { return QFileInfo(pfad).fileName(); }

// A long file name gives way to the evaluation beside it, shortened in the middle ("Demo-…in.skb");
// the tool tip has the whole name.
class DateiLabel final : public QLabel {
public:
    DateiLabel(const QString& name, QWidget* eltern) : QLabel(name, eltern), m_name(name) {
        setObjectName(QStringLiteral("LDatei"));
        QFont f = font();
        f.setBold(true);
        setFont(f);
        setToolTip(name);
        // Ignored lets the layout give the label less than its size hint, so a long name cannot
        // widen the left side.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override {
        return {fontMetrics().horizontalAdvance(m_name) + 2, QLabel::sizeHint().height()};
    }
    // The label is never narrower than the word "Datei", the column head above it.
    QSize minimumSizeHint() const override {
        return {fontMetrics().horizontalAdvance(QStringLiteral("Datei")), QLabel::minimumSizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QLabel::resizeEvent(e);
        // The text is re-elided from the full name at each resize, so widening the label brings
        // hidden characters back.
        setText(fontMetrics().elidedText(m_name, Qt::ElideMiddle, width()));
    }

private:
    QString m_name;
};

QLabel* dateiLabel(const QString& name, QWidget* eltern) { return new DateiLabel(name, eltern); }

// The evaluation gets what its result table needs, the ticket's side the rest.
void aufteilen(QSplitter* rahmen, QWidget* links, QWidget* panel) {
    rahmen->addWidget(links);
    rahmen->addWidget(panel);
    // Only the panel takes extra width when the window grows, and neither side can be collapsed
    // away.
    rahmen->setStretchFactor(1, 1);
    rahmen->setCollapsible(0, false);
    rahmen->setCollapsible(1, false);
    // Sizes are shared out in proportion: the panel ends at its minimum, the ticket gets the rest.
    rahmen->setSizes({4 * std::max(links->sizeHint().width(), panel->minimumSizeHint().width()),
                      panel->minimumSizeHint().width()});
}

} // namespace

// Static: it counts the tabs of all instances, and closing tabs does not lower it.
int Tippauswertung::tabZaehler() { return g_tabZaehler; }

Tippauswertung::Tippauswertung(Dienste& dienste, QWidget* eltern) : QWidget(eltern), m_dienste(dienste) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* kopf = new QGridLayout;
    kopf->setVerticalSpacing(2);
    QLabel* titel = fettesLabel(QStringLiteral("Tippauswertung"), this, QStringLiteral("Label2"));
    QFont gross = titel->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.3);
    titel->setFont(gross);
    kopf->addWidget(titel, 0, 0, 1, 3);
    auto* waehlen = new QLabel(QStringLiteral("Tippschein(e) wählen"), this);
    waehlen->setObjectName(QStringLiteral("Label3"));
    kopf->addWidget(waehlen, 1, 0);
    BOpen = new QPushButton(QStringLiteral("Öffnen..."), this);
    BOpen->setObjectName(QStringLiteral("BOpen"));
    kopf->addWidget(BOpen, 1, 1);
    const auto hinweis = [this](const QString& text, const QString& name) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setWordWrap(true);
        QFont klein = l->font();
        klein.setPointSizeF(klein.pointSizeF() * 0.9);
        l->setFont(klein);
        return l;
    };
    kopf->addWidget(hinweis(QStringLiteral("Es können mehrere Scheine zusammen geöffnet werden"), QStringLiteral("Label4")),
                    1, 2);
    cbMerken = new QCheckBox(QStringLiteral("Datei-Auswahl merken und mit Programmstart einlesen"), this);
    cbMerken->setObjectName(QStringLiteral("cbMerken"));
    // Checked until einstellungenUebernehmen loads the saved choice.
    cbMerken->setChecked(true);
    kopf->addWidget(cbMerken, 2, 0, 1, 3);
    kopf->addWidget(hinweis(QStringLiteral("(Das Häkchen muss vor der Auswahl gesetzt werden.) "
                                           "Achtung, alte Einträge werden überschrieben."),
                            QStringLiteral("Label6")),
                    3, 0, 1, 3);
    // Column 2 holds the wrapping hint beside the button and takes the spare width.
    kopf->setColumnStretch(2, 1);
    layout->addLayout(kopf);

    PC1 = new QTabWidget(this);
    PC1->setObjectName(QStringLiteral("PC1"));
    PC1->setDocumentMode(true);
    // A stretch of 1 gives the tab widget all spare height.
    layout->addWidget(PC1, 1);

    auto* unten = new QHBoxLayout;
    BMeine = new QPushButton(QStringLiteral("Zu meinen Scheinen..."), this);
    BMeine->setObjectName(QStringLiteral("BMeine"));
    BMeine->setToolTip(QStringLiteral("Den Schein des gewählten Tabs in \"Meine Scheine\" aufnehmen"));
    unten->addWidget(BMeine);
    unten->addStretch(1);
    auto* schliessen = new QLabel(QStringLiteral("Tabs schließen"), this);
    schliessen->setObjectName(QStringLiteral("Label8"));
    unten->addWidget(schliessen);
    BKr2 = new QPushButton(symbolIcon(Symbol::Schliessen), QString(), this);
    BKr2->setObjectName(QStringLiteral("BKr2"));
    BKr2->setToolTip(QStringLiteral("Ausgewählten Tab mit Schein-Datei schließen."));
    BKr1 = new QPushButton(symbolIcon(Symbol::Schliessen), QStringLiteral("Alle"), this);
    BKr1->setObjectName(QStringLiteral("BKr1"));
    BKr1->setToolTip(QStringLiteral("Alle Tabs mit den Schein-Dateien schließen."));
    unten->addWidget(BKr2);
    unten->addWidget(BKr1);
    layout->addLayout(unten);

    connect(BOpen, &QPushButton::clicked, this, &Tippauswertung::BOpenClick);
    connect(BKr1, &QPushButton::clicked, this, &Tippauswertung::BKr1Click);
    connect(BKr2, &QPushButton::clicked, this, &Tippauswertung::BKr2Click);
    connect(BMeine, &QPushButton::clicked, this, [this] {
        // Nothing is emitted when there is no current tab or when it has no "pfad" property.
        if (const QWidget* tab = PC1->currentWidget(); tab && !tab->property("pfad").toString().isEmpty())
            Q_EMIT zuMeinenScheinen(tab->property("pfad").toString());
    });
}

void Tippauswertung::einstellungenUebernehmen(const AuswertungEinstellungen& e) {
    cbMerken->setChecked(e.merken);
    // The filter index is kept between dialogs and written back in einstellungenEintragen.
    m_filterIndex = e.filterIndex;
}

void Tippauswertung::einstellungenEintragen(AuswertungEinstellungen& e) const {
    e.merken = cbMerken->isChecked();
    e.filterIndex = m_filterIndex;
}

QWidget* Tippauswertung::DateienEinlesen(const QString& pfad) {
    // Pre-increment: the first tab of a run is number 1.
    const int n = ++g_tabZaehler;
    auto* tab = new QWidget(PC1);
    tab->setObjectName(QStringLiteral("Tab%1").arg(n));
    // "tag" keeps the tab number, and "pfad" keeps the full path that the Zu-meinen-Scheinen
    // button sends on.
    tab->setProperty("tag", n);
    tab->setToolTip(QDir::toNativeSeparators(pfad));
    tab->setProperty("pfad", pfad);
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(2, 2, 2, 2);
    // The tab is added before it is filled, and its title is the name without the last suffix, so
    // "a.b.nkb" shows as "a.b".
    PC1->addTab(tab, QFileInfo(pfad).completeBaseName());
    switch (ScheinArtVon(pfad)) {
    case ScheinArt::Normal: normalTabFuellen(tab, n, pfad); break;
    case ScheinArt::System: systemTabFuellen(tab, n, pfad); break;
    // A file of neither kind still gets a tab, which shows only a centred note.
    case ScheinArt::Unbekannt:
        auto* l = new QLabel(KeineScheinDateiText(dateiname(pfad)), tab);
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
        break;
    }
    return tab;
}

void Tippauswertung::normalTabFuellen(QWidget* tab, int n, const QString& pfad) {
    const Result<NormalScheinDatei> schein = NormalscheinLesen(pfad);
    // A read error or an empty file is reported, but the tab is still built, from an empty ticket
    // when there was an error.
    if (!schein.ok())
        m_dienste.dialoge->fehler(this, schein.fehler());
    else if (schein->reihen.isEmpty())
        m_dienste.dialoge->information(this, KeineTippreihenText(dateiname(pfad)));
    const NormalScheinDatei daten = schein.ok() ? *schein : NormalScheinDatei{};

    auto* rahmen = new QSplitter(tab);
    rahmen->setObjectName(QStringLiteral("fr%1").arg(n));
    rahmen->setProperty("klasse", QStringLiteral("TFFrScheineN"));
    auto* links = new QWidget(rahmen);
    auto* l = new QGridLayout(links);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Datei"), links), 0, 0);
    l->addWidget(new QLabel(QStringLiteral("SZ"), links), 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Reihenanzahl"), links), 0, 2);
    l->addWidget(dateiLabel(dateiname(pfad), links), 1, 0);
    // A negative SZ shows as an empty label.
    l->addWidget(fettesLabel(daten.SZ >= 0 ? QString::number(daten.SZ) : QString(), links, QStringLiteral("LSZ")), 1, 1);
    l->addWidget(fettesLabel(QString::number(daten.reihen.size()), links, QStringLiteral("LReihen")), 1, 2);
    QVector<Tippreihe> reihen;
    for (const TNormalSchein& r : daten.reihen)
        reihen.push_back(r.WZ);
    TippreihenGitter* tabelle = reihenTabelle(reihen, QStringLiteral("G3"), links);
    l->addWidget(tabelle, 2, 0, 1, 3);
    l->setRowStretch(2, 1);
    // Malformed rows count with their valid cells; the tab says which they are.
    const QVector<int> ungueltig = UngueltigeReihen(daten);
    if (!ungueltig.isEmpty()) {
        const QString hinweis = UngueltigeReihenText(dateiname(pfad), ungueltig);
        tabelle->modell()->setzeZeilenMarken(
            ungueltig, QStringLiteral("Ungültige Reihe: gewertet werden ihre Zahlen von 1 bis 49, jede einmal."));
        auto* marke = new QLabel(hinweis, links);
        marke->setObjectName(QStringLiteral("LUngueltig"));
        marke->setWordWrap(true);
        marke->setStyleSheet(QStringLiteral("color: #b00000;"));
        l->addWidget(marke, 3, 0, 1, 3);
    }

    // false here and true in systemTabFuellen tell the panel which kind of ticket it evaluates.
    auto* panel = new AuswertungsPanel(false, m_dienste, rahmen);
    panel->setSchein(NormalscheinAlsAuswertung(daten));
    aufteilen(rahmen, links, panel);
    tab->layout()->addWidget(rahmen);
}

void Tippauswertung::systemTabFuellen(QWidget* tab, int n, const QString& pfad) {
    const Result<SystemScheinDatei> schein = SystemscheinLesen(pfad);
    // Reporting works as for normal tickets: the tab is built even after an error.
    if (!schein.ok())
        m_dienste.dialoge->fehler(this, schein.fehler());
    else if (schein->felder.isEmpty())
        m_dienste.dialoge->information(this, KeineSystemfelderText(dateiname(pfad)));
    const SystemScheinDatei daten = schein.ok() ? *schein : SystemScheinDatei{};

    auto* rahmen = new QSplitter(tab);
    rahmen->setObjectName(QStringLiteral("fr%1").arg(n));
    rahmen->setProperty("klasse", QStringLiteral("TFFrScheineS"));
    auto* links = new QWidget(rahmen);
    auto* l = new QGridLayout(links);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Datei"), links), 0, 0);
    l->addWidget(new QLabel(QStringLiteral("SZ"), links), 0, 1);
    l->addWidget(dateiLabel(dateiname(pfad), links), 1, 0);
    l->addWidget(fettesLabel(daten.SZ >= 0 ? QString::number(daten.SZ) : QString(), links, QStringLiteral("LSZ")), 1, 1);
    auto* seiten = new QTabWidget(links);
    seiten->setObjectName(QStringLiteral("PCSys"));
    l->addWidget(seiten, 2, 0, 1, 2);
    l->setRowStretch(2, 1);

    auto* ueberblick = new QWidget(seiten);
    auto* ul = new QVBoxLayout(ueberblick);
    ul->setContentsMargins(2, 2, 2, 2);
    ul->setSpacing(1);
    // The overview scrolls sideways rather than pushing the evaluation out of the window.
    auto* ueberblickRollen = new QScrollArea(seiten);
    ueberblickRollen->setObjectName(QStringLiteral("SBUeberblick"));
    // With widgetResizable, the frames take the viewport's width until their contents need more,
    // and then the area scrolls.
    ueberblickRollen->setWidgetResizable(true);
    ueberblickRollen->setFrameShape(QFrame::NoFrame);
    ueberblickRollen->setWidget(ueberblick);
    seiten->addTab(ueberblickRollen, QStringLiteral("Überblick"));

    const QVector<FeldAnsicht> felder = FelderAufloesen(daten);
    // All MaxFelder frames are built even when the file holds fewer fields; frames for missing
    // fields stay blank, with a disabled button.
    for (int i = 1; i <= SystemScheinDatei::MaxFelder; ++i) {
        auto* ansicht = new QFrame(ueberblick);
        // Example: tab 3, field 2 gives frView3002; the detail page of that field uses the same
        // number as its tag.
        ansicht->setObjectName(QStringLiteral("frView%1").arg(n * 1000 + i));
        ansicht->setFrameStyle(QFrame::StyledPanel);
        // As high as its contents need: a fixed height let the button run into the labels.
        ansicht->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        auto* al = new QGridLayout(ansicht);
        al->setContentsMargins(4, 2, 4, 2);
        al->setVerticalSpacing(0);
        al->setHorizontalSpacing(4);
        al->addWidget(new QLabel(QStringLiteral("Reihen:"), ansicht), 0, 0);
        al->addWidget(new QLabel(QStringLiteral("Feld:"), ansicht), 0, 2);
        al->addWidget(new QLabel(QStringLiteral("System:"), ansicht), 0, 4);
        QLabel* lReihen = fettesLabel({}, ansicht, QStringLiteral("LReihen"));
        QLabel* lFeld = fettesLabel({}, ansicht, QStringLiteral("LFeld"));
        QLabel* lSystem = fettesLabel({}, ansicht, QStringLiteral("LSystem"));
        al->addWidget(lReihen, 0, 1);
        al->addWidget(lFeld, 0, 3);
        al->addWidget(lSystem, 0, 5);
        auto* reihenZeigen = new QPushButton(QStringLiteral("Reihen zeigen"), ansicht);
        reihenZeigen->setObjectName(QStringLiteral("BReihen"));
        reihenZeigen->setProperty("tag", i);
        al->addWidget(reihenZeigen, 0, 6, 2, 1, Qt::AlignVCenter);
        auto* lZahlen = new QLabel(ansicht);
        lZahlen->setObjectName(QStringLiteral("LZahlen"));
        lZahlen->setWordWrap(true);
        lZahlen->setToolTip(QStringLiteral("Tippzahlen"));
        QFont klein = lZahlen->font();
        klein.setPointSizeF(klein.pointSizeF() * 0.85);
        lZahlen->setFont(klein);
        al->addWidget(lZahlen, 1, 0, 1, 6);
        al->setColumnStretch(5, 1);
        ul->addWidget(ansicht);

        // No detail page is added for a missing field, so its button stays disabled and
        // unconnected.
        if (i > felder.size()) {
            reihenZeigen->setEnabled(false);
            continue;
        }
        const FeldAnsicht& feld = felder[i - 1];
        QStringList zahlen;
        for (std::uint8_t z : feld.zahlen)
            zahlen.append(QString::number(z));
        lZahlen->setText(zahlen.join(QLatin1Char(' ')));
        lFeld->setText(QString::number(i));
        lSystem->setText(feld.systemName);
        // An invalid field shows its stored numbers and its marked system name, but no row count.
        lReihen->setText(feld.gueltig ? QString::number(feld.reihenAnzahl) : QString());

        const int tag = i + n * 1000;
        auto* seite = new QWidget(seiten);
        seite->setObjectName(QStringLiteral("frGrid%1").arg(tag));
        seite->setProperty("tag", tag);
        auto* sl = new QVBoxLayout(seite);
        sl->setContentsMargins(0, 0, 0, 0);
        // An invalid field still gets a page, which holds only the table head because its rows are
        // empty.
        sl->addWidget(reihenTabelle(feld.reihen, QStringLiteral("GridDetail%1").arg(tag), seite));
        const int seitenIndex = seiten->addTab(seite, feld.systemName);
        // The index is captured at addTab and stays valid because pages are only ever appended;
        // the connection ends when seiten is destroyed.
        connect(reihenZeigen, &QPushButton::clicked, seiten, [seiten, seitenIndex] { seiten->setCurrentIndex(seitenIndex); });
    }
    // The stretch keeps the frames at the top instead of spreading them over the height.
    ul->addStretch(1);

    auto* panel = new AuswertungsPanel(true, m_dienste, rahmen);
    // Every resolved field goes in, invalid fields too, each as its own field of the evaluation.
    panel->setSchein(SystemscheinAlsAuswertung(daten.SZ, felder));
    aufteilen(rahmen, links, panel);
    tab->layout()->addWidget(rahmen);
}

void Tippauswertung::startDateienOeffnen(const AuswertungEinstellungen& e) {
    // Remembered files take precedence: a missing one is reported and skipped, and the demo files
    // are not opened even if none of the remembered files exists.
    if (!e.dateien.isEmpty()) {
        for (const QString& pfad : e.dateien) {
            if (QFileInfo::exists(pfad))
                DateienEinlesen(pfad);
            else
                m_dienste.dialoge->information(this, QStringLiteral("Die mit dem Programmstart zu ladende Datei ") +
                                                         QDir::toNativeSeparators(pfad) +
                                                         QStringLiteral("\r\r wurde nicht gefunden."));
        }
        return;
    }
    for (const QString& name : {QStringLiteral("Demo-Systemschein.skb"), QStringLiteral("Demo-Normalschein.nkb")}) {
        // DatenPfad is joined without a separator, so it must end with one.
        const QString pfad = zustand().DatenPfad + name;
        if (QFileInfo::exists(pfad))
            DateienEinlesen(pfad);
    }
}

void Tippauswertung::BOpenClick() {
    DateiDialogOptionen o;
    o.titel = QStringLiteral("Spielschein-Datei einlesen");
    o.filter = QStringLiteral("Normal-Schein (*.nkb);;System-Schein (*.skb);;Spielschein-Dateien (*.nkb *.skb)");
    o.standardEndung = QStringLiteral("nkb");
    o.startOrdner = zustand().DatenPfad;
    // The dialog reads and updates the filter index in o; the new index is kept only when files
    // were chosen.
    o.filterIndex = m_filterIndex;
    const QStringList dateien = m_dienste.dateiDialoge->oeffnen(this, o, true);
    if (dateien.isEmpty())
        return;
    m_filterIndex = o.filterIndex;
    // The choice is saved before the files are opened, replacing earlier entries; a save error is
    // reported, and opening goes on.
    if (cbMerken->isChecked()) {
        IniDatei ini(zustand().einstellungenPfad());
        DateiauswahlMerken(ini, dateien);
        if (const Status s = ini.speichern(); !s)
            m_dienste.dialoge->fehler(this, s.fehler());
    }
    // Updates are paused while several tabs are built so the widget is redrawn once, and the last
    // new tab becomes current.
    PC1->setUpdatesEnabled(false);
    QWidget* letzter = nullptr;
    for (const QString& pfad : dateien)
        letzter = DateienEinlesen(pfad);
    PC1->setUpdatesEnabled(true);
    if (letzter)
        PC1->setCurrentWidget(letzter);
}

void Tippauswertung::BKr1Click() {
    // removeTab does not delete the page, so each page is deleted here, working from the last tab
    // backwards.
    while (PC1->count() > 0) {
        QWidget* w = PC1->widget(PC1->count() - 1);
        PC1->removeTab(PC1->count() - 1);
        delete w;
    }
}

void Tippauswertung::BKr2Click() {
    // Nothing is done without tabs; otherwise the current tab is removed and its page deleted.
    if (PC1->count() == 0)
        return;
    const int t = PC1->currentIndex();
    QWidget* w = PC1->widget(t);
    PC1->removeTab(t);
    delete w;
    // The tab before the closed one becomes current: closing index 2 of four selects index 1, and
    // closing index 0 selects the new first tab. With one tab left, QTabWidget already shows it.
    if (PC1->count() > 1)
        PC1->setCurrentIndex(qMax(0, t - 1));
}

} // namespace kb
