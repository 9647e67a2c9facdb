#pragma once

#include <QDate>
#include <QString>
#include <QVector>
#include <QWidget>

namespace kb {

// Two money series over time: cumulative stake against cumulative wins.
class VerlaufDiagramm final : public QWidget {
    Q_OBJECT
public:
    struct Punkt {
        QDate datum;
        double einsatz = 0; // euros
        double gewinn = 0;
    };
    explicit VerlaufDiagramm(const QString& titel, QWidget* eltern = nullptr);
    void setzePunkte(QVector<Punkt> punkte);
    const QVector<Punkt>& punkte() const { return m_punkte; }
    QSize sizeHint() const override { return {360, 180}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_titel;
    QVector<Punkt> m_punkte;
};

// A pair of bars per year: stake and wins.
class JahresBalken final : public QWidget {
    Q_OBJECT
public:
    struct Jahr {
        int jahr = 0;
        double einsatz = 0; // euros
        double gewinn = 0;
    };
    explicit JahresBalken(const QString& titel, QWidget* eltern = nullptr);
    void setzeJahre(QVector<Jahr> jahre);
    const QVector<Jahr>& jahre() const { return m_jahre; }
    QSize sizeHint() const override { return {360, 180}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_titel;
    QVector<Jahr> m_jahre;
};

// The colours both charts and their legends share.
QColor EinsatzFarbe();
QColor GewinnFarbe();

} // namespace kb
