/*
 * Shows the popularity page. aktualisieren starts BeliebtheitFuer on a worker thread with copies
 * of the current draws and quotas, and a QFutureWatcher brings the result back to the window
 * thread. There zeigen fills the bar chart, both tables and the two labels, then emits gefuellt.
 * Only one computation runs at a time; calls made during a run are folded into m_nochmal and cause
 * one more run after the first result has been shown.
 */
#include "popularity_page.h"

#include "core/program_state.h"
#include "popularity_models.h"
#include "widgets/bar_chart.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace kb {

namespace {
// Shared setup for both tables: rows only a little taller than the font, no editing, and one whole
// row selected at a time.
QTableView* tabelle(TexteModell* modell, const QString& name, QWidget* eltern) {
    auto* t = new QTableView(eltern);
    t->setObjectName(name);
    t->setModel(modell);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setWordWrap(false);
    return t;
}
} // namespace

BeliebtheitsSeite::BeliebtheitsSeite(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("PBeliebtheit"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    auto* titel = new QLabel(
        QStringLiteral("Welche Zahlen spielen die anderen? Geschätzt aus den echten Quoten"), this);
    QFont f = titel->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    titel->setFont(f);
    l->addWidget(titel);
    LGuete = new QLabel(QStringLiteral("Die Schätzung wird berechnet …"), this);
    LGuete->setObjectName(QStringLiteral("LGuete"));
    LGuete->setWordWrap(true);
    l->addWidget(LGuete);
    m_diagramm = new Balkendiagramm(
        QStringLiteral("Geschätzte Beliebtheit je Zahl (100 = durchschnittlich, höher = öfter getippt)"),
        this);
    m_diagramm->setObjectName(QStringLiteral("BeliebtheitDiagramm"));
    m_diagramm->setMinimumHeight(150);
    l->addWidget(m_diagramm);

    auto* tabellen = new QHBoxLayout;
    m_zahlen = new TexteModell(
        {QStringLiteral("Rang"), QStringLiteral("Zahl"), QStringLiteral("Quote bei 3 Richtigen")}, this);
    GZahlen = tabelle(m_zahlen, QStringLiteral("GZahlen"), this);
    GZahlen->setColumnWidth(0, 50);
    GZahlen->setColumnWidth(1, 50);
    GZahlen->horizontalHeader()->setStretchLastSection(true);
    GZahlen->setToolTip(
        QStringLiteral("Die Zahlen von der beliebtesten an: wie viel weniger (−) oder mehr (+) eine "
                       "Ziehung mit dieser Zahl bei 3 Richtigen zahlt als mit einer "
                       "durchschnittlichen Zahl."));
    tabellen->addWidget(GZahlen, 2);
    m_muster = new TexteModell({QStringLiteral("Muster"), QStringLiteral("Quote")}, this);
    GMuster = tabelle(m_muster, QStringLiteral("GMuster"), this);
    GMuster->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    GMuster->setColumnWidth(1, 80);
    GMuster->setToolTip(
        QStringLiteral("Muster, die sich auf zurückgehaltenen Jahren bewährt haben, mit ihrer Wirkung "
                       "auf die Quote von 3 Richtigen."));
    tabellen->addWidget(GMuster, 3);
    l->addLayout(tabellen, 1);

    LHinweis = new QLabel(this);
    LHinweis->setObjectName(QStringLiteral("LHinweis"));
    LHinweis->setWordWrap(true);
    l->addWidget(LHinweis);

    // The first computation starts as soon as the page exists, and LGuete keeps its waiting text
    // until the result is shown.
    aktualisieren();
}

void BeliebtheitsSeite::aktualisieren() {
    // A call made while a run is going only records that another run is needed, so any number of
    // such calls leads to a single rerun.
    if (m_waechter) {
        m_nochmal = true;
        return;
    }
    m_waechter = new QFutureWatcher<BeliebtheitPtr>(this);
    connect(m_waechter, &QFutureWatcherBase::finished, this, [this] {
        // The result is taken before the watcher is scheduled for deletion. m_waechter is cleared
        // before zeigen and the rerun, so the nested aktualisieren starts a new watcher instead of
        // setting m_nochmal again.
        const BeliebtheitPtr b = m_waechter->result();
        m_waechter->deleteLater();
        m_waechter = nullptr;
        zeigen(b);
        if (m_nochmal) {
            m_nochmal = false;
            aktualisieren();
        }
    });
    // The init-captures copy the draws and quotas on the window thread, so the worker reads only
    // its own copies and never the program state.
    m_waechter->setFuture(QtConcurrent::run([gew = zustand().GewZahlen, quoten = zustand().QuotenListe] {
        return BeliebtheitFuer(gew, quoten);
    }));
}

void BeliebtheitsSeite::zeigen(const BeliebtheitPtr& b) {
    // The page counts as ready after any result, an error included.
    m_bereit = true;
    // On an error its text goes into LGuete, and the chart, both tables and the hint are emptied.
    if (!b->ok()) {
        LGuete->setText(b->fehler());
        m_diagramm->setzeWerte({});
        m_zahlen->setzen({});
        m_muster->setzen({});
        LHinweis->clear();
        Q_EMIT gefuellt();
        return;
    }
    const Beliebtheit& m = **b;
    const QLocale& locale = zustand().LandesFormat;
    // Bar height is 100 divided by the number's factor on the quota of 3 Richtige, rounded. A
    // factor of 0.8 (the number pays less because it is played more) gives 125, and a factor of
    // 1.25 gives 80. Number n goes to index n−1.
    std::array<int, MaxZahl> werte{};
    for (int n = 1; n <= MaxZahl; ++n)
        werte[static_cast<std::size_t>(n - 1)] =
            static_cast<int>(std::lround(100.0 / m.drei().zahlFaktor(n)));
    m_diagramm->setzeWerte(werte);
    m_zahlen->setzen(BeliebtheitZahlenZeilen(m, locale));
    m_muster->setzen(BeliebtheitMusterZeilen(m, locale));
    const QString guete = m.guetetext();
    // An empty quality text means there are too few quotas to test the model on held-out years,
    // and a fixed sentence says so instead.
    LGuete->setText(guete.isEmpty()
                        ? QStringLiteral("Für eine Prüfung auf zurückgehaltenen Jahren reichen die "
                                         "Quoten noch nicht.")
                        : guete);
    LHinweis->setText(
        QStringLiteral(
            "Die Gewinnchance ist für jede Reihe gleich. Eine Reihe, die viele andere auch tippen, teilt "
            "einen Gewinn mit mehr Mitspielern und zahlt darum weniger. Geschätzt aus %1 Ziehungen mit "
            "echten Quoten, ohne Gewähr für künftige Ziehungen.")
            .arg(locale.toString(m.ziehungen)));
    Q_EMIT gefuellt();
}

} // namespace kb
