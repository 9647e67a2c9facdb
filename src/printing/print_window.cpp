/*
 * Builds and runs the print window. The left columns edit a slip format held in the member
 * m_geometrie, which the tip field widgets and the detail window also show. Their buttons call
 * into m_geometrie, and FensterRueckfrage turns its questions into message boxes of this window.
 * The right column holds the rows to print: BAusdruckClick checks the inputs and builds a
 * Druckablauf kept in m_lauf, then scheinDrucken and nachSchein chain through zero-delay timers,
 * one slip per event-loop turn, checking m_stop at each step until druckEnde closes the job.
 * Settings are read when the program shows the window and written when it closes.
 */
#include "print_window.h"

#include "detail_window.h"
#include "field_table_frame.h"
#include "slip_models.h"
#include "slip_pictures.h"

#include "core/program_state.h"
#include "core/ticket_file.h"
#include "widgets/icons.h"
#include "widgets/row_grid.h"
#include "widgets/window_help.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kb {

namespace {

// Questions of the geometry as message boxes of this window.
class FensterRueckfrage final : public Rueckfrage {
public:
    FensterRueckfrage(Dialogs& d, QWidget* w) : m_d(d), m_w(w) {}
    void information(const QString& t) override { m_d.information(m_w, t); }
    void hinweis(const QString& t) override { m_d.zeige(m_w, Nachricht::Bestaetigung, t, Knoepfe::Ok); }
    // Only "Ja" confirms; "Nein" and "Abbrechen" both count as a refusal.
    bool bestaetigt(const QString& t) override {
        return m_d.frage(m_w, t, Knoepfe::JaNeinAbbrechen) == Antwort::Ja;
    }
    void fehler(const QString& t) override { m_d.fehler(m_w, t); }

private:
    Dialogs& m_d;
    QWidget* m_w;
};

QLabel* text(const QString& t, QWidget* eltern, bool umbruch = true) {
    auto* l = new QLabel(t, eltern);
    l->setWordWrap(umbruch);
    return l;
}

QToolButton* hilfeKnopf(QWidget* eltern, Help* hilfe, int kontext) {
    auto* k = new QToolButton(eltern);
    k->setIcon(symbolIcon(Symbol::Hilfe));
    k->setIconSize(QSize(14, 14));
    k->setAutoRaise(true);
    k->setToolTip(QStringLiteral("Hilfe"));
    // The help context is also kept as the property "hilfeKontext". The click connection has
    // eltern as its context, so it lasts only as long as eltern does.
    k->setProperty("hilfeKontext", kontext);
    QObject::connect(k, &QToolButton::clicked, eltern,
                     [eltern, hilfe, kontext] { hilfe->thema(eltern, kontext); });
    return k;
}

// A group box whose title row carries a help button at its right end.
class HilfeGruppe final : public QGroupBox {
public:
    HilfeGruppe(const QString& titel, QWidget* eltern, Help* hilfe, int kontext, const QString& name)
        : QGroupBox(titel, eltern), m_knopf(hilfeKnopf(this, hilfe, kontext)) {
        setObjectName(name);
        m_knopf->setObjectName(name + QStringLiteral("Hilfe"));
    }

protected:
    // The group box lays out only its contents, so the help button is placed by hand on every
    // resize: at its own size hint, 2 pixels from the right edge of the title row, and raised
    // above the frame.
    void resizeEvent(QResizeEvent* e) override {
        QGroupBox::resizeEvent(e);
        m_knopf->resize(m_knopf->sizeHint());
        m_knopf->move(width() - m_knopf->width() - 2, 0);
        m_knopf->raise();
    }

private:
    QToolButton* m_knopf;
};

QGroupBox* gruppe(const QString& titel, QWidget* eltern, Help* hilfe, int kontext, const QString& name) {
    return new HilfeGruppe(titel, eltern, hilfe, kontext, name);
}

std::optional<int> optZahl(const QString& t) {
    // An empty text gives no value without being parsed. A non-empty text that is no number also
    // gives none, and the caller tells the two apart by looking at the text.
    return t.isEmpty() ? std::nullopt : GanzzahlAusText(t);
}

} // namespace

