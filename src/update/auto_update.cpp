/*
 * Helpers for the automatic update: the on/off setting, the draw state and its status line, and
 * taking over the bundled data set. ZiehungsStandErmitteln counts the Wednesday and Saturday draws
 * missing since the newest loaded one. StandZeile turns that state and a run kind into the status
 * text. DatensatzHistorieUebernehmen merges the bundled draw file into the local one.
 */
#include "auto_update.h"

#include "core/date.h"
#include "core/draw_history.h"
#include "core/record_file.h"
#include "draw_sources.h"
#include "source_update.h"
#include "draw_update.h"

#include <algorithm>

namespace kb {

namespace {
const QString Abschnitt = QStringLiteral("Update");
const QString Schluessel = QStringLiteral("Automatisch");
} // namespace

// Nothing when the key is absent, so "never set" differs from "switched off".
std::optional<bool> AutomatikEinstellung(const IniDatei& ini) {
    if (!ini.ValueExists(Abschnitt, Schluessel))
        return std::nullopt;
    return ini.ReadBool(Abschnitt, Schluessel, false);
}

void AutomatikSetzen(IniDatei& ini, bool an) { ini.WriteBool(Abschnitt, Schluessel, an); }

ZiehungsStand ZiehungsStandErmitteln(const QVector<TGewZahlen>& gz, const QVector<TQuoten>& quoten,
                                     const QDateTime& jetzt) {
    ZiehungsStand s;
    TDate neueste = 0;
    // The newest date is taken as a maximum, so the list's order does not matter; an empty list
    // leaves the date invalid.
    for (const TGewZahlen& z : gz)
        neueste = std::max(neueste, z.datum);
    if (neueste > 0)
        s.neueste = zuQDate(neueste);
    // The later of the expected Saturday and Wednesday draws is the last one that should be
    // present.
    const QDate erwartet = std::max(ErwarteteZiehung(jetzt, Samstag), ErwarteteZiehung(jetzt, Mittwoch));
    if (s.neueste.isValid()) {
        // Counts draw days after the newest up to the expected one. If the newest is a Saturday
        // and the expected draw the next Saturday, the Wednesday between and that Saturday give
        // fehlend = 2. Without any draw the count stays 0.
        for (QDate d = s.neueste.addDays(1); d <= erwartet; d = d.addDays(1))
            if (Wochentag(d) == Mittwoch || Wochentag(d) == Samstag)
                ++s.fehlend;
    }
    // Draws still waiting for quotas, as QuotenWartend counts them.
    s.ohneQuoten = static_cast<int>(QuotenWartend(gz, quoten).size());
    return s;
}

QString StandZeile(const ZiehungsStand& stand, StandArt art, int konflikte, bool link) {
    const QString datum = stand.neueste.isValid() ? stand.neueste.toString(QStringLiteral("dd.MM.yyyy"))
                                                  : QStringLiteral("–");
    // The link form is for the main window's rich-text line; link = false gives the same words as
    // plain text.
    const QString jetzt = link ? QStringLiteral("<a href=\"aktualisieren\">Jetzt aktualisieren</a>")
                               : QStringLiteral("Jetzt aktualisieren");
    // Every kind but Ruhig returns its own text at once; Ruhig falls through to the missing-draw
    // texts.
    switch (art) {
    case StandArt::Laeuft:
        return QStringLiteral("Stand %1 – suche nach neuen Ziehungen …").arg(datum);
    case StandArt::Offline:
        return QStringLiteral("Offline – Stand %1").arg(datum);
    case StandArt::Konflikte:
        return QStringLiteral("Die Quelle weicht bei %1 Ziehungen ab – %2").arg(konflikte).arg(jetzt);
    case StandArt::Ruhig:
        break;
    }
    if (!stand.neueste.isValid())
        return QStringLiteral("Keine Ziehungen – %1").arg(jetzt);
    if (stand.fehlend == 1)
        return QStringLiteral("1 Ziehung fehlt – %1").arg(jetzt);
    if (stand.fehlend > 1)
        return QStringLiteral("%1 Ziehungen fehlen – %2").arg(stand.fehlend).arg(jetzt);
    return QStringLiteral("Stand %1 – aktuell").arg(datum);
}

Status DatensatzHistorieUebernehmen(const QString& datensatzPfad, const QString& datenPfad, const QDate& heute) {
    if (datensatzPfad.isEmpty())
        return Fehler{QStringLiteral("Der mitgelieferte Datensatz wurde nicht gefunden.")};
    // The bundled file lies under "downloads/" in the data set.
    Result<QByteArray> bytes = VorhandeneDateiLesen(datensatzPfad + QStringLiteral("downloads/") + GZDateiName);
    if (!bytes)
        return Fehler{bytes.fehler()};
    // Parsed like a server file, labelled "Datensatz" for its messages and checked against today.
    const Result<QuellDaten> daten = ServerGZLesen(*bytes, QStringLiteral("Datensatz"), ausQDate(heute));
    if (!daten)
        return Fehler{daten.fehler()};
    const QString pfad = datenPfad + GZDateiName;
    Result<QVector<TGewZahlen>> historie = GZDateiLesen(pfad);
    if (!historie)
        return Fehler{historie.fehler()};
    // Local draws win: the data set never overrides what the user has.
    MischRegeln regeln;
    regeln.fuerAlle = KonfliktWahl::EigeneBehalten;
    const ZiehungsMischung m = ZiehungenMischen(*historie, daten->ziehungen, regeln);
    // Without a change the local file is not written again.
    if (!m.geaendert)
        return {};
    return GZDateiSchreiben(pfad, m.ziehungen);
}

} // namespace kb
