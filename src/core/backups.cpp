/*
 * Keeps dated copies of a file in a subfolder named SicherungsOrdnerName next to it, named
 * base_stamp[-n].suffix, with the stamp at second resolution. SicherungenAuflisten finds the
 * copies by parsing those names and sorts them newest first. anlegen builds on that list: it skips
 * a copy identical to the newest one, picks a free name, writes the copy and then prunes older
 * copies. DateiMitSicherungSchreiben and SicherungWiederherstellen both route a write through
 * anlegen, so old content is copied before it is replaced. The time comes from a clock function
 * that SicherungsUhrSetzen can replace.
 */
#include "backups.h"

#include "record_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace kb {

namespace {

// Seconds are the finest unit in names, so anlegen cuts milliseconds to match.
const QString StempelFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

// An empty function means SicherungsZeit uses the current system time.
std::function<QDateTime()>& uhr() {
    static std::function<QDateTime()> u;
    return u;
}

// For "archiv.tar.gz" the base is "archiv.tar" and the suffix "gz", giving
// "archiv.tar_<stamp>.gz", or "archiv.tar_<stamp>-2.gz" when folge is 2. A name without a suffix
// gets no trailing dot.
QString sicherungsName(const QString& dateiName, const QDateTime& zeit, int folge) {
    const QFileInfo info(dateiName);
    QString name = info.completeBaseName() + QLatin1Char('_') + zeit.toString(StempelFormat);
    if (folge > 1)
        name += QLatin1Char('-') + QString::number(folge);
    if (!info.suffix().isEmpty())
        name += QLatin1Char('.') + info.suffix();
    return name;
}

// Newest first; copies sharing a stamp are ordered by the higher folge.
bool neuerAls(const Sicherung& a, const Sicherung& b) {
    return a.zeit != b.zeit ? a.zeit > b.zeit : a.folge > b.folge;
}

Result<QString> anlegen(const QString& dateiPfad, const QByteArray& alt, QDateTime zeit) {
    const QFileInfo info(dateiPfad);
    const QString ordner = info.absolutePath();
    const QString dateiName = info.fileName();
    QVector<Sicherung> liste = SicherungenAuflisten(ordner, dateiName);
    if (!liste.isEmpty()) {
        Result<DateiInhalt> neueste = DateiLesen(liste.front().pfad);
        // Content equal to the newest copy needs no new one; the empty string means nothing was
        // written.
        if (neueste && neueste->vorhanden && neueste->daten == alt)
            return QString();
        // A clock set back must not file the copy behind older ones.
        if (zeit < liste.front().zeit)
            zeit = liste.front().zeit;
    }
    const QString sicherungen = ordner + QLatin1Char('/') + SicherungsOrdnerName;
    if (!QDir().mkpath(sicherungen))
        return Fehler{QStringLiteral("Der Ordner \"%1\" für die Sicherungen kann nicht angelegt werden.")
                          .arg(QDir::toNativeSeparators(sicherungen))};
    // Cutting milliseconds makes zeit equal to listed times parsed from names, so the folge search
    // below sees same-second copies.
    zeit = zeit.addMSecs(-zeit.time().msec());
    // folge starts one past the highest folge with the same stamp; the loop below still steps past
    // any name already taken.
    int folge = 1;
    for (const Sicherung& s : std::as_const(liste))
        if (s.zeit == zeit)
            folge = std::max(folge, s.folge + 1);
    QString pfad = sicherungen + QLatin1Char('/') + sicherungsName(dateiName, zeit, folge);
    while (QFileInfo::exists(pfad))
        pfad = sicherungen + QLatin1Char('/') + sicherungsName(dateiName, zeit, ++folge);
    if (const Status s = DateiSchreibenAtomar(pfad, alt); !s) {
        QDir().rmdir(sicherungen); // only when it is still empty
        return Fehler{QStringLiteral("Die Sicherung von %1 konnte nicht angelegt werden. %2")
                          .arg(dateiName, s.fehler())};
    }

    // Keep distinct copies only: an older copy of the same content gives way to the new one.
    qsizetype behalten = 0;
    // liste holds the older copies, newest first. Copies with the same content as the new one are
    // removed, and the new copy counts toward the limit, so at most SicherungenBehalten - 1 older
    // distinct copies stay. If the limit were 5, the four newest distinct ones would remain.
    for (const Sicherung& s : std::as_const(liste)) {
        Result<DateiInhalt> inhalt = DateiLesen(s.pfad);
        const bool gleich = inhalt && inhalt->vorhanden && inhalt->daten == alt;
        if (gleich || behalten >= SicherungenBehalten - 1)
            QFile::remove(s.pfad);
        else
            ++behalten;
    }
    return pfad;
}

} // namespace

