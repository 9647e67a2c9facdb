/*
 * Lets the user load draws from a file or from clipboard text, say which column holds which value,
 * and see what merging them into the current history would do before anything is written. Loading
 * ends in quelleSetzen, which guesses a column mapping, clears earlier conflict choices and calls
 * pruefen. pruefen recomputes m_pruefung from the source, the mapping, the program state's draws,
 * the conflict rules and today's date, then refreshes the summary, the conflict table and the
 * Import button. Each user choice changes m_zuordnung or m_regeln and calls pruefen again. Only
 * BImportClick writes, through ImportSchreiben, and then puts the merged draws into the program
 * state.
 */
#include "import_window.h"

#include "core/date.h"
#include "core/draw_history.h"
#include "core/program_state.h"
#include "statistics/draw_changes.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kb {

namespace {

// A combo box's item index is the meaning code, so this order must match bedeutungVon and
// spalteZuordnen. The JSON/gz preview uses entries 1 to 8 as its fixed header row.
const QStringList Bedeutungen = {QStringLiteral("—"),      QStringLiteral("Datum"),  QStringLiteral("Zahl 1"),
                                 QStringLiteral("Zahl 2"), QStringLiteral("Zahl 3"), QStringLiteral("Zahl 4"),
                                 QStringLiteral("Zahl 5"), QStringLiteral("Zahl 6"), QStringLiteral("Superzahl")};

// Turns a column index back into its meaning code by checking date, then the six numbers, then the
// Superzahl; a column found in none of them gives 0. Example: with zahlen[2] == 4, column 4 gives
// 2 + 2 = 4, which is "Zahl 3".
int bedeutungVon(const Spaltenzuordnung& z, int spalte) {
    if (z.datum == spalte)
        return 1;
    for (int k = 0; k < 6; ++k)
        if (z.zahlen[static_cast<std::size_t>(k)] == spalte)
            return 2 + k;
    return z.superzahl == spalte ? 8 : 0;
}

// The six numbers separated by spaces, plus "  SZ n" only when the Superzahl is known, e.g. "3 11
// 17 24 38 45  SZ 7".
QString ziehungText(const TGewZahlen& z) {
    QStringList t;
    for (const std::uint8_t n : z.GZ)
        t.append(QString::number(n));
    return t.join(QLatin1Char(' ')) + (z.szBekannt() ? QStringLiteral("  SZ %1").arg(z.SZ) : QString());
}

} // namespace

