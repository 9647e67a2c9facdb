#pragma once

#include "my_tickets.h"
#include "platform/services.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace kb {

// The list of "Meine Scheine": file, play period and its state.
class MeineScheineModell final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit MeineScheineModell(QObject* eltern = nullptr) : QAbstractTableModel(eltern) {}
    void setzen(const QVector<MeinSchein>& scheine, TDate heute);
    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    QVector<MeinSchein> m_scheine;
    TDate m_heute = 0;
};

// "Meine Scheine": the ticket files the player plays, each with its play period. The list is
// saved in the settings at every change.
class TFMeineScheine : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientBreite = 760;
    static constexpr int ClientHoehe = 440;

    // tabOeffnen opens a ticket in a tab of the main window; bilanzOeffnen the balance window.
    TFMeineScheine(Dienste& dienste, std::function<void(const QString&)> tabOeffnen,
                   std::function<void()> bilanzOeffnen, QWidget* eltern = nullptr);

    // Adds a file with a period from the next draw day on (the tab's "Zu meinen Scheinen...").
    void dateiHinzufuegen(const QString& pfad);
    const MeineScheine& liste() const { return m_liste; }

public Q_SLOTS:
    void BHinzuClick();
    void BEntfernenClick();
    void BUebernehmenClick();
    void BSuchenClick();
    void BOeffnenClick();

Q_SIGNALS:
    void listeGeaendert();

private:
    void laden();
    bool speichern();
    void zeigen(int zeile);
    void auswahlGeaendert();
    int aktuelleZeile() const;
    TDate heute() const;

    Dienste& m_dienste;
    std::function<void(const QString&)> m_tabOeffnen;
    std::function<void()> m_bilanzOeffnen;
    MeineScheine m_liste;
    MeineScheineModell* m_modell = nullptr;
    QTableView* GScheine = nullptr;
    QLabel* LDatei = nullptr;
    QDateEdit* EAb = nullptr;
    QComboBox* CBArt = nullptr;
    QSpinBox* EAnzahl = nullptr;
    QCheckBox* cbEnde = nullptr;
    QDateEdit* EEnde = nullptr;
    QComboBox* CBTage = nullptr;
    QPushButton* BHinzu = nullptr;
    QPushButton* BEntfernen = nullptr;
    QPushButton* BUebernehmen = nullptr;
    QPushButton* BSuchen = nullptr;
    QPushButton* BOeffnen = nullptr;
    QPushButton* BBilanz = nullptr;
};

} // namespace kb
