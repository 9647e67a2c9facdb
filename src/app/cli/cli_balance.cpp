// bilanz: what ticket files cost and won over a period.

#include "commands.h"
#include "core/program_state.h"
#include "quotas/quota_file.h"
#include "tickets/balance.h"

namespace kb::cli {

namespace {

// Reads the period, days and prices, loads the history and quotas, and loads every ticket file
// given. It then prints one row per ticket plus a sum row. A file that fails to load gives a
// notice and exit code ExitAbgelehnt, but the other files are still balanced.
int bilanz(Kontext& k, const Aufruf& a) {
    const Zeitraum zeitraum = ZeitraumLesen(a.p);
    const int tage = tageAusOption(a.p);
    // The order of the dates is checked only when both --von and --bis are given.
    if (zeitraum.von && zeitraum.bis && *zeitraum.bis < *zeitraum.von)
        falscherAufruf(QStringLiteral("Der Zeitraum endet (--bis), bevor er beginnt (--von)."));

    const IniDatei ini(k.datenPfad() + EinstellungenDatei);
    Result<PreisEinstellungen> preise = PreisEinstellungenLesen(ini);
    if (!preise)
        abgelehnt(preise.fehler());
    // --gebuehr replaces the fee from the settings for this run; this command does not write it
    // back.
    if (a.p.isSet(QStringLiteral("gebuehr"))) {
        const Result<Geld> g = GebuehrLesen(a.p.value(QStringLiteral("gebuehr")));
        if (!g)
            falscherAufruf(g.fehler() + QStringLiteral(" (--gebuehr)"));
        preise.wert().gebuehr = *g;
    }
    const QVector<TGewZahlen>& gew = k.ziehungen();
    QVector<TQuoten> quoten;
    // Missing or unreadable quotas only give a notice, and the balance continues with whatever was
    // read.
    if (const Status s = QuotenListeLaden(k.datenPfad() + QuoDateiName, quoten); !s)
        k.hinweis(s.fehler());

    // Without a period the whole history; the draws of the period on the chosen days.
    Spielzeit zeit;
    zeit.art = Laufzeit::Dauerschein;
    // k.ziehungen() refuses an empty history, so constFirst and constLast always have an element
    // here.
    zeit.erste = zeitraum.von.value_or(gew.constFirst().datum);
    zeit.ende = zeitraum.bis.value_or(gew.constLast().datum);
    zeit.tage = tage;

    int status = ExitOk;
    QVector<BilanzAuftrag> auftraege;
    for (const QString& pfad : a.argumente) {
        BilanzSchein s = ScheinFuerBilanzLaden(pfad);
        if (!s.fehler.isEmpty()) {
            k.hinweis(s.fehler);
            status = ExitAbgelehnt;
            continue;
        }
        s.name = pfad;
        auftraege.push_back({std::move(s), zeit});
    }
    const BilanzErgebnis e = BilanzBerechnen(auftraege, gew, QuotenSuche(quoten), *preise);

    Tabelle t(k, {{QStringLiteral("Datei"), QStringLiteral("datei"), false},
                  {QStringLiteral("Ziehungen"), QStringLiteral("ziehungen")},
                  {QStringLiteral("Reihen"), QStringLiteral("reihen")},
                  {QStringLiteral("Einsatz"), QStringLiteral("einsatz")},
                  {QStringLiteral("Gewinn"), QStringLiteral("gewinn")},
                  {QStringLiteral("davon geschätzt"), QStringLiteral("davon_geschaetzt")},
                  {QStringLiteral("Saldo"), QStringLiteral("saldo")}});
    // The draws of the period count for every line, whether a ticket won or not.
    int ziehungenImZeitraum = 0;
    // Every row uses the same period and days. With --tage sa, for example, only Saturdays in the
    // period are counted.
    for (const TGewZahlen& z : gew)
        if (SpielzeitUmfasst(zeit, z.datum))
            ++ziehungenImZeitraum;
    const auto zeile = [&](const ScheinBilanz& b) {
        t.zeile({b.name, k.zahl(ziehungenImZeitraum), k.zahl(b.reihen), k.betrag(b.einsatz), k.betrag(b.gewinn),
                 k.betrag(b.geschaetzt), k.betrag(b.saldo())});
    };
    for (const ScheinBilanz& b : e.scheine)
        zeile(b);
    // The sum row is printed last, through the same lambda as the ticket rows.
    zeile(e.summe);
    t.ende();
    // The notes below the table appear only in text output, so CSV output stays pure rows.
    if (!k.csv()) {
        k.zeile();
        k.zeile(PreiseText(*preise) + QStringLiteral("; nur 6 aus 49 (Spiel 77 und Super 6 nicht gezählt)."));
        if (e.summe.geschaetzt > 0)
            k.zeile(QStringLiteral("\"davon geschätzt\": aus Standardquoten berechnet, die echten Quoten sind nicht bekannt."));
    }
    return status;
}

} // namespace

void BilanzBefehle(QVector<Befehl>& b) {
    QList<QCommandLineOption> optionen = ZeitraumOptionen();
    optionen.append({QStringLiteral("tage"), QStringLiteral("Ziehungstage: beide (Vorgabe), sa oder mi."),
                     QStringLiteral("TAGE")});
    optionen.append({QStringLiteral("gebuehr"),
                     QStringLiteral("Bearbeitungsgebühr je Schein und Kalenderwoche, etwa 0,50 (Vorgabe: die Einstellung)."),
                     QStringLiteral("BETRAG")});
    b.append({QStringLiteral("bilanz"),
              QStringLiteral("DATEI... [--von DATUM] [--bis DATUM] [--tage beide|sa|mi] [--gebuehr BETRAG]"),
              QStringLiteral("Einsatz, Gewinn und Saldo von Spielscheinen über einen Zeitraum (nur 6 aus 49)."),
              optionen, 1, -1, &bilanz});
}

} // namespace kb::cli
