/*
 * Background check for new draws and quotas that reports only through the status line. pruefen
 * decides whether a run is due and possible, then starts one shared Aktualisierung. fertig reloads
 * whatever files the run wrote before reporting. Every state change goes through melden, which
 * stores the kind and conflict count and emits the rebuilt line.
 */
#include "auto_check.h"

#include "core/draw_history.h"
#include "core/program_state.h"
#include "quotas/quota_file.h"
#include "statistics/draw_changes.h"

namespace kb {

AutomatischesUpdate::AutomatischesUpdate(Dienste& dienste, QObject* eltern) : QObject(eltern), m_dienste(dienste) {}

AutomatischesUpdate::~AutomatischesUpdate() {
    // A check still running is dropped: it writes nothing once cancelled.
    if (m_lauf) {
        // Disconnecting first keeps the cancelled run from calling fertig on an object being
        // destroyed.
        m_lauf->disconnect(this);
        m_lauf->abbrechen();
    }
}

QString AutomatischesUpdate::zeile() const {
    const Programmzustand& z = zustand();
    // The draw state is recomputed from the loaded data and the clock on each call; only the kind
    // and conflict count are stored.
    return StandZeile(ZiehungsStandErmitteln(z.GewZahlen, z.QuotenListe, m_dienste.uhr->jetzt()), m_art,
                      m_konflikte, true);
}

void AutomatischesUpdate::melden(StandArt art, int konflikte) {
    m_art = art;
    m_konflikte = konflikte;
    Q_EMIT zeileGeaendert(zeile());
}

bool AutomatischesUpdate::pruefen() {
    // A run already in progress returns false without changing the line.
    if (laeuft())
        return false;
    const Programmzustand& z = zustand();
    if (!ZiehungsStandErmitteln(z.GewZahlen, z.QuotenListe, m_dienste.uhr->jetzt()).faellig()) {
        melden(StandArt::Ruhig);
        return false;
    }
    const UpdateEinstellungen einst = UpdateEinstellungen::lesen(IniDatei(z.einstellungenPfad()));
    AktualisierungsAuftrag auftrag;
    auftrag.quelle = einst.quelle;
    auftrag.adresse = einst.adresse(einst.quelle, z.DatensatzPfad);
    auftrag.datenPfad = z.DatenPfad;
    auftrag.heute = m_dienste.uhr->heute();
    // A file URL (the bundled data set) needs no connection.
    if (auftrag.adresse.scheme() != QLatin1String("file") && !m_dienste.netz->online()) {
        melden(StandArt::Offline);
        return false;
    }
    // The stored limit is in seconds, the network service takes milliseconds.
    m_dienste.netz->zeitlimitSetzen(einst.zeitlimit * 1000);
    // The run object is created once and reused; m_lauf is a QPointer, so a deleted run is
    // recreated here.
    if (!m_lauf) {
        m_lauf = new Aktualisierung(*m_dienste.netz, this);
        connect(m_lauf, &Aktualisierung::fertig, this, &AutomatischesUpdate::fertig);
    }
    melden(StandArt::Laeuft);
    m_lauf->starten(auftrag);
    return true;
}

void AutomatischesUpdate::fertig(const AktualisierungsErgebnis& e) {
    using Art = AktualisierungsErgebnis::Art;
    // Files are reloaded before melden, so the line is built from the new draws and quotas.
    if (e.quoGeschrieben)
        (void)QuotenListeLaden(zustand().DatenPfad + QuoDateiName, zustand().QuotenListe);
    // The file was written; if it cannot be read back, the windows keep what they show.
    if (e.gzGeschrieben)
        (void)GewZahlenNeuLaden(zustand().DatenPfad + GZDateiName);
    switch (e.art) {
    case Art::Fertig:
    // A cancelled run reports like a finished one.
    case Art::Abgebrochen:
        melden(StandArt::Ruhig);
        break;
    case Art::Konflikte:
        // Draw and quota conflicts are added into one count.
        melden(StandArt::Konflikte, e.ziehungen.offeneKonflikte() + e.quoten.offeneKonflikte());
        break;
    case Art::Fehler:
        // A failed run is shown as offline.
        melden(StandArt::Offline);
        break;
    }
}

} // namespace kb
