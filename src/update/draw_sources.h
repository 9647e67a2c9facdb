#pragma once

#include "core/records.h"
#include "core/result.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

// Readers of the formats the sources of draws deliver: bytes in, draws (and quotas) out, or a German
// message that names the source and the first bad entry. Nothing here touches the network or a
// file; the update fetches and then merges what these return (draw_merge.h). A further source needs
// only one more reader here.

namespace kb {

// Wednesdays before this date held another game; the merge skips such draws.
inline constexpr int ErsterMittwochJahr = 2000;

// What a source delivered: draws, and for the Lotto API quotas and the draws still without them.
struct QuellDaten {
    QVector<TGewZahlen> ziehungen;
    QVector<TQuoten> quoten;      // real quotas, draws from 04.05.2013 on only
    QVector<TDate> ohneQuoten;    // draws from 04.05.2013 on that have no odds yet
    int uebersprungen = 0;        // draws of another game (not six numbers on an early Wednesday)
};

// "Die Quelle "<name>" liefert für den 12.12.2026 nur 5 Zahlen.": the shared form of the messages.
QString QuellFehlerText(const QString& quelle, const QString& was);

// The archive JSON: {"data":[{"id":1,"date":"09.10.1955","Lottozahl":[3,12,13,16,23,41],"Superzahl":6},...]}.
// A missing "Superzahl" is unknown (stored 255). heute: no draw may be later.
Result<QuellDaten> ArchivJsonLesen(const QByteArray& daten, const QString& quelle, TDate heute);

// A GZ.649 from a Kugelblick server: the draw history file itself. Its dates are checked for
// plausibility (1950 to 2199), not against heute: the bundled copy must load on any clock.
Result<QuellDaten> ServerGZLesen(const QByteArray& daten, const QString& quelle, TDate heute);

// The Lotto API (paths under /api/stats/entities.lotto). Dates are days in Europe/Berlin; its
// "ms" values are milliseconds since 1970 of 00:00 Europe/Berlin of a day.
qint64 LottoMs(const QDate& tag);
QDate LottoTag(qint64 ms);

// Draws as the recent-draws array ("…/entities.lotto") or one draw ("…/draws/{ms}": an object or a
// one-element array) gives them. With tag set, the draw takes that date and its drawDate must lie
// within a day of it. "[]" and "{}" are no draw, not an error.
Result<QuellDaten> LottoZiehungenLesen(const QByteArray& daten, const QString& quelle, TDate heute,
                                       std::optional<QDate> tag = std::nullopt);
// "…/history/1": {"years":[{"year":2025},...]}.
Result<QVector<int>> LottoJahreLesen(const QByteArray& daten, const QString& quelle);
// "…/history/{ms}": {"days":[{"date":"2025-12-20"},...]}.
Result<QVector<QDate>> LottoTageLesen(const QByteArray& daten, const QString& quelle);

} // namespace kb
