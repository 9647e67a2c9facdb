#pragma once

#include "evaluation/prize_classes.h"
#include "my_tickets.h"
#include "prices.h"
#include "core/row_table.h"

#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace kb {

// Cumulative stake and wins after one draw.
struct BilanzPunkt {
    TDate datum = 0;
    Geld einsatz = 0;
    Geld gewinn = 0;
};

struct Jahreswerte {
    int jahr = 0;
    Geld einsatz = 0;
    Geld gewinn = 0;
};

// What one ticket (or all together) cost and won over its period. Only "6 aus 49" counts.
struct ScheinBilanz {
    QString name;
    QString pfad;
    QString fehler;      // the ticket could not be read: nothing counted
    int ziehungen = 0;   // draws played
    qint64 reihen = 0;   // rows per draw (the sum: of all tickets)
    Geld einsatz = 0;    // stakes and fees
    Geld gebuehren = 0;  // the part of einsatz that is fees
    Geld gewinn = 0;
    Geld geschaetzt = 0; // the part of gewinn computed from standard quotas
    int gewinne = 0;     // winning rows
    Geld hoechst = 0;
    TDate hoechstDatum = 0; // 0 without any win
    int hoechstKlasse = 0;
    bool hoechstGeschaetzt = false;
    QVector<BilanzPunkt> verlauf; // one point per draw played
    QVector<Jahreswerte> jahre;   // ascending

    Geld saldo() const { return GeldSumme(gewinn, -einsatz); }
    // Wins in percent of the stake; none without stake.
    std::optional<double> rendite() const;
};

struct BilanzAuftrag {
    BilanzSchein schein;
    Spielzeit zeit;
};

struct BilanzErgebnis {
    QVector<ScheinBilanz> scheine;
    ScheinBilanz summe; // ziehungen: the distinct draws any ticket played
    bool abgebrochen = false;
};

// Monday-based calendar week number, for the fee per week played.
qint64 Kalenderwoche(TDate datum);

// One ticket over the draws of its period (gewZahlen ascending by date).
ScheinBilanz ScheinBilanzieren(const BilanzSchein& schein, const Spielzeit& zeit, const QVector<TGewZahlen>& gewZahlen,
                               const QuotenSuche& quoten, const PreisEinstellungen& preise);

// Every ticket and the sum; fortschritt(i, n) after each ticket; stops early on abbruch.
BilanzErgebnis BilanzBerechnen(const QVector<BilanzAuftrag>& auftraege, const QVector<TGewZahlen>& gewZahlen,
                               const QuotenSuche& quoten, const PreisEinstellungen& preise,
                               const std::atomic<bool>* abbruch = nullptr,
                               const std::function<void(int, int)>& fortschritt = {});

// "123,4 %" or "---" without stake.
QString RenditeText(const ScheinBilanz& b, const QLocale& locale);

} // namespace kb

namespace kb {

// The balance as a table: row 0 and row 1 the headings (exports write from row 1 on), then
// one row per ticket and the sum; column 0 stays empty.
std::shared_ptr<TextTabelle> BilanzTabelle(const BilanzErgebnis& e, const QLocale& locale);
inline constexpr int BilanzSpalten = 10;

// The printed report: one page per ticket, then the summary page; each page its lines.
// zeitraum says which period was used, preise which prices.
QVector<QStringList> BilanzBerichtSeiten(const BilanzErgebnis& e, const QString& zeitraum,
                                         const PreisEinstellungen& preise);

inline const QString NurSechsAus49Text =
    QStringLiteral("nur 6 aus 49: Spiel 77 und Super 6 werden weder eingesetzt noch ausgewertet");

} // namespace kb
