/*
 * Turns the raw bytes of each draw source into QuellDaten: the archive JSON, the program's own GZ
 * history file, and the Lotto API answers for draws, years and draw days. Each JSON reader first
 * passes the bytes through jsonLesen, then walks the entries in order and stops at the first bad
 * one with a QuellFehlerText message naming the source and, where known, the date. Draws must pass
 * QuellZiehungFehler and are kept once per date key: an identical repeat is dropped, and a
 * differing draw on the same date fails the whole read. An unknown Superzahl is stored as 255.
 */
#include "draw_sources.h"

#include "core/date.h"
#include "core/draw_history.h"
#include "core/record_file.h"
#include "draw_merge.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace kb {

namespace {

// 06.12.ErsterMittwochJahr. andererSpieltag compares against it, so only Wednesdays strictly
// before this day may lack six numbers.
const TDate ErsterMittwoch = ausQDate(QDate(ErsterMittwochJahr, 12, 6));

QString tagText(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
QString tagText(TDate d) { return tagText(zuQDate(d)); }

// Built once on first use and shared by LottoMs and LottoTag, so both convert through the same
// zone.
const QTimeZone& berlin() {
    static const QTimeZone zone(QByteArrayLiteral("Europe/Berlin"));
    return zone;
}

// Parses JSON and tells a web page, a cut-off answer and garbage apart.
Result<QJsonDocument> jsonLesen(const QByteArray& daten, const QString& quelle) {
    // Only the first non-blank character matters here: anything starting with '<' is taken as HTML
    // or XML and reported as a web page before any JSON parsing is tried.
    const QByteArray anfang = daten.trimmed().left(64).toLower();
    if (anfang.startsWith('<'))
        return Fehler{QuellFehlerText(quelle, QStringLiteral("eine Web-Seite statt Daten"))};
    QJsonParseError fehler{};
    QJsonDocument doc = QJsonDocument::fromJson(daten, &fehler);
    if (fehler.error != QJsonParseError::NoError) {
        // When the parser fails at or beyond the end of the trimmed bytes, the input simply
        // stopped, for example "[1,2" ending mid-array, so it is reported as cut off. An earlier
        // offset means broken content, and that offset is shown.
        const bool abgeschnitten = fehler.offset >= daten.trimmed().size();
        return Fehler{QuellFehlerText(quelle, abgeschnitten ? QStringLiteral("unvollständige Daten (abgebrochen)")
                                                          : QStringLiteral("keine lesbaren Daten (Fehler bei Zeichen %1)")
                                                                .arg(fehler.offset))};
    }
    return doc;
}

// An integer value of JSON, exactly; anything else (text, fraction, bool) is none.
std::optional<qint64> ganzzahl(const QJsonValue& v) {
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.0e15)
        return std::nullopt;
    return static_cast<qint64>(d);
}

// Fewer than six gives "nur 5 Zahlen"; more than six gives, for example, "7 Zahlen". Callers use
// it only when the count is not six.
QString zahlenFehler(qsizetype anzahl) {
    return anzahl < 6 ? QStringLiteral("nur %1 Zahlen").arg(anzahl) : QStringLiteral("%1 Zahlen").arg(anzahl);
}

// Six numbers in the given order, or the reason.
std::optional<QString> zahlenUebernehmen(const QVector<qint64>& zahlen, TGewZahlen& z) {
    for (std::size_t i = 0; i < 6; ++i) {
        const qint64 n = zahlen[static_cast<qsizetype>(i)];
        if (n < 1 || n > MaxZahl)
            return QStringLiteral("die Zahl %1, die nicht zwischen 1 und 49 liegt").arg(n);
        z.GZ[i] = static_cast<std::uint8_t>(n);
    }
    return std::nullopt;
}

// Not "6 aus 49": another count of numbers on a Wednesday of the old Wednesday game.
bool andererSpieltag(TDate datum) { return Wochentag(datum) == Mittwoch && datum < ErsterMittwoch; }

// Checks a read draw and takes it once: a repeat of the same draw is dropped, another draw on
// the same day is an error.
Status ziehungAufnehmen(QuellDaten& raus, QHash<qint64, TGewZahlen>& schon, const TGewZahlen& z,
                        const QString& quelle, const QString& fuer, TDate spaeteste) {
    if (const QString grund = QuellZiehungFehler(z, spaeteste); !grund.isEmpty())
        return Fehler{QuellFehlerText(quelle, fuer + grund)};
    const qint64 schluessel = DatumSchluessel(z.datum);
    if (const auto it = schon.constFind(schluessel); it != schon.constEnd()) {
        // An exact repeat counts as success but is not appended again.
        if (*it == z)
            return {};
        return Fehler{QuellFehlerText(quelle, fuer + QStringLiteral("zwei verschiedene Ziehungen"))};
    }
    schon.insert(schluessel, z);
    raus.ziehungen.append(z);
    return {};
}

} // namespace

