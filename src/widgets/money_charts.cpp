/*
 * Draws two hand-painted money charts: a step line of stake and winnings over draw dates, and
 * paired bars per year. Each widget stores the data it is given and schedules a repaint. In
 * paintEvent it first finds the largest value, which the shared rahmen helper uses for the scale
 * label and to size the plot area. The chart then scales every value against that maximum. Stake
 * is red and winnings green in every chart and legend.
 */
#include "money_charts.h"

#include <QDate>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kb {

QColor EinsatzFarbe() {
    return {210, 60, 50};
}
QColor GewinnFarbe() {
    return {30, 150, 60};
}

namespace {
// Frame, title and legend; returns the plot area.
QRectF rahmen(QPainter& p, const QWidget& w, const QString& titel, double hoechst) {
    p.fillRect(w.rect(), w.palette().color(QPalette::Base));
    p.setPen(w.palette().color(QPalette::Mid));
    p.drawRect(w.rect().adjusted(0, 0, -1, -1));
    QFont f = w.font();
    f.setPointSize(7);
    p.setFont(f);
    const int h = p.fontMetrics().height();
    p.setPen(w.palette().color(QPalette::Text));
    p.drawText(QRect(4, 1, w.width() - 8, h), Qt::AlignLeft | Qt::AlignVCenter, titel);
    // Legend at the right of the title line.
    int x = w.width() - 4;
    // Works right to left: each text sits left of the previous entry, with its 8-pixel swatch
    // starting 12 pixels before the text and a further 10-pixel gap, so "Gewinn" ends up
    // rightmost.
    for (const auto& [text, farbe] : {std::pair{QStringLiteral("Gewinn"), GewinnFarbe()},
                                      std::pair{QStringLiteral("Einsatz"), EinsatzFarbe()}}) {
        const int breite = p.fontMetrics().horizontalAdvance(text);
        x -= breite;
        p.setPen(w.palette().color(QPalette::Text));
        p.drawText(QRect(x, 1, breite, h), Qt::AlignLeft | Qt::AlignVCenter, text);
        x -= 12;
        p.fillRect(QRect(x, 1 + h / 2 - 3, 8, 6), farbe);
        x -= 10;
    }
    const QLocale de(QLocale::German, QLocale::Germany);
    // Only the top of the scale is labelled, in German format without decimals: 12345.6 becomes
    // "12.346 €".
    const QString skala = de.toString(hoechst, 'f', 0) + QStringLiteral(" €");
    // The left margin fits that label plus 8 pixels; the plot starts a text line plus 6 pixels
    // down and leaves a text line plus 4 pixels below for the date or year labels.
    const int links = p.fontMetrics().horizontalAdvance(skala) + 8;
    const QRectF flaeche(links, h + 6, w.width() - links - 6, w.height() - 2 * h - 10);
    p.setPen(w.palette().color(QPalette::Mid));
    p.drawLine(flaeche.bottomLeft(), flaeche.bottomRight());
    p.drawLine(flaeche.bottomLeft(), flaeche.topLeft());
    p.setPen(w.palette().color(QPalette::Text));
    p.drawText(QRectF(2, flaeche.top() - h / 2.0, links - 6, h), Qt::AlignRight | Qt::AlignVCenter, skala);
    p.drawText(QRectF(2, flaeche.bottom() - h / 2.0, links - 6, h), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("0"));
    return flaeche;
}
} // namespace

VerlaufDiagramm::VerlaufDiagramm(const QString& titel, QWidget* eltern) : QWidget(eltern), m_titel(titel) {
    setMinimumHeight(140);
}

void VerlaufDiagramm::setzePunkte(QVector<Punkt> punkte) {
    m_punkte = std::move(punkte);
    update();
}

