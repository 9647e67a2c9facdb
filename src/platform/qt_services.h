/*
 * Declares the Qt-backed implementations of the platform service interfaces, each one overriding
 * the virtual functions of a single interface. The network implementation comes from
 * http_network.h, which is included here so callers get every real service from one header.
 * QtSpreadsheet keeps a reference to a Shell, and that Shell must outlive it; StdRandom keeps its
 * engine state between calls. Two free helpers prepare the German user interface text.
 */
#pragma once

#include "clock.h"
#include "dialogs.h"
#include "file_dialogs.h"
#include "network.h"
#include "random.h"
#include "shell.h"
#include "spreadsheet.h"

#include "http_network.h"

#include <memory>
#include <random>

class QApplication;

namespace kb {

class QtDialogs final : public Dialogs {
public:
    Antwort zeige(QWidget* eltern, Nachricht art, const QString& text, Knoepfe knoepfe) override;
};

class QtFileDialogs final : public FileDialogs {
public:
    // optionen is passed as non-const, so the dialog can write choices back into it, such as
    // filterIndex, as the test double does.
    QStringList oeffnen(QWidget* eltern, DateiDialogOptionen& optionen, bool mehrere) override;
    QString speichern(QWidget* eltern, DateiDialogOptionen& optionen) override;
};

class QtShell final : public Shell {
public:
    bool oeffneUrl(const QUrl& url) override;
    bool oeffneDatei(const QString& pfad) override;
    bool rechnerStarten() override;
    bool skriptStarten(const QString& pfad) override;
    QString skriptDateiAnlegen() override;
    QString programmDatei() const override;
    qint64 prozessNummer() const override;
    bool schreibschutzAufheben(const QString& pfad) override;
    void beenden() override;
    void sofortBeenden() override;
};

class QtSpreadsheet final : public Spreadsheet {
public:
    // Only the reference is stored, so the Shell must outlive this object.
    explicit QtSpreadsheet(Shell& shell);
    bool programmVorhanden() override;
    Status schreiben(const QString& pfad, const ExportBlatt& blatt) override;
    bool oeffnen(const QString& pfad) override;
    Result<Tabellenblatt> lesen(const QString& pfad) override;

private:
    Shell& m_shell;
};

class StdRandom final : public Random {
public:
    StdRandom();
    std::uint64_t saat() override;
    std::uint32_t zahl(std::uint32_t grenze) override;

private:
    // The engine state carries over from one call of saat or zahl to the next.
    std::mt19937_64 m_engine;
};

// Loads the German Qt translations so that standard dialogs read "Ja", "Nein", "Abbrechen".
void deutscheUebersetzungLaden(QApplication& app);

// Message box text: "\r\r" paragraph breaks become an empty line.
QString nachrichtFuerAnzeige(const QString& text);

} // namespace kb
