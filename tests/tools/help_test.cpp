/*
 * Tests the help viewer built over a compiled help collection. Each listed context number must map
 * to a page that has a heading, and the full-text search and keyword index must reach the expected
 * pages. A missing collection must leave the viewer not ready. Each test builds its own
 * HilfeBetrachter. The search tests must wait for indexingFinished before calling search(),
 * because results come from that index.
 */
#include "platform/qt_help.h"
#include "test_main.h"

#include <QHelpEngine>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QSignalSpy>
#include <QTextBrowser>

using namespace kb;

class HilfeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jederKontextHatEineSeite() {
        // The collection path comes from the KB_HILFE_QHC macro, so every test reads the same
        // built file.
        HilfeBetrachter b(QStringLiteral(KB_HILFE_QHC));
        QVERIFY(b.bereit());
        // The failure message carries the context number, so a broken mapping names the context
        // that failed.
        for (int kontext : {1010, 1020, 1030, 1040, 1050, 1060, 1070, 1090, 1100, 1120, 1130, 1140, 1150, 1160, 1180}) {
            const QUrl url = b.seiteFuer(kontext);
            QVERIFY2(url.isValid() && !url.isEmpty(), qPrintable(QString::number(kontext)));
            // fileData reads the page out of the collection itself, so a URL that resolves but has
            // no stored content fails the heading check.
            const QByteArray html = b.engine()->fileData(url);
            QVERIFY2(html.contains("<h1"), qPrintable(url.toString()));
        }
        // A number outside the mapping yields an empty URL rather than a fallback page.
        QVERIFY(b.seiteFuer(4711).isEmpty());
        // zeigeThema must both report success and move the current page, which is checked through
        // the file name suffix.
        QVERIFY(b.zeigeThema(1070));
        QVERIFY(b.aktuelleSeite().toString().endsWith(QLatin1String("systemwahl.html")));
    }

    void volltextsucheFindetSystemseiten() {
        HilfeBetrachter b(QStringLiteral(KB_HILFE_QHC));
        QHelpSearchEngine* suche = b.engine()->searchEngine();
        // The viewer schedules its own indexing; wait for that run to end.
        QSignalSpy indiziert(suche, &QHelpSearchEngine::indexingFinished);
        QVERIFY(indiziert.wait(60000));
        // The spy is attached before search() so that an early searchingFinished is still caught.
        QSignalSpy gesucht(suche, &QHelpSearchEngine::searchingFinished);
        // The trailing asterisk makes this a prefix query, so both the singular and longer forms
        // of the word match.
        suche->search(QStringLiteral("Bankzahl*"));
        QVERIFY(gesucht.wait(60000));
        QStringList seiten;
        // Reading from index 0 up to the result count collects every hit, not only the first page
        // of results.
        for (const QHelpSearchResult& r : suche->searchResults(0, suche->searchResultCount()))
            seiten.append(r.url().fileName());
        QVERIFY2(seiten.contains(QStringLiteral("systemwahl.html")), qPrintable(seiten.join(QLatin1Char(','))));
        QVERIFY2(seiten.contains(QStringLiteral("systemschein.html")), qPrintable(seiten.join(QLatin1Char(','))));
    }

    // The index holds the words players use, each leading to a page about it.
    void stichwortverzeichnis_data() {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<QString>("seite");
        QTest::newRow("Jackpot") << "Jackpot" << "hauptfenster.html";
        QTest::newRow("Quote") << "Quote" << "quoten.html";
        QTest::newRow("Gewinnklasse") << "Gewinnklasse" << "hauptfenster.html";
        QTest::newRow("Systemschein") << "Systemschein" << "systemschein.html";
        QTest::newRow("Bankzahl") << "Bankzahl" << "systemwahl.html";
        QTest::newRow("Superzahl") << "Superzahl" << "hauptfenster.html";
        QTest::newRow("Garantie") << "Garantie" << "systemwahl.html";
        QTest::newRow("Wahlzahl") << "Wahlzahl" << "systemwahl.html";
        QTest::newRow("Neue Ziehung") << "Neue Ziehung" << "hauptfenster.html";
        QTest::newRow("Quicktipp") << "Quicktipp" << "zufall.html";
        QTest::newRow("Lizenz") << "Lizenz" << "update.html";
    }
    // Runs once per row of stichwortverzeichnis_data; a new viewer is built for each row.
    void stichwortverzeichnis() {
        QFETCH(QString, wort);
        QFETCH(QString, seite);
        HilfeBetrachter b(QStringLiteral(KB_HILFE_QHC));
        QStringList seiten;
        for (const QHelpLink& l : b.engine()->documentsForKeyword(wort))
            seiten.append(l.url.fileName());
        QVERIFY2(seiten.contains(seite), qPrintable(seiten.join(QLatin1Char(','))));
        // The page speaks of it, so the full-text search finds it too.
        const QByteArray html = b.engine()->fileData(b.engine()->documentsForKeyword(wort).first().url);
        // Only the first word of the keyword is looked for, case-insensitively: for "Neue Ziehung"
        // the page must contain "Neue".
        QVERIFY2(QString::fromUtf8(html).contains(wort.split(QLatin1Char(' ')).first(), Qt::CaseInsensitive),
                 qPrintable(seite));
    }

    void volltextsucheFindetJackpot() {
        HilfeBetrachter b(QStringLiteral(KB_HILFE_QHC));
        QHelpSearchEngine* suche = b.engine()->searchEngine();
        // Without this wait the search could run against an index that is still being built and
        // miss pages.
        QSignalSpy indiziert(suche, &QHelpSearchEngine::indexingFinished);
        QVERIFY(indiziert.wait(60000));
        QSignalSpy gesucht(suche, &QHelpSearchEngine::searchingFinished);
        suche->search(QStringLiteral("Jackpot"));
        QVERIFY(gesucht.wait(60000));
        QStringList seiten;
        for (const QHelpSearchResult& r : suche->searchResults(0, suche->searchResultCount()))
            seiten.append(r.url().fileName());
        QVERIFY2(seiten.contains(QStringLiteral("hauptfenster.html")), qPrintable(seiten.join(QLatin1Char(','))));
    }

    void fehlendeSammlung() {
        // A path that does not exist, so the collection cannot be opened.
        HilfeBetrachter b(QStringLiteral("/gibt/es/nicht.qhc"));
        QVERIFY(!b.bereit());
        // An unready viewer must refuse to show a topic instead of pretending success.
        QVERIFY(!b.zeigeThema(1010));
    }
};
KB_TEST(HilfeTest)

#include "help_test.moc"
