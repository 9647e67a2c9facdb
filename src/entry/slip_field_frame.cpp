/*
 * Draws one field of the paper system slip and mirrors a field's state on it with clickable
 * crosses. SystemfeldBild paints the fixed picture: the 49 number boxes, the tinted system area
 * with its 18 boxes, and the footer band with the field number. TFfrSysSchein puts that picture
 * above a row with the marked count and a delete button. It also covers the picture with the
 * transparent Panel1, whose left clicks it reports in slip coordinates. anzeigen then adds or
 * removes TKreuz labels, kept by tag in m_kreuze, so that the crosses match a SystemFeldStand;
 * each TKreuz reports its own tag when clicked.
 */
#include "slip_field_frame.h"

#include "systems/catalogue_table.h"
#include "widgets/icons.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace kb {

namespace {

// The print colour of a real slip: red-orange lines and figures on white paper.
const QColor SchreinRot(228, 80, 38);
const QColor SchreinTon(253, 232, 222);

// Sets the size in pixels rather than points, so the figures keep to the fixed pixel layout of the
// boxes. The size is rounded, so schrift(9.5) gives 10 pixels. The sans-serif hint picks a similar
// face when Arial is missing.
QFont schrift(qreal pixel, bool fett = false) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(qRound(pixel));
    f.setBold(fett);
    return f;
}

// Text centred on mitte, squeezed horizontally when it is wider than breite.
void textEingepasst(QPainter& p, const QPointF& mitte, qreal breite, const QString& text) {
    // Builds a rectangle of the full text width centred on the origin after translating to mitte,
    // then scales only x. Example: a text 30 pixels wide in a breite of 20 gets the factor 0.667
    // and fills 20 pixels. save and restore keep the scale from reaching later drawing.
    const QFontMetricsF fm(p.font());
    const qreal w = fm.horizontalAdvance(text);
    const qreal faktor = w > breite ? breite / w : 1.0;
    p.save();
    p.translate(mitte);
    p.scale(faktor, 1.0);
    const QRectF r(-w / 2, -fm.height() / 2, w, fm.height());
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

// "Kreuz" followed by field × 100 and the number, or by field × 1000 and the system code.
QString kreuzName(int tag) {
    // Examples: tag 305 gives divisor 100, so 300 then 5, making "Kreuz3005". Tag 1012 gives
    // divisor 1000, so 1000 then 12, making "Kreuz100012".
    const int teiler = tag > 1000 ? 1000 : 100;
    return QStringLiteral("Kreuz") + QString::number(tag / teiler * teiler) + QString::number(tag % teiler);
}

// The width is KastenGroesse - 1. For a box at x = 10 the outline runs from 10.5 to 25.5, so a
// 1-pixel pen fills pixels 10 to 25, which is exactly the 16 pixels of the box.
QRectF kastenRechteck(const QPoint& kasten) {
    // Half a pixel inside, so a 1-pixel line covers whole pixels at 100 %.
    return QRectF(kasten.x() + 0.5, kasten.y() + 0.5, KastenGroesse - 1, KastenGroesse - 1);
}

} // namespace

// A blue 14-point "x" of fixed size. Its tag is kept in m_tag for the click signal and is also set
// as the dynamic property "tag".
TKreuz::TKreuz(int tag, QWidget* eltern) : QLabel(QStringLiteral("x"), eltern), m_tag(tag) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(14);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(pal);
    setFixedSize(Groesse, Groesse);
    setCursor(Qt::PointingHandCursor);
    setProperty("tag", tag);
}

void TKreuz::paintEvent(QPaintEvent*) {
    // The glyph's own outline is centred, not its line box: a 14-point "x" fills the 13 x 13 label.
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    // tightBoundingRect is measured from the baseline, and drawText with a point puts the baseline
    // there. Shifting by the label centre minus the glyph centre therefore puts the glyph's middle
    // on the label's middle.
    const QRectF glyphe = QFontMetricsF(font()).tightBoundingRect(text());
    const QPointF versatz = QRectF(rect()).center() - glyphe.center();
    p.drawText(versatz, text());
}

void TKreuz::mousePressEvent(QMouseEvent* e) {
    // Only the left button reports the tag; other buttons emit nothing.
    if (e->button() == Qt::LeftButton)
        Q_EMIT geklickt(m_tag);
}

