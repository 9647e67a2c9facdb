/*
 * Program information window with a painted background, the version, a few fact lines and a
 * link-like label to the data set's QUELLEN.md. The constructor lays out white labels at fixed
 * positions over the gradient that paintEvent draws. fakten and quellenDatei read the program
 * state when called, so the window shows what is loaded when it opens. The sources label is a
 * plain QLabel; its clicks reach the window through eventFilter, which opens the file or explains
 * why it cannot.
 */
#include "info_window.h"

#include "core/date.h"
#include "core/money.h"
#include "core/program_state.h"
#include "widgets/icons.h"
#include "widgets/window_help.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

namespace kb {

// Four lines: the game, the loaded draws with count and last date, the data origin and the Qt
// version at runtime.
QStringList TFInfo::fakten() {
    const Programmzustand& z = zustand();
    const QString ziehungen =
        z.GewZahlen.isEmpty()
            ? QStringLiteral("Noch keine Ziehungen geladen")
            : QStringLiteral("%1 Ziehungen bis %2")
                  .arg(ZahlText(z.GewZahlen.size(), z.LandesFormat), DatumText(z.GewZahlen.constLast().datum, z.LandesFormat));
    return {QStringLiteral("Für Lotto „6 aus 49“"), ziehungen, QStringLiteral("Daten aus öffentlichen Archiven"),
            QStringLiteral("Qt %1 (LGPL-3.0)").arg(QString::fromLatin1(qVersion()))};
}

QString TFInfo::quellenDatei() {
    const QString ordner = zustand().DatensatzPfad;
    // The file name is appended without adding a separator; an empty data set path gives an empty
    // result.
    return ordner.isEmpty() ? QString() : ordner + QStringLiteral("QUELLEN.md");
}

TFInfo::TFInfo(Dienste& dienste, QWidget* eltern) : QWidget(eltern, Qt::Window), m_dienste(dienste) {
    setObjectName(QStringLiteral("FInfo"));
    // Deleted on close, so each opening builds a fresh window with current facts.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ProduktName);
    setFixedSize(ClientBreite, ClientHoehe);

    // White text on a transparent background so the labels sit on the painted gradient.
    const auto label = [this](const QString& text, int x, int y, int b, int h) {
        auto* l = new QLabel(text, this);
        l->setGeometry(x, y, b, h);
        l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        return l;
    };
    QLabel* version = label(QStringLiteral("Version ") + VersionText, 20, 96, 360, 22);
    version->setObjectName(QStringLiteral("LVersion"));
    version->setAlignment(Qt::AlignCenter);
    QFont f = version->font();
    f.setBold(true);
    version->setFont(f);

    const QStringList zeilen = fakten();
    for (int i = 0; i < zeilen.size(); ++i) {
        // Fact lines stack 20 pixels apart from y = 132; with four facts the sources label below
        // lands at y = 212.
        QLabel* z = label(zeilen[i], 120, 132 + i * 20, 270, 20);
        z->setObjectName(QStringLiteral("LFakt%1").arg(i + 1));
    }
    // The sources and licences of the shipped data, as the data set carries them.
    m_quellen = label(QStringLiteral("Quellen und Lizenzen der Daten"), 120, 132 + static_cast<int>(zeilen.size()) * 20,
                      270, 20);
    m_quellen->setObjectName(QStringLiteral("LQuellen"));
    m_quellen->setCursor(Qt::PointingHandCursor);
    m_quellen->setStyleSheet(QStringLiteral("color: #ffe27a; background: transparent; text-decoration: underline;"));
    m_quellen->setToolTip(QStringLiteral("QUELLEN.md öffnen"));
    // The label has no click signal of its own, so its mouse events are watched here.
    m_quellen->installEventFilter(this);

    auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    schliessen->setObjectName(QStringLiteral("BSchliessen"));
    schliessen->setGeometry(ClientBreite - 100, ClientHoehe - 38, 88, 28);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    hilfeAnbinden(this, dienste.hilfe, HilfeKontext);
}

// Only a left-button release on the sources label is handled and consumed; every other event goes
// on to QWidget.
bool TFInfo::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == m_quellen && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        const QString datei = quellenDatei();
        // A missing file and a file with no program to open it get different messages.
        if (datei.isEmpty() || !QFileInfo::exists(datei))
            m_dienste.dialoge->information(
                this, QStringLiteral("Die Datei mit den Quellen der Daten (QUELLEN.md) wurde nicht gefunden; "
                                     "sie gehört zum Datensatz neben dem Programm."));
        else if (!m_dienste.shell->oeffneDatei(datei))
            m_dienste.dialoge->information(
                this, QStringLiteral("Für die Datei \"%1\" ist kein Programm eingerichtet.")
                          .arg(QDir::toNativeSeparators(datei)));
        return true;
    }
    return QWidget::eventFilter(objekt, e);
}

void TFInfo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Diagonal gradient from the top-left to the bottom-right corner.
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(18, 52, 110));
    g.setColorAt(1, QColor(8, 22, 54));
    p.fillRect(rect(), g);
    const QColor farben[] = {QColor(220, 40, 40), QColor(245, 190, 20), QColor(40, 150, 70)};
    for (int i = 0; i < 3; ++i)
        kugelZeichnen(p, QRectF(26 + i * 22, 150 + (i % 2) * 36, 52, 52), 7 * (i + 1), farben[i]);
    QFont titel = font();
    titel.setPixelSize(36);
    titel.setBold(true);
    p.setFont(titel);
    p.setPen(Qt::white);
    // The product name is painted in the top band, above the version label at y = 96.
    p.drawText(QRect(0, 28, width(), 56), Qt::AlignCenter, ProduktName);
}

} // namespace kb
