#pragma once

#include "core/records.h"

#include <QHash>
#include <QString>
#include <QVector>

// The one merge of draws and quotas from elsewhere (an update, a download, an imported file)
// into the local history. It never replaces: what the history has and the source lacks stays,
// so a typed-in draw survives and a shorter source never shrinks the history.
//
// Rules for the draws (ZiehungenMischen):
//  - a source draw on a date the history lacks is added, unless its number set equals a history
//    draw less than 7 days away: then it is the same draw under another date (sources differ on
//    some holiday draws of the 1960s), listed in datumAbweichend and not added;
//  - Wednesday draws before 06.12.2000 (the Wednesday game of those years was another one) are
//    skipped: neither added nor an error;
//  - same date, same number set: equal; a Superzahl 255 (unknown) of the history is filled from the
//    source where a Superzahl was drawn (Saturdays from 07.12.1991, Wednesdays from 06.12.2000);
//    a source that does not know the Superzahl never overwrites a known one;
//  - same date, another number set or another known Superzahl: a conflict, decided by the rules
//    (per date first, then for all). Undecided (KonfliktWahl::Fragen) conflicts keep the local
//    draw in the result, and the caller must not write while offeneKonflikte() > 0;
//  - the result is sorted by date with one draw per date (identical repeats of the history are
//    dropped, differing ones kept as they are: nothing is lost).
// The source draws must have passed QuellZiehungPruefen.
//
// Quotas (QuotenMischen) merge per record and class: a missing record is added; an amount equal to
// its date's standard amount counts as unknown and is filled from the source; an amount that
// differs from both the standard and the source is a conflict, decided as above.

namespace kb {

enum class KonfliktWahl {
    Fragen,           // nothing may be written until the user decided
    EigeneBehalten,   // "Meine behalten"
    QuelleUebernehmen // "Quelle übernehmen"
};

// A whole-number date as a key.
qint64 DatumSchluessel(TDate d);

struct MischRegeln {
    KonfliktWahl fuerAlle = KonfliktWahl::Fragen;
    QHash<qint64, KonfliktWahl> einzeln; // by DatumSchluessel; wins over fuerAlle
    KonfliktWahl fuer(TDate datum) const;
};

struct ZiehungsPaar {
    TGewZahlen eigene;
    TGewZahlen quelle;
};

struct ZiehungsKonflikt {
    TGewZahlen eigene;
    TGewZahlen quelle;
    KonfliktWahl wahl = KonfliktWahl::Fragen;
};

struct ZiehungsMischung {
    QVector<TGewZahlen> ziehungen; // the merged history, sorted by date
    QVector<TGewZahlen> neu;       // added draws as the source gave them, by date
    QVector<TGewZahlen> ergaenzt;  // history draws whose unknown Superzahl was filled
    QVector<TGewZahlen> ersetzt;   // conflicts decided for the source: the new versions
    QVector<ZiehungsPaar> datumAbweichend;
    QVector<ZiehungsKonflikt> konflikte; // all of them, with their decision
    int gleich = 0;
    int uebersprungen = 0;
    bool geaendert = false; // ziehungen differs from the history given (order included)

    int offeneKonflikte() const;
};

ZiehungsMischung ZiehungenMischen(const QVector<TGewZahlen>& historie, const QVector<TGewZahlen>& quelle,
                                  const MischRegeln& regeln = {});

// Whether a Superzahl was drawn on that date.
bool SuperzahlGezogen(TDate datum);

// A source draw as the merge needs it: a whole date from 1955 up to heute, six different numbers
// 1..49 and a Superzahl 0..9 or 255. Empty when it is fine, else the German reason
// ("nur 5 Zahlen", "die Zahl 50", ...), to be put after "liefert für den <Datum>".
QString QuellZiehungFehler(const TGewZahlen& z, TDate heute);

struct QuotenKonflikt {
    TQuoten eigene;
    TQuoten quelle;
    KonfliktWahl wahl = KonfliktWahl::Fragen;
};

struct QuotenMischung {
    QVector<TQuoten> quoten;     // sorted by date
    QVector<TDate> geschrieben;  // dates of records added or changed
    QVector<QuotenKonflikt> konflikte;
    int gleich = 0;
    bool geaendert = false;

    int offeneKonflikte() const;
};

QuotenMischung QuotenMischen(const QVector<TQuoten>& eigene, const QVector<TQuoten>& quelle,
                             const MischRegeln& regeln = {});

// Real quotas exist from this draw on (04.05.2013): older draws had other prize classes.
TDate ErsteEchteQuote();

// A record still waiting for its real quotas: classes 3 to 8 (won in every draw) all hold the
// standard amounts the editor fills in. A real draw matches them all only by an absurd chance.
bool QuotenNochStandard(const TQuoten& q);

} // namespace kb