SystemfeldBild::SystemfeldBild(int feld, QWidget* eltern) : QWidget(eltern), m_feld(feld) {
    setFixedSize(FeldBildBreite, FeldBildHoehe);
}

// The translation moves slip coordinates down by BildRandOben, so the top row of number boxes at y
// = -3 shows whole. The pen is not cosmetic, so its width follows the painter's transform.
void SystemfeldBild::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rect(), Qt::white);
    p.translate(0, BildRandOben);
    QPen linie(SchreinRot, 1);
    linie.setCosmetic(false);
    p.setPen(linie);

    // Number boxes with their figures.
    p.setFont(schrift(9.5));
    for (int n = 1; n <= MaxZahl; ++n) {
        const QRectF r = kastenRechteck(ZahlKasten(n));
        p.drawRect(r);
        // The figure's rectangle starts one pixel lower than the box, which moves the centred
        // number down by half a pixel.
        p.drawText(r.adjusted(0, 1, 0, 0), Qt::AlignCenter, QString::number(n));
    }
    // The half-pixel y keeps the 1-pixel separator between numbers and systems on a single row of
    // pixels.
    p.drawLine(QPointF(2, 151.5), QPointF(FeldBildBreite - 2, 151.5));

    // System area on a light tint, as printed on the slip.
    p.fillRect(QRectF(1, 153, FeldBildBreite - 2, 156), SchreinTon);
    p.setFont(schrift(8, true));
    p.drawText(QRectF(5, 155, 120, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Vollsysteme"));
    p.drawText(QRectF(5, 207, 120, 12), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Teilsysteme (VEW)"));
    p.drawLine(QPointF(2, 203.5), QPointF(FeldBildBreite - 2, 203.5));

    for (int code = 1; code <= ScheinSystemAnzahl; ++code) {
        const QPoint k = SystemKasten(code);
        const QRectF r = kastenRechteck(k);
        // Each system box is filled white first, so it stands out against the tint.
        p.fillRect(r, Qt::white);
        p.drawRect(r);
        // Full systems are named under their boxes; reduced systems above theirs, numbers over
        // rows ("10" over "15"), which stays legible in the narrow column.
        const QString name = QString::fromLatin1(ScheinSysteme[static_cast<std::size_t>(code - 1)].Name);
        const qreal mitte = k.x() + KastenGroesse / 2.0;
        p.setFont(schrift(8));
        // Codes 1 to 6 put the name 6 pixels below the box. The other codes split the name at '/'
        // into two lines above the box, with a 10-pixel fraction bar between them. When a name has
        // no '/', value(1) is empty and the lower line stays blank.
        if (code <= 6) {
            textEingepasst(p, QPointF(mitte, k.y() + KastenGroesse + 6), 20, name);
        } else {
            const QStringList teile = name.split(QLatin1Char('/'));
            textEingepasst(p, QPointF(mitte, k.y() - 14), 20, teile.value(0));
            textEingepasst(p, QPointF(mitte, k.y() - 5), 20, teile.value(1));
            p.drawLine(QPointF(mitte - 5, k.y() - 9.5), QPointF(mitte + 5, k.y() - 9.5));
        }
    }

    // Footer band with the field number, and the field's outline.
    const qreal fuss = FeldBildHoehe - 310 - BildRandOben;
    // The footer height is 335 - 310 - 4 = 21. In widget pixels the band covers y 313 to 333,
    // which leaves row 334 for the outline.
    p.fillRect(QRectF(1, 309, FeldBildBreite - 2, fuss), SchreinRot);
    p.setPen(Qt::white);
    p.setFont(schrift(11, true));
    p.drawText(QRectF(0, 309, FeldBildBreite, fuss), Qt::AlignCenter, QStringLiteral("Feld %1").arg(m_feld));
    // The outline is drawn without the translation, so it frames the whole widget, top margin
    // included.
    p.resetTransform();
    p.setPen(linie);
    p.drawRect(QRectF(0.5, 0.5, FeldBildBreite - 1, FeldBildHoehe - 1));
}

// Panel1 is a child of the picture and covers all of it, and this frame filters its events.
// Crosses made later are also children of the picture and are raised above Panel1, so a click on a
// cross reaches that cross and not Panel1.
TFfrSysSchein::TFfrSysSchein(int feld, QWidget* eltern) : QFrame(eltern), m_feld(feld) {
    setObjectName(QStringLiteral("Feld%1").arg(feld));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);

    m_bild = new SystemfeldBild(feld, this);
    m_bild->setObjectName(QStringLiteral("Image1"));
    l->addWidget(m_bild);
    Panel1 = new QWidget(m_bild);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, FeldBildBreite, FeldBildHoehe);
    Panel1->setCursor(Qt::PointingHandCursor);
    Panel1->installEventFilter(this);

    auto* zeile = new QHBoxLayout;
    zeile->setContentsMargins(6, 0, 4, 0);
    zeile->addWidget(new QLabel(QStringLiteral("Gewählt:"), this));
    PStand = new QLabel(QStringLiteral("0"), this);
    PStand->setObjectName(QStringLiteral("PStand"));
    PStand->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PStand->setAlignment(Qt::AlignCenter);
    PStand->setFixedSize(34, 20);
    PStand->setAutoFillBackground(true);
    zeile->addWidget(PStand);
    zeile->addStretch(1);
    BDel = new QToolButton(this);
    BDel->setObjectName(QStringLiteral("BDel"));
    BDel->setIcon(symbolIcon(Symbol::Loeschen));
    BDel->setAutoRaise(true);
    BDel->setToolTip(QStringLiteral("Feld %1 löschen").arg(feld));
    // The delete button only forwards its click as leerenGeklickt; the emptying itself happens
    // elsewhere.
    connect(BDel, &QToolButton::clicked, this, &TFfrSysSchein::leerenGeklickt);
    zeile->addWidget(BDel);
    l->addLayout(zeile);
    setFixedWidth(Breite);
}

