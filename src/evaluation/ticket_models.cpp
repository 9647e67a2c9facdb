/*
 * Presents an evaluation result as a read-only table for Qt views. setzen swaps in a whole result
 * and its field-name list under a model reset. text builds the display string of each cell, and
 * data adds colours, tool tips, alignment and a bold font around it. A system ticket shows five
 * columns and a normal ticket four. For normal tickets, text maps the four columns onto the five
 * system cases by skipping the field column, so both layouts share one switch.
 */
#include "ticket_models.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace kb {

ErgebnisModell::ErgebnisModell(bool system, QLocale locale, QObject* eltern)
    : QAbstractTableModel(eltern), m_system(system), m_locale(std::move(locale)) {}

// Wrapped in a model reset so that attached views drop all old rows at once instead of being told
// about single changes.
void ErgebnisModell::setzen(AuswertungsErgebnis ergebnis, QStringList feldNamen) {
    beginResetModel();
    m_ergebnis = std::move(ergebnis);
    m_feldNamen = std::move(feldNamen);
    endResetModel();
}

void ErgebnisModell::leeren() { setzen({}, {}); }

int ErgebnisModell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(m_ergebnis.zeilen.size());
}

int ErgebnisModell::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : (m_system ? 5 : 4); }

QString ErgebnisModell::text(int zeile, int spalte) const {
    if (zeile < 0 || zeile >= m_ergebnis.zeilen.size())
        return {};
    const Ergebniszeile& z = m_ergebnis.zeilen[zeile];
    // Example: normal column 1 becomes case 2 (the class), and normal column 3 becomes case 4 (the
    // amount).
    if (!m_system && spalte > 0)
        ++spalte; // a normal ticket has no system column
    switch (spalte) {
    case 0: {
        // Only the first row of a drawing carries its date; the following rows of the same drawing
        // stay blank.
        if (!z.ersteZeile)
            return {};
        const QString datum = m_ergebnis.ziehungen.value(z.ziehung).SDatum;
        return m_system ? datum.left(10) : datum;
    }
    case 1: return z.feld >= 0 ? m_feldNamen.value(z.feld) : QString();
    // Klasse 0 means no win, so the class, row and amount cells all show dashes.
    case 2: return z.klasse ? KlassenTexte[z.klasse] : QStringLiteral("---");
    case 3: return z.klasse ? QString::number(z.reihe) : QStringLiteral("---");
    case 4: return z.klasse ? GewinnText(z.betrag, z.geschaetzt, m_locale) : QStringLiteral("---");
    default: return {};
    }
}

bool ErgebnisModell::istGeschaetzt(int zeile) const {
    if (zeile < 0 || zeile >= m_ergebnis.zeilen.size())
        return false;
    const Ergebniszeile& z = m_ergebnis.zeilen[zeile];
    return z.klasse > 0 && z.geschaetzt;
}

QVariant ErgebnisModell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid())
        return {};
    if (rolle == Qt::DisplayRole)
        return text(index.row(), index.column());
    if (rolle == Qt::BackgroundRole)
        return QBrush(index.row() + 1 == m_ergebnis.hoechstZeile ? QColor(185, 241, 253) : QColor(Qt::white));
    if (rolle == Qt::ForegroundRole) {
        // Estimated amounts in a muted colour, so real wins stand out.
        const int amountSpalte = m_system ? 4 : 3;
        if (index.column() == amountSpalte && istGeschaetzt(index.row()))
            return QBrush(QColor(110, 110, 110));
        return QBrush(Qt::black);
    }
    if (rolle == Qt::ToolTipRole) {
        const int amountSpalte = m_system ? 4 : 3;
        if (index.column() == amountSpalte && istGeschaetzt(index.row()))
            return GeschaetztHinweis;
        return {};
    }
    if (rolle == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (rolle == Qt::FontRole) {
        QFont f;
        f.setBold(true);
        return f;
    }
    return {};
}

QVariant ErgebnisModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole)
        return {};
    const QStringList normal = {QStringLiteral("Datum (Wo.-Tag)"), QStringLiteral("Richtige"),
                                QStringLiteral("in Reihe"), QStringLiteral("Gewinn in €")};
    const QStringList system = {QStringLiteral("Datum"), QStringLiteral("System"), QStringLiteral("Richtige"),
                                QStringLiteral("in Reihe"), QStringLiteral("Gewinn in €")};
    return (m_system ? system : normal).value(abschnitt);
}

} // namespace kb
