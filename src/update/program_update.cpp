/*
 * Free helper functions for the program update: server addresses built from one base, reading and
 * comparing the installer's SHA-256, decoding and building the binary version file, the user
 * messages, and the script that removes the old program file after the hand-over. There is no
 * shared state; the caller combines them into the steps of checking, downloading and installing.
 */
#include "program_update.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace kb {

QUrl VersionsAdresse(const QUrl& basis) {
    return basis.isValid() ? basis.resolved(QUrl(VersionsDateiName)) : QUrl();
}

QUrl InstallerAdresse(const QUrl& basis) {
    return basis.isValid() ? basis.resolved(QUrl(InstallerServerName)) : QUrl();
}

QUrl PruefsummenAdresse(const QUrl& basis) {
    return basis.isValid() ? basis.resolved(QUrl(PruefsummenDateiName)) : QUrl();
}

// Reads only the first line, trimmed, and keeps its first token up to a space or tab. The token is
// lowercased and must be exactly 64 hex digits. Empty text, 63 digits or a non-hex character all
// give the PruefsummeFehltText error.
Result<QByteArray> PruefsummeLesen(const QByteArray& text) {
    const qsizetype zeilenEnde = text.indexOf('\n');
    const QByteArray zeile = (zeilenEnde < 0 ? text : text.left(zeilenEnde)).trimmed();
    const qsizetype ende = [&zeile] {
        for (qsizetype i = 0; i < zeile.size(); ++i)
            if (zeile[i] == ' ' || zeile[i] == '\t')
                return i;
        return zeile.size();
    }();
    const QByteArray hex = zeile.left(ende).toLower();
    const bool gueltig = hex.size() == 64 && std::all_of(hex.begin(), hex.end(), [](char c) {
                             return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                         });
    if (!gueltig)
        return Fehler{PruefsummeFehltText()};
    return hex;
}

QByteArray Sha256Hex(const QByteArray& daten) {
    // toHex writes lowercase digits, so the result can be compared directly with PruefsummeLesen's
    // output.
    return QCryptographicHash::hash(daten, QCryptographicHash::Sha256).toHex();
}

QString PruefsummeFehltText() {
    return QStringLiteral("Auf dem Server liegt keine gültige Prüfsumme (%1) für die Installations-Datei. "
                          "Ungeprüft wird die Datei nicht heruntergeladen.\r\rIch breche ab.")
        .arg(PruefsummenDateiName);
}

QString PruefsummeFalschText() {
    return QStringLiteral("Die heruntergeladene Installations-Datei stimmt nicht mit der Prüfsumme auf dem "
                          "Server überein und wurde gelöscht. Versuchen Sie es bitte später noch einmal."
                          "\r\rIch breche ab.");
}

QUrl DownloadSeite(const QString& einstellung, const QUrl& basis) {
    const QString text = einstellung.trimmed();
    // Text that is empty or only whitespace falls back to the base. Otherwise fromUserInput adds a
    // scheme to a bare host name.
    return text.isEmpty() ? basis : QUrl::fromUserInput(text);
}

QString PaketInstallationText(const QString& version, const QUrl& seite) {
    return QStringLiteral("Die Version %1 steht zum Download bereit. Unter Linux wird Kugelblick als Paket "
                          "installiert: Ich öffne jetzt die Download-Seite %2, dort finden Sie das Paket "
                          "der neuen Version.")
        .arg(version, seite.toDisplayString());
}

Result<QString> VerfuegbareVersion(const QByteArray& daten) {
    // Integer division ignores a partial record at the end. Example: 50 bytes make 2 records, and
    // the last one starts at byte 24.
    const qsizetype records = daten.size() / VersionsRecordGroesse;
    if (records == 0)
        return Fehler{QStringLiteral("Die Versionsdatei enthält keinen vollständigen Eintrag.")};
    const char* letzter = daten.constData() + (records - 1) * VersionsRecordGroesse;
    // The length byte is read unsigned, so values 128 to 255 fail the check instead of turning
    // negative. Bytes 0 to 7 are not read.
    const int laenge = static_cast<unsigned char>(letzter[8]);
    if (laenge > VersionsTextMax)
        return Fehler{QStringLiteral("Die Versionsdatei ist beschädigt.")};
    // Single-byte characters.
    return QString::fromLatin1(letzter + 9, laenge);
}

QByteArray VersionsDatei(const QStringList& versionen) {
    // The buffer is zero-filled, so bytes 0 to 7 of each record and any unused text bytes stay
    // zero.
    QByteArray r(versionen.size() * VersionsRecordGroesse, '\0');
    for (qsizetype i = 0; i < versionen.size(); ++i) {
        // The text is cut to 15 bytes after the Latin-1 conversion, so the length byte is never
        // larger than 15.
        const QByteArray text = versionen[i].toLatin1().left(VersionsTextMax);
        char* rec = r.data() + i * VersionsRecordGroesse;
        rec[8] = static_cast<char>(text.size());
        std::copy(text.begin(), text.end(), rec + 9);
    }
    return r;
}

namespace {
QString anzeige(const QString& pfad) {
    return QDir::toNativeSeparators(pfad);
}
} // namespace

QString InstallationFrage(const QString& datenPfad) {
    return QStringLiteral("Um die Installation durchführen zu können, muss das Programm jetzt geschlossen "
                          "werden. Die Programm-Datei wird gelöscht und das Update gestartet. Wenn etwas "
                          "schief läuft, bitte das Update manuell durch Doppelklick auf die Datei "
                          "\"Update.exe\" im Verzeichnis ") +
           anzeige(datenPfad) + QStringLiteral(" starten.\r\rSoll fortgefahren werden?");
}

