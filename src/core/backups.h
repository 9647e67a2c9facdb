#pragma once

#include "result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <functional>

namespace kb {

// Copies of the draw history and the quota file, taken before each change of their content,
// in the folder "Sicherungen" beside them. Names carry the moment to the second:
// "GZ_2026-12-14_01-30-05.649"; a second copy within the same second gets "-2", "-3", ...
inline const QString SicherungsOrdnerName = QStringLiteral("Sicherungen");
inline constexpr int SicherungenBehalten = 10;

// The moment used for new backup names. The program leaves the system time; tests set a fixed clock.
void SicherungsUhrSetzen(std::function<QDateTime()> uhr);
QDateTime SicherungsZeit();

struct Sicherung {
    QString pfad;      // the copy
    QString original;  // name of the file it copies, "GZ.649"
    QDateTime zeit;    // from the name
    int folge = 1;     // 2, 3, ... for further copies within the same second
};

// Backups of one file of the folder, newest first.
QVector<Sicherung> SicherungenAuflisten(const QString& ordner, const QString& dateiName);

// Copies the file into Sicherungen/ unless it is missing or equals the newest copy; a copy
// equal to an older one replaces it, and only the newest copies are kept. The result is the
// copy's path (empty when none was needed).
Result<QString> SicherungAnlegen(const QString& dateiPfad, const QDateTime& zeit);

// Replaces a file whose old content deserves a backup: when the content changes, the old file
// is copied first, and nothing is written when that copy fails.
Status DateiMitSicherungSchreiben(const QString& pfad, const QByteArray& daten);

// Puts a backup back in place of its file; the current file is backed up first.
Status SicherungWiederherstellen(const QString& ordner, const Sicherung& sicherung);

} // namespace kb
