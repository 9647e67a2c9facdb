#pragma once

#include "popularity_cache.h"

#include <QWidget>

class QLabel;
class QTableView;
template <class T> class QFutureWatcher;

namespace kb {

class Balkendiagramm;
class TexteModell;

// Statistics page "Beliebtheit": the numbers ordered by estimated popularity, the patterns the
// model found and its quality on held-out years. The model is learned on a worker thread.
class BeliebtheitsSeite final : public QWidget {
    Q_OBJECT
public:
    explicit BeliebtheitsSeite(QWidget* eltern = nullptr);

    // Learns anew from the program's current draws and quotas (kept when nothing changed).
    void aktualisieren();
    bool bereit() const { return m_bereit; }

Q_SIGNALS:
    void gefuellt();

private:
    void zeigen(const BeliebtheitPtr& b);

    QLabel* LGuete = nullptr;
    Balkendiagramm* m_diagramm = nullptr;
    QTableView* GZahlen = nullptr;
    QTableView* GMuster = nullptr;
    QLabel* LHinweis = nullptr;
    TexteModell* m_zahlen = nullptr;
    TexteModell* m_muster = nullptr;
    QFutureWatcher<BeliebtheitPtr>* m_waechter = nullptr;
    bool m_nochmal = false;
    bool m_bereit = false;
};

} // namespace kb