void SicherungsUhrSetzen(std::function<QDateTime()> u) { uhr() = std::move(u); }

QDateTime SicherungsZeit() { return uhr() ? uhr()() : QDateTime::currentDateTime(); }

// Base name and suffix are escaped, so dots in them match literally. The optional -n part takes
// one to six digits and defaults to 1. Names with an impossible stamp fail fromString and are
// skipped.
QVector<Sicherung> SicherungenAuflisten(const QString& ordner, const QString& dateiName) {
    const QFileInfo info(dateiName);
    const QString endung = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QRegularExpression muster(
        QLatin1Char('^') + QRegularExpression::escape(info.completeBaseName()) +
        QStringLiteral("_(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2})(?:-(\\d{1,6}))?") +
        QRegularExpression::escape(endung) + QLatin1Char('$'));
    QVector<Sicherung> liste;
    const QDir dir(ordner + QLatin1Char('/') + SicherungsOrdnerName);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files)) {
        const QRegularExpressionMatch m = muster.match(f.fileName());
        if (!m.hasMatch())
            continue;
        QDateTime zeit = QDateTime::fromString(m.captured(1), StempelFormat);
        if (!zeit.isValid())
            continue;
        const int folge = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
        liste.append({f.absoluteFilePath(), dateiName, zeit, folge});
    }
    std::sort(liste.begin(), liste.end(), neuerAls);
    return liste;
}

// A file that does not exist yields an empty string and no copy; only a read error is returned as
// a failure.
Result<QString> SicherungAnlegen(const QString& dateiPfad, const QDateTime& zeit) {
    Result<DateiInhalt> alt = DateiLesen(dateiPfad);
    if (!alt)
        return Fehler{alt.fehler()};
    if (!alt->vorhanden)
        return QString();
    return anlegen(dateiPfad, alt->daten, zeit);
}

// Writing unchanged content does nothing and makes no copy. Otherwise the old content is copied
// first, and a failed copy stops the write.
Status DateiMitSicherungSchreiben(const QString& pfad, const QByteArray& daten) {
    // A folder in the file's place holds nothing to back up; the write names the cause.
    if (QFileInfo(pfad).isDir())
        return DateiSchreibenAtomar(pfad, daten);
    Result<DateiInhalt> alt = DateiLesen(pfad);
    if (!alt)
        return Fehler{alt.fehler()};
    if (alt->vorhanden) {
        if (alt->daten == daten)
            return {};
        // The file stays as it was when its copy cannot be made.
        if (Result<QString> s = anlegen(pfad, alt->daten, SicherungsZeit()); !s)
            return Fehler{QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden.\r\r%2")
                              .arg(QDir::toNativeSeparators(pfad), s.fehler())};
    }
    return DateiSchreibenAtomar(pfad, daten);
}

// The restore goes through DateiMitSicherungSchreiben, so the current content of the original file
// is itself copied before the restored bytes replace it.
Status SicherungWiederherstellen(const QString& ordner, const Sicherung& sicherung) {
    Result<QByteArray> inhalt = VorhandeneDateiLesen(sicherung.pfad);
    if (!inhalt)
        return Fehler{inhalt.fehler()};
    return DateiMitSicherungSchreiben(ordner + QLatin1Char('/') + sicherung.original, *inhalt);
}

} // namespace kb
