/*
 * Decides which lotto rows or number sets count as popular under a chosen Meiden strength, scored
 * with a Klassenmodell. MeidenFilterBestimmen scores every row the selection allows when there are
 * at most 100000 of them, and otherwise a sample drawn with a fixed seed. It places the threshold
 * at the rank given by MeidenAnteil and counts the rows above it. MeidenAnzahlPruefen then checks
 * a requested number of rows against that count. MengenWert and MengenSchwelle do the same kind of
 * job by sampling, for sets of six or more numbers. The fixed seed makes every result repeat from
 * run to run.
 */
#include "avoid.h"

#include "core/lotto.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kb {

// Aus, like any value outside the switch, gives 1.0.
double MeidenAnteil(Meiden m) {
    switch (m) {
    case Meiden::Median:
        return 0.5;
    case Meiden::Viertel:
        return 0.25;
    case Meiden::Zehntel:
        return 0.1;
    case Meiden::Aus:
        break;
    }
    return 1.0;
}

std::optional<Meiden> MeidenAusText(const QString& text) {
    // Case and surrounding spaces are ignored, so " Median " is accepted. Any other text, "aus"
    // included, gives nullopt.
    const QString t = text.trimmed().toLower();
    if (t == QStringLiteral("median"))
        return Meiden::Median;
    if (t == QStringLiteral("viertel"))
        return Meiden::Viertel;
    if (t == QStringLiteral("zehntel"))
        return Meiden::Zehntel;
    return std::nullopt;
}

QStringList MeidenTexte() {
    return {QStringLiteral("nein"), QStringLiteral("beliebtere Hälfte"),
            QStringLiteral("beliebtere drei Viertel"), QStringLiteral("beliebtere neun Zehntel")};
}

namespace {
constexpr int Stichprobe = 100000;
// A fixed seed, so the same inputs always give the same threshold.
constexpr std::uint64_t StichprobenSaat = 0x4B75676C65626C69ULL;
} // namespace

MeidenFilter MeidenFilterBestimmen(const Klassenmodell& modell, const ZufallsAuswahl& auswahl,
                                   Meiden staerke) {
    MeidenFilter filter;
    // Only a pointer is stored, so modell must outlive the filter.
    filter.modell = &modell;
    std::vector<int> frei;
    Tippreihe bank{};
    int banken = 0;
    // Numbers chosen as bank numbers fill the first places in ascending order, killed numbers are
    // dropped, and the rest form the free pool.
    for (int n = 1; n <= MaxZahl; ++n) {
        if (auswahl.BZGewaehlt().enthaelt(n))
            bank[static_cast<std::size_t>(banken++)] = static_cast<std::uint8_t>(n);
        else if (!auswahl.KillGewaehlt().enthaelt(n))
            frei.push_back(n);
    }
    // K is the number of row places that the free numbers still have to fill.
    const int K = 6 - banken;
    const std::int64_t moeglich = MoeglicheReihen(auswahl);
    const double anteil = MeidenAnteil(staerke);
    // In these cases the threshold is minus infinity, so every row passes, and erlaubt is moeglich
    // clamped to at least 0.
    if (staerke == Meiden::Aus || moeglich <= 0 || K < 0 || static_cast<int>(frei.size()) < K) {
        filter.schwelle = -std::numeric_limits<double>::infinity();
        filter.erlaubt = std::max<std::int64_t>(moeglich, 0);
        filter.gezaehlt = true;
        return filter;
    }
    // Builds the row from the bank numbers followed by the K drawn numbers, then scores it.
    const auto wert = [&](const std::vector<int>& gezogen) {
        Tippreihe r = bank;
        for (int i = 0; i < K; ++i)
            r[static_cast<std::size_t>(banken + i)] =
                static_cast<std::uint8_t>(gezogen[static_cast<std::size_t>(i)]);
        return modell.f(r);
    };
    std::vector<double> werte;
    filter.gezaehlt = moeglich <= Stichprobe;
    std::vector<int> gezogen(static_cast<std::size_t>(K));
    if (filter.gezaehlt) {
        werte.reserve(static_cast<std::size_t>(moeglich));
        std::vector<int> c(static_cast<std::size_t>(K));
        for (int i = 0; i < K; ++i)
            c[static_cast<std::size_t>(i)] = i;
        const int F = static_cast<int>(frei.size());
        // Steps through every K-subset of the free numbers in lexicographic order. With F = 5 and
        // K = 3: {0,1,2}, {0,1,3}, {0,1,4}, {0,2,3} ... {2,3,4}, then i drops below 0 and the loop
        // stops after 10 subsets. With K = 0 it scores the bank row once.
        for (;;) {
            for (int i = 0; i < K; ++i)
                gezogen[static_cast<std::size_t>(i)] =
                    frei[static_cast<std::size_t>(c[static_cast<std::size_t>(i)])];
            werte.push_back(wert(gezogen));
            int i = K - 1;
            while (i >= 0 && c[static_cast<std::size_t>(i)] == F - K + i)
                --i;
            if (i < 0)
                break;
            ++c[static_cast<std::size_t>(i)];
            for (int j = i + 1; j < K; ++j)
                c[static_cast<std::size_t>(j)] = c[static_cast<std::size_t>(j - 1)] + 1;
        }
    } else {
        ZufallsMotor motor(StichprobenSaat);
        // topf is not reset between samples; a partial shuffle gives a uniform subset from any
        // starting order.
        std::vector<int> topf = frei;
        werte.reserve(Stichprobe);
        for (int s = 0; s < Stichprobe; ++s) {
            // The first K places of a partial shuffle: a uniform K-subset.
            for (int i = 0; i < K; ++i) {
                const auto j =
                    static_cast<std::size_t>(i) +
                    motor.bis(static_cast<std::uint32_t>(topf.size() - static_cast<std::size_t>(i)));
                std::swap(topf[static_cast<std::size_t>(i)], topf[j]);
                gezogen[static_cast<std::size_t>(i)] = topf[static_cast<std::size_t>(i)];
            }
            werte.push_back(wert(gezogen));
        }
    }
    // The rank leaves a share of 1 - anteil below it: with 20 values, Median gives rank 10 and
    // Zehntel rank 18.
    const auto stelle =
        std::min(werte.size() - 1,
                 static_cast<std::size_t>(std::floor((1.0 - anteil) * static_cast<double>(werte.size()))));
    std::nth_element(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(stelle), werte.end());
    filter.schwelle = werte[stelle];
    if (filter.gezaehlt) {
        // Only values strictly above the threshold count, so rows equal to it are excluded.
        filter.erlaubt =
            std::count_if(werte.begin(), werte.end(), [&](double v) { return v > filter.schwelle; });
    } else {
        // The sample's share above the point, less a margin well beyond its sampling error.
        const auto ueber =
            std::count_if(werte.begin(), werte.end(), [&](double v) { return v > filter.schwelle; });
        // Example: 49999 of 100000 samples above the threshold gives 0.49999 × 0.95 ≈ 0.47499;
        // with 1,000,000 possible rows, erlaubt becomes 474990.
        const double geschaetzt = static_cast<double>(ueber) / static_cast<double>(werte.size()) * 0.95;
        filter.erlaubt = static_cast<std::int64_t>(std::floor(geschaetzt * static_cast<double>(moeglich)));
    }
    return filter;
}

