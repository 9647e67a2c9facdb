// Stakes, prices, play periods, the balance and the automatic check of the player's tickets.

#include "core/date.h"
#include "core/draw_history.h"
#include "core/ticket_file.h"
#include "quotas/quota_file.h"
#include "tickets/auto_check.h"
#include "tickets/balance.h"
#include "test_main.h"

#include <QTemporaryDir>

#include <algorithm>
#include <set>

using namespace kb;

namespace {
const QLocale deutsch(QLocale::German, QLocale::Germany);

// Turns a calendar date into the program's TDate.
TDate tag(int j, int m, int t) {
    return ausQDate(QDate(j, m, t));
}

// Builds one draw record from its date, six winning numbers and Superzahl.
TGewZahlen ziehung(TDate d, std::array<std::uint8_t, 6> gz, std::uint8_t sz) {
    TGewZahlen z;
    z.datum = d;
    z.GZ = gz;
    z.SZ = sz;
    return z;
}

// Every Wednesday and Saturday from von to bis, all with the same numbers.
QVector<TGewZahlen> ziehungstage(const QDate& von, const QDate& bis, std::array<std::uint8_t, 6> gz = {40, 41, 42, 43, 44, 45}) {
    // Qt counts Monday as 1, so days 3 and 6 are Wednesday and Saturday. Every draw has Superzahl
    // 0.
    QVector<TGewZahlen> g;
    for (QDate d = von; d <= bis; d = d.addDays(1))
        if (d.dayOfWeek() == 3 || d.dayOfWeek() == 6)
            g.append(ziehung(ausQDate(d), gz, 0));
    return g;
}

// Builds a bilanz ticket with a single field whose rows are the masks of the given rows. The
// ticket's Superzahl is sz, and the row count equals the number of rows.
BilanzSchein normalSchein(const QVector<Tippreihe>& reihen, int sz) {
    BilanzSchein b;
    b.name = QStringLiteral("test.nkb");
    b.schein.SZ = sz;
    AuswertungsFeld f;
    for (const Tippreihe& r : reihen)
        f.reihen.push_back(ReihenMaske(r));
    b.schein.felder.push_back(f);
    b.reihen = reihen.size();
    return b;
}

// Gives a Dauerschein from von to bis, with anzahl 1, on the days selected by tage.
Spielzeit zeitraum(TDate von, TDate bis, int tage = BeideTage) {
    return Spielzeit{von, Laufzeit::Dauerschein, 1, bis, tage};
}

// The quota of a class the plain way: the first record of that date, else the standard quota.
std::pair<Geld, bool> quoteSchlicht(const QVector<TQuoten>& quoten, TDate d, int k) {
    // The records are searched only when d is not after the last record's date. A record's amount
    // counts as standard, and so as estimated, whenever it equals the standard quota. With no
    // record for d, the standard quota is returned and flagged as standard.
    if (!quoten.isEmpty() && d <= quoten.last().datum)
        for (const TQuoten& q : quoten)
            if (q.datum == d)
                return {q.q[k], q.q[k] == StandardquotenFuer(d).q[k]};
    return {StandardquotenFuer(d).q[k], true};
}
} // namespace

class BilanzTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void einsatzUeberPreiswechsel() {
        // 2020 on both draw days: 1,00 up to 19.09.2020, 1,20 from 23.09.2020 on.
        const QVector<TGewZahlen> gew = ziehungstage({2019, 12, 1}, {2021, 1, 31});
        const BilanzSchein s = normalSchein({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, 3);
        PreisEinstellungen p{StandardPreise(), 0};
        const QVector<TQuoten> keine;
        const ScheinBilanz b =
            ScheinBilanzieren(s, zeitraum(tag(2020, 1, 1), tag(2020, 12, 31)), gew, QuotenSuche(keine), p);
        // The expected draws are counted separately for the old price and the new price. Each
        // draw's week is collected as well, for the fee check below.
        int alt = 0, neu = 0;
        std::set<std::pair<int, int>> wochen;
        for (QDate d(2020, 1, 1); d.year() == 2020; d = d.addDays(1))
            if (d.dayOfWeek() == 3 || d.dayOfWeek() == 6) {
                (d <= QDate(2020, 9, 19) ? alt : neu)++;
                int jahr = 0;
                // weekNumber gives the ISO week and stores its year in jahr. Early-January days
                // can belong to the last week of the previous year, so the pair keeps those weeks
                // apart.
                const int w = d.weekNumber(&jahr);
                wochen.insert({jahr, w});
            }
        QCOMPARE(b.ziehungen, alt + neu);
        // Geld uses 10000 units per euro, as BetragAusText shows ("0,50" is 5000). Two rows per
        // draw at 1,00 or 1,20 gives alt*20000 + neu*24000.
        QCOMPARE(b.einsatz, Geld(alt) * 2 * 10000 + Geld(neu) * 2 * 12000);
        // The drawn numbers 40..45 hit none of the rows, which use 1..12, so nothing is won.
        QCOMPARE(b.gewinn, Geld(0));
        QCOMPARE(b.saldo(), -b.einsatz);
        // Only 2020 is played, so there is exactly one year entry.
        QCOMPARE(b.jahre.size(), 1);
        QCOMPARE(b.jahre[0].einsatz, b.einsatz);

        // A fee per calendar week with at least one draw played; Saturdays only: one draw a week.
        p.gebuehr = 5000;
        const ScheinBilanz g =
            ScheinBilanzieren(s, zeitraum(tag(2020, 1, 1), tag(2020, 12, 31)), gew, QuotenSuche(keine), p);
        // The fee of 0,50 is charged once for each ISO week that has at least one draw played.
        QCOMPARE(g.gebuehren, Geld(wochen.size()) * 5000);
        QCOMPARE(g.einsatz, b.einsatz + g.gebuehren);
        const ScheinBilanz sa = ScheinBilanzieren(s, zeitraum(tag(2020, 1, 1), tag(2020, 12, 31), NurSamstag), gew,
                                                  QuotenSuche(keine), p);
        // With Saturdays only, every week has one draw, so the number of fees equals the number of
        // draws.
        QCOMPARE(sa.gebuehren, Geld(sa.ziehungen) * 5000);
    }

