/*
 * Declares the balance window and its table model. BilanzModell holds a shared TextTabelle and
 * serves it to a QTableView. TFBilanz takes the chosen tickets and a period, runs the calculation
 * through a QFutureWatcher that yields a BilanzErgebnis, and keeps the last result for the table,
 * the two charts, the exports and printing. m_laeuft and the shared abort flag connect a running
 * calculation to the Berechnen and Abbrechen slots.
 */
#pragma once

#include "balance.h"
#include "platform/services.h"

#include <QAbstractTableModel>
#include <QFutureWatcher>
#include <QWidget>

#include <atomic>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;

namespace kb {

class JahresBalken;
class VerlaufDiagramm;

// Per ticket and the sum as one table; the last row is the sum.
class BilanzModell final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit BilanzModell(QObject* eltern = nullptr) : QAbstractTableModel(eltern) {}
    // Takes shared ownership of the table, so copying the pointer into the model never copies the
    // table itself.
    void setzen(std::shared_ptr<TextTabelle> tabelle);
    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    std::shared_ptr<TextTabelle> m_tabelle;
};

// "Bilanz": stake against wins for the chosen tickets, over their play periods or a period
// chosen freely; runs in the background, exports and prints.
class TFBilanz : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientBreite = 960;
    static constexpr int ClientHoehe = 640;

    explicit TFBilanz(Dienste& dienste, QWidget* eltern = nullptr);
    ~TFBilanz() override;

    // Returned by reference, so callers read the member directly rather than a copy.
    const BilanzErgebnis& ergebnis() const { return m_ergebnis; }
    bool laeuft() const { return m_laeuft; }

Q_SIGNALS:
    // A run ended, finished or stopped.
    void rechnungFertig();

public Q_SLOTS:
    void BBerechnenClick();
    void BAbbrechenClick();
    void BDateiClick();
    void BCSVClick();
    void BExcelClick();
    void BDruckenClick();
    void BPreiseClick();
    void scheineLaden();

private:
    void fertig();
    void diagrammeZeigen(int zeile);
    QString zeitraumText() const;

    Dienste& m_dienste;
    QListWidget* LScheine = nullptr;
    QPushButton* BDatei = nullptr;
    QRadioButton* RBSpielzeit = nullptr;
    QRadioButton* RBZeitraum = nullptr;
    QDateEdit* EVon = nullptr;
    QDateEdit* EBis = nullptr;
    QComboBox* CBTage = nullptr;
    QPushButton* BBerechnen = nullptr;
    QPushButton* BAbbrechen = nullptr;
    QProgressBar* PBFortschritt = nullptr;
    QTableView* GBilanz = nullptr;
    BilanzModell* m_modell = nullptr;
    QLabel* LPreise = nullptr;
    VerlaufDiagramm* DVerlauf = nullptr;
    JahresBalken* DJahre = nullptr;
    QPushButton* BCSV = nullptr;
    QPushButton* BExcel = nullptr;
    QPushButton* BDrucken = nullptr;
    QPushButton* BPreise = nullptr;

    PreisEinstellungen m_preise;
    PreisEinstellungen m_preiseDerRechnung;
    QString m_zeitraumDerRechnung;
    BilanzErgebnis m_ergebnis;
    bool m_laeuft = false;
    // Shared ownership keeps the flag alive for every holder of a copy, even after the widget is
    // gone. std::atomic lets one thread set it while another reads it.
    std::shared_ptr<std::atomic<bool>> m_abbruch;
    QFutureWatcher<BilanzErgebnis>* m_waechter = nullptr;
};

} // namespace kb