double MengenWert(const Klassenmodell& modell, const std::vector<int>& zahlen) {
    const auto p = static_cast<double>(zahlen.size());
    // A set of fewer than six numbers cannot fill a row and scores 0.
    if (zahlen.size() < 6)
        return 0;
    double einzeln = 0, paare = 0;
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        const auto a = static_cast<std::size_t>(zahlen[i]);
        einzeln += modell.zahl[a];
        for (std::size_t j = i + 1; j < zahlen.size(); ++j)
            paare += modell.paar[a][static_cast<std::size_t>(zahlen[j])];
    }
    // Each number lies in 6 of p places of a row, each pair in 30 of p (p - 1).
    return einzeln * 6.0 / p + paare * 30.0 / (p * (p - 1));
}

double MengenSchwelle(const Klassenmodell& modell, int anzahl, Meiden staerke) {
    // Minus infinity lets every set pass. This happens when avoidance is off, the set has fewer
    // than six numbers, or it has MaxZahl or more.
    if (staerke == Meiden::Aus || anzahl < 6 || anzahl >= MaxZahl)
        return -std::numeric_limits<double>::infinity();
    ZufallsMotor motor(StichprobenSaat);
    std::vector<int> topf(MaxZahl);
    for (int n = 1; n <= MaxZahl; ++n)
        topf[static_cast<std::size_t>(n - 1)] = n;
    std::vector<double> werte;
    werte.reserve(Stichprobe);
    std::vector<int> menge(static_cast<std::size_t>(anzahl));
    // Each sample is a uniform set of anzahl numbers drawn from 1 to MaxZahl by a partial shuffle;
    // topf keeps its order from the previous sample.
    for (int s = 0; s < Stichprobe; ++s) {
        for (int i = 0; i < anzahl; ++i) {
            const auto j = static_cast<std::size_t>(i) + motor.bis(static_cast<std::uint32_t>(MaxZahl - i));
            std::swap(topf[static_cast<std::size_t>(i)], topf[j]);
            menge[static_cast<std::size_t>(i)] = topf[static_cast<std::size_t>(i)];
        }
        werte.push_back(MengenWert(modell, menge));
    }
    // Viertel gives floor(0.75 × 100000) = 75000, the 75001st smallest value.
    const auto stelle = static_cast<std::size_t>(std::floor((1.0 - MeidenAnteil(staerke)) * Stichprobe));
    std::nth_element(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(stelle), werte.end());
    return werte[stelle];
}

Status MeidenAnzahlPruefen(const MeidenFilter& filter, std::int64_t anzahl) {
    // The numbers are formatted in German, so 474990 is shown as "474.990"; "\r\r" marks a
    // paragraph break.
    if (anzahl > filter.erlaubt)
        return Fehler{
            QStringLiteral("Ohne beliebte Reihen lassen Ihre Vorgaben nur %1 verschiedene Tippreihen "
                           "zu, nicht %2.\r\rIch breche erst einmal ab.")
                .arg(QLocale(QLocale::German).toString(static_cast<qlonglong>(filter.erlaubt)))
                .arg(QLocale(QLocale::German).toString(static_cast<qlonglong>(anzahl)))};
    return {};
}

} // namespace kb
