#pragma once

#include "backup_list.h"
#include "platform/services.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace kb {

// "Sicherung wiederherstellen": the backups of the draw history and the quota file, newest
// first; the chosen one is put back after a question.
class TFSicherungen final : public QDialog {
    Q_OBJECT
public:
    explicit TFSicherungen(Dienste& dienste, QWidget* eltern = nullptr);

    const QVector<SicherungsEintrag>& eintraege() const { return m_eintraege; }

public Q_SLOTS:
    void BWiederherstellenClick();

private:
    void fuellen();

    Dienste& m_dienste;
    QTableWidget* G1 = nullptr;
    QPushButton* BWiederherstellen = nullptr;
    QVector<SicherungsEintrag> m_eintraege;
};

} // namespace kb
