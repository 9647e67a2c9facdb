#pragma once

#include "platform/services.h"
#include "prices.h"

#include <QDialog>

class QLineEdit;
class QTableWidget;

namespace kb {

// The price table and the handling fee, edited and checked before anything is saved.
class TFPreise : public QDialog {
    Q_OBJECT
public:
    TFPreise(Dienste& dienste, const PreisEinstellungen& preise, QWidget* eltern = nullptr);
    // After "OK": the checked values, already saved in the settings.
    const PreisEinstellungen& preise() const { return m_preise; }

public Q_SLOTS:
    void BOkClick();

private:
    Dienste& m_dienste;
    PreisEinstellungen m_preise;
    QTableWidget* GPreise = nullptr;
    QLineEdit* EGebuehr = nullptr;
};

} // namespace kb
