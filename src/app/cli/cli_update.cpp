// aktualisieren: draws and real quotas from a source, merged into the data folder.

#include "commands.h"
#include "core/data_set.h"
#include "core/draw_history.h"
#include "core/ini_file.h"
#include "core/program_state.h"
#include "platform/http_network.h"
#include "platform/paths.h"
#include "update/source_update.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimeZone>

namespace kb::cli {

namespace {

// A new data folder is set up as at the first start: the data set's files, the bundled history.
void datenOrdnerEinrichten(const QString& datenPfad, const QString& datensatzPfad) {
    // Recorded before the folder is created, since afterwards it would always exist. Only a folder
    // new on this run receives the data set.
    const bool neu = !QFileInfo::exists(datenPfad);
    if (!datenOrdnerAnlegen(datenPfad))
        abgelehnt(QStringLiteral("Der Datenordner \"%1\" lässt sich nicht anlegen.").arg(QDir::toNativeSeparators(datenPfad)));
    // An existing folder, or no data set, gets nothing copied.
    if (!neu || datensatzPfad.isEmpty())
        return;
    if (const Status s = DatensatzUebernehmen(datensatzPfad, datenPfad); !s)
        abgelehnt(s.fehler());
    // The bundled history is written only if it reads successfully, is non-empty, and no history
    // file exists yet in the data folder. A failed read is skipped silently.
    const Result<QVector<TGewZahlen>> mitgeliefert = GZDateiLesen(datensatzPfad + GZDateiName);
    if (mitgeliefert && !mitgeliefert->isEmpty() && !QFileInfo::exists(datenPfad + GZDateiName))
        if (const Status s = GZDateiSchreiben(datenPfad + GZDateiName, *mitgeliefert); !s)
            abgelehnt(s.fehler());
}

// Six numbers separated by spaces, then " SZ n" only when the Superzahl is known, then the date in
// parentheses.
QString ziehungText(const Kontext& k, const TGewZahlen& z) {
    QStringList n;
    for (const std::uint8_t x : z.GZ)
        n.append(QString::number(x));
    return n.join(QLatin1Char(' ')) + (z.szBekannt() ? QStringLiteral(" SZ %1").arg(z.SZ) : QString()) +
           QStringLiteral(" (%1)").arg(k.datum(z.datum));
}

// Sets up the data folder, builds the update job from the settings and options, and runs it to
// completion in a local event loop. Any conflict is reported and the command refused with nothing
// changed. On success the new draws are printed along with a count line.
int aktualisieren(Kontext& k, const Aufruf& a) {
    const bool quelleGewinnt = a.p.isSet(QStringLiteral("quelle-gewinnt"));
    const bool eigeneBehalten = a.p.isSet(QStringLiteral("eigene-behalten"));
    // The two conflict options exclude each other.
    if (quelleGewinnt && eigeneBehalten)
        falscherAufruf(QStringLiteral("--quelle-gewinnt und --eigene-behalten schließen einander aus."));
    const Pfade pfade = pfadeErmitteln();
    // The folder is set up first, because the settings below are read from it.
    datenOrdnerEinrichten(k.datenPfad(), pfade.datensatzPfad);

    const IniDatei ini(k.datenPfad() + EinstellungenDatei);
    UpdateEinstellungen e = UpdateEinstellungen::lesen(ini);
    // --quelle changes the source only in the local copy of the settings for this run.
    if (a.p.isSet(QStringLiteral("quelle"))) {
        const std::optional<QuellArt> art = QuelleAusWort(a.p.value(QStringLiteral("quelle")));
        if (!art)
            falscherAufruf(QStringLiteral("Unbekannte Quelle \"%1\": lotto, archiv oder server.")
                               .arg(a.p.value(QStringLiteral("quelle"))));
        e.quelle = *art;
    }
    AktualisierungsAuftrag auftrag;
    auftrag.quelle = e.quelle;
    // The default address comes from the settings for the chosen source; --adresse replaces it and
    // must be valid.
    auftrag.adresse = e.adresse(e.quelle, pfade.datensatzPfad);
    if (a.p.isSet(QStringLiteral("adresse"))) {
        auftrag.adresse = AdresseAusText(a.p.value(QStringLiteral("adresse")));
        if (!auftrag.adresse.isValid())
            falscherAufruf(QStringLiteral("\"%1\" ist keine gültige Adresse.").arg(a.p.value(QStringLiteral("adresse"))));
    }
    auftrag.datenPfad = k.datenPfad();
    // Today is taken in the Europe/Berlin time zone, so the date does not depend on the machine's
    // local zone.
    auftrag.heute = QDateTime::currentDateTime().toTimeZone(QTimeZone(QByteArrayLiteral("Europe/Berlin"))).date();
    // Without either flag the rule is Fragen; conflicts then come back in the result and are
    // reported below.
    auftrag.regeln.fuerAlle = quelleGewinnt    ? KonfliktWahl::QuelleUebernehmen
                              : eigeneBehalten ? KonfliktWahl::EigeneBehalten
                                               : KonfliktWahl::Fragen;

    QtNetwork netz;
    // The setting is in seconds: 30 becomes 30000 ms.
    netz.zeitlimitSetzen(e.zeitlimit * 1000);
    Aktualisierung aktualisierung(netz);
    QEventLoop schleife;
    AktualisierungsErgebnis ergebnis;
    // Connected before starten, so a result delivered right away is still stored. The laeuft check
    // skips the loop when the job has already finished, which would otherwise wait with nothing
    // left to quit it.
    QObject::connect(&aktualisierung, &Aktualisierung::fertig, &schleife,
                     [&](const AktualisierungsErgebnis& r) {
                         ergebnis = r;
                         schleife.quit();
                     });
    aktualisierung.starten(auftrag);
    if (aktualisierung.laeuft())
        schleife.exec();

    using Art = AktualisierungsErgebnis::Art;
    if (ergebnis.art == Art::Fehler)
        abgelehnt(ergebnis.fehler + QStringLiteral("\r\rEs wurde nichts geändert."));
    // Every conflicting draw and quota date is listed, then the command is refused with a hint
    // naming the two options.
    if (ergebnis.art == Art::Konflikte) {
        QString text;
        for (const ZiehungsKonflikt& c : ergebnis.ziehungen.konflikte)
            text += QStringLiteral("Ziehung vom %1: hier %2, Quelle %3\n")
                        .arg(k.datum(c.eigene.datum), ziehungText(k, c.eigene), ziehungText(k, c.quelle));
        for (const QuotenKonflikt& c : ergebnis.quoten.konflikte)
            text += QStringLiteral("Quoten vom %1 weichen von der Quelle ab\n").arg(k.datum(c.eigene.datum));
        abgelehnt(text + QStringLiteral("Die Quelle \"%1\" widerspricht der Ziehungsliste; es wurde nichts geändert.\r"
                                        "--quelle-gewinnt übernimmt die Quelle, --eigene-behalten behält die eigenen.")
                             .arg(QuellName(auftrag.quelle)));
    }
    ZiehungenAusgeben(k, ergebnis.ziehungen.neu);
    // The quota count is 0 when no quota file was written.
    k.hinweis(QStringLiteral("%1 Ziehungen neu, %2 mit abweichendem Datum, %3 Quotensätze geschrieben.")
                  .arg(ergebnis.ziehungen.neu.size())
                  .arg(ergebnis.ziehungen.datumAbweichend.size())
                  .arg(ergebnis.quoGeschrieben ? ergebnis.quoten.geschrieben.size() : 0));
    return ExitOk;
}

} // namespace

void AktualisierenBefehle(QVector<Befehl>& b) {
    b.append({QStringLiteral("aktualisieren"),
              QStringLiteral("[--quelle lotto|archiv|server] [--adresse URL] [--quelle-gewinnt|--eigene-behalten]"),
              QStringLiteral("Holt neue Ziehungen und echte Quoten aus einer Quelle und fügt sie hinzu."),
              {{QStringLiteral("quelle"), QStringLiteral("Quelle: lotto, archiv oder server (Vorgabe: die Einstellung)."),
                QStringLiteral("QUELLE")},
               {QStringLiteral("adresse"),
                QStringLiteral("Adresse der Quelle: Schema und Host (lotto), die Datei (archiv), der Ordner (server)."),
                QStringLiteral("URL")},
               {QStringLiteral("quelle-gewinnt"), QStringLiteral("Bei Widersprüchen die Quelle übernehmen.")},
               {QStringLiteral("eigene-behalten"), QStringLiteral("Bei Widersprüchen die eigenen Ziehungen behalten.")}},
              0,
              0,
              &aktualisieren});
}

} // namespace kb::cli
