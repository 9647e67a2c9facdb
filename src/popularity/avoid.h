#pragma once

#include "popularity.h"
#include "random/random_generator.h"

#include <QString>
#include <QStringList>

#include <bit>

#include <cstdint>
#include <optional>
#include <vector>

namespace kb {

// "Beliebte Reihen meiden": only rows whose faktor lies above a point of the faktor over the
// rows the groups allow.
enum class Meiden { Aus = 0, Median = 1, Viertel = 2, Zehntel = 3 };

// Share of the allowed rows that stays: 1, 0.5, 0.25, 0.1.
double MeidenAnteil(Meiden m);
// "median", "viertel", "zehntel" (command line).
std::optional<Meiden> MeidenAusText(const QString& text);
// Captions of the choice, index = Meiden.
QStringList MeidenTexte();

struct MeidenFilter {
    const Klassenmodell* modell = nullptr;
    double schwelle = 0;      // f of an accepted row lies above this
    std::int64_t erlaubt = 0; // rows above the threshold: counted when few, else a safe estimate
    bool gezaehlt = false;

    bool zulassen(std::uint64_t maske) const { // bit n = number n
        Tippreihe r{};
        for (std::size_t i = 0; i < 6 && maske; ++i) {
            r[i] = static_cast<std::uint8_t>(std::countr_zero(maske));
            maske &= maske - 1;
        }
        return modell->f(r) > schwelle;
    }
};

// The threshold for the groups: from every allowed row when there are at most 100 000 of them,
// else from a fixed-seed sample of 100 000 allowed rows, so the same groups give the same point.
// The model must outlive the filter.
MeidenFilter MeidenFilterBestimmen(const Klassenmodell& modell, const ZufallsAuswahl& auswahl,
                                   Meiden staerke);

// Like ReihenAnzahlPruefen, with the rows the filter leaves.
Status MeidenAnzahlPruefen(const MeidenFilter& filter, std::int64_t anzahl);

// Mean f over the rows of a full system on these numbers: the average row a system on them plays.
double MengenWert(const Klassenmodell& modell, const std::vector<int>& zahlen);

// The point that the given share of random sets of `anzahl` numbers lies above, from a fixed-seed
// sample of 100 000 such sets.
double MengenSchwelle(const Klassenmodell& modell, int anzahl, Meiden staerke);

} // namespace kb
