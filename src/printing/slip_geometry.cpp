/*
 * Keeps the measured positions of a slip's tip fields as text cells and turns them into the
 * per-number box coordinates used for printing and for the format file. Each field has FeldZeilen
 * row cells holding the x and y of that row's first number (1, 8, 15 …). DetailTransfer spreads
 * these over all 49 numbers with a step taken from B, and automatischAusfuellen fills the row
 * cells themselves from the top-row cells and C. All questions and errors go through the passed
 * Rueckfrage, and checks run before any state changes. m_gueltig marks derived a-values, and
 * m_extrahiert makes saving keep them instead of deriving them again; changes are signalled by
 * felderGeaendert, aWerteGeaendert and zustandGeaendert.
 */
#include "slip_geometry.h"

#include "core/row_table.h"

namespace kb {

namespace {

// Two carriage returns, used as a paragraph break between the parts of every message.
const QString Absatz = QStringLiteral("\r\r");

// Reads a coordinate cell; a text that is no number ends the action with the conversion error.
std::optional<int> zahlLesen(const QString& text, Rueckfrage& frage) {
    const std::optional<int> z = GanzzahlAusText(text);
    if (!z)
        frage.fehler(KonvertierungsFehler(text));
    return z;
}

} // namespace

// Only row 0 is seeded: x for fields 0 to 2 and y for fields 0, 3, 6, 9 and 12, a grid three
// fields across and five down; every other cell stays empty.
Scheingeometrie::Scheingeometrie(QObject* eltern) : QObject(eltern) {
    // Example values of a common slip, to be overwritten by the user's own measures.
    const int x[] = {180, 470, 760};
    for (int k = 0; k < 3; ++k)
        m_felder[k][0].x = QString::number(x[k]);
    const int y[] = {355, 675, 995, 1315, 1635};
    for (int i = 0; i < 5; ++i)
        m_felder[i * 3][0].y = QString::number(y[i]);
}

// Builds the shared message for a missing arrangement; wofuer is put into the sentence as the
// action that needs it.
QString Scheingeometrie::AnordnungFehlt(const QString& wofuer) {
    return QStringLiteral("Für %1 benötige ich Anordnung und Anzahl der Tippfelder.\r"
                          "Die Auswahl ist unter der Grafik links zu treffen.")
               .arg(wofuer) +
           Absatz + QStringLiteral("Ich breche ab.");
}

// An out-of-range field or row is ignored without notice; achse 0 writes x, any other value writes
// y, and nothing is emitted.
void Scheingeometrie::setzeFeldZelle(int feld, int zeile, int achse, const QString& text) {
    if (feld < 0 || feld >= MaxTippfelder || zeile < 0 || zeile >= FeldZeilen)
        return;
    (achse == 0 ? m_felder[feld][zeile].x : m_felder[feld][zeile].y) = text;
}

// Same as setzeFeldZelle, but for the 49 per-number cells; writing one does not change m_gueltig.
void Scheingeometrie::setzeAWert(int feld, int zahl, int achse, const QString& text) {
    if (feld < 0 || feld >= MaxTippfelder || zahl < 0 || zahl >= 49)
        return;
    (achse == 0 ? m_aWerte[feld][zahl].x : m_aWerte[feld][zahl].y) = text;
}

// Derives the a-values of every field of the arrangement from the row cells, moving right by a
// fixed step per number.
bool Scheingeometrie::DetailTransfer(const QString& B, int anordnung, Rueckfrage& frage) {
    if (B.isEmpty()) {
        frage.information(QStringLiteral("Bitte geben Sie als B-Wert den horizontalen Abstand zwischen den "
                                         "Kästchen für Zahl1 1 und die Zahl 7 an.") +
                          Absatz + QStringLiteral("Ich breche erst einmal ab."));
        return false;
    }
    const std::optional<int> b = zahlLesen(B, frage);
    if (!b)
        return false;
    // Below 150 the value is accepted only after the user confirms; declining ends without any
    // change.
    if (*b < 150 &&
        !frage.bestaetigt(
            QStringLiteral("Der B-Wert, den Sie für den horizontalen Abstand zwischen den Kästchen "
                           "für Zahl1 1 und die Zahl 7 angegeben haben, ist zu 99 % falsch.") +
            Absatz + QStringLiteral("Sind Sie sicher, dass ") + B +
            QStringLiteral(" der korrekte Wert ist?.")))
        return false;
    // The number of fields comes from the arrangement; without one nothing can be derived.
    if (anordnung < 0 || anordnung >= AnordnungAnzahl) {
        frage.hinweis(AnordnungFehlt(QStringLiteral("das automatische Ausfüllen")));
        return false;
    }
    // p is the step between neighbouring boxes of one row, taken from B by KaestchenTeilung.
    const int p = KaestchenTeilung(*b);
    // Works on a copy, so an error in a later field leaves the a-values as they were; fields
    // beyond the arrangement's count keep their old values.
    AWertTabelle neu = m_aWerte;
    for (int c = 0; c < Anordnungen[anordnung].felder; ++c) {
        for (int r = 0; r < FeldZeilen; ++r) {
            // An empty x would only give the bare conversion error of ''. (An empty y stays
            // empty in the boxes; the print run names such boxes before it starts.)
            if (m_felder[c][r].x.isEmpty()) {
                frage.hinweis(QStringLiteral("Im Tippfeld %1 fehlt für die Zahl %2 die x-Koordinate.\r"
                                             "Bitte tragen Sie sie in 10tel Millimeter in die Tabelle "
                                             "des Tippfeldes ein oder lassen Sie sie mit \"Automatisch "
                                             "ausfüllen\" ergänzen.")
                                  .arg(c + 1)
                                  .arg(r * 7 + 1) +
                              Absatz + QStringLiteral("Ich breche ab."));
                return false;
            }
            const std::optional<int> x0 = zahlLesen(m_felder[c][r].x, frage);
            if (!x0)
                return false;
            // Row r covers numbers r*7+1 to r*7+7: with x0 = 180 and a step of 40, j = 2 (number 3
            // of row 0) gets x 260 and the row's y.
            for (int j = 0; j < 7; ++j) {
                XY& a = neu[c][r * 7 + j];
                // In 64 bits: a value beyond int then stops the save with the conversion error.
                a.x = QString::number(qint64{*x0} + qint64{j} * p);
                a.y = m_felder[c][r].y;
            }
        }
    }
    // Committed only once every field converted; formatZumSpeichern needs m_gueltig set.
    m_aWerte = neu;
    m_gueltig = true;
    Q_EMIT aWerteGeaendert();
    Q_EMIT zustandGeaendert();
    return true;
}

// Fills the row cells of all fields from the top-row x values and the first y of each row of
// fields.
bool Scheingeometrie::automatischAusfuellen(int anordnung, const QString& C, Rueckfrage& frage) {
    if (anordnung < 0 || anordnung >= AnordnungAnzahl) {
        frage.hinweis(AnordnungFehlt(QStringLiteral("das automatische Ausfüllen")));
        return false;
    }
    if (C.isEmpty()) {
        frage.information(
            QStringLiteral("Bitte geben Sie als C-Wert den vertikalen Abstand zwischen den Kästchen "
                           "für die Zahl 1 und die Zahl 43 an.") +
            Absatz + QStringLiteral("Ich breche erst einmal ab."));
        return false;
    }
    const std::optional<int> c = zahlLesen(C, frage);
    if (!c)
        return false;
    if (*c < 150 &&
        !frage.bestaetigt(
            QStringLiteral("Der C-Wert, den Sie für den vertikalen Abstand zwischen den Kästchen für "
                           "Zahl 1 und die Zahl 43 angegeben haben, ist zu 99 % falsch.") +
            Absatz + QStringLiteral("Sind Sie sicher, dass ") + C +
            QStringLiteral(" der korrekte Wert ist?.")))
        return false;
    // q is the vertical step between rows of one field, so row r lies r*q below row 0.
    const int q = KaestchenTeilung(*c);
    const Anordnung& a = Anordnungen[anordnung];

    // One start y per row of fields, read from its first field (g*proReihe); with proReihe 3 the
    // rows of fields begin at fields 0, 3 and 6.
    std::array<int, 5> start{};
    for (int g = 0; g < a.reihen; ++g) {
        const QString& y = m_felder[g * a.proReihe][0].y;
        if (y.isEmpty()) {
            frage.hinweis(
                g == 0 ? QStringLiteral("Für das automatische Ausfüllen benötige ich im ersten Tippdeld "
                                        "für die Zahl 1 die y-Koordinate.") +
                             Absatz + QStringLiteral("Ich breche ab.")
                       : QStringLiteral("Für das automatische Ausfüllen benötige ich im Tippfeld %1 für "
                                        "die Zahl 1 die y-Koordinate.")
                                 .arg(g * a.proReihe + 1) +
                             Absatz + QStringLiteral("Ich breche ab."));
            return false;
        }
        const std::optional<int> wert = zahlLesen(y, frage);
        if (!wert)
            return false;
        start[g] = *wert;
    }

    // The snapshot is taken only after every check passed, so a refused fill keeps the earlier
    // undo state.
    fuerRueckgaengigMerken(QStringLiteral("Ausfüllen"));
    // The row-0 x of each top-row field is copied to all rows of every field in its column,
    // overwriting them; a column whose top x is empty keeps its own values.
    for (int i = 0; i < a.proReihe; ++i) {
        const QString x = m_felder[i][0].x;
        if (x.isEmpty())
            continue;
        for (int g = 0; g < a.reihen; ++g)
            for (XY& zeile : m_felder[i + g * a.proReihe])
                zeile.x = x;
    }
    // y is only filled where empty, from the start of the field's row: with start 355 and q 320,
    // row 2 gets 995. Typed values stay.
    for (int g = 0; g < a.reihen; ++g)
        for (int i = 0; i < a.proReihe; ++i)
            for (int r = 0; r < FeldZeilen; ++r) {
                XY& zeile = m_felder[g * a.proReihe + i][r];
                if (zeile.y.isEmpty())
                    zeile.y = QString::number(qint64{start[g]} + qint64{r} * q);
            }
    Q_EMIT felderGeaendert();
    Q_EMIT zustandGeaendert();
    return true;
}

// Single-level undo of the field cells only; a-values are not covered, and each new snapshot
// replaces the last.
void Scheingeometrie::fuerRueckgaengigMerken(const QString& name) {
    m_undo = m_felder;
    m_undoName = name;
}

void Scheingeometrie::felderLoeschen() {
    fuerRueckgaengigMerken(QStringLiteral("Löschen"));
    m_felder = {};
    Q_EMIT felderGeaendert();
    Q_EMIT zustandGeaendert();
}

// Clears one field without an undo snapshot and without zustandGeaendert.
void Scheingeometrie::feldLeeren(int feld) {
    if (feld < 0 || feld >= MaxTippfelder)
        return;
    m_felder[feld] = {};
    Q_EMIT felderGeaendert();
}

// Restores the snapshot once; later calls do nothing until a new snapshot is taken.
void Scheingeometrie::rueckgaengig() {
    if (!m_undo)
        return;
    m_felder = *m_undo;
    m_undo.reset();
    Q_EMIT felderGeaendert();
    Q_EMIT zustandGeaendert();
}

// Also drops m_extrahiert, so the next save derives the a-values from B again.
void Scheingeometrie::aWerteLeeren() {
    m_aWerte = {};
    m_gueltig = false;
    m_extrahiert = false;
    Q_EMIT aWerteGeaendert();
    Q_EMIT zustandGeaendert();
}

// m_extrahiert is set before the transfer and stays set if it fails; formatZumSpeichern then skips
// the transfer and, without valid a-values, returns nothing.
bool Scheingeometrie::extrahieren(const QString& B, int anordnung, Rueckfrage& frage) {
    m_extrahiert = true;
    return DetailTransfer(B, anordnung, frage);
}

// Loads a format: the scalar values come back as texts for the form, with LeerWert as empty text
// and an out-of-range arrangement as -1.
FormatFelder Scheingeometrie::formatUebernehmen(const TScheinFormat& format) {
    m_format = format;
    const auto text = [](std::int32_t v) {
        return v == TScheinFormat::LeerWert ? QString() : QString::number(v);
    };
    const auto positiv = [](std::int32_t v) { return v > 0 ? QString::number(v) : QString(); };

    FormatFelder f;
    f.anordnung = format.anordnung >= 0 && format.anordnung < AnordnungAnzahl ? format.anordnung : -1;
    f.B = QString::number(format.B);
    f.C = QString::number(format.C);
    f.hori = QString::number(format.hori);
    f.vert = QString::number(format.vert);
    f.nrX = text(format.nrX);
    f.nrY = text(format.nrY);
    for (int i = 0; i < ZusatzKoordinaten; ++i)
        f.zusatz[i] = text(format.zusatz[i]);

    // Loaded a-values keep only positive numbers and are not marked valid, so the next save
    // derives them again from B.
    m_aWerte = {};
    m_gueltig = false;
    m_extrahiert = false;
    for (int k = 0; k < MaxTippfelder; ++k)
        for (int n = 0; n < 49; ++n)
            m_aWerte[k][n] = {positiv(format.A[k][n][0]), positiv(format.A[k][n][1])};
    // Field cells take the coordinates of each row's first number (index r*7); a non-positive
    // value leaves the cell as it was instead of clearing it.
    for (int k = 0; k < MaxTippfelder; ++k)
        for (int r = 0; r < FeldZeilen; ++r) {
            const auto& a = format.A[k][r * 7];
            if (a[0] > 0)
                m_felder[k][r].x = QString::number(a[0]);
            if (a[1] > 0)
                m_felder[k][r].y = QString::number(a[1]);
        }
    Q_EMIT felderGeaendert();
    Q_EMIT aWerteGeaendert();
    Q_EMIT zustandGeaendert();
    return f;
}

// Converts the a-values for printing on top of the last loaded format: empty cells become 0, and
// the first text that is no number returns the conversion error. m_gueltig is not checked here.
Result<TScheinFormat> Scheingeometrie::druckFormat() const {
    TScheinFormat f = m_format;
    for (int k = 0; k < MaxTippfelder; ++k)
        for (int n = 0; n < 49; ++n)
            for (int a = 0; a < 2; ++a) {
                const QString& t = a == 0 ? m_aWerte[k][n].x : m_aWerte[k][n].y;
                if (t.isEmpty()) {
                    f.A[k][n][a] = 0;
                    continue;
                }
                const std::optional<int> v = GanzzahlAusText(t);
                if (!v)
                    return Fehler{KonvertierungsFehler(t)};
                f.A[k][n][a] = *v;
            }
    return f;
}

// Derives the a-values from B first unless extrahieren ran; without valid a-values it returns
// nothing.
std::optional<TScheinFormat> Scheingeometrie::formatZumSpeichern(const FormatFelder& f, Rueckfrage& frage) {
    if (!m_extrahiert && !DetailTransfer(f.B, f.anordnung, frage))
        return std::nullopt;
    if (!m_gueltig)
        return std::nullopt;
    TScheinFormat neu = m_format;
    // Empty a-values keep the number of the last loaded format; any failed conversion is reported
    // by zahlLesen and ends the save.
    for (int k = 0; k < MaxTippfelder; ++k)
        for (int n = 0; n < 49; ++n)
            for (int a = 0; a < 2; ++a) {
                const QString& t = a == 0 ? m_aWerte[k][n].x : m_aWerte[k][n].y;
                if (t.isEmpty())
                    continue;
                const std::optional<int> v = zahlLesen(t, frage);
                if (!v)
                    return std::nullopt;
                neu.A[k][n][a] = *v;
            }
    // Empty fields are stored with the substitutes of the file format.
    const auto wert = [&frage](const QString& t, std::int32_t ersatz) -> std::optional<std::int32_t> {
        if (t.isEmpty())
            return ersatz;
        return zahlLesen(t, frage);
    };
    // The arrangement is stored as given; it is range-checked only inside DetailTransfer.
    neu.anordnung = f.anordnung;
    const std::array<std::pair<const QString*, std::int32_t*>, 6> felder{{{&f.B, &neu.B},
                                                                          {&f.C, &neu.C},
                                                                          {&f.hori, &neu.hori},
                                                                          {&f.vert, &neu.vert},
                                                                          {&f.nrX, &neu.nrX},
                                                                          {&f.nrY, &neu.nrY}}};
    // Substitutes pair by index with the list above: B, C, hori, vert, nrX, nrY.
    const std::array<std::int32_t, 6> ersatz{78, 480, 0, 0, TScheinFormat::LeerWert, TScheinFormat::LeerWert};
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const std::optional<std::int32_t> v = wert(*felder[i].first, ersatz[i]);
        if (!v)
            return std::nullopt;
        *felder[i].second = *v;
    }
    for (int i = 0; i < ZusatzKoordinaten; ++i) {
        const std::optional<std::int32_t> v = wert(f.zusatz[i], TScheinFormat::LeerWert);
        if (!v)
            return std::nullopt;
        neu.zusatz[i] = *v;
    }
    return neu;
}

} // namespace kb
