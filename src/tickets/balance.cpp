/*
 * Computes what lottery tickets cost and won over a span of draws, then turns that into a table
 * and printed report pages. ScheinBilanzieren walks the ascending draw history once per ticket.
 * Each draw costs its row price, plus one fee per calendar week, and wins are priced through
 * QuotenSuche. BilanzBerechnen runs this for every job and merges the per-draw and per-year
 * figures into a sum keyed by date. BilanzTabelle and BilanzBerichtSeiten only format a finished
 * BilanzErgebnis; the table's two heading rows and empty column 0 are the layout the window's
 * model reads back.
 */
#include "balance.h"

#include "core/date.h"

#include <QMap>

#include <algorithm>
#include <bit>
#include <cmath>

namespace kb {

// Shifting by two makes each week run Monday to Sunday: days 2 to 8 give week 0 and day 9 gives
// week 1. Day 1, a Sunday, gives week -1, so it groups with the Monday before. std::floor keeps
// negative days in the right week instead of rounding toward zero.
qint64 Kalenderwoche(TDate datum) {
    // Day 0 (30.12.1899) was a Saturday, day 2 a Monday.
    return static_cast<qint64>(std::floor((std::floor(datum) - 2.0) / 7.0));
}

std::optional<double> ScheinBilanz::rendite() const {
    // A zero or negative stake gives no value, so RenditeText shows "---" instead of dividing by
    // zero.
    if (einsatz <= 0)
        return std::nullopt;
    // This is the plain win over the stake, not the balance: 50 won on 200 staked gives 25.0,
    // which is a loss of 150.
    return 100.0 * static_cast<double>(gewinn) / static_cast<double>(einsatz);
}

QString RenditeText(const ScheinBilanz& b, const QLocale& locale) {
    const std::optional<double> r = b.rendite();
    return r ? locale.toString(*r, 'f', 1) + QStringLiteral(" %") : QStringLiteral("---");
}

ScheinBilanz ScheinBilanzieren(const BilanzSchein& schein, const Spielzeit& zeit, const QVector<TGewZahlen>& gew,
                               const QuotenSuche& quoten, const PreisEinstellungen& preise) {
    ScheinBilanz b;
    b.name = schein.name;
    b.pfad = schein.pfad;
    b.fehler = schein.fehler;
    b.reihen = schein.reihen;
    // A ticket that failed to load keeps its name, path, error and row count, but counts no draws,
    // stake or win.
    if (!schein.fehler.isEmpty())
        return b;
    // The rows of all fields in one flat list; invalid rows (0) never hit twice.
    QVector<std::uint64_t> reihen;
    for (const AuswertungsFeld& f : schein.schein.felder)
        for (std::uint64_t m : f.reihen)
            if (m != 0)
                reihen.push_back(m);
    const int scheinSZ = schein.schein.SZ;
    // Without a last play day the loop runs to the end of the history.
    const std::optional<TDate> letzter = LetzterSpieltag(zeit);
    // The history is ascending: start at the first draw of the period.
    auto it = std::lower_bound(gew.cbegin(), gew.cend(), zeit.erste,
                               [](const TGewZahlen& z, TDate d) { return z.datum < d; });
    // Starting below any real week makes the first draw played always pay the fee.
    qint64 letzteWoche = std::numeric_limits<qint64>::min();
    int jahr = 0;
    for (; it != gew.cend(); ++it) {
        const TGewZahlen& z = *it;
        // Dates are ascending, so every later draw is also past the end; the loop stops here
        // rather than skipping.
        if (letzter && z.datum > *letzter)
            break;
        // Draws on days the period excludes cost nothing and are not counted.
        if (!TagPasst(z.datum, zeit.tage))
            continue;
        ++b.ziehungen;
        // Every nonzero row of every field pays that day's price.
        Geld einsatz = static_cast<Geld>(reihen.size()) * PreisAm(preise.preise, z.datum);
        const qint64 woche = Kalenderwoche(z.datum);
        // Only the first draw played in a week adds the fee. If Wednesday and Saturday of one week
        // are both played, only Wednesday is charged, and that draw's stake carries the fee into
        // verlauf and jahre.
        if (woche != letzteWoche) {
            letzteWoche = woche;
            einsatz = GeldSumme(einsatz, preise.gebuehr);
            b.gebuehren = GeldSumme(b.gebuehren, preise.gebuehr);
        }
        const std::uint64_t gezogen = z.menge().maske64();
        const bool sz = SuperzahlTrifft(scheinSZ, z.SZ);
        Geld gewinn = 0;
        for (const std::uint64_t r : std::as_const(reihen)) {
            // Hits are the bits a row shares with the drawn numbers. Fewer than two never make a
            // class, so Gewinnklasse is skipped for them.
            const int treffer = std::popcount(r & gezogen);
            if (treffer < 2)
                continue;
            const int klasse = Gewinnklasse(treffer, sz);
            if (klasse == 0)
                continue;
            // Quotas are looked up only for wins: most draws win nothing.
            const Geld betrag = quoten.betrag(klasse, z.datum);
            const bool geschaetzt = quoten.geschaetzt(klasse, z.datum);
            ++b.gewinne;
            gewinn = GeldSumme(gewinn, betrag);
            if (geschaetzt)
                b.geschaetzt = GeldSumme(b.geschaetzt, betrag);
            // Only a strictly larger amount replaces the highest win, so among equal wins the
            // earliest draw stays.
            if (betrag > b.hoechst) {
                b.hoechst = betrag;
                b.hoechstDatum = z.datum;
                b.hoechstKlasse = klasse;
                b.hoechstGeschaetzt = geschaetzt;
            }
        }
        b.einsatz = GeldSumme(b.einsatz, einsatz);
        b.gewinn = GeldSumme(b.gewinn, gewinn);
        // verlauf holds running totals; BilanzBerechnen recovers each draw's share from the
        // differences.
        b.verlauf.push_back({z.datum, b.einsatz, b.gewinn});
        const int j = zuQDate(z.datum).year();
        // A year entry opens when the draw's year changes. Ascending dates keep jahre ascending,
        // with one entry per year played.
        if (b.jahre.isEmpty() || j != jahr) {
            jahr = j;
            b.jahre.push_back({j, 0, 0});
        }
        b.jahre.last().einsatz = GeldSumme(b.jahre.last().einsatz, einsatz);
        b.jahre.last().gewinn = GeldSumme(b.jahre.last().gewinn, gewinn);
    }
    return b;
}

BilanzErgebnis BilanzBerechnen(const QVector<BilanzAuftrag>& auftraege, const QVector<TGewZahlen>& gew,
                               const QuotenSuche& quoten, const PreisEinstellungen& preise,
                               const std::atomic<bool>* abbruch, const std::function<void(int, int)>& fortschritt) {
    BilanzErgebnis e;
    ScheinBilanz& s = e.summe;
    s.name = QStringLiteral("Summe");
    QMap<TDate, std::pair<Geld, Geld>> proZiehung; // stake and win of all tickets per draw
    QMap<int, std::pair<Geld, Geld>> proJahr;
    const int n = static_cast<int>(auftraege.size());
    for (int i = 0; i < n; ++i) {
        // Cancellation is checked before each ticket, so a ticket under way always finishes. The
        // result then holds the tickets done so far and a sum without verlauf, jahre or draw
        // count.
        if (abbruch && abbruch->load(std::memory_order_relaxed)) {
            e.abgebrochen = true;
            return e;
        }
        ScheinBilanz b = ScheinBilanzieren(auftraege[i].schein, auftraege[i].zeit, gew, quoten, preise);
        // Rows of all tickets add up, so the sum's reihen is every row played per draw.
        s.reihen += b.reihen;
        s.einsatz = GeldSumme(s.einsatz, b.einsatz);
        s.gebuehren = GeldSumme(s.gebuehren, b.gebuehren);
        s.gewinn = GeldSumme(s.gewinn, b.gewinn);
        s.geschaetzt = GeldSumme(s.geschaetzt, b.geschaetzt);
        s.gewinne += b.gewinne;
        // Strictly larger, or as large and earlier: the sum names the first of equal highest wins.
        if (b.hoechst > s.hoechst || (b.hoechst == s.hoechst && b.hoechst > 0 && b.hoechstDatum < s.hoechstDatum)) {
            s.hoechst = b.hoechst;
            s.hoechstDatum = b.hoechstDatum;
            s.hoechstKlasse = b.hoechstKlasse;
            s.hoechstGeschaetzt = b.hoechstGeschaetzt;
        }
        // Turning each ticket's running totals back into per-draw amounts lets tickets with
        // different draws merge by date. Points (d1, 10, 0) and (d2, 20, 5) add a stake of 10 to
        // d1, and a stake of 10 with a win of 5 to d2.
        Geld vorEinsatz = 0;
        Geld vorGewinn = 0;
        for (const BilanzPunkt& p : std::as_const(b.verlauf)) {
            auto& w = proZiehung[p.datum];
            w.first = GeldSumme(w.first, p.einsatz - vorEinsatz);
            w.second = GeldSumme(w.second, p.gewinn - vorGewinn);
            vorEinsatz = p.einsatz;
            vorGewinn = p.gewinn;
        }
        // Years add up directly, since jahre already holds amounts per year.
        for (const Jahreswerte& j : std::as_const(b.jahre)) {
            auto& w = proJahr[j.jahr];
            w.first = GeldSumme(w.first, j.einsatz);
            w.second = GeldSumme(w.second, j.gewinn);
        }
        e.scheine.push_back(std::move(b));
        // fortschritt gets the count of tickets done and the total, e.g. (3, 5) after the third of
        // five.
        if (fortschritt)
            fortschritt(i + 1, n);
    }
    // A draw played by several tickets counts once in the sum.
    s.ziehungen = static_cast<int>(proZiehung.size());
    Geld einsatz = 0;
    Geld gewinn = 0;
    // QMap iterates in ascending key order, so the summed running totals and the year list come
    // out ascending.
    for (auto it = proZiehung.cbegin(); it != proZiehung.cend(); ++it) {
        einsatz = GeldSumme(einsatz, it->first);
        gewinn = GeldSumme(gewinn, it->second);
        s.verlauf.push_back({it.key(), einsatz, gewinn});
    }
    for (auto it = proJahr.cbegin(); it != proJahr.cend(); ++it)
        s.jahre.push_back({it.key(), it->first, it->second});
    return e;
}

} // namespace kb

