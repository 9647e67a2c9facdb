/*
 * Merges draws and quotas from a source into the local lists. Both mergers first sort the local
 * list by date and drop identical repeats, then index it by DatumSchluessel and walk the source.
 * Matching records are counted, gaps in a local record are filled, and disagreements become
 * conflicts decided by MischRegeln. Under Fragen, the disagreeing values stay unchanged, and
 * offeneKonflikte counts such conflicts. Source records on dates the local list lacks are appended
 * and the list re-sorted, except draws whose numbers a local draw within six days already holds.
 */
#include "draw_merge.h"

#include "core/date.h"
#include "quotas/quota_file.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace kb {

namespace {

const TDate ErsterMittwoch = ausQDate(QDate(2000, 12, 6));
const TDate ErsteSamstagsSZ = ausQDate(QDate(1991, 12, 7));

bool frueher(const TGewZahlen& a, const TGewZahlen& b) { return a.datum < b.datum; }

// Sorted by date, identical repeats dropped; a differing record on the same date stays.
template <class T> QVector<T> sortiertOhneDoppelte(const QVector<T>& rein) {
    QVector<T> v = rein;
    std::stable_sort(v.begin(), v.end(), [](const T& a, const T& b) { return a.datum < b.datum; });
    QVector<T> raus;
    raus.reserve(v.size());
    // Records of one date keep their input order. Each one is compared with every kept record of
    // that date, so [A, B, A] on one date gives [A, B].
    for (const T& x : v) {
        bool doppelt = false;
        for (qsizetype i = raus.size() - 1; i >= 0 && raus[i].datum == x.datum; --i)
            doppelt = doppelt || raus[i] == x;
        if (!doppelt)
            raus.append(x);
    }
    return raus;
}

} // namespace

// Rounds to the nearest whole day, so 45677.9999 and 45678.0 share the key 45678; a non-finite
// date gets key 0.
qint64 DatumSchluessel(TDate d) { return std::isfinite(d) ? std::llround(d) : 0; }

KonfliktWahl MischRegeln::fuer(TDate datum) const {
    return einzeln.value(DatumSchluessel(datum), fuerAlle);
}

int ZiehungsMischung::offeneKonflikte() const {
    return static_cast<int>(std::count_if(konflikte.begin(), konflikte.end(),
                                          [](const ZiehungsKonflikt& k) { return k.wahl == KonfliktWahl::Fragen; }));
}

int QuotenMischung::offeneKonflikte() const {
    return static_cast<int>(std::count_if(konflikte.begin(), konflikte.end(),
                                          [](const QuotenKonflikt& k) { return k.wahl == KonfliktWahl::Fragen; }));
}

bool SuperzahlGezogen(TDate datum) {
    const int tag = Wochentag(datum);
    return (tag == Samstag && datum >= ErsteSamstagsSZ) || (tag == Mittwoch && datum >= ErsterMittwoch);
}

// Returns the first problem as a phrase, or an empty string when the draw passes. A Superzahl of
// 255 passes as unknown.
QString QuellZiehungFehler(const TGewZahlen& z, TDate heute) {
    static const TDate ersteZiehung = ausQDate(QDate(1955, 1, 1));
    if (!std::isfinite(z.datum) || z.datum != std::floor(z.datum) || z.datum < ersteZiehung)
        return QStringLiteral("kein gültiges Datum");
    if (z.datum > heute)
        return QStringLiteral("ein Datum in der Zukunft");
    for (std::size_t i = 0; i < z.GZ.size(); ++i) {
        if (z.GZ[i] < 1 || z.GZ[i] > MaxZahl)
            return QStringLiteral("die Zahl %1, die nicht zwischen 1 und 49 liegt").arg(z.GZ[i]);
        for (std::size_t j = 0; j < i; ++j)
            if (z.GZ[j] == z.GZ[i])
                return QStringLiteral("die Zahl %1 zweimal").arg(z.GZ[i]);
    }
    if (z.SZ > 9 && z.SZ != 255)
        return QStringLiteral("die Superzahl %1").arg(z.SZ);
    return {};
}

