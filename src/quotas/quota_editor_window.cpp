/*
 * A window for entering real quotas. When it is built it reads the program's quota file, shows
 * each draw in a read-only table, appends the draws missing up to today and saves at once. The
 * nine class fields take amounts, and "Ersetzen" copies them into the draw chosen in the combo box
 * or by a click into the table. Saving converts the table, writes the file, passes the list to the
 * program state and relearns the popularity model in the background. Without a readable, non-empty
 * file, m_dateiDa stays false, and saving and replacing stop with the LFehlt text.
 */
#include "quota_editor_window.h"

#include "core/date.h"
#include "core/ini_file.h"
#include "core/money.h"
#include "core/program_state.h"
#include "popularity/popularity_cache.h"
#include "quota_file.h"
#include "quota_settings.h"
#include "quota_table.h"
#include "quota_tool_window.h"
#include "widgets/icons.h"
#include "widgets/window_help.h"
#include "widgets/caption.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace kb {

namespace {
// Builds a bold, word-wrapped label whose colour is set through the palette. LRealAb and LFehlt
// are built with it empty and get their text later.
QLabel* fetterHinweis(const QString& text, QWidget* eltern, const QColor& farbe = Qt::black) {
    auto* l = new QLabel(text, eltern);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, farbe);
    l->setPalette(p);
    return l;
}

// Joins the paragraphs of a message passed to the error and question boxes.
const QString Absatz = QStringLiteral("\r\r");
} // namespace

// The entry for one class amount: right-aligned, bold, 8 point and black.
TQEdit::TQEdit(QWidget* eltern) : QLineEdit(eltern) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = font();
    f.setBold(true);
    f.setPointSize(8);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    // Pasting through the context menu obeys the same rule as typing.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), this));
}

