/*
 * Updates the draw history and the quotas from one of three online sources and merges the results
 * into the local files. starten reads both files and queues the first request; weiter keeps up to
 * Gleichzeitig requests running. The handler of each answer parses it and may queue more requests
 * (for the Lotto source: recent draws, then the days of each year, then single draws). When
 * nothing is queued or running, mischenUndSchreiben merges and writes unless conflicts remain;
 * entscheiden later merges again with the user's rules. A failure goes through scheitern, which
 * stops every request, and beenden emits fertig.
 */
#include "source_update.h"

#include "core/date.h"
#include "core/draw_history.h"
#include "draw_update.h"
#include "platform/network.h"
#include "quotas/quota_file.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace kb {

namespace {

const QString Abschnitt = QStringLiteral("Update");
const QString LottoPfad = QStringLiteral("/api/stats/entities.lotto");

// Only Wednesdays and Saturdays count as draw days.
bool ziehungsTag(TDate d) {
    const int w = Wochentag(d);
    return w == Mittwoch || w == Samstag;
}

} // namespace

// The word stored under "Quelle"; QuelleAusWort reverses it.
QString QuellWort(QuellArt art) {
    switch (art) {
    case QuellArt::Lotto: return QStringLiteral("lotto");
    case QuellArt::Archiv: return QStringLiteral("archiv");
    case QuellArt::Server: return QStringLiteral("server");
    }
    return {};
}

std::optional<QuellArt> QuelleAusWort(const QString& wort) {
    // The comparison ignores case and surrounding spaces. An unknown word gives nullopt, and lesen
    // then falls back to Lotto.
    for (const QuellArt a : {QuellArt::Lotto, QuellArt::Archiv, QuellArt::Server})
        if (wort.trimmed().compare(QuellWort(a), Qt::CaseInsensitive) == 0)
            return a;
    return std::nullopt;
}

QString QuellName(QuellArt art) {
    switch (art) {
    case QuellArt::Lotto: return QStringLiteral("Lotto-API");
    case QuellArt::Archiv: return QStringLiteral("Archiv-JSON");
    case QuellArt::Server: return QStringLiteral("Kugelblick-Server");
    }
    return {};
}

QUrl StandardAdresse(QuellArt art, const QString& datensatzPfad) {
    switch (art) {
    case QuellArt::Lotto: return QUrl(QStringLiteral("https://www.lotto.de"));
    case QuellArt::Archiv:
        return QUrl(QStringLiteral(
            "https://johannesfriedrich.github.io/LottoNumberArchive/Lottonumbers_complete.json"));
    // With an empty IniDatei, DownloadBasis works without any Server setting.
    case QuellArt::Server: return DownloadBasis(IniDatei::ausText(QString()), datensatzPfad);
    }
    return {};
}

QUrl AdresseAusText(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    const QUrl url = QUrl::fromUserInput(t);
    // Only http, https and file are accepted; anything else gives an empty QUrl, which adresse
    // treats as "use the default".
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https") &&
                           url.scheme() != QLatin1String("file")))
        return {};
    return url;
}

UpdateEinstellungen UpdateEinstellungen::lesen(const IniDatei& ini) {
    UpdateEinstellungen e;
    e.quelle = QuelleAusWort(ini.ReadString(Abschnitt, QStringLiteral("Quelle"), QString())).value_or(QuellArt::Lotto);
    e.lottoAdresse = ini.ReadString(Abschnitt, QStringLiteral("LottoAdresse"), QString()).trimmed();
    e.archivAdresse = ini.ReadString(Abschnitt, QStringLiteral("ArchivAdresse"), QString()).trimmed();
    e.serverAdresse = ini.ReadString(Abschnitt, QStringLiteral("Server"), QString()).trimmed();
    const int sekunden = ini.ReadInteger(Abschnitt, QStringLiteral("Zeitlimit"), StandardZeitlimit);
    // A value of zero or below gives the default, and a value above an hour is capped: 0 gives
    // StandardZeitlimit, 7200 gives 3600.
    e.zeitlimit = sekunden > 0 ? std::min(sekunden, 3600) : StandardZeitlimit;
    return e;
}

