// Runs the built kugelblick-cli on small fixtures: output, exit status and refusals per subcommand.

#include "core/date.h"
#include "core/draw_history.h"
#include "core/money.h"
#include "core/ticket_file.h"
#include "quotas/quota_file.h"
#include "quotas/quota_import.h"
#include "random/random_generator.h"
#include "systems/catalogue.h"
#include "systems/covering.h"
#include "systems/system_filter.h"
#include "test_main.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace kb;

namespace {

// Result of one CLI run. status keeps -1 when the process times out or does not exit normally, so
// any comparison with 0, 1 or 2 fails in those cases.
struct Lauf {
    int status = -1;
    QString aus;
    QString fehler;
};

TDate tag(int j, int m, int t) {
    return ausQDate(QDate(j, m, t));
}

// Builds one draw record with the six numbers in GZ in the order given, not sorted, and the
// Superzahl in SZ. The Wednesday fixture passes 255, and the ziehungen CSV shows that draw with an
// empty sz column.
TGewZahlen ziehung(TDate datum, std::array<std::uint8_t, 6> zahlen, std::uint8_t sz) {
    TGewZahlen z;
    z.datum = datum;
    z.GZ = zahlen;
    z.SZ = sz;
    return z;
}

// Scales a cent amount by 100 into Geld units. The expectations bear this out: euro(123456780) in
// the quota record comes back as 1234567.80 in the CSV, and eur(294000) stands for 29,40 €.
Geld euro(qint64 cent) {
    return cent * 100;
}

// Amounts with the currency as the windows show them.
QString eur(Geld g) {
    // The German locale fixes the thousands separator, the decimal comma and the euro sign. For
    // example, eur(234000) must match the 23,40 € the table prints after "Höchstgewinn:".
    return GeldWaehrungText(g, QLocale(QLocale::German, QLocale::Germany));
}

} // namespace

