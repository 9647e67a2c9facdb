#pragma once

#include "main_window_settings.h"
#include "platform/services.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QPushButton;
class QToolBar;

namespace kb {

class AutomatischesUpdate;
class AutoPruefPanel;
class Fensterverwaltung;
class TFImport;
class Tippauswertung;
class ZiehungsPanel;

// The program's home: draw management on the left, ticket tabs on the right,
// tool bar and menus that open every other window.
class TFAuswertung : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int ClientBreite = 925;
    static constexpr int ClientHoehe = 679;
    static constexpr int HilfeKontext = 1020;

    TFAuswertung(Dienste& dienste, Fensterverwaltung& router, QWidget* eltern = nullptr);

    // Client area: everything below the menu bar.
    QSize clientGroesse() const;

    // Only the program proper, never tests or the self-test: the first start asks about the
    // automatic update, and the automatic check may run.
    void automatikErlauben() { m_automatik = true; }
    // The first-start steps wait for startablauf() (after the start window handed over) instead
    // of running when the window is first shown behind the start window.
    void startablaufAufschieben() { m_startablaufAufgeschoben = true; }
    // History first (the data set's, or the download offer), then the question about the
    // automatic update, then the check when it is on.
    void startablauf();
    AutomatischesUpdate* automatik() const { return m_auto; }

    // Enables the menu and tool-bar entries whose windows can be opened now.
    void routenAktualisieren();

    QAction* aktion(const QString& name) const { return m_aktionen.value(name); }
    Tippauswertung* tippauswertung() const { return Pright; }
    ZiehungsPanel* ziehungen() const { return m_ziehungen; }
    AutoPruefPanel* pruefPanel() const { return m_pruefPanel; }
    const AuswertungEinstellungen& einstellungen() const { return m_einstellungen; }

public Q_SLOTS:
    void BCloseClick();
    // "Sicherung wiederherstellen…": the list of backups of the draws and quotas.
    void SicherungClick();
    // "Ziehungen importieren…": one import window at a time.
    void ImportClick();
    TFImport* importFenster() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void menuUndWerkzeugleisteAnlegen();
    QList<QAction*> ziehungsAktionenAnlegen();
    QAction* neueAktion(const QString& name, const QString& text, const QString& ziel);

    Dienste& m_dienste;
    Fensterverwaltung& m_router;
    QToolBar* Tool1 = nullptr;
    ZiehungsPanel* m_ziehungen = nullptr; // the left column, "Pleft"
    QWidget* Pleft = nullptr;
    Tippauswertung* Pright = nullptr;
    QPushButton* BSchliessen = nullptr;
    AutoPruefPanel* m_pruefPanel = nullptr; // the automatic check of "Meine Scheine"
    QHash<QString, QAction*> m_aktionen;   // by object name
    QHash<QAction*, QString> m_ziele;      // action -> component name of the window it opens
    AuswertungEinstellungen m_einstellungen;
    bool m_ersteAnzeige = true;
    QPointer<TFImport> m_import;
    QLabel* LStand = nullptr; // one line on the state of the draws, bottom bar
    AutomatischesUpdate* m_auto = nullptr;
    bool m_automatik = false;
    bool m_startablaufAufgeschoben = false;
};

} // namespace kb