void UpdateEinstellungen::schreiben(IniDatei& ini) const {
    ini.WriteString(Abschnitt, QStringLiteral("Quelle"), QuellWort(quelle));
    ini.WriteString(Abschnitt, QStringLiteral("LottoAdresse"), lottoAdresse);
    ini.WriteString(Abschnitt, QStringLiteral("ArchivAdresse"), archivAdresse);
    ini.WriteString(Abschnitt, QStringLiteral("Server"), serverAdresse);
}

QUrl UpdateEinstellungen::adresse(QuellArt art, const QString& datensatzPfad) const {
    const QString& text =
        art == QuellArt::Lotto ? lottoAdresse : art == QuellArt::Archiv ? archivAdresse : serverAdresse;
    // The server text goes through a temporary ini so that DownloadBasis applies the same rules it
    // applies to the settings file.
    if (art == QuellArt::Server) {
        IniDatei ini = IniDatei::ausText(QString());
        ini.WriteString(Abschnitt, QStringLiteral("Server"), text);
        return DownloadBasis(ini, datensatzPfad);
    }
    const QUrl url = AdresseAusText(text);
    // An empty address, an invalid one or one with another scheme falls back to the built-in
    // default.
    return url.isValid() ? url : StandardAdresse(art, datensatzPfad);
}

// Returns the draw days, from ErsteEchteQuote onward, whose quotas are missing or are still only
// standard values. Entries on other days are skipped. If two quota entries share a date,
// QHash::insert keeps the later one.
QVector<TDate> QuotenWartend(const QVector<TGewZahlen>& ziehungen, const QVector<TQuoten>& quoten) {
    QHash<qint64, const TQuoten*> nachTag;
    for (const TQuoten& q : quoten)
        nachTag.insert(DatumSchluessel(q.datum), &q);
    QVector<TDate> raus;
    for (const TGewZahlen& z : ziehungen) {
        if (z.datum < ErsteEchteQuote() || !ziehungsTag(z.datum))
            continue;
        const TQuoten* q = nachTag.value(DatumSchluessel(z.datum));
        if (!q || QuotenNochStandard(*q))
            raus.append(z.datum);
    }
    return raus;
}

Aktualisierung::Aktualisierung(Network& netz, QObject* eltern) : QObject(eltern), m_netz(netz) {}

Aktualisierung::~Aktualisierung() { alleAbbrechen(); }

void Aktualisierung::starten(const AktualisierungsAuftrag& auftrag) {
    // A second start while one is running is ignored, not queued.
    if (m_laeuft)
        return;
    m_auftrag = auftrag;
    m_laeuft = true;
    m_fehlgeschlagen = false;
    m_quelle = {};
    m_warteschlange.clear();
    m_erledigt = m_gesamt = 0;
    m_bekannteTage.clear();
    m_gefragteTage.clear();
    m_quotenGesucht.clear();

    Result<QVector<TGewZahlen>> historie = GZDateiLesen(auftrag.datenPfad + GZDateiName);
    Result<QuotenDatei> quoten = QuotenDateiLesen(auftrag.datenPfad + QuoDateiName);
    // The error is reported through a zero-delay timer, so fertig is never emitted while starten
    // is still running and the caller's code after starten runs first.
    if (!historie || !quoten || !auftrag.adresse.isValid()) {
        const QString text = !historie ? historie.fehler()
                             : !quoten ? quoten.fehler()
                                       : QStringLiteral("Die Adresse der Quelle \"%1\" ist ungültig.")
                                             .arg(QuellName(auftrag.quelle));
        QTimer::singleShot(0, this, [this, text] { scheitern(text); });
        return;
    }
    m_historie = std::move(historie).wert();
    m_quotenDatei = std::move(quoten.wert().quoten);

    const QString name = QuellName(auftrag.quelle);
    const TDate heute = ausQDate(auftrag.heute);
    switch (auftrag.quelle) {
    case QuellArt::Lotto:
        lottoStarten();
        break;
    case QuellArt::Archiv:
        anfragen({}, [this, name, heute](const Abruf& a) {
            Result<QuellDaten> d = ArchivJsonLesen(a.daten(), name, heute);
            if (!d)
                return d.fehler();
            datenAufnehmen(*d);
            return QString();
        });
        break;
    case QuellArt::Server:
        anfragen({}, [this, name, heute](const Abruf& a) {
            Result<QuellDaten> d = ServerGZLesen(a.daten(), name, heute);
            if (!d)
                return d.fehler();
            datenAufnehmen(*d);
            return QString();
        });
        break;
    }
    // Sends the first queued request; the handlers queue the rest.
    weiter();
}