TFDruck::TFDruck(Dienste& dienste, QWidget* eltern) : QWidget(eltern, Qt::Window), m_dienste(dienste) {
    setObjectName(QStringLiteral("FDruck"));
    setWindowTitle(FensterTitel());
    setFixedSize(ClientBreite, ClientHoehe);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 4);
    haupt->setSpacing(4);

    auto* leiste = new QToolBar(this);
    leiste->setObjectName(QStringLiteral("Tool1"));
    leiste->setIconSize(QSize(24, 24));
    leiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The helper names the tool button made for each action, not the action itself, so the buttons
    // can be found by object name.
    const auto aktion = [&](const QString& name, Symbol s, const QString& t) {
        QAction* a = leiste->addAction(symbolIcon(s), t);
        leiste->widgetForAction(a)->setObjectName(name);
        return a;
    };
    QAction* schliessen = aktion(QStringLiteral("BClose"), Symbol::Schliessen, QString());
    schliessen->setToolTip(QStringLiteral("Schließen"));
    QAction* oeffnen =
        aktion(QStringLiteral("BOpen"), Symbol::Oeffnen, QStringLiteral("Scheinformat öffnen..."));
    QAction* speichern =
        aktion(QStringLiteral("Bsave"), Symbol::Speichern, QStringLiteral("Scheinformat speichern..."));
    auto* datei = new QWidget(leiste);
    auto* dateiL = new QVBoxLayout(datei);
    dateiL->setContentsMargins(12, 0, 12, 0);
    dateiL->setSpacing(0);
    dateiL->addWidget(text(QStringLiteral("Datei"), datei, false));
    LDatei = text(QString(), datei, false);
    LDatei->setObjectName(QStringLiteral("LDatei"));
    LDatei->setMinimumWidth(200);
    QFont fett = LDatei->font();
    fett.setBold(true);
    LDatei->setFont(fett);
    dateiL->addWidget(LDatei);
    leiste->addWidget(datei);
    QAction* detailZeigen =
        aktion(QStringLiteral("BDetailZeigen"), Symbol::Statistik, QStringLiteral("Alle A-Werte anzeigen"));
    auto* abstand = new QWidget(leiste);
    // The expanding spacer pushes the help action to the right end of the tool bar.
    abstand->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    leiste->addWidget(abstand);
    QAction* hilfe = aktion(QStringLiteral("BHelp"), Symbol::Hilfe, QString());
    hilfe->setToolTip(QStringLiteral("Hilfe"));
    haupt->addWidget(leiste);

    auto* spalten = new QHBoxLayout;
    spalten->setContentsMargins(6, 0, 6, 0);
    spalten->setSpacing(6);
    spalten->addWidget(geometrieSpalte());
    spalten->addWidget(feldSpalte());
    spalten->addWidget(zusatzSpalte());
    spalten->addWidget(reihenSpalte(), 1);
    haupt->addLayout(spalten, 1);

    connect(schliessen, &QAction::triggered, this, &QWidget::close);
    connect(oeffnen, &QAction::triggered, this, &TFDruck::BOpenClick);
    connect(speichern, &QAction::triggered, this, &TFDruck::BsaveClick);
    connect(detailZeigen, &QAction::triggered, this, &TFDruck::BDetailZeigenClick);
    connect(hilfe, &QAction::triggered, this, [this] { m_dienste.hilfe->thema(this, HilfeKontext); });
    hilfeAnbinden(this, m_dienste.hilfe, HilfeKontext);

    // After every change of the geometry, the undo button is enabled and labelled according to
    // what can be undone.
    connect(&m_geometrie, &Scheingeometrie::zustandGeaendert, this, [this] {
        BUndo->setEnabled(m_geometrie.rueckgaengigMoeglich());
        BUndo->setText(m_geometrie.rueckgaengigText());
    });
    m_detail = new TFDetail(m_dienste, m_geometrie, this);
    // No arrangement is checked yet, so anordnung() gives −1 and all MaxTippfelder fields are
    // shown.
    streifenAnpassen();
}

TFDruck::~TFDruck() {
    // The tables show the geometry, a member: they go before it does.
    delete m_detail;
    // The scroll area owns the field surface together with every TFfrDruck field, so deleting it
    // removes them too.
    delete m_streifen;
}

QLineEdit* TFDruck::zahlFeld(const QString& name, int breite, bool minus, int laenge) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setFixedWidth(breite);
    e->setMaxLength(laenge);
    e->setAlignment(Qt::AlignRight);
    e->installEventFilter(new ZiffernFilter(e, minus));
    // The validator allows digits only, and with minus it also allows one leading '-'.
    const QString muster = minus ? QStringLiteral("-?[0-9]*") : QStringLiteral("[0-9]*");
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(muster), e));
    return e;
}

QWidget* TFDruck::geometrieSpalte() {
    auto* w = new QWidget(this);
    w->setFixedWidth(212);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    auto* wichtig =
        text(QStringLiteral("Bitte unbedingt beachten: alle Maße sind in 10tel Millimeter anzugeben!"), w);
    wichtig->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    l->addWidget(wichtig);
    l->addWidget(
        text(QStringLiteral("Ist z. B. der Kästchen-Abstand von 1 bis 9 29 mm, ist für B die Zahl 290 "
                            "einzutragen."),
             w));
    auto* bildZeile = new QHBoxLayout;
    bildZeile->addWidget(new MassBild(w));
    bildZeile->addWidget(hilfeKnopf(w, m_dienste.hilfe, HilfeFormat), 0, Qt::AlignTop);
    l->addLayout(bildZeile);

    l->addWidget(text(QStringLiteral("Kästchen-Abstände:"), w, false));
    auto* abstaende = new QHBoxLayout;
    abstaende->addWidget(text(QStringLiteral("B ="), w, false));
    eAbstandh = zahlFeld(QStringLiteral("eAbstandh"), 38, false, 3);
    // The defaults are B = 222 and C = 240 tenths of a millimetre, that is 22.2 mm and 24.0 mm.
    eAbstandh->setText(QStringLiteral("222"));
    abstaende->addWidget(eAbstandh);
    abstaende->addWidget(text(QStringLiteral("C ="), w, false));
    eAbstandv = zahlFeld(QStringLiteral("eAbstandv"), 38, false, 3);
    eAbstandv->setText(QStringLiteral("240"));
    abstaende->addWidget(eAbstandv);
    abstaende->addStretch(1);
    l->addLayout(abstaende);

    l->addWidget(text(QStringLiteral("Anordnung und Anzahl der Tippfelder"), w));
    auto* rg = new QGroupBox(w);
    rg->setObjectName(QStringLiteral("RG1"));
    auto* rgL = new QGridLayout(rg);
    rgL->setContentsMargins(6, 4, 6, 4);
    RG1 = new QButtonGroup(rg);
    for (int i = 0; i < AnordnungAnzahl; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(Anordnungen[i].titel), rg);
        r->setObjectName(QStringLiteral("RG1_%1").arg(i));
        // The button id is the index into Anordnungen, so checkedId reads back directly as the
        // arrangement. There are two buttons per grid row.
        RG1->addButton(r, i);
        rgL->addWidget(r, i / 2, i % 2);
    }
    // A new arrangement changes how many fields the strip shows and how many rows fit on a slip,
    // so the slip count is refreshed without a message box.
    connect(RG1, &QButtonGroup::idClicked, this, [this] {
        streifenAnpassen();
        anzahlStill();
    });
    l->addWidget(rg);

    auto* nr = gruppe(QStringLiteral("Tippschein-Nummern-Druck"), w, m_dienste.hilfe, HilfeOptionen,
                      QStringLiteral("PNr"));
    auto* nrL = new QGridLayout(nr);
    nrL->setContentsMargins(6, 6, 6, 4);
    cbNr = new QCheckBox(QStringLiteral("Nr. drucken"), nr);
    cbNr->setObjectName(QStringLiteral("cbNr"));
    nrL->addWidget(cbNr, 0, 0, 1, 4);
    nrL->addWidget(text(QStringLiteral("Start-Nr.:"), nr, false), 1, 0, 1, 2);
    ENr = zahlFeld(QStringLiteral("ENr"), 44);
    // The start number defaults to 1, and the number is printed at x = 700, y = 130 unless
    // changed.
    ENr->setText(QStringLiteral("1"));
    nrL->addWidget(ENr, 1, 3);
    nrL->addWidget(text(QStringLiteral("x ="), nr, false), 2, 0);
    ENrx = zahlFeld(QStringLiteral("ENrx"), 44);
    ENrx->setText(QStringLiteral("700"));
    nrL->addWidget(ENrx, 2, 1);
    nrL->addWidget(text(QStringLiteral("y ="), nr, false), 2, 2);
    ENry = zahlFeld(QStringLiteral("ENry"), 44);
    ENry->setText(QStringLiteral("130"));
    nrL->addWidget(ENry, 2, 3);
    l->addWidget(nr);
    l->addStretch(1);
    return w;
}

