#pragma once

#include "draw_merge.h"

#include <QWidget>

class QTableWidget;
class QPushButton;

namespace kb {

// The draws and quotas on which the source and the local history disagree, both versions side by
// side, with a choice per row and for all. Nothing is written until "Übernehmen"; closing the
// window keeps everything as it is.
class TFKonflikte final : public QWidget {
    Q_OBJECT
public:
    inline static const QString TextMeine = QStringLiteral("Meine behalten");
    inline static const QString TextQuelle = QStringLiteral("Quelle übernehmen");

    TFKonflikte(const QString& quelle, const QVector<ZiehungsKonflikt>& ziehungen,
                const QVector<QuotenKonflikt>& quoten, const QLocale& locale, QWidget* eltern = nullptr);

    // The choices as they stand: one per date, none left open.
    MischRegeln regeln() const;

public Q_SLOTS:
    void BAlleMeineClick();
    void BAlleQuelleClick();
    void BOKClick();

Q_SIGNALS:
    void entschieden(const kb::MischRegeln& regeln);
    // Closed without "Übernehmen".
    void verworfen();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void alleSetzen(int wahl);

    QTableWidget* GKonflikte = nullptr;
    QVector<qint64> m_tage; // per row
    bool m_entschieden = false;
};

} // namespace kb