QUrl Aktualisierung::lottoUrl(const QString& pfad) const {
    QUrl url = m_auftrag.adresse;
    QString basis = url.path();
    // Trailing slashes are removed so the joined path has no double slash. Example: base path
    // "/x/" and pfad "/history/1" give "/x/api/stats/entities.lotto/history/1"; any query on the
    // base is dropped.
    while (basis.endsWith(QLatin1Char('/')))
        basis.chop(1);
    url.setPath(basis + LottoPfad + pfad);
    url.setQuery(QString());
    return url;
}

void Aktualisierung::anfragen(const QString& pfad, Verarbeitung verarbeitung) {
    QUrl url;
    if (m_auftrag.quelle == QuellArt::Lotto)
        url = lottoUrl(pfad);
    else if (m_auftrag.quelle == QuellArt::Server) {
        // The address is a folder, also when typed without the closing slash.
        QUrl ordner = m_auftrag.adresse;
        if (!ordner.path().endsWith(QLatin1Char('/')))
            ordner.setPath(ordner.path() + QLatin1Char('/'));
        url = GZDownloadAdresse(ordner);
    }
    else
        url = m_auftrag.adresse;
    // Every queued request counts in m_gesamt, so the progress total grows as answers queue more
    // requests.
    m_warteschlange.enqueue({url, std::move(verarbeitung)});
    ++m_gesamt;
}

void Aktualisierung::weiter() {
    if (!m_laeuft || m_fehlgeschlagen)
        return;
    // m_laufend holds QPointers, so requests that were deleted become null and are removed here
    // before counting.
    m_laufend.removeAll(nullptr);
    while (m_laufend.size() < Gleichzeitig && !m_warteschlange.isEmpty()) {
        auto eintrag = m_warteschlange.dequeue();
        const QUrl url = eintrag.first;
        Verarbeitung verarbeitung = std::move(eintrag.second);
        Abruf* abruf = m_netz.holen(url);
        m_laufend.append(abruf);
        connect(abruf, &Abruf::fortschritt, this, [this](qint64 empfangen, qint64 gesamt) {
            // HoechstAntwort >> 20 turns bytes into megabytes for the message.
            if (empfangen > HoechstAntwort || gesamt > HoechstAntwort)
                scheitern(QStringLiteral("Die Antwort der Quelle \"%1\" ist größer als %2 MB.")
                              .arg(QuellName(m_auftrag.quelle))
                              .arg(HoechstAntwort >> 20));
        });
        // The handler takes ownership of the moved Verarbeitung. It returns an empty string on
        // success or the error text.
        connect(abruf, &Abruf::fertig, this, [this, abruf, url, verarbeitung = std::move(verarbeitung)] {
            m_laufend.removeAll(abruf);
            if (!m_laeuft || m_fehlgeschlagen)
                return;
            ++m_erledigt;
            QString fehler;
            // "No draw known for that day (yet)" is an answer, not a failure.
            const bool keineZiehung = abruf->status() == 404 && url.path().contains(QLatin1String("/draws/"));
            // Any other failed request stops the whole run, and the answers received so far are
            // not merged.
            if (!abruf->ok() && !keineZiehung)
                fehler = QStringLiteral("Die Quelle \"%1\" ist nicht erreichbar.\r\r%2")
                             .arg(QuellName(m_auftrag.quelle), abruf->fehler());
            else if (!keineZiehung)
                fehler = verarbeitung(*abruf);
            if (!fehler.isEmpty()) {
                scheitern(fehler);
                return;
            }
            Q_EMIT fortschritt(m_erledigt, m_gesamt);
            weiter();
        });
    }
    // This holds only after the last answer queued nothing more, because each handler queues its
    // follow-up requests before it calls weiter.
    if (m_laufend.isEmpty() && m_warteschlange.isEmpty())
        beenden(mischenUndSchreiben(m_auftrag.regeln));
}

