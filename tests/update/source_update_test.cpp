// The update from each source against a local HTTP server serving the shipped real data.

#include "core/date.h"
#include "core/draw_history.h"
#include "core/program_state.h"
#include "core/record_file.h"
#include "platform/http_network.h"
#include "quotas/quota_file.h"
#include "real_data.h"
#include "test_http_server.h"
#include "test_main.h"
#include "update/source_update.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace kb;

namespace {

// Every run passes this fixed day as auftrag.heute, so results never depend on the machine's
// clock.
const QDate Heute(2026, 7, 25);

// Builds one draw in the API's JSON shape: the date from LottoMs plus a fixed time of day, the six
// numbers, and the super number or null when it is unknown. The nine winning classes are added
// only when a quota record is passed.
QJsonObject lottoObjekt(const TGewZahlen& z, const TQuoten* q) {
    QJsonObject o;
    // The draw is in the evening, Berlin time.
    o.insert(QStringLiteral("drawDate"), double(LottoMs(zuQDate(z.datum)) + (18 * 60 + 25) * 60 * 1000));
    QJsonArray zahlen;
    // Listed sorted, ordered by "index".
    std::array<int, 6> reihe{0, 1, 2, 3, 4, 5};
    // Sorting the positions by their number lists the numbers ascending while "index" keeps each
    // number's original place, so the draw order survives only through "index". For example, GZ
    // {30, 4, ...} lists 4 first, with index 2.
    std::sort(reihe.begin(), reihe.end(), [&](int a, int b) { return z.GZ[std::size_t(a)] < z.GZ[std::size_t(b)]; });
    for (const int i : reihe)
        zahlen.append(QJsonObject{{QStringLiteral("drawNumber"), z.GZ[std::size_t(i)]}, {QStringLiteral("index"), i + 1}});
    o.insert(QStringLiteral("drawNumbersCollection"), zahlen);
    o.insert(QStringLiteral("superNumber"), z.szBekannt() ? QJsonValue(z.SZ) : QJsonValue());
    if (q) {
        QJsonArray odds;
        // A zero amount becomes a class with no winners and null odds. Any other amount gets a
        // nonzero winner count and the amount converted back to euros.
        for (int k = 1; k <= 9; ++k) {
            const Geld b = q->q[std::size_t(k)];
            odds.append(QJsonObject{{QStringLiteral("winningClass"), k},
                                    {QStringLiteral("numberOfWinners"), b == 0 ? 0 : 7},
                                    {QStringLiteral("odds"), b == 0 ? QJsonValue() : QJsonValue(double(b) / GeldProEuro)}});
        }
        o.insert(QStringLiteral("oddsCollection"), odds);
    }
    return o;
}

// A value that is neither an array nor an object is serialized as an empty object.
QByteArray json(const QJsonValue& v) {
    return v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                       : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
}

// The Lotto API over the given draws: the newest `neueste` in the recent array, every year and day.
void lottoBedienen(TestHttpServer& server, const QVector<TGewZahlen>& ziehungen, const QVector<TQuoten>& quoten,
                   int neueste) {
    const QString api = QStringLiteral("/api/stats/entities.lotto");
    // Quotas are looked up by DatumSchluessel of their date. A draw with no quota record gets a
    // null pointer, and so no oddsCollection, which is how a draw whose odds are not out yet
    // looks.
    QHash<qint64, const TQuoten*> q;
    for (const TQuoten& x : quoten)
        q.insert(DatumSchluessel(x.datum), &x);
    QJsonArray neu;
    QMap<int, QJsonArray> tage;
    for (qsizetype i = 0; i < ziehungen.size(); ++i) {
        const TGewZahlen& z = ziehungen[i];
        const QJsonObject o = lottoObjekt(z, q.value(DatumSchluessel(z.datum)));
        // Only the last `neueste` draws go into the recent array. With 30 draws missing locally
        // and neueste 8, the other 22 must come from the per-day endpoint.
        if (i >= ziehungen.size() - neueste)
            neu.append(o);
        const QDate tag = zuQDate(z.datum);
        tage[tag.year()].append(QJsonObject{{QStringLiteral("date"), tag.toString(Qt::ISODate)}});
        // Each draw also gets its own endpoint, keyed by the milliseconds of its day, with a
        // single 200 reply.
        server.antworten[api + QStringLiteral("/draws/%1").arg(LottoMs(tag))] = {{200, json(o)}};
    }
    server.antworten[api] = {{200, json(neu)}};
    QJsonArray jahre;
    for (auto it = tage.begin(); it != tage.end(); ++it) {
        jahre.append(QJsonObject{{QStringLiteral("year"), it.key()}});
        // Each year's list of days is served under the milliseconds of that year's last day, and
        // /history/1 lists every year. Because QMap iterates keys in order, the years are listed
        // ascending.
        server.antworten[api + QStringLiteral("/history/%1").arg(LottoMs(QDate(it.key(), 12, 31)))] = {
            {200, json(QJsonObject{{QStringLiteral("days"), *it}})}};
    }
    server.antworten[api + QStringLiteral("/history/1")] = {{200, json(QJsonObject{{QStringLiteral("years"), jahre}})}};
}

QByteArray archivJson(const QVector<TGewZahlen>& ziehungen) {
    QJsonArray data;
    for (qsizetype i = 0; i < ziehungen.size(); ++i) {
        const TGewZahlen& z = ziehungen[i];
        QJsonArray zahlen;
        for (const auto n : z.GZ)
            zahlen.append(n);
        QJsonObject o{{QStringLiteral("id"), int(i + 1)},
                      {QStringLiteral("date"), zuQDate(z.datum).toString(QStringLiteral("dd.MM.yyyy"))},
                      {QStringLiteral("Lottozahl"), zahlen}};
        if (z.szBekannt())
            o.insert(QStringLiteral("Superzahl"), z.SZ);
        data.append(o);
    }
    return json(QJsonObject{{QStringLiteral("data"), data}});
}

QByteArray dateiInhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TQuoten standardSatz(TDate d) {
    TQuoten q;
    q.datum = d;
    q.q = StandardquotenFuer(d).q;
    return q;
}

} // namespace

