/*
 * Renders print jobs onto a QPrinter through one QPainter that the object keeps for its whole
 * life. beginnen opens the painter and sizes a bold navy font to the 3.5 mm cell, and text
 * converts tenths of a millimetre into device pixels. For a printer, beenden ends the painter, and
 * that sends the job. When setzeDatei has chosen a file, the painter stays open across jobs, each
 * further beginnen adds a page, and only abschliessen closes the file. m_seiteOffen records
 * whether a job currently holds the open page.
 */
#include "qt_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>

namespace kb {

namespace {
// 254 tenths of a millimetre make an inch, so resolution() / 254 gives device pixels per tenth.
constexpr double EinheitenProZoll = 254.0;
constexpr double ZellHoehe = 35.0; // character cell of 3.5 mm
} // namespace

QPrinterDrucker::QPrinterDrucker() : m_drucker(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

QPrinterDrucker::~QPrinterDrucker() {
    if (m_maler.isActive())
        m_maler.end();
}

QPoint QPrinterDrucker::rand() const {
    // The painter's origin is the corner of the printable area; measured where the painter puts it.
    const QPointF r = m_drucker->pageRect(QPrinter::DevicePixel).topLeft() -
                      m_drucker->paperRect(QPrinter::DevicePixel).topLeft();
    // At 1200 dpi, for example, one tenth of a millimetre is 1200 / 254 ≈ 4.72 device pixels.
    const double proZehntel = m_drucker->resolution() / EinheitenProZoll;
    return {static_cast<int>(std::lround(r.x() / proZehntel)),
            static_cast<int>(std::lround(r.y() / proZehntel))};
}

Status QPrinterDrucker::beginnen(const QString& titel) {
    // File mode with the painter still open from an earlier job of the same run.
    if (m_maler.isActive() && !m_datei.isEmpty()) {
        // Ending the painter would start the file anew: each further job becomes a page.
        if (m_seiteOffen || m_drucker->newPage()) {
            m_seiteOffen = true;
            return {};
        }
        // The painter is closed when no new page can be added, so later calls start fresh.
        m_maler.end();
        return Fehler{QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(m_datei)};
    }
    // In printer mode, a painter left open is ended first, which sends its pages as a separate
    // job.
    if (m_maler.isActive())
        m_maler.end();
    m_drucker->setDocName(titel);
    m_drucker->setFullPage(false);
    // Without a chosen file, the printer keeps its own outputFileName, which a subclass may have
    // set. That is why the error below checks outputFileName and not m_datei.
    if (!m_datei.isEmpty())
        m_drucker->setOutputFileName(m_datei);
    if (!m_maler.begin(m_drucker.get())) {
        if (!m_drucker->outputFileName().isEmpty())
            return Fehler{QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.")
                              .arg(m_drucker->outputFileName())};
        return Fehler{QStringLiteral("Der Drucker \"%1\" kann den Auftrag nicht beginnen.")
                          .arg(m_drucker->printerName())};
    }
    m_seiteOffen = true;
    // Recomputed for every job because the selected printer, and with it the resolution, may have
    // changed.
    m_proEinheit = m_drucker->resolution() / EinheitenProZoll;
    QFont schrift = m_maler.font();
    schrift.setBold(true);
    // The font is measured at 1000 px and then scaled linearly. At 600 dpi the cell is 35 × 2.362
    // ≈ 82.7 px; with a measured height of 1150 this gives 1000 × 82.7 / 1150 ≈ 72 px. max keeps
    // the size at least 1.
    schrift.setPixelSize(1000);
    // Scale the font so that ascent plus descent make the 3.5 mm character cell.
    const double hoehe1000 = QFontMetricsF(schrift, m_drucker.get()).height();
    schrift.setPixelSize(
        std::max(1, static_cast<int>(std::lround(1000.0 * ZellHoehe * m_proEinheit / hoehe1000))));
    m_maler.setFont(schrift);
    m_maler.setPen(QColor(0, 0, 128));
    // drawText with a point places the baseline, so text() adds this ascent to move the top of the
    // cell onto the given point.
    m_oberlaenge = QFontMetricsF(schrift, m_drucker.get()).ascent();
    return {};
}

void QPrinterDrucker::text(QPoint punkt, const QString& text) {
    if (!m_maler.isActive())
        return;
    // A point of (100, 200) tenths at 600 dpi lands at x ≈ 236 px, and y ≈ 472 px plus the ascent.
    m_maler.drawText(QPointF(punkt.x() * m_proEinheit, punkt.y() * m_proEinheit + m_oberlaenge), text);
}

Status QPrinterDrucker::neueSeite() {
    if (!m_maler.isActive() || !m_drucker->newPage())
        return Fehler{QStringLiteral("Der Drucker \"%1\" kann keine neue Seite beginnen.").arg(m_drucker->printerName())};
    return {};
}

// With nothing open this does nothing. In file mode it only releases the page, so the next
// beginnen adds a new one; for a printer it ends the painter through abschliessen.
Status QPrinterDrucker::beenden() {
    if (!m_maler.isActive() || !m_seiteOffen)
        return {};
    m_seiteOffen = false;
    if (!m_datei.isEmpty())
        return {};
    return abschliessen();
}

Status QPrinterDrucker::abschliessen() {
    m_seiteOffen = false;
    if (!m_maler.isActive())
        return {};
    // Either a failed end() or an error state of the printer counts as a failure; the message
    // names the file or the printer.
    if (!m_maler.end() || m_drucker->printerState() == QPrinter::Error) {
        if (!m_datei.isEmpty())
            return Fehler{QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(m_datei)};
        return Fehler{
            QStringLiteral("Der Drucker \"%1\" meldet einen Fehler.").arg(m_drucker->printerName())};
    }
    return {};
}

void QPrinterDrucker::setzeDatei(const QString& pfad) {
    // The painter is ended so that the next beginnen opens the new target from scratch.
    if (m_maler.isActive())
        m_maler.end();
    m_seiteOffen = false;
    m_datei = pfad;
}

// "" gives ""; "/tmp/a.pdf" stays as it is; "/tmp/" with the title "Liste" gives "/tmp/Liste.pdf".
// The trailing slash is checked separately because a folder that does not exist yet fails isDir().
QString QPrinterDrucker::DateiNameFuer(const QString& gewaehlt, const QString& titel) {
    if (gewaehlt.isEmpty())
        return {};
    const QFileInfo info(gewaehlt);
    if (info.isDir() || gewaehlt.endsWith(QLatin1Char('/')))
        return QDir(gewaehlt).filePath(titel + QStringLiteral(".pdf"));
    return gewaehlt;
}

bool QtPrinter::auswaehlen(QWidget* eltern, const QString& titel) {
    // The dialog proposes its file name from the job title.
    drucker().setDocName(titel);
    QPrintDialog dialog(&drucker(), eltern);
    // This lets the user choose a file instead of a printer.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // For a real printer outputFileName is empty, so setzeDatei("") puts the object into printer
    // mode.
    setzeDatei(DateiNameFuer(drucker().outputFileName(), titel));
    return true;
}

} // namespace kb
