#include "core/date.h"
#include "test_main.h"
#include "update/draw_import.h"

using namespace kb;

namespace {

// "12.12.2026 3 11 19 27 38 44 7" per draw, "?" for an unknown Superzahl.
QStringList alsText(const QVector<TGewZahlen>& v) {
    QStringList r;
    for (const TGewZahlen& z : v) {
        QStringList t{zuQDate(z.datum).toString(QStringLiteral("dd.MM.yyyy"))};
        for (const std::uint8_t n : z.GZ)
            t.append(QString::number(n));
        t.append(z.szBekannt() ? QString::number(z.SZ) : QStringLiteral("?"));
        r.append(t.join(QLatin1Char(' ')));
    }
    return r;
}

const QDate Heute(2026, 12, 14);

} // namespace

class ZiehungsImportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ziehungen"); // empty: refused
        QTest::addColumn<QString>("fehler");
        const QStringList zwei{"09.12.2026 3 11 19 27 38 44 7", "12.12.2026 1 2 3 4 5 49 0"};
        QTest::newRow("CSV mit Kopf, Spiel 77 übergangen")
            << "Datum,Zahl 1,Zahl 2,Zahl 3,Zahl 4,Zahl 5,Zahl 6,Superzahl,Spiel 77\n"
               "09.12.2026,3,11,19,27,38,44,7,1234567\n12.12.2026,1,2,3,4,5,49,0,7654321\n"
            << zwei << "";
        QTest::newRow("Semikolon, CRLF, BOM, Leerzeilen")
            << "\xEF\xBB\xBF" "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\r\n\r\n09.12.2026;3;11;19;27;38;44;7\r\n"
               "12.12.2026;1;2;3;4;5;49;0\r\n\r\n"
            << zwei << "";
        QTest::newRow("Tabulator, Zusatzzahl mittendrin")
            << "Ziehungsdatum\tZahl 1\tZahl 2\tZahl 3\tZahl 4\tZahl 5\tZahl 6\tZusatzzahl\tSuperzahl\n"
               "09.12.2026\t3\t11\t19\t27\t38\t44\t22\t7\n12.12.2026\t1\t2\t3\t4\t5\t49\t\t0\n"
            << zwei << "";
        QTest::newRow("Spalten in anderer Reihenfolge")
            << "SZ;Z6;Z5;Z4;Z3;Z2;Z1;Datum\n7;44;38;27;19;11;3;09.12.2026\n"
            << QStringList{"09.12.2026 3 11 19 27 38 44 7"} << "";
        QTest::newRow("ohne Kopf, Leerzeichen")
            << "09.12.2026 3 11 19 27 38 44 7\n12.12.2026  1  2  3  4  5 49  0\n" << zwei << "";
        QTest::newRow("ohne Kopf, Wochentag vorn")
            << "Mi;09.12.2026;3;11;19;27;38;44;7\nSa;12.12.2026;1;2;3;4;5;49;0\n" << zwei << "";
        QTest::newRow("ISO-Datum, ohne Superzahl")
            << "2026-12-09,3,11,19,27,38,44\n" << QStringList{"09.12.2026 3 11 19 27 38 44 ?"} << "";
        QTest::newRow("zweistellige Jahre")
            << "9.10.55 3 12 13 16 23 41\n31.12.99 1 2 3 4 5 7\n1.1.00 1 2 3 4 5 8\n"
            << QStringList{"09.10.1955 3 12 13 16 23 41 ?", "31.12.1999 1 2 3 4 5 7 ?",
                           "01.01.2000 1 2 3 4 5 8 ?"}
            << "";
        QTest::newRow("54 ist 2054")
            << "9.10.55 3 12 13 16 23 41\n1.1.54 1 2 3 4 5 6\n" << QStringList{}
            << "Zeile 2: Der 01.01.2054 liegt in der Zukunft.";
        QTest::newRow("Anführungszeichen")
            << "\"Datum\",\"Z1\",\"Z2\",\"Z3\",\"Z4\",\"Z5\",\"Z6\",\"SZ\"\n"
               "\"09.12.2026\",\"3\",\"11\",\"19\",\"27\",\"38\",\"44\",\"7\"\n"
            << QStringList{"09.12.2026 3 11 19 27 38 44 7"} << "";
        QTest::newRow("leere Superzahl alter Ziehung")
            << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n09.10.1955;3;12;13;16;23;41;\n"
            << QStringList{"09.10.1955 3 12 13 16 23 41 ?"} << "";
        QTest::newRow("kein Datum")
            << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n09.12.2026;3;11;19;27;38;44;7\n31.02.2026;1;2;3;4;5;6;0\n"
            << QStringList{} << "Zeile 3: „31.02.2026“ ist kein Datum";
        QTest::newRow("Zahl 50")
            << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n09.12.2026;3;11;19;27;38;50;7\n"
            << QStringList{} << "Zeile 2: „50“ ist keine Gewinnzahl von 1 bis 49.";
        QTest::newRow("Zahl doppelt")
            << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n09.12.2026;3;11;19;27;11;44;7\n"
            << QStringList{} << "Zeile 2: Die Zahl 11 steht zweimal in der Ziehung.";
        QTest::newRow("Zahl fehlt")
            << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n09.12.2026;3;11;19;27;38;;7\n"
            << QStringList{} << "Zeile 2: Die 6. Gewinnzahl fehlt.";
        QTest::newRow("Superzahl 12")
            << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n09.12.2026;3;11;19;27;38;44;12\n"
            << QStringList{} << "Zeile 2: „12“ ist keine Superzahl von 0 bis 9.";
        QTest::newRow("Zukunft")
            << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n16.12.2026;3;11;19;27;38;44;1\n"
            << QStringList{} << "Zeile 2: Der 16.12.2026 liegt in der Zukunft.";
        QTest::newRow("vor der ersten Ziehung")
            << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n01.01.0001;3;11;19;27;38;44;1\n"
            << QStringList{} << "Zeile 2: Der 01.01.0001 liegt vor der ersten Ziehung am 09.10.1955.";
        QTest::newRow("Fließtext") << "Hallo,\nhier stehen keine Ziehungen.\n" << QStringList{}
                                   << "Bitte ordnen Sie die Spalten zu";
        QTest::newRow("nur Kopf") << "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n" << QStringList{}
                                  << "Die Tabelle enthält keine Ziehungen.";
    }
    void text() {
        QFETCH(QString, text);
        QFETCH(QStringList, ziehungen);
        QFETCH(QString, fehler);
        const ImportTabelle t = TextTabelleLesen(text);
        const Result<QVector<TGewZahlen>> r = ZiehungenAusTabelle(t, SpaltenErkennen(t), Heute);
        if (!fehler.isEmpty() || ziehungen.isEmpty()) {
            QVERIFY(!r);
            QVERIFY2(r.fehler().startsWith(fehler), qPrintable(r.fehler()));
            return;
        }
        QVERIFY2(r.ok(), qPrintable(r.fehler()));
        QCOMPARE(alsText(*r), ziehungen);
    }

    // Without names the user assigns the columns; an assignment without all six numbers is refused.
    void zuordnungVonHand() {
        const ImportTabelle t = TextTabelleLesen(QStringLiteral("A;B;C;D;E;F;G;H\n7;3;11;19;27;38;44;x9.12.2026\n"));
        QVERIFY(t.kopfzeile);
        Spaltenzuordnung z = SpaltenErkennen(t);
        QVERIFY(!z.vollstaendig());
        QVERIFY(!ZiehungenAusTabelle(t, z, Heute));
        z.datum = 7;
        z.zahlen = {1, 2, 3, 4, 5, 6};
        z.superzahl = 0;
        const Result<QVector<TGewZahlen>> r = ZiehungenAusTabelle(t, z, Heute);
        QVERIFY(!r);
        QVERIFY(r.fehler().startsWith(QStringLiteral("Zeile 2: „x9.12.2026“ ist kein Datum")));
    }

    // A workbook gives dates as day numbers and numbers as "3" or "3.0".
    void arbeitsmappe() {
        Tabellenblatt b;
        b.zellen = {{"Datum", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "SZ"},
                    {},
                    {QString::number(ausQDate(QDate(2026, 12, 9))), "3.0", "11", "19", "27", "38", "44", "7"}};
        const ImportTabelle t = BlattTabelle(b);
        const Result<QVector<TGewZahlen>> r = ZiehungenAusTabelle(t, SpaltenErkennen(t), Heute);
        QVERIFY2(r.ok(), qPrintable(r.fehler()));
        QCOMPARE(alsText(*r), QStringList{"09.12.2026 3 11 19 27 38 44 7"});
        QCOMPARE(t.nummern, (QVector<int>{1, 3}));
    }
};
KB_TEST(ZiehungsImportTest)

#include "draw_import_test.moc"
