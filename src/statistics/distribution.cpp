/*
 * Counts how often each number appears in the number columns of a row table, turns a count into
 * the text and colour of a tile, and orders the numbers by their counts.
 */
#include "distribution.h"

#include "core/money.h"

#include <QLocale>

#include <algorithm>
#include <numeric>

namespace kb {

// The table needs a header row and a first data row whose first number cell is filled. A missing
// number column or a cell that does not parse ends the count with a conversion error. Numbers
// outside 1 to MaxZahl are read but not counted, and v.anzahl is indexed by number.
Result<Verteilung> TippzahlenZaehlen(const ZellenTabelle& t) {
    if (t.zeilenAnzahl() < 2 || t.zelleLeer(1, 1))
        return Fehler{
            QStringLiteral("Die Tabelle ist leer. Eine statistische Auswertung macht keinen Sinn.\r\r"
                           "Ich breche erst einmal ab.")};
    Verteilung v;
    v.zeilen = t.zeilenAnzahl() - 1;
    const int bis = std::min(t.spaltenAnzahl() - 1, TippreihenDaten::ZahlSpalten);
    for (int z = 1; z < t.zeilenAnzahl(); ++z) {
        for (int s = 1; s <= TippreihenDaten::ZahlSpalten; ++s) {
            const auto zahl = s <= bis ? t.alsGanzzahl(s, z) : std::nullopt;
            if (!zahl)
                return Fehler{KonvertierungsFehler(t.zelle(s, z))};
            if (*zahl >= 1 && *zahl <= MaxZahl)
                ++v.anzahl[static_cast<std::size_t>(*zahl)];
        }
    }
    return v;
}

// A count of zero gives a blank red tile. A count equal to the row count, meaning the number is in
// every row, gives a green tile.
Kachel VerteilungsKachel(int anzahl, int zeilen, const QLocale& locale) {
    if (anzahl == 0)
        return {QString(), KachelFarbe::Rot};
    return {ZahlText(anzahl, locale), anzahl == zeilen ? KachelFarbe::Gruen : KachelFarbe::Standard};
}

// Numbers with equal counts keep their numeric order. For example, with count 3 for 5 and count 1
// for 9, number 9 comes before 5.
std::array<int, MaxZahl> AufsteigendNachAnzahl(const std::array<int, MaxZahl + 1>& anzahl) {
    std::array<int, MaxZahl> r{};
    std::iota(r.begin(), r.end(), 1);
    std::stable_sort(r.begin(), r.end(), [&](int a, int b) {
        return anzahl[static_cast<std::size_t>(a)] < anzahl[static_cast<std::size_t>(b)];
    });
    return r;
}

} // namespace kb
