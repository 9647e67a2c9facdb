/*
 * Reads the shipped CSV files of draws and quotas into record vectors, which the update tests use
 * to build their local files and served answers. datenQuelle joins the KB_SOURCE_DIR environment
 * variable, "/data/" and the file name. Each reader skips the header line, splits every following
 * line at commas and drops lines with too few columns. A file that cannot be opened yields an
 * empty vector, and the test's size check in initTestCase then fails.
 */
#pragma once

// The shipped real draws and quotas (data/*.csv) as records: the fixtures of the update tests are
// made from them, so the sources serve real draws.

#include "core/date.h"
#include "core/records.h"

#include <QFile>
#include <QStringList>
#include <QVector>

#include <cmath>

namespace kb::test {

inline QString datenQuelle(const char* datei) {
    return qEnvironmentVariable("KB_SOURCE_DIR") + QStringLiteral("/data/") + QLatin1String(datei);
}

inline QVector<TGewZahlen> echteZiehungen() {
    QFile f(datenQuelle("draws.csv"));
    QVector<TGewZahlen> raus;
    if (!f.open(QIODevice::ReadOnly))
        return raus;
    f.readLine();
    while (!f.atEnd()) {
        const QStringList z = QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char(','));
        if (z.size() < 8)
            continue;
        TGewZahlen g;
        g.datum = ausQDate(QDate::fromString(z[0], Qt::ISODate));
        for (int i = 0; i < 6; ++i)
            g.GZ[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(z[i + 1].toInt());
        // An empty super number column is stored as 255, not as 0.
        g.SZ = z[7].isEmpty() ? 255 : static_cast<std::uint8_t>(z[7].toInt());
        raus.append(g);
    }
    return raus;
}

inline QVector<TQuoten> echteQuoten() {
    QFile f(datenQuelle("quotas.csv"));
    QVector<TQuoten> raus;
    if (!f.open(QIODevice::ReadOnly))
        return raus;
    f.readLine();
    while (!f.atEnd()) {
        const QStringList z = QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char(','));
        if (z.size() < 10)
            continue;
        TQuoten q;
        q.datum = ausQDate(QDate::fromString(z[0], Qt::ISODate));
        for (int k = 1; k <= 9; ++k)
            q.q[static_cast<std::size_t>(k)] = std::llround(z[k].toDouble() * GeldProEuro);
        raus.append(q);
    }
    return raus;
}

} // namespace kb::test
