#pragma once

#include "my_tickets.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace kb {

struct PruefGewinn {
    QString schein; // file name without extension
    int feld = 0;   // 1-based field of a system ticket, 0 for a normal ticket
    int reihe = 0;
    int klasse = 0;
    Geld betrag = 0;
    bool geschaetzt = false;
};

struct PruefZiehung {
    TDate datum = 0;
    int scheine = 0; // tickets whose period covers the draw
    QVector<PruefGewinn> gewinne;
};

struct AutoPruefung {
    QVector<PruefZiehung> ziehungen; // oldest first
    QStringList fehlend;             // tickets whose file could not be read
    QVector<int> abgelaufen;         // indices into the list: period ended, not reported yet
    TDate geprueftBis = 0;           // the newest draw looked at
};

// Evaluates every ticket whose period covers a draw newer than the list's mark, draw by draw,
// through the evaluation the tabs use. A list that never ran looks at the newest draw only.
// heute decides which periods have ended.
AutoPruefung AutoPruefen(const MeineScheine& liste, const QVector<TGewZahlen>& gewZahlen,
                         const QVector<TQuoten>& quoten, TDate heute);

// "3 Richtige + SZ"
QString KlassenLangtext(int klasse);
// The panel's lines: one per win, or "Kein Gewinn in 3 Scheinen" per draw; then missing files
// and ended periods.
QStringList AutoPruefungTexte(const AutoPruefung& p, const MeineScheine& liste);

} // namespace kb
