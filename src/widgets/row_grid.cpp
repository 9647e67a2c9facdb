/*
 * Shows a TippreihenDaten table in a Qt table view, shifting rows by one because table row 0 holds
 * the header texts that headerData returns, and can append a computed factor column after the
 * table's own columns. data() picks a cell's background by priority: row mark, row-number column,
 * highlighted number, the per-number colour function, then white. Every change to the table goes
 * through setzeDaten, aendern or setData, so views get either a model reset or dataChanged.
 * TippreihenGitter owns one model, fixes row heights and column widths, and reapplies widths and
 * edit triggers after each model reset.
 */
#include "row_grid.h"

#include "popularity/popularity_cache.h"
#include "systems/row_sort.h"

#include <QApplication>
#include <QHeaderView>
#include <QPalette>

namespace kb {

TippreihenModell::TippreihenModell(QObject* eltern) : QAbstractTableModel(eltern) {
    // m_fett is the font returned for every data cell, so setzeFett can switch all of them at
    // once.
    m_fett.setBold(true);
}

void TippreihenModell::setzeDaten(TippreihenDaten daten) {
    // A reset rather than dataChanged, because the new table may have other row and column counts.
    beginResetModel();
    m_daten = std::move(daten);
    endResetModel();
}

void TippreihenModell::setzeHervorhebung(const ZahlenMenge& zahlen, const QColor& farbe) {
    m_hervorgehoben = zahlen;
    m_hervorFarbe = farbe;
    // Guarded because on an empty model index(rowCount() - 1, …) would be index(-1, …), which is
    // invalid.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

void TippreihenModell::farbenErneuern() {
    // Starts at column 1 because the row-number column's background never uses the colour
    // function.
    if (rowCount() > 0 && columnCount() > 1)
        Q_EMIT dataChanged(index(0, 1), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

void TippreihenModell::setzeFaktorSpalte(bool ja) {
    // Returning early skips a reset, which would also make the grid reapply its widths.
    if (ja == m_faktorSpalte)
        return;
    // A reset, because the column count changes by one.
    beginResetModel();
    m_faktorSpalte = ja;
    endResetModel();
}

// zeile is a table row, already shifted by one. Display shows the factor for 3 correct numbers and
// the tool tip shows all three. Both are formatted with German decimal commas, so 1.5 becomes
// "1,50".
QVariant TippreihenModell::faktorDaten(int zeile, int rolle) const {
    if (rolle == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    // The factor column ignores highlights and the colour function and always uses the palette's
    // base colour.
    if (rolle == Qt::BackgroundRole)
        return QApplication::palette().color(QPalette::Base);
    if (rolle != Qt::DisplayRole && rolle != Qt::ToolTipRole)
        return {};
    Tippreihe r{};
    bool leer = true, vollstaendig = true;
    // Reads up to ZahlSpalten number columns. If the table has fewer, the remaining entries of r
    // stay zero.
    for (int c = 1; c <= TippreihenDaten::ZahlSpalten && c < m_daten.spaltenAnzahl(); ++c) {
        const auto z = m_daten.alsGanzzahl(c, zeile);
        leer = leer && m_daten.zelleLeer(c, zeile);
        // The range check comes before the cast, so 300 marks the row incomplete instead of
        // wrapping to 44.
        if (!z || *z < 0 || *z > 255)
            vollstaendig = false;
        else
            r[static_cast<std::size_t>(c - 1)] = static_cast<std::uint8_t>(*z);
    }
    // A row whose number cells are all empty shows nothing, not the dash.
    if (leer)
        return {};
    if (!vollstaendig || !ReiheGueltig(r))
        return rolle == Qt::DisplayRole ? QVariant(QStringLiteral("–"))
                                        : QVariant(QStringLiteral("Keine gültige Tippreihe: ohne Faktor."));
    const BeliebtheitPtr b = AktuelleBeliebtheit();
    // If the popularity data failed, the display stays empty and the tool tip carries the error
    // text.
    if (!b->ok())
        return rolle == Qt::ToolTipRole ? QVariant(b->fehler()) : QVariant();
    const std::array<double, 3> f = (*b)->faktoren(r);
    const QLocale de(QLocale::German);
    if (rolle == Qt::DisplayRole)
        return de.toString(f[0], 'f', 2);
    return QStringLiteral("Geschätzter Quotenfaktor bei 3 Richtigen %1, bei 4 Richtigen %2, bei 5 Richtigen %3.")
        .arg(de.toString(f[0], 'f', 2), de.toString(f[1], 'f', 2), de.toString(f[2], 'f', 2));
}

int TippreihenModell::rowCount(const QModelIndex& eltern) const {
    // Subtracts the header row, so a table of 11 rows gives 10 model rows.
    return eltern.isValid() ? 0 : m_daten.zeilenAnzahl() - 1;
}

int TippreihenModell::columnCount(const QModelIndex& eltern) const {
    // The extra column sits at index spaltenAnzahl(), the same value faktorSpalteIndex() returns.
    return eltern.isValid() ? 0 : m_daten.spaltenAnzahl() + (m_faktorSpalte ? 1 : 0);
}

QVariant TippreihenModell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    // faktorSpalteIndex() is -1 when the column is off, so no column matches then.
    if (index.column() == faktorSpalteIndex())
        return faktorDaten(index.row() + 1, rolle);
    const bool nummer = index.column() == 0;
    switch (rolle) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_daten.zelle(index.column(), index.row() + 1);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(nummer ? Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)
                                          : Qt::Alignment(Qt::AlignCenter));
    case Qt::FontRole:
        return nummer ? QVariant() : QVariant(m_fett);
    case Qt::ToolTipRole:
        // m_marken holds 1-based table rows, hence row() + 1 here and below.
        return m_marken.contains(index.row() + 1) ? QVariant(m_markenHinweis) : QVariant();
    case Qt::BackgroundRole:
        if (nummer && m_marken.contains(index.row() + 1))
            return QColor(255, 190, 150);
        if (nummer)
            return QApplication::palette().color(QPalette::Button);
        // A highlighted number wins over the colour function's colour.
        if (!m_hervorgehoben.leer()) {
            const auto z = m_daten.alsGanzzahl(index.column(), index.row() + 1);
            if (z && m_hervorgehoben.enthaelt(*z))
                return m_hervorFarbe;
        }
        if (m_zahlenFarbe) {
            if (const auto zahl = m_daten.alsGanzzahl(index.column(), index.row() + 1)) {
                const QColor farbe = m_zahlenFarbe(*zahl);
                // An invalid colour from the function falls through to white.
                if (farbe.isValid())
                    return farbe;
            }
        }
        return QColor(Qt::white);
    case Qt::ForegroundRole:
        return nummer ? QVariant(QApplication::palette().color(QPalette::ButtonText))
                      : QVariant(QColor(Qt::black));
    default:
        return {};
    }
}

void TippreihenModell::setzeZeilenMarken(const QVector<int>& zeilen, const QString& hinweis) {
    // Duplicates collapse in the set. All roles are signalled because both the tool tip and the
    // background change.
    m_marken = QSet<int>(zeilen.begin(), zeilen.end());
    m_markenHinweis = hinweis;
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QVariant TippreihenModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    // Only horizontal headers have text. The grid hides the vertical header.
    if (richtung != Qt::Horizontal || abschnitt < 0 || abschnitt >= columnCount())
        return {};
    if (abschnitt == faktorSpalteIndex()) {
        if (rolle == Qt::DisplayRole)
            return QStringLiteral("Faktor");
        if (rolle == Qt::ToolTipRole)
            return BeliebtheitSpaltenHinweis();
        return {};
    }
    if (rolle == Qt::DisplayRole)
        return m_daten.zelle(abschnitt, 0);
    return {};
}

Qt::ItemFlags TippreihenModell::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The row-number column and the factor column are never editable.
    if (m_editierbar && index.column() > 0 && index.column() != faktorSpalteIndex())
        f |= Qt::ItemIsEditable;
    return f;
}

bool TippreihenModell::setData(const QModelIndex& index, const QVariant& wert, int rolle) {
    // Checks flags() so that writes to non-editable cells are refused here too, not only in the
    // view.
    if (!index.isValid() || rolle != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Values are stored as text. The factor cell of the same row is refreshed because it is
    // computed from that row's numbers.
    m_daten.setzeZelle(index.column(), index.row() + 1, wert.toString());
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    if (m_faktorSpalte) {
        const QModelIndex f = this->index(index.row(), faktorSpalteIndex());
        Q_EMIT dataChanged(f, f, {Qt::DisplayRole, Qt::ToolTipRole});
    }
    return true;
}

TippreihenGitter::TippreihenGitter(QWidget* eltern)
    : QTableView(eltern), m_modell(new TippreihenModell(this)) {
    setModel(m_modell);
    verticalHeader()->hide();
    // Fixed section modes spare the view from measuring rows or columns, which matters for very
    // long tables.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // This is only a starting value. breitenAnwenden sets the real triggers from editierbar(),
    // which setEditierbar alone does not signal, so a change takes effect at the next reset or
    // setzeSpaltenBreiten.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A reset can change the number of columns, so the widths are applied again.
    connect(m_modell, &QAbstractItemModel::modelReset, this, &TippreihenGitter::breitenAnwenden);
    breitenAnwenden();
}

void TippreihenGitter::setzeSpaltenBreiten(int nummernSpalte, int zahlenSpalte) {
    m_nummernBreite = nummernSpalte;
    m_zahlenBreite = zahlenSpalte;
    breitenAnwenden();
}

void TippreihenGitter::breitenAnwenden() {
    // The default width covers every number column. Column 0 and the factor column are then
    // overridden.
    horizontalHeader()->setDefaultSectionSize(m_zahlenBreite);
    if (m_modell->columnCount() > 0)
        setColumnWidth(0, m_nummernBreite);
    if (m_modell->faktorSpalte())
        setColumnWidth(m_modell->faktorSpalteIndex(),
                       std::max(m_zahlenBreite, fontMetrics().horizontalAdvance(QStringLiteral("Faktor")) + 14));
    setEditTriggers(m_modell->editierbar()
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
}

Status TippreihenGitter::sortieren(const QVector<int>& schluesselSpalten, int ersteZeile, int letzteZeile) {
    // An open editor is committed and closed first. Its value then lands in the row it was typed
    // into, before the sort's reset reorders the rows.
    if (state() == QAbstractItemView::EditingState) {
        if (QWidget* editor = QApplication::focusWidget(); editor && isAncestorOf(editor)) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
    // aendern wraps the sort in beginResetModel and endResetModel. The end runs from a destructor,
    // even if the sort throws. The sort's Status is returned unchanged.
    return m_modell->aendern(
        [&](TippreihenDaten& d) { return ReihenSortieren(d, schluesselSpalten, ersteZeile, letzteZeile); });
}

} // namespace kb