class QuellAktualisierungTest : public QObject {
    Q_OBJECT

    QVector<TGewZahlen> m_alle;
    QVector<TQuoten> m_quoten;
    std::unique_ptr<QTemporaryDir> m_ordner;
    std::unique_ptr<TestHttpServer> m_server;
    QtNetwork m_netz;

    // The trailing slash lets file names be appended directly.
    QString pfad() const { return m_ordner->path() + QLatin1Char('/'); }
    QUrl basis() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server->port())); }

    void lokal(const QVector<TGewZahlen>& gz, const QVector<TQuoten>& quo) {
        QVERIFY(GZDateiSchreiben(pfad() + GZDateiName, gz).ok());
        QVERIFY(QuotenDateiSchreiben(pfad() + QuoDateiName, quo).ok());
    }

    // Runs one update and waits for fertig. Passing `mit` lets a test keep the Aktualisierung so
    // it can call entscheiden on it afterwards. The address depends on the source: the server
    // root, the archive file, or the downloads folder. If fertig never arrives, a Fehler result
    // with "kein Ende" comes back, so the calling check fails instead of the test hanging.
    AktualisierungsErgebnis laufen(QuellArt art, MischRegeln regeln = {}, bool luecken = false,
                                   Aktualisierung* mit = nullptr) {
        Aktualisierung eigene(m_netz);
        Aktualisierung& a = mit ? *mit : eigene;
        AktualisierungsAuftrag auftrag;
        auftrag.quelle = art;
        auftrag.adresse = art == QuellArt::Lotto    ? basis()
                          : art == QuellArt::Archiv ? basis().resolved(QUrl(QStringLiteral("/archiv.json")))
                                                    : basis().resolved(QUrl(QStringLiteral("/downloads/")));
        auftrag.datenPfad = pfad();
        auftrag.heute = Heute;
        auftrag.regeln = regeln;
        auftrag.lueckenSuchen = luecken;
        QSignalSpy fertig(&a, &Aktualisierung::fertig);
        a.starten(auftrag);
        if (!fertig.wait(30000)) {
            AktualisierungsErgebnis e;
            e.art = AktualisierungsErgebnis::Art::Fehler;
            e.fehler = QStringLiteral("kein Ende");
            return e;
        }
        // The result is the first argument of the first fertig emission. Reading it needs the
        // metatype registered in initTestCase.
        return fertig.at(0).at(0).value<AktualisierungsErgebnis>();
    }