namespace kb {

namespace {
// Builds one table row in the column order of BilanzTabelle's headings. A ticket with an error
// shows only its name, plus the error in the last column.
QStringList tabellenZeile(const ScheinBilanz& b, const QLocale& l) {
    if (!b.fehler.isEmpty())
        return {b.name, QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(), b.fehler};
    // Without any win the highest-win column shows "---" and its date stays empty, since
    // hoechstDatum is then 0.
    return {b.name,
            ZahlText(b.ziehungen, l),
            ZahlText(b.reihen, l),
            GeldText(b.einsatz, l),
            GeldText(b.gewinn, l),
            GeldText(b.geschaetzt, l),
            GeldText(b.saldo(), l),
            RenditeText(b, l),
            b.hoechst > 0 ? GewinnText(b.hoechst, b.hoechstGeschaetzt, l) : QStringLiteral("---"),
            b.hoechst > 0 ? DatumText(b.hoechstDatum, l) : QString()};
}
} // namespace

std::shared_ptr<TextTabelle> BilanzTabelle(const BilanzErgebnis& e, const QLocale& locale) {
    // Two heading rows, one row per ticket, and the sum last: three tickets give six rows, with
    // the sum in row 5.
    const int zeilen = 2 + static_cast<int>(e.scheine.size()) + 1;
    auto t = std::make_shared<TextTabelle>(zeilen, BilanzSpalten + 1);
    const QStringList kopf = {QStringLiteral("Schein"),     QStringLiteral("Ziehungen"),
                              QStringLiteral("Reihen"),     QStringLiteral("Einsatz €"),
                              QStringLiteral("Gewinn €"),   QStringLiteral("davon geschätzt €"),
                              QStringLiteral("Saldo €"),    QStringLiteral("Rendite"),
                              QStringLiteral("Höchstgewinn €"), QStringLiteral("am")};
    // Cells go to column s + 1, which keeps column 0 empty; value() gives an empty string when the
    // list is short.
    const auto setzen = [&](int zeile, const QStringList& zellen) {
        for (int s = 0; s < BilanzSpalten; ++s)
            t->setzeZelle(s + 1, zeile, zellen.value(s));
    };
    setzen(0, kopf);
    // The headings are written to rows 0 and 1 alike.
    setzen(1, kopf);
    for (qsizetype i = 0; i < e.scheine.size(); ++i)
        setzen(2 + static_cast<int>(i), tabellenZeile(e.scheine[i], locale));
    setzen(zeilen - 1, tabellenZeile(e.summe, locale));
    return t;
}

QVector<QStringList> BilanzBerichtSeiten(const BilanzErgebnis& e, const QString& zeitraum,
                                         const PreisEinstellungen& preise) {
    // The report always uses German number and money formats, whatever locale the table was built
    // with.
    const QLocale l(QLocale::German, QLocale::Germany);
    const auto eur = [&](Geld g) { return GeldWaehrungText(g, l); };
    const auto seite = [&](const ScheinBilanz& b, const QString& titel) {
        // Every page opens with the same six lines: title, blank, period, prices, the 6 aus 49
        // note and a blank. The summary page relies on this count below.
        QStringList z{titel, QString(), zeitraum, PreiseText(preise), NurSechsAus49Text, QString()};
        // The page of an unreadable ticket ends after its error.
        if (!b.fehler.isEmpty()) {
            z.append(QStringLiteral("Nicht gezählt: ") + b.fehler);
            return z;
        }
        z.append(QStringLiteral("Ziehungen gespielt: %1").arg(ZahlText(b.ziehungen, l)));
        z.append(QStringLiteral("Reihen je Ziehung: %1").arg(ZahlText(b.reihen, l)));
        z.append(QStringLiteral("Einsatz: %1 (davon Gebühren %2)").arg(eur(b.einsatz), eur(b.gebuehren)));
        z.append(QStringLiteral("Gewinn: %1").arg(GesamtgewinnText(b.gewinn, b.geschaetzt, l)));
        z.append(QStringLiteral("Saldo: %1").arg(eur(b.saldo())));
        z.append(QStringLiteral("Rendite: %1").arg(RenditeText(b, l)));
        z.append(b.hoechst > 0 ? QStringLiteral("Höchster Gewinn: %1 am %2 (%3)")
                                     .arg(GewinnText(b.hoechst, b.hoechstGeschaetzt, l, true),
                                          DatumText(b.hoechstDatum, l), KlassenTexte[b.hoechstKlasse])
                               : QStringLiteral("Höchster Gewinn: ---"));
        if (b.geschaetzt > 0)
            z.append(GeschaetztHinweis);
        z.append(QString());
        // Years in two columns, so that seventy years still fit on one page.
        z.append(QStringLiteral("Jahr   Einsatz          Gewinn"));
        const qsizetype n = b.jahre.size();
        // More than 34 years split into two columns. 70 years give 35 lines, pairing year i with
        // year i + 35. 35 years give 18 lines, and the last line has one year only.
        const qsizetype haelfte = n > 34 ? (n + 1) / 2 : n;
        const auto jahrText = [&](const Jahreswerte& j) {
            return QStringLiteral("%1  %2  %3")
                .arg(j.jahr)
                .arg(GeldText(j.einsatz, l), 14)
                .arg(GeldText(j.gewinn, l), 14);
        };
        for (qsizetype i = 0; i < haelfte; ++i) {
            QString zeile = jahrText(b.jahre[i]);
            if (i + haelfte < n)
                zeile = zeile.leftJustified(44) + jahrText(b.jahre[i + haelfte]);
            z.append(zeile);
        }
        return z;
    };
    QVector<QStringList> seiten;
    for (const ScheinBilanz& b : e.scheine)
        seiten.append(seite(b, QStringLiteral("Bilanz: %1").arg(b.name)));
    QStringList summe = seite(e.summe, QStringLiteral("Bilanz: Zusammenfassung (%1 Scheine)").arg(e.scheine.size()));
    // The sum never carries an error, so its figures start at index 6. A blank there and one line
    // per ticket from index 7 put the ticket overview between the page header and the totals.
    summe.insert(6, QString());
    int i = 6;
    for (const ScheinBilanz& b : e.scheine)
        summe.insert(++i, QStringLiteral("%1: Einsatz %2, Gewinn %3, Saldo %4")
                              .arg(b.name, eur(b.einsatz), eur(b.gewinn), eur(b.saldo())));
    seiten.append(summe);
    return seiten;
}

} // namespace kb
