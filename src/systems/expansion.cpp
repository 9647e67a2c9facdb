/*
 * Holds the user's choice of Wahlzahlen and Bankzahlen for a selected system and turns it into tip
 * rows. GewaehltesSystem sets the target counts, BLotUrClick moves single numbers between
 * unchosen, Wahlzahl and Bankzahl, and BZufallClick replaces the choice with random numbers fed
 * through the same click logic. SystemAnwenden accepts only a choice that matches the targets
 * exactly and expands each row mask of the system. ReihenTabelle and KachelFuer turn the result
 * into a sorted table and tile looks.
 */
#include "expansion.h"

#include "popularity/avoid.h"

#include "catalogue.h"
#include "row_sort.h"

#include <algorithm>
#include <bit>
#include <random>

namespace kb {

// The bank part ends in a plain "." for 0, the singular for 1 and the count for more, e.g. 2 gives
// " und 2 Bankzahlen.".
QString ZahlenFehlenText(int wz, int bz) {
    const QString x = bz == 0   ? QStringLiteral(".")
                      : bz == 1 ? QStringLiteral(" und eine Bankzahl.")
                                : QStringLiteral(" und %1 Bankzahlen.").arg(bz);
    return QStringLiteral("Bitte wählen Sie oben %1 Tippahlen").arg(wz) + x +
           QStringLiteral("\r\rIch breche erst einmal ab.");
}

// An unknown position leaves the previous system and its targets in place; the current choice is
// kept in either case.
void Systemauswahl::GewaehltesSystem(int position) {
    const TSysteme* s = SystemAn(position);
    if (s == nullptr)
        return;
    m_gewSystem = position;
    m_sollWZ = s->WZ;
    m_sollBZ = s->bankzahlen();
}

// A number in both sets shows as Bankzahl, because the bank check comes first.
ZahlLook Systemauswahl::look(int zahl) const {
    if (m_bank.enthaelt(zahl))
        return ZahlLook::Bankzahl;
    if (m_wahl.enthaelt(zahl))
        return ZahlLook::Wahlzahl;
    return ZahlLook::Normal;
}

// First decides whether the click means a bank number: always for a number already in the bank,
// never for a Wahlzahl or while Wahlzahlen are missing, otherwise by the last mode. Example with 8
// Wahlzahlen and 1 Bankzahl: clicks 1 to 8 fill the Wahlzahlen, a ninth new number becomes the
// Bankzahl, and a tenth returns the message that 1 Bankzahl is already chosen.
std::optional<AuswahlMeldung> Systemauswahl::BLotUrClick(int n) {
    if (m_sollWZ == 0)
        return AuswahlMeldung{false, KeinSystemText};
    if (n < 1 || n > MaxZahl)
        return std::nullopt;
    bool bank = m_bankModus;
    if (m_bank.enthaelt(n))
        bank = true;
    else if (m_wahl.enthaelt(n) || AnzWZ() < m_sollWZ)
        bank = false;

    if (!bank) {
        if (m_wahl.enthaelt(n)) {
            m_wahl.entferne(n);
        } else if (AnzWZ() < m_sollWZ) {
            m_wahl.hinzu(n);
        } else if (m_sollBZ > 0) {
            bank = true;
        } else {
            return AuswahlMeldung{true, QStringLiteral("Sie haben bereits %1 Zahlen gewählt.").arg(AnzWZ())};
        }
        if (!bank) {
            m_bankModus = false;
            return std::nullopt;
        }
    }
    if (m_bank.enthaelt(n)) {
        m_bank.entferne(n);
    } else if (AnzBZ() < m_sollBZ) {
        m_bank.hinzu(n);
    } else {
        return AuswahlMeldung{true, QStringLiteral("Sie haben bereits %1 Bankzahlen gewählt.").arg(AnzBZ())};
    }
    // Remembered so that a later new number, with the Wahlzahlen full, goes to the bank again.
    m_bankModus = true;
    return std::nullopt;
}

// Draws a random choice from saat (the same seed with the same standard library repeats it) and
// may redraw it by the popularity rule. It then clears the choice and replays the numbers as
// clicks. It returns a message only when no system is selected.
std::optional<AuswahlMeldung> Systemauswahl::BZufallClick(std::uint64_t saat, const Klassenmodell* modell,
                                                         Meiden meiden) {
    if (m_sollWZ == 0)
        return AuswahlMeldung{false, KeinSystemText};
    const int p = m_sollWZ + m_sollBZ;
    std::mt19937_64 engine(saat);
    std::uniform_int_distribution<int> zahl(1, MaxZahl);
    std::vector<int> wahl;
    std::vector<int> bank;
    ZahlenMenge gezogen;
    const auto ziehen = [&] {
        for (;;) {
            const int z = zahl(engine);
            if (!gezogen.enthaelt(z)) {
                gezogen.hinzu(z);
                return z;
            }
        }
    };
    const auto waehlen = [&] {
        wahl.clear();
        bank.clear();
        gezogen.leeren();
        if (p < 24) {
            for (int i = 0; i < p; ++i)
                (i < m_sollWZ ? wahl : bank).push_back(ziehen());
        } else {
            // Many numbers: drawing the few left out is quicker than drawing the many taken.
            for (int i = 0; i < m_sollBZ; ++i)
                bank.push_back(ziehen());
            // The numbers not drawn become the Wahlzahlen: e.g. p = 30 with 2 Bankzahlen draws 2
            // bank numbers and excludes 19, leaving 49 - 2 - 19 = 28 Wahlzahlen.
            if (p < MaxZahl)
                for (int i = 0; i < MaxZahl - p; ++i)
                    ziehen();
            for (int z = 1; z <= MaxZahl; ++z)
                if (!gezogen.enthaelt(z))
                    wahl.push_back(z);
        }
    };
    waehlen();
    if (modell && meiden != Meiden::Aus && p >= 6 && p < MaxZahl) {
        // Rejection: a choice whose average row lies below the point is drawn anew (about
        // 1 / share tries; the bound only guards against a degenerate model).
        const double schwelle = MengenSchwelle(*modell, p, meiden);
        const auto wert = [&] {
            std::vector<int> alle = wahl;
            alle.insert(alle.end(), bank.begin(), bank.end());
            return MengenWert(*modell, alle);
        };
        // After the limit the last choice is kept even when it is not above the threshold; a NaN
        // value counts as too low.
        for (int versuch = 0; versuch < 100000 && !(wert() > schwelle); ++versuch)
            waehlen();
    }
    // Wahlzahlen are replayed first: while they are missing, every click adds a Wahlzahl, and once
    // they are full the bank numbers go to the bank.
    BLoeschenClick();
    for (int z : wahl)
        BLotUrClick(z);
    for (int z : bank)
        BLotUrClick(z);
    return std::nullopt;
}

void Systemauswahl::BLoeschenClick() {
    m_wahl.leeren();
    m_bank.leeren();
    m_bankModus = false;
}

std::variant<Systemreihen, AuswahlMeldung> Systemauswahl::SystemAnwenden() const {
    if (m_sollWZ == 0)
        return AuswahlMeldung{false, KeinSystemText};
    const TSysteme* s = SystemAn(m_gewSystem);
    if (s == nullptr)
        return AuswahlMeldung{false, KeinSystemText};
    const int b = s->bankzahlen();
    if (AnzWZ() != m_sollWZ || AnzBZ() != b)
        return AuswahlMeldung{false, ZahlenFehlenText(m_sollWZ, b)};
    // w is 1-based: w[1] is the smallest Wahlzahl, w[2] the next, in ascending order.
    int w[64] = {};
    int i = 0;
    for (int z = 1; z <= MaxZahl; ++z)
        if (m_wahl.enthaelt(z))
            w[++i] = z;
    Systemreihen r;
    const std::vector<Zahlenmaske> reihen = SystemReihenMasken(m_gewSystem);
    r.TR = static_cast<int>(reihen.size());
    r.Tippreihen.reserve(reihen.size());
    for (const Zahlenmaske reihe : reihen) {
        Tippreihe t{};
        std::size_t j = 0;
        // Bit k of the mask picks w[k], and m &= m - 1 clears the lowest set bit. E.g. Wahlzahlen
        // 3, 9, 17, 25, 40 and 44 with bits 1, 2 and 4 set give 3, 9 and 25.
        for (Zahlenmaske m = reihe; m != 0 && j < t.size(); m &= m - 1)
            t[j++] = static_cast<std::uint8_t>(w[std::countr_zero(m)]);
        // Bank numbers fill the slots that are left, in ascending order, up to the size of the
        // row.
        for (int z = 1; z <= MaxZahl && j < t.size(); ++z)
            if (m_bank.enthaelt(z))
                t[j++] = static_cast<std::uint8_t>(z);
        // Rows are stored sorted, and ZahlHaeufigkeit counts each stored value once per row.
        std::sort(t.begin(), t.end());
        for (std::uint8_t z : t)
            ++r.ZahlHaeufigkeit[z];
        r.Tippreihen.push_back(t);
    }
    return r;
}

// Row 0 of the table gets no data; rows 1..TR hold the tip rows, sorted by columns 1 to 6 when
// there are at least two rows.
TippreihenDaten ReihenTabelle(const Systemreihen& reihen) {
    TippreihenDaten d(reihen.TR + 1);
    for (int i = 0; i < reihen.TR; ++i)
        d.setzeReihe(i + 1, reihen.Tippreihen[static_cast<std::size_t>(i)]);
    if (reihen.TR > 1)
        ReihenSortieren(d, {1, 2, 3, 4, 5, 6}, 1, reihen.TR);
    return d;
}

// A count of zero is empty. A number in every row is highlighted only when there are at least two
// rows, so a single-row system shows its numbers plainly.
KachelLook KachelFuer(int anzahl, int tr) {
    if (anzahl == 0)
        return KachelLook::Leer;
    return anzahl > 1 && anzahl == tr ? KachelLook::Hervorgehoben : KachelLook::Normal;
}

} // namespace kb
