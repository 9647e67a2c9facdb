/*
 * Works out which Saturday and Wednesday draws should exist at a given moment and compares them
 * with the newest local draws as locale texts for the update window. It also builds the download
 * base address from the settings or the bundled data set, and the GZ file address under it.
 */
#include "draw_update.h"

#include "core/date.h"
#include "core/draw_history.h"


namespace kb {

QDate ErwarteteZiehung(const QDateTime& jetzt, int wochentag) {
    // "After 20:00" means strictly later than 20:00:00.000.
    QDate tag = jetzt.time() > QTime(20, 0) ? jetzt.date() : jetzt.date().addDays(-1);
    // Steps back at most seven days. For example, Saturday at 19:59 starts on Friday and finds the
    // previous Saturday six steps back, and the previous Wednesday two steps back.
    for (int i = 0; i < 7 && Wochentag(tag) != wochentag; ++i)
        tag = tag.addDays(-1);
    return tag;
}

GewinnzahlenStand GewinnzahlenStandErmitteln(const ZahlenStatistik& s, const QDateTime& jetzt,
                                             const QLocale& locale) {
    GewinnzahlenStand st;
    if (!s.ziehungen[KategorieSamstag].isEmpty())
        st.standSamstag = DatumText(s.ziehungen[KategorieSamstag].back().datum, locale);
    if (!s.ziehungen[KategorieMittwoch].isEmpty())
        st.standMittwoch = DatumText(s.ziehungen[KategorieMittwoch].back().datum, locale);
    st.aktuellSamstag = DatumText(ErwarteteZiehung(jetzt, Samstag), locale);
    st.aktuellMittwoch = DatumText(ErwarteteZiehung(jetzt, Mittwoch), locale);
    return st;
}

// Without a server setting or a data set path, the result is an invalid QUrl, and
// GZDownloadAdresse then gives an empty URL.
QUrl DownloadBasis(const IniDatei& ini, const QString& datensatzPfad) {
    QString text = ini.ReadString(QStringLiteral("Update"), QStringLiteral("Server"), QString()).trimmed();
    QUrl basis;
    if (!text.isEmpty())
        basis = QUrl::fromUserInput(text);
    else if (!datensatzPfad.isEmpty())
        basis = QUrl::fromLocalFile(datensatzPfad + QStringLiteral("downloads/"));
    // The trailing slash makes resolved() append GZDateiName inside the folder instead of
    // replacing its last path segment.
    if (basis.isValid() && !basis.path().endsWith(QLatin1Char('/')))
        basis.setPath(basis.path() + QLatin1Char('/'));
    return basis;
}

QUrl GZDownloadAdresse(const QUrl& basis) {
    return basis.isValid() ? basis.resolved(QUrl(GZDateiName)) : QUrl();
}

} // namespace kb