ZiehungsMischung ZiehungenMischen(const QVector<TGewZahlen>& historie, const QVector<TGewZahlen>& quelle,
                                  const MischRegeln& regeln) {
    ZiehungsMischung m;
    m.ziehungen = sortiertOhneDoppelte(historie);
    m.geaendert = m.ziehungen != historie;
    // The history as it was, for the search of the same draw under another date.
    const QVector<TGewZahlen> alt = m.ziehungen;
    QMap<qint64, qsizetype> index;
    for (qsizetype i = 0; i < m.ziehungen.size(); ++i)
        index.insert(DatumSchluessel(m.ziehungen[i].datum), i); // a repeated date: its last record

    QVector<TGewZahlen> q = quelle;
    std::stable_sort(q.begin(), q.end(), frueher);
    qint64 letzterTag = std::numeric_limits<qint64>::min();
    for (const TGewZahlen& s : q) {
        const qint64 tag = DatumSchluessel(s.datum);
        if (tag == letzterTag)
            continue; // the readers refuse differing draws on one date
        letzterTag = tag;
        // Wednesday draws dated before the first Wednesday draw are counted in uebersprungen and
        // not merged.
        if (Wochentag(s.datum) == Mittwoch && s.datum < ErsterMittwoch) {
            ++m.uebersprungen;
            continue;
        }
        if (const auto it = index.constFind(tag); it != index.constEnd()) {
            TGewZahlen& h = m.ziehungen[*it];
            const bool gleicheZahlen = h.menge() == s.menge();
            // With the same numbers and no clash of known Superzahlen, a source Superzahl fills a
            // missing local one only on a day SuperzahlGezogen accepts; otherwise the pair counts
            // as equal.
            if (gleicheZahlen && !(h.szBekannt() && s.szBekannt() && h.SZ != s.SZ)) {
                if (!h.szBekannt() && s.szBekannt() && SuperzahlGezogen(s.datum)) {
                    h.SZ = s.SZ;
                    m.ergaenzt.append(h);
                    m.geaendert = true;
                } else {
                    ++m.gleich;
                }
                continue;
            }
            const KonfliktWahl wahl = regeln.fuer(s.datum);
            // Only QuelleUebernehmen changes the history. Example: local 1 2 3 4 5 6 SZ 7 and
            // source 1 2 3 4 5 9 without SZ, when taken, are stored as 1 2 3 4 5 9 SZ 7.
            m.konflikte.append({h, s, wahl});
            if (wahl == KonfliktWahl::QuelleUebernehmen) {
                TGewZahlen neu = s;
                if (!neu.szBekannt())
                    neu.SZ = h.SZ;
                h = neu;
                m.ersetzt.append(neu);
                m.geaendert = true;
            }
            continue;
        }
        // The same draw under a date less than 7 days away?
        const ZahlenMenge menge = s.menge();
        // alt is sorted, so lower_bound finds the first local draw from s.datum − 6 on, and
        // find_if stops at the first one with the same numbers or the first past s.datum + 6; the
        // test below tells which. Example: a source draw on the 12th with the numbers of a local
        // draw on the 9th goes to datumAbweichend and is not added.
        auto von = std::lower_bound(alt.begin(), alt.end(), s.datum - 6,
                                    [](const TGewZahlen& a, TDate d) { return a.datum < d; });
        const auto gleich =
            std::find_if(von, alt.end(), [&](const TGewZahlen& a) { return a.datum > s.datum + 6 || a.menge() == menge; });
        if (gleich != alt.end() && gleich->datum <= s.datum + 6) {
            m.datumAbweichend.append({*gleich, s});
            continue;
        }
        m.neu.append(s);
    }
    if (!m.neu.isEmpty()) {
        m.ziehungen += m.neu;
        std::stable_sort(m.ziehungen.begin(), m.ziehungen.end(), frueher);
        m.geaendert = true;
    }
    return m;
}

TDate ErsteEchteQuote() {
    static const TDate d = ausQDate(QDate(2013, 5, 4));
    return d;
}

// Classes 1, 2 and 9 are not looked at.
bool QuotenNochStandard(const TQuoten& q) {
    for (int k = 3; k <= 8; ++k)
        if (!IstStandardbetrag(q.datum, k, q.q[static_cast<std::size_t>(k)]))
            return false;
    return true;
}

QuotenMischung QuotenMischen(const QVector<TQuoten>& eigene, const QVector<TQuoten>& quelle,
                             const MischRegeln& regeln) {
    QuotenMischung m;
    m.quoten = sortiertOhneDoppelte(eigene);
    m.geaendert = m.quoten != eigene;
    QMap<qint64, qsizetype> index;
    for (qsizetype i = 0; i < m.quoten.size(); ++i)
        index.insert(DatumSchluessel(m.quoten[i].datum), i);

    QVector<TQuoten> neu;
    // The source is walked in its given order. A date new to the local list is marked -1 in the
    // index, so a later source record on that date is skipped.
    for (const TQuoten& s : quelle) {
        const qint64 tag = DatumSchluessel(s.datum);
        const auto it = index.constFind(tag);
        if (it == index.constEnd()) {
            index.insert(tag, -1); // a repeated source record is taken once
            neu.append(s);
            m.geschrieben.append(s.datum);
            continue;
        }
        if (*it < 0)
            continue;
        TQuoten& h = m.quoten[*it];
        TQuoten gefuellt = h;
        bool widerspruch = false;
        // A local standard amount counts as a gap and takes the source's amount; any other
        // difference is a contradiction.
        for (std::size_t k = 1; k <= 9; ++k) {
            if (h.q[k] == s.q[k])
                continue;
            if (IstStandardbetrag(h.datum, static_cast<int>(k), h.q[k]))
                gefuellt.q[k] = s.q[k];
            else
                widerspruch = true;
        }
        // Under QuelleUebernehmen the whole source record replaces the local one; otherwise the
        // filled gaps still stand. Example: local class 4 standard and class 5 2.465,00 €, source
        // 3.000,00 € and 2.400,00 €: class 4 becomes 3.000,00 €, class 5 stays, and the date is
        // written.
        if (widerspruch) {
            const KonfliktWahl wahl = regeln.fuer(s.datum);
            m.konflikte.append({h, s, wahl});
            if (wahl == KonfliktWahl::QuelleUebernehmen)
                gefuellt = s;
        }
        // An unchanged record counts in gleich only without a contradiction.
        if (gefuellt == h) {
            if (!widerspruch)
                ++m.gleich;
            continue;
        }
        h = gefuellt;
        m.geschrieben.append(h.datum);
        m.geaendert = true;
    }
    if (!neu.isEmpty()) {
        m.quoten += neu;
        std::stable_sort(m.quoten.begin(), m.quoten.end(),
                         [](const TQuoten& a, const TQuoten& b) { return a.datum < b.datum; });
        m.geaendert = true;
    }
    std::sort(m.geschrieben.begin(), m.geschrieben.end());
    return m;
}

} // namespace kb
