/*
 * A dialog that lists the backups of the draw and quota files in a read-only table with one
 * selectable row at a time. The restore button or a double-click asks for confirmation and
 * restores the current row through SicherungZurueckholen. The list is then rebuilt, because a
 * restore adds a backup of the state it replaces.
 */
#include "backup_window.h"

#include "core/program_state.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kb {

// fuellen runs last, once the table and the restore button it uses exist.
TFSicherungen::TFSicherungen(Dienste& dienste, QWidget* eltern) : QDialog(eltern), m_dienste(dienste) {
    setObjectName(QStringLiteral("FSicherungen"));
    setWindowTitle(FensterTitel());
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(
        QStringLiteral("Vor jeder Änderung der Gewinnzahlen und Quoten legt Kugelblick eine Sicherung im Ordner "
                       "\"%1\" an. Wählen Sie den Stand, der zurückgeholt werden soll; der jetzige Stand wird "
                       "vorher ebenfalls gesichert.")
            .arg(QDir::toNativeSeparators(zustand().DatenPfad + SicherungsOrdnerName)),
        this);
    text->setWordWrap(true);
    layout->addWidget(text);
    G1 = new QTableWidget(0, 3, this);
    G1->setObjectName(QStringLiteral("G1"));
    G1->setHorizontalHeaderLabels({QStringLiteral("Datei"), QStringLiteral("Gesichert am"), QStringLiteral("Inhalt")});
    G1->verticalHeader()->hide();
    G1->setSelectionBehavior(QAbstractItemView::SelectRows);
    G1->setSelectionMode(QAbstractItemView::SingleSelection);
    G1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    G1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    G1->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(G1, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    BWiederherstellen = new QPushButton(QStringLiteral("&Wiederherstellen"), this);
    BWiederherstellen->setObjectName(QStringLiteral("BWiederherstellen"));
    knoepfe->addWidget(BWiederherstellen);
    auto* schliessen = new QPushButton(QStringLiteral("Sch&ließen"), this);
    schliessen->setObjectName(QStringLiteral("BSchliessen"));
    knoepfe->addWidget(schliessen);
    layout->addLayout(knoepfe);
    connect(BWiederherstellen, &QPushButton::clicked, this, &TFSicherungen::BWiederherstellenClick);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    // A double-click calls the same slot. The row it passes is ignored, and the slot reads
    // currentRow instead.
    connect(G1, &QTableWidget::cellDoubleClicked, this, &TFSicherungen::BWiederherstellenClick);
    resize(620, 380);
    fuellen();
}

// m_eintraege runs parallel to the table: row r shows entry r. The first, newest row is selected.
// An empty list disables the restore button.
void TFSicherungen::fuellen() {
    m_eintraege = SicherungenDerDaten(zustand().DatenPfad, zustand().LandesFormat);
    G1->setRowCount(static_cast<int>(m_eintraege.size()));
    for (int r = 0; r < m_eintraege.size(); ++r) {
        const SicherungsEintrag& e = m_eintraege[r];
        G1->setItem(r, 0, new QTableWidgetItem(e.datei));
        G1->setItem(r, 1, new QTableWidgetItem(e.zeit));
        G1->setItem(r, 2, new QTableWidgetItem(e.inhalt));
    }
    if (!m_eintraege.isEmpty())
        G1->selectRow(0);
    BWiederherstellen->setEnabled(!m_eintraege.isEmpty());
}

void TFSicherungen::BWiederherstellenClick() {
    const int r = G1->currentRow();
    // The check also covers a table with no current row, where currentRow gives -1.
    if (r < 0 || r >= m_eintraege.size()) {
        m_dienste.dialoge->information(this, QStringLiteral("Bitte wählen Sie zuerst eine Sicherung aus."));
        return;
    }
    // Copied rather than referenced, because fuellen replaces m_eintraege at the end.
    const SicherungsEintrag e = m_eintraege[r];
    if (m_dienste.dialoge->frage(this, QStringLiteral("Soll der Stand vom %1 der Datei %2 (%3) wiederhergestellt "
                                                      "werden?\r\rDer jetzige Stand wird vorher gesichert.")
                                           .arg(e.zeit, e.sicherung.original, e.inhalt)) != Antwort::Ja)
        return;
    // On an error only the message appears; the list is not rebuilt.
    if (const Status s = SicherungZurueckholen(zustand().DatenPfad, e.sicherung); !s) {
        m_dienste.dialoge->fehler(this, s.fehler());
        return;
    }
    m_dienste.dialoge->information(this, QStringLiteral("Der Stand vom %1 ist wiederhergestellt.").arg(e.zeit));
    fuellen();
}

} // namespace kb