// Only a left press on Panel1 is taken. y is reduced by BildRandOben to undo the picture's shift,
// which gives the same slip coordinates as ZahlKasten and SystemKasten. Returning true consumes
// the press; any other event goes to QFrame.
bool TFfrSysSchein::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == Panel1 && e->type() == QEvent::MouseButtonPress) {
        const auto* maus = static_cast<QMouseEvent*>(e);
        if (maus->button() == Qt::LeftButton) {
            const QPoint p = maus->position().toPoint();
            Q_EMIT bildGeklickt(p.x(), p.y() - BildRandOben);
            return true;
        }
    }
    return QFrame::eventFilter(objekt, e);
}

// Does nothing when the cross's presence already matches gewollt, so repeated calls with the same
// state create nothing twice.
void TFfrSysSchein::kreuzSetzen(int tag, const QPoint& kasten, bool gewollt) {
    TKreuz* k = m_kreuze.value(tag);
    if (gewollt && !k) {
        k = new TKreuz(tag, m_bild);
        k->setObjectName(kreuzName(tag));
        // The offsets (1, 2) place the label inside the box. BildRandOben is added because the
        // picture is drawn that far down.
        k->move(kasten.x() + 1, kasten.y() + 2 + BildRandOben);
        connect(k, &TKreuz::geklickt, this, &TFfrSysSchein::kreuzGeklickt);
        k->show();
        k->raise();
        m_kreuze.insert(tag, k);
    } else if (!gewollt && k) {
        // The cross leaves the map at once, so a later call for the same tag creates a new cross
        // instead of finding the one being deleted.
        m_kreuze.remove(tag);
        // A cross may be the sender of the click that removes it.
        k->hide();
        k->deleteLater();
    }
}

// Settles all 49 number positions and all 18 system positions on every call. Only the box whose
// code equals stand.code gets a cross, so code 0 crosses no system box.
void TFfrSysSchein::anzeigen(const SystemFeldStand& stand, StandFarbe farbe) {
    for (int n = 1; n <= MaxZahl; ++n)
        kreuzSetzen(zahlTag(m_feld, n), ZahlKasten(n), stand.zahlen.enthaelt(n));
    for (int code = 1; code <= ScheinSystemAnzahl; ++code)
        kreuzSetzen(systemTag(m_feld, code), SystemKasten(code), stand.code == code);

    PStand->setText(QString::number(stand.anzahl));
    // Starts from the frame's palette, so Normal puts back the frame's own Window colour and
    // clears an earlier green or red.
    QPalette pal = palette();
    if (farbe == StandFarbe::Komplett)
        pal.setColor(QPalette::Window, QColor(0, 255, 0));
    else if (farbe == StandFarbe::Zuviel)
        pal.setColor(QPalette::Window, QColor(255, 91, 91));
    PStand->setPalette(pal);
}

} // namespace kb