QString QuellFehlerText(const QString& quelle, const QString& was) {
    return QStringLiteral("Die Quelle \"%1\" liefert %2.").arg(quelle, was);
}

// doc->object() of an array document is an empty object, so "data" is then undefined and the check
// below still rejects the document.
Result<QuellDaten> ArchivJsonLesen(const QByteArray& daten, const QString& quelle, TDate heute) {
    Result<QJsonDocument> doc = jsonLesen(daten, quelle);
    if (!doc)
        return Fehler{doc.fehler()};
    const QJsonValue liste = doc->object().value(QLatin1String("data"));
    if (!doc->isObject() || !liste.isArray())
        return Fehler{QuellFehlerText(quelle, QStringLiteral("keine Liste \"data\" mit Ziehungen"))};
    QuellDaten raus;
    const QJsonArray eintraege = liste.toArray();
    QHash<qint64, TGewZahlen> schon;
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        // A non-object entry becomes an empty object. It then has no "date" and fails as an
        // invalid date.
        const QJsonObject e = eintraege[i].toObject();
        const QString nr = QStringLiteral("im Eintrag %1 ").arg(i + 1);
        const QDate tag = QDate::fromString(e.value(QLatin1String("date")).toString(), QStringLiteral("dd.MM.yyyy"));
        if (!tag.isValid())
            return Fehler{QuellFehlerText(quelle, nr + QStringLiteral("kein gültiges Datum"))};
        TGewZahlen z;
        z.datum = ausQDate(tag);
        const QString fuer = QStringLiteral("für den %1 ").arg(tagText(tag));
        const QJsonValue zahlenWert = e.value(QLatin1String("Lottozahl"));
        if (!zahlenWert.isArray())
            return Fehler{QuellFehlerText(quelle, fuer + QStringLiteral("keine Lottozahlen"))};
        QVector<qint64> zahlen;
        for (const QJsonValue& v : zahlenWert.toArray()) {
            const std::optional<qint64> n = ganzzahl(v);
            if (!n)
                return Fehler{QuellFehlerText(quelle, fuer + QStringLiteral("eine Lottozahl, die keine ganze Zahl ist"))};
            zahlen.append(*n);
        }
        // The count is checked before the values. A wrong count on a Wednesday before
        // ErsterMittwoch is the other game and is only counted. A six-number draw on such a day is
        // kept here and left to the merge.
        if (zahlen.size() != 6) {
            if (andererSpieltag(z.datum)) {
                ++raus.uebersprungen;
                continue;
            }
            return Fehler{QuellFehlerText(quelle, fuer + zahlenFehler(zahlen.size()))};
        }
        if (const auto grund = zahlenUebernehmen(zahlen, z))
            return Fehler{QuellFehlerText(quelle, fuer + *grund)};
        // Missing or null means unknown (255). A value of -1 is accepted and also stays 255. Only
        // 0..9 is stored, and anything else fails the read.
        z.SZ = 255;
        const QJsonValue sz = e.value(QLatin1String("Superzahl"));
        if (!sz.isUndefined() && !sz.isNull()) {
            const std::optional<qint64> n = ganzzahl(sz);
            if (!n || *n < -1 || *n > 9)
                return Fehler{QuellFehlerText(quelle, fuer + QStringLiteral("eine ungültige Superzahl"))};
            if (*n >= 0)
                z.SZ = static_cast<std::uint8_t>(*n);
        }
        if (const Status s = ziehungAufnehmen(raus, schon, z, quelle, fuer, heute); !s)
            return Fehler{s.fehler()};
    }
    return raus;
}