// Keys without text (arrows, Delete), Backspace, Tab, a single ASCII digit and the comma pass. Any
// other key beeps and is accepted here, so it goes no further.
void TQEdit::keyPressEvent(QKeyEvent* e) {
    const QString text = e->text();
    const bool erlaubt = text.isEmpty() || e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Tab ||
                         e->key() == Qt::Key_Backtab ||
                         (text.size() == 1 && (text.at(0).isDigit() && text.at(0).unicode() < 128)) ||
                         text == QStringLiteral(",");
    if (!erlaubt) {
        QApplication::beep();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// A top-level window that is deleted when it closes.
TFQuoten::TFQuoten(Dienste& dienste, QWidget* eltern) : QWidget(eltern, Qt::Window), m_dienste(dienste) {
    setObjectName(QStringLiteral("FQuoten"));
    setAttribute(Qt::WA_DeleteOnClose);
    FormCreate();
}

// breitenBestimmen must run before QEditsBauen and the column widths below, because both read
// m_breiten.
void TFQuoten::FormCreate() {
    setWindowTitle(FensterTitel());
    m_tabelle = new QuotenTabelle(zustand().LandesFormat, this);
    QFont tabellenSchrift = font();
    tabellenSchrift.setPointSize(8);
    tabellenSchrift.setBold(false);
    QFont titelSchrift = tabellenSchrift;
    titelSchrift.setBold(true);
    breitenBestimmen(tabellenSchrift, titelSchrift);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(6, 6, 6, 6);
    spalte->setSpacing(4);

    auto* oben = new QHBoxLayout;
    BSave = new QPushButton(symbolIcon(Symbol::Speichern), QStringLiteral("S&peichern"), this);
    BSave->setObjectName(QStringLiteral("BSave"));
    BQTool = new QPushButton(symbolIcon(Symbol::Web), Einzeilig(QStringLiteral("Quoten- Tool")), this);
    BQTool->setObjectName(QStringLiteral("BQTool"));
    auto* hinweis =
        new QLabel(QStringLiteral("Positionieren Sie dieses Fenster und das des Quotentool nach Ihrem "
                                  "Geschmack. Das Programm merkt sich die Positionen."),
                   this);
    hinweis->setWordWrap(true);
    BHelp = new QPushButton(symbolIcon(Symbol::Hilfe), QString(), this);
    BHelp->setObjectName(QStringLiteral("BHelp"));
    BHelp->setToolTip(QStringLiteral("Hilfe"));
    oben->addWidget(BSave);
    oben->addWidget(BQTool);
    oben->addWidget(hinweis, 1);
    oben->addWidget(BHelp);
    spalte->addLayout(oben);

    spalte->addWidget(fetterHinweis(
        QStringLiteral("Das Programm errechnet den Gewinn für eine Ziehung immer dann mit den Standardquoten "
                       "(mathematische Mittelwerte), wenn keine aktuellen Quoten eingegeben wurden."),
        this));
    spalte->addWidget(fetterHinweis(
        QStringLiteral(
            "Beachten Sie bitte, dass erst mit der Ziehung am 8. September 2010 drei weitere "
            "Gewinnklassen eingeführt wurden, so dass bei vorangegangenen Gewinnen mit abweichenden "
            "Standardquoten gerechnet wird."),
        this));

    PQuoten = new QWidget(this);
    PQuoten->setObjectName(QStringLiteral("PQuoten"));
    // Everything on this panel is placed at fixed coordinates. The lowest label ends at 84 + 16 =
    // 100, so a height of 104 holds it all.
    PQuoten->setFixedHeight(104);
    QEditsBauen(PQuoten);
    auto* nurEingetragene = fetterHinweis(
        QStringLiteral("Es werden nur die Einträge ersetzt, für die Sie Quoten eingetragen haben."), PQuoten);
    nurEingetragene->setGeometry(10, 52, 330, 34);
    auto* nichtVergessen =
        fetterHinweis(QStringLiteral("Speichern nicht vergessen!"), PQuoten, QColor(200, 0, 0));
    nichtVergessen->setGeometry(10, 84, 330, 16);
    auto* ziehung = new QLabel(QStringLiteral("Ziehung"), PQuoten);
    ziehung->setGeometry(360, 56, 50, 20);
    Combo1 = new QComboBox(PQuoten);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMaxVisibleItems(16);
    Combo1->setGeometry(410, 54, 110, 24);
    ziehung->setBuddy(Combo1);
    BErsetzen = new QPushButton(QStringLiteral("Ersetzen"), PQuoten);
    BErsetzen->setObjectName(QStringLiteral("BErsetzen"));
    BErsetzen->setGeometry(530, 53, 100, 26);
    spalte->addWidget(PQuoten);

    LRealAb = fetterHinweis(QString(), this);
    LRealAb->setObjectName(QStringLiteral("LRealAb"));
    spalte->addWidget(LRealAb);
    LFehlt = fetterHinweis(QString(), this, QColor(200, 0, 0));
    LFehlt->setObjectName(QStringLiteral("LFehlt"));
    LFehlt->hide();
    spalte->addWidget(LFehlt);

    G1 = new QTableView(this);
    G1->setObjectName(QStringLiteral("G1"));
    G1->setModel(m_tabelle);
    // The table takes no direct edits: rows change only through "Ersetzen".
    G1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    G1->setSelectionBehavior(QAbstractItemView::SelectRows);
    G1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The scrollbar is always shown, because the width worked out at the end of this method counts
    // it in.
    G1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    G1->verticalHeader()->hide();
    G1->verticalHeader()->setMinimumSectionSize(16);
    G1->verticalHeader()->setDefaultSectionSize(16);
    G1->horizontalHeader()->setHighlightSections(false);
    G1->setWordWrap(false);
    G1->setFont(tabellenSchrift);
    G1->setStyleSheet(
        QStringLiteral("QTableView { background: white; } QTableView::item { padding-right: 3px; }"));
    for (int k = 0; k < QuotenTabelle::Spalten; ++k)
        G1->setColumnWidth(k, m_breiten[k]);
    spalte->addWidget(G1, 1);

    auto* unten = new QHBoxLayout;
    auto* speichern2 = new QPushButton(symbolIcon(Symbol::Speichern), QStringLiteral("Speichern"), this);
    speichern2->setObjectName(QStringLiteral("BSave2"));
    auto* schliessen = new QPushButton(QStringLiteral("Sch&ließen"), this);
    schliessen->setObjectName(QStringLiteral("BSchliessen"));
    unten->addWidget(speichern2);
    unten->addStretch(1);
    unten->addWidget(schliessen);
    spalte->addLayout(unten);

    connect(BSave, &QPushButton::clicked, this, &TFQuoten::BSaveClick);
    connect(speichern2, &QPushButton::clicked, this, &TFQuoten::BSaveClick);
    connect(BQTool, &QPushButton::clicked, this, &TFQuoten::BQToolClick);
    connect(BErsetzen, &QPushButton::clicked, this, &TFQuoten::BErsetzenClick);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    // A click into the table picks that draw for "Ersetzen".
    connect(G1, &QTableView::clicked, this, [this](const QModelIndex& i) {
        // Table rows and combo entries share their index, since the combo is filled from the same
        // table's dates. Rows the combo does not hold are ignored.
        if (i.isValid() && i.row() < Combo1->count())
            Combo1->setCurrentIndex(i.row());
    });
    // The chosen draw's row comes into view, so the user sees what "Ersetzen" will change.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int r) {
        if (r >= 0 && r < m_tabelle->rowCount()) {
            G1->selectRow(r);
            G1->scrollTo(m_tabelle->index(r, 0), QAbstractItemView::PositionAtCenter);
        }
        // Runs after every change of draw, so the class 9 pre-fill follows the date.
        festbetragVorbelegen();
    });
    hilfeAnbinden(this, m_dienste.hilfe, HilfeKontext, BHelp);

    const QString pfad = zustand().DatenPfad + QuoDateiName;
    // There are three outcomes. An unreadable file gives an error box and a notice. A missing or
    // empty file gives only the notice. A usable file enables the editor.
    Result<QuotenDatei> datei = QuotenDateiLesen(pfad);
    if (!datei) {
        m_dienste.dialoge->fehler(this, datei.fehler());
        LFehlt->setText(
            QStringLiteral("Die Quotendatei des Programms (%1) kann nicht gelesen werden. Der Editor "
                           "zeigt und speichert darum keine Quoten.")
                .arg(QuoDateiName));
    } else if (!datei->vorhanden || datei->quoten.isEmpty()) {
        LFehlt->setText(
            QStringLiteral("Die Quotendatei des Programms (%1) fehlt im Datenordner oder enthält keine "
                           "Quoten. Der Editor kann darum keine Quoten zeigen oder speichern; die "
                           "Auswertung rechnet mit den Standardquoten.")
                .arg(QuoDateiName));
    } else {
        m_dateiDa = true;
        zustand().QuotenListe = datei->quoten;
        m_tabelle->setzeQuoten(datei->quoten);
        // The draws after the file's last date up to today are added as rows, the combo then
        // selects the last row, and speichern writes the table as it now stands.
        m_tabelle->anhaengen(FehlendeZiehungen(datei->quoten.constLast().datum, m_dienste.uhr->heute()));
        comboFuellen();
        speichern();
    }
    // The notice shows only when the file could not be used.
    LFehlt->setVisible(!m_dateiDa);
    realAbZeigen();

    festbetragVorbelegen();
    // Matches the layout of QEditsBauen: it starts at 10 and each class adds its width plus 10.
    // Nine widths of 60 give 10 + 9 × 70 = 640, and the window then needs 652.
    int felder = 10;
    for (int k = 1; k <= 9; ++k)
        felder += m_breiten[k] + 10;
    // Margin, both frame edges, the scrollbar and every column width. The window takes the largest
    // of the three widths.
    int tabelle = 12 + 2 * G1->frameWidth() + G1->verticalScrollBar()->sizeHint().width();
    for (int b : m_breiten)
        tabelle += b;
    const int breite = std::max({ClientBreite, felder + 12, tabelle});
    resize(breite, ClientHoehe);
    setMinimumSize(breite, 400);
}

