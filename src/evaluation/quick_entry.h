#pragma once

#include "core/lotto.h"
#include "core/records.h"
#include "core/result.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <array>

namespace kb {

// A whole draw typed in one line: "3 11 19 27 38 44 7", "3,11,19,27,38,44 SZ 7",
// "3-11-19-27-38-44/7". Six numbers alone leave the Superzahl open.
struct Schnelleingabe {
    std::array<std::uint8_t, 6> zahlen{}; // as typed
    int superzahl = KeineSZ;
};
Result<Schnelleingabe> SchnelleingabeLesen(const QString& text);

// Whether a date may take a new draw.
enum class NeuesDatum {
    Ok,
    Vorhanden,        // the history has a draw on that day
    KeinZiehungstag,  // neither Wednesday nor Saturday: allowed after a question
    Zukunft,          // after today
    Ungueltig,
};
NeuesDatum NeuesDatumPruefen(const QVector<TGewZahlen>& gewZahlen, const QDate& datum, const QDate& heute);
// The message or question for a result other than Ok.
QString NeuesDatumText(NeuesDatum pruefung, const QDate& datum);

// Inserts a new draw at its place by date and rewrites the draw file; the index it took.
// On an error GewZahlen stays as it was.
Result<qsizetype> ZiehungEinfuegen(QVector<TGewZahlen>& gewZahlen, const TGewZahlen& ziehung, const QString& pfad);

} // namespace kb
