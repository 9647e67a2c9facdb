/*
 * Turns stored ticket data into rows ready for display and matching. FeldAufloesen checks one
 * system-ticket field and expands it into ascending six-number rows. It uses either every 6-subset
 * of the field's numbers or the rows its catalogue system lists, and FelderAufloesen applies it to
 * the leading fields of a file. The Als-Auswertung functions turn those rows, or the rows of a
 * normal ticket, into AuswertungsFeld masks. The remaining functions build the German user notes
 * about empty files and malformed rows.
 */
#include "ticket_rows.h"

#include "systems/catalogue.h"
#include "systems/combinatorics.h"

#include <QStringList>

#include <algorithm>

namespace kb {

FeldAnsicht FeldAufloesen(const TSySSchein& feld) {
    FeldAnsicht a;
    a.code = feld.Sys;
    const TScheinSystem* system = ScheinSystemFuerCode(feld.Sys);
    // m is the count of numbers the system needs; an unknown code leaves m at 0 and the field
    // invalid.
    const int m = system ? system->WZ : 0;
    // Shown as stored: the system's numbers, or every non-zero byte of an unknown field.
    if (system) {
        a.zahlen = QVector<std::uint8_t>(feld.WZ.begin(), feld.WZ.begin() + m);
    } else {
        for (std::uint8_t z : feld.WZ)
            if (z != 0)
                a.zahlen.push_back(z);
    }
    ZahlenMenge menge;
    bool imBereich = system != nullptr;
    for (std::uint8_t z : a.zahlen) {
        imBereich = imBereich && z >= 1 && z <= MaxZahl;
        menge.hinzu(z);
    }
    // Duplicates shrink the set below m: eight numbers with one repeated give seven, so the field
    // is invalid.
    a.gueltig = imBereich && menge.anzahl() == m;
    if (!a.gueltig) {
        a.systemName = system ? QString::fromLatin1(system->Name) + QStringLiteral(" (") + UngueltigesSystem +
                                    QLatin1Char(')')
                              : UngueltigesSystem;
        return a;
    }
    a.systemName = QString::fromLatin1(system->Name);
    a.reihenAnzahl = system->TR;
    const auto zahlAn = [&a](int position) { return a.zahlen[position - 1]; };
    // Codes up to 6 are expanded as full systems; higher codes are expanded through their
    // catalogue rows.
    if (feld.Sys <= 6) {
        // Full system: the positions of every 6-subset of 1..m.
        for (Zahlenmaske positionen : KombinationenBilden(m, 6)) {
            Tippreihe r{};
            int c = 0;
            for (int p = 1; p <= m; ++p)
                if ((positionen >> p) & 1u)
                    r[c++] = zahlAn(p);
            // Sorted so that each row is ascending, whatever order the field stores its numbers
            // in.
            std::sort(r.begin(), r.end());
            a.reihen.push_back(r);
        }
    } else {
        for (int i = 1; i <= system->TR; ++i) {
            Tippreihe r{};
            for (int j = 1; j <= 6; ++j) {
                const int position = SystemZahl(system->Index, 6, i, j);
                // A position outside 1..m becomes a 0 cell, which the sort then moves to the front
                // of the row.
                r[j - 1] = position >= 1 && position <= m ? zahlAn(position) : 0;
            }
            std::sort(r.begin(), r.end());
            a.reihen.push_back(r);
        }
    }
    return a;
}

QVector<FeldAnsicht> FelderAufloesen(const SystemScheinDatei& schein) {
    QVector<FeldAnsicht> felder;
    // Fields beyond MaxFelder are dropped.
    const qsizetype n = std::min<qsizetype>(schein.felder.size(), SystemScheinDatei::MaxFelder);
    for (qsizetype i = 0; i < n; ++i)
        felder.push_back(FeldAufloesen(schein.felder[i]));
    return felder;
}

QString KeineTippreihenText(const QString& dateiname) {
    return QStringLiteral("Die Datei \"%1\" enthält keine Tippreihen.").arg(dateiname);
}

QString KeineSystemfelderText(const QString& dateiname) {
    return QStringLiteral("Die Datei \"%1\" enthält keine Systemfelder.").arg(dateiname);
}

QString KeineScheinDateiText(const QString& dateiname) {
    return QStringLiteral("\"%1\" ist keine Spielschein-Datei (.nkb oder .skb).").arg(dateiname);
}

QVector<int> UngueltigeReihen(const NormalScheinDatei& schein) {
    QVector<int> r;
    for (qsizetype i = 0; i < schein.reihen.size(); ++i)
        if (!ReiheGueltig(schein.reihen[i].WZ))
            r.append(static_cast<int>(i + 1));
    return r;
}

QString UngueltigeReihenText(const QString& dateiname, const QVector<int>& reihen) {
    if (reihen.isEmpty())
        return {};
    // A long list is cut: the marks in the table show the rest.
    constexpr int Gezeigt = 10;
    QStringList nummern;
    for (int i = 0; i < std::min<int>(Gezeigt, static_cast<int>(reihen.size())); ++i)
        nummern.append(QString::number(reihen[i]));
    QString liste;
    if (reihen.size() > Gezeigt) {
        liste = nummern.join(QStringLiteral(", ")) +
                QStringLiteral(" und %1 weitere").arg(reihen.size() - Gezeigt);
    } else if (nummern.size() > 1) {
        const QString letzte = nummern.takeLast();
        liste = nummern.join(QStringLiteral(", ")) + QStringLiteral(" und ") + letzte;
    } else {
        liste = nummern.first();
    }
    // The singular or plural wording of both verb phrases is chosen by the full count, not by how
    // many numbers are listed.
    const bool eine = reihen.size() == 1;
    return QStringLiteral("In der Datei \"%1\" %2 %3 keine sechs verschiedenen Zahlen von 1 bis 49. "
                          "Ausgewertet %4 mit ihren Zahlen von 1 bis 49, jede Zahl einmal.")
        .arg(dateiname, eine ? QStringLiteral("ist die Reihe") : QStringLiteral("sind die Reihen"), liste,
             eine ? QStringLiteral("wird sie") : QStringLiteral("werden sie"));
}

// A normal ticket becomes one field holding every row in file order, malformed rows included.
AuswertungsSchein NormalscheinAlsAuswertung(const NormalScheinDatei& schein) {
    AuswertungsSchein s;
    s.SZ = schein.SZ;
    AuswertungsFeld f;
    f.reihen.reserve(schein.reihen.size());
    for (const TNormalSchein& r : schein.reihen)
        f.reihen.push_back(ReihenMaske(r.WZ));
    s.felder.push_back(std::move(f));
    return s;
}

AuswertungsSchein SystemscheinAlsAuswertung(int sz, const QVector<FeldAnsicht>& felder) {
    AuswertungsSchein s;
    s.SZ = sz;
    s.system = true;
    // Every field gets an entry named after its system; an invalid field has no rows, so it
    // contributes nothing to match.
    for (const FeldAnsicht& feld : felder) {
        AuswertungsFeld f;
        f.name = feld.systemName;
        f.reihen.reserve(feld.reihen.size());
        for (const Tippreihe& r : feld.reihen)
            f.reihen.push_back(ReihenMaske(r));
        s.felder.push_back(std::move(f));
    }
    return s;
}

} // namespace kb
