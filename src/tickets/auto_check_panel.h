#pragma once

#include "auto_check.h"
#include "platform/services.h"

#include <QFrame>
#include <QFutureWatcher>

class QLabel;
class QPushButton;

namespace kb {

// The main window's compact view of the automatic check: whenever draws are added (and at
// start for draws not yet checked) every ticket of "Meine Scheine" whose period covers them is
// evaluated in the background.
class AutoPruefPanel final : public QFrame {
    Q_OBJECT
public:
    static constexpr int SichtbareZeilen = 2;

    explicit AutoPruefPanel(Dienste& dienste, QWidget* eltern = nullptr);
    ~AutoPruefPanel() override;

    // All lines of the last check (the label shows the first few).
    const QStringList& texte() const { return m_texte; }
    bool laeuft() const { return m_laeuft; }

public Q_SLOTS:
    void pruefen();

Q_SIGNALS:
    void meineScheineOeffnen();
    void pruefungFertig();

private:
    void fertig();
    void zeigen();

    Dienste& m_dienste;
    QLabel* LPruefung = nullptr;
    QPushButton* BMeineScheine = nullptr;
    QStringList m_texte;
    bool m_laeuft = false;
    bool m_nochmal = false; // draws came in while a check ran
    QFutureWatcher<std::pair<AutoPruefung, MeineScheine>>* m_waechter = nullptr;
};

} // namespace kb