// The file check runs before any record is read. Its message is joined to GZInhaltPruefen's own
// text by a blank paragraph ("\r\r").
Result<QuellDaten> ServerGZLesen(const QByteArray& daten, const QString& quelle, TDate heute) {
    if (daten.trimmed().startsWith('<'))
        return Fehler{QuellFehlerText(quelle, QStringLiteral("eine Web-Seite statt einer Gewinnzahlen-Datei"))};
    if (const Status s = GZInhaltPruefen(daten); !s)
        return Fehler{QuellFehlerText(quelle, QStringLiteral("keine Gewinnzahlen-Datei")) + QStringLiteral("\r\r") +
                      s.fehler()};
    QuellDaten raus;
    QHash<qint64, TGewZahlen> schon;
    // The program's own file, often the bundled copy: its dates passed the plausibility check
    // above, and a machine whose clock runs behind must still take the bundled history in.
    Q_UNUSED(heute);
    // A fixed far limit replaces heute, so QuellZiehungFehler still checks the draw's shape
    // without rejecting dates ahead of the local clock.
    const TDate spaeteste = ausQDate(QDate(2199, 12, 31));
    // Taken by value so the Superzahl can be normalised before the check and the duplicate
    // comparison.
    for (TGewZahlen z : RecordsAusBytes<TGewZahlen>(daten)) {
        // Any Superzahl the record does not mark as known becomes 255, so equality with the
        // archive or API draws of the same date is not spoiled by a different "unknown" value.
        if (!z.szBekannt())
            z.SZ = 255;
        const QString fuer = QStringLiteral("für den %1 ").arg(tagText(z.datum));
        if (const Status s = ziehungAufnehmen(raus, schon, z, quelle, fuer, spaeteste); !s)
            return Fehler{s.fehler()};
    }
    return raus;
}

// Midnight of the day in Europe/Berlin, in ms since 1970. That is the form the API's draw paths
// use.
qint64 LottoMs(const QDate& tag) { return QDateTime(tag, QTime(0, 0), berlin()).toMSecsSinceEpoch(); }

// Reads ms back as a calendar day in Europe/Berlin, so an API time just after Berlin midnight does
// not fall on the previous UTC day.
QDate LottoTag(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms, berlin()).date(); }