TFImport::TFImport(Dienste& dienste, QWidget* eltern) : QWidget(eltern, Qt::Window), m_dienste(dienste) {
    setObjectName(QStringLiteral("FImport"));
    setWindowTitle(FensterTitel());
    // The Close button calls close(), which now destroys the window, so a caller must not use its
    // pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);

    auto* quelle = new QHBoxLayout;
    LQuelle = new QLabel(QStringLiteral("Wählen Sie eine Datei (CSV, Text, .xlsx, .ods, .xls, JSON) oder fügen Sie "
                                        "kopierte Ziehungen aus der Zwischenablage ein."),
                         this);
    LQuelle->setObjectName(QStringLiteral("LQuelle"));
    LQuelle->setWordWrap(true);
    quelle->addWidget(LQuelle, 1);
    BDatei = new QPushButton(QStringLiteral("&Datei wählen…"), this);
    BDatei->setObjectName(QStringLiteral("BDatei"));
    quelle->addWidget(BDatei);
    BEinfuegen = new QPushButton(QStringLiteral("Aus der &Zwischenablage"), this);
    BEinfuegen->setObjectName(QStringLiteral("BEinfuegen"));
    quelle->addWidget(BEinfuegen);
    layout->addLayout(quelle);

    auto* vorschau = new QLabel(QStringLiteral("Die ersten Zeilen, wie sie gelesen wurden; über jeder Spalte steht, "
                                               "was sie enthält:"),
                                this);
    layout->addWidget(vorschau);
    G1 = new QTableWidget(this);
    G1->setObjectName(QStringLiteral("G1"));
    G1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    G1->setSelectionMode(QAbstractItemView::NoSelection);
    // Row 0 of G1 holds the column choices, so the normal header is not needed.
    G1->horizontalHeader()->hide();
    layout->addWidget(G1, 2);

    LErgebnis = new QLabel(this);
    LErgebnis->setObjectName(QStringLiteral("LErgebnis"));
    LErgebnis->setWordWrap(true);
    QFont fett = LErgebnis->font();
    fett.setBold(true);
    LErgebnis->setFont(fett);
    layout->addWidget(LErgebnis);

    LKonflikte = new QLabel(QStringLiteral("Diese Ziehungen stehen in der Datei mit anderen Zahlen als bei Ihnen. "
                                           "Wählen Sie, welche Fassung gelten soll:"),
                            this);
    LKonflikte->setWordWrap(true);
    layout->addWidget(LKonflikte);
    // Four columns, filled by konflikteFuellen as date, own draw, the file's draw and the choice
    // box.
    G2 = new QTableWidget(0, 4, this);
    G2->setObjectName(QStringLiteral("G2"));
    G2->setHorizontalHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Meine Zahlen"),
                                   QStringLiteral("Zahlen der Datei"), QStringLiteral("Es gilt")});
    G2->verticalHeader()->hide();
    G2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    G2->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    G2->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(G2, 1);
    auto* alle = new QHBoxLayout;
    BAlleEigene = new QPushButton(QStringLiteral("Alle: Meine behalten"), this);
    BAlleEigene->setObjectName(QStringLiteral("BAlleEigene"));
    BAlleQuelle = new QPushButton(QStringLiteral("Alle: Quelle übernehmen"), this);
    BAlleQuelle->setObjectName(QStringLiteral("BAlleQuelle"));
    alle->addWidget(BAlleEigene);
    alle->addWidget(BAlleQuelle);
    alle->addStretch(1);
    layout->addLayout(alle);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    BImport = new QPushButton(QStringLiteral("&Importieren"), this);
    BImport->setObjectName(QStringLiteral("BImport"));
    knoepfe->addWidget(BImport);
    auto* schliessen = new QPushButton(QStringLiteral("Sch&ließen"), this);
    schliessen->setObjectName(QStringLiteral("BSchliessen"));
    knoepfe->addWidget(schliessen);
    layout->addLayout(knoepfe);

    connect(BDatei, &QPushButton::clicked, this, &TFImport::BDateiClick);
    connect(BEinfuegen, &QPushButton::clicked, this, &TFImport::BEinfuegenClick);
    connect(BImport, &QPushButton::clicked, this, &TFImport::BImportClick);
    connect(BAlleEigene, &QPushButton::clicked, this, &TFImport::BAlleEigeneClick);
    connect(BAlleQuelle, &QPushButton::clicked, this, &TFImport::BAlleQuelleClick);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    resize(760, 560);
    // Nothing is loaded yet, so this empties the result text, hides the conflict widgets and
    // disables Import.
    pruefen();
}

void TFImport::BDateiClick() {
    DateiDialogOptionen o;
    o.titel = QStringLiteral("Ziehungen importieren");
    o.startOrdner = QDir::homePath();
    o.filter = QStringLiteral("Ziehungen (*.csv *.txt *.tsv *.json *.xlsx *.ods *.xls *.649);;Alle Dateien (*)");
    // Only the first returned path is loaded; an empty list leaves the window as it was.
    const QStringList pfade = m_dienste.dateiDialoge->oeffnen(this, o, false);
    if (!pfade.isEmpty())
        dateiLaden(pfade.front());
}

