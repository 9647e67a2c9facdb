/*
 * Tests the Lotto 6 aus 49 evaluation logic. It covers prize classes, quota lookup with fallback
 * to standard amounts and the marking of estimated wins, draw selection by weekday and period, and
 * the evaluation of normal and system tickets into result lines and totals. Most tests build small
 * draw and quota lists with the helpers below and pass the draws chosen by ZiehungenWaehlen to
 * Auswerten together with a QuotenSuche. One test reads the real record files instead. Amounts are
 * Geld values where 10000 stands for one euro, as 60000 is 6,00.
 */
#include "core/date.h"
#include "evaluation/period_evaluation.h"
#include "evaluation/prize_classes.h"
#include "evaluation/ticket_rows.h"
#include "quotas/quota_file.h"
#include "core/record_file.h"
#include "test_main.h"

#include <QMap>

#include <bit>

using namespace kb;

// Registers Tippreihe with Qt's metatype system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(kb::Tippreihe)

namespace {
// A fixed German locale makes the expected texts, such as "21,25 €" and "(Mi)", independent of the
// machine's locale.
const QLocale deutsch(QLocale::German, QLocale::Germany);

// Builds one draw record dated d, converting the QDate with ausQDate.
TGewZahlen ziehung(const QDate& d, std::array<std::uint8_t, 6> gz, std::uint8_t sz) {
    TGewZahlen z;
    z.datum = ausQDate(d);
    z.GZ = gz;
    z.SZ = sz;
    return z;
}

// Builds a quota record where class k pays basis * (10 - k), so class 1 gets 9 * basis and class 9
// gets basis; for example, quote(45010, 400) pays 3600 in class 1. Index 0 is left as
// default-initialised.
TQuoten quote(TDate d, Geld basis) {
    TQuoten q;
    q.datum = d;
    for (int k = 1; k <= 9; ++k)
        q.q[k] = basis * (10 - k);
    return q;
}

// Builds a named field whose rows are stored as number masks, the same form ReihenMaske gives the
// tests below.
AuswertungsFeld feld(const QString& name, const QVector<std::array<std::uint8_t, 6>>& reihen) {
    AuswertungsFeld f{name, {}};
    for (const auto& r : reihen)
        f.reihen.push_back(ReihenMaske(r));
    return f;
}
} // namespace

class AuswertungLogikTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A ticket Superzahl of -1 means none is on the ticket, so SuperzahlTrifft fails and 6 hits
    // give class 2. The last row shows the same result when the draw's Superzahl is 255. Fewer
    // than 3 hits win only as 2 + SZ, which is class 9.
    void klassen_data() {
        QTest::addColumn<int>("treffer");
        QTest::addColumn<int>("scheinSZ");
        QTest::addColumn<int>("ziehungSZ");
        QTest::addColumn<int>("klasse");
        QTest::newRow("6+SZ") << 6 << 3 << 3 << 1;
        QTest::newRow("6 ohne SZ auf dem Schein") << 6 << -1 << 3 << 2;
        QTest::newRow("6 andere SZ") << 6 << 4 << 3 << 2;
        QTest::newRow("5+SZ") << 5 << 0 << 0 << 3;
        QTest::newRow("4") << 4 << 0 << 1 << 6;
        QTest::newRow("3+SZ") << 3 << 9 << 9 << 7;
        QTest::newRow("2+SZ") << 2 << 5 << 5 << 9;
        QTest::newRow("2 ohne") << 2 << 5 << 6 << 0;
        QTest::newRow("1+SZ") << 1 << 5 << 5 << 0;
        QTest::newRow("unbekannte SZ der Ziehung") << 6 << -1 << 255 << 2;
    }
    // Besides the class, this also checks that only class 0 has an empty text and that
    // TrefferDerKlasse maps each winning class back to its hit count.
    void klassen() {
        QFETCH(int, treffer);
        QFETCH(int, scheinSZ);
        QFETCH(int, ziehungSZ);
        QFETCH(int, klasse);
        QCOMPARE(Gewinnklasse(treffer, SuperzahlTrifft(scheinSZ, ziehungSZ)), klasse);
        QCOMPARE(KlassenTexte[klasse].isEmpty(), klasse == 0);
        if (klasse > 0)
            QCOMPARE(TrefferDerKlasse(klasse), treffer);
    }

    // Only dates with their own record use recorded amounts; any other date falls back to standard
    // amounts, and class 0 always pays 0.
    void quotenSuche() {
        // A duplicate date: the first record of it gives the amounts.
        const QVector<TQuoten> liste = {quote(45000, 100), quote(45004, 200), quote(45004, 300), quote(45010, 400)};
        // At 45004 the first record pays class 9 = 200 * 1, not 300 from the later duplicate.
        const QuotenSuche s(liste);
        QCOMPARE(s.betrag(9, 45004), Geld(200));
        QCOMPARE(s.betrag(1, 45010), Geld(3600)); // exactly on the last record
        QCOMPARE(s.betrag(3, 45011), Geld(121354000)); // one day later: standard quotas
        QCOMPARE(s.betrag(4, 45002), Geld(40192000));  // inside, without a record: standard too
        QCOMPARE(s.betrag(0, 45000), Geld(0));
        // Out of date order: the last record's date alone decides.
        QVector<TQuoten> ungeordnet = liste;
        // The appended record dated 44990 comes last. Because 45004 lies after it, 45004 gets the
        // standard 6,00 even though a record with that date exists.
        ungeordnet.append(quote(44990, 500));
        const QuotenSuche u(ungeordnet);
        QCOMPARE(u.betrag(9, 45004), Geld(60000));
        QCOMPARE(u.betrag(9, 44990), Geld(500));

        // With no records at all, each date gets the standard amount in force at that date, and a
        // class may have none.
        const QVector<TQuoten> leer;
        const QuotenSuche ohne(leer);
        QCOMPARE(ohne.betrag(9, 44097), Geld(60000));   // 6,00 from 23.09.2020
        QCOMPARE(ohne.betrag(9, 44096), Geld(50000));   // 5,00 until 22.09.2020
        QCOMPARE(ohne.betrag(5, 40428), Geld(44700));   // 4,47 before 08.09.2010
        QCOMPARE(ohne.betrag(6, 40428), Geld(0));       // no standard amount for class 6 then
    }

    // Estimated: no record of the draw's own, or the record holds the standard amount of its date.
    void geschaetzt_data() {
        QTest::addColumn<int>("klasse");
        QTest::addColumn<double>("datum");
        QTest::addColumn<bool>("erwartet");
        // Records: 45000 with real amounts except class 9 = 6,00 (the standard amount), 45010 real.
        QTest::newRow("echte Quote") << 3 << 45000.0 << false;
        QTest::newRow("Standardbetrag im Datensatz") << 9 << 45000.0 << true;
        QTest::newRow("nach dem letzten Datensatz") << 3 << 45011.0 << true;
        QTest::newRow("ohne eigenen Datensatz") << 3 << 45004.0 << true;
        QTest::newRow("letzter Datensatz") << 1 << 45010.0 << false;
        QTest::newRow("keine Klasse") << 0 << 45000.0 << false;
    }
    // With an empty quota list every winning class counts as estimated and class 0 never does.
    void geschaetzt() {
        QFETCH(int, klasse);
        QFETCH(double, datum);
        QFETCH(bool, erwartet);
        QVector<TQuoten> liste = {quote(45000, 100), quote(45010, 400)};
        liste[0].q[9] = 60000;
        QCOMPARE(QuotenSuche(liste).geschaetzt(klasse, datum), erwartet);
        const QVector<TQuoten> leer;
        QCOMPARE(QuotenSuche(leer).geschaetzt(klasse, datum), klasse > 0);
    }

    // Draw 1 gives 4 hits plus Superzahl, class 5, which pays 5 * 100 = 500 from its own record.
    // Draw 2 gives 3 hits plus Superzahl, class 7, at the standard 212000. The total is 212500,
    // and the 212000 part is reported again as the estimated share.
    void geschaetzteGewinneGetrenntGezaehlt() {
        // 06.04.2024 has a real record, 10.04.2024 none: its 3 + SZ is the standard 21,20.
        const QVector<TGewZahlen> gew = {ziehung({2024, 4, 6}, {1, 2, 3, 4, 40, 41}, 7),
                                         ziehung({2024, 4, 10}, {1, 2, 3, 20, 21, 22}, 7)};
        QVector<TQuoten> quoten = {quote(gew[0].datum, 100)};
        AuswertungsSchein s;
        s.SZ = 7;
        s.felder = {feld({}, {{1, 2, 3, 4, 5, 6}})};
        // ZiehungsWahl {0, true, 0, 1} selects all weekdays over the period from index 0 to index
        // 1. The unchecked dereference relies on this selection succeeding.
        const auto e = Auswerten(s, *ZiehungenWaehlen(gew, {0, true, 0, 1}, deutsch), QuotenSuche(quoten));
        QCOMPARE(e.zeilen.size(), 2);
        QVERIFY(!e.zeilen[0].geschaetzt); // 4 + SZ: 5 x 100 from the record
        QVERIFY(e.zeilen[1].geschaetzt);
        QCOMPARE(e.gesamt, Geld(500 + 212000));
        QCOMPARE(e.gesamtGeschaetzt, Geld(212000));
        // The highest win, 212000, came from an estimate, so it is flagged as estimated and its
        // text carries "(geschätzt)".
        QVERIFY(e.hoechstGeschaetzt);
        QCOMPARE(GesamtgewinnText(e.gesamt, e.gesamtGeschaetzt, deutsch),
                 QStringLiteral("21,25\u00a0€ (davon ≈ 21,20\u00a0€ geschätzt)"));
        QCOMPARE(HoechstgewinnText(e, deutsch), QStringLiteral("21,20\u00a0€ (geschätzt)"));
        // With no estimated share the text is just the amount, without the "davon" part.
        QCOMPARE(GesamtgewinnText(5000, 0, deutsch), QStringLiteral("0,50\u00a0€"));
    }

    // The first column is the weekday filter: 0 means all draws, 1 Saturdays and 2 Wednesdays.
    // With zurueck false only ende picks the single draw; the first row passes start 3 yet gets
    // index 1, 10.04. Errors come back as message text instead of a list.
    void ziehungenWaehlen_data() {
        QTest::addColumn<int>("tage");
        QTest::addColumn<bool>("zurueck");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("ende");
        QTest::addColumn<QStringList>("erwartet"); // SDatum texts, or the message
        // History: Sa 06.04., Mi 10.04., Fr 12.04., Sa 13.04.2024
        QTest::newRow("einzeln") << 0 << false << 3 << 1 << QStringList{"10.04.2024 (Mi)"};
        QTest::newRow("Zeitraum Samstage") << 1 << true << 0 << 3
                                           << QStringList{"06.04.2024 (Sa)", "13.04.2024 (Sa)"};
        // The Friday draw has no weekday mark in its date text, unlike Wednesday and Saturday.
        QTest::newRow("Zeitraum alle, Freitag ohne Marke")
            << 0 << true << 1 << 2 << QStringList{"10.04.2024 (Mi)", "12.04.2024"};
        QTest::newRow("Samstag gewaehlt, Mittwoch verlangt")
            << 2 << false << 0 << 0
            << QStringList{"An einem Samstag gibt es keine Mittwochsziehung. ;-)\r\rIch breche erst einmal ab."};
        QTest::newRow("Zeitraum ohne Samstag")
            << 1 << true << 1 << 2
            << QStringList{"In dem für die Gewinnauswertung gewählten Zeitraum gibt es keine Samstagsziehung.\r\r"
                           "Ich breche erst einmal ab."};
        QTest::newRow("Anfang nach Ende")
            << 0 << true << 3 << 1
            << QStringList{"Bitte kontrollieren Sie die Angaben für den Zeitraum der Gewinnauswertung\r\r"
                           "Ich breche erst einmal ab."};
        QTest::newRow("kein Anfang gewaehlt")
            << 0 << true << -1 << 1
            << QStringList{"Bitte kontrollieren Sie die Angaben für den Zeitraum der Gewinnauswertung\r\r"
                           "Ich breche erst einmal ab."};
    }
    void ziehungenWaehlen() {
        QFETCH(int, tage);
        QFETCH(bool, zurueck);
        QFETCH(int, start);
        QFETCH(int, ende);
        QFETCH(QStringList, erwartet);
        // Four draws on Saturday, Wednesday, Friday and Saturday, with indexes 0 to 3, matching
        // the history noted in the data function.
        const QVector<TGewZahlen> gew = {ziehung({2024, 4, 6}, {1, 2, 3, 4, 5, 6}, 1),
                                         ziehung({2024, 4, 10}, {1, 2, 3, 4, 5, 6}, 1),
                                         ziehung({2024, 4, 12}, {1, 2, 3, 4, 5, 6}, 1),
                                         ziehung({2024, 4, 13}, {1, 2, 3, 4, 5, 6}, 1)};
        const auto r = ZiehungenWaehlen(gew, ZiehungsWahl{tage, zurueck, start, ende}, deutsch);
        QStringList ist;
        // A successful result is a list of prepared draws; otherwise fehler() holds the message,
        // so both outcomes can be compared as one string list.
        if (r.ok())
            for (const TGewAusw& a : *r)
                ist.append(a.SDatum);
        else
            ist.append(r.fehler());
        QCOMPARE(ist, erwartet);
        // An empty draw list fails before any choice is checked.
        QCOMPARE(ZiehungenWaehlen({}, ZiehungsWahl{}, deutsch).fehler(),
                 QStringLiteral("Es sind keine Ziehungen vorhanden."));
    }

    // Draw 1 has no hits, so it gets a single class 0 line. In draw 2, rows 1 and 3 each have 3
    // hits, but the Superzahl differs (7 against 3), so both are class 8. In draw 3, row 1 has 2
    // hits plus Superzahl, class 9.
    void normalscheinListe() {
        // Three rows; draw 1 no win, draw 2 two equal wins (rows 1 and 3), draw 3 a class 9.
        const QVector<TGewZahlen> gew = {ziehung({2024, 4, 6}, {40, 41, 42, 43, 44, 45}, 3),
                                         ziehung({2024, 4, 10}, {1, 2, 3, 20, 21, 22}, 3),
                                         ziehung({2024, 4, 13}, {1, 2, 30, 31, 32, 33}, 7)};
        AuswertungsSchein s;
        s.SZ = 7;
        s.felder = {feld({}, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {20, 21, 22, 13, 14, 15}})};
        const QVector<TQuoten> quoten;
        // The empty quota list forces standard amounts: 111000 for class 8 and 60000 for class 9.
        const auto e = Auswerten(s, *ZiehungenWaehlen(gew, {0, true, 0, 2}, deutsch), QuotenSuche(quoten));
        QCOMPARE(e.zeilen.size(), 4);
        // ersteZeile marks the first line of each draw; a draw's second win, as in draw 2, is not
        // a first line.
        QVERIFY(e.zeilen[0].ersteZeile && e.zeilen[0].klasse == 0); // "---"
        QVERIFY(e.zeilen[1].ersteZeile && e.zeilen[1].klasse == 8 && e.zeilen[1].reihe == 1);
        QVERIFY(!e.zeilen[2].ersteZeile && e.zeilen[2].klasse == 8 && e.zeilen[2].reihe == 3);
        QVERIFY(e.zeilen[3].ersteZeile && e.zeilen[3].klasse == 9 && e.zeilen[3].reihe == 1);
        QCOMPARE(e.gesamt, Geld(111000 * 2 + 60000));
        QCOMPARE(e.hoechst, Geld(111000));
        // When wins are equal, the earlier one stays the highest win, so the date is that of draw
        // 2.
        QCOMPARE(e.hoechstZeile, 2); // the first of the equal wins
        QCOMPARE(e.hoechstDatum, QStringLiteral("10.04.2024"));
    }

    // Field 0 has no hits, so it yields one class 0 line. In field 1, row 1 has 4 hits, which is
    // class 6. Row 3 has only 2 hits and gets no line, because without a ticket Superzahl there is
    // no 2 + SZ.
    void systemscheinNurFeldZweiGewinnt() {
        const QVector<TGewZahlen> gew = {ziehung({2024, 4, 10}, {7, 8, 9, 10, 40, 41}, 2)};
        AuswertungsSchein s;
        s.system = true;
        s.SZ = -1; // without Superzahl: never an odd class
        s.felder = {feld(QStringLiteral("007"), {{1, 2, 3, 4, 5, 6}}),
                    feld(QStringLiteral("9/12"), {{7, 8, 9, 10, 11, 12}, {30, 31, 32, 33, 34, 35}, {7, 8, 20, 21, 22, 23}})};
        const QVector<TQuoten> quoten;
        const auto e = Auswerten(s, *ZiehungenWaehlen(gew, {0, false, 0, 0}, deutsch), QuotenSuche(quoten));
        QCOMPARE(e.zeilen.size(), 2);
        QCOMPARE(e.zeilen[0].feld, std::int16_t(0));
        QVERIFY(e.zeilen[0].ersteZeile && e.zeilen[0].klasse == 0);
        QCOMPARE(e.zeilen[1].feld, std::int16_t(1));
        QCOMPARE(e.zeilen[1].klasse, std::uint8_t(6));
        QCOMPARE(e.zeilen[1].reihe, 1);
        // The field 1 line is not a first line, because field 0's empty line already opened this
        // draw.
        QVERIFY(!e.zeilen[1].ersteZeile);
        QCOMPARE(e.gesamt, Geld(503000)); // 4 hits: 50,30 (2 + SZ impossible without SZ)
    }

    // A broken quota file may hold any amounts: the total stops at the largest amount
    // instead of overflowing.
    void gesamtBeiRiesigenQuoten() {
        // Both draws give 6 hits with the wrong Superzahl (1 against 7), so both are class 2 at
        // max - 5. Their sum would overflow Geld.
        const QVector<TGewZahlen> gew = {ziehung({2024, 4, 6}, {1, 2, 3, 4, 5, 6}, 1),
                                         ziehung({2024, 4, 10}, {1, 2, 3, 4, 5, 6}, 1)};
        QVector<TQuoten> quoten(2);
        quoten[0].datum = gew[0].datum;
        quoten[1].datum = gew[1].datum;
        // The other classes and index 0 keep the default-constructed values of TQuoten.
        quoten[0].q[2] = quoten[1].q[2] = std::numeric_limits<Geld>::max() - 5;
        AuswertungsSchein s;
        s.SZ = 7;
        s.felder = {feld({}, {{1, 2, 3, 4, 5, 6}})};
        const auto e = Auswerten(s, *ZiehungenWaehlen(gew, {0, true, 0, 1}, deutsch), QuotenSuche(quoten));
        QCOMPARE(e.gesamt, std::numeric_limits<Geld>::max());
        QCOMPARE(e.hoechst, std::numeric_limits<Geld>::max() - 5);
        // GeldSumme also saturates downwards: min + 1 plus -2 clamps to min, while ordinary sums
        // such as -5 + 3 stay exact.
        QCOMPARE(GeldSumme(std::numeric_limits<Geld>::min() + 1, -2), std::numeric_limits<Geld>::min());
        QCOMPARE(GeldSumme(-5, 3), Geld(-2));
    }

    // Reads the stored draw and quota record files from KB_DATENSATZ_DIR and evaluates one fixed
    // three-row ticket over the full history, with ticket Superzahl 0.
    void echteZiehungenUndQuoten() {
        const auto gz = DateiLesen(QStringLiteral(KB_DATENSATZ_DIR "/GZ.649"));
        const auto quo = DateiLesen(QStringLiteral(KB_DATENSATZ_DIR "/Quo.649"));
        QVERIFY(gz.ok() && gz->vorhanden && quo.ok() && quo->vorhanden);
        const QVector<TGewZahlen> gew = RecordsAusBytes<TGewZahlen>(gz->daten);
        const QVector<TQuoten> quoten = RecordsAusBytes<TQuoten>(quo->daten);
        AuswertungsSchein s;
        s.SZ = 0;
        s.felder = {feld({}, {{7, 11, 13, 20, 35, 41}, {1, 2, 7, 8, 13, 43}, {13, 23, 28, 30, 35, 38}})};
        // Indexes 0 to size - 1 select every stored draw; the test expects 5031 of them.
        const auto ziehungen = ZiehungenWaehlen(gew, {0, true, 0, int(gew.size()) - 1}, deutsch);
        QVERIFY(ziehungen.ok());
        QCOMPARE(ziehungen->size(), 5031);
        const auto e = Auswerten(s, *ziehungen, QuotenSuche(quoten));
        // Wins by hand from the published results and quotas.
        QMap<QString, QStringList> gewinne;
        // Only winning lines are collected, grouped by the draw's date text, each formatted as
        // class text/row/amount.
        for (const Ergebniszeile& z : e.zeilen)
            if (z.klasse)
                gewinne[e.ziehungen[z.ziehung].SDatum].append(
                    QStringLiteral("%1/%2/%3").arg(KlassenTexte[z.klasse]).arg(z.reihe).arg(GeldText(z.betrag, deutsch)));
        QCOMPARE(gewinne.value(QStringLiteral("06.04.2024 (Sa)")),
                 (QStringList{"6 + SZ/1/2.389.207,20", "2 + SZ/2/6,00", "2 + SZ/3/6,00"}));
        QCOMPARE(gewinne.value(QStringLiteral("10.04.2024 (Mi)")), QStringList{"4/2/47,50"});
        QCOMPARE(gewinne.value(QStringLiteral("04.06.2025 (Mi)")), QStringList{"6/3/1.126.429,40"});
        // 23892072000 is the 2.389.207,20 € of the 6 + SZ win on 06.04.2024, which is also the
        // highest.
        QCOMPARE(e.hoechst, Geld(23892072000));
        QCOMPARE(e.hoechstDatum, QStringLiteral("06.04.2024"));
    }

    // System 1 with seven numbers expands to 7 rows, one for each way to leave out one of the
    // seven numbers. Field 1 gets an unknown system number; it still takes one of the six places
    // but resolves to no rows.
    void nurSechsFelder() {
        // A file of seven fields: a tab and the command line take the first six, each expanded.
        TSySSchein f;
        f.Sys = 1; // "007"
        for (std::uint8_t i = 0; i < 7; ++i)
            f.WZ[i] = static_cast<std::uint8_t>(i + 1);
        SystemScheinDatei d;
        d.felder = QVector<TSySSchein>(7, f);
        d.felder[1].Sys = 99;
        const QVector<FeldAnsicht> felder = FelderAufloesen(d);
        QCOMPARE(felder.size(), 6);
        QVERIFY(felder[0].gueltig);
        QCOMPARE(felder[0].reihen.size(), 7);
        // An unknown system number yields the UngueltigesSystem name instead of dropping the
        // field.
        QCOMPARE(felder[1].systemName, UngueltigesSystem);
        QVERIFY(felder[1].reihen.isEmpty());
    }

    // A malformed row counts with its cells in 1..49, each number once; nothing is skipped.
    void ungueltigeReihenZaehlenIhreZahlen_data() {
        QTest::addColumn<Tippreihe>("reihe");
        QTest::addColumn<int>("treffer");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("50 zählt nichts") << Tippreihe{1, 2, 3, 4, 5, 50} << 5 << false;
        QTest::newRow("doppelte 1 einmal") << Tippreihe{1, 1, 2, 3, 4, 5} << 5 << false;
        QTest::newRow("nur Nullen") << Tippreihe{0, 0, 0, 0, 0, 0} << 0 << false;
        QTest::newRow("255 und 0") << Tippreihe{255, 0, 6, 5, 7, 8} << 2 << false;
        QTest::newRow("absteigend gültig") << Tippreihe{6, 5, 4, 3, 2, 1} << 6 << true;
        QTest::newRow("49 gültig") << Tippreihe{49, 2, 3, 4, 5, 1} << 5 << true;
    }
    void ungueltigeReihenZaehlenIhreZahlen() {
        QFETCH(Tippreihe, reihe);
        QFETCH(int, treffer);
        QFETCH(bool, gueltig);
        const std::uint64_t gezogen = ZahlenMenge::aus({1, 2, 3, 4, 5, 6}).maske64();
        // ReihenMaske and the drawn set's maske64 share one bit layout, so the number of hits is
        // the population count of their AND.
        QCOMPARE(std::popcount(ReihenMaske(reihe) & gezogen), treffer);
        QCOMPARE(ReiheGueltig(reihe), gueltig);
    }

    // Rows 1 to 3 are invalid: row 1 holds 50, row 2 repeats 1, and row 3 is value-initialised.
    // Row 4 is a valid descending row. UngueltigeReihen reports row numbers counting from 1.
    void ungueltigeReihenWerdenAusgewertetUndGenannt() {
        NormalScheinDatei d;
        d.SZ = 7;
        for (const Tippreihe& r : {Tippreihe{1, 2, 3, 4, 5, 50}, Tippreihe{1, 1, 2, 3, 4, 5}, Tippreihe{},
                                   Tippreihe{6, 5, 4, 3, 2, 1}}) {
            TNormalSchein n;
            n.WZ = r;
            d.reihen.append(n);
        }
        QCOMPARE(UngueltigeReihen(d), (QVector<int>{1, 2, 3}));
        QCOMPARE(UngueltigeReihenText(QStringLiteral("a.nkb"), {1, 2, 3}),
                 QStringLiteral("In der Datei \"a.nkb\" sind die Reihen 1, 2 und 3 keine sechs verschiedenen "
                                "Zahlen von 1 bis 49. Ausgewertet werden sie mit ihren Zahlen von 1 bis 49, "
                                "jede Zahl einmal."));
        QVERIFY(UngueltigeReihenText(QStringLiteral("a.nkb"), {4}).contains(
            QStringLiteral("ist die Reihe 4 keine sechs")));
        // The message lists at most ten row numbers; the rest are counted, here as "2 weitere".
        QVERIFY(UngueltigeReihenText(QStringLiteral("a.nkb"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
                    .contains(QStringLiteral("Reihen 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 und 2 weitere keine")));
        QVERIFY(UngueltigeReihenText(QStringLiteral("a.nkb"), {}).isEmpty());

        // Against the draw 1 to 6 with Superzahl 7, rows 1 and 2 each reach 5 hits plus Superzahl,
        // class 3, and row 4 reaches 6 plus Superzahl, class 1. Row 3 has no hits and gets no
        // line, since the draw has other wins.
        const AuswertungsErgebnis e =
            Auswerten(NormalscheinAlsAuswertung(d), {ZiehungVorbereiten(ziehung({2024, 4, 6}, {1, 2, 3, 4, 5, 6}, 7), deutsch)},
                      QuotenSuche(QVector<TQuoten>{}));
        QStringList gewinne;
        for (const Ergebniszeile& z : e.zeilen)
            gewinne.append(QStringLiteral("%1:%2").arg(z.reihe).arg(z.klasse));
        QCOMPARE(gewinne, (QStringList{"1:3", "2:3", "4:1"}));
    }
};
KB_TEST(AuswertungLogikTest)

#include "evaluation_logic_test.moc"