QWidget* TFDruck::feldSpalte() {
    auto* w = new QWidget(this);
    w->setFixedWidth(300);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(3);
    auto* hinweise = gruppe(QStringLiteral("Sparen Sie unnötigen Aufwand:"), w, m_dienste.hilfe, HilfeFormat,
                            QStringLiteral("PHinweise"));
    auto* hL = new QVBoxLayout(hinweise);
    hL->setContentsMargins(6, 4, 6, 4);
    hL->setSpacing(2);
    QFont klein = font();
    klein.setPointSizeF(klein.pointSizeF() * 0.85);
    for (const QString& t :
         {QStringLiteral(
              "Beide Koordinaten (x,y) für den A-Wert sind jeweils nur für das Kästchen \"1\" des ersten "
              "Tippfeldes einer Reihe anzugeben. Ansonsten reicht die x-Koordinate."),
          QStringLiteral(
              "Sind z. B. 12 Tippfelder in zwei Reihen angeordnet, ist die y-Koordinate nur für die Zahl "
              "1 des ersten und die Zahl 1 des siebten Tippfeldes anzugeben."),
          QStringLiteral("Die x-Koordinaten sind nur jeweils für die Zahl 1 der Tippfelder der ersten Reihe "
                         "anzugeben."),
          QStringLiteral("Anschließend \"Automatisch ausfüllen\" klicken")}) {
        QLabel* h = text(t, hinweise);
        h->setFont(klein);
        hL->addWidget(h);
    }
    l->addWidget(hinweise);
    auto* nur = text(QStringLiteral("Nur für Zahl 1 Angaben machen!"), w, false);
    nur->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    l->addWidget(nur);

    m_streifen = new QScrollArea(w);
    m_streifen->setObjectName(QStringLiteral("ScrollBox1"));
    m_streifen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_streifen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The surface gets no parent here; setWidget below makes the scroll area its owner.
    m_felderFlaeche = new QWidget;
    for (int k = 0; k < MaxTippfelder; ++k) {
        m_felder[k] = new TFfrDruck(m_geometrie, k + 1, m_felderFlaeche);
        // Fields sit side by side, each Breite wide with a 3-pixel gap, so field k+1 starts at
        // k·(Breite+3).
        m_felder[k]->move(k * (TFfrDruck::Breite + 3), 0);
    }
    const int hoehe = m_felder[0]->sizeHint().height();
    m_felderFlaeche->setFixedHeight(hoehe);
    m_streifen->setWidget(m_felderFlaeche);
    // The strip is as high as one field plus the always-on horizontal scroll bar and 4 pixels, so
    // it never needs a vertical bar.
    m_streifen->setFixedHeight(hoehe + m_streifen->horizontalScrollBar()->sizeHint().height() + 4);
    l->addWidget(m_streifen);

    auto* knoepfe = new QHBoxLayout;
    BAutoFill = new QPushButton(QStringLiteral("Automatisch ausfüllen"), w);
    BAutoFill->setObjectName(QStringLiteral("BAutoFill"));
    BUndo = new QPushButton(QStringLiteral("Ausfüllen rückgängig"), w);
    BUndo->setObjectName(QStringLiteral("BUndo"));
    BUndo->setEnabled(false);
    knoepfe->addWidget(BAutoFill);
    knoepfe->addWidget(BUndo);
    l->addLayout(knoepfe);
    BDel = new QPushButton(QStringLiteral("  Felder  1 - 18"), w);
    BDel->setObjectName(QStringLiteral("BDel"));
    BDel->setIcon(symbolIcon(Symbol::Loeschen));
    l->addWidget(BDel);
    l->addWidget(text(QStringLiteral("Nach dem autom. Ausfüllen und Angabe der B- und C-Abstände:"), w));
    BExtrahieren = new QPushButton(QStringLiteral("A-Werte extrahieren"), w);
    BExtrahieren->setObjectName(QStringLiteral("BExtrahieren"));
    // Extraction stays disabled until an automatic fill succeeds, and it is disabled again when
    // the fields are cleared.
    BExtrahieren->setEnabled(false);
    l->addWidget(BExtrahieren);
    l->addStretch(1);
    l->addWidget(new BeispielBild(w));
    l->addWidget(text(QStringLiteral("Beispiel für 12 Tippfelder in 2 Reihen (8 Einträge)"), w));

    connect(BAutoFill, &QPushButton::clicked, this, &TFDruck::BAutoFillClick);
    connect(BUndo, &QPushButton::clicked, this, &TFDruck::BUndoClick);
    connect(BDel, &QPushButton::clicked, this, &TFDruck::BDelClick);
    connect(BExtrahieren, &QPushButton::clicked, this, &TFDruck::BExtrahierenClick);
    return w;
}