void Aktualisierung::scheitern(const QString& text) {
    // Only the first failure counts. The flag is set before anything is cancelled, so fertig
    // handlers that still arrive return early.
    if (!m_laeuft || m_fehlgeschlagen)
        return;
    m_fehlgeschlagen = true;
    alleAbbrechen();
    AktualisierungsErgebnis e;
    e.art = AktualisierungsErgebnis::Art::Fehler;
    e.fehler = text;
    beenden(std::move(e));
}

// Works like scheitern but reports Abgebrochen, and it also works after a failure while the run is
// still marked as running.
void Aktualisierung::abbrechen() {
    if (!m_laeuft)
        return;
    m_fehlgeschlagen = true;
    alleAbbrechen();
    AktualisierungsErgebnis e;
    e.art = AktualisierungsErgebnis::Art::Abgebrochen;
    beenden(std::move(e));
}

void Aktualisierung::alleAbbrechen() {
    m_warteschlange.clear();
    // m_laufend is emptied before the requests are cancelled, and each request is disconnected
    // first, so its cancel signals never reach this object.
    const QList<QPointer<Abruf>> laufend = std::exchange(m_laufend, {});
    for (const QPointer<Abruf>& a : laufend) {
        if (a) {
            a->disconnect(this);
            a->abbrechen();
        }
    }
}

void Aktualisierung::beenden(AktualisierungsErgebnis ergebnis) {
    m_laeuft = false;
    // anfragen is the number of answered requests, not the number queued.
    ergebnis.anfragen = m_erledigt;
    Q_EMIT fertig(ergebnis);
}

void Aktualisierung::datenAufnehmen(const QuellDaten& daten) {
    for (const TGewZahlen& z : daten.ziehungen) {
        const qint64 tag = DatumSchluessel(z.datum);
        // The first answer for a day wins, and later draws with the same date are dropped. Quotas
        // and the counts below are added without checking for duplicates.
        if (m_bekannteTage.contains(tag))
            continue;
        m_bekannteTage.insert(tag);
        m_quelle.ziehungen.append(z);
    }
    m_quelle.quoten += daten.quoten;
    m_quelle.ohneQuoten += daten.ohneQuoten;
    m_quelle.uebersprungen += daten.uebersprungen;
}

void Aktualisierung::lottoStarten() {
    // 0 means an empty history, and lottoNeueste then searches all years.
    m_letzteLokale = 0;
    for (const TGewZahlen& z : m_historie)
        m_letzteLokale = std::max(m_letzteLokale, z.datum);
    for (const TDate d : QuotenWartend(m_historie, m_quotenDatei))
        m_quotenGesucht.insert(DatumSchluessel(d));
    const QString name = QuellName(QuellArt::Lotto);
    const TDate heute = ausQDate(m_auftrag.heute);
    // The first request asks for the recent draws; its handler calls lottoNeueste, which plans the
    // remaining requests.
    anfragen({}, [this, name, heute](const Abruf& a) {
        Result<QuellDaten> d = LottoZiehungenLesen(a.daten(), name, heute);
        if (!d)
            return d.fehler();
        datenAufnehmen(*d);
        lottoNeueste(*d);
        return QString();
    });
}

