/*
 * Keeps the last learned popularity result and hands it out again while draws and real quotas are
 * unchanged. The key is the draw count plus a hash over every draw's date and numbers and over
 * quota records holding a real amount for a learned class. One mutex guards the single entry.
 * Learning runs under it, so concurrent callers wait instead of learning twice, and an error
 * result is cached too.
 */
#include "popularity_cache.h"

#include "core/program_state.h"
#include "quotas/quota_file.h"

#include <QHash>
#include <QMutex>

namespace kb {

namespace {
struct Schluessel {
    qsizetype ziehungen = -1;
    std::size_t hash = 0;
    bool operator==(const Schluessel&) const = default;
};

Schluessel schluessel(const QVector<TGewZahlen>& ziehungen, const QVector<TQuoten>& quoten) {
    Schluessel s{ziehungen.size(), 0};
    std::size_t h = 0;
    for (const TGewZahlen& z : ziehungen) {
        h = qHashMulti(h, z.datum, z.GZ[0], z.GZ[1], z.GZ[2], z.GZ[3], z.GZ[4], z.GZ[5]);
    }
    // Records with standard amounts only (the editor appends such) do not change the model.
    for (const TQuoten& q : quoten) {
        bool echt = false;
        for (int k : BeliebtheitKlassen)
            echt = echt || (q.q[static_cast<std::size_t>(k)] > 0 &&
                            !IstStandardbetrag(q.datum, k, q.q[static_cast<std::size_t>(k)]));
        if (echt)
            h = qHashMulti(h, q.datum, qHashRange(q.q.begin(), q.q.end()));
    }
    s.hash = h;
    return s;
}

QMutex sperre;
Schluessel letzterSchluessel;
BeliebtheitPtr letztes;
} // namespace

BeliebtheitPtr BeliebtheitFuer(const QVector<TGewZahlen>& ziehungen, const QVector<TQuoten>& quoten) {
    const Schluessel s = schluessel(ziehungen, quoten);
    QMutexLocker lock(&sperre);
    if (letztes && s == letzterSchluessel)
        return letztes;
    // Replacing the pointer leaves results held by earlier callers alive.
    letztes = std::make_shared<const Result<Beliebtheit>>(BeliebtheitLernen(ziehungen, quoten));
    letzterSchluessel = s;
    return letztes;
}

BeliebtheitPtr AktuelleBeliebtheit() {
    return BeliebtheitFuer(zustand().GewZahlen, zustand().QuotenListe);
}

} // namespace kb