void TFImport::BEinfuegenClick() {
    const QString text = QApplication::clipboard()->text();
    // Text made only of whitespace counts as empty, and the loaded source stays unchanged.
    if (text.trimmed().isEmpty()) {
        m_dienste.dialoge->information(this, QStringLiteral("Die Zwischenablage enthält keinen Text."));
        return;
    }
    textLaden(text);
}

void TFImport::dateiLaden(const QString& pfad) {
    // A lambda passes table reading on to the services' table reader. On an error only a message
    // is shown, and the previous source and preview stay.
    Result<ImportQuelle> q =
        ImportDateiLesen(pfad, [this](const QString& p) { return m_dienste.tabellen->lesen(p); });
    if (!q) {
        m_dienste.dialoge->fehler(this, q.fehler());
        return;
    }
    LQuelle->setText(QStringLiteral("Datei: %1").arg(QDir::toNativeSeparators(pfad)));
    quelleSetzen(std::move(q).wert());
}

void TFImport::textLaden(const QString& text) {
    // The length is checked before parsing, counted in QString characters; text that is too long
    // is refused and the previous source is kept.
    if (text.size() > ImportHoechstGroesse) {
        m_dienste.dialoge->fehler(this, QStringLiteral("Der eingefügte Text ist zu lang für eine Liste von Ziehungen."));
        return;
    }
    LQuelle->setText(QStringLiteral("Text aus der Zwischenablage"));
    quelleSetzen(ImportAusText(text, QStringLiteral("Zwischenablage")));
}

// Order matters: the mapping must be detected before pruefen, and pruefen must run before
// vorschauFuellen, because the JSON/gz preview reads m_pruefung->gelesen. The rules are reset so
// that conflict choices for an earlier source do not apply to this one.
void TFImport::quelleSetzen(ImportQuelle quelle) {
    m_quelle = std::move(quelle);
    m_geladen = true;
    m_zuordnung = SpaltenErkennen(m_quelle.tabelle);
    m_regeln = MischRegeln{};
    pruefen();
    vorschauFuellen();
}

void TFImport::vorschauFuellen() {
    G1->clear();
    const ImportTabelle& t = m_quelle.tabelle;
    // For JSON or gz sources no mapping can be chosen; if the check failed, the preview shows only
    // the header row.
    if (m_quelle.json || m_quelle.gz) {
        // Already draws with their meaning: the preview shows them as read.
        const QVector<TGewZahlen> gelesen = m_pruefung ? m_pruefung->gelesen : QVector<TGewZahlen>{};
        // At most VorschauZeilen draws are shown; the extra row is the header in row 0.
        const int zeilen = std::min(static_cast<int>(gelesen.size()), VorschauZeilen);
        G1->setColumnCount(8);
        G1->setRowCount(zeilen + 1);
        G1->verticalHeader()->hide();
        for (int s = 0; s < 8; ++s)
            G1->setItem(0, s, new QTableWidgetItem(Bedeutungen[s + 1]));
        for (int r = 0; r < zeilen; ++r) {
            const TGewZahlen& z = gelesen[r];
            G1->setItem(r + 1, 0, new QTableWidgetItem(DatumText(z.datum, zustand().LandesFormat)));
            for (int k = 0; k < 6; ++k)
                G1->setItem(r + 1, k + 1, new QTableWidgetItem(QString::number(z.GZ[static_cast<std::size_t>(k)])));
            G1->setItem(r + 1, 7, new QTableWidgetItem(z.szBekannt() ? QString::number(z.SZ) : QString()));
        }
        G1->resizeColumnsToContents();
        return;
    }
    // The JSON branch hides the vertical header, so it has to be shown again here; its labels
    // carry the source's line numbers.
    G1->verticalHeader()->show();
    const int spalten = t.spalten();
    const int zeilen = std::min(static_cast<int>(t.zeilen.size()), VorschauZeilen);
    G1->setColumnCount(spalten);
    G1->setRowCount(zeilen + 1);
    QStringList nummern{QStringLiteral("Spalte")};
    for (int r = 0; r < zeilen; ++r)
        nummern.append(QString::number(t.nummern.value(r, r + 1)));
    G1->setVerticalHeaderLabels(nummern);
    for (int s = 0; s < spalten; ++s) {
        auto* wahl = new QComboBox(G1);
        wahl->setObjectName(QStringLiteral("Spalte%1").arg(s + 1));
        wahl->addItems(Bedeutungen);
        wahl->setCurrentIndex(bedeutungVon(m_zuordnung, s));
        // QComboBox::activated fires only on user choices, so the setCurrentIndex calls in
        // spalteZuordnen do not call it again.
        connect(wahl, &QComboBox::activated, this, [this, s](int i) { spalteZuordnen(s, i); });
        G1->setCellWidget(0, s, wahl);
        for (int r = 0; r < zeilen; ++r) {
            // value(s) gives an empty cell for rows shorter than the widest row.
            auto* zelle = new QTableWidgetItem(t.zeilen[r].value(s));
            if (r == 0 && t.kopfzeile) {
                QFont f = zelle->font();
                f.setBold(true);
                zelle->setFont(f);
            }
            G1->setItem(r + 1, s, zelle);
        }
    }
    G1->resizeColumnsToContents();
}

