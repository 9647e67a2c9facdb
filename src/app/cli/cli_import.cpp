// import-ziehungen: draws from a file (text, workbook, archive JSON) merged into the history.

#include "commands.h"
#include "core/draw_history.h"
#include "platform/spreadsheet_files.h"
#include "update/import_check.h"

#include <QDateTime>
#include <QDir>
#include <QTimeZone>

namespace kb::cli {

namespace {

// The same strings serve both the option registration and the isSet checks.
const QString OptionQuelle = QStringLiteral("quelle-gewinnt");
const QString OptionEigene = QStringLiteral("eigene-behalten");

int importZiehungen(Kontext& k, const Aufruf& a) {
    const bool quelle = a.p.isSet(OptionQuelle);
    const bool eigene = a.p.isSet(OptionEigene);
    if (quelle && eigene)
        falscherAufruf(QStringLiteral("--quelle-gewinnt und --eigene-behalten schließen einander aus."));
    MischRegeln regeln;
    // Without either flag the rule is to ask, which here leads to the refusal below whenever a
    // conflict stays open.
    regeln.fuerAlle = quelle   ? KonfliktWahl::QuelleUebernehmen
                      : eigene ? KonfliktWahl::EigeneBehalten
                               : KonfliktWahl::Fragen;

    // Only the one allowed argument is read; TabelleLesen is handed in as the reader for workbook
    // files.
    Result<ImportQuelle> q = ImportDateiLesen(a.argumente.constFirst(), &TabelleLesen);
    if (!q)
        abgelehnt(q.fehler());
    // Without a history yet everything in the file is new.
    const QString gzPfad = k.datenPfad() + GZDateiName;
    Result<QVector<TGewZahlen>> historie = GZDateiLesen(gzPfad);
    if (!historie)
        abgelehnt(historie.fehler());
    // The date passed on is today in the Europe/Berlin zone, whatever zone the machine runs in.
    const Result<ImportPruefung> p =
        ImportPruefen(*q, SpaltenErkennen(q->tabelle), *historie, regeln, QDateTime::currentDateTime().toTimeZone(QTimeZone(QByteArrayLiteral("Europe/Berlin"))).date());
    if (!p)
        abgelehnt(p.fehler());
    const ZiehungsMischung& m = p->mischung;
    // Open conflicts refuse the whole import before anything is written, and the message shows the
    // own and the file version of each listed conflict.
    if (m.offeneKonflikte() > 0) {
        QString text = QStringLiteral("%1 Ziehungen stehen in der Datei mit anderen Zahlen als in den Gewinnzahlen; "
                                      "nichts wurde geschrieben:")
                           .arg(m.offeneKonflikte());
        for (const ZiehungsKonflikt& c : m.konflikte) {
            // Formats the six numbers in stored order, then " SZ n" only when the Superzahl is
            // known.
            const auto zahlen = [](const TGewZahlen& z) {
                QStringList t;
                for (const std::uint8_t n : z.GZ)
                    t.append(QString::number(n));
                return t.join(QLatin1Char(' ')) + (z.szBekannt() ? QStringLiteral(" SZ %1").arg(z.SZ) : QString());
            };
            text += QStringLiteral("\n  %1: eigene %2, Datei %3").arg(k.datum(c.eigene.datum), zahlen(c.eigene),
                                                                      zahlen(c.quelle));
        }
        text += QStringLiteral("\nMit --quelle-gewinnt gilt die Datei, mit --eigene-behalten die eigene Fassung.");
        abgelehnt(text);
    }
    // The file is written only when the merge changed something; the folder is created first,
    // since the history may not exist yet.
    if (m.geaendert) {
        if (!QDir().mkpath(k.datenPfad()))
            abgelehnt(QStringLiteral("Der Datenordner \"%1\" kann nicht angelegt werden.")
                          .arg(QDir::toNativeSeparators(k.datenPfad())));
        const Result<bool> r = ImportSchreiben(*p, gzPfad);
        if (!r)
            abgelehnt(r.fehler());
    }

    // Only the new draws go to stdout, in the ziehungen format, while the counts go to stderr, so
    // CSV output stays parseable.
    ZiehungenAusgeben(k, m.neu);
    k.hinweis(QStringLiteral("%1 Ziehungen neu, %2 mit abweichendem Datum, 0 Quotensätze geschrieben.")
                  .arg(m.neu.size())
                  .arg(m.datumAbweichend.size()));
    return ExitOk;
}

} // namespace

void ImportBefehle(QVector<Befehl>& b) {
    // The minimum and maximum of 1 make the command take exactly one file.
    b.append({QStringLiteral("import-ziehungen"), QStringLiteral("DATEI [--quelle-gewinnt|--eigene-behalten]"),
              QStringLiteral("Übernimmt Ziehungen aus CSV/Text, .xlsx/.ods/.xls oder Archiv-JSON in die "
                             "Gewinnzahlen (gesichert, nie ersetzt)."),
              {{OptionQuelle, QStringLiteral("Bei abweichenden Zahlen gilt die Datei.")},
               {OptionEigene, QStringLiteral("Bei abweichenden Zahlen bleibt die eigene Fassung.")}},
              1,
              1,
              &importZiehungen});
}

} // namespace kb::cli