// Each column gets the largest of four widths: its default, the sample amount in the table font
// plus 12, the trimmed heading in bold plus 8, and the untrimmed heading in the table font plus
// 14. Column 0 uses "Ziehung" as its heading.
void TFQuoten::breitenBestimmen(const QFont& tabelle, const QFont& titel) {
    // Widest amounts a column is expected to show; the date and the headings count too.
    static const std::array<const char*, 10> muster = {
        "00.00.0000", "00.000.000,00", "0.000.000,00", "000.000,00", "00.000,00",
        "0.000,00",   "000,00",        "000,00",       "000,00",     "00,00"};
    const QFontMetrics zahl(tabelle);
    const QFontMetrics kopf(titel);
    for (int k = 0; k < QuotenTabelle::Spalten; ++k) {
        const QString ueberschrift = k == 0 ? QStringLiteral("Ziehung") : QuotenKlassenTexte.at(k);
        m_breiten[k] = std::max(
            {SpaltenBreiten[k], zahl.horizontalAdvance(QString::fromLatin1(muster[k])) + 12,
             kopf.horizontalAdvance(ueberschrift.trimmed()) + 8, zahl.horizontalAdvance(ueberschrift) + 14});
    }
}

// Places classes 1 to 9 from left to right, each with its heading at y 4 and its entry at y 23.
// m_felder[0] stays unset.
void TFQuoten::QEditsBauen(QWidget* panel) {
    int links = 10;
    for (int k = 1; k <= 9; ++k) {
        const int breite = m_breiten[k];
        auto* titel = new QLabel(QuotenKlassenTexte.at(k).trimmed(), panel);
        QFont f = titel->font();
        f.setBold(true);
        f.setPointSize(8);
        titel->setFont(f);
        titel->setGeometry(links, 4, breite + 10, 18);
        auto* feld = new TQEdit(panel);
        feld->setObjectName(QStringLiteral("QEdit%1").arg(k));
        feld->setGeometry(links, 23, breite, 20);
        m_felder[k] = feld;
        links += breite + 10;
    }
}