private Q_SLOTS:
    void initTestCase() {
        // QSignalSpy can record AktualisierungsErgebnis arguments only once the type is
        // registered.
        qRegisterMetaType<AktualisierungsErgebnis>();
        m_alle = test::echteZiehungen();
        m_quoten = test::echteQuoten();
        // Catches a missing KB_SOURCE_DIR or data folder, for which the readers return empty
        // vectors.
        QVERIFY(m_alle.size() > 5000 && m_quoten.size() > 1000);
        m_netz.zeitlimitSetzen(2000);
    }
    // Each test function gets a fresh directory and a fresh server, so files and recorded requests
    // from one case never reach the next.
    void init() {
        m_ordner = std::make_unique<QTemporaryDir>();
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->starten());
    }

    // The history without its last 30 draws; the API's recent array holds only 8 of them, the rest
    // comes day by day. Standard records of late 2025 get their real quotas.
    void lottoHoltFehlendeZiehungenUndQuoten() {
        const QVector<TGewZahlen> lokalGz = m_alle.mid(0, m_alle.size() - 30);
        // The last three quota records are replaced by standard records. The update has to
        // exchange them for the served real ones, which is why geschrieben must hold exactly 3
        // dates.
        QVector<TQuoten> lokalQuo = m_quoten;
        for (qsizetype i = lokalQuo.size() - 3; i < lokalQuo.size(); ++i)
            lokalQuo[i] = standardSatz(lokalQuo[i].datum);
        lokal(lokalGz, lokalQuo);
        lottoBedienen(*m_server, m_alle, m_quoten, 8);

        const AktualisierungsErgebnis r = laufen(QuellArt::Lotto);
        QVERIFY2(r.art == AktualisierungsErgebnis::Art::Fertig, qPrintable(r.fehler));
        // neu must be exactly the 30 withheld draws, in their order.
        QCOMPARE(r.ziehungen.neu, m_alle.mid(m_alle.size() - 30));
        QCOMPARE(*GZDateiLesen(pfad() + GZDateiName), m_alle);
        QCOMPARE(QuotenDateiLesen(pfad() + QuoDateiName)->quoten, m_quoten);
        QCOMPARE(r.quoten.geschrieben.size(), 3);
        // Only what was missing was asked for, never more than the history needed.
        // Asked: the 22 missing beyond the recent ones, the 3 standard records and the local 2026 draws
        // that wait for quotas; one list of days, no walk over the years.
        const qsizetype warten = std::count_if(lokalGz.begin(), lokalGz.end(),
                                               [](const TGewZahlen& z) { return zuQDate(z.datum).year() == 2026; });
        QCOMPARE(m_server->anfragen.filter(QStringLiteral("/draws/")).size(), 22 + 3 + warten);
        QCOMPARE(m_server->anfragen.filter(QStringLiteral("/history/")),
                 QStringList{QStringLiteral("GET /api/stats/entities.lotto/history/%1").arg(LottoMs(QDate(2026, 12, 31)))});
        // The first recorded request's headers must carry a User-Agent that ends in VersionText.
        QVERIFY(m_server->koepfe.value(0).contains("User-Agent: Kugelblick/" + VersionText.toLatin1()));

        // Nothing new: nothing written, nothing asked but the recent draws.
        const QByteArray vorher = dateiInhalt(pfad() + GZDateiName);
        // Clearing the log makes the second run's requests separate from the first's.
        m_server->anfragen.clear();
        const AktualisierungsErgebnis nochmal = laufen(QuellArt::Lotto);
        QVERIFY(nochmal.art == AktualisierungsErgebnis::Art::Fertig);
        QVERIFY(!nochmal.gzGeschrieben && !nochmal.quoGeschrieben);
        QCOMPARE(dateiInhalt(pfad() + GZDateiName), vorher);
    }

    void ziehungOhneQuotenBekommtSieSpaeter() {
        // The local history ends with the last draw of 2025 but one; the source's last has no odds yet.
        qsizetype ende = 0;
        // The loop stops at the first draw after 2025, so ende counts the leading draws up to the
        // end of that year.
        while (ende < m_alle.size() && zuQDate(m_alle[ende].datum).year() <= 2025)
            ++ende;
        const QVector<TGewZahlen> quelle = m_alle.mid(0, ende);
        // Locally, the last served draw and the last quota record are missing. The source also
        // lacks that last quota, so the new draw arrives without odds and the quota file keeps one
        // record fewer than m_quoten.
        lokal(quelle.mid(0, ende - 1), m_quoten.mid(0, m_quoten.size() - 1));
        lottoBedienen(*m_server, quelle, m_quoten.mid(0, m_quoten.size() - 1), 5);
        AktualisierungsErgebnis r = laufen(QuellArt::Lotto);
        QVERIFY2(r.art == AktualisierungsErgebnis::Art::Fertig, qPrintable(r.fehler));
        QCOMPARE(r.ziehungen.neu.size(), 1);
        QCOMPARE(QuotenDateiLesen(pfad() + QuoDateiName)->quoten.size(), m_quoten.size() - 1);

        // Serving again with every quota leaves the draws unchanged, but the draw that was waiting
        // gets its odds. Only that one date is written.
        lottoBedienen(*m_server, quelle, m_quoten, 5);
        r = laufen(QuellArt::Lotto);
        QVERIFY2(r.art == AktualisierungsErgebnis::Art::Fertig, qPrintable(r.fehler));
        QCOMPARE(QuotenDateiLesen(pfad() + QuoDateiName)->quoten, m_quoten);
        QCOMPARE(r.quoten.geschrieben, QVector<TDate>{m_quoten.constLast().datum});
    }

    // A typed-in draw the source lacks survives; a shorter source never shrinks the history.
    void archivUndServerMischenNur_data() {
        QTest::addColumn<int>("art");
        QTest::newRow("archive") << int(QuellArt::Archiv);
        QTest::newRow("server") << int(QuellArt::Server);
    }
    void archivUndServerMischenNur() {
        QFETCH(int, art);
        // Local holds everything but the last 20 draws, plus a typed-in draw. The source holds
        // everything but the last 10. So the 10 draws between the two ends are new, the typed-in
        // draw stays at the end, and the file ends up longer than the source.
        QVector<TGewZahlen> lokalGz = m_alle.mid(0, m_alle.size() - 20);
        TGewZahlen getippt;
        getippt.datum = ausQDate(QDate(2026, 7, 25));
        getippt.GZ = {5, 9, 14, 21, 33, 47};
        getippt.SZ = 2;
        lokalGz.append(getippt);
        lokal(lokalGz, {});
        const QVector<TGewZahlen> quelle = m_alle.mid(0, m_alle.size() - 10); // shorter than the result
        m_server->antworten[QStringLiteral("/archiv.json")] = {{200, archivJson(quelle)}};
        // The archive source reads archiv.json and the server source reads GZ.649, a file of raw
        // records. Both are registered so that each data row only uses the one it asks for.
        m_server->antworten[QStringLiteral("/downloads/GZ.649")] = {{200, RecordsZuBytes<TGewZahlen>(quelle)}};

        const AktualisierungsErgebnis r = laufen(QuellArt(art));
        QVERIFY2(r.art == AktualisierungsErgebnis::Art::Fertig, qPrintable(r.fehler));
        QCOMPARE(r.ziehungen.neu, m_alle.mid(m_alle.size() - 20, 10));
        QVector<TGewZahlen> erwartet = quelle;
        erwartet.append(getippt);
        QCOMPARE(*GZDateiLesen(pfad() + GZDateiName), erwartet);
    }

    void datumEinenTagDanebenWirdGemeldet() {
        lokal(m_alle, {});
        QVector<TGewZahlen> quelle = m_alle;
        // One draw in that year is shifted by a day while the rest stays identical to the local
        // file. The update must report this single date mismatch, carrying the source's date, add
        // nothing, and leave the file byte for byte unchanged.
        const auto it = std::find_if(quelle.begin(), quelle.end(),
                                     [](const TGewZahlen& z) { return zuQDate(z.datum).year() == 1962; });
        QVERIFY(it != quelle.end());
        it->datum += 1;
        m_server->antworten[QStringLiteral("/archiv.json")] = {{200, archivJson(quelle)}};
        const QByteArray vorher = dateiInhalt(pfad() + GZDateiName);
        const AktualisierungsErgebnis r = laufen(QuellArt::Archiv);
        QVERIFY(r.art == AktualisierungsErgebnis::Art::Fertig);
        QCOMPARE(r.ziehungen.datumAbweichend.size(), 1);
        QCOMPARE(r.ziehungen.datumAbweichend[0].quelle.datum, it->datum);
        QVERIFY(r.ziehungen.neu.isEmpty());
        QCOMPARE(dateiInhalt(pfad() + GZDateiName), vorher);
    }

    // A conflict writes nothing; each choice resolves it.
    void konflikt_data() {
        QTest::addColumn<int>("wahl");
        QTest::addColumn<bool>("quelleGilt");
        QTest::newRow("source wins") << int(KonfliktWahl::QuelleUebernehmen) << true;
        QTest::newRow("keep mine") << int(KonfliktWahl::EigeneBehalten) << false;
    }
    void konflikt() {
        QFETCH(int, wahl);
        QFETCH(bool, quelleGilt);
        QVector<TGewZahlen> lokalGz = m_alle.mid(0, m_alle.size() - 5);
        // The third-last local draw gets as its first number the smallest value from 1 upward that
        // it does not already contain. It then differs from the source on the same date, which
        // gives exactly one conflict.
        TGewZahlen& falsch = lokalGz[lokalGz.size() - 3];
        std::uint8_t anders = 1;
        while (falsch.menge().enthaelt(anders))
            ++anders;
        falsch.GZ[0] = anders; // typed in wrongly
        const TGewZahlen meine = falsch;
        lokal(lokalGz, {});
        m_server->antworten[QStringLiteral("/archiv.json")] = {{200, archivJson(m_alle)}};
        const QByteArray vorher = dateiInhalt(pfad() + GZDateiName);

        // The test owns `a` so that, after the Konflikte result, it can call entscheiden on the
        // same run.
        Aktualisierung a(m_netz);
        AktualisierungsErgebnis r = laufen(QuellArt::Archiv, {}, false, &a);
        QVERIFY(r.art == AktualisierungsErgebnis::Art::Konflikte);
        QCOMPARE(r.ziehungen.konflikte.size(), 1);
        QCOMPARE(r.ziehungen.konflikte[0].eigene, meine);
        QCOMPARE(dateiInhalt(pfad() + GZDateiName), vorher);

        // In the window: decided per draw after the fact.
        MischRegeln regeln;
        // A per-draw rule, keyed by DatumSchluessel of the conflicting draw's date.
        regeln.einzeln.insert(DatumSchluessel(meine.datum), KonfliktWahl(wahl));
        r = a.entscheiden(regeln);
        QVERIFY2(r.art == AktualisierungsErgebnis::Art::Fertig, qPrintable(r.fehler));
        QVector<TGewZahlen> erwartet = m_alle;
        // Keeping one's own draw leaves the altered draw at its index. That index is the same in
        // m_alle because lokalGz is a prefix of it.
        if (!quelleGilt)
            erwartet[lokalGz.size() - 3] = meine;
        QCOMPARE(*GZDateiLesen(pfad() + GZDateiName), erwartet);

        // On the command line: decided for all up front.
        lokal(lokalGz, {});
        MischRegeln fuerAlle;
        fuerAlle.fuerAlle = KonfliktWahl(wahl);
        r = laufen(QuellArt::Archiv, fuerAlle);
        QVERIFY(r.art == AktualisierungsErgebnis::Art::Fertig);
        QCOMPARE(*GZDateiLesen(pfad() + GZDateiName), erwartet);
    }

    // Bad answers: a German message naming the source, and nothing changes on disk.
    void schlechteAntworten_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("fehler"); // 0 body, 1 server gone, 2 silent
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("web page") << int(QuellArt::Lotto) << 0 << QByteArray("<html><body>Wartung</body></html>")
                                  << "Die Quelle \"Lotto-API\" liefert eine Web-Seite statt Daten.";
        QTest::newRow("cut off") << int(QuellArt::Archiv) << 0 << QByteArray(R"({"data":[{"id":1,"date":"09.1)")
                                 << "Die Quelle \"Archiv-JSON\" liefert unvollständige Daten (abgebrochen).";
        QTest::newRow("five numbers")
            << int(QuellArt::Archiv) << 0 << QByteArray(R"({"data":[{"date":"22.07.2026","Lottozahl":[1,2,3,4,5]}]})")
            << "Die Quelle \"Archiv-JSON\" liefert für den 22.07.2026 nur 5 Zahlen.";
        QTest::newRow("server file too short") << int(QuellArt::Server) << 0 << QByteArray("abc")
                                               << "Die Quelle \"Kugelblick-Server\" liefert keine Gewinnzahlen-Datei.";
        QTest::newRow("unreachable") << int(QuellArt::Lotto) << 1 << QByteArray()
                                     << "Die Quelle \"Lotto-API\" ist nicht erreichbar.";
        QTest::newRow("silent") << int(QuellArt::Archiv) << 2 << QByteArray()
                                << "Die Quelle \"Archiv-JSON\" ist nicht erreichbar.";
    }
    void schlechteAntworten() {
        QFETCH(int, art);
        QFETCH(int, fehler);
        QFETCH(QByteArray, body);
        QFETCH(QString, meldung);
        lokal(m_alle.mid(0, 100), m_quoten.mid(0, 10));
        // Every source's path gets the same answer, so a row only chooses which source is asked.
        // The answer is marked stumm for the silent row.
        TestHttpServer::Antwort antwort{200, body};
        antwort.stumm = fehler == 2;
        for (const QString& p : {QStringLiteral("/api/stats/entities.lotto"), QStringLiteral("/archiv.json"),
                                QStringLiteral("/downloads/GZ.649")})
            m_server->antworten[p] = {antwort};
        const QUrl weg = basis();
        // Stopping the server before the run makes its address unreachable for the unreachable
        // row.
        if (fehler == 1)
            m_server->stoppen();
        const QByteArray gz = dateiInhalt(pfad() + GZDateiName);
        const QByteArray quo = dateiInhalt(pfad() + QuoDateiName);
        const AktualisierungsErgebnis r = laufen(QuellArt(art));
        QVERIFY(r.art == AktualisierungsErgebnis::Art::Fehler);
        // startsWith allows further detail after the German message.
        QVERIFY2(r.fehler.startsWith(meldung), qPrintable(r.fehler));
        QCOMPARE(dateiInhalt(pfad() + GZDateiName), gz);
        QCOMPARE(dateiInhalt(pfad() + QuoDateiName), quo);
        Q_UNUSED(weg);
    }

    void abbrechenSchreibtNichts() {
        lokal(m_alle.mid(0, m_alle.size() - 30), {});
        // Only two draws are served in the recent array, so most of the missing ones need per-day
        // requests, during which the cancel happens.
        lottoBedienen(*m_server, m_alle, {}, 2);
        const QByteArray gz = dateiInhalt(pfad() + GZDateiName);
        Aktualisierung a(m_netz);
        AktualisierungsAuftrag auftrag;
        auftrag.quelle = QuellArt::Lotto;
        auftrag.adresse = basis();
        auftrag.datenPfad = pfad();
        auftrag.heute = Heute;
        QSignalSpy fertig(&a, &Aktualisierung::fertig);
        // Cancelled once the day-by-day requests are under way.
        connect(&a, &Aktualisierung::fortschritt, &a, [&a](int erledigt) {
            if (erledigt == 2)
                a.abbrechen();
        });
        a.starten(auftrag);
        QVERIFY(fertig.wait(10000));
        QCOMPARE(fertig.size(), 1);
        QVERIFY(fertig.at(0).at(0).value<AktualisierungsErgebnis>().art == AktualisierungsErgebnis::Art::Abgebrochen);
        QVERIFY(!a.laeuft());
        QCOMPARE(dateiInhalt(pfad() + GZDateiName), gz);
        // No quota file was written beforehand, so the check accepts one that is still absent or
        // empty.
        QVERIFY(!QFile::exists(pfad() + QuoDateiName) || dateiInhalt(pfad() + QuoDateiName).isEmpty());
    }

    // "Lücken suchen…": every year is walked, a draw missing in the middle comes back.
    void lueckenSuchen() {
        QVector<TGewZahlen> lokalGz = m_alle;
        // Removes the draw at position 4000, a gap far behind the newest draw.
        const TGewZahlen fehlt = lokalGz.takeAt(4000);
        lokal(lokalGz, m_quoten);
        lottoBedienen(*m_server, m_alle, m_quoten, 3);
        AktualisierungsErgebnis r = laufen(QuellArt::Lotto);
        QVERIFY(r.ziehungen.neu.isEmpty()); // the routine update looks only after the newest draw
        // With lueckenSuchen set, the same served data now returns the gap.
        r = laufen(QuellArt::Lotto, {}, true);
        QVERIFY2(r.art == AktualisierungsErgebnis::Art::Fertig, qPrintable(r.fehler));
        QCOMPARE(r.ziehungen.neu, QVector<TGewZahlen>{fehlt});
        QCOMPARE(*GZDateiLesen(pfad() + GZDateiName), m_alle);
    }
};
KB_TEST(QuellAktualisierungTest)

#include "source_update_test.moc"