QWidget* TFDruck::zusatzSpalte() {
    auto* w = new QWidget(this);
    w->setFixedWidth(222);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* zus = gruppe(QStringLiteral("Zusatzspiele etc."), w, m_dienste.hilfe, HilfeOptionen,
                       QStringLiteral("PZus"));
    auto* g = new QGridLayout(zus);
    g->setContentsMargins(4, 8, 4, 4);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(2);
    // Grid columns: 0 game name, 1 check box, 2 "ja:" or "nein:", 3 x and 4 y. Row 0 holds the x
    // and y headings.
    g->addWidget(text(QStringLiteral("x"), zus, false), 0, 3, Qt::AlignCenter);
    g->addWidget(text(QStringLiteral("y"), zus, false), 0, 4, Qt::AlignCenter);
    const QStringList namen{QStringLiteral("Spiel77"), QStringLiteral("Super6"), QStringLiteral("Joker1"),
                            QStringLiteral("Joker2")};
    int zeile = 1;
    // Creates the x and y fields of one mark and position in the current grid row, storing each in
    // EZus at its ZusatzIndex.
    const auto koordinaten = [&](int marke, int position) {
        for (int achse = 1; achse <= 2; ++achse) {
            const int i = ZusatzIndex(marke, position, achse);
            EZus[i] = zahlFeld(QStringLiteral("EZus%1%2%3").arg(marke).arg(position).arg(achse), 44);
            g->addWidget(EZus[i], zeile, 2 + achse);
        }
    };
    for (int i = 1; i <= 6; ++i) {
        cbZus[i - 1] = new QCheckBox(i <= 4   ? QStringLiteral("ja")
                                     : i == 5 ? QStringLiteral("Laufzeit")
                                              : QStringLiteral("Ziehungstag(e)"),
                                     zus);
        cbZus[i - 1]->setObjectName(QStringLiteral("cbZus%1").arg(i));
        // Games 1 to 4 take two rows, one for the "ja" position and one for the "nein" position.
        // Games 5 and 6 take one row with position 1 only.
        if (i <= 4) {
            QLabel* spiel = text(namen[i - 1], zus, false);
            spiel->setMinimumWidth(spiel->sizeHint().width());
            g->addWidget(spiel, zeile, 0);
            g->addWidget(cbZus[i - 1], zeile, 1);
            g->addWidget(text(QStringLiteral("ja:"), zus, false), zeile, 2, Qt::AlignRight);
            koordinaten(i, 1);
            ++zeile;
            g->addWidget(text(QStringLiteral("nein:"), zus, false), zeile, 2, Qt::AlignRight);
            koordinaten(i, 2);
        } else {
            g->addWidget(cbZus[i - 1], zeile, 0, 1, 3);
            koordinaten(i, 1);
        }
        ++zeile;
    }
    // Default coordinates are given for both positions of games 1 and 2. Games 3 and 4 start
    // empty.
    const std::array<std::pair<int, int>, 8> anfang{{{ZusatzIndex(1, 1, 1), 192},
                                                     {ZusatzIndex(1, 1, 2), 1995},
                                                     {ZusatzIndex(1, 2, 1), 230},
                                                     {ZusatzIndex(1, 2, 2), 1995},
                                                     {ZusatzIndex(2, 1, 1), 302},
                                                     {ZusatzIndex(2, 1, 2), 1995},
                                                     {ZusatzIndex(2, 2, 1), 340},
                                                     {ZusatzIndex(2, 2, 2), 1995}}};
    for (const auto& [i, v] : anfang)
        EZus[i]->setText(QString::number(v));
    for (int marke = 5; marke <= 6; ++marke) {
        // Games 5 and 6 start at the same point as the "ja" position of game 1.
        EZus[ZusatzIndex(marke, 1, 1)]->setText(QStringLiteral("192"));
        EZus[ZusatzIndex(marke, 1, 2)]->setText(QStringLiteral("1995"));
    }
    QLabel* joker = text(QStringLiteral("Joker 1 und 2 können für beliebige Kreuze genutzt werden, z. B. "
                                        "Glücksspirale"),
                         zus);
    g->addWidget(joker, zeile, 0, 1, 5);
    l->addWidget(zus);

    auto* korr = gruppe(QStringLiteral("Ausdruck-Korrektur in 0,1 mm"), w, m_dienste.hilfe, HilfeOptionen,
                        QStringLiteral("PKorrektur"));
    auto* k = new QGridLayout(korr);
    k->setContentsMargins(6, 8, 6, 4);
    k->addWidget(text(QStringLiteral("horizontal:"), korr, false), 0, 0);
    // The correction fields are the only ones here that accept a minus sign.
    Ehori = zahlFeld(QStringLiteral("Ehori"), 50, true);
    k->addWidget(Ehori, 0, 1);
    k->addWidget(text(QStringLiteral("vertikal:"), korr, false), 1, 0);
    Evert = zahlFeld(QStringLiteral("Evert"), 50, true);
    k->addWidget(Evert, 1, 1);
    k->addWidget(
        text(QStringLiteral("Minus-Werte rücken den Ausdruck horizontal nach links und vertikal nach "
                            "oben."),
             korr),
        2, 0, 1, 3);
    l->addWidget(korr);
    l->addStretch(1);
    return w;
}

