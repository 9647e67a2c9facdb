/*
 * Turns a learned Beliebtheit into cell texts for the popularity page, and shows such texts in
 * TexteModell, a flat read-only table whose rows are replaced as a whole through setzen.
 */
#include "popularity_models.h"

namespace kb {

QString EffektText(double faktor, const QLocale& locale) {
    // A factor of 0.77 gives −23.0, so the text reads "−23,0 %" in a German locale, and a factor
    // of 1.0 gives 0.
    const double prozent = (faktor - 1.0) * 100.0;
    const QString zahl = locale.toString(std::abs(prozent), 'f', 1);
    // A value that rounds to zero at one decimal gets no sign, so a factor of 1.0004 reads "0,0 %"
    // and not "+0,0 %".
    if (zahl == locale.toString(0.0, 'f', 1))
        return zahl + QStringLiteral(" %");
    return (prozent < 0 ? QStringLiteral("−") : QStringLiteral("+")) + zahl + QStringLiteral(" %");
}

QVector<QStringList> BeliebtheitZahlenZeilen(const Beliebtheit& b, const QLocale& locale) {
    QVector<QStringList> r;
    int rang = 0;
    for (int n : b.zahlenNachBeliebtheit())
        r.append({QString::number(++rang), QString::number(n), EffektText(b.drei().zahlFaktor(n), locale)});
    return r;
}

QVector<QStringList> BeliebtheitMusterZeilen(const Beliebtheit& b, const QLocale& locale) {
    QVector<QStringList> r;
    const auto& liste = BeliebtheitsMusterListe();
    // b.muster holds indices into BeliebtheitsMusterListe, and b.drei().muster holds the matching
    // effects on a log scale, which exp turns into factors. A pattern whose index or effect is
    // missing gets no row.
    for (std::size_t i = 0; i < b.muster.size(); ++i) {
        const auto j = static_cast<std::size_t>(b.muster[i]);
        if (j < liste.size() && i < b.drei().muster.size())
            r.append({liste[j].name + QStringLiteral(", je Paar"),
                      EffektText(std::exp(b.drei().muster[i]), locale)});
    }
    // Sums the number effects over 1..31 and over 32..49. The exp of the difference of the two
    // means is the factor, so means of 0.05 and −0.03 give exp(0.08) ≈ 1.083, shown as "+8,3 %".
    double bis31 = 0, ab32 = 0;
    for (int n = 1; n <= 49; ++n)
        (n <= 31 ? bis31 : ab32) += b.drei().zahl[static_cast<std::size_t>(n)];
    r.append({QStringLiteral("Zahl bis 31 (Geburtstage) statt ab 32, je Zahl"),
              EffektText(std::exp(bis31 / 31.0 - ab32 / 18.0), locale)});
    return r;
}

TexteModell::TexteModell(QStringList koepfe, QObject* eltern)
    : QAbstractTableModel(eltern), m_koepfe(std::move(koepfe)) {}

void TexteModell::setzen(QVector<QStringList> zeilen) {
    beginResetModel();
    m_zeilen = std::move(zeilen);
    endResetModel();
}

int TexteModell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(m_zeilen.size());
}

int TexteModell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(m_koepfe.size());
}

QVariant TexteModell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (rolle == Qt::DisplayRole)
        return m_zeilen[index.row()].value(index.column());
    // The first column is left-aligned only in a two-column table. With three columns every column
    // is right-aligned, the first one included.
    if (rolle == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == 0 && m_koepfe.size() == 2
                                       ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                       : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

QVariant TexteModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole && abschnitt >= 0 &&
        abschnitt < m_koepfe.size())
        return m_koepfe[abschnitt];
    return {};
}

} // namespace kb