// Classes outside 1..9 are ignored.
void TFQuoten::feldSetzen(int klasse, const QString& text) {
    if (klasse >= 1 && klasse <= 9)
        m_felder[klasse]->setText(text);
}

void TFQuoten::festbetragVorbelegen() {
    // Only a pre-fill the user has not typed over or used follows the chosen draw.
    if (!m_felder[9] || m_felder[9]->text() != m_vorgabe9)
        return;
    const int r = Combo1->currentIndex();
    const TDate datum =
        r >= 0 && r < m_tabelle->rowCount() ? m_tabelle->datum(r) : ausQDate(m_dienste.uhr->heute());
    const Geld betrag = StandardquotenFuer(datum).q[9];
    // Before 08.09.2010 the class had no fixed amount: nothing to propose.
    m_vorgabe9 = betrag > 0 ? GeldText(betrag, zustand().LandesFormat) : QString();
    m_felder[9]->setText(m_vorgabe9);
}

void TFQuoten::fehltMeldung() {
    // Adds a closing sentence to the text of the missing-file notice and shows it as an error.
    m_dienste.dialoge->fehler(this, LFehlt->text() + Absatz + QStringLiteral("Ich breche ab."));
}

void TFQuoten::realAbZeigen() {
    // Reads the first real quota from the list held in the program state, so it reflects the last
    // save or load.
    const std::optional<TDate> ab = ErsteRealquote(zustand().QuotenListe);
    LRealAb->setText(ab ? QStringLiteral("Realquoten ab %1").arg(DatumText(*ab, QLocale()))
                        : QStringLiteral("Noch keine Realquoten"));
}

void TFQuoten::comboFuellen() {
    Combo1->clear();
    Combo1->addItems(m_tabelle->datumsTexte());
    // Selects the last row. On an empty table the index becomes -1, which means no selection.
    Combo1->setCurrentIndex(Combo1->count() - 1);
}

