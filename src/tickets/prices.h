#pragma once

#include "core/ini_file.h"
#include "core/money.h"
#include "core/records.h"
#include "core/result.h"

#include <QString>
#include <QVector>

#include <optional>

namespace kb {

// One row of the price table: the price of one row holds from this date until the day before
// the next row's date.
struct PreisZeile {
    TDate ab = 0;
    Geld preis = 0;
    friend bool operator==(const PreisZeile&, const PreisZeile&) = default;
};

struct PreisEinstellungen {
    QVector<PreisZeile> preise; // strictly ascending by date
    Geld gebuehr = 0;           // per ticket and calendar week with at least one draw played
};

inline const QString PreiseAbschnitt = QStringLiteral("Preise");

// From the first draw 0,75; from 04.05.2013 1,00; from 23.09.2020 1,20.
QVector<PreisZeile> StandardPreise();

// The price of a row on that date; before the first row the first row's price.
Geld PreisAm(const QVector<PreisZeile>& preise, TDate datum);

// "0,50", "0.50", "1,20 €", "3": a non-negative amount in cents (two decimals at most); nothing for
// any other text.
std::optional<Geld> BetragAusText(const QString& text);

// The table as typed: each row's date and price as text. The German message names the row
// and the field of the first fault.
struct PreisEingabe {
    QString ab;
    QString preis;
};
Result<QVector<PreisZeile>> PreistabelleLesen(const QVector<PreisEingabe>& zeilen);
Result<Geld> GebuehrLesen(const QString& text);

// From the settings; an absent section gives the defaults. A broken stored table is an error
// naming the entry, so nobody computes with half a table.
Result<PreisEinstellungen> PreisEinstellungenLesen(const IniDatei& ini);
void PreisEinstellungenSchreiben(IniDatei& ini, const PreisEinstellungen& e);

// "0,75 € ab 09.10.1955, 1,00 € ab 04.05.2013, ..." for the window and the report.
QString PreiseText(const PreisEinstellungen& e);

} // namespace kb