void Aktualisierung::lottoNeueste(const QuellDaten& daten) {
    // Days the recent draws answered for, odds or not.
    TDate aeltesteNeue = 0;
    // aeltesteNeue stays 0 when the recent answer held no draws.
    for (const TGewZahlen& z : daten.ziehungen)
        aeltesteNeue = aeltesteNeue == 0 ? z.datum : std::min(aeltesteNeue, z.datum);
    QDate ersteFehlende = zuQDate(m_letzteLokale).addDays(1);
    // Moves to the first draw day after the last local draw: if the last local draw is a Saturday,
    // this is the following Wednesday.
    while (m_letzteLokale > 0 && !ziehungsTag(ausQDate(ersteFehlende)))
        ersteFehlende = ersteFehlende.addDays(1);

    const QString name = QuellName(QuellArt::Lotto);
    // Searching for gaps, or having no history, needs the full year list. Otherwise day lists are
    // fetched only when the recent answer does not reach back to the first missing draw day.
    if (m_auftrag.lueckenSuchen || m_letzteLokale == 0) {
        anfragen(QStringLiteral("/history/1"), [this, name](const Abruf& a) {
            Result<QVector<int>> jahre = LottoJahreLesen(a.daten(), name);
            if (!jahre)
                return jahre.fehler();
            for (const int jahr : *jahre)
                if (jahr <= m_auftrag.heute.year())
                    lottoTageHolen(jahr);
            return QString();
        });
    } else if (aeltesteNeue == 0 || aeltesteNeue > ausQDate(ersteFehlende)) {
        for (int jahr = ersteFehlende.year(); jahr <= m_auftrag.heute.year(); ++jahr)
            lottoTageHolen(jahr);
    }
    // Odds of older draws: the recent array answered for some; a draw it showed without odds waits.
    QSet<qint64> beantwortet = m_bekannteTage;
    QList<qint64> gesucht(m_quotenGesucht.begin(), m_quotenGesucht.end());
    std::sort(gesucht.begin(), gesucht.end());
    for (const qint64 tag : gesucht)
        if (!beantwortet.contains(tag))
            lottoZiehungHolen(zuQDate(static_cast<TDate>(tag)));
}

void Aktualisierung::lottoTageHolen(int jahr) {
    const QString name = QuellName(QuellArt::Lotto);
    // The year is named by the milliseconds of its 31 December.
    const qint64 ms = LottoMs(QDate(jahr, 12, 31));
    anfragen(QStringLiteral("/history/%1").arg(ms), [this, name](const Abruf& a) {
        Result<QVector<QDate>> tage = LottoTageLesen(a.daten(), name);
        if (!tage)
            return tage.fehler();
        QSet<qint64> lokal;
        // In gap search a day counts as missing when it is absent from the local history;
        // otherwise only days after the last local draw count.
        if (m_auftrag.lueckenSuchen)
            for (const TGewZahlen& z : m_historie)
                lokal.insert(DatumSchluessel(z.datum));
        for (const QDate& tag : *tage) {
            const TDate d = ausQDate(tag);
            // Future days and days already answered by another request are skipped.
            if (tag > m_auftrag.heute || m_bekannteTage.contains(DatumSchluessel(d)))
                continue;
            const bool fehlt = m_auftrag.lueckenSuchen ? !lokal.contains(DatumSchluessel(d)) : d > m_letzteLokale;
            if (fehlt)
                lottoZiehungHolen(tag);
        }
        return QString();
    });
}

