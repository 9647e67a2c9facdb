#pragma once

#include "printer.h"

#include <QPainter>

#include <memory>

class QPrinter;

namespace kb {

// Draws the jobs onto a QPrinter; the subclasses choose the printer or the PDF file.
class QPrinterDrucker : public Printer {
public:
    QPrinterDrucker();
    ~QPrinterDrucker() override;
    QPoint rand() const override;
    Status beginnen(const QString& titel) override;
    void text(QPoint punkt, const QString& text) override;
    Status neueSeite() override;
    Status beenden() override;
    bool auftragOffen() const override { return m_maler.isActive() && m_seiteOffen; }
    QString datei() const override { return m_datei; }
    Status abschliessen() override;

    // The file to print into as chosen in the dialog: a folder gets "<titel>.pdf" inside it.
    static QString DateiNameFuer(const QString& gewaehlt, const QString& titel);

protected:
    QPrinter& drucker() { return *m_drucker; }
    // After the dialog: a file name makes every later job a page of that one file.
    void setzeDatei(const QString& pfad);

private:
    std::unique_ptr<QPrinter> m_drucker;
    QPainter m_maler;
    double m_proEinheit = 1; // device pixels per tenth of a millimetre
    double m_oberlaenge = 0; // font ascent in device pixels
    QString m_datei;
    bool m_seiteOffen = false;
};

class QtPrinter final : public QPrinterDrucker {
public:
    bool auswaehlen(QWidget* eltern, const QString& titel) override;
};

} // namespace kb
