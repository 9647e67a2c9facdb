/*
 * Tests the popularity model and the avoid filter built on it. BeliebtheitTest learns from the
 * shipped draw and quota records and from synthetic draws with planted effects. It checks that the
 * model orders quotas, recovers the planted number and neighbour effects, normalises its factor,
 * rejects too few real quotas and skips broken records. MeidenTest learns one model in
 * initTestCase and keeps it in m_modell for every later test function. Those functions check
 * filter thresholds, random rows drawn under the filter, the system selection's random choice and
 * the parsing of strength names.
 */
#include "core/date.h"
#include "core/record_file.h"
#include "popularity/avoid.h"
#include "popularity/popularity.h"
#include "quotas/quota_file.h"
#include "random/random_generator.h"
#include "systems/catalogue.h"
#include "systems/expansion.h"
#include "test_main.h"

#include <QFile>

#include <cmath>
#include <set>

using namespace kb;

namespace {

// Yields an empty vector when the file cannot be opened, so a missing data set shows up in the
// checks that follow rather than here.
template <typename T> QVector<T> datensatz(const char* name) {
    QFile f(QStringLiteral(KB_DATENSATZ_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? RecordsAusBytes<T>(f.readAll()) : QVector<T>{};
}

TDate tag(int j, int m, int t) {
    return ausQDate(QDate(j, m, t));
}

// Sets bits until six distinct ones are set; a repeated draw hits a set bit and the loop simply
// runs again. The set bits are then read lowest first with countr_zero, and maske & (maske - 1)
// clears the lowest one. For example, with bits 3 and 7 set, the row gets 3, the mask keeps only
// 7, and the row gets 7 next. Rows therefore come out ascending.
Tippreihe zufallsreihe(ZufallsMotor& z) {
    std::uint64_t maske = 0;
    while (std::popcount(maske) < 6)
        maske |= std::uint64_t{1} << (1 + z.bis(49));
    Tippreihe r{};
    for (std::size_t i = 0; i < 6; ++i) {
        r[i] = static_cast<std::uint8_t>(std::countr_zero(maske));
        maske &= maske - 1;
    }
    return r;
}

// Counts pairs of consecutive numbers that lie next to each other; this relies on the row being
// sorted. For {6, 7, 8, 20, 30, 31} it counts 6-7, 7-8 and 30-31, giving 3.
int nachbarn(const Tippreihe& r) {
    int c = 0;
    for (std::size_t i = 0; i + 1 < 6; ++i)
        c += r[i + 1] == r[i] + 1 ? 1 : 0;
    return c;
}

// Draws on Wednesdays and Saturdays from 2014 on whose quotas fall by 30 % when 7 was drawn and
// by 15 % per pair of neighbours, with some noise and a level per year.
struct Geplant {
    QVector<TGewZahlen> ziehungen;
    QVector<TQuoten> quoten;
};
// The fixed seed makes every call produce the same draws and quotas, so tests calling geplant(700)
// share one data set.
Geplant geplant(int anzahl) {
    Geplant g;
    ZufallsMotor z(20261214);
    QDate d(2014, 1, 1); // a Wednesday
    for (int i = 0; i < anzahl; ++i) {
        TGewZahlen w;
        w.datum = ausQDate(d);
        w.GZ = zufallsreihe(z);
        w.SZ = 3;
        g.ziehungen.append(w);
        TQuoten q;
        q.datum = w.datum;
        const bool sieben = std::find(w.GZ.begin(), w.GZ.end(), 7) != w.GZ.end();
        // Builds the log of the quota factor. A drawn 7 adds log 0.7, each neighbour pair adds log
        // 0.85, each year after 2014 adds 0.05, and the noise term lies between -0.14 and +0.14.
        const double wirkung = (sieben ? std::log(0.7) : 0.0) + nachbarn(w.GZ) * std::log(0.85) +
                               0.05 * (d.year() - 2014) + 0.28 * (z.real() - 0.5);
        // Only classes 8, 6 and 4 receive a quota, scaled by the class index. For class 8 in 2014,
        // with no 7, no neighbours and zero noise, the quota is 1230000 * 8 = 9840000.
        for (int k : {8, 6, 4})
            q.q[static_cast<std::size_t>(k)] =
                static_cast<Geld>(std::llround(1230000.0 * k * std::exp(wirkung)));
        g.quoten.append(q);
        // Qt numbers Wednesday as 3, so Wednesday + 3 gives Saturday and Saturday + 4 gives the
        // next Wednesday.
        d = d.addDays(d.dayOfWeek() == 3 ? 3 : 4);
    }
    return g;
}

} // namespace

class BeliebtheitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Learned from the shipped quotas up to 2018 only, the model must still order the later
    // draws by their real quota; a model with broken numbers or signs falls far below.
    void ordnetSpaetereJahreMitEchtenQuoten() {
        const auto ziehungen = datensatz<TGewZahlen>("GZ.649");
        const auto quoten = datensatz<TQuoten>("Quo.649");
        // The options cut learning off at the end of 2018 and switch guete off. The years scored
        // below are therefore unseen by the model.
        const Result<Beliebtheit> m =
            BeliebtheitLernen(ziehungen, quoten, {.bis = tag(2018, 12, 31), .guete = false});
        QVERIFY2(m.ok(), qPrintable(m.ok() ? QString() : m.fehler()));
        QVERIFY(m->ziehungen > 500);
        // The three-class model is scored by rank correlation against the real quotas of the draws
        // from 2020 to 2025.
        const double rho = Rangkorrelation(m->drei(), ziehungen, quoten, tag(2020, 1, 1), tag(2025, 12, 31));
        qInfo("rank correlation 2020-2025, learned up to 2018: %.3f", rho);
        QVERIFY2(rho > 0.8, qPrintable(QString::number(rho)));
        // The other classes carry the same signal.
        for (std::size_t k = 1; k < 3; ++k)
            QVERIFY(Rangkorrelation(m->klassen[k], ziehungen, quoten, tag(2020, 1, 1), tag(2025, 12, 31)) >
                    0.6);

        // The whole data set: the held-out check of the program names its years.
        const Result<Beliebtheit> alle = BeliebtheitLernen(ziehungen, quoten);
        QVERIFY(alle.ok());
        // Learning with default options reports 2020 to 2025 as the held-out years it scored
        // itself on.
        QCOMPARE(alle->testVon, 2020);
        QCOMPARE(alle->testBis, 2025);
        QVERIFY(alle->rangkorrelation > 0.8);
        qInfo("held-out check of the program: %.3f on %d-%d", alle->rangkorrelation, alle->testVon, alle->testBis);
        // The result text is German and uses a decimal comma; only its start is compared, because
        // the correlation value varies.
        QVERIFY(alle->guetetext().startsWith(QStringLiteral(
            "Auf den Ziehungen 2020–2025 ordnet die Schätzung die Quoten mit einer Rangkorrelation von 0,")));
    }

    void findetGeplanteZahlUndMuster() {
        // 700 synthetic draws carry a planted factor of 0.7 for the 7 and 0.85 per neighbour pair,
        // which the checks below look for.
        const Geplant g = geplant(700);
        const Result<Beliebtheit> m = BeliebtheitLernen(g.ziehungen, g.quoten);
        QVERIFY(m.ok());
        QCOMPARE(m->zahlenNachBeliebtheit().front(), 7);
        // The learned factor of the 7 must land within 0.06 of the planted 0.7.
        QVERIFY(std::abs(m->drei().zahlFaktor(7) - 0.7) < 0.06);
        // Neighbours earned their place, with their effect; any other pattern that slipped in
        // through noise carries next to nothing.
        QVERIFY(!m->muster.empty());
        // Pattern 0 is the neighbour pattern, and it must rank first among the patterns kept.
        QCOMPARE(m->muster.front(), 0);
        // The pattern coefficients are logs, so exp turns the first one back into a factor
        // comparable with the planted 0.85.
        QVERIFY(std::abs(std::exp(m->drei().muster.front()) - 0.85) < 0.04);
        for (std::size_t i = 1; i < m->muster.size(); ++i)
            QVERIFY(std::abs(m->drei().muster[i]) < 0.01);
        QVERIFY(m->drei().lambda > 0);
        for (const Klassenmodell& k : m->klassen)
            QVERIFY(k.zahlFaktor(7) < 0.8);
    }

    // faktor = exp(f - m), m the mean of f over every row: the geometric mean of faktor over
    // random rows is 1.
    void faktorEinerDurchschnittsreihe() {
        const Geplant g = geplant(700);
        const Result<Beliebtheit> m = BeliebtheitLernen(g.ziehungen, g.quoten);
        QVERIFY(m.ok());
        ZufallsMotor z(7);
        for (const Klassenmodell& k : m->klassen) {
            double summe = 0;
            // 400000 random rows keep the sampling error of the mean log well below the 0.002
            // bound.
            const int n = 400000;
            for (int i = 0; i < n; ++i)
                summe += std::log(k.faktor(zufallsreihe(z)));
            QVERIFY2(std::abs(summe / n) < 0.002, qPrintable(QString::number(summe / n)));
        }
        // A row with the popular 7 and neighbours pays less, one without more.
        QVERIFY(m->drei().faktor({6, 7, 8, 9, 10, 11}) < 0.6);
        QVERIFY(m->drei().faktor({2, 15, 23, 31, 40, 48}) > 1.0);
    }

    // The cases are as follows. Case 0 has 199 draws, one short of the 200 named in the error.
    // Case 1 replaces every quota with the standard quotas. Case 2 moves every quota date by one
    // day so that no quota matches a draw. Case 3 sets every amount to 0. Case 4 drops all quotas.
    void zuWenigEchteQuoten_data() {
        QTest::addColumn<int>("fall");
        QTest::newRow("199 Ziehungen") << 0;
        QTest::newRow("nur Standardquoten") << 1;
        QTest::newRow("Quoten ohne Ziehung") << 2;
        QTest::newRow("Beträge 0") << 3;
        QTest::newRow("keine Quoten") << 4;
    }
    void zuWenigEchteQuoten() {
        QFETCH(int, fall);
        Geplant g = geplant(fall == 0 ? 199 : 400);
        for (TQuoten& q : g.quoten) {
            // Touches classes 1 to 9, so case 1 and case 3 leave no real amount in any class.
            for (int k = 1; k <= 9; ++k) {
                if (fall == 1)
                    q.q[static_cast<std::size_t>(k)] =
                        StandardquotenFuer(q.datum).q[static_cast<std::size_t>(k)];
                if (fall == 3)
                    q.q[static_cast<std::size_t>(k)] = 0;
            }
            if (fall == 2)
                q.datum += 1;
        }
        if (fall == 4)
            g.quoten.clear();
        const Result<Beliebtheit> m = BeliebtheitLernen(g.ziehungen, g.quoten);
        QVERIFY(!m.ok());
        QCOMPARE(m.fehler(),
                 QStringLiteral(
                     "Für eine Schätzung der Beliebtheit fehlen echte Quoten (mindestens 200 Ziehungen)."));
    }

    // Broken records (dates far off, invalid numbers) are left out, never a crash or a NaN.
    void kaputteDatensaetzeBleibenDraussen() {
        // Five broken records out of 260 must each remove exactly one draw, which leaves the 255
        // checked below.
        Geplant g = geplant(260);
        // A repeated 1 makes the row invalid.
        g.ziehungen[0].GZ = {1, 1, 2, 3, 4, 5};
        // 0 and 60 lie outside the numbers 1 to 49.
        g.ziehungen[1].GZ = {0, 60, 2, 3, 4, 5};
        g.quoten[2].datum = std::nan("");
        g.quoten[3].datum = 1e300;
        // A negative quota in class 8.
        g.quoten[4].q[8] = -5;
        const Result<Beliebtheit> m = BeliebtheitLernen(g.ziehungen, g.quoten);
        QVERIFY(m.ok());
        QCOMPARE(m->ziehungen, 255);
        for (const Klassenmodell& k : m->klassen)
            QVERIFY(std::isfinite(k.mittel));
    }

    // For the ties case, a ranks as {1.5, 1.5, 3, 4} and b as {1, 2, 3, 4}. The Pearson
    // coefficient of these ranks is 4.5 / sqrt(4.5 * 5) = 0.94868..., so ties take their average
    // rank.
    void spearman_data() {
        QTest::addColumn<std::vector<double>>("a");
        QTest::addColumn<std::vector<double>>("b");
        QTest::addColumn<double>("rho");
        QTest::newRow("gleich") << std::vector<double>{1, 2, 3, 4} << std::vector<double>{10, 20, 30, 40}
                                << 1.0;
        QTest::newRow("umgekehrt") << std::vector<double>{1, 2, 3, 4} << std::vector<double>{4, 3, 2, 1}
                                   << -1.0;
        QTest::newRow("monoton, nicht linear")
            << std::vector<double>{1, 2, 3, 4, 5} << std::vector<double>{1, 8, 27, 64, 1000} << 1.0;
        QTest::newRow("Gleichstände")
            << std::vector<double>{1, 1, 2, 3} << std::vector<double>{5, 6, 7, 8} << 0.9486832980505138;
    }
    void spearman() {
        QFETCH(std::vector<double>, a);
        QFETCH(std::vector<double>, b);
        QFETCH(double, rho);
        QVERIFY(std::abs(Spearman(a, b) - rho) < 1e-9);
    }
};

// m_modell is filled in initTestCase and only read afterwards, so every test function here needs
// initTestCase to have run first.
class MeidenTest : public QObject {
    Q_OBJECT
    Beliebtheit m_modell;

private Q_SLOTS:
    void initTestCase() {
        // The system catalogue built here holds 437 entries; the positions used in
        // systemwahlMeidet_data fall inside it.
        QCOMPARE(SystemeAufbauen(MaxSystemreihen), 437);
        const Geplant g = geplant(700);
        Result<Beliebtheit> m = BeliebtheitLernen(g.ziehungen, g.quoten, {.guete = false});
        QVERIFY(m.ok());
        m_modell = std::move(m.wert());
    }

