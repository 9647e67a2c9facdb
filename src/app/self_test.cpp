/*
 * Runs the program once against a temporary home folder and prints a check line for each part, so
 * the user's own files stay untouched. JaDialoge replaces the message boxes: every message is
 * printed and every question is answered without waiting. The test starts the program, shows the
 * main window and runs its first-start steps. If the draw history is still empty, it waits up to a
 * minute for the download that the "Ja" answer accepts. It then checks the data set path, draws,
 * quotas and one help page, and returns 0 if all pass, 1 if any fails, or 2 if no temporary folder
 * could be made.
 */
#include "self_test.h"

#include "core/program_state.h"
#include "evaluation/startup.h"
#include "platform/qt_help.h"
#include "platform/qt_service_set.h"
#include "statistics/draw_changes.h"
#include "widgets/skin.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace kb {

namespace {

// Answers every question with "Ja" and prints every message instead of waiting for a click.
class JaDialoge final : public Dialogs {
public:
    // Carriage returns become spaces so each message prints on one line. Button sets Ok and
    // OkAbbrechen get Antwort::Ok; any other set gets Antwort::Ja.
    Antwort zeige(QWidget*, Nachricht, const QString& text, Knoepfe knoepfe) override {
        std::printf("Meldung: %s\n",
                    QString(text).replace(QLatin1Char('\r'), QLatin1Char(' ')).toUtf8().constData());
        return knoepfe == Knoepfe::Ok || knoepfe == Knoepfe::OkAbbrechen ? Antwort::Ok : Antwort::Ja;
    }
};

void zeile(const char* was, const QString& wert) {
    std::printf("%s: %s\n", was, QDir::toNativeSeparators(wert).toUtf8().constData());
}

} // namespace

// Any argument after the program name counts if it is exactly "--selbsttest", wherever it stands.
bool SelbsttestVerlangt(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--selbsttest") == 0)
            return true;
    return false;
}

int Selbsttest(int argc, char* argv[]) {
    // The user's own files are never touched: data, settings and help cache go to a temporary folder.
    QTemporaryDir heim;
    if (!heim.isValid())
        return 2;
    // Set before QApplication is constructed, so the data, cache and settings locations point into
    // the temporary folder from the start.
    qputenv("XDG_DATA_HOME", QFile::encodeName(heim.filePath(QStringLiteral("daten"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(heim.filePath(QStringLiteral("cache"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(heim.filePath(QStringLiteral("config"))));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kugelblick"));
    QApplication::setApplicationVersion(QStringLiteral("1.7.0.0"));
    deutscheUebersetzungLaden(app);
    skin::anwenden(app);

    QtDiensteSatz satz;
    Dienste dienste = satz.dienste();
    JaDialoge dialoge;
    // Only the dialogs differ from a normal start; all other services stay as QtDiensteSatz
    // provides them.
    dienste.dialoge = &dialoge;
    bool ok = true;
    {
        Programmstart start(dienste);
        start.ausfuehren();
        const Programmzustand& z = zustand();
        zeile("Programm", z.ProgrammPfad);
        zeile("Datensatz", z.DatensatzPfad.isEmpty() ? QStringLiteral("nicht gefunden") : z.DatensatzPfad);
        // The test fails without a data set path or without a main window, even before the history
        // is checked.
        ok = ok && !z.DatensatzPfad.isEmpty() && start.hauptfenster();

        if (start.hauptfenster()) {
            // Showing the main window with an empty history offers the download, answered "Ja".
            QEventLoop warten;
            // Connected before the window is shown, so a history change raised during startablauf
            // still ends the wait. The single-shot timer caps the wait at 60000 ms.
            QObject::connect(&Ziehungsmeldungen::instanz(), &Ziehungsmeldungen::gewZahlenGeaendert, &warten,
                             &QEventLoop::quit);
            QTimer::singleShot(60000, &warten, &QEventLoop::quit);
            start.hauptfenster()->show();
            // No start window hands over here: run the first-start steps directly.
            start.hauptfenster()->startablauf();
            // Only an empty history waits; a history already present skips the loop.
            if (zustand().GewZahlen.isEmpty())
                warten.exec();
            // Lets pending events run before the window's visibility and the counts are read.
            QApplication::processEvents();
        }
        std::printf("Hauptfenster: %s\n",
                    start.hauptfenster() && start.hauptfenster()->isVisible() ? "sichtbar" : "fehlt");
        std::printf("Gewinnreihen: %lld\n", static_cast<long long>(zustand().GewZahlen.size()));
        std::printf("Quoten: %lld\n", static_cast<long long>(zustand().QuotenListe.size()));
        ok = ok && !zustand().GewZahlen.isEmpty() && !zustand().QuotenListe.isEmpty();

        HilfeBetrachter hilfe(zustand().HilfeDatei);
        // Help counts as present only if the viewer is ready and page 1010 is not empty.
        const bool hilfeDa = hilfe.bereit() && !hilfe.seiteFuer(1010).isEmpty();
        zeile("Hilfe",
              zustand().HilfeDatei + (hilfeDa ? QStringLiteral(" (bereit)") : QStringLiteral(" (fehlt)")));
        ok = ok && hilfeDa;

        // A missing German Qt translation is only reported and never changes ok.
        const QString uebersetzung =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
        zeile("Übersetzung",
              uebersetzung + (QFile::exists(uebersetzung) ? QString() : QStringLiteral(" (fehlt)")));
    }
    std::printf("Selbsttest: %s\n", ok ? "bestanden" : "gescheitert");
    std::fflush(stdout);
    return ok ? 0 : 1;
}

} // namespace kb
