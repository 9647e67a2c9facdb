/*
 * Checks a user import before anything is written. The archive JSON and GZ files go through their
 * source readers, and a table goes through ZiehungenAusTabelle and the per-draw checks. The draws
 * read are merged with the history under the given rules, and the result is summarised as text.
 * Writing is a separate step that refuses open conflicts and writes only a changed history.
 */
#include "import_check.h"

#include "core/date.h"
#include "core/draw_history.h"
#include "draw_sources.h"

namespace kb {

Result<ImportPruefung> ImportPruefen(const ImportQuelle& quelle, const Spaltenzuordnung& zuordnung,
                                     const QVector<TGewZahlen>& historie, const MischRegeln& regeln,
                                     const QDate& heute) {
    ImportPruefung p;
    // When both flags are set, json wins.
    if (quelle.json || quelle.gz) {
        const Result<QuellDaten> d = quelle.json ? ArchivJsonLesen(quelle.daten, quelle.name, ausQDate(heute))
                                                 : ServerGZLesen(quelle.daten, quelle.name, ausQDate(heute));
        if (!d)
            return Fehler{d.fehler()};
        p.gelesen = d->ziehungen;
        p.uebersprungenBeimLesen = d->uebersprungen;
    } else {
        // The table reader checks columns and dates. The loop below then applies
        // QuellZiehungFehler, so a table import is rejected on the same terms and with the same
        // message form as the other sources.
        Result<QVector<TGewZahlen>> z = ZiehungenAusTabelle(quelle.tabelle, zuordnung, heute);
        if (!z)
            return Fehler{z.fehler()};
        p.gelesen = std::move(z).wert();
        // The same checks as for every other source, with the same words.
        for (const TGewZahlen& g : std::as_const(p.gelesen))
            if (const QString f = QuellZiehungFehler(g, ausQDate(heute)); !f.isEmpty())
                return Fehler{QuellFehlerText(quelle.name, QStringLiteral("für den %1 %2")
                                                               .arg(zuQDate(g.datum).toString(QStringLiteral("dd.MM.yyyy")), f))};
    }
    // The merge runs even when conflicts are expected. Their decisions come from regeln, and any
    // still undecided are left for ImportSchreiben to refuse.
    p.mischung = ZiehungenMischen(historie, p.gelesen, regeln);
    return p;
}

QString ImportZusammenfassung(const ImportPruefung& p) {
    const ZiehungsMischung& m = p.mischung;
    QString text = QStringLiteral("%1 Ziehungen gelesen: %2 neu, %3 gleich, %4 mit anderem Datum, %5 im Konflikt")
                       .arg(p.gelesen.size())
                       .arg(m.neu.size())
                       .arg(m.gleich)
                       .arg(m.datumAbweichend.size())
                       .arg(m.konflikte.size());
    // Old Wednesday draws can be dropped while reading (wrong count) or during the merge (six
    // numbers), so both counts are added for the summary.
    const int uebersprungen = m.uebersprungen + p.uebersprungenBeimLesen;
    if (uebersprungen > 0)
        text += QStringLiteral(", %1 übergangen (kein „6 aus 49“)").arg(uebersprungen);
    if (!m.ergaenzt.isEmpty())
        text += QStringLiteral("; bei %1 Ziehungen wird die Superzahl ergänzt").arg(m.ergaenzt.size());
    return text + QLatin1Char('.');
}

// Returns false when the merge changed nothing, and no file is written then. It returns true after
// a successful write, and an error while any conflict is undecided.
Result<bool> ImportSchreiben(const ImportPruefung& p, const QString& gzPfad) {
    if (const int offen = p.mischung.offeneKonflikte(); offen > 0)
        return Fehler{QStringLiteral("Bei %1 Ziehungen weichen die Zahlen der Datei von Ihren ab. Bitte entscheiden "
                                     "Sie bei jeder, welche Fassung gelten soll (\"Meine behalten\" oder \"Quelle "
                                     "übernehmen\").\r\rIch breche erst einmal ab.")
                          .arg(offen)};
    if (!p.mischung.geaendert)
        return false;
    if (const Status s = GZDateiSchreiben(gzPfad, p.mischung.ziehungen); !s)
        return Fehler{s.fehler()};
    return true;
}

} // namespace kb
