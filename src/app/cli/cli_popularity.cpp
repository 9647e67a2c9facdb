// beliebtheit: the estimated popularity of the rows of tickets and of the 49 numbers.

#include "commands.h"
#include "core/ticket_file.h"
#include "evaluation/ticket_rows.h"
#include "popularity/popularity.h"
#include "quotas/quota_file.h"

#include <QFileInfo>

namespace kb::cli {

namespace {

// A quota list that fails to load only produces a note; the model is then learned from the draws
// with whatever quotas were read. A failed learning step refuses the command with its message, and
// the model is moved out of the result.
Beliebtheit modellLaden(Kontext& k) {
    QVector<TQuoten> quoten;
    if (const Status s = QuotenListeLaden(k.datenPfad() + QuoDateiName, quoten); !s)
        k.hinweis(s.fehler());
    Result<Beliebtheit> m = BeliebtheitLernen(k.ziehungen(), quoten);
    if (!m)
        abgelehnt(m.fehler());
    return std::move(m.wert());
}

// CSV output uses QString::number, so 1.234 becomes "1.23" there; table output is formatted by
// k.deutsch() with the same two decimals.
QString faktorText(Kontext& k, double f) {
    return k.csv() ? QString::number(f, 'f', 2) : k.deutsch().toString(f, 'f', 2);
}

// The rows of one ticket file as stored (system fields expanded); an unreadable file is refused
// with its message.
struct ScheinReihen {
    // Rows in file order; for system tickets, the rows of all fields one after another.
    QVector<Tippreihe> reihen;
    // Non-empty means the whole file is refused and none of its rows are printed.
    QString fehler;
    // Notes on empty files and invalid system fields, printed before the file's rows.
    QStringList hinweise;
};

// The file type from ScheinArtVon picks the reader. Normal tickets give one row each from WZ.
// System tickets give the rows that FelderAufloesen expands for every field. An unknown type
// becomes an error.
ScheinReihen reihenLaden(const QString& pfad) {
    ScheinReihen r;
    const QString name = QFileInfo(pfad).fileName();
    switch (ScheinArtVon(pfad)) {
    case ScheinArt::Normal: {
        const Result<NormalScheinDatei> s = NormalscheinLesen(pfad);
        if (!s) {
            r.fehler = s.fehler();
            break;
        }
        // An empty file is not an error: it gets a note and contributes no rows.
        if (s->reihen.isEmpty())
            r.hinweise << KeineTippreihenText(name);
        for (const TNormalSchein& z : s->reihen)
            r.reihen.append(z.WZ);
        break;
    }
    case ScheinArt::System: {
        const Result<SystemScheinDatei> s = SystemscheinLesen(pfad);
        if (!s) {
            r.fehler = s.fehler();
            break;
        }
        if (s->felder.isEmpty())
            r.hinweise << KeineSystemfelderText(name);
        const QVector<FeldAnsicht> felder = FelderAufloesen(*s);
        for (int f = 0; f < felder.size(); ++f) {
            // Fields are numbered from 1 in the note.
            if (!felder[f].gueltig)
                r.hinweise << QStringLiteral("Feld %1 in %2 ist kein gültiges System und bleibt ohne Reihen.")
                                  .arg(f + 1)
                                  .arg(name);
            // Appended for invalid fields too, so whatever rows such a field holds still appear.
            r.reihen += felder[f].reihen;
        }
        break;
    }
    case ScheinArt::Unbekannt:
        r.fehler = KeineScheinDateiText(name);
        break;
    }
    return r;
}

int zahlenAusgeben(Kontext& k, const Beliebtheit& m) {
    Tabelle t(k, {{QStringLiteral("Zahl"), QStringLiteral("zahl")},
                  {QStringLiteral("Effekt %"), QStringLiteral("effekt")}});
    for (int n = 1; n <= 49; ++n) {
        // m.drei() is the part of the model that the --zahlen help ties to the quota for three
        // matches.
        const double prozent = (m.drei().zahlFaktor(n) - 1.0) * 100.0;
        t.zeile({QString::number(n), faktorText(k, prozent)});
    }
    return ExitOk;
}

// The condition refuses both a --zahlen call with files (true == true) and a call with neither
// (false == false), so exactly one of the two is accepted.
int beliebtheit(Kontext& k, const Aufruf& a) {
    const bool zahlen = a.p.isSet(QStringLiteral("zahlen"));
    if (zahlen == !a.argumente.isEmpty())
        falscherAufruf(QStringLiteral("Geben Sie Scheindateien an oder --zahlen, nicht beides."));
    // The model is loaded before the branch because both outputs need it.
    const Beliebtheit m = modellLaden(k);
    if (zahlen)
        return zahlenAusgeben(k, m);

    Tabelle t(k, {{QStringLiteral("Datei"), QStringLiteral("datei"), false},
                  {QStringLiteral("Reihe"), QStringLiteral("reihe")},
                  {QStringLiteral("Z1"), QStringLiteral("z1")},
                  {QStringLiteral("Z2"), QStringLiteral("z2")},
                  {QStringLiteral("Z3"), QStringLiteral("z3")},
                  {QStringLiteral("Z4"), QStringLiteral("z4")},
                  {QStringLiteral("Z5"), QStringLiteral("z5")},
                  {QStringLiteral("Z6"), QStringLiteral("z6")},
                  {QStringLiteral("Faktor"), QStringLiteral("faktor")},
                  {QStringLiteral("Faktor 4"), QStringLiteral("faktor4")},
                  {QStringLiteral("Faktor 5"), QStringLiteral("faktor5")}});
    // An unreadable file sets the refusal code, but the remaining files are still printed.
    int status = ExitOk;
    for (const QString& pfad : a.argumente) {
        const ScheinReihen s = reihenLaden(pfad);
        if (!s.fehler.isEmpty()) {
            k.hinweis(s.fehler);
            status = ExitAbgelehnt;
            continue;
        }
        for (const QString& h : s.hinweise)
            k.hinweis(h);
        const QString name = QFileInfo(pfad).fileName();
        // Row numbers restart at 1 for each file and run across all system fields of that file.
        for (int i = 0; i < s.reihen.size(); ++i) {
            const Tippreihe& r = s.reihen[i];
            QStringList zellen{name, QString::number(i + 1)};
            for (std::uint8_t z : r)
                zellen << QString::number(z);
            // Valid rows fill the three factor columns from m.faktoren. Invalid rows get three
            // placeholder cells instead, so every line keeps the same column count.
            if (ReiheGueltig(r)) {
                for (double f : m.faktoren(r))
                    zellen << faktorText(k, f);
            } else {
                // Never a factor for a row that could not be drawn.
                const QString leer = k.csv() ? QString() : QStringLiteral("ungültig");
                zellen << leer << leer << leer;
                k.hinweis(
                    QStringLiteral("Reihe %1 in %2 ist keine gültige Tippreihe und bekommt keinen Faktor.")
                        .arg(i + 1)
                        .arg(name));
            }
            t.zeile(zellen);
        }
    }
    return status;
}

} // namespace

// Accepts zero to any number of files (-1 as the maximum); the check that files and --zahlen
// exclude each other happens in beliebtheit.
void BeliebtheitsBefehle(QVector<Befehl>& b) {
    b.append(
        {QStringLiteral("beliebtheit"),
         QStringLiteral("DATEI... | --zahlen"),
         QStringLiteral("Geschätzte Beliebtheit: Quotenfaktor je Reihe der Scheine oder Effekt je Zahl."),
         {{QStringLiteral("zahlen"),
           QStringLiteral("Die 49 Zahlen mit ihrem Effekt auf die Quote von 3 Richtigen in Prozent.")}},
         0,
         -1,
         &beliebtheit});
}

} // namespace kb::cli