namespace {

// Prize class from its short name ("6 + SZ" ... "2 + SZ"); 0 when unknown.
int klasseAusKurzname(QString name) {
    name.remove(QLatin1Char(' '));
    static const QStringList namen{QStringLiteral("6+SZ"), QStringLiteral("6"),    QStringLiteral("5+SZ"),
                                   QStringLiteral("5"),    QStringLiteral("4+SZ"), QStringLiteral("4"),
                                   QStringLiteral("3+SZ"), QStringLiteral("3"),    QStringLiteral("2+SZ")};
    return static_cast<int>(namen.indexOf(name.toUpper())) + 1;
}

// One draw object of the Lotto API into raus; an error text when it is bad input.
std::optional<QString> lottoZiehung(const QJsonObject& e, const QString& eintrag, TDate heute,
                                     std::optional<QDate> tag, QuellDaten& raus) {
    const QJsonValue datumWert = e.value(QLatin1String("drawDate"));
    if (datumWert.isUndefined() || datumWert.isNull())
        return eintrag + QStringLiteral("kein Ziehungsdatum (drawDate)");
    const std::optional<qint64> ms = ganzzahl(datumWert);
    if (!ms)
        return eintrag + QStringLiteral("ein Ziehungsdatum, das keine Zahl ist");
    const QDate gemeldet = LottoTag(*ms);
    if (!gemeldet.isValid())
        return eintrag + QStringLiteral("kein gültiges Datum");
    // With tag set, the draw is filed under tag even if drawDate differs. A gap of one day is
    // tolerated: tag 20.12 with drawDate 21.12 passes, but 22.12 fails.
    const QDate datum = tag.value_or(gemeldet);
    if (tag && std::abs(tag->daysTo(gemeldet)) > 1)
        return QStringLiteral("für den %1 eine Ziehung vom %2").arg(tagText(*tag), tagText(gemeldet));
    TGewZahlen z;
    z.datum = ausQDate(datum);
    const QString fuer = QStringLiteral("für den %1 ").arg(tagText(datum));

    const QJsonValue zahlenWert = e.value(QLatin1String("drawNumbersCollection"));
    if (!zahlenWert.isArray())
        return fuer + QStringLiteral("keine Lottozahlen (drawNumbersCollection)");
    // Each number is paired with its draw position. When "index" is missing or null, the array
    // position i+1 stands in for it.
    QVector<std::pair<qint64, qint64>> zahlen; // (index, number)
    const QJsonArray zahlenListe = zahlenWert.toArray();
    for (qsizetype i = 0; i < zahlenListe.size(); ++i) {
        const QJsonObject o = zahlenListe[i].toObject();
        const std::optional<qint64> n = ganzzahl(o.value(QLatin1String("drawNumber")));
        if (!zahlenListe[i].isObject() || !n)
            return fuer + QStringLiteral("eine Lottozahl, die keine ganze Zahl ist");
        const QJsonValue indexWert = o.value(QLatin1String("index"));
        std::optional<qint64> index = i + 1;
        if (!indexWert.isUndefined() && !indexWert.isNull())
            index = ganzzahl(indexWert);
        if (!index)
            return fuer + QStringLiteral("eine Ziehungsreihenfolge, die keine Zahl ist");
        zahlen.append({*index, *n});
    }
    // A skipped old Wednesday returns without appending, so the caller's size check sees no new
    // draw.
    if (zahlen.size() != 6) {
        if (andererSpieltag(z.datum)) {
            ++raus.uebersprungen;
            return std::nullopt;
        }
        return fuer + zahlenFehler(zahlen.size());
    }
    // Sorting by index restores the draw order. stable_sort keeps the array order among equal
    // indexes, so the result is deterministic.
    std::stable_sort(zahlen.begin(), zahlen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QVector<qint64> geordnet;
    for (const auto& [index, n] : zahlen)
        geordnet.append(n);
    if (const auto grund = zahlenUebernehmen(geordnet, z))
        return fuer + *grund;

    // superNumber takes priority: -1 means unknown, and other values outside 0..9 fail the read.
    // Only when it is absent, and only for dates from ErsteEchteQuote on, is extraNumber tried.
    // There, a value outside 0..9 is ignored rather than reported.
    z.SZ = 255;
    const QJsonValue sz = e.value(QLatin1String("superNumber"));
    if (!sz.isUndefined() && !sz.isNull()) {
        const std::optional<qint64> n = ganzzahl(sz);
        if (!n || *n < -1 || *n > 9)
            return fuer + QStringLiteral("eine ungültige Superzahl");
        if (*n >= 0)
            z.SZ = static_cast<std::uint8_t>(*n);
    } else if (z.datum >= ErsteEchteQuote()) {
        // The old field, still filled by some answers; only a value that fits counts.
        const std::optional<qint64> n = ganzzahl(e.value(QLatin1String("extraNumber")));
        if (n && *n >= 0 && *n <= 9)
            z.SZ = static_cast<std::uint8_t>(*n);
    }
    // Date and number checks come after the Superzahl is set, because QuellZiehungFehler also
    // judges the Superzahl.
    if (const QString grund = QuellZiehungFehler(z, heute); !grund.isEmpty())
        return fuer + grund;
    // The draw is appended before the quotas are read. A quota error below still fails the whole
    // read, so a half-read entry never reaches the caller.
    raus.ziehungen.append(z);

    if (z.datum < ErsteEchteQuote())
        return std::nullopt; // other prize classes then
    const QJsonValue quotenWert = e.value(QLatin1String("oddsCollection"));
    // Missing or null odds are not an error. toArray() then yields an empty list, no winner is
    // found, and the draw lands in ohneQuoten.
    if (!quotenWert.isUndefined() && !quotenWert.isNull() && !quotenWert.isArray())
        return fuer + QStringLiteral("keine Liste der Quoten (oddsCollection)");
    TQuoten q;
    q.datum = z.datum;
    bool gewinner = false;
    for (const QJsonValue& v : quotenWert.toArray()) {
        const QJsonObject o = v.toObject();
        // The numeric winningClass is used when it is in 1..9. Otherwise the short name decides,
        // and that gives 0 when the name is unknown.
        std::optional<qint64> klasse = ganzzahl(o.value(QLatin1String("winningClass")));
        if (!klasse || *klasse < 1 || *klasse > 9)
            klasse = klasseAusKurzname(o.value(QLatin1String("winningClassDescription"))
                                           .toObject()
                                           .value(QLatin1String("winningClassShortName"))
                                           .toString());
        if (*klasse < 1 || *klasse > 9)
            continue; // a class of another game
        const QJsonValue anzahlWert = o.value(QLatin1String("numberOfWinners"));
        const std::optional<qint64> anzahl = ganzzahl(anzahlWert);
        // A missing count is allowed and leaves anzahl empty. A present count must be a whole
        // number of at least 0.
        if (!anzahlWert.isUndefined() && !anzahlWert.isNull() && (!anzahl || *anzahl < 0))
            return fuer + QStringLiteral("eine Gewinnerzahl, die keine Zahl ist");
        const QJsonValue quoteWert = o.value(QLatin1String("odds"));
        double quote = 0;
        if (!quoteWert.isUndefined() && !quoteWert.isNull()) {
            if (!quoteWert.isDouble())
                return fuer + QStringLiteral("eine Quote, die keine Zahl ist");
            quote = quoteWert.toDouble();
            // More than a billion euros for one row is no quota.
            if (!std::isfinite(quote) || quote < 0 || quote > 1.0e9)
                return fuer + QStringLiteral("eine ungültige Quote");
        }
        // A class nobody won carries no payout, whatever odds value was sent.
        if (anzahl && *anzahl == 0)
            quote = 0;
        // A class proves real quotas when it has winners, or, when the count is missing, a
        // positive odds value. One such class is enough for the whole record.
        gewinner = gewinner || (anzahl ? *anzahl > 0 : quote > 0);
        // The euro amount is scaled by GeldProEuro and rounded to the nearest integer. The class
        // number indexes q.q directly, so slots 1..9 are used.
        q.q[static_cast<std::size_t>(*klasse)] = std::llround(quote * GeldProEuro);
    }
    // A record where no class shows a winner is treated as not yet published. Only its date is
    // kept, in ohneQuoten.
    if (gewinner)
        raus.quoten.append(q);
    else
        raus.ohneQuoten.append(z.datum);
    return std::nullopt;
}

} // namespace

// Unlike the archive reader, duplicates are checked after lottoZiehung has appended, because that
// helper also records skips and quotas.
Result<QuellDaten> LottoZiehungenLesen(const QByteArray& daten, const QString& quelle, TDate heute,
                                       std::optional<QDate> tag) {
    Result<QJsonDocument> doc = jsonLesen(daten, quelle);
    if (!doc)
        return Fehler{doc.fehler()};
    QJsonArray liste;
    // An array is used as is, and a non-empty object counts as one draw. "[]" and "{}" both leave
    // the list empty, which gives no draws and no error.
    if (doc->isArray())
        liste = doc->array();
    else if (!doc->object().isEmpty())
        liste.append(doc->object());
    // With tag set, exactly one draw is expected. Two entries cannot both be that day's draw.
    if (tag && liste.size() > 1)
        return Fehler{QuellFehlerText(quelle, QStringLiteral("für den %1 mehrere Ziehungen").arg(tagText(*tag)))};
    QuellDaten raus;
    QHash<qint64, TGewZahlen> schon;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (!liste[i].isObject())
            return Fehler{QuellFehlerText(quelle, QStringLiteral("im Eintrag %1 keine Ziehung").arg(i + 1))};
        const qsizetype vorher = raus.ziehungen.size();
        if (const auto grund = lottoZiehung(liste[i].toObject(), QStringLiteral("im Eintrag %1 ").arg(i + 1), heute,
                                            tag, raus))
            return Fehler{QuellFehlerText(quelle, *grund)};
        // Nothing was appended: the entry was an old Wednesday skip.
        if (raus.ziehungen.size() == vorher)
            continue;
        const TGewZahlen& z = raus.ziehungen.back();
        const qint64 schluessel = DatumSchluessel(z.datum);
        if (const auto it = schon.constFind(schluessel); it != schon.constEnd()) {
            // An identical repeat is removed again, so each date appears once in raus.ziehungen.
            if (*it == z) {
                raus.ziehungen.removeLast();
                continue;
            }
            return Fehler{QuellFehlerText(
                quelle, QStringLiteral("für den %1 zwei verschiedene Ziehungen").arg(tagText(z.datum)))};
        }
        schon.insert(schluessel, z);
    }
    return raus;
}