QWidget* TFDruck::reihenSpalte() {
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    auto* kopf = new QHBoxLayout;
    auto* oeffnen = new QPushButton(symbolIcon(Symbol::Oeffnen), QStringLiteral("Spielschein ö&ffnen..."), w);
    oeffnen->setObjectName(QStringLiteral("BOpen2"));
    kopf->addWidget(oeffnen);
    kopf->addStretch(1);
    kopf->addWidget(hilfeKnopf(w, m_dienste.hilfe, HilfeReihen));
    l->addLayout(kopf);
    auto* dateiZeile = new QHBoxLayout;
    dateiZeile->addWidget(text(QStringLiteral("Datei:"), w, false));
    LDatei2 = text(QString(), w, false);
    LDatei2->setObjectName(QStringLiteral("LDatei2"));
    dateiZeile->addWidget(LDatei2, 1);
    l->addLayout(dateiZeile);

    GReihen = new TippreihenGitter(w);
    GReihen->setObjectName(QStringLiteral("GReihen"));
    GReihen->modell()->setzeFett(false);
    GReihen->verticalHeader()->setDefaultSectionSize(17);
    // The grid starts with 25 rows and 7 columns. Row 0 holds the headings, so the rows to print
    // begin at row 1, and column 0 is the row label.
    TippreihenDaten leer(25, 7);
    leer.setzeKopf({QStringLiteral("Reihe"), QStringLiteral("Z1"), QStringLiteral("Z2"), QStringLiteral("Z3"),
                    QStringLiteral("Z4"), QStringLiteral("Z5"), QStringLiteral("Z6")});
    GReihen->modell()->setzeDaten(std::move(leer));
    GReihen->horizontalHeader()->setMinimumSectionSize(20);
    GReihen->setzeSpaltenBreiten(45, 25);
    l->addWidget(GReihen, 1);
    auto* sortieren = new QPushButton(symbolIcon(Symbol::SortAuf), QStringLiteral("Sortieren"), w);
    sortieren->setObjectName(QStringLiteral("BSort"));
    l->addWidget(sortieren);

    auto* bereich = new QGridLayout;
    bereich->addWidget(text(QStringLiteral("Ausdruck ab Tippreihe:"), w, false), 0, 0);
    EStart = zahlFeld(QStringLiteral("EStart"), 50, false, 4);
    EStart->setText(QStringLiteral("1"));
    bereich->addWidget(EStart, 0, 1);
    bereich->addWidget(text(QStringLiteral("bis Tippreihe:"), w, false), 1, 0);
    EEnde = zahlFeld(QStringLiteral("EEnde"), 50, false, 4);
    bereich->addWidget(EEnde, 1, 1);
    bereich->addWidget(text(QStringLiteral("Benötigte Tippscheine:"), w, false), 2, 0);
    LAnzTs = text(QString(), w, false);
    LAnzTs->setObjectName(QStringLiteral("LAnzTs"));
    LAnzTs->setFont(LDatei->font());
    bereich->addWidget(LAnzTs, 2, 1);
    l->addLayout(bereich);
    BAusdruck = new QPushButton(symbolIcon(Symbol::Drucken), QStringLiteral("Drucken starten"), w);
    BAusdruck->setObjectName(QStringLiteral("BAusdruck"));
    BStop = new QPushButton(symbolIcon(Symbol::Abbrechen), QStringLiteral("Drucken stoppen"), w);
    BStop->setObjectName(QStringLiteral("BStop"));
    BStop->setEnabled(false);
    l->addWidget(BAusdruck);
    l->addWidget(BStop);
    cbFragen = new QCheckBox(QStringLiteral("Fragen, ob Ausdruck korrekt"), w);
    cbFragen->setObjectName(QStringLiteral("cbFragen"));
    cbFragen->setChecked(true);
    l->addWidget(cbFragen);

    connect(oeffnen, &QPushButton::clicked, this, &TFDruck::BOpen2Click);
    connect(sortieren, &QPushButton::clicked, this, &TFDruck::BSortClick);
    connect(BAusdruck, &QPushButton::clicked, this, &TFDruck::BAusdruckClick);
    connect(BStop, &QPushButton::clicked, this, &TFDruck::BStopClick);
    // While typing only the label follows; a wrong range is reported when the field is left.
    for (QLineEdit* e : {EStart, EEnde}) {
        connect(e, &QLineEdit::textEdited, this, &TFDruck::anzahlStill);
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            // Only a finish that follows an edit by the user recomputes, because the modified flag
            // is cleared here. Text set by the program never reports, since setText clears that
            // flag.
            if (e->isModified()) {
                e->setModified(false);
                NeuBerechnen();
            }
        });
    }
    return w;
}

int TFDruck::anordnung() const {
    // Gives −1 when no arrangement is chosen.
    return RG1->checkedId();
}

void TFDruck::streifenAnpassen() {
    const int a = anordnung();
    // Without an arrangement every field is shown. The surface width follows the number of visible
    // fields, so the scroll bar covers only those.
    const int felder = a >= 0 ? Anordnungen[a].felder : MaxTippfelder;
    m_felderFlaeche->setFixedWidth(felder * (TFfrDruck::Breite + 3));
    for (int k = 0; k < MaxTippfelder; ++k)
        m_felder[k]->setVisible(k < felder);
}

FormatFelder TFDruck::formatFelder() const {
    FormatFelder f;
    f.anordnung = anordnung();
    f.B = eAbstandh->text();
    f.C = eAbstandv->text();
    f.hori = Ehori->text();
    f.vert = Evert->text();
    f.nrX = ENrx->text();
    f.nrY = ENry->text();
    for (int i = 0; i < ZusatzKoordinaten; ++i)
        f.zusatz[i] = EZus[i]->text();
    return f;
}

