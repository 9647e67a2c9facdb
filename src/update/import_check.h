#pragma once

#include "draw_import.h"
#include "draw_merge.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace kb {

// An import as it would go: the draws read and what the merge would make of them. Nothing is
// written here; the preview shows it and "Importieren" writes the merged history.
struct ImportPruefung {
    QVector<TGewZahlen> gelesen;
    int uebersprungenBeimLesen = 0; // draws of another game the reader left out
    ZiehungsMischung mischung;
};

Result<ImportPruefung> ImportPruefen(const ImportQuelle& quelle, const Spaltenzuordnung& zuordnung,
                                     const QVector<TGewZahlen>& historie, const MischRegeln& regeln,
                                     const QDate& heute);

// "412 Ziehungen gelesen: 30 neu, 380 gleich, 2 mit anderem Datum, 0 im Konflikt."
QString ImportZusammenfassung(const ImportPruefung& p);

// Writes the merged history (backed up first) unless a conflict is undecided or nothing changed.
// True when the file was written.
Result<bool> ImportSchreiben(const ImportPruefung& p, const QString& gzPfad);

} // namespace kb
