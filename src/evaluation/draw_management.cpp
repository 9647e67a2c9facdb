/*
 * Holds the state of the pad used to enter a draw: up to six winning numbers and one Superzahl
 * digit. It turns a stored draw into a pad and back, suggests the next draw date, and saves or
 * deletes draws. Saving and deleting write the draw file first and change the list in memory only
 * as far as the write allows.
 */
#include "draw_management.h"

#include "core/date.h"
#include "core/draw_history.h"
#include "core/money.h"

#include <cmath>

namespace kb {

// Tags 1 to 49 switch a number on or off, and once six are chosen a new one is refused. Tags
// SZTagVersatz + 0 to + 9 pick a Superzahl digit, and picking the current digit clears it. A new
// digit also returns the old one: with digit 3 set, choosing 7 gives SZGewaehlt carrying 3.
GewinnzahlenPad::Ergebnis GewinnzahlenPad::BLotAuswerten(int tag) {
    if (tag >= 1 && tag <= MaxZahl) {
        if (gewaehlt.enthaelt(tag)) {
            gewaehlt.entferne(tag);
            --anzahl;
            return {Wirkung::ZahlAbgewaehlt};
        }
        if (anzahl >= 6)
            return {Wirkung::SchonSechs};
        gewaehlt.hinzu(tag);
        ++anzahl;
        return {Wirkung::ZahlGewaehlt};
    }
    const int ziffer = tag - SZTagVersatz;
    if (ziffer < 0 || ziffer > 9)
        return {Wirkung::Ohne};
    if (ziffer == superzahl) {
        superzahl = KeineSZ;
        return {Wirkung::SZAbgewaehlt};
    }
    const int vorher = superzahl;
    superzahl = ziffer;
    return {Wirkung::SZGewaehlt, vorher};
}

GewinnzahlenPad PadAusZiehung(const TGewZahlen& z) {
    GewinnzahlenPad pad;
    // Stored records are not validated: skip numbers no button shows, and repeats.
    for (const std::uint8_t n : z.GZ)
        if (n >= 1 && n <= MaxZahl && !pad.gewaehlt.enthaelt(n))
            pad.BLotAuswerten(n);
    // The Superzahl is taken only when the record marks it as known.
    if (z.szBekannt())
        pad.superzahl = z.SZ;
    return pad;
}

QDate NaechsteZiehungVorschlagen(const QVector<TGewZahlen>& gewZahlen, const QDate& heute) {
    // With no draws, the search starts yesterday and goes back to the nearest Wednesday or
    // Saturday, so today itself is never suggested.
    if (gewZahlen.isEmpty()) {
        QDate d = heute.addDays(-1);
        while (Wochentag(d) != Mittwoch && Wochentag(d) != Samstag)
            d = d.addDays(-1);
        return d;
    }
    const QDate letzte = zuQDate(gewZahlen.back().datum);
    if (!letzte.isValid())
        return {};
    // Wednesday plus 3 days is Saturday, and any other day plus 4, for example Saturday to
    // Wednesday.
    return letzte.addDays(Wochentag(letzte) == Mittwoch ? 3 : 4);
}

TGewZahlen ZiehungAusPad(TDate datum, const GewinnzahlenPad& pad) {
    TGewZahlen z;
    z.datum = datum;
    const QByteArray zahlen = MengeZuZahlen(pad.gewaehlt, 6, MaxZahl);
    for (int i = 0; i < 6; ++i)
        z.GZ[i] = static_cast<std::uint8_t>(zahlen[i]);
    z.SZ = static_cast<std::uint8_t>(pad.superzahl);
    return z;
}

Status ZiehungSpeichern(QVector<TGewZahlen>& gewZahlen, qsizetype index, const TGewZahlen& ziehung,
                        const QString& pfad) {
    // index equal to size appends, and any smaller index replaces a draw. When the file write
    // fails, the old list comes back, so memory and file stay alike.
    if (index < 0 || index > gewZahlen.size())
        return Fehler{QStringLiteral("Diese Ziehung gibt es nicht.")};
    const QVector<TGewZahlen> vorher = gewZahlen;
    if (index == gewZahlen.size())
        gewZahlen.append(ziehung);
    else
        gewZahlen[index] = ziehung;
    Status s = GZDateiSchreiben(pfad, gewZahlen);
    if (!s)
        gewZahlen = vorher;
    return s;
}

Status ZiehungLoeschen(QVector<TGewZahlen>& gewZahlen, qsizetype index, const QString& pfad) {
    if (index < 0 || index >= gewZahlen.size())
        return Fehler{QStringLiteral("Diese Ziehung gibt es nicht.")};
    // Works on a copy and takes it over only after the write succeeds; on failure gewZahlen is
    // untouched.
    QVector<TGewZahlen> neu = gewZahlen;
    neu.remove(index);
    if (Status s = GZDateiSchreiben(pfad, neu); !s)
        return s;
    gewZahlen = std::move(neu);
    return {};
}

QString ZiehungLoeschenFrage(const TGewZahlen& z, const QLocale& locale) {
    QStringList zahlen;
    for (const std::uint8_t n : z.GZ)
        zahlen.append(QString::number(n));
    // The Superzahl part appears only when the draw has a known Superzahl.
    const QString sz = z.szBekannt() ? QStringLiteral(", Superzahl %1").arg(z.SZ) : QString();
    return QStringLiteral("Soll die Ziehung vom %1 (%2%3) gelöscht werden?\r\rDer bisherige Stand der "
                          "Gewinnzahlen wird vorher gesichert und lässt sich über \"Datei\" › \"Sicherung "
                          "wiederherstellen…\" zurückholen.")
        .arg(DatumText(z.datum, locale), zahlen.join(QLatin1Char(' ')), sz);
}

QString ZiehungsanzahlText(qsizetype anzahl, const QLocale& locale) {
    // Two leading spaces come before the formatted count.
    return QStringLiteral("  ") + ZahlText(anzahl, locale) + QStringLiteral(" Gewinnreihen");
}

} // namespace kb
