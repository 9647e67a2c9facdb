/*
 * Collects the backups of the draw file and of the quota file, each with its time and a short
 * summary of what it holds, newest first. It also puts a chosen backup back and loads it again
 * into the program state.
 */
#include "backup_list.h"

#include "core/date.h"
#include "core/draw_history.h"
#include "core/money.h"
#include "core/program_state.h"
#include "core/record_file.h"
#include "quotas/quota_file.h"
#include "statistics/draw_changes.h"

#include <algorithm>

namespace kb {

namespace {

// Gives "nicht lesbar" when reading fails or the file is absent, and "leer" when there are no
// records. Otherwise it gives the record count and the latest date, found across all records and
// not taken from the last one.
template <class R> QString inhaltText(const QString& pfad, const QString& einheit, const QLocale& locale) {
    Result<DateiInhalt> d = DateiLesen(pfad);
    if (!d || !d->vorhanden)
        return QStringLiteral("nicht lesbar");
    const QVector<R> records = RecordsAusBytes<R>(d->daten);
    if (records.isEmpty())
        return QStringLiteral("leer");
    TDate neueste = records.front().datum;
    for (const R& r : records)
        neueste = std::max(neueste, r.datum);
    return QStringLiteral("%1 %2 bis %3").arg(ZahlText(records.size(), locale), einheit, DatumText(neueste, locale));
}

} // namespace

QVector<SicherungsEintrag> SicherungenDerDaten(const QString& datenPfad, const QLocale& locale) {
    QVector<SicherungsEintrag> liste;
    // Adds one entry for each backup of the named file, with the content summary from the function
    // passed in.
    const auto hinzu = [&](const QString& name, const QString& art, auto inhalt) {
        for (const Sicherung& s : SicherungenAuflisten(datenPfad, name))
            liste.append({s, QStringLiteral("%1 (%2)").arg(art, name),
                          locale.toString(s.zeit, QStringLiteral("dd.MM.yyyy HH:mm:ss")), inhalt(s.pfad)});
    };
    hinzu(GZDateiName, QStringLiteral("Gewinnzahlen"),
          [&](const QString& p) { return inhaltText<TGewZahlen>(p, QStringLiteral("Ziehungen"), locale); });
    hinzu(QuoDateiName, QStringLiteral("Quoten"),
          [&](const QString& p) { return inhaltText<TQuoten>(p, QStringLiteral("Quotensätze"), locale); });
    // A stable sort, so backups with equal times keep the order they were listed in.
    std::stable_sort(liste.begin(), liste.end(), [](const SicherungsEintrag& a, const SicherungsEintrag& b) {
        return a.sicherung.zeit > b.sicherung.zeit;
    });
    return liste;
}

Status SicherungZurueckholen(const QString& datenPfad, const Sicherung& sicherung) {
    // Accepts only backups of the two files this window handles.
    if (sicherung.original != GZDateiName && sicherung.original != QuoDateiName)
        return Fehler{QStringLiteral("\"%1\" ist keine Sicherung der Gewinnzahlen oder Quoten.").arg(sicherung.pfad)};
    if (const Status s = SicherungWiederherstellen(datenPfad, sicherung); !s)
        return s;
    // Loads the restored file again, each in the way that matches its kind.
    if (sicherung.original == GZDateiName)
        return GewZahlenNeuLaden(datenPfad + GZDateiName);
    return QuotenListeLaden(datenPfad + QuoDateiName, zustand().QuotenListe);
}

} // namespace kb