QString InstallationAbgebrochen(const QString& datenPfad, const QString& programmPfad,
                                const QString& programmName) {
    return QStringLiteral("Installation wurde auf Ihren Wunsch abgebrochen. Sie  könnnen das Update manuell "
                          "durch Doppelklick auf die Datei \"Update.exe\" im Verzeichnis ") +
           anzeige(datenPfad) +
           QStringLiteral(" starten.\r\rZuvor muss das Programm geschlossen und die Datei \"") +
           programmName + QStringLiteral("\" im Verzeichnis ") + anzeige(programmPfad) +
           QStringLiteral(" gelöscht werden.");
}

QString InstallerNichtGestartet(const QString& datenPfad) {
    return QStringLiteral(
               "Update konnte nicht gestartet werden. Bitte schließen Sie das Programm und starten "
               "Sie das Update manuell durch Doppelklick auf die Datei \"Update.exe\" im "
               "Verzeichnis ") +
           anzeige(datenPfad) + QLatin1Char('.');
}

QString UebergabeNichtMoeglich(const QString& programmDatei, const QString& grund) {
    return QStringLiteral("Das Update wurde gestartet, aber die alte Programm-Datei kann nicht zum Löschen "
                          "vorgemerkt werden.\r\r%1\r\rBitte löschen Sie die Datei \"%2\" selbst, sobald "
                          "das Programm beendet ist.")
        .arg(grund, anzeige(programmDatei));
}

QString ShellZitat(const QString& text) {
    QString r = text;
    // Each single quote becomes '\'' (close the quote, an escaped quote, reopen), e.g. it's
    // becomes 'it'\''s'.
    r.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}

namespace {

// Builds a sh script that sets f, d and s to the quoted paths, encoded with QFile::encodeName.
// Once a second it checks whether the process still runs; when it does not, it deletes f and
// leaves the loop as soon as f exists neither as a file nor as a dangling link. After the wait
// limit it stops anyway, removes d only if d is empty (rmdir), and deletes itself.
QByteArray posixSkript(const Uebergabe& u) {
    const auto zeile = [](const QString& s) { return QFile::encodeName(s) + '\n'; };
    QByteArray r;
    r += "#!/bin/sh\n";
    r += "# Kugelblick: removes the old program file once the program has ended.\n";
    r += zeile(QStringLiteral("f=") + ShellZitat(u.programmDatei));
    r += zeile(QStringLiteral("d=") + ShellZitat(u.programmOrdner));
    r += zeile(QStringLiteral("s=") + ShellZitat(u.skript));
    r += "n=0\n";
    r += "while :; do\n";
    // A running program could be deleted at once here; wait for its end like the installer expects.
    const QByteArray laeuft =
        u.prozess > 0 ? "kill -0 " + QByteArray::number(u.prozess) + " 2>/dev/null" : QByteArray("false");
    r += "  if ! " + laeuft + "; then\n";
    r += "    rm -f -- \"$f\" 2>/dev/null\n";
    r += "    [ -e \"$f\" ] || [ -L \"$f\" ] || break\n";
    r += "  fi\n";
    // With the default of 120, the loop runs at most 121 times before it gives up.
    r += "  [ \"$n\" -ge " + QByteArray::number(u.wartezeitSekunden) + " ] && break\n";
    r += "  n=$((n + 1))\n";
    r += "  sleep 1\n";
    r += "done\n";
    r += "rmdir -- \"$d\" 2>/dev/null\n";
    r += "rm -f -- \"$s\"\n";
    return r;
}

// cmd.exe: Windows paths cannot hold quotation marks; percent signs must be doubled in a batch file.
QString batchPfad(const QString& pfad) {
    // Example: C:/Prog/50%/a.exe becomes "C:\Prog\50%%\a.exe" with quotes around it.
    QString r = pfad;
    r.replace(QLatin1Char('/'), QLatin1Char('\\'));
    r.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + r + QLatin1Char('"');
}

// Unlike the POSIX script there is no process check: del is tried again about once a second until
// the file is gone or n reaches the limit, then the folder (removed only if empty) and the script
// itself are deleted.
QByteArray batchSkript(const Uebergabe& u) {
    const QString f = batchPfad(u.programmDatei);
    QStringList z;
    z << QStringLiteral("@echo off") << QStringLiteral("set n=0") << QStringLiteral(":Label1")
      << QStringLiteral("del ") + f + QStringLiteral(" >nul 2>&1")
      << QStringLiteral("if not exist ") + f + QStringLiteral(" goto Label2")
      << QStringLiteral("if %n% geq %1 goto Label2").arg(u.wartezeitSekunden)
      << QStringLiteral("set /a n+=1")
      // One second; "timeout" refuses to run without a console.
      << QStringLiteral("ping -n 2 127.0.0.1 >nul") << QStringLiteral("goto Label1")
      << QStringLiteral(":Label2")
      << QStringLiteral("rmdir ") + batchPfad(u.programmOrdner) + QStringLiteral(" >nul 2>&1")
      << QStringLiteral("del ") + batchPfad(u.skript);
    // Lines are joined with CRLF in the local 8-bit encoding, and one more CRLF ends the last
    // line.
    return z.join(QStringLiteral("\r\n")).toLocal8Bit() + "\r\n";
}

} // namespace

QByteArray UebergabeSkript(const Uebergabe& u, SkriptArt art) {
    // Batch is used for any value other than Posix.
    return art == SkriptArt::Posix ? posixSkript(u) : batchSkript(u);
}

} // namespace kb
