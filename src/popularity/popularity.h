#pragma once

#include "core/records.h"
#include "core/result.h"
#include "core/ticket_file.h"

#include <QString>
#include <QVector>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace kb {

// How popular a row is among players, learned from real quotas: a row many others also played
// wins the same class with the same chance but shares the pool with more winners. The model
// predicts the log quota a draw of exactly these six numbers would have paid.

inline constexpr int BeliebtheitMindestZiehungen = 200;
QString ZuWenigQuotenText();
// Tooltip of the factor columns: what the factor means and what it does not.
QString BeliebtheitSpaltenHinweis();

// The classes learned: 3, 4 and 5 Richtige, in this order.
inline constexpr std::array<int, 3> BeliebtheitKlassen = {8, 6, 4};

// Candidate patterns. Each counts the pairs of a row's numbers that stand in one relation, so a
// row's score stays a sum over its numbers and pairs and its mean over all rows is exact.
struct BeliebtheitsMuster {
    QString name;
    bool (*paar)(int a, int b); // a < b
};
const std::vector<BeliebtheitsMuster>& BeliebtheitsMusterListe();

// The model of one prize class.
struct Klassenmodell {
    int klasse = 8;
    double lambda = 0;                             // chosen by held-out years
    std::array<double, 50> zahl{};                 // effect of each number on the log quota
    std::vector<double> muster;                    // effect per pair, per chosen pattern
    std::array<std::array<double, 50>, 50> paar{}; // summed pattern effects of a pair
    double mittel = 0;                             // mean of f over all 13 983 816 rows

    // Predicted log quota (without the level of the draw's day). Numbers must lie in 1..49.
    double f(const Tippreihe& r) const {
        double s = 0;
        for (std::size_t i = 0; i < 6; ++i) {
            const auto* p = paar[r[i]].data();
            s += zahl[r[i]];
            for (std::size_t j = i + 1; j < 6; ++j)
                s += p[r[j]];
        }
        return s;
    }
    double faktor(const Tippreihe& r) const { return std::exp(f(r) - mittel); }
    // Effect of number n on the quota against the average number, as a factor.
    double zahlFaktor(int n) const;
};

struct Beliebtheit {
    std::array<Klassenmodell, 3> klassen; // 3, 4, 5 Richtige
    std::vector<int> muster;              // indices into BeliebtheitsMusterListe()
    int ziehungen = 0;                    // draws with a real quota of 3 Richtige
    // The same way of learning checked on held-out years: fitted on the earlier years, the
    // rank correlation on the later ones (NaN when there were too few years).
    double rangkorrelation = std::numeric_limits<double>::quiet_NaN();
    int testVon = 0;
    int testBis = 0;

    const Klassenmodell& drei() const { return klassen[0]; }
    // faktor, faktor4, faktor5 of a row.
    std::array<double, 3> faktoren(const Tippreihe& r) const {
        return {klassen[0].faktor(r), klassen[1].faktor(r), klassen[2].faktor(r)};
    }
    // Numbers 1..49 ordered from the most popular (lowest quota) to the least.
    std::array<int, 49> zahlenNachBeliebtheit() const;
    // The quality in one sentence, empty without a held-out check.
    QString guetetext() const;
};

struct BeliebtheitOptionen {
    TDate bis = std::numeric_limits<double>::infinity(); // learn only from draws up to this date
    bool guete = true;                                   // also check on held-out years
};

// Learns from the quota records with a draw of the same date; amounts that are 0 or equal to
// their date's standard amount are no real quotas and are left out.
Result<Beliebtheit> BeliebtheitLernen(const QVector<TGewZahlen>& ziehungen, const QVector<TQuoten>& quoten,
                                      const BeliebtheitOptionen& optionen = {});

// Spearman rank correlation between the model's prediction and the real log quota of its class
// (each year's and weekday's level removed) on the draws from von to bis; NaN below 3 draws.
double Rangkorrelation(const Klassenmodell& modell, const QVector<TGewZahlen>& ziehungen,
                       const QVector<TQuoten>& quoten, TDate von, TDate bis);

double Spearman(const std::vector<double>& a, const std::vector<double>& b);

} // namespace kb
