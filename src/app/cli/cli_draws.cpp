// ziehungen, auswerten: the draw history and the evaluation of ticket files.

#include "commands.h"
#include "core/program_state.h"
#include "core/ticket_file.h"
#include "evaluation/period_evaluation.h"
#include "evaluation/prize_classes.h"
#include "evaluation/ticket_rows.h"
#include "quotas/quota_file.h"

#include <QFileInfo>

#include <memory>

namespace kb::cli {

namespace {

// Both bounds are inclusive: only draws strictly before --von or strictly after --bis are removed,
// so "--von 01.01.2020" keeps a draw on 01.01.2020.
int ziehungen(Kontext& k, const Aufruf& a) {
    const Zeitraum zeitraum = ZeitraumLesen(a.p);
    // gew is a copy, so removeIf leaves the history that Kontext keeps for later calls untouched.
    QVector<TGewZahlen> gew = k.ziehungen();
    gew.removeIf([&](const TGewZahlen& z) {
        return (zeitraum.von && z.datum < *zeitraum.von) || (zeitraum.bis && z.datum > *zeitraum.bis);
    });
    ZiehungenAusgeben(k, gew);
    return ExitOk;
}

// The ticket as a tab prepares it, or a note why it cannot take part.
struct GeladenerSchein {
    AuswertungsSchein schein;
    QString fehler;  // unreadable or no ticket file
    QString hinweis; // readable but empty
};

// A set fehler leaves schein default-constructed, and auswerten then skips the ticket; a set
// hinweis is only printed, and the ticket is still evaluated.
GeladenerSchein scheinLaden(const QString& pfad) {
    GeladenerSchein g;
    const QString name = QFileInfo(pfad).fileName();
    switch (ScheinArtVon(pfad)) {
    case ScheinArt::Normal: {
        const Result<NormalScheinDatei> s = NormalscheinLesen(pfad);
        if (!s) {
            g.fehler = s.fehler();
            break;
        }
        // Without rows the note is the no-rows text; otherwise UngueltigeReihenText builds it from
        // the invalid rows, and auswerten prints it only when it is not empty.
        if (s->reihen.isEmpty())
            g.hinweis = KeineTippreihenText(name);
        else
            g.hinweis = UngueltigeReihenText(name, UngueltigeReihen(*s));
        g.schein = NormalscheinAlsAuswertung(*s);
        break;
    }
    case ScheinArt::System: {
        const Result<SystemScheinDatei> s = SystemscheinLesen(pfad);
        if (!s) {
            g.fehler = s.fehler();
            break;
        }
        // A system ticket without fields gets the note but is still converted.
        if (s->felder.isEmpty())
            g.hinweis = KeineSystemfelderText(name);
        g.schein = SystemscheinAlsAuswertung(s->SZ, FelderAufloesen(*s));
        break;
    }
    // An unknown file kind only sets fehler, so schein stays default.
    case ScheinArt::Unbekannt:
        g.fehler = KeineScheinDateiText(name);
        break;
    }
    return g;
}

// The evaluation of one ticket: one line per win, then total and highest win.
void ergebnisAusgeben(Kontext& k, const QString& pfad, const AuswertungsSchein& schein,
                      const AuswertungsErgebnis& e, Tabelle* csv) {
    QVector<QStringList> zeilen;
    // feld carries the last named field index across lines; it stays -1 until a line names one.
    int feld = -1;
    for (const Ergebniszeile& z : e.zeilen) {
        // A field's first line of each draw names it; the lines after it belong to it.
        if (z.feld >= 0)
            feld = z.feld;
        // Lines without a win are skipped only after the field tracking above, so a losing first
        // line still names the field for the winning lines after it.
        if (z.klasse == 0)
            continue;
        const TGewAusw& ziehung = e.ziehungen[z.ziehung];
        // The field is shown 1-based, so feld 0 becomes "1"; normal tickets get an empty cell.
        const QString feldNr = schein.system ? QString::number(feld + 1) : QString();
        // In CSV each win goes into the one table that auswerten shares across all tickets, with
        // the path as first cell; the quote cell is "standard" for an estimated amount and "echt"
        // otherwise.
        if (csv) {
            csv->zeile({pfad, k.datum(ziehung.dat), feldNr, QString::number(z.reihe),
                        QString::number(TrefferDerKlasse(z.klasse)), QString::number(z.klasse),
                        k.betrag(z.betrag), z.geschaetzt ? QStringLiteral("standard") : QStringLiteral("echt")});
            continue;
        }
        QStringList zellen{ziehung.SDatum};
        if (schein.system)
            zellen += {feldNr, schein.felder.value(feld).name};
        zellen += {QString::number(z.reihe), KlassenTexte[z.klasse], QString::number(z.klasse),
                   GewinnText(z.betrag, z.geschaetzt, k.deutsch())};
        zeilen.append(zellen);
    }
    // CSV gets no heading, totals or notes, only the rows already added.
    if (csv)
        return;
    // The heading names the file and its Superzahl, or "ohne SZ" when SZ is negative.
    k.zeile(QStringLiteral("%1 (%2)").arg(pfad, schein.SZ >= 0 ? QStringLiteral("SZ %1").arg(schein.SZ)
                                                               : QStringLiteral("ohne SZ")));
    if (zeilen.isEmpty()) {
        k.zeile(QStringLiteral("Kein Gewinn."));
    } else {
        // The third value false makes a column left-aligned; the other columns keep the right
        // alignment of Spalte.
        QVector<Spalte> spalten{{QStringLiteral("Datum (Wo.-Tag)"), {}, false}};
        if (schein.system)
            spalten += {{QStringLiteral("Feld"), {}}, {QStringLiteral("System"), {}, false}};
        spalten += {{QStringLiteral("in Reihe"), {}},
                    {QStringLiteral("Richtige"), {}, false},
                    {QStringLiteral("Klasse"), {}},
                    {QStringLiteral("Gewinn in €"), {}}};
        // t lives only in this block, so its destructor prints the buffered rows before the totals
        // below.
        Tabelle t(k, spalten);
        for (const QStringList& z : std::as_const(zeilen))
            t.zeile(z);
    }
    k.zeile(QStringLiteral("Höchstgewinn: %1 am: %2")
                .arg(HoechstgewinnText(e, k.deutsch()),
                     e.hoechstDatum.isEmpty() ? QStringLiteral("---") : e.hoechstDatum));
    k.zeile(QStringLiteral("Gesamtgewinn: %1").arg(GesamtgewinnText(e.gesamt, e.gesamtGeschaetzt, k.deutsch())));
    // The note appears only when estimated amounts are part of the total.
    if (e.gesamtGeschaetzt > 0)
        k.zeile(GeschaetztHinweis);
}

int auswerten(Kontext& k, const Aufruf& a) {
    const Zeitraum zeitraum = ZeitraumLesen(a.p);
    // Both options are read before the history is loaded, so a wrong option is reported as a usage
    // error even when the data folder has no draws.
    const int tage = tageAusOption(a.p);
    const QVector<TGewZahlen>& gew = k.ziehungen();

    // As on a ticket tab: the newest draw, or "zurück bis zum" a first one.
    ZiehungsWahl wahl;
    wahl.tage = tage;
    const auto [erste, letzte] = ZeitraumIndizes(gew, zeitraum);
    // Without --von only the last draw in the period is chosen (start equals end). With "--von
    // 01.01.2024 --bis 31.01.2024" the choice runs back from the last January draw to the first
    // one.
    wahl.ende = letzte;
    wahl.zurueck = zeitraum.von.has_value();
    wahl.start = wahl.zurueck ? erste : letzte;
    const Result<QVector<TGewAusw>> gewaehlt = ZiehungenWaehlen(gew, wahl, k.deutsch());
    if (!gewaehlt)
        abgelehnt(gewaehlt.fehler());

    QVector<TQuoten> quoten;
    // A missing or unreadable quota file ends nothing; the evaluation runs with whatever the list
    // holds.
    if (const Status s = QuotenListeLaden(k.datenPfad() + QuoDateiName, quoten); !s)
        k.hinweis(s.fehler());
    const QuotenSuche suche(quoten);

    // The one CSV table is created before the loop, so every ticket shares one header line, and it
    // prints when csv goes out of scope at return. Headings stay empty because only the CSV names
    // are used.
    std::unique_ptr<Tabelle> csv;
    if (k.csv())
        csv = std::make_unique<Tabelle>(k, QVector<Spalte>{{{}, QStringLiteral("datei")},
                                                           {{}, QStringLiteral("datum")},
                                                           {{}, QStringLiteral("feld")},
                                                           {{}, QStringLiteral("reihe")},
                                                           {{}, QStringLiteral("richtige")},
                                                           {{}, QStringLiteral("klasse")},
                                                           {{}, QStringLiteral("gewinn")},
                                                           {{}, QStringLiteral("quote")}});
    // An unreadable ticket sets exit status 1, but the remaining files are still evaluated.
    int status = ExitOk;
    bool ersterSchein = true;
    for (const QString& pfad : a.argumente) {
        const GeladenerSchein g = scheinLaden(pfad);
        if (!g.fehler.isEmpty()) {
            k.hinweis(g.fehler);
            status = ExitAbgelehnt;
            continue;
        }
        if (!g.hinweis.isEmpty())
            k.hinweis(g.hinweis);
        // The blank line only separates table blocks, and only tickets that loaded count as shown.
        if (!csv && !ersterSchein)
            k.zeile();
        ersterSchein = false;
        ergebnisAusgeben(k, pfad, g.schein, Auswerten(g.schein, *gewaehlt, suche), csv.get());
    }
    return status;
}

} // namespace

void ZiehungenAusgeben(Kontext& k, const QVector<TGewZahlen>& ziehungen) {
    // Width 10 fits TT.MM.JJJJ and width 2 fits each number, because a streaming table prints each
    // row at once with the widths given here.
    QVector<Spalte> spalten{{QStringLiteral("Datum"), QStringLiteral("datum"), false, 10}};
    for (int i = 1; i <= 6; ++i)
        spalten.append({QStringLiteral("Z%1").arg(i), QStringLiteral("z%1").arg(i), true, 2});
    spalten.append({QStringLiteral("SZ"), QStringLiteral("sz")});
    Tabelle t(k, spalten, true);
    for (const TGewZahlen& z : ziehungen) {
        QStringList zellen{k.datum(z.datum)};
        // The numbers are listed in stored order, without sorting.
        for (const std::uint8_t n : z.GZ)
            zellen.append(QString::number(n));
        // An unknown Superzahl gives an empty cell.
        zellen.append(z.szBekannt() ? QString::number(z.SZ) : QString());
        t.zeile(zellen);
    }
}

void ZiehungsBefehle(QVector<Befehl>& b) {
    // ziehungen takes no positional argument (minimum and maximum 0); auswerten needs at least one
    // file, and -1 sets no upper limit.
    b.append({QStringLiteral("ziehungen"), QStringLiteral("[--von DATUM] [--bis DATUM]"),
              QStringLiteral("Listet die Ziehungen: Datum, die sechs Zahlen wie gespeichert, Superzahl."),
              ZeitraumOptionen(), 0, 0, &ziehungen});
    QList<QCommandLineOption> optionen = ZeitraumOptionen();
    optionen.append({QStringLiteral("tage"), QStringLiteral("Ziehungstage: beide (Vorgabe), sa oder mi."),
                     QStringLiteral("TAGE")});
    b.append({QStringLiteral("auswerten"),
              QStringLiteral("DATEI... [--von DATUM] [--bis DATUM] [--tage beide|sa|mi]"),
              QStringLiteral(
                  "Wertet Normal- und Systemscheine aus wie ein Schein-Tab (Vorgabe: die neueste Ziehung)."),
              optionen, 1, -1, &auswerten});
}

} // namespace kb::cli