void Aktualisierung::lottoZiehungHolen(const QDate& tag) {
    const qint64 schluessel = DatumSchluessel(ausQDate(tag));
    // m_gefragteTage makes sure each day is asked for at most once per run, even when both the
    // quota search and a day list name it.
    if (m_gefragteTage.contains(schluessel))
        return;
    m_gefragteTage.insert(schluessel);
    const QString name = QuellName(QuellArt::Lotto);
    const TDate heute = ausQDate(m_auftrag.heute);
    anfragen(QStringLiteral("/draws/%1").arg(LottoMs(tag)), [this, name, heute, tag](const Abruf& a) {
        Result<QuellDaten> d = LottoZiehungenLesen(a.daten(), name, heute, tag);
        if (!d)
            return d.fehler();
        datenAufnehmen(*d);
        return QString();
    });
}

AktualisierungsErgebnis Aktualisierung::mischenUndSchreiben(const MischRegeln& regeln) {
    AktualisierungsErgebnis e;
    // Merges what the source returned into the history with the given rules.
    e.ziehungen = ZiehungenMischen(m_historie, m_quelle.ziehungen, regeln);
    // Quotas only for draws the history has afterwards.
    QSet<qint64> tage;
    for (const TGewZahlen& z : e.ziehungen.ziehungen)
        tage.insert(DatumSchluessel(z.datum));
    // Quotas for days that are not in the merged history are dropped.
    QVector<TQuoten> quoten;
    for (const TQuoten& q : m_quelle.quoten)
        if (tage.contains(DatumSchluessel(q.datum)))
            quoten.append(q);
    e.quoten = QuotenMischen(m_quotenDatei, quoten, regeln);
    // Any open conflict, in draws or quotas, returns Konflikte and writes neither file.
    if (e.ziehungen.offeneKonflikte() > 0 || e.quoten.offeneKonflikte() > 0) {
        e.art = AktualisierungsErgebnis::Art::Konflikte;
        return e;
    }
    if (e.ziehungen.geaendert) {
        // The history is written before the quotas; if writing it fails, the quota file is not
        // written either.
        if (const Status s = GZDateiSchreiben(m_auftrag.datenPfad + GZDateiName, e.ziehungen.ziehungen); !s) {
            e.art = AktualisierungsErgebnis::Art::Fehler;
            e.fehler = s.fehler();
            return e;
        }
        e.gzGeschrieben = true;
        m_historie = e.ziehungen.ziehungen;
    }
    if (e.quoten.geaendert) {
        if (const Status s = QuotenDateiSchreiben(m_auftrag.datenPfad + QuoDateiName, e.quoten.quoten); !s) {
            e.art = AktualisierungsErgebnis::Art::Fehler;
            e.fehler = s.fehler();
            return e;
        }
        e.quoGeschrieben = true;
        m_quotenDatei = e.quoten.quoten;
    }
    return e;
}

// Merges this run's downloaded data again, using the user's conflict rules; the data is kept from
// the run after beenden.
AktualisierungsErgebnis Aktualisierung::entscheiden(const MischRegeln& regeln) {
    if (m_laeuft) {
        AktualisierungsErgebnis e;
        e.art = AktualisierungsErgebnis::Art::Fehler;
        e.fehler = QStringLiteral("Die Aktualisierung läuft noch.");
        return e;
    }
    // The files may have changed while the user decided: merge into what is on disk now.
    Result<QVector<TGewZahlen>> historie = GZDateiLesen(m_auftrag.datenPfad + GZDateiName);
    Result<QuotenDatei> quoten = QuotenDateiLesen(m_auftrag.datenPfad + QuoDateiName);
    if (!historie || !quoten) {
        AktualisierungsErgebnis e;
        e.art = AktualisierungsErgebnis::Art::Fehler;
        e.fehler = !historie ? historie.fehler() : quoten.fehler();
        return e;
    }
    m_historie = std::move(historie).wert();
    m_quotenDatei = std::move(quoten.wert().quoten);
    return mischenUndSchreiben(regeln);
}

} // namespace kb