// Each test slot runs the built binary at KB_CLI as a separate process on fixtures that
// initTestCase writes once, then checks exit status, stdout and stderr. Some slots also call the
// library in-process (catalogue filter, random generator, coverage report, ticket reader) to
// derive or confirm what the CLI must print. Slots share the temporary directory, so later slots
// may add files (krumm.nkb, zufall.nkb, import.nkb, ordner.nkb) next to the common fixtures.
class CliTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Data folder "daten" inside the temporary directory, holding GZ.649 and Quo.649. starten
    // passes it as --daten unless a test names its own folder.
    QString m_daten;

    // Every fixture path resolves inside the temporary directory, which goes away with the
    // QTemporaryDir member.
    QString pfad(const QString& name) const { return m_dir.filePath(name); }

    // Writes raw bytes, truncating any earlier content. The text fixtures use this because their
    // exact bytes (tabs, separators, blank lines) matter to the importers.
    void schreiben(const QString& name, const QByteArray& inhalt) const {
        QFile f(pfad(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    // Every run gets the fixture folder as its data folder unless it names one itself.
    Lauf starten(QStringList argumente) const {
        // contains compares whole arguments, so a run that passes "--daten" anywhere, before or
        // after the subcommand, keeps its own folder and the fixture folder is not added in front.
        if (!argumente.contains(QStringLiteral("--daten")))
            argumente = QStringList{QStringLiteral("--daten"), m_daten} + argumente;
        QProcess p;
        p.start(QStringLiteral(KB_CLI), argumente);
        // waitForFinished counts milliseconds, so this allows five minutes. On timeout the default
        // Lauf is returned with status -1 and empty outputs.
        if (!p.waitForFinished(300000))
            return {};
        Lauf l;
        // A crash maps to -1 instead of the code QProcess reports, so it can never pass for one of
        // the expected statuses 0, 1 or 2.
        l.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        // Both channels are read after exit from QProcess's buffers and decoded as UTF-8, because
        // the messages contain umlauts, €, ≈ and the no-break space.
        l.aus = QString::fromUtf8(p.readAllStandardOutput());
        l.fehler = QString::fromUtf8(p.readAllStandardError());
        return l;
    }

    static QStringList zeilen(const QString& text) {
        // Splits on newlines and drops empty parts, so the final newline and any blank lines
        // vanish. Indexes such as z[2] and sizes therefore count only non-empty lines.
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private Q_SLOTS:
    // Builds fixtures shared by all slots: three draws (Saturday, Wednesday, Saturday), one real
    // quota record for the newest draw, a normal ticket, a system ticket, an empty ticket and
    // several text inputs.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_daten = pfad(QStringLiteral("daten"));
        QVERIFY(QDir().mkpath(m_daten));
        // Saturday, Wednesday (Superzahl unknown), Saturday.
        const QVector<TGewZahlen> gew = {ziehung(tag(2024, 3, 2), {3, 17, 22, 30, 41, 45}, 5),
                                         ziehung(tag(2024, 3, 6), {1, 2, 3, 4, 5, 6}, 255),
                                         ziehung(tag(2024, 3, 9), {22, 3, 17, 7, 8, 9}, 7)};
        // The draw file goes into the data folder under this name. The "ohne Ziehungen" refusals
        // show that the CLI asks for GZ.649 when the file is missing.
        QVERIFY(GZDateiSchreiben(m_daten + QStringLiteral("/GZ.649"), gew).ok());
        // Real quotas for the newest draw; the others take the standard quotas.
        TQuoten q;
        // Only the newest draw gets a record. Every other draw falls back to the standard quotas,
        // which the CSV marks "standard" and the table marks with ≈.
        q.datum = tag(2024, 3, 9);
        // Indexed by winning class, with slot 0 unused. Class 1 is 1234567.80, class 3 is
        // 10000.00, class 7 is 23.40 and class 9 is 6.00, which are exactly the amounts the
        // auswerten and bilanz expectations show.
        q.q = {0,           euro(123456780), euro(50000000), euro(1000000), euro(300000),
               euro(20000), euro(5000),      euro(2340),     euro(1100),    euro(600)};
        QVERIFY(QuotenDateiSchreiben(m_daten + QStringLiteral("/Quo.649"), {q}).ok());

        // Row 1: 3 + SZ, row 2: 2 + SZ, row 3: nothing on 09.03.2024.
        QVERIFY(
            NormalscheinSchreiben(pfad(QStringLiteral("normal.nkb")), 7,
                                  {{3, 17, 22, 30, 41, 45}, {7, 8, 10, 11, 12, 13}, {40, 42, 43, 44, 46, 47}})
                .ok());
        // Field 1: "007" over the six numbers of 09.03.2024 and 10; field 2: "008" without a win.
        QVERIFY(SystemscheinSchreiben(pfad(QStringLiteral("system.skb")), 7,
                                      {{1, {3, 7, 8, 9, 10, 17, 22}}, {2, {30, 31, 32, 33, 34, 35, 36, 37}}})
                    .ok());
        // A ticket without rows. auswertenMehrereDateien relies on it for the "enthält keine
        // Tippreihen" message.
        QVERIFY(NormalscheinSchreiben(pfad(QStringLiteral("leer.nkb")), -1, {}).ok());
        // Two rows carrying "Feld n:" labels, one with comma and one with semicolon separators.
        // The second row is given descending, and import-text must return it sorted as 44..49.
        schreiben(QStringLiteral("reihen.txt"), "Feld 1:\t1, 2, 3, 4, 5, 6\nFeld 2:\t49;48;47;46;45;44\n");
        // Numbers separated only by blanks. This makes import-text ask whether the blanks separate
        // numbers.
        schreiben(QStringLiteral("blanks.txt"), "1 2 3 4 5 6\n7 8 9 10 11 12\n");
        // The sixth number, 50, lies outside 1..49, which drives the line-and-position message in
        // dateiFehler.
        schreiben(QStringLiteral("falsch.txt"), "1,2,3,4,5,50\n");
        // Uses the library's own sample text, so the expected amounts in quotenImport follow
        // QuotenBeispielText.
        schreiben(QStringLiteral("quoten.txt"), QuotenBeispielText().toUtf8());
        // Three tab columns: class, label, amount. --spalte 3 reads the amounts, while --spalte 5
        // names a column these lines do not have.
        schreiben(QStringLiteral("quoten-tabs.txt"),
                  "1\t6 Richtige + SZ\tunbesetzt\n2\t6 Richtige\t1.234.567,80 €\n");
        // Whitespace only, which quoten-import treats as an empty text field.
        schreiben(QStringLiteral("leer.txt"), " \n\n");
    }

    void version() {
        const Lauf l = starten({QStringLiteral("--version")});
        QCOMPARE(l.status, 0);
        // The whole of stdout is compared, trailing newline included.
        QCOMPARE(l.aus, QStringLiteral("Kugelblick 1.7.0.0\n"));
    }

    // Each row holds arguments plus a text that must appear on stdout. For each subcommand the
    // expected text is its own usage line.
    void hilfe_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("erwartet");
        // Top-level help lists the subcommands. "quoten-import" and "n-ueber-k" serve as probes
        // for the German and the English spelling of the help option.
        QTest::newRow("oben") << QStringList{QStringLiteral("--hilfe")} << QStringLiteral("quoten-import");
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << QStringLiteral("n-ueber-k");
        for (const char* befehl :
             {"ziehungen", "auswerten", "statistik", "suche", "systeme", "system", "systemtest", "abdeckung",
              "zufall", "import-text", "quoten-import", "n-ueber-k", "bilanz", "beliebtheit"})
            QTest::newRow(befehl)
                << QStringList{QString::fromLatin1(befehl), QStringLiteral("--hilfe")}
                << QStringLiteral("Aufruf: kugelblick-cli %1").arg(QString::fromLatin1(befehl));
    }
    // Help must go to stdout with status 0 and leave stderr empty, for the top level and for every
    // subcommand.
    void hilfe() {
        QFETCH(QStringList, argumente);
        QFETCH(QString, erwartet);
        const Lauf l = starten(argumente);
        QCOMPARE(l.status, 0);
        QVERIFY2(l.aus.contains(erwartet), qPrintable(l.aus));
        QVERIFY(l.fehler.isEmpty());
    }

    void ziehungen() {
        Lauf l = starten({QStringLiteral("ziehungen"), QStringLiteral("--csv")});
        QCOMPARE(l.status, 0);
        // The CSV prints ISO dates and the numbers in drawing order (22,3,17,…), with the sz
        // column empty for the Wednesday draw whose Superzahl is unknown.
        QCOMPARE(zeilen(l.aus), (QStringList{QStringLiteral("datum,z1,z2,z3,z4,z5,z6,sz"),
                                             QStringLiteral("2024-03-02,3,17,22,30,41,45,5"),
                                             QStringLiteral("2024-03-06,1,2,3,4,5,6,"),
                                             QStringLiteral("2024-03-09,22,3,17,7,8,9,7")}));
        // The general options also stand after the subcommand; German and ISO dates both count.
        l = starten({QStringLiteral("ziehungen"), QStringLiteral("--daten"), m_daten, QStringLiteral("--von"),
                     QStringLiteral("3.3.2024"), QStringLiteral("--bis"), QStringLiteral("2024-03-06")});
        // The range from 3 March to 6 March holds only the Wednesday draw, so the table has a
        // header plus one row.
        QCOMPARE(l.status, 0);
        const QStringList t = zeilen(l.aus);
        QCOMPARE(t.size(), 2);
        QVERIFY(t[0].startsWith(QStringLiteral("Datum")));
        QVERIFY(t[1].startsWith(QStringLiteral("06.03.2024")));
        // Numbers are right-aligned in four-character columns, and the unknown Superzahl adds
        // nothing after the sixth number.
        QVERIFY(t[1].endsWith(QStringLiteral("   5   6")));
    }

    void auswertenNormal() {
        const QString datei = pfad(QStringLiteral("normal.nkb"));
        // Without --von or --bis only the newest draw is evaluated: both expected rows carry
        // 2024-03-09, and row 3, which hits nothing, gets no line at all.
        Lauf l = starten({QStringLiteral("auswerten"), datei, QStringLiteral("--csv")});
        QCOMPARE(l.status, 0);
        // 6,00 for "2 + SZ" is the standard amount itself: an estimate even inside a real record.
        QCOMPARE(zeilen(l.aus),
                 (QStringList{QStringLiteral("datei,datum,feld,reihe,richtige,klasse,gewinn,quote"),
                              datei + QStringLiteral(",2024-03-09,,1,3,7,23.40,echt"),
                              datei + QStringLiteral(",2024-03-09,,2,2,9,6.00,standard")}));
        l = starten({QStringLiteral("auswerten"), datei});
        QCOMPARE(l.status, 0);
        QVERIFY2(l.aus.contains(QStringLiteral("09.03.2024 (Sa)")), qPrintable(l.aus));
        QVERIFY(l.aus.contains(QStringLiteral("3 + SZ")));
        QVERIFY(l.aus.contains(QStringLiteral("Höchstgewinn: %1 am: 09.03.2024").arg(eur(234000))));
        // The total is 23,40 € real plus 6,00 € standard, that is 29,40 €. Only the 6,00 € counts
        // as estimated, and the table prefixes that amount with ≈.
        QVERIFY(l.aus.contains(QStringLiteral("Gesamtgewinn: %1 (davon ≈ %2 geschätzt)").arg(eur(294000), eur(60000))));
        QVERIFY(l.aus.contains(QStringLiteral("≈ 6,00")));

        // Back to 02.03.2024: row 1 has all six there, but the ticket's Superzahl 7 is not the 5 drawn.
        l = starten({QStringLiteral("auswerten"), datei, QStringLiteral("--csv"), QStringLiteral("--von"),
                     QStringLiteral("01.03.2024"), QStringLiteral("--tage"), QStringLiteral("sa")});
        QCOMPARE(l.status, 0);
        // No quota record for 02.03.2024: the standard quota of "6", marked as such.
        QVERIFY2(l.aus.contains(datei + QStringLiteral(",2024-03-02,,1,6,2,1003509.30,standard")), qPrintable(l.aus));
        // The four lines are the header, row 1 on the first Saturday, and rows 1 and 2 on the
        // newest draw. --tage sa drops the Wednesday in between.
        QCOMPARE(zeilen(l.aus).size(), 4);
    }

    // Malformed rows count with their valid cells; a note goes to stderr, the exit status stays 0.
    void auswertenUngueltigeReihen() {
        const QString datei = pfad(QStringLiteral("krumm.nkb"));
        // Row 1 contains 50, row 2 repeats 1, row 3 is all zeros, and row 4 is valid but written
        // in descending order.
        QVERIFY(NormalscheinSchreiben(datei, 7,
                                      {{1, 2, 3, 4, 5, 50}, {1, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}, {6, 5, 4, 3, 2, 1}})
                    .ok());
        const Lauf l = starten({QStringLiteral("auswerten"), datei, QStringLiteral("--csv"), QStringLiteral("--von"),
                                QStringLiteral("06.03.2024"), QStringLiteral("--bis"), QStringLiteral("06.03.2024")});
        QCOMPARE(l.status, 0);
        // The invalid rows are named together in one German sentence ("1, 2 und 3"). Row 4 is not
        // named, because descending order alone is accepted.
        QVERIFY2(l.fehler.contains(QStringLiteral("sind die Reihen 1, 2 und 3 keine sechs verschiedenen")),
                 qPrintable(l.fehler));
        const QStringList z = zeilen(l.aus);
        QCOMPARE(z.size(), 4);
        // Only the Wednesday draw 1..6 is in range. Rows 1 and 2 keep the valid 1..5, giving five
        // hits each and class 4. Row 4 hits all six, but with the drawn Superzahl unknown it lands
        // in class 2. Row 3 wins nothing and gets no line.
        for (const char* erwartet : {",2024-03-06,,1,5,4,", ",2024-03-06,,2,5,4,", ",2024-03-06,,4,6,2,"})
            QVERIFY2(z.filter(QString::fromLatin1(erwartet)).size() == 1, erwartet);
    }

    void auswertenSystem() {
        const QString datei = pfad(QStringLiteral("system.skb"));
        const Lauf l = starten({QStringLiteral("auswerten"), datei, QStringLiteral("--csv")});
        QCOMPARE(l.status, 0);
        const QStringList z = zeilen(l.aus);
        // Seven rows of "007": the one without 10 has six hits, the others five; field 2 wins nothing.
        QCOMPARE(z.size(), 8);
        // Field 1's pool 3,7,8,9,10,17,22 meets the draw 22,3,17,7,8,9 with Superzahl 7, the same
        // as the ticket's. The one row without 10 has six hits plus SZ, which is class 1 at the
        // real 1234567.80.
        QCOMPARE(z.filter(QStringLiteral("system.skb,2024-03-09,1,3,6,1,1234567.80")).size(), 1);
        // Each of the other six rows contains 10 and so drops one drawn number, giving five hits
        // plus SZ: class 3 at 10000.00.
        QCOMPARE(z.filter(QStringLiteral(",5,3,10000.00")).size(), 6);
        // All seven rows of field 1 appear, since every one of them wins. Field 2's 28 rows
        // contribute no line.
        QCOMPARE(z.filter(QStringLiteral("2024-03-09,1,")).size(), 7);
        const Lauf t = starten({QStringLiteral("auswerten"), datei});
        // The total is 1234567.80 + 6 × 10000.00 = 1294567.80, given to euro() as a cent amount.
        QVERIFY2(t.aus.contains(QStringLiteral("Gesamtgewinn: %1").arg(eur(euro(129456780)))),
                 qPrintable(t.aus));
        QVERIFY(t.aus.contains(QStringLiteral("6 + SZ")));
    }

    void auswertenMehrereDateien() {
        // A file that cannot be read is reported; the others are still evaluated.
        const Lauf l = starten({QStringLiteral("auswerten"), pfad(QStringLiteral("fehlt.nkb")),
                                pfad(QStringLiteral("leer.nkb")), pfad(QStringLiteral("reihen.txt")),
                                pfad(QStringLiteral("normal.nkb"))});
        // Status 1 because at least one file failed, yet stdout still carries the results of the
        // readable ticket.
        QCOMPARE(l.status, 1);
        QVERIFY2(l.fehler.contains(QStringLiteral("fehlt.nkb\" wurde nicht gefunden.")),
                 qPrintable(l.fehler));
        QVERIFY(l.fehler.contains(QStringLiteral("Die Datei \"leer.nkb\" enthält keine Tippreihen.")));
        QVERIFY(l.fehler.contains(
            QStringLiteral("\"reihen.txt\" ist keine Spielschein-Datei (.nkb oder .skb).")));
        QVERIFY(l.aus.contains(QStringLiteral("Kein Gewinn.")));
        // The total equals normal.nkb's alone, 29,40 €, so the missing, empty and non-ticket files
        // add nothing.
        QVERIFY(l.aus.contains(QStringLiteral("Gesamtgewinn: %1 (davon").arg(eur(294000))));
    }

    void bilanz_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("erwartet"); // stdout lines (CSV), or a piece of stderr
        const QString n = pfad(QStringLiteral("normal.nkb"));
        const QString s = pfad(QStringLiteral("system.skb"));
        // This header gives the column order of every CSV expectation below, and saldo is gewinn
        // minus einsatz. For the whole history the normal ticket pays 3 draws × 3 rows × 1.20 =
        // 10.80 and wins 1003509.30 + 23.40 + 6.00 = 1003538.70, of which 1003515.30 is estimated.
        // The system ticket pays 3 × 35 × 1.20 = 126.00 and wins 1234567.80 + 6 × 10000.00 + 4 ×
        // 11.10 = 1294612.20, of which only 44.40 is estimated.
        const QString kopf = QStringLiteral("datei,ziehungen,reihen,einsatz,gewinn,davon_geschaetzt,saldo");
        // Three draws at 1,20 a row. Normal: "6" on 02.03. (no quota record: standard), "3 + SZ" real and
        // "2 + SZ" at the standard amount on 09.03. System: 35 rows; "6 + SZ" and six "5 + SZ" real,
        // four "3" on 02.03. from the standard quota.
        QTest::newRow("ganze Historie")
            << QStringList{QStringLiteral("bilanz"), n, s, QStringLiteral("--csv")} << 0
            << QStringList{kopf, n + QStringLiteral(",3,3,10.80,1003538.70,1003515.30,1003527.90"),
                           s + QStringLiteral(",3,35,126.00,1294612.20,44.40,1294486.20"),
                           QStringLiteral("Summe,3,38,136.80,2298150.90,1003559.70,2298014.10")};
        // Two calendar weeks played: the fee twice; "0.50" and "0,50" alike.
        QTest::newRow("Gebuehr") << QStringList{QStringLiteral("bilanz"), n, QStringLiteral("--csv"),
                                                QStringLiteral("--gebuehr"), QStringLiteral("0.50")}
                                 << 0
                                 << QStringList{kopf, n + QStringLiteral(",3,3,11.80,1003538.70,1003515.30,1003526.90"),
                                                QStringLiteral("Summe,3,3,11.80,1003538.70,1003515.30,1003526.90")};
        // In the fee row above, the two calendar weeks add 2 × 0.50, giving 11.80. Here only the
        // newest Saturday counts: 3 × 1.20 + 0.50 = 4.10 against 23.40 + 6.00 = 29.40, which
        // leaves a saldo of 25.30 with 6.00 estimated.
        QTest::newRow("Samstage ab 03.03.")
            << QStringList{QStringLiteral("bilanz"), n, QStringLiteral("--csv"), QStringLiteral("--tage"),
                           QStringLiteral("sa"), QStringLiteral("--von"), QStringLiteral("03.03.2024"),
                           QStringLiteral("--gebuehr"), QStringLiteral("0,50")}
            << 0
            << QStringList{kopf, n + QStringLiteral(",1,3,4.10,29.40,6.00,25.30"),
                           QStringLiteral("Summe,1,3,4.10,29.40,6.00,25.30")};
        // An unreadable ticket is named; the readable one still counts.
        QTest::newRow("fehlende Datei")
            << QStringList{QStringLiteral("bilanz"), pfad(QStringLiteral("fehlt.nkb")), n, QStringLiteral("--csv")}
            << 1
            << QStringList{kopf, n + QStringLiteral(",3,3,10.80,1003538.70,1003515.30,1003527.90"),
                           QStringLiteral("Summe,3,3,10.80,1003538.70,1003515.30,1003527.90")};
        // "1,2,3" is refused as an amount. Usage errors exit with 2, and for these rows only the
        // first expected string is looked for on stderr.
        QTest::newRow("Gebuehr kein Betrag")
            << QStringList{QStringLiteral("bilanz"), n, QStringLiteral("--gebuehr"), QStringLiteral("1,2,3")} << 2
            << QStringList{QStringLiteral("Bearbeitungsgebühr: \"1,2,3\" ist kein Betrag. (--gebuehr)")};
        QTest::newRow("falsche Tage") << QStringList{QStringLiteral("bilanz"), n, QStringLiteral("--tage"),
                                                     QStringLiteral("so")}
                                      << 2 << QStringList{QStringLiteral("--tage erlaubt beide, sa oder mi")};
        QTest::newRow("ohne Datei") << QStringList{QStringLiteral("bilanz")} << 2
                                    << QStringList{QStringLiteral("Falsche Anzahl von Argumenten")};
    }
    void bilanz() {
        QFETCH(QStringList, argumente);
        QFETCH(int, status);
        QFETCH(QStringList, erwartet);
        const Lauf l = starten(argumente);
        QCOMPARE(l.status, status);
        // Usage errors produce no CSV to compare, so only the message piece on stderr is checked.
        if (status == 2) {
            QVERIFY2(l.fehler.contains(erwartet.constFirst()), qPrintable(l.fehler));
            return;
        }
        // Even with status 1 the readable ticket's full CSV must come out unchanged, and the
        // stderr check names the missing file.
        QCOMPARE(zeilen(l.aus), erwartet);
        if (status == 1)
            QVERIFY2(l.fehler.contains(QStringLiteral("fehlt.nkb")), qPrintable(l.fehler));
    }

    // In table form the first line is the header, the second the ticket and the third Summe, which
    // ends with the German-formatted saldo. The notes below it give the row price with the
    // no-break space that the German currency format puts before €, and they state that only 6 aus
    // 49 is counted.
    void bilanzTabelleNenntPreise() {
        const Lauf l = starten({QStringLiteral("bilanz"), pfad(QStringLiteral("normal.nkb"))});
        QCOMPARE(l.status, 0);
        const QStringList z = zeilen(l.aus);
        QVERIFY2(z[0].startsWith(QStringLiteral("Datei")), qPrintable(l.aus));
        QVERIFY(z[2].startsWith(QStringLiteral("Summe")));
        QVERIFY(z[2].endsWith(QStringLiteral("1.003.527,90")));
        QVERIFY(l.aus.contains(QStringLiteral("1,20\u00a0€ ab 23.09.2020")));
        QVERIFY(l.aus.contains(QStringLiteral("nur 6 aus 49")));
    }

    // Each row holds the subcommand arguments and the first CSV lines expected. Lines beyond those
    // are not compared.
    void statistik_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QStringList>("anfang");
        // The numbers 1 and 2 appear only in the Wednesday draw, while 3 appears in all three
        // draws.
        QTest::newRow("haeufigkeit") << QStringList{QStringLiteral("haeufigkeit")}
                                     << QStringList{QStringLiteral("zahl,anzahl"), QStringLiteral("1,1"),
                                                    QStringLiteral("2,1"), QStringLiteral("3,3")};
        // --kategorie 1 keeps the Saturdays, so 1 and 2 drop to 0 and 3 to 2. The "suche
        // mittwochs" row shows that 2 selects Wednesdays.
        QTest::newRow("haeufigkeit samstags")
            << QStringList{QStringLiteral("haeufigkeit"), QStringLiteral("--kategorie"), QStringLiteral("1")}
            << QStringList{QStringLiteral("zahl,anzahl"), QStringLiteral("1,0"), QStringLiteral("2,0"),
                           QStringLiteral("3,2")};
        // Never drawn: absent all three draws, ascending; then the oldest draw's numbers.
        QTest::newRow("ausgeblieben") << QStringList{QStringLiteral("ausgeblieben")}
                                      << QStringList{QStringLiteral("zahl,ausgeblieben"),
                                                     QStringLiteral("10,3"), QStringLiteral("11,3")};
        // Up to the Wednesday, 7 and 8 missed both draws. They are first drawn in the newest draw,
        // which lies outside this range.
        QTest::newRow("ausgeblieben bis 06.03.")
            << QStringList{QStringLiteral("ausgeblieben"), QStringLiteral("--bis"),
                           QStringLiteral("06.03.2024")}
            << QStringList{QStringLiteral("zahl,ausgeblieben"), QStringLiteral("7,2"), QStringLiteral("8,2")};
        // 3, 17 and 22 share both Saturday draws, so each of their three pairs counts 2, and the
        // tie is listed in ascending order.
        QTest::newRow("paare") << QStringList{QStringLiteral("paare")}
                               << QStringList{QStringLiteral("liste,rang,kombi,anzahl"),
                                              QStringLiteral("haeufigste,1,3-17,2"),
                                              QStringLiteral("haeufigste,2,3-22,2"),
                                              QStringLiteral("haeufigste,3,17-22,2")};
        // 3-17-22 is the only triple drawn twice.
        QTest::newRow("tripel") << QStringList{QStringLiteral("tripel")}
                                << QStringList{QStringLiteral("liste,rang,kombi,anzahl"),
                                               QStringLiteral("haeufigste,1,3-17-22,2")};
        // The numbers come as one comma list. "mit" gives each matching draw's other four numbers
        // in ascending order, although the newest draw was drawn as 22,3,17,7,8,9.
        QTest::newRow("suche") << QStringList{QStringLiteral("suche"), QStringLiteral("17,3")}
                               << QStringList{QStringLiteral("nr,datum,mit"),
                                              QStringLiteral("1,2024-03-02,22-30-41-45"),
                                              QStringLiteral("2,2024-03-09,7-8-9-22")};
        // The numbers may also come as separate arguments. Only the Wednesday draw holds both 3
        // and 6.
        QTest::newRow("suche mittwochs")
            << QStringList{QStringLiteral("suche"), QStringLiteral("3"), QStringLiteral("6"),
                           QStringLiteral("--kategorie"), QStringLiteral("2")}
            << QStringList{QStringLiteral("nr,datum,mit"), QStringLiteral("1,2024-03-06,1-2-4-5")};
    }
    void statistik() {
        QFETCH(QStringList, argumente);
        QFETCH(QStringList, anfang);
        // suche is a subcommand of its own, while the other rows run as "statistik <art>".
        if (argumente.constFirst() != QLatin1String("suche"))
            argumente.prepend(QStringLiteral("statistik"));
        const Lauf l = starten(argumente << QStringLiteral("--csv"));
        QCOMPARE(l.status, 0);
        // mid(0, n) limits the comparison to the expected head.
        QCOMPARE(zeilen(l.aus).mid(0, anfang.size()), anfang);
    }

    void statistikTabelle() {
        const Lauf l = starten({QStringLiteral("statistik"), QStringLiteral("quadrupel")});
        QCOMPARE(l.status, 0);
        // The heading names the weekdays included, the range spanned by the fixture draws and the
        // number of draws.
        QVERIFY2(l.aus.startsWith(QStringLiteral("Statistiken für Ziehungen am Samstag und Mittwoch, "
                                                 "02.03.2024 bis 09.03.2024: 3 Ziehungen\n")),
                 qPrintable(l.aus));
        QVERIFY(l.aus.contains(QStringLiteral("Die häufigsten 4er")));
        QVERIFY(l.aus.contains(QStringLiteral("Die seltensten 4er")));
        // 3,17,22,30 is a 4-set of the first Saturday draw.
        QVERIFY(l.aus.contains(QStringLiteral("3,17,22,30")));
    }

    void systeme() {
        Lauf l = starten({QStringLiteral("systeme"), QStringLiteral("--pool"), QStringLiteral("10"),
                          QStringLiteral("--garantie"), QStringLiteral("3"), QStringLiteral("--genau"),
                          QStringLiteral("--bankzahlen"), QStringLiteral("0"), QStringLiteral("--nur-schein"),
                          QStringLiteral("--csv")});
        QCOMPARE(l.status, 0);
        // Only position 355 meets a pool of 10, a guarantee of exactly 3, no Bankzahlen and
        // slip-only. The CSV lists nothing else.
        QCOMPARE(zeilen(l.aus),
                 (QStringList{QStringLiteral("position,schein,text"),
                              QStringLiteral("355,1,10 Wahlzahlen ohne BZ in 15 Reihen mit 3er Garantie")}));
        // Without options every catalogue system matches; the table marks slip systems.
        l = starten({QStringLiteral("systeme")});
        QCOMPARE(l.status, 0);
        QVERIFY(l.aus.contains(QStringLiteral("* 10 Wahlzahlen ohne BZ in 15 Reihen mit 3er Garantie")));
        // Builds the catalogue in this process and filters it with every criterion set to egal.
        // The CLI's closing count line must match the library's own anzahlText.
        SystemeAufbauen(MaxSystemreihen);
        FilterWerte egal;
        egal.ZPegal = egal.GAegal = egal.TRegal = egal.BZegal = true;
        const FilterErgebnis alle = SystemeFiltern(egal);
        QVERIFY(alle.eintraege.size() > 400);
        QVERIFY(l.aus.endsWith(alle.anzahlText + QLatin1Char('\n')));
        // "--genau" after --bankzahlen: exactly two Bankzahlen; the guarantee is capped at four.
        l = starten({QStringLiteral("systeme"), QStringLiteral("--bankzahlen"), QStringLiteral("2"),
                     QStringLiteral("--genau"), QStringLiteral("--garantie"), QStringLiteral("5"),
                     QStringLiteral("--csv")});
        QCOMPARE(l.status, 0);
        QVERIFY(l.fehler.contains(QStringLiteral("durch die Anzahl der Bankzahlen beschränkt")));
        // mid(1) drops the CSV header. Every remaining system must carry exactly two Bankzahlen
        // and the capped guarantee.
        const QStringList z = zeilen(l.aus).mid(1);
        QVERIFY(!z.isEmpty());
        for (const QString& zeile : z)
            QVERIFY2(zeile.contains(QStringLiteral("plus 2 BZ")) &&
                         zeile.endsWith(QStringLiteral("mit 4er Garantie")),
                     qPrintable(zeile));
    }

    void system() {
        Lauf l = starten({QStringLiteral("system"), QStringLiteral("431"), QStringLiteral("--wahlzahlen"),
                          QStringLiteral("7,6,5,4,3,2,1"), QStringLiteral("--csv")});
        QCOMPARE(l.status, 0);
        const QStringList z = zeilen(l.aus);
        // There is a header plus seven rows. The Wahlzahlen, given descending, come back as
        // ascending rows: the first is 1..6 and the last 2..7.
        QCOMPARE(z.size(), 8);
        QCOMPARE(z[0], QStringLiteral("reihe,z1,z2,z3,z4,z5,z6"));
        QCOMPARE(z[1], QStringLiteral("1,1,2,3,4,5,6"));
        QCOMPARE(z[7], QStringLiteral("7,2,3,4,5,6,7"));
        // A system with Bankzahlen: they stand in every row; the distribution follows the rows.
        l = starten({QStringLiteral("system"), QStringLiteral("431"), QStringLiteral("--wahlzahlen"),
                     QStringLiteral("1,2,3,4,5,6,7")});
        QCOMPARE(l.status, 0);
        // The first line gives the catalogue position and its text, with the same * slip mark the
        // systeme table uses.
        QVERIFY(l.aus.startsWith(
            QStringLiteral("Position 431: * 7 Wahlzahlen ohne BZ in 7 Reihen mit 6er Garantie\n")));
        QVERIFY(l.aus.contains(QStringLiteral("Verteilung der Tippzahlen")));
        // Seven rows of six from seven numbers leave each number out of exactly one row, so each
        // number stands in 6 rows. The line pairing 7 with 6 checks this.
        QVERIFY2(l.aus.contains(QStringLiteral("\n   7       6\n")), qPrintable(l.aus));
    }

    void systemtest() {
        Lauf l = starten({QStringLiteral("systemtest"), QStringLiteral("431"), QStringLiteral("--csv")});
        QCOMPARE(l.status, 0);
        const QStringList z = zeilen(l.aus);
        QCOMPARE(z[0], QStringLiteral("treffer,richtige,kombinationen,anzahl,prozent"));
        // A full system catches every k-subset of its pool with k Richtige.
        QVERIFY(z.contains(QStringLiteral("2,2,21,21,100.00")));
        // For treffer 2, all C(7,2) = 21 pairs of the pool meet 2 Richtige, and none of them is
        // counted with only 1.
        QVERIFY(z.contains(QStringLiteral("2,1,21,0,0.00")));
        // For treffer 6, the C(7,6) = 7 six-sets are exactly the system's seven rows.
        QVERIFY(z.contains(QStringLiteral("6,6,7,7,100.00")));
        // The output has 21 non-empty lines in all, header included.
        QCOMPARE(z.size(), 1 + 2 + 3 + 4 + 5 + 6);
        // 10/15 with its 3er guarantee: every triple of the pool has three Richtige.
        l = starten({QStringLiteral("systemtest"), QStringLiteral("355")});
        // Position 355 is the 10-number, 15-row system, and its guarantee shows as 3 Treffer at
        // 100,00 percent in German format.
        QCOMPARE(l.status, 0);
        QVERIFY(l.aus.contains(QStringLiteral("Rechenoperationen: ")));
        QVERIFY2(l.aus.contains(QStringLiteral("3 Treffer")), qPrintable(l.aus));
        QVERIFY(l.aus.contains(QStringLiteral("100,00")));
    }

    void abdeckung() {
        const Lauf l = starten({QStringLiteral("abdeckung"), QStringLiteral("--csv")});
        QCOMPARE(l.status, 0);
        const QStringList z = zeilen(l.aus);
        const AbdeckungsBericht b = SystemAbdeckung();
        // The CSV has one line per report row plus the header, so its size follows the library
        // report.
        QCOMPARE(z.size(), static_cast<qsizetype>(b.zeilen.size()) + 1);
        // With the header at index 0, position 31 sits at index 32 below.
        QCOMPARE(z[0], QStringLiteral("position,rg,wz,ga,tr,ungedeckt"));
        // Position 31 cannot hold every pair: 196 triples leave exactly 7 open.
        QCOMPARE(z[32], QStringLiteral("31,3,35,2,196,7"));
        const Lauf t = starten({QStringLiteral("abdeckung")});
        // The table ends with the count of systems whose guarantee holds over the number of
        // guaranteed systems, both taken from the same in-process report.
        QVERIFY(t.aus.endsWith(
            QStringLiteral("%1 von %2 Systemen mit erfüllter Garantie\n").arg(b.erfuellt).arg(b.garantiert)));
    }

    void zufall() {
        const QStringList argumente{QStringLiteral("zufall"), QStringLiteral("--anzahl"),
                                    QStringLiteral("20"),     QStringLiteral("--bankzahlen"),
                                    QStringLiteral("1,2"),    QStringLiteral("--quotenkiller"),
                                    QStringLiteral("3"),      QStringLiteral("--favoriten"),
                                    QStringLiteral("4"),      QStringLiteral("--seed"),
                                    QStringLiteral("42"),     QStringLiteral("--csv")};
        const Lauf l = starten(argumente);
        QCOMPARE(l.status, 0);
        const QStringList z = zeilen(l.aus);
        // The output has 20 rows plus the header.
        QCOMPARE(z.size(), 21);
        // The generator of the window with the same seed gives the same rows.
        ZufallsAuswahl auswahl;
        // umschalten is called once per number and group, mirroring the options --bankzahlen 1,2,
        // --quotenkiller 3 and --favoriten 4.
        QVERIFY(auswahl.umschalten(ZufallsGruppe::Bankzahlen, 1).ok());
        QVERIFY(auswahl.umschalten(ZufallsGruppe::Bankzahlen, 2).ok());
        QVERIFY(auswahl.umschalten(ZufallsGruppe::Quotenkiller, 3).ok());
        QVERIFY(auswahl.umschalten(ZufallsGruppe::Favoriten, 4).ok());
        // Uses the same count and seed as --anzahl 20 --seed 42.
        const ZufallsErgebnis e = ZufallszahlenErmitteln(auswahl, 20, 42);
        for (int i = 0; i < 20; ++i) {
            QStringList erwartet{QString::number(i + 1)};
            for (const std::uint8_t n : e.Zufreihen[static_cast<std::size_t>(i)])
                erwartet.append(QString::number(n));
            // CSV line i+1 holds the running row number followed by the six numbers of generator
            // row i.
            QCOMPARE(z[i + 1], erwartet.join(QLatin1Char(',')));
        }
        // A second run with the same seed must print identical output.
        QCOMPARE(starten(argumente).aus, l.aus);

        const QString datei = pfad(QStringLiteral("zufall.nkb"));
        // Without --csv and with an .nkb --ausgabe, the rows go to the file and stdout only
        // confirms the count in German grouping ("1.000") and the file name without its folder.
        const Lauf s = starten({QStringLiteral("zufall"), QStringLiteral("--anzahl"), QStringLiteral("1000"),
                                QStringLiteral("--bankzahlen"), QStringLiteral("7,13"),
                                QStringLiteral("--ausgabe"), datei});
        QCOMPARE(s.status, 0);
        QCOMPARE(s.aus, QStringLiteral("1.000 Tippreihen gespeichert in: zufall.nkb\n"));
        const Result<NormalScheinDatei> schein = NormalscheinLesen(datei);
        QVERIFY(schein.ok());
        QCOMPARE(schein->reihen.size(), 1000);
        // Both Bankzahlen, 7 and 13, must stand in every one of the 1000 saved rows.
        for (const TNormalSchein& r : schein->reihen)
            QVERIFY(ZahlenMenge::aus(r.WZ.begin(), r.WZ.end()).enthaelt(7) &&
                    ZahlenMenge::aus(r.WZ.begin(), r.WZ.end()).enthaelt(13));
    }

    // The shipped data set has real quotas since 2013: enough to learn; the fixture has one.
    void beliebtheit() {
        // The shipped data set replaces the fixture folder for this test by way of --daten.
        const QString daten = QStringLiteral(KB_DATENSATZ_DIR);
        // Row 2 has a repeated 7, a 0 and a 50, so it cannot be drawn. Row 1 is 1..6, and row 3 is
        // spread across the range.
        QVERIFY(NormalscheinSchreiben(pfad(QStringLiteral("beliebt.nkb")), 7,
                                      {{1, 2, 3, 4, 5, 6}, {7, 7, 0, 50, 9, 1}, {20, 29, 37, 40, 44, 48}})
                    .ok());
        Lauf l = starten({QStringLiteral("beliebtheit"), pfad(QStringLiteral("beliebt.nkb")),
                          pfad(QStringLiteral("system.skb")), QStringLiteral("--csv"), QStringLiteral("--daten"),
                          daten});
        QCOMPARE(l.status, 0);
        QStringList z = zeilen(l.aus);
        QCOMPARE(z.value(0), QStringLiteral("datei,reihe,z1,z2,z3,z4,z5,z6,faktor,faktor4,faktor5"));
        QCOMPARE(z.size(), 1 + 3 + 7 + 28); // "007" on 7 numbers, "008" on 8
        // A row that cannot be drawn gets no factor, and a note says so.
        QCOMPARE(z[2], QStringLiteral("beliebt.nkb,2,7,7,0,50,9,1,,,"));
        QVERIFY2(l.fehler.contains(QStringLiteral("Reihe 2 in beliebt.nkb ist keine gültige Tippreihe")),
                 qPrintable(l.fehler));
        // The well-known 1-2-3-4-5-6 is played far more often than a scattered row.
        const double erste = z[1].section(QLatin1Char(','), 8, 8).toDouble();
        // Column 8 is faktor, after datei, reihe and z1..z6. The test expects 1..6 to get a factor
        // below 1 and below the spread row's.
        const double dritte = z[3].section(QLatin1Char(','), 8, 8).toDouble();
        QVERIFY2(erste < 1.0 && dritte > erste, qPrintable(z[1] + QLatin1Char('|') + z[3]));
        // Every system row, from index 4 on, must get positive faktor, faktor4 and faktor5.
        for (int i = 4; i < z.size(); ++i)
            for (int k = 8; k <= 10; ++k)
                QVERIFY(z[i].section(QLatin1Char(','), k, k).toDouble() > 0);

        l = starten({QStringLiteral("beliebtheit"), QStringLiteral("--zahlen"), QStringLiteral("--csv"),
                     QStringLiteral("--daten"), daten});
        QCOMPARE(l.status, 0);
        z = zeilen(l.aus);
        // The output has a header plus one line for each number 1..49, so z[7] is the line for
        // number 7.
        QCOMPARE(z.size(), 50);
        QCOMPARE(z[0], QStringLiteral("zahl,effekt"));
        QVERIFY(z[7].startsWith(QStringLiteral("7,-"))); // a favourite of the crowd pays less

        // Random tips that avoid popular rows: the CLI and the generator agree.
        l = starten({QStringLiteral("zufall"), QStringLiteral("--anzahl"), QStringLiteral("30"),
                     QStringLiteral("--meiden"), QStringLiteral("zehntel"), QStringLiteral("--seed"),
                     QStringLiteral("3"), QStringLiteral("--csv"), QStringLiteral("--daten"), daten});
        // Avoiding popular rows with seed 3 still yields 30 rows plus the header.
        QCOMPARE(l.status, 0);
        QCOMPARE(zeilen(l.aus).size(), 31);

        // Too few real quotas: the message, no factors.
        for (const QStringList& a :
             {QStringList{QStringLiteral("beliebtheit"), pfad(QStringLiteral("normal.nkb"))},
              QStringList{QStringLiteral("zufall"), QStringLiteral("--anzahl"), QStringLiteral("3"),
                          QStringLiteral("--meiden"), QStringLiteral("median")}}) {
            // Without --daten the fixture folder supplies one real quota record, below the stated
            // minimum of 200 draws. Both commands therefore stop with status 1, print nothing on
            // stdout and give the same single message.
            l = starten(a);
            QCOMPARE(l.status, 1);
            QVERIFY(l.aus.isEmpty());
            QCOMPARE(l.fehler.trimmed(), QStringLiteral("Für eine Schätzung der Beliebtheit fehlen echte Quoten "
                                                        "(mindestens 200 Ziehungen)."));
        }
        // "halb" ends as a usage error with status 2, whereas "median" above got as far as the
        // quota check.
        l = starten({QStringLiteral("zufall"), QStringLiteral("--anzahl"), QStringLiteral("3"),
                     QStringLiteral("--meiden"), QStringLiteral("halb")});
        QCOMPARE(l.status, 2);
        // beliebtheit with neither a ticket nor --zahlen is also a usage error.
        l = starten({QStringLiteral("beliebtheit")});
        QCOMPARE(l.status, 2);
    }

    void importText() {
        Lauf l = starten(
            {QStringLiteral("import-text"), pfad(QStringLiteral("reihen.txt")), QStringLiteral("--csv")});
        QCOMPARE(l.status, 0);
        // The "Feld n:" labels are skipped, both separators work, and the second row comes out
        // ascending.
        QCOMPARE(zeilen(l.aus),
                 (QStringList{QStringLiteral("reihe,z1,z2,z3,z4,z5,z6"), QStringLiteral("1,1,2,3,4,5,6"),
                              QStringLiteral("2,44,45,46,47,48,49")}));
        // The blank question: unanswered it stops with its text, answered it goes on.
        l = starten({QStringLiteral("import-text"), pfad(QStringLiteral("blanks.txt"))});
        // Left unanswered, the blank question ends the run with status 2, its text on stderr and
        // nothing on stdout.
        QCOMPARE(l.status, 2);
        QVERIFY2(
            l.fehler.startsWith(QStringLiteral("Dienen die Leerzeichen der Trennung der Zahlen?\nWenn Sie")),
            qPrintable(l.fehler));
        QVERIFY(l.aus.isEmpty());
        const QString datei = pfad(QStringLiteral("import.nkb"));
        // --leerzeichen trennen answers the question, and --superzahl 4 ends up in the written
        // ticket, as the reader confirms.
        l = starten({QStringLiteral("import-text"), pfad(QStringLiteral("blanks.txt")),
                     QStringLiteral("--leerzeichen"), QStringLiteral("trennen"), QStringLiteral("--ausgabe"),
                     datei, QStringLiteral("--superzahl"), QStringLiteral("4")});
        QCOMPARE(l.status, 0);
        const Result<NormalScheinDatei> schein = NormalscheinLesen(datei);
        QVERIFY(schein.ok());
        QCOMPARE(schein->SZ, 4);
        QCOMPARE(schein->reihen.size(), 2);
        QCOMPARE(schein->reihen[1].WZ, (Tippreihe{7, 8, 9, 10, 11, 12}));
        // Deleting the blanks leaves one number per line, which is no row.
        l = starten({QStringLiteral("import-text"), pfad(QStringLiteral("blanks.txt")),
                     QStringLiteral("--leerzeichen"), QStringLiteral("loeschen")});
        QCOMPARE(l.status, 1);
        QVERIFY(l.fehler.startsWith(QStringLiteral("In Zeile 1 kann ich keine sechs Zahlen ausmachen.\n")));
    }

    void quotenImport() {
        Lauf l = starten(
            {QStringLiteral("quoten-import"), pfad(QStringLiteral("quoten.txt")), QStringLiteral("--csv")});
        QCOMPARE(l.status, 0);
        // Classes 1 and 2 are empty in the sample. Amounts keep the decimal comma and are quoted
        // because the comma is also the CSV separator.
        QCOMPARE(zeilen(l.aus), (QStringList{QStringLiteral("klasse,betrag"), QStringLiteral("1,"),
                                             QStringLiteral("2,"), QStringLiteral("3,\"15986,30\""),
                                             QStringLiteral("4,\"4967,10\""), QStringLiteral("5,\"228,30\""),
                                             QStringLiteral("6,\"57,00\""), QStringLiteral("7,\"23,40\""),
                                             QStringLiteral("8,\"12,30\""), QStringLiteral("9,\"5,00\"")}));
        // Tab form, third column: "unbesetzt" empties class 1, class 2 gets its amount, 3..9 stay.
        l = starten({QStringLiteral("quoten-import"), pfad(QStringLiteral("quoten-tabs.txt")),
                     QStringLiteral("--spalte"), QStringLiteral("3")});
        QCOMPARE(l.status, 0);
        QVERIFY2(l.aus.contains(QStringLiteral("(leer)")), qPrintable(l.aus));
        QVERIFY(l.aus.contains(QStringLiteral("1234567,80")));
        // Classes 3..9 get no value from the tab file, so seven classes are reported unchanged.
        QCOMPARE(l.aus.count(QStringLiteral("(unverändert)")), 7);
    }

    void nUeberK() {
        Lauf l = starten({QStringLiteral("n-ueber-k"), QStringLiteral("49"), QStringLiteral("6")});
        QCOMPARE(l.status, 0);
        // The table form groups thousands the German way.
        QCOMPARE(l.aus, QStringLiteral("49 über 6 = 13.983.816\n"));
        l = starten({QStringLiteral("n-ueber-k"), QStringLiteral("100"), QStringLiteral("50"),
                     QStringLiteral("--csv")});
        QCOMPARE(l.status, 0);
        // C(100,50) is about 1.0e29, beyond 64-bit integers. The CSV prints the exact value in
        // full, without grouping.
        QCOMPARE(l.aus, QStringLiteral("n,k,wert\n100,50,100891344545564193334812497256\n"));
    }

    // Refusals and wrong usage: the program's German message on stderr, nothing on stdout.
    void fehler_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("meldung");
        // Turns UTF-8 literals into a QStringList to keep the rows short.
        const auto a = [](std::initializer_list<const char*> w) {
            QStringList l;
            for (const char* s : w)
                l.append(QString::fromUtf8(s));
            return l;
        };
        // This is the only row with no arguments. fehler() lets its stdout be non-empty, although
        // starten still adds --daten.
        QTest::newRow("ohne Befehl") << QStringList{} << 2 << QStringLiteral("Aufruf: kugelblick-cli BEFEHL");
        QTest::newRow("unbekannter Befehl")
            << a({"ziehen"}) << 2 << QStringLiteral("Unbekannter Befehl \"ziehen\".");
        QTest::newRow("unbekannte Option")
            << a({"ziehungen", "--seit", "1.1.2024"}) << 2 << QStringLiteral("Unbekannte Option \"--seit\".");
        QTest::newRow("Wert fehlt") << a({"ziehungen", "--von"}) << 2
                                    << QStringLiteral("Nach \"--von\" fehlt ein Wert.");
        QTest::newRow("falsches Datum") << a({"ziehungen", "--von", "31.02.2024"}) << 2
                                        << QStringLiteral("\"31.02.2024\" (--von) ist kein gültiges Datum.");
        // Commands that need draws name the command that brings them.
        for (const char* befehl : {"ziehungen", "auswerten x.nkb", "statistik haeufigkeit", "suche 1,2"})
            QTest::addRow("ohne Ziehungen: %s", befehl)
                << QString::fromLatin1(befehl).split(QLatin1Char(' ')) + QStringList{"--daten", "/nicht/da"} << 1
                << QStringLiteral("Im Datenordner \"/nicht/da/\" gibt es keine Ziehungen (GZ.649 fehlt).\n"
                                  "\"kugelblick-cli aktualisieren\" holt die Ziehungen.");
        QTest::newRow("auswerten ohne Datei")
            << a({"auswerten"}) << 2 << QStringLiteral("Falsche Anzahl von Argumenten für \"auswerten\".");
        // --bis falls on the Wednesday draw while --tage sa keeps only Saturdays.
        QTest::newRow("keine Samstagsziehung")
            << a({"auswerten", "x.nkb", "--bis", "06.03.2024", "--tage", "sa"}) << 1
            << QStringLiteral(
                   "An einem Mittwoch gibt es keine Samstagsziehung. ;-)\nIch breche erst einmal ab.\n");
        // 2025 lies after the newest fixture draw, so the range holds no draw.
        QTest::newRow("Zeitraum ohne Ziehung")
            << a({"auswerten", "x.nkb", "--von", "01.01.2025"}) << 1
            << QStringLiteral("Bitte kontrollieren Sie die Angaben für den Zeitraum");
        QTest::newRow("falsche Tage") << a({"auswerten", "x.nkb", "--tage", "so"}) << 2
                                      << QStringLiteral("--tage erlaubt beide, sa oder mi");
        QTest::newRow("falsche Statistik")
            << a({"statistik", "drillinge"}) << 2 << QStringLiteral("Unbekannte Statistik \"drillinge\"");
        QTest::newRow("falsche Kategorie") << a({"statistik", "paare", "--kategorie", "3"}) << 2
                                           << QStringLiteral("--kategorie erlaubt 0 bis 2, nicht 3.");
        // suche takes two to six numbers, each only once, as this row and the next two check.
        QTest::newRow("sieben Suchzahlen")
            << a({"suche", "1,2,3,4,5,6,7"}) << 1
            << QStringLiteral("Sie können maximal sechs Zahlen für die Suche angeben.");
        QTest::newRow("eine Suchzahl") << a({"suche", "3"}) << 1 << QStringLiteral("mindestens zwei Zahlen");
        QTest::newRow("Suchzahl doppelt")
            << a({"suche", "3,3"}) << 1 << QStringLiteral("Die Zahl 3 ist mehr als einmal angegeben.");
        QTest::newRow("genau allein")
            << a({"systeme", "--genau"}) << 2 << QStringLiteral("--genau gehört hinter");
        QTest::newRow("Pool zu klein")
            << a({"systeme", "--pool", "3"}) << 2 << QStringLiteral("--pool erlaubt 4 bis 49");
        QTest::newRow("unbekannte Position")
            << a({"systemtest", "437"}) << 1
            << QStringLiteral("Eine Position 437 gibt es im Systemkatalog nicht");
        QTest::newRow("Position keine Zahl") << a({"system", "x", "--wahlzahlen", "1"}) << 2
                                             << QStringLiteral("'x' ist kein gültiger Integerwert");
        // Position 355 needs 10 Wahlzahlen, and only three are given.
        QTest::newRow("Wahlzahlen fehlen") << a({"system", "355", "--wahlzahlen", "1,2,3"}) << 1
                                           << QStringLiteral("Bitte wählen Sie oben 10 Tippahlen.\n");
        // A Bankzahl on top of the seven Wahlzahlen of 431 is refused.
        QTest::newRow("zu viele Bankzahlen")
            << a({"system", "431", "--wahlzahlen", "1,2,3,4,5,6,7", "--bankzahlen", "8"}) << 1
            << QStringLiteral("Sie haben bereits 7 Zahlen gewählt.");
        QTest::newRow("Zahl 50") << a({"system", "431", "--wahlzahlen", "1,2,3,4,5,6,50"}) << 1
                                 << QStringLiteral("Die Zahl 50 ist keine Lottozahl");
        QTest::newRow("sechs Bankzahlen")
            << a({"zufall", "--anzahl", "5", "--bankzahlen", "1,2,3,4,5,6"}) << 1
            << QStringLiteral("Mehr als fünf Bankzahlen lässt dem Zufall keinen Raum.");
        // Five Bankzahlen leave 49 − 5 = 44 candidates for the sixth number, so at most 44
        // distinct rows exist and 45 are refused.
        QTest::newRow("zu viele Reihen")
            << a({"zufall", "--anzahl", "45", "--bankzahlen", "1,2,3,4,5"}) << 1
            << QStringLiteral("Ihre \"Manipulationen\" lassen dem Zufall keine Chance, 45 "
                              "Tippreihen zu bilden. Mit den gewählten Zahlen sind höchstens 44 Tippreihen "
                              "möglich.\nich muss abbrechen.");
        QTest::newRow("ohne Anzahl") << a({"zufall"}) << 1
                                     << QStringLiteral(
                                            "Bitte geben Sie die Anzahl der gewünschten Tippreihen an.");
        // --ausgabe accepts only the .nkb and .csv endings.
        QTest::newRow("falsche Endung") << a({"zufall", "--anzahl", "5", "--ausgabe", "x.txt"}) << 2
                                        << QStringLiteral("muss auf .nkb (Spielschein) oder .csv enden.");
        QTest::newRow("Text fehlt") << a({"import-text", "/nicht/da.txt"}) << 1
                                    << QStringLiteral("Die Datei \"/nicht/da.txt\" wurde nicht gefunden.");
        QTest::newRow("Superzahl 10") << a({"import-text", "x.txt", "--superzahl", "10"}) << 2
                                      << QStringLiteral("--superzahl erlaubt 0 bis 9, nicht 10.");
        QTest::newRow("Spalte 11") << a({"quoten-import", "x.txt", "--spalte", "11"}) << 2
                                   << QStringLiteral("--spalte erlaubt 1 bis 10, nicht 11.");
        // n smaller than k is refused with status 1, while the next row caps n at 1000.
        QTest::newRow("n kleiner k")
            << a({"n-ueber-k", "6", "49"}) << 1
            << QStringLiteral("Die Zahl für \"n\" muss größer als die für \"k\" sein.\nIch breche");
        QTest::newRow("n zu groß") << a({"n-ueber-k", "1001", "2"}) << 1
                                   << QStringLiteral("Für \"n\" größer als 1.000 ist das Ergebnis zu groß");
    }
    // Every refusal must have its status and carry the message on stderr.
    void fehler() {
        QFETCH(QStringList, argumente);
        QFETCH(int, status);
        QFETCH(QString, meldung);
        const Lauf l = starten(argumente);
        QCOMPARE(l.status, status);
        QVERIFY2(l.fehler.contains(meldung), qPrintable(l.fehler));
        // stderr must contain no carriage return, so the messages end their lines with a bare \n.
        QVERIFY2(!l.fehler.contains(QLatin1Char('\r')), qPrintable(l.fehler));
        // stdout must stay empty on refusal, except for the row with no arguments.
        QVERIFY2(argumente.isEmpty() || l.aus.isEmpty(), qPrintable(l.aus));
    }

    void dateiFehler() {
        // Files that exist but say nothing usable.
        Lauf l = starten({QStringLiteral("import-text"), pfad(QStringLiteral("falsch.txt"))});
        QCOMPARE(l.status, 1);
        // The message names the line and the position of the bad number: the sixth number, 50.
        QVERIFY(l.fehler.startsWith(
            QStringLiteral("In Zeile 1 ist die 6. Zahl, die 50, keine gültige Tippzahl.\n")));
        l = starten({QStringLiteral("quoten-import"), pfad(QStringLiteral("leer.txt"))});
        QCOMPARE(l.status, 1);
        // The whole of stderr is compared, two lines each ending in \n.
        QCOMPARE(l.fehler,
                 QStringLiteral(
                     "Das Textfeld ist leer. Es gibt nichts zu übertragen.\nIch breche erst einmal ab.\n"));
        // The tab form with a column the lines do not have: the message names the line.
        l = starten({QStringLiteral("quoten-import"), pfad(QStringLiteral("quoten-tabs.txt")),
                     QStringLiteral("--spalte"), QStringLiteral("5")});
        QCOMPARE(l.status, 1);
        QVERIFY2(l.fehler.startsWith(QStringLiteral("Die Zeile 1 (")), qPrintable(l.fehler));
        // Unreadable: a folder where a ticket should be.
        QVERIFY(QDir().mkpath(pfad(QStringLiteral("ordner.nkb"))));
        // A directory named like a ticket cannot be read as one, which gives status 1 and a
        // message naming it.
        l = starten({QStringLiteral("auswerten"), pfad(QStringLiteral("ordner.nkb"))});
        QCOMPARE(l.status, 1);
        QVERIFY2(l.fehler.contains(QStringLiteral("ordner.nkb")), qPrintable(l.fehler));
    }
};

KB_TEST(CliTest)
#include "cli_test.moc"
