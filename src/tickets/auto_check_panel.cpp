/*
 * Shows a one-label summary of the automatic ticket check next to a button that opens the ticket
 * list. Every change to the drawn numbers triggers pruefen, which reads the list from the settings
 * file and runs AutoPruefen on the thread pool with copies of the draws and quotas. fertig shows
 * the lines, then re-reads the settings and writes back only the advanced mark, new messages and
 * newly reported ends. m_laeuft and m_nochmal merge requests that arrive during a run into one
 * follow-up run.
 */
#include "auto_check_panel.h"

#include "core/date.h"
#include "core/program_state.h"
#include "statistics/draw_changes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <utility>

namespace kb {

AutoPruefPanel::AutoPruefPanel(Dienste& dienste, QWidget* eltern) : QFrame(eltern), m_dienste(dienste) {
    setObjectName(QStringLiteral("PMeineScheine"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 1, 4, 1);
    LPruefung = new QLabel(this);
    LPruefung->setObjectName(QStringLiteral("LPruefung"));
    LPruefung->setTextFormat(Qt::PlainText);
    LPruefung->setWordWrap(false);
    LPruefung->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(LPruefung, 1);
    BMeineScheine = new QPushButton(QStringLiteral("Meine Scheine..."), this);
    BMeineScheine->setObjectName(QStringLiteral("BMeineScheinePanel"));
    layout->addWidget(BMeineScheine);
    connect(BMeineScheine, &QPushButton::clicked, this, &AutoPruefPanel::meineScheineOeffnen);
    connect(&Ziehungsmeldungen::instanz(), &Ziehungsmeldungen::gewZahlenGeaendert, this, &AutoPruefPanel::pruefen);
    m_texte = {QStringLiteral("Meine Scheine: noch nicht geprüft")};
    // Shows a placeholder until the first check finishes.
    zeigen();
}

// Waits without stopping, so the worker has finished before the watcher and panel go away.
AutoPruefPanel::~AutoPruefPanel() {
    if (m_waechter)
        m_waechter->waitForFinished();
}

void AutoPruefPanel::pruefen() {
    // Requests made during a run collapse into one rerun started at the end of fertig.
    if (m_laeuft) {
        m_nochmal = true;
        return;
    }
    const MeineScheineGelesen g = MeineScheineLesen(IniDatei(zustand().einstellungenPfad()));
    // With no tickets, no thread starts and m_laeuft stays false.
    if (g.liste.scheine.isEmpty()) {
        m_texte = {QStringLiteral("Meine Scheine: noch keine Scheine eingetragen")};
        zeigen();
        return;
    }
    m_laeuft = true;
    // The watcher is created and connected once, then reused for every run.
    if (!m_waechter) {
        m_waechter = new QFutureWatcher<std::pair<AutoPruefung, MeineScheine>>(this);
        connect(m_waechter, &QFutureWatcher<std::pair<AutoPruefung, MeineScheine>>::finished, this,
                &AutoPruefPanel::fertig);
    }
    // std::floor drops any fractional part of the day value.
    const TDate heute = std::floor(ausQDate(m_dienste.uhr->jetzt().date()));
    // Copies are captured so the worker never reads the program state concurrently. The list is
    // returned with the result so that fertig resolves abgelaufen indices against the same list.
    m_waechter->setFuture(QtConcurrent::run([liste = g.liste, gew = zustand().GewZahlen, quoten = zustand().QuotenListe,
                                             heute] {
        return std::pair{AutoPruefen(liste, gew, quoten, heute), liste};
    }));
}

void AutoPruefPanel::fertig() {
    m_laeuft = false;
    const auto [p, liste] = m_waechter->result();
    const QStringList texte = AutoPruefungTexte(p, liste);
    // A check without news shows the last report again (also after a restart).
    m_texte = !texte.isEmpty()              ? texte
              : !liste.meldungen.isEmpty() ? liste.meldungen
                                            : QStringList{QStringLiteral("Meine Scheine: keine neuen Ziehungen")};
    zeigen();
    // The mark and the reported ends go back into the settings, whatever else changed there meanwhile.
    IniDatei ini(zustand().einstellungenPfad());
    MeineScheineGelesen aktuell = MeineScheineLesen(ini);
    // The settings are written only if the mark advanced, the messages changed or a new end was
    // flagged.
    bool geaendert = p.geprueftBis > aktuell.liste.geprueftBis;
    // An empty result does not overwrite the stored messages, which are shown again on checks
    // without news.
    if (!texte.isEmpty() && aktuell.liste.meldungen != texte) {
        aktuell.liste.meldungen = texte;
        geaendert = true;
    }
    aktuell.liste.geprueftBis = std::max(aktuell.liste.geprueftBis, p.geprueftBis);
    for (const int i : p.abgelaufen) {
        // Indices refer to the list copy used by the run, so the ticket is matched by path in the
        // freshly read list, which may differ.
        const QString pfad = liste.scheine.value(i).pfad;
        for (MeinSchein& m : aktuell.liste.scheine)
            if (m.pfad == pfad && !m.ablaufGemeldet) {
                m.ablaufGemeldet = true;
                geaendert = true;
            }
    }
    if (geaendert) {
        MeineScheineSchreiben(ini, aktuell.liste);
        if (const Status s = ini.speichern(); !s)
            m_texte.append(s.fehler());
    }
    Q_EMIT pruefungFertig();
    if (m_nochmal) {
        m_nochmal = false;
        pruefen();
    }
}

void AutoPruefPanel::zeigen() {
    // Shows at most SichtbareZeilen lines. With 5 texts and a limit of 3, the third line gets "
    // (+2 weitere)" and the tooltip keeps every line.
    QStringList sichtbar = m_texte.mid(0, SichtbareZeilen);
    if (m_texte.size() > SichtbareZeilen)
        sichtbar.last() += QStringLiteral("  (+%1 weitere)").arg(m_texte.size() - SichtbareZeilen);
    LPruefung->setText(sichtbar.join(QLatin1Char('\n')));
    LPruefung->setToolTip(m_texte.join(QLatin1Char('\n')));
}

} // namespace kb
