#pragma once

#include "core/ini_file.h"
#include "core/records.h"
#include "core/result.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>

namespace kb {

// The automatic update at start: whether it is wanted, whether it is due, and the one line the
// main window shows about the state of the draws.

inline const QString TextAutomatikFrage = QStringLiteral(
    "Sollen neue Ziehungen und Quoten künftig beim Programmstart automatisch aus dem Internet geholt werden?");

// "[Update] Automatisch": unset until the user answered the question of the first start.
std::optional<bool> AutomatikEinstellung(const IniDatei& ini);
void AutomatikSetzen(IniDatei& ini, bool an);

struct ZiehungsStand {
    QDate neueste;       // newest local draw; invalid without draws
    int fehlend = 0;     // draw days after it that have passed (from 20:00 on the day)
    int ohneQuoten = 0;  // draws from 04.05.2013 on whose quota record is missing or still standard
    bool faellig() const { return fehlend > 0 || ohneQuoten > 0; }
};
ZiehungsStand ZiehungsStandErmitteln(const QVector<TGewZahlen>& gz, const QVector<TQuoten>& quoten,
                                     const QDateTime& jetzt);

enum class StandArt { Ruhig, Laeuft, Offline, Konflikte };
// "Stand 12.12.2026 – aktuell", "3 Ziehungen fehlen – Jetzt aktualisieren", "Offline – Stand 22.07.2026".
// The words "Jetzt aktualisieren" are the link to the update window (as HTML when link is set).
QString StandZeile(const ZiehungsStand& stand, StandArt art, int konflikte = 0, bool link = false);

// The first start takes in the draw history of the data set shipped with the program (its
// "downloads/GZ.649"), merged into whatever is there: no network, no question.
Status DatensatzHistorieUebernehmen(const QString& datensatzPfad, const QString& datenPfad, const QDate& heute);

} // namespace kb