void VerlaufDiagramm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Starting at 1 keeps the divisor above zero when there are no points or every value is zero
    // or less.
    double hoechst = 1;
    for (const Punkt& pt : m_punkte)
        hoechst = std::max({hoechst, pt.einsatz, pt.gewinn});
    const QRectF f = rahmen(p, *this, m_titel, hoechst);
    if (m_punkte.isEmpty())
        return;
    const qint64 von = m_punkte.constFirst().datum.toJulianDay();
    // The time axis runs from the first to the last point's date and spans at least one day, so
    // one point, or points on a single date, never divide by zero.
    const qint64 bis = std::max(m_punkte.constLast().datum.toJulianDay(), von + 1);
    const auto x = [&](const QDate& d) { return f.left() + f.width() * double(d.toJulianDay() - von) / double(bis - von); };
    const auto y = [&](double wert) { return f.bottom() - f.height() * wert / hoechst; };
    for (const bool gewinn : {false, true}) {
        QPainterPath pfad;
        // Steps: a value holds until the next draw.
        double vorher = 0;
        // Each series starts at zero on the first date. For every point the path runs flat at the
        // previous value and then vertically to the new one. Values 5 then 8 rise from 0 to 5 at
        // the first date, stay at 5 until the second and climb to 8 there.
        pfad.moveTo(x(m_punkte.constFirst().datum), y(0));
        for (const Punkt& pt : m_punkte) {
            const double wert = gewinn ? pt.gewinn : pt.einsatz;
            pfad.lineTo(x(pt.datum), y(vorher));
            pfad.lineTo(x(pt.datum), y(wert));
            vorher = wert;
        }
        p.setPen(QPen(gewinn ? GewinnFarbe() : EinsatzFarbe(), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pfad);
    }
    QFont fo = font();
    fo.setPointSize(7);
    p.setFont(fo);
    p.setPen(palette().color(QPalette::Text));
    const int h = p.fontMetrics().height();
    // Only the first and last dates are labelled, each in half the axis width.
    p.drawText(QRectF(f.left(), f.bottom() + 2, f.width() / 2, h), Qt::AlignLeft,
               m_punkte.constFirst().datum.toString(QStringLiteral("dd.MM.yyyy")));
    p.drawText(QRectF(f.center().x(), f.bottom() + 2, f.width() / 2, h), Qt::AlignRight,
               m_punkte.constLast().datum.toString(QStringLiteral("dd.MM.yyyy")));
}

JahresBalken::JahresBalken(const QString& titel, QWidget* eltern) : QWidget(eltern), m_titel(titel) {
    setMinimumHeight(140);
}

void JahresBalken::setzeJahre(QVector<Jahr> jahre) {
    m_jahre = std::move(jahre);
    update();
}

void JahresBalken::paintEvent(QPaintEvent*) {
    QPainter p(this);
    double hoechst = 1;
    for (const Jahr& j : m_jahre)
        hoechst = std::max({hoechst, j.einsatz, j.gewinn});
    const QRectF f = rahmen(p, *this, m_titel, hoechst);
    if (m_jahre.isEmpty())
        return;
    // Each year gets an equal slot. Stake fills its left part and winnings the right, each half a
    // slot less 1 pixel wide but at least 1.
    const double breite = f.width() / m_jahre.size();
    QFont fo = font();
    fo.setPointSize(7);
    p.setFont(fo);
    const int h = p.fontMetrics().height();
    // Year labels only where they fit.
    const int jedes = std::max(1, int(std::ceil(p.fontMetrics().horizontalAdvance(QStringLiteral("8888 ")) / breite)));
    for (qsizetype i = 0; i < m_jahre.size(); ++i) {
        const Jahr& j = m_jahre[i];
        const double links = f.left() + i * breite;
        const double halb = std::max(1.0, breite / 2 - 1);
        for (const bool gewinn : {false, true}) {
            const double wert = gewinn ? j.gewinn : j.einsatz;
            // Negative values count as zero, and every bar is at least 1 pixel tall, so a year
            // without stake or winnings still shows a line.
            const double hoehe = f.height() * std::max(wert, 0.0) / hoechst;
            p.fillRect(QRectF(links + 0.5 + (gewinn ? halb : 0), f.bottom() - hoehe, halb, std::max(hoehe, 1.0)),
                       gewinn ? GewinnFarbe() : EinsatzFarbe());
        }
        if (i % jedes == 0) {
            p.setPen(palette().color(QPalette::Text));
            // The label box spans jedes slots, the room left free before the next label.
            p.drawText(QRectF(links, f.bottom() + 2, breite * jedes, h), Qt::AlignLeft, QString::number(j.jahr));
        }
    }
}

} // namespace kb
