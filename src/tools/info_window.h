#pragma once

#include "platform/services.h"

#include <QWidget>

class QLabel;

namespace kb {

// Program information: version, the draws at hand, the libraries and where the data come from.
class TFInfo : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientBreite = 400;
    static constexpr int ClientHoehe = 300;
    static constexpr int HilfeKontext = 1130;

    explicit TFInfo(Dienste& dienste, QWidget* eltern = nullptr);

    // The lines below the version, from the state of now.
    static QStringList fakten();
    // QUELLEN.md of the data set beside the program; empty without a data set.
    static QString quellenDatei();

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    Dienste& m_dienste;
    QLabel* m_quellen = nullptr;
};

} // namespace kb
