/*
 * Holds the prize class labels, a compile-time check that prize classes map back to hit counts,
 * and the quota lookup that turns a class and a draw date into an amount. QuotenSuche builds its
 * index once, mapping each whole-day date to the first record with that date. Both betrag and
 * geschaetzt then follow the same path. A class outside 1..9 is rejected first. A date not after
 * the last record's date that exactly matches an indexed day uses that record. Every other case
 * falls back to the standard quotas for the date.
 */
#include "prize_classes.h"

#include "quotas/quota_file.h"

#include <cmath>

namespace kb {

const std::array<QString, 10> KlassenTexte = {
    QString(),          QStringLiteral("6 + SZ"), QStringLiteral("6"), QStringLiteral("5 + SZ"),
    QStringLiteral("5"), QStringLiteral("4 + SZ"), QStringLiteral("4"), QStringLiteral("3 + SZ"),
    QStringLiteral("3"), QStringLiteral("2 + SZ")};

namespace {
// Verifies at compile time that TrefferDerKlasse inverts Gewinnklasse for every hit count 0..6,
// with and without a Superzahl match. For example, 4 hits with SZ gives class 5, and 6 - (5-1)/2 =
// 4.
constexpr bool klassenUmkehrbar() {
    for (int treffer = 0; treffer <= 6; ++treffer)
        for (bool sz : {false, true})
            if (const int k = Gewinnklasse(treffer, sz); k > 0 && TrefferDerKlasse(k) != treffer)
                return false;
    return true;
}
static_assert(klassenUmkehrbar());

// Exact date equality for whole-day dates; fractional dates never equal a draw date.
bool ganzerTag(TDate d, qint64& tag) {
    // Rejects NaN, infinite, fractional and very large dates, so the cast to qint64 below stays in
    // range.
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 1e9)
        return false;
    tag = static_cast<qint64>(d);
    return true;
}
} // namespace

// Only a reference to the list is kept, so the list must outlive this object.
QuotenSuche::QuotenSuche(const QVector<TQuoten>& liste) : m_liste(liste) {
    m_leer = liste.isEmpty();
    if (m_leer)
        return;
    // The cut-off is the date of the list's last entry, whatever order the entries are in.
    m_letztes = liste.constLast().datum;
    m_ersterIndex.reserve(liste.size());
    for (qsizetype i = 0; i < liste.size(); ++i) {
        qint64 tag = 0;
        // If a day appears twice, the earlier record wins, because later duplicates are not
        // inserted.
        if (ganzerTag(liste[i].datum, tag) && !m_ersterIndex.contains(tag))
            m_ersterIndex.insert(tag, i);
    }
}

Geld QuotenSuche::betrag(int klasse, TDate datum) const {
    if (klasse < 1 || klasse > 9)
        return 0;
    if (!m_leer && datum <= m_letztes) {
        qint64 tag = 0;
        if (ganzerTag(datum, tag)) {
            const auto it = m_ersterIndex.constFind(tag);
            if (it != m_ersterIndex.constEnd())
                return m_liste[*it].q[klasse];
        }
    }
    // Reached for an empty list, a date after the last record, a fractional date, or a day without
    // a record.
    return StandardquotenFuer(datum).q[klasse];
}

bool QuotenSuche::geschaetzt(int klasse, TDate datum) const {
    if (klasse < 1 || klasse > 9)
        return false;
    if (!m_leer && datum <= m_letztes) {
        qint64 tag = 0;
        if (ganzerTag(datum, tag)) {
            const auto it = m_ersterIndex.constFind(tag);
            if (it != m_ersterIndex.constEnd())
                return IstStandardbetrag(datum, klasse, m_liste[*it].q[klasse]);
        }
    }
    // Without a record of its own the amount always comes from the standard quotas, so it counts
    // as estimated.
    return true;
}

} // namespace kb
