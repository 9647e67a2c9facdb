#pragma once

#include "core/ini_file.h"
#include "draw_merge.h"
#include "draw_sources.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QSet>
#include <QUrl>

#include <functional>

namespace kb {

class Abruf;
class Network;

// The sources of draws, in the order the update window offers them.
enum class QuellArt { Lotto, Archiv, Server };

inline constexpr int StandardZeitlimit = 60; // seconds, "[Update] Zeitlimit"
// No answer of a source is larger than this: the 16-MB guard of every download.
inline constexpr qint64 HoechstAntwort = qint64(16) << 20;

// "lotto", "archiv", "server" (the setting's and the command line's words).
QString QuellWort(QuellArt art);
std::optional<QuellArt> QuelleAusWort(const QString& wort);
// "Lotto-API", "Archiv-JSON", "Kugelblick-Server": the names the window and the messages use.
QString QuellName(QuellArt art);
QUrl StandardAdresse(QuellArt art, const QString& datensatzPfad);

// The update's settings of section [Update]: the chosen source, each source's address, the time limit.
struct UpdateEinstellungen {
    QuellArt quelle = QuellArt::Lotto;
    QString lottoAdresse;  // scheme and host
    QString archivAdresse; // the file
    QString serverAdresse; // the downloads folder; empty: the bundled one
    int zeitlimit = StandardZeitlimit;

    static UpdateEinstellungen lesen(const IniDatei& ini);
    void schreiben(IniDatei& ini) const;
    // The address to ask: the setting, else the source's default.
    QUrl adresse(QuellArt art, const QString& datensatzPfad) const;
};

// Turns a typed address into a URL; plain http is accepted. Invalid: an empty QUrl.
QUrl AdresseAusText(const QString& text);

// Dates of the draws from 04.05.2013 on (Wednesdays and Saturdays) whose quota record is missing or
// still standard: the Lotto API is asked for their odds.
QVector<TDate> QuotenWartend(const QVector<TGewZahlen>& ziehungen, const QVector<TQuoten>& quoten);

struct AktualisierungsAuftrag {
    QuellArt quelle = QuellArt::Lotto;
    QUrl adresse;
    QString datenPfad;  // with the trailing separator
    QDate heute;        // in Europe/Berlin; no draw of the source may be later
    bool lueckenSuchen = false; // walk every year of the Lotto API
    MischRegeln regeln;
};

struct AktualisierungsErgebnis {
    enum class Art {
        Fertig,     // merged and written (or nothing was new)
        Konflikte,  // conflicts wait for a decision; nothing written
        Fehler,     // a bad answer, an unreachable source or a file error; nothing written
        Abgebrochen // cancelled; nothing written
    };
    Art art = Art::Fertig;
    QString fehler;
    ZiehungsMischung ziehungen;
    QuotenMischung quoten;
    bool gzGeschrieben = false;
    bool quoGeschrieben = false;
    int anfragen = 0;
};

// The update from a source, one driver for the window, the start-up check and the command line:
//  1. fetch in the background (at most 4 requests at once, each answer at most 16 MB);
//  2. read with the source's reader;
//  3. merge with ZiehungenMischen/QuotenMischen into GZ.649 and Quo.649 of the data folder;
//  4. write both files only when no conflict is open and nothing failed or was cancelled.
// The Lotto API is asked only for the draws after the newest local one and for the odds of the draws
// from 04.05.2013 on whose quota record is missing or still standard; with lueckenSuchen it walks
// every year for draws missing in the middle. fertig() follows exactly once per start, from the
// event loop. After Konflikte, entscheiden() merges the same answers again with the user's choices.
class Aktualisierung final : public QObject {
    Q_OBJECT
public:
    static constexpr int Gleichzeitig = 4;

    explicit Aktualisierung(Network& netz, QObject* eltern = nullptr);
    ~Aktualisierung() override;

    void starten(const AktualisierungsAuftrag& auftrag);
    // Stops every request; fertig(Abgebrochen) follows, nothing is written.
    void abbrechen();
    bool laeuft() const { return m_laeuft; }

    // Only after fertig(Konflikte): merges the fetched data again and writes when nothing stays open.
    AktualisierungsErgebnis entscheiden(const MischRegeln& regeln);

Q_SIGNALS:
    void fortschritt(int erledigt, int gesamt);
    void fertig(const kb::AktualisierungsErgebnis& ergebnis);

private:
    using Verarbeitung = std::function<QString(const Abruf&)>; // an error text or empty
    void anfragen(const QString& pfad, Verarbeitung verarbeitung);
    void weiter();
    void scheitern(const QString& text);
    void beenden(AktualisierungsErgebnis ergebnis);
    void alleAbbrechen();
    AktualisierungsErgebnis mischenUndSchreiben(const MischRegeln& regeln);

    // The Lotto API's steps.
    void lottoStarten();
    void lottoNeueste(const QuellDaten& daten);
    void lottoTageHolen(int jahr);
    void lottoZiehungHolen(const QDate& tag);
    void datenAufnehmen(const QuellDaten& daten);
    QUrl lottoUrl(const QString& pfad) const;

    Network& m_netz;
    AktualisierungsAuftrag m_auftrag;
    bool m_laeuft = false;
    bool m_fehlgeschlagen = false;
    QVector<TGewZahlen> m_historie;
    QVector<TQuoten> m_quotenDatei;
    QuellDaten m_quelle;
    QQueue<std::pair<QUrl, Verarbeitung>> m_warteschlange;
    QList<QPointer<Abruf>> m_laufend;
    int m_erledigt = 0;
    int m_gesamt = 0;
    QSet<qint64> m_bekannteTage;   // draw days the source already answered for
    QSet<qint64> m_gefragteTage;   // draws/{ms} asked for
    QSet<qint64> m_quotenGesucht;  // draws that want their real quotas
    TDate m_letzteLokale = 0;      // newest local draw; 0 without history
};

} // namespace kb
