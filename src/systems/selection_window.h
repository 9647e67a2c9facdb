/*
 * Declares the system selection window as a QWidget of fixed client size with a help context
 * number. It keeps references to the services and the window router for its whole lifetime, so
 * both must outlive the window. Public slots carry the button, slider and checkbox handlers, and
 * the current Systemauswahl and system list are exposed read-only. Private helpers build the
 * filter area and the forming page, while raw child-widget pointers start null until the window
 * creates its widgets.
 */
#pragma once

#include "expansion.h"
#include "platform/services.h"
#include "system_filter.h"

#include <QVector>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QToolButton;

namespace kb {

class Fensterverwaltung;
class NavigationsLeiste;
class SystemtestSeite;
class TippreihenGitter;
class ZahlKachelFeld;
class Zahlenpad;

// System selection: filter the catalogue, choose a system, choose the numbers, form and save
// the tip rows, and test the system's coverage.
class TFSystemwahl final : public QWidget {
    Q_OBJECT
public:
    // Fixed size of the client area together with the help context number, all compile-time
    // constants that callers can read without an instance.
    static constexpr int ClientBreite = 996;
    static constexpr int ClientHoehe = 720;
    static constexpr int HilfeKontext = 1070;

    // Both the services and the router are held as references, not copied, so the caller keeps
    // ownership and must keep them alive.
    TFSystemwahl(Dienste& dienste, Fensterverwaltung& router, QWidget* eltern = nullptr);

    // Returns a reference to the member itself, so callers see later changes to the selection.
    const Systemauswahl& auswahl() const { return m_auswahl; }
    const QVector<int>& ListenSysteme() const { return m_listenSysteme; }
    // The page pointer starts null and returns whatever the window has stored in m_test, so
    // callers must check it.
    SystemtestSeite* testSeite() const { return m_test; }
    // Unlike the accessors above, this returns a FilterWerte by value rather than a reference to a
    // member.
    FilterWerte filterWerte() const;

Q_SIGNALS:
    // A CSV save or spreadsheet export has finished (ok: it worked).
    void hintergrundFertig(bool ok);

public Q_SLOTS:
    void BFilternClick();
    void BFilternExClick();
    void l1ListBoxClick();
    void Slider1Change(int wert);
    void Slider3Change(int wert);
    void Slider4Change(int wert);
    void Slider5Change(int wert);
    void cb1Click();
    void cb3Click();
    void cb4Click();
    void cb5Click();
    void cbNurClick();
    void BInfo3Click();
    void BInfo4Click();
    void BLotUrClick(int zahl);
    void BZufallClick();
    void BLoeschenClick();
    // The only slot that returns a value; its parameter controls whether the tip-row table is
    // filled as part of applying the system.
    bool SystemAnwenden(bool tabelleFuellen);
    void BTRBildenClick();
    void bsSkinSpeedButton5Click(); // "Verteilung anzeigen"
    void BZumTestClick();
    void BSpeichernClick();
    void BCSVClick();
    void bsSkinSpeedButton6Click(); // spreadsheet export
    void Image3Click();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void FormCreate();
    QWidget* filterAnlegen();
    QWidget* bildenSeiteAnlegen();
    void FormShow();
    void FormCloseQuery();
    void festeReihenzahlPruefen();
    void egalAnzeigen(QCheckBox* box, QSlider* slider, QLabel* label);
    void zahlenAnzeigen();
    void anzeigeLeeren();
    void zaehlerFaerben(bool nachListenwahl);
    void systemGewaehlt(int position);

    Dienste& m_dienste;
    Fensterverwaltung& m_router;
    Systemauswahl m_auswahl;
    QVector<int> m_listenSysteme;
    // Both flags start false and are set only by the window's own code.
    bool m_gezeigt = false;
    bool m_reihenFest = false;

    NavigationsLeiste* m_navigation = nullptr;
    QSlider* Slider1 = nullptr;
    QSlider* Slider3 = nullptr;
    QSlider* Slider4 = nullptr;
    QSlider* Slider5 = nullptr;
    QLabel* LSlider1 = nullptr;
    QLabel* LSlider3 = nullptr;
    QLabel* LSlider4 = nullptr;
    QLabel* LSlider5 = nullptr;
    QCheckBox* cb1 = nullptr;
    QCheckBox* cb3 = nullptr;
    QCheckBox* cb4 = nullptr;
    QCheckBox* cb5 = nullptr;
    QCheckBox* cbNur = nullptr;
    // Two radio buttons per group, value-initialised to null pointers by the empty braces.
    QRadioButton* Radio3[2] = {};
    QRadioButton* Radio5[2] = {};
    QToolButton* BInfo3 = nullptr;
    QToolButton* BInfo4 = nullptr;
    QLabel* LHinweis4 = nullptr;
    QLabel* LSysAnz = nullptr;
    QListWidget* l1 = nullptr;
    QLabel* Img1 = nullptr;
    QLabel* LSysBeschreibung = nullptr;

    QTabWidget* PC1 = nullptr;
    QLabel* PWZ = nullptr;
    QLabel* PBZ2 = nullptr;
    QLabel* PWZ2 = nullptr;
    QComboBox* CMeiden = nullptr; // "Beliebte Reihen meiden" for the random choice
    QLabel* PBZ3 = nullptr;
    Zahlenpad* m_zahlen = nullptr;
    ZahlKachelFeld* P1 = nullptr;
    TippreihenGitter* G1 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* LDatei = nullptr;
    QLineEdit* ESZ = nullptr;
    QPushButton* BCSV = nullptr;
    QPushButton* m_excel = nullptr;
    // Same pointer that testSeite() hands out.
    SystemtestSeite* m_test = nullptr;
};

} // namespace kb