void TFDruck::formatFelderZeigen(const FormatFelder& f) {
    if (f.anordnung >= 0) {
        // setChecked raises no idClicked, so the strip is adjusted explicitly at the end.
        RG1->button(f.anordnung)->setChecked(true);
    } else if (QAbstractButton* b = RG1->checkedButton()) {
        // The checked button of an exclusive group cannot be unchecked, so exclusivity is lifted
        // for the moment. A format without an arrangement then leaves none chosen.
        RG1->setExclusive(false);
        b->setChecked(false);
        RG1->setExclusive(true);
    }
    eAbstandh->setText(f.B);
    eAbstandv->setText(f.C);
    Ehori->setText(f.hori);
    Evert->setText(f.vert);
    ENrx->setText(f.nrX);
    ENry->setText(f.nrY);
    for (int i = 0; i < ZusatzKoordinaten; ++i)
        EZus[i]->setText(f.zusatz[i]);
    streifenAnpassen();
}

bool TFDruck::FormatEinlesen(const QString& pfad) {
    const Result<TScheinFormat> r = FormatDateiLesen(pfad);
    if (!r.ok()) {
        m_dienste.dialoge->fehler(this, r.fehler());
        return false;
    }
    // formatUebernehmen gives the format's field texts, and these replace all the geometry inputs
    // of the window.
    formatFelderZeigen(m_geometrie.formatUebernehmen(*r));
    LDatei->setText(QStringLiteral("Geöffnet: ") + QFileInfo(pfad).fileName());
    return true;
}

void TFDruck::formatdateiMerken(const QString& pfad, bool immer) {
    IniDatei ini(zustand().einstellungenPfad());
    // With immer false, a format file is remembered only when none is recorded yet. Opening a
    // format therefore always replaces the entry, while saving one sets it only the first time.
    if (!immer && !ini.ReadString(DruckAbschnitt, QStringLiteral("Formatdatei"), QString()).isEmpty())
        return;
    ini.WriteString(DruckAbschnitt, QStringLiteral("Formatdatei"), pfad);
    if (const Status s = ini.speichern(); !s)
        m_dienste.dialoge->fehler(this, s.fehler());
}

static DateiDialogOptionen formatDialog(const QString& titel) {
    DateiDialogOptionen o;
    o.titel = titel;
    o.filter = QStringLiteral("Schein-Format (*.awadr)");
    o.standardEndung = QStringLiteral("awadr");
    o.startOrdner = zustand().DatenPfad;
    return o;
}

void TFDruck::BOpenClick() {
    DateiDialogOptionen o = formatDialog(QStringLiteral("Schein-Format öffnen"));
    const QStringList dateien = m_dienste.dateiDialoge->oeffnen(this, o, false);
    if (dateien.isEmpty())
        return;
    if (FormatEinlesen(dateien.first()))
        formatdateiMerken(dateien.first(), true);
}

void TFDruck::BsaveClick() {
    DateiDialogOptionen o = formatDialog(QStringLiteral("Schein-Format speichern"));
    // The path is chosen first. formatZumSpeichern may then ask questions and returns nothing when
    // the user backs out, and in that case nothing is written.
    const QString pfad = m_dienste.dateiDialoge->speichern(this, o);
    if (pfad.isEmpty())
        return;
    FensterRueckfrage frage(*m_dienste.dialoge, this);
    const std::optional<TScheinFormat> format = m_geometrie.formatZumSpeichern(formatFelder(), frage);
    if (!format)
        return;
    if (const Status s = FormatDateiSchreiben(pfad, *format); !s) {
        m_dienste.dialoge->fehler(this, s.fehler());
        return;
    }
    // The geometry is told about the save only after the file has been written.
    m_geometrie.formatGespeichert(*format);
    LDatei->setText(QStringLiteral("Gespeichert: ") + QFileInfo(pfad).fileName());
    formatdateiMerken(pfad, false);
}

void TFDruck::BDetailZeigenClick() {
    if (m_detail)
        m_detail->zeigen();
}

void TFDruck::BAutoFillClick() {
    FensterRueckfrage frage(*m_dienste.dialoge, this);
    if (m_geometrie.automatischAusfuellen(anordnung(), eAbstandv->text(), frage))
        BExtrahieren->setEnabled(true);
}

void TFDruck::BUndoClick() {
    m_geometrie.rueckgaengig();
}

void TFDruck::BDelClick() {
    m_geometrie.felderLoeschen();
    // Clearing the fields disables extraction, so a new automatic fill must come first.
    BExtrahieren->setEnabled(false);
}

void TFDruck::BExtrahierenClick() {
    FensterRueckfrage frage(*m_dienste.dialoge, this);
    // After a successful extraction the detail window shows all A values.
    if (m_geometrie.extrahieren(eAbstandh->text(), anordnung(), frage))
        BDetailZeigenClick();
}

void TFDruck::BOpen2Click() {
    DateiDialogOptionen o;
    o.titel = QStringLiteral("Normal-Schein-Datei einlesen");
    o.filter = QStringLiteral("Normal-Schein (*.nkb)");
    o.standardEndung = NormalscheinEndung;
    o.startOrdner = zustand().DatenPfad;
    const QStringList dateien = m_dienste.dateiDialoge->oeffnen(this, o, true);
    if (dateien.isEmpty())
        return;
    const Result<NormalScheinDatei> r = NormalscheinLesen(dateien.first());
    if (!r.ok()) {
        m_dienste.dialoge->fehler(this, r.fehler());
        return;
    }
    const int anzahl = static_cast<int>(r->reihen.size());
    GReihen->modell()->aendern([&](TippreihenDaten& d) {
        // The grid gets one row more than the file has rows, because row 0 holds the headings;
        // grid row i+1 takes the file's i-th row.
        d.setzeZeilenAnzahl(anzahl + 1);
        for (int i = 0; i < anzahl; ++i)
            d.setzeReihe(i + 1, r->reihen[i].WZ);
    });
    LDatei2->setText(QFileInfo(dateien.first()).fileName());
    // setText raises no textEdited, so the slip count is recomputed here, with a message box if
    // the range is wrong.
    EEnde->setText(QString::number(anzahl));
    NeuBerechnen();
}