// Entries that are not objects, or that have no integer "year", fail the read. A year must lie
// between 1955 and 9999.
Result<QVector<int>> LottoJahreLesen(const QByteArray& daten, const QString& quelle) {
    Result<QJsonDocument> doc = jsonLesen(daten, quelle);
    if (!doc)
        return Fehler{doc.fehler()};
    const QJsonValue jahre = doc->object().value(QLatin1String("years"));
    if (!jahre.isArray())
        return Fehler{QuellFehlerText(quelle, QStringLiteral("keine Liste der Jahre"))};
    QVector<int> raus;
    for (const QJsonValue& v : jahre.toArray()) {
        const std::optional<qint64> jahr = ganzzahl(v.toObject().value(QLatin1String("year")));
        if (!jahr || *jahr < 1955 || *jahr > 9999)
            return Fehler{QuellFehlerText(quelle, QStringLiteral("ein ungültiges Jahr in der Liste der Jahre"))};
        raus.append(static_cast<int>(*jahr));
    }
    // Sorted ascending with repeats removed, so callers can walk the years in order.
    std::sort(raus.begin(), raus.end());
    raus.erase(std::unique(raus.begin(), raus.end()), raus.end());
    return raus;
}

// Each "date" must be an ISO yyyy-MM-dd string. The result is sorted ascending without repeats.
Result<QVector<QDate>> LottoTageLesen(const QByteArray& daten, const QString& quelle) {
    Result<QJsonDocument> doc = jsonLesen(daten, quelle);
    if (!doc)
        return Fehler{doc.fehler()};
    const QJsonValue tage = doc->object().value(QLatin1String("days"));
    if (!tage.isArray())
        return Fehler{QuellFehlerText(quelle, QStringLiteral("keine Liste der Ziehungstage"))};
    QVector<QDate> raus;
    for (const QJsonValue& v : tage.toArray()) {
        const QString text = v.toObject().value(QLatin1String("date")).toString();
        const QDate tag = QDate::fromString(text, Qt::ISODate);
        if (!tag.isValid())
            return Fehler{QuellFehlerText(quelle, QStringLiteral("den Ziehungstag \"%1\", der kein Datum ist").arg(text))};
        raus.append(tag);
    }
    std::sort(raus.begin(), raus.end());
    raus.erase(std::unique(raus.begin(), raus.end()), raus.end());
    return raus;
}

} // namespace kb