    // The strength values 1, 2 and 3 are Median, Viertel and Zehntel, as meidenAusText_data also
    // shows. An anzahl of -1 asks for every allowed row.
    void reihenUeberDerSchwelle_data() {
        QTest::addColumn<int>("staerke");
        QTest::addColumn<QList<int>>("bank");
        QTest::addColumn<QList<int>>("kill");
        QTest::addColumn<QList<int>>("fav");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("Median, frei") << 1 << QList<int>{} << QList<int>{} << QList<int>{} << 3000;
        QTest::newRow("Viertel, Bank und Killer")
            << 2 << QList<int>{7, 12} << QList<int>{1, 2, 3} << QList<int>{} << 2000;
        QTest::newRow("Zehntel, Favoriten")
            << 3 << QList<int>{} << QList<int>{49} << QList<int>{5, 6, 7, 8} << 2000;
        // Few allowed rows: counted exactly, and every one of them can be had.
        QTest::newRow("Zehntel, vier Bankzahlen, alle")
            << 3 << QList<int>{7, 8, 20, 30} << QList<int>{} << QList<int>{} << -1;
    }
    void reihenUeberDerSchwelle() {
        QFETCH(int, staerke);
        QFETCH(QList<int>, bank);
        QFETCH(QList<int>, kill);
        QFETCH(QList<int>, fav);
        QFETCH(int, anzahl);
        ZufallsAuswahl a;
        for (int n : bank)
            QVERIFY(a.umschalten(ZufallsGruppe::Bankzahlen, n).ok());
        for (int n : kill)
            QVERIFY(a.umschalten(ZufallsGruppe::Quotenkiller, n).ok());
        for (int n : fav)
            QVERIFY(a.umschalten(ZufallsGruppe::Favoriten, n).ok());
        // The filter is derived from the three-class model, the chosen groups and the strength;
        // its threshold and allowed count drive everything that follows.
        const MeidenFilter f = MeidenFilterBestimmen(m_modell.drei(), a, static_cast<Meiden>(staerke));
        const double anteil = MeidenAnteil(static_cast<Meiden>(staerke));
        const double moeglich = static_cast<double>(MoeglicheReihen(a));
        // The allowed count must lie between 0.9 and 1.02 times the possible rows times the share,
        // with a slack of 2 and 1. For 1000 possible rows and a share of 0.5, that is 448 to 511.
        QVERIFY(f.erlaubt <= moeglich * anteil * 1.02 + 1);
        QVERIFY(f.erlaubt >= moeglich * anteil * 0.9 - 2);
        // With few allowed rows the filter must have counted them exactly, and the test then asks
        // for all of them. The generator has to find every single one.
        if (anzahl < 0) {
            QVERIFY(f.gezaehlt);
            anzahl = static_cast<int>(f.erlaubt);
        }
        QVERIFY(MeidenAnzahlPruefen(f, anzahl).ok());
        // One row more than allowed must be refused.
        QVERIFY(!MeidenAnzahlPruefen(f, f.erlaubt + 1).ok());
        const ZufallsErgebnis e = ZufallszahlenErmitteln(a, anzahl, 99, nullptr, {}, &f);
        QCOMPARE(static_cast<int>(e.Zufreihen.size()), anzahl);
        // Putting the rows into a set proves that they are all distinct: a duplicate would make
        // the set smaller than anzahl.
        std::set<Tippreihe> verschieden(e.Zufreihen.begin(), e.Zufreihen.end());
        QCOMPARE(static_cast<int>(verschieden.size()), anzahl);
        for (const Tippreihe& r : e.Zufreihen) {
            // Every row must score above the threshold, contain every Bankzahl and avoid every
            // Quotenkiller.
            QVERIFY(m_modell.drei().f(r) > f.schwelle);
            for (int n : bank)
                QVERIFY(std::find(r.begin(), r.end(), n) != r.end());
            for (int n : kill)
                QVERIFY(std::find(r.begin(), r.end(), n) == r.end());
        }
        // The popular 7 stays out unless it is a Bankzahl.
        if (!bank.contains(7) && staerke >= 2)
            QVERIFY(std::none_of(e.Zufreihen.begin(), e.Zufreihen.end(), [](const Tippreihe& r) {
                return std::find(r.begin(), r.end(), 7) != r.end();
            }));
    }

