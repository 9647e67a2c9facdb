/*
 * Checks the user's saved tickets against draws that have not been checked yet and turns the
 * outcome into panel lines. AutoPruefen picks the first unchecked draw, evaluates every ticket
 * whose period covers it through Auswerten, and caches each ticket file by path. It collects wins,
 * unreadable files and tickets whose period has ended. AutoPruefungTexte formats that result with
 * a fixed German locale.
 */
#include "auto_check.h"

#include "core/date.h"

#include <QFileInfo>
#include <QHash>

namespace kb {

namespace {
// Dates and amounts always use German formatting, independent of the system locale.
const QLocale deutsch(QLocale::German, QLocale::Germany);
}

// Outside 1..9 the result is an empty string, odd classes get " + SZ" appended, and even classes
// get nothing extra.
QString KlassenLangtext(int klasse) {
    if (klasse < 1 || klasse > 9)
        return {};
    return QStringLiteral("%1 Richtige%2").arg(TrefferDerKlasse(klasse)).arg(klasse % 2 == 1 ? " + SZ" : "");
}

AutoPruefung AutoPruefen(const MeineScheine& liste, const QVector<TGewZahlen>& gew, const QVector<TQuoten>& quoten,
                         TDate heute) {
    AutoPruefung p;
    p.geprueftBis = liste.geprueftBis;
    if (!gew.isEmpty()) {
        // Without a mark only the newest draw is checked. With a mark, the loop walks back while
        // draws are newer, which relies on gew being sorted oldest first: dates 10, 20, 30 with
        // mark 20 give ab = 2, so only 30 is checked; a mark of 30 gives ab = 3, so nothing is
        // checked.
        qsizetype ab = gew.size() - 1;
        if (liste.geprueftBis > 0) {
            ab = gew.size();
            while (ab > 0 && gew[ab - 1].datum > liste.geprueftBis)
                --ab;
        }
        const QuotenSuche suche(quoten);
        // Failed loads are cached too, so a bad file is read only once per run and still skipped
        // for every draw.
        QHash<QString, BilanzSchein> geladen; // each file read once
        for (qsizetype i = ab; i < gew.size(); ++i) {
            PruefZiehung pz;
            pz.datum = gew[i].datum;
            const TGewAusw ziehung = ZiehungVorbereiten(gew[i], deutsch);
            for (const MeinSchein& m : liste.scheine) {
                if (!SpielzeitUmfasst(m.zeit, pz.datum))
                    continue;
                auto it = geladen.find(m.pfad);
                if (it == geladen.end())
                    it = geladen.insert(m.pfad, ScheinFuerBilanzLaden(m.pfad));
                if (!it->fehler.isEmpty()) {
                    // Each unreadable ticket is listed once by name, however many draws hit it.
                    if (!p.fehlend.contains(it->name))
                        p.fehlend.append(it->name);
                    continue;
                }
                ++pz.scheine;
                const AuswertungsErgebnis e = Auswerten(it->schein, {ziehung}, suche);
                // Rows without a field index inherit the last field seen, so every win row can
                // name its field.
                int feld = -1;
                for (const Ergebniszeile& z : e.zeilen) {
                    if (z.feld >= 0)
                        feld = z.feld;
                    // Class 0 rows are skipped and are not added as wins.
                    if (z.klasse == 0)
                        continue;
                    pz.gewinne.push_back({QFileInfo(m.pfad).completeBaseName(), it->schein.system ? feld + 1 : 0,
                                          z.reihe, z.klasse, z.betrag, z.geschaetzt});
                }
            }
            // Every draw in range is recorded, even with no covered tickets, so geprueftBis
            // advances past it.
            p.ziehungen.push_back(pz);
            p.geprueftBis = std::max(p.geprueftBis, pz.datum);
        }
    }
    // Period ends are checked even when there are no draws; the stored index refers back into
    // liste.scheine.
    for (qsizetype i = 0; i < liste.scheine.size(); ++i) {
        const MeinSchein& m = liste.scheine[i];
        const std::optional<TDate> letzter = LetzterSpieltag(m.zeit);
        if (!m.ablaufGemeldet && letzter && *letzter < heute)
            p.abgelaufen.push_back(static_cast<int>(i));
    }
    return p;
}

QStringList AutoPruefungTexte(const AutoPruefung& p, const MeineScheine& liste) {
    QStringList texte;
    for (const PruefZiehung& z : p.ziehungen) {
        // Draws that no ticket's period covered produce no line.
        if (z.scheine == 0)
            continue;
        const QString datum = DatumText(z.datum, deutsch);
        if (z.gewinne.isEmpty()) {
            texte.append(QStringLiteral("%1: Kein Gewinn in %2").arg(datum, z.scheine == 1 ? QStringLiteral("1 Schein")
                                                                                           : QStringLiteral("%1 Scheinen").arg(z.scheine)));
            continue;
        }
        for (const PruefGewinn& g : z.gewinne) {
            // Only system tickets, whose feld is at least 1, name a field.
            const QString wo = g.feld > 0 ? QStringLiteral("in Feld %1, Reihe %2").arg(g.feld).arg(g.reihe)
                                          : QStringLiteral("in Reihe %1").arg(g.reihe);
            QString text = QStringLiteral("%1: %2 – %3 %4, %5")
                               .arg(datum, g.schein, KlassenLangtext(g.klasse), wo,
                                    GewinnText(g.betrag, g.geschaetzt, deutsch, true));
            if (g.geschaetzt)
                text += QStringLiteral(" (geschätzt, Standardquote)");
            texte.append(text);
        }
    }
    for (const QString& name : p.fehlend)
        texte.append(QStringLiteral("%1: %2").arg(name, DateiFehltText));
    for (const int i : p.abgelaufen)
        texte.append(QStringLiteral("%1: Dauer abgelaufen – verlängern?")
                         .arg(QFileInfo(liste.scheine.value(i).pfad).completeBaseName()));
    return texte;
}

} // namespace kb
