/*
 * Turns stored winning numbers into the draws of an evaluation period and scores a ticket's rows
 * against them. ZiehungenWaehlen checks the chosen index range, filters by weekday and prepares
 * each draw with ZiehungVorbereiten; Auswerten then compares each row's bit mask, built by
 * ReihenMaske, with each draw's mask, looks up the class amounts and collects result rows, total,
 * estimated share and highest win. A shared atomic flag can stop it between draws, leaving a
 * partial result. The text helpers format those sums for display.
 */
#include "period_evaluation.h"

#include "core/date.h"

#include <bit>

namespace kb {

TGewAusw ZiehungVorbereiten(const TGewZahlen& z, const QLocale& locale) {
    TGewAusw a;
    a.dat = z.datum;
    a.SDatum = DatumText(z.datum, locale);
    // Only Wednesday and Saturday draws get a weekday marker after the date.
    const int tag = Wochentag(z.datum);
    if (tag == Mittwoch)
        a.SDatum += QStringLiteral(" (Mi)");
    else if (tag == Samstag)
        a.SDatum += QStringLiteral(" (Sa)");
    a.GZA = z.menge();
    a.SZ = z.SZ;
    return a;
}

namespace {
const QString Abbruch = QStringLiteral("\r\rIch breche erst einmal ab.");

// tage 1 keeps Saturdays, 2 keeps Wednesdays, any other value keeps every draw.
bool tagPasst(TDate datum, int tage) {
    if (tage == 1)
        return Wochentag(datum) == Samstag;
    if (tage == 2)
        return Wochentag(datum) == Mittwoch;
    return true;
}
} // namespace

Result<QVector<TGewAusw>> ZiehungenWaehlen(const QVector<TGewZahlen>& gew, const ZiehungsWahl& wahl,
                                           const QLocale& locale) {
    const int anzahl = static_cast<int>(gew.size());
    if (anzahl == 0)
        return Fehler{KeineZiehungenText};
    const int ende = wahl.ende;
    // Indices are inclusive; without a period only ende is used. Example: start 3, ende 5 and tage
    // 1 keep the Saturdays among draws 3, 4 and 5.
    const int start = wahl.zurueck ? wahl.start : ende;
    if (ende < 0 || ende >= anzahl || start < 0 || start >= anzahl || ende < start)
        return Fehler{QStringLiteral("Bitte kontrollieren Sie die Angaben für den Zeitraum der Gewinnauswertung") +
                      Abbruch};
    QVector<TGewAusw> liste;
    for (int i = start; i <= ende; ++i)
        if (tagPasst(gew[i].datum, wahl.tage))
            liste.push_back(ZiehungVorbereiten(gew[i], locale));
    // Reached only with tage 1 or 2, since other values keep every draw of the non-empty range; a
    // single draw names its own weekday in the message.
    if (liste.isEmpty()) {
        const QString tagWort = wahl.tage == 1 ? QStringLiteral("Samstag") : QStringLiteral("Mittwoch");
        if (wahl.zurueck)
            return Fehler{QStringLiteral("In dem für die Gewinnauswertung gewählten Zeitraum gibt es keine ") +
                          tagWort + QStringLiteral("sziehung.") + Abbruch};
        return Fehler{QStringLiteral("An einem ") + WochentagNamen.value(Wochentag(gew[ende].datum)) +
                      QStringLiteral(" gibt es keine ") + tagWort + QStringLiteral("sziehung. ;-)") + Abbruch};
    }
    return liste;
}

// Number z sets bit z: {1,2,3,0,50,49} gives bits 1, 2, 3 and 49. A repeated number sets one bit,
// so the row counts it once.
std::uint64_t ReihenMaske(const std::array<std::uint8_t, 6>& zahlen) {
    // 0 and values above 49 are never drawn: they count nothing, the row's other cells still do.
    std::uint64_t m = 0;
    for (std::uint8_t z : zahlen)
        if (z >= 1 && z <= MaxZahl)
            m |= std::uint64_t{1} << z;
    return m;
}

QString GewinnText(Geld betrag, bool geschaetzt, const QLocale& locale, bool waehrung) {
    const QString text = waehrung ? GeldWaehrungText(betrag, locale) : GeldText(betrag, locale);
    return geschaetzt ? GeschaetztMarke + text : text;
}

// Row numbers start at 1, so hoechstZeile 0 means no winning row and no estimate note.
QString HoechstgewinnText(const AuswertungsErgebnis& e, const QLocale& locale) {
    const QString text = GeldWaehrungText(e.hoechst, locale);
    return e.hoechstGeschaetzt && e.hoechstZeile > 0 ? text + QStringLiteral(" (geschätzt)") : text;
}

QString GesamtgewinnText(Geld gesamt, Geld geschaetzt, const QLocale& locale) {
    const QString text = GeldWaehrungText(gesamt, locale);
    // Three cases: no estimated share gives the plain total, an estimate covering the total marks
    // it all as estimated, a smaller one is named; total 100 with 30 estimated appends "(davon",
    // the marker, the 30 and "geschätzt)".
    if (geschaetzt <= 0)
        return text;
    if (geschaetzt >= gesamt)
        return text + QStringLiteral(" (geschätzt)");
    return text + QStringLiteral(" (davon ") + GeschaetztMarke + GeldWaehrungText(geschaetzt, locale) +
           QStringLiteral(" geschätzt)");
}

AuswertungsErgebnis Auswerten(const AuswertungsSchein& schein, QVector<TGewAusw> ziehungen, const QuotenSuche& quoten,
                              const std::atomic<bool>* abbruch) {
    AuswertungsErgebnis e;
    e.ziehungen = std::move(ziehungen);
    // A super number outside 0 to 9 never matches any draw.
    const bool szGueltig = schein.SZ >= 0 && schein.SZ <= 9;
    // Returns the row count after the push, which is the new row's 1-based number used as
    // hoechstZeile.
    const auto neueZeile = [&e](Ergebniszeile z) {
        e.zeilen.push_back(z);
        return static_cast<int>(e.zeilen.size());
    };
    for (qsizetype zi = 0; zi < e.ziehungen.size(); ++zi) {
        // Checked only before each draw; a relaxed load is enough, as only this one flag is read.
        if (abbruch && abbruch->load(std::memory_order_relaxed)) {
            e.abgebrochen = true;
            break;
        }
        const TGewAusw& z = e.ziehungen[zi];
        // Drawn numbers beyond 63 cannot be in any valid row.
        const std::uint64_t gezogen = z.GZA.maske64();
        const bool sz = szGueltig && schein.SZ == z.SZ;
        // Amounts per class are looked up once per draw.
        std::array<Geld, 10> betraege{};
        std::array<bool, 10> geschaetzt{};
        for (int k = 1; k <= 9; ++k) {
            betraege[k] = quoten.betrag(k, z.dat);
            geschaetzt[k] = quoten.geschaetzt(k, z.dat);
        }
        // Every draw yields at least one row, and the first of them is marked as ersteZeile.
        bool ersteDerZiehung = true;
        const auto zeile = [&](int feld, int klasse, int reihe) {
            Ergebniszeile r;
            r.ziehung = static_cast<std::int32_t>(zi);
            r.feld = static_cast<std::int16_t>(feld);
            r.ersteZeile = ersteDerZiehung;
            r.klasse = static_cast<std::uint8_t>(klasse);
            r.reihe = reihe;
            r.betrag = betraege[klasse];
            r.geschaetzt = geschaetzt[klasse];
            ersteDerZiehung = false;
            const int nr = neueZeile(r);
            // Class 0 rows add nothing; the strict comparison keeps the earliest of equal highest
            // amounts, and left(10) drops the weekday marker from the date.
            if (klasse > 0) {
                e.gesamt = GeldSumme(e.gesamt, r.betrag);
                if (r.geschaetzt)
                    e.gesamtGeschaetzt = GeldSumme(e.gesamtGeschaetzt, r.betrag);
                if (r.betrag > e.hoechst) {
                    e.hoechst = r.betrag;
                    e.hoechstGeschaetzt = r.geschaetzt;
                    e.hoechstZeile = nr;
                    e.hoechstDatum = z.SDatum.left(10);
                }
            }
        };
        for (qsizetype fi = 0; fi < schein.felder.size(); ++fi) {
            const AuswertungsFeld& feld = schein.felder[fi];
            // System tickets name every field; a normal ticket is one unnamed field.
            int feldMarke = schein.system ? static_cast<int>(fi) : -1;
            bool gewonnen = false;
            const qsizetype n = feld.reihen.size();
            for (qsizetype ri = 0; ri < n; ++ri) {
                // Hits are the common bits: row {1,2,3,4,5,6} against drawn 2, 4, 6 and others
                // gives 3. Gewinnklasse may still return 0 for two or more hits.
                const int treffer = std::popcount(feld.reihen[ri] & gezogen);
                if (treffer < 2)
                    continue;
                const int klasse = Gewinnklasse(treffer, sz);
                if (klasse == 0)
                    continue;
                zeile(feldMarke, klasse, static_cast<int>(ri + 1));
                // Only the field's first winning row carries its field number.
                feldMarke = -1;
                gewonnen = true;
            }
            // A field without a win still gets one row with class 0 and row 0.
            if (!gewonnen)
                zeile(feldMarke, 0, 0);
        }
        if (schein.felder.isEmpty())
            zeile(-1, 0, 0);
    }
    return e;
}

} // namespace kb