void TFDruck::BSortClick() {
    // letzte is the index of the last row, since heading row 0 is not counted.
    const int letzte = GReihen->daten().zeilenAnzahl() - 1;
    if (const Status s = GReihen->sortieren({1, 2, 3, 4, 5, 6}, 1, letzte); !s)
        m_dienste.dialoge->fehler(this, s.fehler());
}

void TFDruck::anzahlStill() {
    const Result<std::optional<int>> n = ScheinAnzahl(EStart->text(), EEnde->text(), anordnung());
    // While typing, an error or an empty field only blanks the label.
    LAnzTs->setText(n.ok() && *n ? QString::number(**n) : QString());
}

void TFDruck::NeuBerechnen() {
    const Result<std::optional<int>> n = ScheinAnzahl(EStart->text(), EEnde->text(), anordnung());
    if (!n.ok()) {
        LAnzTs->clear();
        m_dienste.dialoge->zeige(this, Nachricht::Bestaetigung, n.fehler(), Knoepfe::Ok);
        return;
    }
    LAnzTs->setText(*n ? QString::number(**n) : QString());
}

void TFDruck::BAusdruckClick() {
    // A second start is ignored while a run is in progress.
    if (m_lauf)
        return;
    const TippreihenDaten& daten = GReihen->daten();
    // There is nothing to print when the grid holds only its heading row or the first number of
    // row 1 is empty.
    if (daten.zeilenAnzahl() < 2 || daten.zelleLeer(1, 1)) {
        m_dienste.dialoge->information(this, QStringLiteral("Es gibt nichts zu drucken, ich breche ab."));
        return;
    }
    // The printer is chosen before the range checks, and cancelling the choice ends here.
    if (!m_dienste.drucker->auswaehlen(this, DruckTitel))
        return;
    // An empty or "0" start becomes 1 and an empty end becomes the last row, and both are written
    // back into the fields.
    if (EStart->text().isEmpty() || EStart->text() == QStringLiteral("0"))
        EStart->setText(QStringLiteral("1"));
    const int letzte = daten.zeilenAnzahl() - 1;
    if (EEnde->text().isEmpty())
        EEnde->setText(QString::number(letzte));
    // A text that is no number counts as 0 here.
    const int s = GanzzahlAusText(EStart->text()).value_or(0);
    const int e = GanzzahlAusText(EEnde->text()).value_or(0);
    if (e < s) {
        m_dienste.dialoge->information(
            this,
            QStringLiteral("Bitte prüfen Sie Start und Ende des Tippreihen-Ausdrucks.\r\rIch breche ab."));
        return;
    }
    const int a = anordnung();
    if (a < 0) {
        m_dienste.dialoge->zeige(this, Nachricht::Bestaetigung,
                                 Scheingeometrie::AnordnungFehlt(QStringLiteral("das Drucken")), Knoepfe::Ok);
        return;
    }
    // Every field that is read must hold a number; empty ones mean "not given".
    DruckVorgaben v;
    v.felderProSchein = Anordnungen[a].felder;
    QStringList falsch;
    // lies gives nothing for an empty field and also nothing for a wrong one, whose text it
    // collects. All fields are read first, and then only the first wrong text is reported.
    const auto lies = [&falsch](QLineEdit* f) {
        const std::optional<int> z = optZahl(f->text());
        if (!f->text().isEmpty() && !z)
            falsch.append(f->text());
        return z;
    };
    // Without a value, the start number is 1 and both corrections are 0.
    v.startNr = lies(ENr).value_or(1);
    v.hori = lies(Ehori).value_or(0);
    v.vert = lies(Evert).value_or(0);
    for (int i = 0; i < 6; ++i)
        v.zusatzAn[i] = cbZus[i]->isChecked();
    for (int i = 0; i < ZusatzKoordinaten; ++i)
        v.zusatz[i] = lies(EZus[i]);
    v.nrDrucken = cbNr->isChecked();
    v.nrX = lies(ENrx);
    v.nrY = lies(ENry);
    if (!falsch.isEmpty()) {
        m_dienste.dialoge->fehler(this, KonvertierungsFehler(falsch.first()));
        return;
    }
    // The printer's margin can only be read after a printer was chosen above.
    v.rand = m_dienste.drucker->rand();
    NeuBerechnen();

    // Grid row z becomes element z−1 and columns 1..6 become cells 0..5, so Druckablauf's 1-based
    // s and e are grid row numbers. An end past the last row only adds fields without crosses.
    QVector<std::array<QString, 6>> zeilen(letzte);
    for (int z = 1; z <= letzte; ++z)
        for (int sp = 1; sp <= 6; ++sp)
            zeilen[z - 1][sp - 1] = daten.zelle(sp, z);
    // What the window shows is printed, saved or not.
    const Result<TScheinFormat> format = m_geometrie.druckFormat();
    if (!format.ok()) {
        m_dienste.dialoge->fehler(this, format.fehler());
        return;
    }
    Druckablauf lauf(std::move(zeilen), s, e, *format, v);
    // pruefen runs before any state changes, so a failed check leaves the window ready to start
    // again.
    if (const Status st = lauf.pruefen(); !st) {
        m_dienste.dialoge->zeige(this, Nachricht::Bestaetigung, st.fehler(), Knoepfe::Ok);
        return;
    }
    m_stop = false;
    m_gedruckt = 0;
    BStop->setEnabled(true);
    BAusdruck->setEnabled(false);
    // m_lauf holds the run between timer turns. While it is set, a second start is ignored and the
    // stop button has an effect.
    m_lauf.emplace(std::move(lauf));
    // One slip per turn of the event loop: the window stays usable between slips.
    QTimer::singleShot(0, this, &TFDruck::scheinDrucken);
}