void TFImport::spalteZuordnen(int spalte, int bedeutung) {
    // One column per meaning: the column that had it before gives it up.
    auto frei = [spalte](int& s) {
        if (s == spalte)
            s = -1;
    };
    // Any field pointing at this column is cleared first, so a column never keeps two meanings;
    // then the chosen field is overwritten, which takes that meaning from its old column. Example:
    // column 2 is Zahl 1 and the user picks Zahl 1 for column 5; zahlen[0] becomes 5, and column 2
    // shows "—" after the refresh below. Code 0, or any code outside 1..8, leaves the column
    // unassigned.
    frei(m_zuordnung.datum);
    frei(m_zuordnung.superzahl);
    for (int& s : m_zuordnung.zahlen)
        frei(s);
    if (bedeutung == 1)
        m_zuordnung.datum = spalte;
    else if (bedeutung >= 2 && bedeutung <= 7)
        m_zuordnung.zahlen[static_cast<std::size_t>(bedeutung - 2)] = spalte;
    else if (bedeutung == 8)
        m_zuordnung.superzahl = spalte;
    // Every combo box is set again, because one reassignment can change what another column shows.
    for (int s = 0; s < G1->columnCount(); ++s)
        if (auto* wahl = qobject_cast<QComboBox*>(G1->cellWidget(0, s)))
            wahl->setCurrentIndex(bedeutungVon(m_zuordnung, s));
    pruefen();
}

void TFImport::pruefen() {
    if (!m_geladen) {
        // With no source, the check holds an empty error, so pruefung() reports no result.
        m_pruefung = Fehler{};
        LErgebnis->clear();
    } else {
        m_pruefung = ImportPruefen(m_quelle, m_zuordnung, zustand().GewZahlen, m_regeln, m_dienste.uhr->heute());
        LErgebnis->setText(m_pruefung ? ImportZusammenfassung(*m_pruefung) : m_pruefung.fehler());
        // An error keeps the check's message in LErgebnis and colours it.
        LErgebnis->setStyleSheet(m_pruefung ? QString() : QStringLiteral("color: #b00000;"));
    }
    konflikteFuellen();
    // Import is enabled only when the check succeeded and the merge would change the history.
    BImport->setEnabled(m_pruefung.ok() && m_pruefung->mischung.geaendert);
}

