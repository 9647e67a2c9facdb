#pragma once

#include "auto_update.h"
#include "platform/services.h"
#include "source_update.h"

#include <QObject>
#include <QPointer>

namespace kb {

// The check the program runs by itself: in the background, never with a message box. Its state is
// one line for the main window ("Stand 12.12.2026 – aktuell", "3 Ziehungen fehlen – Jetzt
// aktualisieren", "Offline – Stand 22.07.2026").
class AutomatischesUpdate final : public QObject {
    Q_OBJECT
public:
    AutomatischesUpdate(Dienste& dienste, QObject* eltern = nullptr);
    ~AutomatischesUpdate() override;

    // Asks the source of the settings when draws or real quotas are due and nothing runs yet.
    // True when a request went out.
    bool pruefen();
    bool laeuft() const { return m_lauf && m_lauf->laeuft(); }
    // The line as rich text; "Jetzt aktualisieren" links to the update window.
    QString zeile() const;

Q_SIGNALS:
    void zeileGeaendert(const QString& zeile);

private:
    void fertig(const AktualisierungsErgebnis& e);
    void melden(StandArt art, int konflikte = 0);

    Dienste& m_dienste;
    QPointer<Aktualisierung> m_lauf;
    StandArt m_art = StandArt::Ruhig;
    int m_konflikte = 0;
};

} // namespace kb