    // The same groups give the same threshold: the sample has a fixed seed.
    void schwelleFest() {
        ZufallsAuswahl a;
        const MeidenFilter x = MeidenFilterBestimmen(m_modell.drei(), a, Meiden::Median);
        const MeidenFilter y = MeidenFilterBestimmen(m_modell.drei(), a, Meiden::Median);
        QCOMPARE(x.schwelle, y.schwelle);
        // With no groups chosen the possible rows are too many to count, so the threshold comes
        // from a sample.
        QVERIFY(!x.gezaehlt);
        // The stricter Zehntel must set a higher threshold than Median.
        QVERIFY(MeidenFilterBestimmen(m_modell.drei(), a, Meiden::Zehntel).schwelle > x.schwelle);
    }

    // The system selection's random choice: numbers whose average row lies above the point.
    void systemwahlMeidet_data() {
        QTest::addColumn<int>("position");
        QTest::newRow("9/12") << 347;
        QTest::newRow("26/130") << 350;
        QTest::newRow("zwei Bankzahlen") << 220;
    }
    void systemwahlMeidet() {
        QFETCH(int, position);
        // Five seeds guard against a single seed passing by chance; each choice must fill exactly
        // the planned numbers of Wahlzahlen and Bankzahlen.
        for (std::uint64_t saat : {1u, 2u, 3u, 4u, 5u}) {
            Systemauswahl a;
            a.GewaehltesSystem(position);
            // The call must return a false value when the choice succeeds under the filter.
            QVERIFY(!a.BZufallClick(saat, &m_modell.drei(), Meiden::Zehntel));
            QCOMPARE(a.AnzWZ(), a.SollWZ());
            QCOMPARE(a.AnzBZ(), a.SollBZ());
            std::vector<int> zahlen;
            // Gathers every number of the choice, Wahlzahlen and Bankzahlen alike, in ascending
            // order.
            for (int n = 1; n <= 49; ++n)
                if (a.WahlZahlen().enthaelt(n) || a.BankZahlen().enthaelt(n))
                    zahlen.push_back(n);
            // The value of the chosen set must exceed the threshold for a set of that size at
            // Zehntel strength.
            QVERIFY(MengenWert(m_modell.drei(), zahlen) >
                    MengenSchwelle(m_modell.drei(), static_cast<int>(zahlen.size()), Meiden::Zehntel));
            // The chosen system must still expand into rows.
            QVERIFY(std::holds_alternative<Systemreihen>(a.SystemAnwenden()));
        }
        // Without the option the choice is the one it always was.
        Systemauswahl ohne, mit;
        ohne.GewaehltesSystem(position);
        mit.GewaehltesSystem(position);
        // The same seed with Meiden::Aus must give the same Wahlzahlen as the call without a
        // model.
        ohne.BZufallClick(4711);
        mit.BZufallClick(4711, &m_modell.drei(), Meiden::Aus);
        QCOMPARE(mit.WahlZahlen(), ohne.WahlZahlen());
    }

    void meidenAusText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stufe");
        QTest::newRow("median") << "median" << 1;
        QTest::newRow("Viertel") << "Viertel" << 2;
        QTest::newRow("zehntel") << "zehntel" << 3;
        QTest::newRow("unbekannt") << "hälfte" << -1;
    }
    // The data shows that matching ignores case, and an unknown word gives an empty optional,
    // which the check maps to -1.
    void meidenAusText() {
        QFETCH(QString, text);
        QFETCH(int, stufe);
        const std::optional<Meiden> m = MeidenAusText(text);
        QCOMPARE(m ? static_cast<int>(*m) : -1, stufe);
    }
};

KB_TEST(BeliebtheitTest)
KB_TEST(MeidenTest)
#include "popularity_test.moc"