void TFImport::konflikteFuellen() {
    // G2 is rebuilt from scratch on every pruefen, and each choice box starts from the conflict's
    // current wahl.
    const QVector<ZiehungsKonflikt> konflikte =
        m_pruefung ? m_pruefung->mischung.konflikte : QVector<ZiehungsKonflikt>{};
    G2->setRowCount(static_cast<int>(konflikte.size()));
    for (int r = 0; r < konflikte.size(); ++r) {
        const ZiehungsKonflikt& k = konflikte[r];
        G2->setItem(r, 0, new QTableWidgetItem(DatumText(k.eigene.datum, zustand().LandesFormat)));
        G2->setItem(r, 1, new QTableWidgetItem(ziehungText(k.eigene)));
        G2->setItem(r, 2, new QTableWidgetItem(ziehungText(k.quelle)));
        auto* wahl = new QComboBox(G2);
        wahl->addItems({QStringLiteral("bitte wählen"), QStringLiteral("Meine behalten"),
                        QStringLiteral("Quelle übernehmen")});
        wahl->setCurrentIndex(k.wahl == KonfliktWahl::EigeneBehalten      ? 1
                              : k.wahl == KonfliktWahl::QuelleUebernehmen ? 2
                                                                          : 0);
        const qint64 schluessel = DatumSchluessel(k.eigene.datum);
        // The lambda captures the date key rather than the row, because rows are rebuilt after
        // each choice. Index 0 removes the rule for that date, which leaves the fuerAlle rule in
        // m_regeln in force; 1 and 2 store a rule for that date alone. Every choice runs the whole
        // check again.
        connect(wahl, &QComboBox::activated, this, [this, schluessel](int i) {
            if (i == 0)
                m_regeln.einzeln.remove(schluessel);
            else
                m_regeln.einzeln.insert(schluessel, i == 1 ? KonfliktWahl::EigeneBehalten
                                                           : KonfliktWahl::QuelleUebernehmen);
            pruefen();
        });
        G2->setCellWidget(r, 3, wahl);
    }
    // The conflict label, table and both "Alle" buttons are shown only when there are conflicts.
    const bool sichtbar = !konflikte.isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{LKonflikte, G2, BAlleEigene, BAlleQuelle})
        w->setVisible(sichtbar);
}

void TFImport::alleWaehlen(KonfliktWahl wahl) {
    // Rules for single dates are cleared, so an "Alle" button overrides choices made row by row.
    m_regeln.einzeln.clear();
    m_regeln.fuerAlle = wahl;
    pruefen();
}

void TFImport::BAlleEigeneClick() { alleWaehlen(KonfliktWahl::EigeneBehalten); }
void TFImport::BAlleQuelleClick() { alleWaehlen(KonfliktWahl::QuelleUebernehmen); }

void TFImport::BImportClick() {
    // Import can be clicked while the check is an error only if the button was enabled before; the
    // error is shown instead of writing.
    if (!m_pruefung) {
        m_dienste.dialoge->fehler(this, m_pruefung.fehler());
        return;
    }
    // The summary is taken before writing, because the pruefen call at the end replaces
    // m_pruefung.
    const QString text = ImportZusammenfassung(*m_pruefung);
    const Result<bool> r = ImportSchreiben(*m_pruefung, zustand().DatenPfad + GZDateiName);
    if (!r) {
        m_dienste.dialoge->fehler(this, r.fehler());
        return;
    }
    // false means ImportSchreiben wrote nothing.
    if (!*r) {
        m_dienste.dialoge->information(this, QStringLiteral("Die Gewinnzahlen sind schon auf diesem Stand; es gibt "
                                                            "nichts zu übernehmen."));
        return;
    }
    // The program state is updated only after the file was written, so memory and file agree.
    zustand().GewZahlen = m_pruefung->mischung.ziehungen;
    GewZahlenGeaendert(true);
    m_dienste.dialoge->information(
        this, QStringLiteral("Die Ziehungen sind übernommen.\r\r%1\r\rDer vorige Stand ist gesichert (\"Datei\" › "
                             "\"Sicherung wiederherstellen…\").")
                  .arg(text));
    // Checking again against the new history usually finds nothing left to change, which disables
    // Import.
    pruefen();
}

} // namespace kb
