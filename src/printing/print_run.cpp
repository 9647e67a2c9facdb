/*
 * Plans the printing of tip rows on slips. ScheinAnzahl counts the slips a row range needs, and
 * Druckablauf hands out one Schein at a time: pruefen is run before the first one, and wiederholen
 * rewinds to the slip just made. Each slip takes up to felderProSchein consecutive rows and places
 * crosses at the boxes given by the format's A table, followed by the extra-game crosses and the
 * slip number. The print settings are read from and written to the "Druck" section.
 */
#include "print_run.h"

#include "core/row_table.h"
#include "slip_geometry.h"

#include <algorithm>
#include <limits>

namespace kb {

Result<std::optional<int>> ScheinAnzahl(const QString& start, const QString& ende, int anordnung) {
    if (start.isEmpty() || ende.isEmpty())
        return std::optional<int>{};
    // A text that is no number counts as 0, so it fails the check below just as a typed 0 does.
    const int s = GanzzahlAusText(start).value_or(0);
    const int e = GanzzahlAusText(ende).value_or(0);
    if (s == 0 || e == 0 || e < s)
        return Fehler{QStringLiteral("Bitte überpfrüfen Sie die Angaben für Start und Ende des Ausdrucks.\r\r"
                                     "Ich breche ab.")};
    if (anordnung < 0 || anordnung >= AnordnungAnzahl)
        return Fehler{Scheingeometrie::AnordnungFehlt(QStringLiteral("das Drucken"))};
    const int f = Anordnungen[anordnung].felder;
    // The count is done in 64 bits so that e − s + 1 cannot overflow. Slips are rounded up: rows
    // 1..25 with 12 fields give (25 + 11) / 12 = 3.
    const qint64 m = qint64{e} - s + 1;
    return std::optional<int>(static_cast<int>(m <= f ? 1 : (m + f - 1) / f));
}

Druckablauf::Druckablauf(QVector<std::array<QString, 6>> zeilen, int s, int e, TScheinFormat format,
                         DruckVorgaben vorgaben)
    : m_zeilen(std::move(zeilen)), m_r(s), m_e(e), m_erste(s), m_nummer(vorgaben.startNr - 1),
      m_format(format), m_v(vorgaben) {
    // Keeping the value at least 1 stops the modulo in pruefen from dividing by zero.
    m_v.felderProSchein = std::clamp(m_v.felderProSchein, 1, MaxTippfelder);
}

QPoint Druckablauf::seitenPunkt(int x, int y) const {
    // A broken format file may hold any coordinates: a mark that lies off the page stays
    // off it instead of overflowing.
    const auto lage = [](qint64 wert, int rand, int versatz) {
        // Example: x = 700, a left margin of 50 and a horizontal correction of −10 give 640.
        return static_cast<int>(std::clamp<qint64>(wert - rand + versatz, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
    };
    return {lage(x, m_v.rand.x(), m_v.hori), lage(y, m_v.rand.y(), m_v.vert)};
}

Status Druckablauf::pruefen() const {
    // n walks the tip fields exactly as naechsterSchein assigns them, and rows outside the list
    // still use up a field. Each number is therefore checked against the field it will later be
    // printed in.
    for (int r = m_r, n = 0; r <= m_e; ++r, n = (n + 1) % m_v.felderProSchein) {
        if (r < 1 || r > m_zeilen.size())
            continue;
        for (const QString& zelle : m_zeilen[r - 1]) {
            if (zelle.isEmpty())
                continue;
            const std::optional<int> k = GanzzahlAusText(zelle);
            if (!k)
                return Fehler{KonvertierungsFehler(zelle)};
            if (*k < 1 || *k > 49)
                continue;
            const auto& a = m_format.A[n][*k - 1];
            if (a[0] <= 0 || a[1] <= 0)
                return Fehler{
                    QStringLiteral("Im Tippfeld %1 kenne ich das Kästchen der Zahl %2 nicht (A-Wert); der "
                                   "Schein bekäme dort kein Kreuz.\r"
                                   "Bitte klicken Sie nach \"Automatisch ausfüllen\" auf \"A-Werte "
                                   "extrahieren\" oder öffnen Sie ein Scheinformat.\r\rIch breche ab.")
                        .arg(n + 1)
                        .arg(*k)};
        }
    }
    return {};
}

Result<Schein> Druckablauf::naechsterSchein() {
    Schein s;
    // m_erste remembers where this slip began, so that wiederholen can return to it.
    m_erste = m_r;
    s.ersteReihe = m_r;
    int n = 0;
    while (m_r <= m_e) {
        ++n;
        // A row outside the list still uses up a tip field (n was already counted) but gets no
        // crosses.
        if (m_r >= 1 && m_r <= m_zeilen.size()) {
            for (const QString& zelle : m_zeilen[m_r - 1]) {
                if (zelle.isEmpty())
                    continue;
                const std::optional<int> k = GanzzahlAusText(zelle);
                if (!k)
                    return Fehler{KonvertierungsFehler(zelle)};
                // Numbers outside the field and boxes never measured get no cross.
                if (*k < 1 || *k > 49)
                    continue;
                const auto& a = m_format.A[n - 1][*k - 1];
                if (a[0] > 0 && a[1] > 0)
                    s.zeichen.append({seitenPunkt(a[0], a[1]), QStringLiteral("x")});
            }
        }
        ++m_r;
        // Stops after felderProSchein rows. The last slip holds fewer rows when m_e is reached
        // first.
        if (n == m_v.felderProSchein)
            break;
    }
    s.letzteReihe = m_r - 1;
    s.nummer = ++m_nummer;
    zusatzZeichnen(s);
    return s;
}

void Druckablauf::zusatzZeichnen(Schein& s) const {
    const auto kreuz = [&](int index) {
        const std::optional<int>& x = m_v.zusatz[index];
        const std::optional<int>& y = m_v.zusatz[index + 1];
        if (x && y)
            s.zeichen.append({seitenPunkt(*x, *y), QStringLiteral("x")});
    };
    // Games 1 to 4 always get one cross: at position 1 when their box is ticked, at position 2
    // otherwise. Games 5 and 6 are crossed only when ticked. x is read at the index and y at the
    // next one, and if either is missing there is no cross.
    for (int i = 1; i <= 4; ++i)
        kreuz(ZusatzIndex(i, m_v.zusatzAn[i - 1] ? 1 : 2, 1));
    for (int i = 5; i <= 6; ++i)
        if (m_v.zusatzAn[i - 1])
            kreuz(ZusatzIndex(i, 1, 1));
    if (m_v.nrDrucken && m_v.nrX && m_v.nrY)
        s.zeichen.append({seitenPunkt(*m_v.nrX, *m_v.nrY), QString::number(s.nummer)});
}

void Druckablauf::wiederholen() {
    m_r = m_erste;
    // Lowering m_nummer lets the ++m_nummer in naechsterSchein hand out the same number again.
    --m_nummer;
}

DruckEinstellungen DruckEinstellungenLesen(const IniDatei& ini) {
    DruckEinstellungen e;
    // Missing keys leave every extra box and ScheinNr unticked, Fragen ticked and no format file.
    for (int i = 0; i < 6; ++i)
        e.zusatz[i] = ini.ReadBool(DruckAbschnitt, QStringLiteral("Zusatz%1").arg(i + 1), false);
    e.scheinNr = ini.ReadBool(DruckAbschnitt, QStringLiteral("ScheinNr"), false);
    e.fragen = ini.ReadBool(DruckAbschnitt, QStringLiteral("Fragen"), true);
    e.formatdatei = ini.ReadString(DruckAbschnitt, QStringLiteral("Formatdatei"), QString());
    return e;
}

void DruckEinstellungenSchreiben(IniDatei& ini, const DruckEinstellungen& e) {
    for (int i = 0; i < 6; ++i)
        ini.WriteBool(DruckAbschnitt, QStringLiteral("Zusatz%1").arg(i + 1), e.zusatz[i]);
    ini.WriteBool(DruckAbschnitt, QStringLiteral("ScheinNr"), e.scheinNr);
    ini.WriteBool(DruckAbschnitt, QStringLiteral("Fragen"), e.fragen);
}

} // namespace kb
