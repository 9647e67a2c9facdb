/*
 * Exercises the system catalogue and the selection logic without any window. Systemauswahl takes a
 * catalogue position through GewaehltesSystem and collects numbers through BLotUrClick or
 * BZufallClick. SystemAnwenden then returns either an AuswahlMeldung or Systemreihen, whose rows
 * and per-number counts feed KachelFuer and ReihenTabelle. FilterWerte drive SystemeFiltern,
 * ReihenzahlFest and FesteReihenzahl, and they round-trip through an IniDatei via FilterSchreiben
 * and FilterLesen. Every test reads the shared catalogue returned by Systeme(), so initTestCase
 * must build it first.
 */
#include "core/ini_file.h"
#include "systems/catalogue.h"
#include "systems/expansion.h"
#include "systems/system_filter.h"
#include "test_main.h"

using namespace kb;

namespace {

// Joins the numbers of one row with single spaces, so a whole row can be compared against one
// literal such as "3 8 11 17 22 29".
QString reihe(const Tippreihe& t) {
    QStringList s;
    for (auto z : t)
        s.append(QString::number(z));
    return s.join(QLatin1Char(' '));
}

} // namespace

class ExpansionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Builds the shared catalogue once before any slot runs; every catalogue position used below
    // indexes into it, and the returned count pins its size.
    void initTestCase() { QCOMPARE(SystemeAufbauen(MaxSystemreihen), 437); }

    // Before GewaehltesSystem is called, every action answers with KeinSystemText instead of
    // changing state, and SystemAnwenden yields the message alternative rather than rows.
    void ohneSystem() {
        Systemauswahl a;
        QCOMPARE(a.BLotUrClick(5)->text, KeinSystemText);
        QCOMPARE(a.BZufallClick(1)->text, KeinSystemText);
        const auto r = a.SystemAnwenden();
        QCOMPARE(std::get<AuswahlMeldung>(r).text, KeinSystemText);
        QCOMPARE(a.AnzWZ(), 0);
    }

    void wahlUndBankzahlen() {
        // Position 76: RG 5, 14 Wahlzahlen; we need one with 10 Wahlzahlen and 1 Bankzahl.
        int pos = -1;
        // Searches rather than hard-coding a position, stopping at the first system with 10
        // Wahlzahlen and RG 5.
        for (int p = 0; p < static_cast<int>(Systeme().size()); ++p)
            if (Systeme()[static_cast<std::size_t>(p)].WZ == 10 &&
                Systeme()[static_cast<std::size_t>(p)].RG == 5) {
                pos = p;
                break;
            }
        QVERIFY(pos >= 0);
        Systemauswahl a;
        a.GewaehltesSystem(pos);
        QCOMPARE(a.SollWZ(), 10);
        QCOMPARE(a.SollBZ(), 1);
        // An empty answer from BLotUrClick means the click was accepted; these ten clicks fill the
        // Wahlzahlen.
        for (int n = 1; n <= 10; ++n)
            QVERIFY(!a.BLotUrClick(n));
        // With the Wahlzahlen full, the next new number becomes a Bankzahl rather than being
        // refused.
        QVERIFY(!a.BLotUrClick(11));
        QCOMPARE(a.look(11), ZahlLook::Bankzahl);
        QCOMPARE(a.look(10), ZahlLook::Wahlzahl);
        // A second Bankzahl would exceed SollBZ 1, so the click returns a message flagged as an
        // error and the count stays at 1.
        const auto m = a.BLotUrClick(12);
        QVERIFY(m && m->fehler);
        QCOMPARE(m->text, QStringLiteral("Sie haben bereits 1 Bankzahlen gewählt."));
        QCOMPARE(a.AnzBZ(), 1);
        // Taking back a Wahlzahl lets the next new number be a Wahlzahl again.
        QVERIFY(!a.BLotUrClick(3));
        QVERIFY(!a.BLotUrClick(12));
        QCOMPARE(a.look(12), ZahlLook::Wahlzahl);
        QVERIFY(std::holds_alternative<Systemreihen>(a.SystemAnwenden()));

        Systemauswahl ohne;
        ohne.GewaehltesSystem(355); // 10/15, no Bankzahl
        for (int n = 1; n <= 10; ++n)
            ohne.BLotUrClick(n);
        // With no Bankzahl to fill, an eleventh number is refused with a message naming the
        // Wahlzahl count.
        QCOMPARE(ohne.BLotUrClick(20)->text, QStringLiteral("Sie haben bereits 10 Zahlen gewählt."));
        // Clicking a chosen number again takes it back; with 9 of 10 numbers left, SystemAnwenden
        // answers with a message instead of rows.
        ohne.BLotUrClick(10);
        QCOMPARE(std::get<AuswahlMeldung>(ohne.SystemAnwenden()).text,
                 QStringLiteral("Bitte wählen Sie oben 10 Tippahlen.\r\rIch breche erst einmal ab."));
    }

    void neunZwoelf() {
        Systemauswahl a;
        a.GewaehltesSystem(347);
        for (int n : {3, 8, 11, 17, 22, 29, 34, 40, 45})
            a.BLotUrClick(n);
        // 12 rows of 6 numbers hold 72 places; spread over the 9 chosen numbers that is 8 each,
        // which the loop below checks. The first row holds the six smallest numbers in ascending
        // order.
        const auto r = std::get<Systemreihen>(a.SystemAnwenden());
        QCOMPARE(r.TR, 12);
        QCOMPARE(reihe(r.Tippreihen.front()), QStringLiteral("3 8 11 17 22 29"));
        for (int n : {3, 8, 11, 17, 22, 29, 34, 40, 45})
            QCOMPARE(r.ZahlHaeufigkeit[static_cast<std::size_t>(n)], 8);
        // ZahlHaeufigkeit is indexed by the number itself, so an unchosen number such as 1 counts
        // 0.
        QCOMPARE(r.ZahlHaeufigkeit[1], 0);
        // A count below the row total gives a normal tile and zero an empty one; a count equal to
        // the row total is checked in zweiBankzahlen.
        QCOMPARE(KachelFuer(8, 12), KachelLook::Normal);
        QCOMPARE(KachelFuer(0, 12), KachelLook::Leer);
        // The table has a header row plus one row per Tippreihe, so 12 rows give 13; zelle takes
        // the column first, and column 0 holds the row number.
        const TippreihenDaten d = ReihenTabelle(r);
        QCOMPARE(d.zeilenAnzahl(), 13);
        QCOMPARE(d.zelle(0, 12), QStringLiteral("12"));
    }

    void vollsystemSieben() {
        Systemauswahl a;
        a.GewaehltesSystem(431);
        // The numbers are clicked out of order, yet the first row still comes out sorted, so click
        // order does not shape the rows.
        for (int n : {40, 2, 9, 33, 17, 5, 21})
            a.BLotUrClick(n);
        const auto r = std::get<Systemreihen>(a.SystemAnwenden());
        // 7 rows of 6 numbers give 42 places, which is 6 for each of the 7 numbers.
        QCOMPARE(r.TR, 7);
        for (int n : {2, 5, 9, 17, 21, 33, 40})
            QCOMPARE(r.ZahlHaeufigkeit[static_cast<std::size_t>(n)], 6);
        const TippreihenDaten d = ReihenTabelle(r);
        QStringList erste;
        for (int s = 1; s <= 6; ++s)
            erste.append(d.zelle(s, 1));
        QCOMPARE(erste.join(QLatin1Char(' ')), QStringLiteral("2 5 9 17 21 33"));
        QCOMPARE(d.zelle(0, 1), QStringLiteral("1"));
    }

    void zweiBankzahlen() {
        Systemauswahl a;
        a.GewaehltesSystem(220); // RG 4, 5 Wahlzahlen, 3 rows
        QCOMPARE(a.SollBZ(), 2);
        // 1 to 5 fill the five Wahlzahlen, then 48 and 49 become the two Bankzahlen.
        for (int n : {1, 2, 3, 4, 5, 48, 49})
            a.BLotUrClick(n);
        const auto r = std::get<Systemreihen>(a.SystemAnwenden());
        // A Bankzahl sits in every row, so its count equals TR and its tile is highlighted.
        QCOMPARE(r.ZahlHaeufigkeit[48], r.TR);
        QCOMPARE(r.ZahlHaeufigkeit[49], r.TR);
        QCOMPARE(KachelFuer(r.ZahlHaeufigkeit[48], r.TR), KachelLook::Hervorgehoben);
        // Rows are sorted, so 48 and 49, larger than every Wahlzahl, land in the last two places;
        // 48 × 100 + 49 gives 4849.
        for (const Tippreihe& t : r.Tippreihen)
            QCOMPARE(int(t[4]) * 100 + t[5], 4849);
    }

    // Each row names a catalogue position for the random fill, including one with two Bankzahlen
    // and one that uses the whole pool of 49.
    void zufall_data() {
        QTest::addColumn<int>("position");
        QTest::newRow("9/12, drawn") << 347;
        QTest::newRow("26/130, excluded drawn") << 350;
        QTest::newRow("48 + 1, whole pool") << 180;
        QTest::newRow("two Bankzahlen") << 220;
    }
    void zufall() {
        QFETCH(int, position);
        Systemauswahl a;
        a.GewaehltesSystem(position);
        // The number clicked beforehand is discarded; afterwards the counts match SollWZ and
        // SollBZ, and no number is in both sets.
        a.BLotUrClick(1); // earlier choices go
        // An empty answer means the fill succeeded.
        QVERIFY(!a.BZufallClick(4711));
        QCOMPARE(a.AnzWZ(), a.SollWZ());
        QCOMPARE(a.AnzBZ(), a.SollBZ());
        QVERIFY(a.WahlZahlen().schnitt(a.BankZahlen()).leer());
        QVERIFY(std::holds_alternative<Systemreihen>(a.SystemAnwenden()));
        // The same seed gives the same choice.
        Systemauswahl b;
        b.GewaehltesSystem(position);
        b.BZufallClick(4711);
        QCOMPARE(b.WahlZahlen(), a.WahlZahlen());
    }

    void trPasst_data() {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        // Each row gives a wanted row count and the inclusive window of row counts that TRPasst
        // accepts for it; the 12 and 22 rows show that the window is not a fixed ratio.
        QTest::newRow("24") << 24 << 18 << 30;
        QTest::newRow("200") << 200 << 150 << 250;
        QTest::newRow("12") << 12 << 1 << 20;
        QTest::newRow("22") << 22 << 17 << 30;
    }
    void trPasst() {
        QFETCH(int, w);
        QFETCH(int, von);
        QFETCH(int, bis);
        for (int r = 1; r <= 400; ++r)
            QVERIFY2(TRPasst(r, w) == (r >= von && r <= bis), qPrintable(QString::number(r)));
        // Setting either trailing flag accepts 900, far outside every window above.
        QVERIFY(TRPasst(900, w, true));
        QVERIFY(TRPasst(900, w, false, true));
    }

    // The fixed row count: exact Bankzahlen that with the guarantee make a full system.
    void festeReihenzahl_data() {
        QTest::addColumn<int>("ZP");
        QTest::addColumn<int>("GA");
        QTest::addColumn<int>("BZ");
        QTest::addColumn<int>("BZRadio");
        QTest::addColumn<bool>("GAegal");
        QTest::addColumn<bool>("BZegal");
        QTest::addColumn<bool>("fest");
        QTest::addColumn<int>("reihen");
        // The expected counts match C(ZP − BZ, 6 − BZ) where the guarantee equals 6 − BZ: 20 − 4 =
        // 16 numbers with 2 to fill per row give C(16, 2) = 120, 10 with 6 give 210, and 13 − 3 =
        // 10 with 3 give 120. "maximal", a guarantee of 5 with no Bankzahl, or either "egal" flag
        // leaves the count open.
        QTest::newRow("20, 4 genau, Garantie 2") << 20 << 2 << 4 << 1 << false << false << true << 120;
        QTest::newRow("20, 4 maximal, Garantie 2") << 20 << 2 << 4 << 0 << false << false << false << 0;
        QTest::newRow("10, 0 genau, Garantie 6") << 10 << 6 << 0 << 1 << false << false << true << 210;
        QTest::newRow("13, 3 genau, Garantie 3") << 13 << 3 << 3 << 1 << false << false << true << 120;
        QTest::newRow("Garantie zu klein") << 13 << 5 << 0 << 1 << false << false << false << 0;
        QTest::newRow("Garantie egal") << 20 << 2 << 4 << 1 << true << false << false << 0;
        QTest::newRow("Bankzahlen egal") << 20 << 2 << 4 << 1 << false << true << false << 0;
    }
    void festeReihenzahl() {
        QFETCH(int, ZP);
        QFETCH(int, GA);
        QFETCH(int, BZ);
        QFETCH(int, BZRadio);
        QFETCH(bool, GAegal);
        QFETCH(bool, BZegal);
        QFETCH(bool, fest);
        QFETCH(int, reihen);
        FilterWerte f;
        f.ZP = ZP;
        f.GA = GA;
        f.BZ = BZ;
        f.BZRadio = BZRadio;
        f.GARadio = GenauItem;
        f.GAegal = GAegal;
        f.BZegal = BZegal;
        // TR 24 is set so that a case with an open count has a row criterion to apply.
        f.TR = 24;
        QCOMPARE(ReihenzahlFest(f), fest);
        if (fest)
            QCOMPARE(FesteReihenzahl(f), std::int64_t{reihen});
        // The filter keeps the row criterion out exactly when the count is fixed.
        const FilterErgebnis e = SystemeFiltern(f);
        // Running again with TRegal gives the list without the row criterion; a fixed count must
        // yield the same list.
        f.TRegal = true;
        const FilterErgebnis alle = SystemeFiltern(f);
        QVERIFY(!alle.ListenSysteme.isEmpty());
        if (fest) {
            QCOMPARE(e.ListenSysteme, alle.ListenSysteme);
        } else {
            // Where the count is open, every listed system must fit the 24-row window.
            for (int p : e.ListenSysteme)
                QVERIFY(TRPasst(Systeme()[static_cast<std::size_t>(p)].TR, 24));
        }
    }

    void filter() {
        // With every criterion set to "egal", the only bound left is that Wahlzahlen plus
        // Bankzahlen fit into 49 numbers.
        FilterWerte alles;
        alles.ZPegal = alles.GAegal = alles.TRegal = alles.BZegal = true;
        const FilterErgebnis e = SystemeFiltern(alles);
        int erwartet = 0;
        for (const TSysteme& s : Systeme())
            erwartet += s.WZ + s.bankzahlen() <= 49 ? 1 : 0;
        QCOMPARE(e.ListenSysteme.size(), erwartet);
        QCOMPARE(e.anzahlText, QStringLiteral("%1 Systeme gefunden").arg(erwartet));
        // The list is ordered by Bankzahl count first and by catalogue position second.
        for (qsizetype i = 1; i < e.ListenSysteme.size(); ++i) {
            const auto& a = Systeme()[static_cast<std::size_t>(e.ListenSysteme[i - 1])];
            const auto& b = Systeme()[static_cast<std::size_t>(e.ListenSysteme[i])];
            QVERIFY(a.bankzahlen() < b.bankzahlen() ||
                    (a.bankzahlen() == b.bankzahlen() && e.ListenSysteme[i - 1] < e.ListenSysteme[i]));
        }

        // Scheinsysteme restricts the list to two position ranges, 12 plus 6 systems, each entry
        // marked with a leading "* ".
        alles.Scheinsysteme = true;
        const FilterErgebnis schein = SystemeFiltern(alles);
        QVector<int> reihenfolge;
        for (int p = 347; p <= 358; ++p)
            reihenfolge.append(p);
        for (int p = 431; p <= 436; ++p)
            reihenfolge.append(p);
        QCOMPARE(schein.ListenSysteme, reihenfolge);
        for (const QString& t : schein.eintraege)
            QVERIFY(t.startsWith(QStringLiteral("* ")));

        FilterWerte f;
        f.ZP = 12;
        f.GA = 3;
        f.TR = 22;
        f.BZ = 0;
        f.GARadio = f.BZRadio = GenauItem;
        QVERIFY(SystemeFiltern(f).eintraege.contains(
            QStringLiteral("* 12 Wahlzahlen ohne BZ in 22 Reihen mit 3er Garantie")));

        // A guarantee of 3 with GARadio 0 and Bankzahlen "egal" comes back lowered to 2, with the
        // radio switched to GenauItem and the change flagged.
        FilterWerte g;
        g.BZegal = true;
        g.GA = 3;
        g.GARadio = 0;
        const FilterErgebnis gesenkt = SystemeFiltern(g);
        QVERIFY(gesenkt.garantieGesenkt);
        QCOMPARE(gesenkt.GA, 2);
        QCOMPARE(gesenkt.GARadio, GenauItem);

        // 10 numbers, no Bankzahl and a guarantee of 6 fix the count at C(10, 6) = 210, which
        // leaves a single system; setting GAegal opens the count again.
        FilterWerte fest;
        fest.BZ = 0;
        fest.BZRadio = GenauItem;
        fest.GA = 6;
        fest.ZP = 10;
        QVERIFY(ReihenzahlFest(fest));
        QCOMPARE(FesteReihenzahl(fest), 210);
        QCOMPARE(SystemeFiltern(fest).ListenSysteme, QVector<int>{434});
        fest.GAegal = true;
        QVERIFY(!ReihenzahlFest(fest));

        FilterWerte leer;
        // Only 4 Wahlzahlen leave no system at all, which yields the "Keine Systeme gefunden"
        // text.
        leer.ZP = 4;
        leer.BZ = 0;
        QCOMPARE(SystemeFiltern(leer).anzahlText, QStringLiteral("Keine Systeme gefunden"));
    }

    void einstellungen() {
        // An empty file gives the defaults.
        const IniDatei leer = IniDatei::ausText(QString());
        const FilterWerte d = FilterLesen(leer);
        QCOMPARE(d.ZP, 12);
        QCOMPARE(d.BZ, 0);
        QCOMPARE(d.GARadio, 0);
        QVERIFY(!d.Scheinsysteme);
        FilterWerte f;
        f.ZP = 22;
        f.GA = 3;
        f.TR = 77;
        f.BZ = 1;
        f.GARadio = 0;
        f.BZRadio = 1;
        f.Scheinsysteme = true;
        f.TRegal = true;
        // Writes into an in-memory file, rebuilds it from its text and expects every field back,
        // so the equality on FilterWerte must cover all fields written.
        IniDatei ini = IniDatei::ausText(QString());
        FilterSchreiben(ini, f);
        QCOMPARE(FilterLesen(IniDatei::ausText(ini.text())), f);
        // An out-of-range ZP is clamped to 49 on reading.
        QCOMPARE(FilterLesen(IniDatei::ausText(QStringLiteral("[Filter]\nZP=400\nBZ=-3\n"))).ZP, 49);
    }
};

KB_TEST(ExpansionTest)
#include "expansion_test.moc"