    void systemscheinEinsatzAusSeinenReihen() {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("sys.skb"));
        // "008" gives 28 rows, "9/12" 12 rows.
        QVERIFY(SystemscheinSchreiben(pfad, 4, {{2, {1, 2, 3, 4, 5, 6, 7, 8}}, {7, {10, 11, 12, 13, 14, 15, 16, 17, 18}}}).ok());
        const BilanzSchein s = ScheinFuerBilanzLaden(pfad);
        QVERIFY(s.fehler.isEmpty());
        // The two systems give 28 + 12 = 40 rows on one ticket.
        QCOMPARE(s.reihen, qint64(40));
        const QVector<TGewZahlen> gew = {ziehung(tag(2021, 3, 6), {40, 41, 42, 43, 44, 45}, 1)};
        const QVector<TQuoten> keine;
        const ScheinBilanz b = ScheinBilanzieren(s, zeitraum(gew[0].datum, gew[0].datum), gew, QuotenSuche(keine),
                                                 {StandardPreise(), 0});
        // One Saturday draw after the price change means 40 rows at 1,20, which is 48,00.
        QCOMPARE(b.einsatz, Geld(40 * 12000));
    }

    // The data set's real draws and quotas against a plain computation written out here.
    void echteBilanzGegenSchlichteRechnung() {
        const Result<QVector<TGewZahlen>> gew = GZDateiLesen(QStringLiteral(KB_DATENSATZ_DIR "/GZ.649"));
        QVERIFY(gew.ok());
        const Result<QuotenDatei> quo = QuotenDateiLesen(QStringLiteral(KB_DATENSATZ_DIR "/Quo.649"));
        QVERIFY(quo.ok());
        const QVector<TQuoten>& quoten = quo->quoten;
        const QVector<Tippreihe> reihen = {{3, 9, 17, 25, 33, 41}, {1, 12, 19, 26, 38, 49}, {5, 6, 22, 23, 31, 44},
                                           {2, 13, 24, 35, 46, 47}, {7, 8, 14, 28, 29, 42}};
        const BilanzSchein s = normalSchein(reihen, 6);
        // Up to the end of the history: 2026 has no real quotas, so part of it is an estimate.
        const Spielzeit zeit = zeitraum(tag(2019, 1, 1), tag(2030, 1, 1));
        // The weekly fee is 2500, that is 0,25.
        const PreisEinstellungen p{StandardPreise(), 2500};
        const ScheinBilanz b = ScheinBilanzieren(s, zeit, *gew, QuotenSuche(quoten), p);

        int ziehungen = 0;
        Geld einsatz = 0, gewinn = 0, geschaetzt = 0, hoechst = 0;
        std::set<std::pair<int, int>> wochen;
        for (const TGewZahlen& z : *gew) {
            if (z.datum < tag(2019, 1, 1))
                continue;
            ++ziehungen;
            // There are five rows per draw. The price changes to 1,20 with the draw of 23.09.2020.
            einsatz += 5 * (z.datum >= tag(2020, 9, 23) ? 12000 : 10000);
            int jahr = 0;
            const int w = zuQDate(z.datum).weekNumber(&jahr);
            wochen.insert({jahr, w});
            for (const Tippreihe& r : reihen) {
                int treffer = 0;
                for (std::uint8_t n : r)
                    treffer += std::count(z.GZ.begin(), z.GZ.end(), n) > 0 ? 1 : 0;
                // The ticket was built with Superzahl 6, so the Superzahl hits when the draw's SZ
                // is 6.
                const bool sz = z.SZ == 6;
                int k = 0;
                // The classes follow k = 2*(6-hits) + 1 with the Superzahl and + 2 without it. For
                // example, 3 hits with the Superzahl give 2*3+1 = 7, and 4 hits without it give 6.
                // Two hits count only with the Superzahl, as class 9.
                if (treffer >= 3)
                    k = 2 * (6 - treffer) + (sz ? 1 : 2);
                else if (treffer == 2 && sz)
                    k = 9;
                if (k == 0)
                    continue;
                const auto [betrag, standard] = quoteSchlicht(quoten, z.datum, k);
                gewinn += betrag;
                // Winnings whose quota equals the standard quota are summed as estimated, the same
                // way quoteSchlicht flags them.
                if (standard)
                    geschaetzt += betrag;
                hoechst = std::max(hoechst, betrag);
            }
        }
        einsatz += Geld(wochen.size()) * 2500;
        // More than 700 draws makes sure the data set really spans several years and the
        // comparison is not trivially empty.
        QVERIFY(ziehungen > 700);
        QCOMPARE(b.ziehungen, ziehungen);
        QCOMPARE(b.einsatz, einsatz);
        QCOMPARE(b.gewinn, gewinn);
        QCOMPARE(b.geschaetzt, geschaetzt);
        QVERIFY(b.geschaetzt > 0);
        // Both checks together show that some winnings come from real quotas and some from the
        // standard estimate.
        QVERIFY(b.geschaetzt < b.gewinn);
        QCOMPARE(b.hoechst, hoechst);
        // There is one verlauf entry per draw played, and the last entry carries the running
        // totals.
        QCOMPARE(b.verlauf.size(), ziehungen);
        QCOMPARE(b.verlauf.last().einsatz, einsatz);
        QCOMPARE(b.verlauf.last().gewinn, gewinn);
        Geld jahresSumme = 0;
        for (const Jahreswerte& j : b.jahre)
            jahresSumme += j.gewinn;
        QCOMPARE(jahresSumme, gewinn);

        // Two tickets: the sum adds them; the draws played count once.
        const BilanzErgebnis e = BilanzBerechnen({{s, zeit}, {s, zeit}}, *gew, QuotenSuche(quoten), p);
        QCOMPARE(e.summe.ziehungen, ziehungen);
        // Stake and fees both double, so each ticket pays its own weekly fee. The draw count in
        // the sum is the count of distinct draws.
        QCOMPARE(e.summe.einsatz, 2 * einsatz);
        QCOMPARE(e.summe.gewinn, 2 * gewinn);
        QCOMPARE(e.summe.geschaetzt, 2 * geschaetzt);
        QCOMPARE(e.summe.verlauf.last().gewinn, 2 * gewinn);
    }

    void spielzeiten_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QDate>("ende");
        QTest::addColumn<int>("tage");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<bool>("umfasst");
        // All from Saturday 03.01.2026.
        const int z = int(Laufzeit::Ziehungen), w = int(Laufzeit::Wochen), d = int(Laufzeit::Dauerschein);
        // Played on both days, the draws are 03, 07, 10 and 14 January, so the 14th is the fourth
        // draw and the 17th would be the fifth.
        QTest::newRow("4 Ziehungen: vierte") << z << 4 << QDate() << 0 << QDate(2026, 1, 14) << true;
        QTest::newRow("4 Ziehungen: fuenfte") << z << 4 << QDate() << 0 << QDate(2026, 1, 17) << false;
        // On Saturdays only, the draws are 03, 10 and 17 January. Wednesday the 7th lies between
        // them but is not played.
        QTest::newRow("3 Samstage: dritter") << z << 3 << QDate() << 1 << QDate(2026, 1, 17) << true;
        QTest::newRow("3 Samstage: Mittwoch dazwischen") << z << 3 << QDate() << 1 << QDate(2026, 1, 7) << false;
        QTest::newRow("vor dem Anfang") << z << 3 << QDate() << 0 << QDate(2025, 12, 31) << false;
        // Two weeks from 03.01 include Wednesday the 14th but not Saturday the 17th.
        QTest::newRow("2 Wochen: letzter Mittwoch") << w << 2 << QDate() << 0 << QDate(2026, 1, 14) << true;
        QTest::newRow("2 Wochen: danach") << w << 2 << QDate() << 0 << QDate(2026, 1, 17) << false;
        QTest::newRow("Dauerschein offen") << d << 1 << QDate() << 2 << QDate(2030, 6, 5) << true;
        QTest::newRow("Dauerschein bis") << d << 1 << QDate(2026, 3, 1) << 0 << QDate(2026, 3, 4) << false;
        // The end date itself is still covered, while a draw three days after an end of 01.03 is
        // not.
        QTest::newRow("Dauerschein am Ende") << d << 1 << QDate(2026, 3, 4) << 0 << QDate(2026, 3, 4) << true;
    }
    void spielzeiten() {
        QFETCH(int, art);
        QFETCH(int, anzahl);
        QFETCH(QDate, ende);
        QFETCH(int, tage);
        QFETCH(QDate, datum);
        QFETCH(bool, umfasst);
        // ende stays nullopt unless the row gives a valid date.
        Spielzeit s{tag(2026, 1, 3), Laufzeit(art), anzahl, std::nullopt, tage};
        if (ende.isValid())
            s.ende = ausQDate(ende);
        // Every row must first pass validation, so a covered or uncovered result is never judged
        // on an invalid period.
        QVERIFY(SpielzeitPruefen(s, QStringLiteral("x")).ok());
        QCOMPARE(SpielzeitUmfasst(s, ausQDate(datum)), umfasst);
    }

    void falscheEingaben_data() {
        QTest::addColumn<QStringList>("ab");
        QTest::addColumn<QStringList>("preis");
        QTest::addColumn<QString>("meldung");
        // The dates must rise strictly, so an equal date in the next row is refused.
        QTest::newRow("gleiche Daten") << QStringList{"09.10.1955", "09.10.1955"} << QStringList{"0,75", "1,00"}
                                       << "Preistabelle, Zeile 2, \"gültig ab\": Der 09.10.1955 liegt nicht nach dem "
                                          "09.10.1955 der Zeile davor. Die Daten müssen aufsteigen.";
        QTest::newRow("ungeordnet") << QStringList{"04.05.2013", "01.01.2000"} << QStringList{"1", "2"}
                                    << "Preistabelle, Zeile 2, \"gültig ab\": Der 01.01.2000 liegt nicht nach dem "
                                       "04.05.2013 der Zeile davor. Die Daten müssen aufsteigen.";
        QTest::newRow("kein Betrag") << QStringList{"09.10.1955"} << QStringList{"1,2,3"}
                                     << "Preistabelle, Zeile 1, \"Preis je Reihe\": \"1,2,3\" ist kein Betrag.";
        QTest::newRow("negativ") << QStringList{"09.10.1955"} << QStringList{"-1,00"}
                                 << "Preistabelle, Zeile 1, \"Preis je Reihe\": \"-1,00\" ist kein Betrag.";
        // 31 February does not exist and is refused as a date.
        QTest::newRow("kein Datum") << QStringList{"31.02.2020"} << QStringList{"1,00"}
                                    << "Preistabelle, Zeile 1, \"gültig ab\": \"31.02.2020\" ist kein gültiges Datum.";
        // A dot as the decimal separator, a euro sign and single-digit day and month are all
        // accepted, giving 0,75 = 7500 and 1,00 = 10000.
        QTest::newRow("richtig") << QStringList{"09.10.1955", "4.5.2013"} << QStringList{"0.75", "1,00 €"} << QString();
    }
    void falscheEingaben() {
        QFETCH(QStringList, ab);
        QFETCH(QStringList, preis);
        QFETCH(QString, meldung);
        QVector<PreisEingabe> e;
        for (qsizetype i = 0; i < ab.size(); ++i)
            e.append({ab[i], preis[i]});
        const Result<QVector<PreisZeile>> t = PreistabelleLesen(e);
        // On success the message is empty, so a valid row compares against the empty expected
        // message.
        QCOMPARE(t.ok() ? QString() : t.fehler(), meldung);
        if (t.ok())
            QCOMPARE(*t, (QVector<PreisZeile>{{tag(1955, 10, 9), 7500}, {tag(2013, 5, 4), 10000}}));
    }

    void betraege() {
        QCOMPARE(BetragAusText(QStringLiteral("0,50")), std::optional<Geld>(5000));
        QCOMPARE(BetragAusText(QStringLiteral("0.50")), std::optional<Geld>(5000));
        QCOMPARE(BetragAusText(QStringLiteral(" 2 € ")), std::optional<Geld>(20000));
        QCOMPARE(BetragAusText(QStringLiteral("1,234")), std::nullopt); // prices are whole cents
        QCOMPARE(BetragAusText(QStringLiteral("1,5")), std::optional<Geld>(15000));
        QCOMPARE(BetragAusText(QStringLiteral("")), std::nullopt);
        QCOMPARE(BetragAusText(QStringLiteral("abc")), std::nullopt);
        // The price is 1,00 on the last day before the change and 1,20 from 23.09.2020 on.
        QCOMPARE(PreisAm(StandardPreise(), tag(2020, 9, 19)), Geld(10000));
        QCOMPARE(PreisAm(StandardPreise(), tag(2020, 9, 23)), Geld(12000));
        QCOMPARE(PreisAm(StandardPreise(), tag(2013, 5, 1)), Geld(7500));
        // A date long before the table's dates still gets the earliest price of 0,75.
        QCOMPARE(PreisAm(StandardPreise(), tag(1950, 1, 1)), Geld(7500));
        // A Dauerschein whose end lies before its start is refused.
        QVERIFY(!SpielzeitPruefen({tag(2026, 3, 1), Laufzeit::Dauerschein, 1, tag(2026, 2, 1), 0}, QStringLiteral("a.nkb"))
                     .ok());
        QCOMPARE(SpielzeitPruefen({tag(2026, 3, 1), Laufzeit::Dauerschein, 1, tag(2026, 2, 1), 0}, QStringLiteral("a.nkb"))
                     .fehler(),
                 QStringLiteral("Eintrag \"a.nkb\", Feld \"Ende\": Die Spielzeit endet am 01.02.2026, bevor sie am "
                                "01.03.2026 beginnt."));
        // A run of zero weeks is refused.
        QVERIFY(!SpielzeitPruefen({tag(2026, 3, 1), Laufzeit::Wochen, 0, std::nullopt, 0}, QStringLiteral("a")).ok());
    }

    void einstellungenUeberstehenNeustart() {
        // The settings start from empty text. Both parts are written, turned back into text and
        // parsed again, the way a restart would read them.
        IniDatei ini = IniDatei::ausText({});
        MeineScheine m;
        m.geprueftBis = tag(2026, 7, 22);
        m.scheine = {{QStringLiteral("/x/Meine Reihen.nkb"), {tag(2026, 1, 3), Laufzeit::Ziehungen, 8, std::nullopt, 1}, false},
                     {QStringLiteral("/y/sys.skb"), {tag(2025, 1, 1), Laufzeit::Dauerschein, 1, tag(2026, 12, 31), 0}, true}};
        MeineScheineSchreiben(ini, m);
        PreisEinstellungen p{StandardPreise(), 5000};
        p.preise.append({tag(2027, 1, 1), 15000});
        PreisEinstellungenSchreiben(ini, p);
        const IniDatei wieder = IniDatei::ausText(ini.text());
        const MeineScheineGelesen g = MeineScheineLesen(wieder);
        QVERIFY(g.hinweise.isEmpty());
        QCOMPARE(g.liste.geprueftBis, m.geprueftBis);
        QCOMPARE(g.liste.scheine.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(g.liste.scheine[i].pfad, m.scheine[i].pfad);
            QVERIFY(g.liste.scheine[i].zeit == m.scheine[i].zeit);
            QCOMPARE(g.liste.scheine[i].ablaufGemeldet, m.scheine[i].ablaufGemeldet);
        }
        const Result<PreisEinstellungen> pw = PreisEinstellungenLesen(wieder);
        QVERIFY(pw.ok());
        QCOMPARE(pw->preise, p.preise);
        QCOMPARE(pw->gebuehr, Geld(5000));

        // A hand-edited table out of order is refused with the entry named, never half used.
        const IniDatei kaputt = IniDatei::ausText(
            QStringLiteral("[Preise]\nAnzahl=2\nAb1=01.01.2020\nPreis1=1,00\nAb2=01.01.2019\nPreis2=1,20\n"));
        QVERIFY(!PreisEinstellungenLesen(kaputt).ok());
        QVERIFY(PreisEinstellungenLesen(kaputt).fehler().contains(QStringLiteral("Zeile 2")));
        // A damaged period stays in the list, named, to be mended.
        const MeineScheineGelesen k = MeineScheineLesen(IniDatei::ausText(QStringLiteral(
            "[Meine Scheine]\nAnzahl=1\nDatei1=/a/b.nkb\nAb1=01.03.2026\nArt1=Dauerschein\nEnde1=01.02.2026\n")));
        QCOMPARE(k.liste.scheine.size(), 1);
        QCOMPARE(k.hinweise.size(), 1);
        QVERIFY(k.hinweise[0].contains(QStringLiteral("\"b.nkb\", Feld \"Ende\"")));
    }

    void autoPruefungNachNeuerZiehung() {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("Meine Reihen.nkb"));
        const QString b = dir.filePath(QStringLiteral("Samstag.nkb"));
        const QString c = dir.filePath(QStringLiteral("Weg.nkb"));
        // Row 4 of a: 3 hits + Superzahl 5 on the new Wednesday draw.
        QVERIFY(NormalscheinSchreiben(a, 5, {{40, 41, 42, 43, 44, 45}, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12},
                                             {3, 11, 19, 30, 31, 32}})
                    .ok());
        QVERIFY(NormalscheinSchreiben(b, 5, {{3, 11, 19, 27, 38, 44}}).ok());
        // Draws fall on 28.11, 02.12 and 05.12. The mark is set to the last of them, so the first
        // check below finds nothing new.
        QVector<TGewZahlen> gew = ziehungstage({2026, 11, 28}, {2026, 12, 5});
        MeineScheine m;
        m.geprueftBis = gew.last().datum;
        // The file c is never written. Its two weeks from 01.11 ended before December.
        m.scheine = {{a, {tag(2026, 11, 1), Laufzeit::Dauerschein, 1, std::nullopt, BeideTage}, false},
                     {b, {tag(2026, 11, 1), Laufzeit::Dauerschein, 1, std::nullopt, NurSamstag}, false},
                     {c, {tag(2026, 11, 1), Laufzeit::Wochen, 2, std::nullopt, BeideTage}, false}};
        // Nothing new: nothing checked.
        QVERIFY(AutoPruefen(m, gew, {}, tag(2026, 12, 6)).ziehungen.isEmpty());

        // Row 4 of a hits 3, 11 and 19, and the ticket's Superzahl 5 matches. The row of b would
        // hit all six numbers, but b plays Saturdays only.
        gew.append(ziehung(tag(2026, 12, 9), {3, 11, 19, 27, 38, 44}, 5));
        const AutoPruefung p = AutoPruefen(m, gew, {}, tag(2026, 12, 10));
        QCOMPARE(p.ziehungen.size(), 1);
        QCOMPARE(p.geprueftBis, tag(2026, 12, 9));
        // The Saturday ticket does not play on Wednesday, the two-week one has ended (and is reported once).
        QCOMPARE(p.ziehungen[0].scheine, 1);
        QCOMPARE(p.ziehungen[0].gewinne.size(), 1);
        const PruefGewinn& g = p.ziehungen[0].gewinne[0];
        QCOMPARE(g.reihe, 4);
        // The class is 3 hits with the Superzahl: 2*(6-3)+1 = 7.
        QCOMPARE(g.klasse, 7);
        // No quotas are passed, so the standard quota gives 212000, that is 21,20 €, and the win
        // is flagged as estimated.
        QCOMPARE(g.betrag, Geld(212000));
        QVERIFY(g.geschaetzt);
        QVERIFY(p.fehlend.isEmpty());
        // Index 2 is c, which is reported as expired and not listed as missing.
        QCOMPARE(p.abgelaufen, QVector<int>{2});
        QCOMPARE(AutoPruefungTexte(p, m),
                 (QStringList{QStringLiteral("09.12.2026: Meine Reihen – 3 Richtige + SZ in Reihe 4, ≈ 21,20\u00a0€ "
                                             "(geschätzt, Standardquote)"),
                              QStringLiteral("Weg: Dauer abgelaufen – verlängern?")}));

        // A Saturday draw: both tickets play; the file of b went missing.
        QVERIFY(QFile::remove(b));
        // The mark moves on to the last checked draw. c's expiry is flagged as already reported,
        // so it is not reported again below.
        m.geprueftBis = p.geprueftBis;
        m.scheine[2].ablaufGemeldet = true;
        // No row of a holds any of 20..25, so the Saturday draw wins nothing.
        gew.append(ziehung(tag(2026, 12, 12), {20, 21, 22, 23, 24, 25}, 1));
        const AutoPruefung s = AutoPruefen(m, gew, {}, tag(2026, 12, 13));
        QCOMPARE(s.ziehungen.size(), 1);
        QCOMPARE(s.ziehungen[0].scheine, 1);
        // Only b's file is missing, so a is the one ticket that plays.
        QCOMPARE(s.fehlend, QStringList{QStringLiteral("Samstag.nkb")});
        QVERIFY(s.abgelaufen.isEmpty());
        QCOMPARE(AutoPruefungTexte(s, m), (QStringList{QStringLiteral("12.12.2026: Kein Gewinn in 1 Schein"),
                                                       QStringLiteral("Samstag.nkb: Datei fehlt")}));
    }

    void fehlenderScheinZaehltNicht() {
        // The path does not exist, so loading fills in fehler.
        const BilanzSchein s = ScheinFuerBilanzLaden(QStringLiteral("/nicht/da.nkb"));
        QVERIFY(!s.fehler.isEmpty());
        const QVector<TGewZahlen> gew = ziehungstage({2026, 1, 1}, {2026, 1, 31});
        const QVector<TQuoten> keine;
        const BilanzErgebnis e = BilanzBerechnen({{s, zeitraum(tag(2026, 1, 1), tag(2026, 2, 1))}}, gew,
                                                 QuotenSuche(keine), {StandardPreise(), 0});
        QCOMPARE(e.scheine.size(), 1);
        QCOMPARE(e.scheine[0].fehler, s.fehler);
        // The failed ticket keeps its error in the result but adds no stake and no draws.
        QCOMPARE(e.summe.einsatz, Geld(0));
        QCOMPARE(e.summe.ziehungen, 0);
    }
};
KB_TEST(BilanzTest)

#include "balance_test.moc"
