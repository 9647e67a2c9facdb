#pragma once

#include "core/ini_file.h"
#include "core/program_state.h"
#include "core/records.h"
#include "core/result.h"
#include "evaluation/period_evaluation.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace kb {

// How long a ticket plays from its first draw day.
enum class Laufzeit { Ziehungen, Wochen, Dauerschein };

struct Spielzeit {
    TDate erste = 0;
    Laufzeit art = Laufzeit::Dauerschein;
    int anzahl = 1;            // draws or weeks
    std::optional<TDate> ende; // a Dauerschein's end, once set
    int tage = BeideTage;      // Ziehungstage
    friend bool operator==(const Spielzeit&, const Spielzeit&) = default;
};

// Wednesday or Saturday as chosen; "beide" takes every draw, as the evaluation does (early
// draws were held on Sundays and holidays too).
bool TagPasst(TDate datum, int tage);
// The last day the ticket plays; none for an open Dauerschein.
std::optional<TDate> LetzterSpieltag(const Spielzeit& z);
bool SpielzeitUmfasst(const Spielzeit& z, TDate datum);
// "ab 03.01.2026, 10 Ziehungen, Sa. und Mi."
QString SpielzeitText(const Spielzeit& z);
QString TageText(int tage);
// A period that ends before it starts, or a count below 1; the message names the entry and the field.
Status SpielzeitPruefen(const Spielzeit& z, const QString& eintrag);

struct MeinSchein {
    QString pfad;
    Spielzeit zeit;
    bool ablaufGemeldet = false; // "Dauer abgelaufen" was shown once
};

inline const QString MeineScheineAbschnitt = QStringLiteral("Meine Scheine");

struct MeineScheine {
    QVector<MeinSchein> scheine;
    TDate geprueftBis = 0; // newest draw the automatic check has looked at; 0 = never ran
    QStringList meldungen; // the last check's report, shown again at the next start
};

// Reads leniently: a field that cannot be read keeps its default and is named in hinweise,
// so a damaged entry is shown and can be mended rather than lost.
struct MeineScheineGelesen {
    MeineScheine liste;
    QStringList hinweise;
};
MeineScheineGelesen MeineScheineLesen(const IniDatei& ini);
void MeineScheineSchreiben(IniDatei& ini, const MeineScheine& liste);

// A ticket file prepared for matching, or the German reason why it cannot take part.
struct BilanzSchein {
    QString pfad;
    QString name; // file name without folder
    AuswertungsSchein schein;
    qint64 reihen = 0; // rows staked per draw: a system ticket's expanded rows of every field
    QString fehler;
};
BilanzSchein ScheinFuerBilanzLaden(const QString& pfad);

inline const QString DateiFehltText = QStringLiteral("Datei fehlt");

// "Datei fehlt", "beginnt am …", "läuft", "läuft bis …" or "abgelaufen am …".
QString SpielStatus(const MeinSchein& s, TDate heute);
// The first draw day (Wednesday or Saturday) on or after the date.
TDate NaechsterZiehungstag(TDate ab);

} // namespace kb
