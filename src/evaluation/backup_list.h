#pragma once

#include "core/backups.h"
#include "core/result.h"

#include <QLocale>
#include <QString>
#include <QVector>

namespace kb {

// One line of the restore window: which file, when, and what it holds.
struct SicherungsEintrag {
    Sicherung sicherung;
    QString datei;  // "Gewinnzahlen (GZ.649)"
    QString zeit;   // "14.12.2026 01:30:05"
    QString inhalt; // "5.032 Ziehungen bis 12.12.2026"
};

// Backups of the draw history and of the quota file in the data folder, newest first.
QVector<SicherungsEintrag> SicherungenDerDaten(const QString& datenPfad, const QLocale& locale);

// Puts a backup back (after backing up the current file) and reads it into the program state:
// GewZahlen is announced as replaced, QuotenListe read anew. On an error nothing changes.
Status SicherungZurueckholen(const QString& datenPfad, const Sicherung& sicherung);

} // namespace kb
