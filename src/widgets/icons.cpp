/*
 * Supplies the program's icons and a ball-drawing helper. symbolPfad maps each Symbol to a fixed
 * SVG file name in the resources, and symbolIcon wraps such a path in an icon engine. The engine
 * renders at the exact requested pixel size and scale and caches each rendering in the global
 * QPixmapCache. Disabled icons come from the same rendering, greyed and faded pixel by pixel.
 * kugelZeichnen is independent of the icons and paints straight onto a caller's painter.
 */
#include "icons.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QSvgRenderer>

#include <memory>

namespace kb {

// Fills r with a radial shade whose highlight sits up and to the left, then adds a near-opaque
// white disc inset 24 % on each side; a negative zahl leaves the disc blank. save/restore hands
// the painter back unchanged.
void kugelZeichnen(QPainter& p, const QRectF& r, int zahl, const QColor& farbe) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(r.center() - QPointF(r.width() * 0.18, r.height() * 0.22), r.width() * 0.7);
    g.setColorAt(0.0, farbe.lighter(180));
    g.setColorAt(0.55, farbe);
    g.setColorAt(1.0, farbe.darker(170));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
    const QRectF feld = r.adjusted(r.width() * 0.24, r.height() * 0.24, -r.width() * 0.24, -r.height() * 0.24);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(feld);
    if (zahl >= 0) {
        QFont f = p.font();
        f.setBold(true);
        // The font is 62 % of the disc height, at least 6 pixels: a 50-pixel ball has a 26-pixel
        // disc and a 16-pixel font.
        f.setPixelSize(qMax(6, static_cast<int>(feld.height() * 0.62)));
        p.setFont(f);
        p.setPen(QColor(30, 30, 30));
        p.drawText(feld, Qt::AlignCenter, QString::number(zahl));
    }
    p.restore();
}

namespace {

const char* dateiVon(Symbol s) {
    switch (s) {
    case Symbol::Schliessen: return "schliessen";
    case Symbol::NormalscheinNeu: return "normalschein";
    case Symbol::SystemscheinNeu: return "systemschein";
    case Symbol::Drucken: return "drucken";
    case Symbol::SystemWahl: return "systemwahl";
    case Symbol::Zufall: return "zufall";
    case Symbol::Statistik: return "statistik";
    case Symbol::Update: return "update";
    case Symbol::Quoten: return "quoten";
    case Symbol::NueberK: return "nueberk";
    case Symbol::Kalender: return "kalender";
    case Symbol::Rechner: return "rechner";
    case Symbol::Hilfe: return "hilfe";
    case Symbol::Web: return "web";
    case Symbol::Hinzufuegen: return "hinzufuegen";
    case Symbol::Abbrechen: return "abbrechen";
    case Symbol::Leeren: return "leeren";
    case Symbol::Speichern: return "speichern";
    case Symbol::Oeffnen: return "oeffnen";
    case Symbol::Loeschen: return "loeschen";
    case Symbol::CSV: return "csv";
    case Symbol::TabelleExport: return "tabelle-export";
    case Symbol::TabelleImport: return "tabelle-import";
    case Symbol::SortAuf: return "sortieren";
    case Symbol::SortZurueck: return "sort-zurueck";
    case Symbol::MeineScheine: return "meine-scheine";
    case Symbol::Bilanz: return "bilanz";
    }
    // The switch names every enumerator, so this is reached only for an out-of-range value, which
    // falls back to the help icon.
    return "hilfe";
}

// Renders the SVG at whatever size and pixel ratio is asked for, so icons stay sharp at
// 200 %; linked directly, so no image plug-in has to be installed.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(const QString& pfad) : m_pfad(pfad) {}

    QIconEngine* clone() const override { return new SvgIconEngine(m_pfad); }
    QString key() const override { return QStringLiteral("kb-svg"); }
    bool isNull() override { return !renderer().isValid(); }

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // Rendering at rect size times the device ratio keeps the icon sharp: a 32×32 rect at
        // ratio 2.0 is drawn from a 64×64 pixmap.
        const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        p->drawPixmap(rect, rendern(rect.size() * dpr, mode, dpr));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        return rendern(size, mode, 1.0);
    }

    // size is in device pixels already.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        return rendern(size, mode, scale);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

private:
    QPixmap rendern(const QSize& echt, QIcon::Mode mode, qreal scale) {
        // The key holds path, pixel size, mode and scale, so each combination is rendered once and
        // shared by every engine on the same file; the icon State is not part of it.
        const QString schluessel =
            QStringLiteral("%1@%2x%3/%4/%5").arg(m_pfad).arg(echt.width()).arg(echt.height()).arg(static_cast<int>(mode)).arg(scale);
        QPixmap bild;
        if (QPixmapCache::find(schluessel, &bild))
            return bild;
        QImage img(echt, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            renderer().render(&p, QRectF(QPointF(0, 0), QSizeF(echt)));
        }
        if (mode == QIcon::Disabled) {
            // Grey and faint, the way a disabled tool button reads on any face colour.
            for (int y = 0; y < img.height(); ++y) {
                auto* zeile = reinterpret_cast<QRgb*>(img.scanLine(y));
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb c = zeile[x];
                    // Alpha and grey are both cut to two fifths; opaque white becomes grey 102 at
                    // alpha 102. Colour thus never exceeds alpha, as the premultiplied format
                    // requires.
                    const int a = qAlpha(c) * 2 / 5;
                    const int g = qGray(c) * 2 / 5;
                    zeile[x] = qRgba(g, g, g, a);
                }
            }
        }
        bild = QPixmap::fromImage(img);
        bild.setDevicePixelRatio(scale);
        QPixmapCache::insert(schluessel, bild);
        return bild;
    }

    // Parses the SVG only when first needed, so a clone, or an engine whose sizes are all cached,
    // never loads the file; isNull also triggers the load.
    QSvgRenderer& renderer() {
        if (!m_renderer)
            m_renderer = std::make_unique<QSvgRenderer>(m_pfad);
        return *m_renderer;
    }

    QString m_pfad;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

} // namespace

QString symbolPfad(Symbol s) {
    return QStringLiteral(":/kugelblick/icons/") + QLatin1String(dateiVon(s)) + QStringLiteral(".svg");
}

QIcon symbolIcon(const QString& svgPfad) {
    return QIcon(new SvgIconEngine(svgPfad));
}

QIcon symbolIcon(Symbol s) {
    return symbolIcon(symbolPfad(s));
}

} // namespace kb