// Steps run in this order: refuse without a file, convert the table (a bad cell stops here),
// write, and only then update the state, labels and combo. A failed write leaves the program state
// as it was.
bool TFQuoten::speichern() {
    if (!m_dateiDa) {
        fehltMeldung();
        return false;
    }
    Result<QVector<TQuoten>> quoten = m_tabelle->alsQuoten();
    if (!quoten) {
        m_dienste.dialoge->fehler(this, quoten.fehler());
        return false;
    }
    if (const Status s = QuotenDateiSchreiben(zustand().DatenPfad + QuoDateiName, *quoten); !s) {
        m_dienste.dialoge->fehler(this, s.fehler());
        return false;
    }
    // The next evaluation uses what was just saved.
    zustand().QuotenListe = *quoten;
    realAbZeigen();
    // New real quotas change the popularity model: learn it again while the user goes on.
    (void)QtConcurrent::run([gew = zustand().GewZahlen, q = *quoten] { (void)BeliebtheitFuer(gew, q); });
    m_tabelle->gespeichert(*quoten);
    // comboFuellen selects the last row again, so the user's choice is kept and set back when it
    // still exists.
    const int gewaehlt = Combo1->currentIndex();
    comboFuellen();
    if (gewaehlt >= 0 && gewaehlt < Combo1->count())
        Combo1->setCurrentIndex(gewaehlt);
    // Clears the flag that makes closing ask about unsaved changes.
    m_geaendert = false;
    return true;
}

void TFQuoten::BSaveClick() {
    speichern();
}

void TFQuoten::BErsetzenClick() {
    const int r = Combo1->currentIndex();
    // A file is needed, and so is a chosen draw.
    if (!m_dateiDa || r < 0) {
        fehltMeldung();
        return;
    }
    QuotenTabelle::Zeile felder;
    // Filled fields are emptied after they are copied, and empty ones are passed on as empty.
    // felder[0] stays default.
    for (int k = 1; k <= 9; ++k) {
        felder[k] = m_felder[k]->text();
        if (!felder[k].isEmpty())
            m_felder[k]->clear();
    }
    m_tabelle->ersetzen(r, felder);
    G1->scrollTo(m_tabelle->index(r, 0));
    // Marks the table as changed, so closing asks whether to save.
    m_geaendert = true;
}

void TFQuoten::BQToolClick() {
    // The tool is built once and gets this window, whose fields it writes. A minimized or
    // maximized tool is restored before it is raised.
    if (!m_tool)
        m_tool = new TFQTool(m_dienste, *this);
    else if (m_tool->isMinimized() || m_tool->isMaximized())
        m_tool->showNormal();
    m_tool->show();
    m_tool->raise();
    m_tool->activateWindow();
}

void TFQuoten::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The stored position is applied only on the first show, so showing the window again keeps
    // where the user put it.
    if (m_lageGelesen)
        return;
    m_lageGelesen = true;
    const IniDatei ini(zustand().einstellungenPfad());
    if (ini.dateiVorhanden())
        move(QuotenEditorLageLesen(ini));
    // Scrolling waits until the table is shown, because the view needs its size to centre the row.
    if (Combo1->currentIndex() >= 0)
        G1->scrollTo(m_tabelle->index(Combo1->currentIndex(), 0));
}

void TFQuoten::closeEvent(QCloseEvent* e) {
    // The position is written before the save question, so it is kept even when the close is
    // cancelled.
    IniDatei ini(zustand().einstellungenPfad());
    QuotenEditorLageSchreiben(ini, pos());
    if (const Status s = ini.speichern(); !s)
        m_dienste.dialoge->fehler(this, s.fehler());
    if (m_geaendert) {
        const Antwort a = m_dienste.dialoge->frage(
            this,
            QStringLiteral("Gegebenenfalls geänderte Quoten wurden noch nicht gespeichert.") + Absatz +
                QStringLiteral("Wollen Sie die Änderungen jetzt speichern?"),
            Knoepfe::JaNeinAbbrechen);
        // A save that fails keeps the window, so the typed quotas are not lost.
        if (a == Antwort::Abbrechen || (a == Antwort::Ja && !speichern())) {
            e->ignore();
            return;
        }
    }
    // The tool writes into this window's fields: it closes with it and keeps its settings.
    if (m_tool)
        m_tool->close();
    e->accept();
}

} // namespace kb
