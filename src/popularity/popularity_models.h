#pragma once

#include "popularity.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <QStringList>
#include <QVector>

namespace kb {

// Rows of the popularity page, as cell texts.
// The 49 numbers from the most popular on: Rang, Zahl, effect on the quota of 3 Richtige.
QVector<QStringList> BeliebtheitZahlenZeilen(const Beliebtheit& b, const QLocale& locale);
// The patterns the model kept with their effect per pair, then the birthday numbers' effect per
// number (a consequence of the numbers' own effects).
QVector<QStringList> BeliebtheitMusterZeilen(const Beliebtheit& b, const QLocale& locale);
// An effect factor as a signed percentage: 0.77 -> "−23,0 %".
QString EffektText(double faktor, const QLocale& locale);

// A read-only table of texts with fixed headings; columns after the first are right-aligned.
class TexteModell final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TexteModell(QStringList koepfe, QObject* eltern = nullptr);

    void setzen(QVector<QStringList> zeilen);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    QStringList m_koepfe;
    QVector<QStringList> m_zeilen;
};

} // namespace kb
