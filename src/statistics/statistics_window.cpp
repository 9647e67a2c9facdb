/*
 * Builds the statistics window: a navigation bar above two tabs, the first holding the frames of
 * categories 0, 1 and 2 side by side in a scroll area, the second the popularity page. Frame 0
 * leads: while its parallel checkbox is checked, its selection, its searches and its resets are
 * repeated in frames 1 and 2. A notice of changed draws refills all frames and refreshes the
 * popularity page. The checkbox state is read from the settings file when the program shows the
 * window and written back when it closes.
 */
#include "statistics_window.h"

#include "core/ini_file.h"
#include "core/program_state.h"
#include "draw_changes.h"
#include "evaluation/navigation_bar.h"
#include "evaluation/window_router.h"
#include "popularity/popularity_page.h"
#include "statistics_frame.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kb {

namespace {
const QString Abschnitt = QStringLiteral("Statistik");
const QString SchluesselParallel = QStringLiteral("Parallelauswertung");
} // namespace

TFStatistik::TFStatistik(Dienste& dienste, Fensterverwaltung& router, QWidget* eltern)
    : QWidget(eltern, Qt::Window), m_dienste(dienste), m_router(router) {
    setObjectName(QStringLiteral("FStatistik"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(FensterTitel());

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    using K = NavigationsLeiste::Knopf;
    m_navigation =
        new NavigationsLeiste(this, m_dienste, m_router, HilfeKontext,
                              {K::Schliessen, K::Normalschein, K::Systemschein, K::NueberK, K::Hilfe,
                               K::Rechner, K::SystemWahl, K::Update, K::Kalender, K::Quoten, K::Druck});
    haupt->addWidget(m_navigation);

    // The draw statistics on the first page, the crowd's favourite numbers on the second.
    PCSeiten = new QTabWidget(this);
    PCSeiten->setObjectName(QStringLiteral("PCSeiten"));
    PCSeiten->setDocumentMode(true);
    // The three frames need more than a laptop screen: there they scroll.
    auto* rollen = new QScrollArea(PCSeiten);
    rollen->setObjectName(QStringLiteral("SBRahmen"));
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    auto* ziehungen = new QWidget(rollen);
    auto* zeile = new QHBoxLayout(ziehungen);
    // The tab pane's own frame takes 2 pixels a side: the frames keep their width.
    zeile->setContentsMargins(2, 4, 2, 4);
    zeile->setSpacing(1);
    // Category k goes to m_rahmen[k]; rahmen(0) is the leading frame that the parallel logic
    // reads.
    for (int k = 0; k < 3; ++k) {
        auto* r = new TFfrStatistik(k, m_dienste, ziehungen);
        m_rahmen[static_cast<std::size_t>(k)] = r;
        zeile->addWidget(r);
        connect(r, &TFfrStatistik::downloadbereichGewuenscht, this, &TFStatistik::downloadbereichOeffnen);
    }
    rollen->setWidget(ziehungen);
    PCSeiten->addTab(rollen, QStringLiteral("Ziehungen"));
    m_beliebtheit = new BeliebtheitsSeite(PCSeiten);
    PCSeiten->addTab(m_beliebtheit, QStringLiteral("Beliebtheit"));
    PCSeiten->setTabToolTip(1, QStringLiteral("Welche Zahlen die Mitspieler bevorzugen, geschätzt aus den echten "
                                              "Quoten"));
    haupt->addWidget(PCSeiten, 1);

    TFfrStatistik* alle = rahmen(0);
    connect(alle->parallel(), &QCheckBox::clicked, this, &TFStatistik::cbAuchClick);
    // While parallel is on, each selection click in frame 0 is copied at once.
    connect(alle, &TFfrStatistik::auswahlGeaendert, this, [this] {
        if (parallel())
            Gleichklang();
    });
    // Frame 0 has already searched when this arrives. The selection is copied first so that frames
    // 1 and 2 search for the same numbers, each over its own period.
    connect(alle, &TFfrStatistik::sucheAusgefuehrt, this, [this] {
        if (!parallel())
            return;
        Gleichklang();
        rahmen(1)->suchen();
        rahmen(2)->suchen();
    });
    connect(alle, &TFfrStatistik::sucheGeleert, this, [this] {
        if (!parallel())
            return;
        rahmen(1)->sucheZuruecksetzen();
        rahmen(2)->sucheZuruecksetzen();
    });
    // A draw added, corrected or downloaded meanwhile shows at once.
    connect(&Ziehungsmeldungen::instanz(), &Ziehungsmeldungen::gewZahlenGeaendert, this,
            &TFStatistik::neuFuellen);
    connect(&Ziehungsmeldungen::instanz(), &Ziehungsmeldungen::gewZahlenGeaendert, m_beliebtheit,
            &BeliebtheitsSeite::aktualisieren);

    // The frames are filled while their ready flags are still false, so filling runs no period
    // handler; only afterwards do period changes start recounts.
    neuFuellen();
    for (TFfrStatistik* r : m_rahmen)
        r->setBereit(true);
    m_bereit = true;
    resize(3 * TFfrStatistik::Breite + 10, ClientHoehe);
}

// Only frame 0 has the checkbox, so the state is always read from there.
bool TFStatistik::parallel() const {
    return rahmen(0)->parallel()->isChecked();
}

void TFStatistik::neuFuellen() {
    for (TFfrStatistik* r : m_rahmen)
        r->fuellen();
}

// Turning parallel on copies the current selection at once; turning it off leaves frames 1 and 2
// as they are.
void TFStatistik::cbAuchClick() {
    if (parallel())
        Gleichklang();
}

// Results already shown in frames 1 and 2 are not searched again here; only the selection changes.
void TFStatistik::Gleichklang() {
    const ZahlenMenge m = rahmen(0)->auswahl().menge();
    rahmen(1)->auswahlUebernehmen(m);
    rahmen(2)->auswahlUebernehmen(m);
}

// Opening the update window replaces this one: DownloadFragen is cleared, the update window opens
// and this window closes, which deletes it.
void TFStatistik::downloadbereichOeffnen() {
    zustand().DownloadFragen = false;
    m_router.oeffne(QStringLiteral("FUpdate"));
    close();
}

// Only a show started by the program reloads the setting; a spontaneous show from the window
// system leaves the checkbox as the user set it.
void TFStatistik::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

// Without a settings file the checkbox keeps its current state; with one, a missing key counts as
// checked. setChecked emits no clicked signal, so loading the setting does not copy the selection.
void TFStatistik::FormShow() {
    const IniDatei ini(zustand().einstellungenPfad());
    if (!ini.dateiVorhanden())
        return;
    rahmen(0)->parallel()->setChecked(ini.ReadBool(Abschnitt, SchluesselParallel, true));
}

// Writes the checkbox state and reports a failed save in a dialog; the close goes ahead either
// way.
void TFStatistik::FormCloseQuery() {
    IniDatei ini(zustand().einstellungenPfad());
    ini.WriteBool(Abschnitt, SchluesselParallel, parallel());
    if (const Status s = ini.speichern(); !s)
        m_dienste.dialoge->fehler(this, s.fehler());
}

void TFStatistik::closeEvent(QCloseEvent* e) {
    FormCloseQuery();
    e->accept();
}

} // namespace kb