void TFDruck::scheinDrucken() {
    // A timer still pending after druckEnde finds no run and does nothing.
    if (!m_lauf)
        return;
    if (m_stop || m_lauf->fertig()) {
        druckEnde();
        return;
    }
    const Result<Schein> schein = m_lauf->naechsterSchein();
    if (!schein.ok()) {
        m_dienste.dialoge->fehler(this, schein.fehler());
        // Ending with false means a failed run shows no file summary.
        druckEnde(false);
        return;
    }
    Printer& drucker = *m_dienste.drucker;
    if (const Status st = drucker.beginnen(DruckTitel); !st) {
        m_dienste.dialoge->fehler(this, st.fehler());
        druckEnde(false);
        return;
    }
    // m_stop is checked after each mark. A stop ends the run with this slip's job still open, and
    // druckEnde then closes it.
    for (const DruckZeichen& z : schein->zeichen) {
        drucker.text(z.punkt, z.text);
        if (m_stop) {
            druckEnde();
            return;
        }
    }
    if (const Status st = drucker.beenden(); !st) {
        m_dienste.dialoge->fehler(this, st.fehler());
        druckEnde(false);
        return;
    }
    // m_gedruckt counts the slips whose job ended without error; the summary uses it.
    ++m_gedruckt;
    if (cbFragen->isChecked())
        QTimer::singleShot(0, this, &TFDruck::nachSchein);
    else
        QTimer::singleShot(0, this, &TFDruck::scheinDrucken);
}

void TFDruck::nachSchein() {
    if (!m_lauf)
        return;
    if (m_stop) {
        druckEnde();
        return;
    }
    const Antwort a =
        m_dienste.dialoge->frage(this,
                                 QStringLiteral("War der Ausdruck in Ordnung?\r"
                                                "- \"Ja\" macht mit dem nächsten Schein weiter,\r"
                                                "- \"Nein\" wiederholt den Ausdruck des letzten Scheins,\r"
                                                "- \"Abbrechen\" bricht den Ausdruck ab."),
                                 Knoepfe::JaNeinAbbrechen);
    // The run is looked up again after the answer, as it was before the question.
    if (!m_lauf)
        return;
    // "Nein" rewinds to the slip just printed, so it comes again with the same number. "Abbrechen"
    // and any other answer stop the run, and the next turn ends it through druckEnde.
    if (a == Antwort::Nein)
        m_lauf->wiederholen();
    else if (a != Antwort::Ja)
        m_stop = true;
    QTimer::singleShot(0, this, &TFDruck::scheinDrucken);
}

void TFDruck::druckEnde(bool melden) {
    Printer& drucker = *m_dienste.drucker;
    // A job left open by a stop in the middle of a slip is ended first.
    if (drucker.auftragOffen())
        drucker.beenden();
    // A file holds the slips printed so far, one page each; it is written only now.
    if (const Status st = drucker.abschliessen(); !st)
        m_dienste.dialoge->fehler(this, st.fehler());
    else if (melden && m_gedruckt > 0 && !drucker.datei().isEmpty())
        m_dienste.dialoge->information(
            this, QStringLiteral("Die Datei \"%1\" enthält %2 (eine Seite je Schein).")
                      .arg(QDir::toNativeSeparators(drucker.datei()),
                           m_gedruckt == 1 ? QStringLiteral("einen Tippschein")
                                           : QStringLiteral("%1 Tippscheine").arg(m_gedruckt)));
    // Clearing m_lauf lets the next start run and makes pending timers do nothing.
    m_lauf.reset();
    BStop->setEnabled(false);
    BAusdruck->setEnabled(true);
    Q_EMIT druckBeendet();
}

void TFDruck::BStopClick() {
    if (!m_lauf)
        return;
    if (m_dienste.dialoge->frage(this, QStringLiteral("Soll der Ausdruck gestoppt werden?."),
                                 Knoepfe::JaNeinAbbrechen) == Antwort::Ja) {
        // Stopping only sets the flag, and the run ends at its next step. The button is disabled
        // so the question cannot come a second time.
        m_stop = true;
        BStop->setEnabled(false);
    }
}

void TFDruck::einstellungenLesen() {
    const IniDatei ini(zustand().einstellungenPfad());
    // Without a settings file the widgets keep their defaults.
    if (!ini.dateiVorhanden())
        return;
    const DruckEinstellungen e = DruckEinstellungenLesen(ini);
    for (int i = 0; i < 6; ++i)
        cbZus[i]->setChecked(e.zusatz[i]);
    cbNr->setChecked(e.scheinNr);
    cbFragen->setChecked(e.fragen);
    // A default format that went missing is ignored.
    if (!e.formatdatei.isEmpty() && QFileInfo(e.formatdatei).isFile())
        FormatEinlesen(e.formatdatei);
}

void TFDruck::einstellungenSchreiben() {
    IniDatei ini(zustand().einstellungenPfad());
    DruckEinstellungen e;
    for (int i = 0; i < 6; ++i)
        e.zusatz[i] = cbZus[i]->isChecked();
    e.scheinNr = cbNr->isChecked();
    e.fragen = cbFragen->isChecked();
    // Only the check boxes are written here; the format file entry stays as formatdateiMerken
    // wrote it.
    DruckEinstellungenSchreiben(ini, e);
    if (const Status s = ini.speichern(); !s)
        m_dienste.dialoge->fehler(this, s.fehler());
}

void TFDruck::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only a show made by the program reads the settings, not one from the window system such as
    // restoring a minimised window. Every show made by the program reads them again, the default
    // format included.
    if (!e->spontaneous()) {
        einstellungenLesen();
    }
}

void TFDruck::closeEvent(QCloseEvent* e) {
    // Closing ends a run at the next slip.
    m_stop = true;
    // Settings are written on every close, also while a run is going. The detail window is only
    // hidden, not deleted.
    einstellungenSchreiben();
    if (m_detail)
        m_detail->hide();
    e->accept();
}

} // namespace kb
