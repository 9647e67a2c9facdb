/*
 * Shows the draw and quota conflicts between a source and the local history in a table, one row
 * per conflict, each with a combo box choosing between keeping the local version (index 0) and
 * taking the source's (index 1). The constructor fills the rows and appends each row's date key to
 * m_tage in the same order, so row i and m_tage[i] belong together. regeln() turns the combo boxes
 * into per-date rules. "Übernehmen" emits entschieden with those rules, and any other close emits
 * verworfen once.
 */
#include "conflict_window.h"

#include "core/date.h"
#include "core/money.h"
#include "core/program_state.h"
#include "quotas/quota_file.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kb {

namespace {

// Joins the six numbers in their stored order with blanks, and adds the Superzahl after two blanks
// only when szBekannt().
QString ziehungText(const TGewZahlen& z) {
    QStringList n;
    for (const std::uint8_t x : z.GZ)
        n.append(QString::number(x));
    return n.join(QLatin1Char(' ')) + (z.szBekannt() ? QStringLiteral("  SZ %1").arg(z.SZ) : QString());
}

// Only the classes that differ, "Kl. 4: 2.465,00 €".
QString quotenText(const TQuoten& a, const TQuoten& b, const QLocale& locale) {
    QStringList teile;
    // Runs over classes 1 to 9 and lists a's amount wherever it differs from b's. The constructor
    // calls it both ways round, so each column shows its own amounts for the same classes.
    for (std::size_t k = 1; k <= 9; ++k)
        if (a.q[k] != b.q[k])
            teile.append(QStringLiteral("Kl. %1: %2 €").arg(k).arg(GeldText(a.q[k], locale)));
    return teile.join(QStringLiteral("; "));
}

} // namespace

TFKonflikte::TFKonflikte(const QString& quelle, const QVector<ZiehungsKonflikt>& ziehungen,
                         const QVector<QuotenKonflikt>& quoten, const QLocale& locale, QWidget* eltern)
    : QWidget(eltern, Qt::Window) {
    setObjectName(QStringLiteral("FKonflikte"));
    // The window deletes itself once closed; WindowModal blocks input to its parent window while
    // it is open.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(FensterTitel());
    setWindowModality(Qt::WindowModal);
    resize(720, 360);

    auto* spalte = new QVBoxLayout(this);
    auto* hinweis = new QLabel(
        QStringLiteral("Die Quelle \"%1\" widerspricht Ihrer Ziehungsliste. Bis Sie entscheiden, wird nichts "
                       "geändert.")
            .arg(quelle),
        this);
    hinweis->setObjectName(QStringLiteral("LHinweis"));
    hinweis->setWordWrap(true);
    spalte->addWidget(hinweis);

    GKonflikte = new QTableWidget(0, 4, this);
    GKonflikte->setObjectName(QStringLiteral("GKonflikte"));
    GKonflikte->setHorizontalHeaderLabels(
        {QStringLiteral("Datum"), QStringLiteral("Meine"), QStringLiteral("Quelle"), QStringLiteral("Entscheidung")});
    GKonflikte->verticalHeader()->hide();
    GKonflikte->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GKonflikte->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    GKonflikte->horizontalHeader()->setStretchLastSection(true);
    // Adds one row and appends its date key to m_tage, keeping row and m_tage indexes in step. The
    // combo box starts at index 0, so an untouched row keeps the local version.
    const auto zeile = [&](TDate datum, const QString& art, const QString& meine, const QString& quelleText) {
        const int r = GKonflikte->rowCount();
        GKonflikte->insertRow(r);
        GKonflikte->setItem(r, 0, new QTableWidgetItem(DatumText(datum, locale) + art));
        GKonflikte->setItem(r, 1, new QTableWidgetItem(meine));
        GKonflikte->setItem(r, 2, new QTableWidgetItem(quelleText));
        auto* wahl = new QComboBox(GKonflikte);
        wahl->setObjectName(QStringLiteral("CBWahl%1").arg(r));
        wahl->addItems({TextMeine, TextQuelle});
        GKonflikte->setCellWidget(r, 3, wahl);
        m_tage.append(DatumSchluessel(datum));
    };
    // Draw conflicts come first and quota conflicts after, so a date with both gets two rows, the
    // quota row later.
    for (const ZiehungsKonflikt& k : ziehungen)
        zeile(k.eigene.datum, QString(), ziehungText(k.eigene), ziehungText(k.quelle));
    for (const QuotenKonflikt& k : quoten)
        zeile(k.eigene.datum, QStringLiteral(" (Quoten)"), quotenText(k.eigene, k.quelle, locale),
              quotenText(k.quelle, k.eigene, locale));
    spalte->addWidget(GKonflikte, 1);

    auto* unten = new QHBoxLayout;
    const auto knopf = [&](const QString& text, const QString& name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        unten->addWidget(b);
        return b;
    };
    QPushButton* meine = knopf(QStringLiteral("Alle: ") + TextMeine, QStringLiteral("BAlleMeine"));
    QPushButton* quelleKnopf = knopf(QStringLiteral("Alle: ") + TextQuelle, QStringLiteral("BAlleQuelle"));
    unten->addStretch(1);
    QPushButton* ok = knopf(QStringLiteral("Übernehmen"), QStringLiteral("BOK"));
    QPushButton* abbrechen = knopf(QStringLiteral("Abbrechen"), QStringLiteral("BAbbrechen"));
    spalte->addLayout(unten);
    connect(meine, &QPushButton::clicked, this, &TFKonflikte::BAlleMeineClick);
    connect(quelleKnopf, &QPushButton::clicked, this, &TFKonflikte::BAlleQuelleClick);
    connect(ok, &QPushButton::clicked, this, &TFKonflikte::BOKClick);
    connect(abbrechen, &QPushButton::clicked, this, &QWidget::close);
}

void TFKonflikte::alleSetzen(int wahl) {
    for (int r = 0; r < GKonflikte->rowCount(); ++r)
        if (auto* c = qobject_cast<QComboBox*>(GKonflikte->cellWidget(r, 3)))
            c->setCurrentIndex(wahl);
}

void TFKonflikte::BAlleMeineClick() { alleSetzen(0); }
void TFKonflikte::BAlleQuelleClick() { alleSetzen(1); }

MischRegeln TFKonflikte::regeln() const {
    MischRegeln r;
    // Anything not listed here (there is nothing) keeps the local version.
    r.fuerAlle = KonfliktWahl::EigeneBehalten;
    for (int i = 0; i < GKonflikte->rowCount(); ++i) {
        const auto* c = qobject_cast<QComboBox*>(GKonflikte->cellWidget(i, 3));
        // A missing combo box counts as keeping the local version, the same as index 0.
        const KonfliktWahl w = c && c->currentIndex() == 1 ? KonfliktWahl::QuelleUebernehmen : KonfliktWahl::EigeneBehalten;
        // A date with a draw and a quota conflict: the later row's choice is the date's.
        r.einzeln.insert(m_tage[i], w);
    }
    return r;
}

// The rules are read while the combo boxes still exist. m_entschieden is set before close() so
// that closeEvent does not also emit verworfen.
void TFKonflikte::BOKClick() {
    const MischRegeln r = regeln();
    m_entschieden = true;
    close();
    Q_EMIT entschieden(r);
}

// Any close without an earlier decision, by "Abbrechen" or the title bar, emits verworfen. Setting
// the flag keeps a second close from emitting it again.
void TFKonflikte::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (!m_entschieden) {
        m_entschieden = true;
        Q_EMIT verworfen();
    }
}

} // namespace kb
