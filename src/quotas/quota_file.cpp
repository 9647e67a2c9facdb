/*
 * Defines the quota file's constant tables and its read, load and write functions. Standard quotas
 * are picked per draw date by scanning the period rows newest first. An amount equal to its
 * period's standard amount counts as an estimate, and ErsteRealquote uses that to find the first
 * record with a real quota. Reading and writing go through the generic record and backup helpers.
 */
#include "quota_file.h"

#include "core/backups.h"
#include "core/record_file.h"

namespace kb {

const QStringList QuotenKlassenTexte = {
    QString(),
    QStringLiteral("6 Richtige + SZ"),
    QStringLiteral("   6 Richtige"),
    QStringLiteral("  5 Ri. + SZ"),
    QStringLiteral("5 Richtige"),
    QStringLiteral("4 Ri. + SZ"),
    QStringLiteral("   4 Ri."),
    QStringLiteral("3 Ri. + SZ"),
    QStringLiteral(" 3 Ri."),
    QStringLiteral("2 + SZ"),
};

namespace {
constexpr Geld euro(std::int64_t cent) {
    return cent * 100;
}
} // namespace

// 44097 = 23.09.2020, 40429 = 08.09.2010.
const std::array<StandardquotenZeile, 3> Standardquoten = {{
    {44097,
     {0, euro(1258543440), euro(100350930), euro(1213540), euro(401920), euro(19110), euro(5030), euro(2120),
      euro(1110), euro(600)}},
    {40429,
     {0, euro(894964220), euro(57459650), euro(1002200), euro(334060), euro(19080), euro(4240), euro(2090),
      euro(1040), euro(500)}},
    {-1.0e9, {0, euro(141460438), euro(7019403), euro(143555), euro(4797), euro(447), 0, 0, 0, 0}},
}};

// This relies on the newest-first order, because the first row whose start is not after datum
// wins. For example, 41000 is below 44097 but at least 40429, so the 2010 row applies. The return
// after the loop is reached only when datum lies below the last row's start.
const StandardquotenZeile& StandardquotenFuer(TDate datum) {
    for (const StandardquotenZeile& z : Standardquoten)
        if (datum >= z.ab)
            return z;
    return Standardquoten.back();
}

// Class 0 and out-of-range classes are refused before q is indexed.
bool IstStandardbetrag(TDate datum, int klasse, Geld betrag) {
    if (klasse < 1 || klasse > 9)
        return false;
    return StandardquotenFuer(datum).q[static_cast<std::size_t>(klasse)] == betrag;
}

// Records are scanned in list order, so "first" means first in the list, not necessarily the
// earliest date. Zero amounts are skipped because a period may have no amount for that class.
std::optional<TDate> ErsteRealquote(const QVector<TQuoten>& quoten) {
    for (const TQuoten& q : quoten)
        for (int k = 1; k <= 9; ++k)
            if (q.q[static_cast<std::size_t>(k)] != 0 && !IstStandardbetrag(q.datum, k, q.q[static_cast<std::size_t>(k)]))
                return q.datum;
    return std::nullopt;
}

Result<QuotenDatei> QuotenDateiLesen(const QString& pfad) {
    Result<DateiInhalt> inhalt = DateiLesen(pfad);
    if (!inhalt)
        return Fehler{inhalt.fehler()};
    return QuotenDatei{inhalt->vorhanden, RecordsAusBytes<TQuoten>(inhalt->daten)};
}

Status QuotenListeLaden(const QString& pfad, QVector<TQuoten>& liste) {
    Result<QuotenDatei> datei = QuotenDateiLesen(pfad);
    if (!datei)
        return Fehler{datei.fehler()};
    if (datei->vorhanden)
        liste = std::move(datei.wert().quoten);
    return {};
}

Status QuotenDateiSchreiben(const QString& pfad, const QVector<TQuoten>& quoten) {
    return DateiMitSicherungSchreiben(pfad, RecordsZuBytes<TQuoten>(quoten));
}

} // namespace kb
