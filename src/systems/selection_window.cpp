/*
 * The Lotto system window: a filter panel on the left narrows the system catalogue into a list,
 * and two tabs on the right form tip rows from a chosen system and test them. Slider and checkbox
 * values are gathered into FilterWerte, which both SystemeFiltern and the fixed-row-count check
 * read. SystemeFiltern fills the list l1 and the parallel m_listenSysteme. A list click hands a
 * catalogue position to the Systemauswahl m_auswahl and to the test page. Pad clicks and the
 * random choice change m_auswahl, and forming rows fills the grid G1 and tile panel P1. Saving and
 * exporting read G1's data, and the filter is restored from the settings file on show and written
 * back on close.
 */
#include "selection_window.h"

#include "catalogue.h"
#include "core/money.h"
#include "core/program_state.h"
#include "entry/ticket_entry.h"
#include "evaluation/navigation_bar.h"
#include "popularity/avoid.h"
#include "popularity/popularity_cache.h"
#include "system_test_page.h"
#include "update/draw_update.h"
#include "widgets/icons.h"
#include "widgets/number_pad.h"
#include "widgets/skin.h"
#include "widgets/row_grid.h"
#include "widgets/row_output.h"
#include "widgets/tile_panel.h"
#include "widgets/caption.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kb {

namespace {

// Gruen marks a counter that matches its target, Hellrot one that exceeds it right after a list
// choice, and Hellgruen highlights bank numbers in the grid and tiles.
const QColor Gruen(0, 255, 0);
const QColor Hellrot(255, 91, 91);
const QColor Hellgruen(179, 255, 179);
const QColor WahlGelb(255, 236, 120);

// Word-wrapped label owned by eltern, used for every explanatory text on both panels.
QLabel* hinweis(const QString& text, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    l->setWordWrap(true);
    return l;
}

// Fixed 34x22 framed label starting at "0"; it holds the target counts (PWZ, PBZ2) and the actual
// counts (PWZ2, PBZ3).
QLabel* zahlFeld(const QString& name, QWidget* eltern) {
    auto* l = new QLabel(QStringLiteral("0"), eltern);
    l->setObjectName(name);
    l->setFixedSize(34, 22);
    skin::rahmenLabel(l);
    return l;
}

// Callers pass a default QColor() when no colour applies, as zaehlerFaerben and BLoeschenClick do.
void faerben(QLabel* l, const QColor& farbe) {
    skin::flaeche(l, farbe);
}

} // namespace

// The whole widget tree is built here through FormCreate. The references dienste and router are
// stored, so both must outlive the window.
TFSystemwahl::TFSystemwahl(Dienste& dienste, Fensterverwaltung& router, QWidget* eltern)
    : QWidget(eltern), m_dienste(dienste), m_router(router) {
    setObjectName(QStringLiteral("FSystemwahl"));
    FormCreate();
}

// Navigation bar on top; below it the fixed-width filter panel and the tab widget, which takes all
// spare width through stretch 1.
void TFSystemwahl::FormCreate() {
    setWindowTitle(FensterTitel());
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    using K = NavigationsLeiste::Knopf;
    m_navigation =
        new NavigationsLeiste(this, m_dienste, m_router, HilfeKontext,
                              {K::Schliessen, K::Normalschein, K::Systemschein, K::Druck, K::Statistik,
                               K::Update, K::Quoten, K::NueberK, K::Kalender, K::Rechner, K::Hilfe});
    haupt->addWidget(m_navigation);

    auto* mitte = new QHBoxLayout;
    mitte->setContentsMargins(6, 4, 6, 6);
    mitte->setSpacing(8);
    mitte->addWidget(filterAnlegen());
    PC1 = new QTabWidget(this);
    PC1->setObjectName(QStringLiteral("PC1"));
    PC1->addTab(bildenSeiteAnlegen(), QStringLiteral("Tippreihen bilden"));
    m_test = new SystemtestSeite(m_dienste, PC1);
    PC1->addTab(m_test, QStringLiteral("Tippreihen testen"));
    // Each tab switch lets the test page refresh itself, and its zurueck signal brings the forming
    // tab back.
    connect(PC1, &QTabWidget::currentChanged, m_test, &SystemtestSeite::PC1Change);
    connect(m_test, &SystemtestSeite::zurueck, this, [this] { PC1->setCurrentIndex(0); });
    connect(m_test, &SystemtestSeite::image3Geklickt, this, &TFSystemwahl::Image3Click);
    mitte->addWidget(PC1, 1);
    haupt->addLayout(mitte, 1);
    resize(ClientBreite, ClientHoehe);
}

QWidget* TFSystemwahl::filterAnlegen() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PFilter"));
    panel->setFixedWidth(360);
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(3);
    auto* titel = new QLabel(QStringLiteral("Systeme-Filter"), panel);
    QFont tf = titel->font();
    tf.setBold(true);
    titel->setFont(tf);
    l->addWidget(titel);
    l->addWidget(
        hinweis(QStringLiteral("Mit Hilfe der hier wählbaren Parameter können Sie die Systeme nach Ihren "
                               "Wünschen filtern."),
                panel));

    // Builds one filter group: a hint one point smaller than the default but never below 7 points,
    // then a row of slider, value label and "egal" box. The new widgets are returned through the
    // reference parameters, and object names are suffixed with nr (Slider3, LSlider3, cb3). The
    // group's layout is returned so callers can append rows: item 0 is the hint and item 1 the
    // slider row.
    const auto gruppe = [&](const QString& kopf, const QString& text, QSlider*& slider, QLabel*& label,
                            QCheckBox*& egal, const QString& nr, int von, int bis, int wert) {
        auto* g = new QGroupBox(kopf, panel);
        auto* gl = new QVBoxLayout(g);
        gl->setContentsMargins(6, 2, 6, 4);
        gl->setSpacing(1);
        auto* t = hinweis(text, g);
        QFont f = t->font();
        f.setPointSize(std::max(7, f.pointSize() - 1));
        t->setFont(f);
        gl->addWidget(t);
        auto* zeile = new QHBoxLayout;
        slider = new QSlider(Qt::Horizontal, g);
        slider->setObjectName(QStringLiteral("Slider") + nr);
        slider->setRange(von, bis);
        slider->setValue(wert);
        zeile->addWidget(slider, 1);
        label = new QLabel(QString::number(wert), g);
        label->setObjectName(QStringLiteral("LSlider") + nr);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(40);
        zeile->addWidget(label);
        egal = new QCheckBox(QStringLiteral("egal"), g);
        egal->setObjectName(QStringLiteral("cb") + nr);
        zeile->addWidget(egal);
        gl->addLayout(zeile);
        l->addWidget(g);
        return gl;
    };
    // Two radio buttons with group ids 0 and 1; the second (the "genau" one) starts checked.
    // filterWerte reads "second checked" as 1, so this order is what the stored radio values mean.
    const auto radios = [](QVBoxLayout* gl, QRadioButton*(&r)[2], const QString& name, const QString& a,
                           const QString& b) {
        auto* zeile = new QHBoxLayout;
        auto* gruppe = new QButtonGroup(gl->parentWidget());
        gruppe->setObjectName(name);
        for (int i = 0; i < 2; ++i) {
            r[i] = new QRadioButton(i == 0 ? a : b, gl->parentWidget());
            r[i]->setObjectName(name + QString::number(i));
            gruppe->addButton(r[i], i);
            zeile->addWidget(r[i]);
        }
        r[1]->setChecked(true);
        zeile->addStretch(1);
        gl->addLayout(zeile);
    };

    // Pool size starts at 13, within ZPMin..ZPMax.
    gruppe(QStringLiteral("Größe Ihres Zahlenpools"),
           QStringLiteral(
               "Geben Sie hier an, wie viel Zahlen Sie tippen wollen, einschließlich gegebenenfalls zu "
               "spielender Bankzahlen."),
           Slider1, LSlider1, cb1, QStringLiteral("1"), ZPMin, ZPMax, 13);
    QVBoxLayout* g3 =
        gruppe(QStringLiteral("Gewinngarantie"),
               QStringLiteral("Bei X Übereinstimmungen von Gewinn- und Poolzahlen sind X Richtige "
                              "garantiert."),
               Slider3, LSlider3, cb3, QStringLiteral("3"), 0, GAMax, 2);
    radios(g3, Radio3, QStringLiteral("Radio3"), QStringLiteral("mindestens"), QStringLiteral("genau"));
    BInfo3 = new QToolButton(g3->parentWidget());
    BInfo3->setObjectName(QStringLiteral("BInfo3"));
    BInfo3->setText(QStringLiteral("i"));
    BInfo3->setToolTip(QStringLiteral(
        "Die Skala für die Gewinngarantie ist durch die Größe der Tippreihe beschränkt worden."));
    BInfo3->hide();
    // Item 2 of the guarantee group is the radio row that radios just added. Inserting at 2 places
    // the info button after both radio buttons and before the stretch.
    qobject_cast<QHBoxLayout*>(g3->itemAt(2)->layout())->insertWidget(2, BInfo3);
    QVBoxLayout* g4 =
        gruppe(QStringLiteral("Tippreihenanzahl"),
               QStringLiteral("Geben Sie hier an, wie viel Tippreihen das System etwa, in Abhängigkeit "
                              "von Ihrem Budget, umfassen soll."),
               Slider4, LSlider4, cb4, QStringLiteral("4"), TRMin, MaxSystemreihen, 24);
    auto* hinweisZeile = new QHBoxLayout;
    LHinweis4 = new QLabel(QStringLiteral("wurde mathematisch ermittelt, siehe \"i\""), g4->parentWidget());
    LHinweis4->setObjectName(QStringLiteral("LHinweis4"));
    LHinweis4->hide();
    BInfo4 = new QToolButton(g4->parentWidget());
    BInfo4->setObjectName(QStringLiteral("BInfo4"));
    BInfo4->setText(QStringLiteral("i"));
    BInfo4->hide();
    hinweisZeile->addWidget(LHinweis4, 1);
    hinweisZeile->addWidget(BInfo4);
    g4->addLayout(hinweisZeile);
    QVBoxLayout* g5 = gruppe(QStringLiteral("Bankzahlen"),
                             QStringLiteral("Bankzahlen sind Zahlen, die in jeder Tippreihe vertreten sind."),
                             Slider5, LSlider5, cb5, QStringLiteral("5"), 0, BZMax, 2);
    radios(g5, Radio5, QStringLiteral("Radio5"), QStringLiteral("maximal"), QStringLiteral("genau"));
    // A guarantee cannot exceed the numbers left after the bank numbers; with the initial 2 bank
    // numbers the guarantee slider tops out at 4. Slider5Change and cb5Click keep this bound.
    Slider3->setMaximum(6 - Slider5->value());

    cbNur = new QCheckBox(Einzeilig(QStringLiteral("nur Lottoschein- Systeme")), panel);
    cbNur->setObjectName(QStringLiteral("cbNur"));
    l->addWidget(cbNur);
    auto* knoepfe = new QHBoxLayout;
    auto* ex = new QPushButton(QStringLiteral("Alles auf \"egal\""), panel);
    ex->setObjectName(QStringLiteral("BFilternEx"));
    auto* filtern = new QPushButton(QStringLiteral("Filtern"), panel);
    filtern->setObjectName(QStringLiteral("BFiltern"));
    knoepfe->addWidget(ex);
    knoepfe->addWidget(filtern);
    l->addLayout(knoepfe);

    LSysAnz = new QLabel(QStringLiteral("Gefilterte Systeme"), panel);
    LSysAnz->setObjectName(QStringLiteral("LSysAnz"));
    LSysAnz->setFont(tf);
    l->addWidget(LSysAnz);
    l->addWidget(hinweis(QStringLiteral("Klicken Sie bitte in der Liste auf Ihr Wunschsystem"), panel));
    l1 = new QListWidget(panel);
    l1->setObjectName(QStringLiteral("l1"));
    l1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Watching the viewport means a click reaches l1ListBoxClick even when it lands on the item
    // that is already selected.
    l1->viewport()->installEventFilter(this);
    l->addWidget(l1, 1);
    auto* unten = new QHBoxLayout;
    // The marker is shown only after a system is chosen and hidden again at each filtering.
    Img1 = new QLabel(panel);
    Img1->setObjectName(QStringLiteral("Img1"));
    Img1->setPixmap(symbolIcon(Symbol::SystemWahl).pixmap(22, 22));
    Img1->hide();
    unten->addWidget(Img1);
    unten->addWidget(new QLabel(QStringLiteral("* = Lottoschein-Systeme"), panel));
    unten->addStretch(1);
    l->addLayout(unten);
    LSysBeschreibung = new QLabel(QStringLiteral("Beschreibung des gewählten Systems"), panel);
    LSysBeschreibung->setObjectName(QStringLiteral("LSysBeschreibung"));
    LSysBeschreibung->setWordWrap(true);
    LSysBeschreibung->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LSysBeschreibung->setMinimumHeight(54);
    LSysBeschreibung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->addWidget(LSysBeschreibung);

    connect(Slider1, &QSlider::valueChanged, this, &TFSystemwahl::Slider1Change);
    connect(Slider3, &QSlider::valueChanged, this, &TFSystemwahl::Slider3Change);
    connect(Slider4, &QSlider::valueChanged, this, &TFSystemwahl::Slider4Change);
    connect(Slider5, &QSlider::valueChanged, this, &TFSystemwahl::Slider5Change);
    connect(cb1, &QCheckBox::clicked, this, &TFSystemwahl::cb1Click);
    connect(cb3, &QCheckBox::clicked, this, &TFSystemwahl::cb3Click);
    connect(cb4, &QCheckBox::clicked, this, &TFSystemwahl::cb4Click);
    connect(cb5, &QCheckBox::clicked, this, &TFSystemwahl::cb5Click);
    connect(cbNur, &QCheckBox::clicked, this, &TFSystemwahl::cbNurClick);
    // "maximal"/"genau" decides whether the row count is fixed: the row criterion follows at once.
    connect(Radio5[GenauItem], &QRadioButton::toggled, this, &TFSystemwahl::festeReihenzahlPruefen);
    connect(BInfo3, &QToolButton::clicked, this, &TFSystemwahl::BInfo3Click);
    connect(BInfo4, &QToolButton::clicked, this, &TFSystemwahl::BInfo4Click);
    connect(ex, &QPushButton::clicked, this, &TFSystemwahl::BFilternExClick);
    connect(filtern, &QPushButton::clicked, this, &TFSystemwahl::BFilternClick);
    // Brings the row-count controls in line with the initial slider values before the window is
    // first shown.
    festeReihenzahlPruefen();
    return panel;
}

QWidget* TFSystemwahl::bildenSeiteAnlegen() {
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("TSBilden"));
    auto* l = new QHBoxLayout(seite);
    l->setContentsMargins(6, 4, 6, 4);
    l->setSpacing(10);

    // Tight enough that the distribution panel fits below the pad at the window's size.
    auto* links = new QVBoxLayout;
    links->setSpacing(3);
    links->addWidget(
        hinweis(Einzeilig(QStringLiteral("Wählen Sie zunächst die wechselnden Tippzahlen, im Anschluss ggfs. die "
                                         "Bankzahl(en) .")),
                seite));
    auto* zufallsZeile = new QHBoxLayout;
    zufallsZeile->addWidget(hinweis(QStringLiteral("Oder bedienen Sie sich des Zufalls."), seite));
    zufallsZeile->addStretch(1);
    links->addLayout(zufallsZeile);
    auto* soll = new QHBoxLayout;
    soll->addWidget(new QLabel(QStringLiteral("Zu wählen:"), seite));
    soll->addWidget(new QLabel(QStringLiteral("Wahlzahlen:"), seite));
    PWZ = zahlFeld(QStringLiteral("PWZ"), seite);
    soll->addWidget(PWZ);
    soll->addWidget(new QLabel(QStringLiteral("Bankzahlen:"), seite));
    PBZ2 = zahlFeld(QStringLiteral("PBZ2"), seite);
    soll->addWidget(PBZ2);
    soll->addStretch(1);
    links->addLayout(soll);
    auto* ist = new QHBoxLayout;
    auto* zufall = new QPushButton(Einzeilig(QStringLiteral("Zufalls- wahl")), seite);
    zufall->setObjectName(QStringLiteral("BZufall"));
    auto* loeschen = new QPushButton(symbolIcon(Symbol::Leeren), QStringLiteral("Löschen"), seite);
    loeschen->setObjectName(QStringLiteral("BLoeschen"));
    ist->addWidget(zufall);
    CMeiden = new QComboBox(seite);
    CMeiden->setObjectName(QStringLiteral("CMeiden"));
    // BZufallClick casts the current index to Meiden, so the order of these captions must match
    // that enum, with index 0 meaning off.
    CMeiden->addItems(MeidenTexte());
    // Narrow in the row; the open list shows the whole captions.
    CMeiden->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CMeiden->setMinimumContentsLength(5);
    CMeiden->view()->setMinimumWidth(CMeiden->view()->sizeHintForColumn(0) + 24);
    {
        // The popularity model is checked once here, only to enable the box and choose its
        // tooltip. BZufallClick fetches and checks it again, since it may differ by then.
        const BeliebtheitPtr b = AktuelleBeliebtheit();
        CMeiden->setEnabled(b->ok());
        CMeiden->setToolTip(b->ok() ? QStringLiteral("Beliebte Reihen meiden: die Zufallswahl nimmt nur Zahlen, deren "
                                                     "Reihen nach den echten Quoten seltener gespielt werden. Die "
                                                     "Gewinnchance bleibt gleich.")
                                    : b->fehler());
    }
    zufallsZeile->addWidget(new QLabel(QStringLiteral("Beliebte meiden:"), seite));
    zufallsZeile->addWidget(CMeiden);
    ist->addWidget(loeschen);
    ist->addStretch(1);
    ist->addWidget(new QLabel(QStringLiteral("WZ"), seite));
    PWZ2 = zahlFeld(QStringLiteral("PWZ2"), seite);
    ist->addWidget(PWZ2);
    ist->addWidget(new QLabel(QStringLiteral("BZ"), seite));
    PBZ3 = zahlFeld(QStringLiteral("PBZ3"), seite);
    ist->addWidget(PBZ3);
    links->addLayout(ist);
    // Pad layout from feldAufbau(0) with buttons shrunk to 34x24; each number button is then named
    // lot1 up to lot followed by MaxZahl.
    Zahlenpad::Aufbau aufbau = Zahlenpad::feldAufbau(0);
    aufbau.knopfGroesse = QSize(34, 24);
    m_zahlen = new Zahlenpad(aufbau, seite);
    m_zahlen->setObjectName(QStringLiteral("Zahlen"));
    for (int n = 1; n <= MaxZahl; ++n)
        m_zahlen->zahlKnopf(n)->setObjectName(QStringLiteral("lot%1").arg(n));
    links->addWidget(m_zahlen, 0, Qt::AlignHCenter);
    auto* bilden = new QHBoxLayout;
    auto* trBilden = new QPushButton(QStringLiteral("Tippreihen bilden"), seite);
    trBilden->setObjectName(QStringLiteral("BTRBilden"));
    auto* verteilung = new QPushButton(QStringLiteral("Verteilung anzeigen"), seite);
    verteilung->setObjectName(QStringLiteral("bsSkinSpeedButton5"));
    bilden->addWidget(trBilden);
    bilden->addWidget(verteilung);
    links->addLayout(bilden);
    P1 = new ZahlKachelFeld(QStringLiteral("Verteilung der Tippzahlen"), seite);
    P1->setObjectName(QStringLiteral("P1"));
    links->addWidget(P1, 0, Qt::AlignHCenter);
    links->addStretch(1);
    l->addLayout(links);

    auto* rechts = new QVBoxLayout;
    rechts->setSpacing(4);
    G1 = new TippreihenGitter(seite);
    G1->setObjectName(QStringLiteral("G1"));
    G1->setzeSpaltenBreiten(38, 34);
    G1->modell()->setzeDaten(TippreihenDaten(25));
    G1->modell()->setzeHervorhebung({}, Hellgruen);
    // Width is the row-number column 38 plus six number columns of 34, plus 22 spare: 264 pixels
    // in all.
    G1->setFixedWidth(38 + 6 * 34 + 22);
    rechts->addWidget(G1, 1);
    Label9 = new QLabel(QStringLiteral("Anzahl Tippreihen"), seite);
    Label9->setObjectName(QStringLiteral("Label9"));
    rechts->addWidget(Label9);
    auto* speichern = new QPushButton(symbolIcon(Symbol::Speichern),
                                      QStringLiteral("Als Spielschein s&peichern..."), seite);
    speichern->setObjectName(QStringLiteral("BSpeichern"));
    rechts->addWidget(speichern);
    auto* zumTest = new QPushButton(QStringLiteral("Zum Systemtest"), seite);
    zumTest->setObjectName(QStringLiteral("BZumTest"));
    rechts->addWidget(zumTest);
    LDatei = new QLabel(QStringLiteral("Gespeichert in:"), seite);
    LDatei->setObjectName(QStringLiteral("LDatei"));
    LDatei->setWordWrap(true);
    rechts->addWidget(LDatei);
    BCSV = new QPushButton(symbolIcon(Symbol::CSV), QStringLiteral("Im &CSV-Format speichern..."), seite);
    BCSV->setObjectName(QStringLiteral("BCSV"));
    rechts->addWidget(BCSV);
    m_excel = new QPushButton(symbolIcon(Symbol::TabelleExport), Einzeilig(QStringLiteral("Excel- Export")), seite);
    m_excel->setObjectName(QStringLiteral("bsSkinSpeedButton6"));
    rechts->addWidget(m_excel);
    auto* sz = new QHBoxLayout;
    sz->addWidget(new QLabel(QStringLiteral("Superzahl:"), seite));
    ESZ = new QLineEdit(seite);
    ESZ->setObjectName(QStringLiteral("ESZ"));
    ESZ->setMaxLength(1);
    ESZ->setFixedWidth(28);
    ESZ->setAlignment(Qt::AlignCenter);
    // Only a digit makes a Superzahl; anything else would be saved as garbage.
    ESZ->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), ESZ));
    sz->addWidget(ESZ);
    sz->addStretch(1);
    rechts->addLayout(sz);
    rechts->addWidget(hinweis(QStringLiteral("letzte Ziffer der Losnummer auf Ihrem Spielschein"), seite));
    auto* schliessen = new QPushButton(QStringLiteral("Sch&ließen"), seite);
    schliessen->setObjectName(QStringLiteral("BSchliessen"));
    rechts->addWidget(schliessen);
    l->addLayout(rechts);

    connect(m_zahlen, &Zahlenpad::zahlGeklickt, this, &TFSystemwahl::BLotUrClick);
    connect(zufall, &QPushButton::clicked, this, &TFSystemwahl::BZufallClick);
    connect(loeschen, &QPushButton::clicked, this, &TFSystemwahl::BLoeschenClick);
    connect(trBilden, &QPushButton::clicked, this, &TFSystemwahl::BTRBildenClick);
    connect(verteilung, &QPushButton::clicked, this, &TFSystemwahl::bsSkinSpeedButton5Click);
    connect(speichern, &QPushButton::clicked, this, &TFSystemwahl::BSpeichernClick);
    connect(zumTest, &QPushButton::clicked, this, &TFSystemwahl::BZumTestClick);
    connect(BCSV, &QPushButton::clicked, this, &TFSystemwahl::BCSVClick);
    connect(m_excel, &QPushButton::clicked, this, &TFSystemwahl::bsSkinSpeedButton6Click);
    // Closing goes through closeEvent, so the filter is saved whichever way the window closes.
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    // Starts with an empty selection, empty tiles and uncoloured counters. It must run last here,
    // because it touches P1, PWZ2 and PBZ3.
    BLoeschenClick();
    return seite;
}

// Snapshot of the filter controls, read by the fixed-row-count check, by filtering and by saving
// on close. A radio value of 1 means its second button is checked.
FilterWerte TFSystemwahl::filterWerte() const {
    FilterWerte f;
    f.ZP = Slider1->value();
    f.GA = Slider3->value();
    f.TR = Slider4->value();
    f.BZ = Slider5->value();
    f.GARadio = Radio3[1]->isChecked() ? 1 : 0;
    f.BZRadio = Radio5[1]->isChecked() ? 1 : 0;
    f.Scheinsysteme = cbNur->isChecked();
    f.ZPegal = cb1->isChecked();
    f.GAegal = cb3->isChecked();
    f.TRegal = cb4->isChecked();
    f.BZegal = cb5->isChecked();
    return f;
}

// While the "egal" box is ticked the label shows "X", otherwise the slider value.
void TFSystemwahl::egalAnzeigen(QCheckBox* box, QSlider* slider, QLabel* label) {
    label->setText(box->isChecked() ? QStringLiteral("X") : QString::number(slider->value()));
}

// ReihenzahlFest decides from the current values whether the row count is fixed. If it is, the row
// slider and its box are swapped for the hint and info button, and the label shows FesteReihenzahl
// formatted for the locale. m_reihenFest then stops Slider4Change and cb4Click from overwriting
// that label.
void TFSystemwahl::festeReihenzahlPruefen() {
    const FilterWerte f = filterWerte();
    m_reihenFest = ReihenzahlFest(f);
    BInfo4->setVisible(m_reihenFest);
    LHinweis4->setVisible(m_reihenFest);
    Slider4->setVisible(!m_reihenFest);
    cb4->setVisible(!m_reihenFest);
    if (m_reihenFest)
        LSlider4->setText(ZahlText(FesteReihenzahl(f), zustand().LandesFormat));
    else
        egalAnzeigen(cb4, Slider4, LSlider4);
}

// Moving a slider unticks its "egal" box. setChecked emits no clicked, so cb1Click does not run
// and the label is refreshed here. The pool size is rechecked only while a fixed count is shown,
// so the displayed count follows it.
void TFSystemwahl::Slider1Change(int) {
    cb1->setChecked(false);
    egalAnzeigen(cb1, Slider1, LSlider1);
    if (m_reihenFest)
        festeReihenzahlPruefen();
}

void TFSystemwahl::Slider3Change(int) {
    cb3->setChecked(false);
    egalAnzeigen(cb3, Slider3, LSlider3);
    festeReihenzahlPruefen();
}

// While the count is fixed the label holds that fixed count and is left alone.
void TFSystemwahl::Slider4Change(int) {
    cb4->setChecked(false);
    if (!m_reihenFest)
        egalAnzeigen(cb4, Slider4, LSlider4);
}

// Three bank numbers cap the guarantee at 3. If the guarantee was higher, setMaximum lowers its
// value, which in turn runs Slider3Change. Any bank number shows the hint that the guarantee scale
// was restricted.
void TFSystemwahl::Slider5Change(int wert) {
    cb5->setChecked(false);
    egalAnzeigen(cb5, Slider5, LSlider5);
    Slider3->setMaximum(6 - wert);
    BInfo3->setVisible(wert > 0);
    festeReihenzahlPruefen();
}

void TFSystemwahl::cb1Click() {
    egalAnzeigen(cb1, Slider1, LSlider1);
}

void TFSystemwahl::cb3Click() {
    egalAnzeigen(cb3, Slider3, LSlider3);
    // The fixed row count ends as soon as the guarantee no longer matters.
    festeReihenzahlPruefen();
}

void TFSystemwahl::cb4Click() {
    if (!m_reihenFest)
        egalAnzeigen(cb4, Slider4, LSlider4);
}

// With bank numbers "egal" the guarantee may go up to 6 again; otherwise the cap of 6 minus the
// bank slider returns.
void TFSystemwahl::cb5Click() {
    egalAnzeigen(cb5, Slider5, LSlider5);
    Slider3->setMaximum(cb5->isChecked() ? 6 : 6 - Slider5->value());
    festeReihenzahlPruefen();
}

// Refilters at once, but only once FormShow has finished.
void TFSystemwahl::cbNurClick() {
    if (m_gezeigt)
        BFilternClick();
}

void TFSystemwahl::BInfo3Click() {
    m_dienste.dialoge->information(this, GarantieBeschraenktText);
}

void TFSystemwahl::BInfo4Click() {
    m_dienste.dialoge->information(
        this, QStringLiteral(
                  "Sie haben sich durch die Wahl der vollen Gewinngarantie für ein Vollsystem - "
                  "gegebenenfalls mit Bankzahlen - entschieden, dessen Tippreihenanzahl feststeht. Daher "
                  "wurden die Wahlmöglichkeiten an dieser Stelle deaktiviert."));
}

// Ticks all four boxes and then runs their handlers, because setChecked emits no clicked signal
// and labels and bounds would otherwise stay stale.
void TFSystemwahl::BFilternExClick() {
    for (QCheckBox* b : {cb1, cb3, cb4, cb5})
        b->setChecked(true);
    cb1Click();
    cb3Click();
    cb4Click();
    cb5Click();
}

// Clears the list and m_listenSysteme together, since row i of l1 must stay paired with entry i of
// m_listenSysteme.
void TFSystemwahl::BFilternClick() {
    Img1->hide();
    l1->clear();
    l1->hide();
    m_listenSysteme.clear();
    // The filter and the row criterion on screen come from the same values.
    festeReihenzahlPruefen();
    const FilterErgebnis e = SystemeFiltern(filterWerte());
    // When SystemeFiltern had to lower the guarantee, the controls show the values it used
    // instead. Setting the slider runs Slider3Change, which unticks cb3.
    if (e.garantieGesenkt) {
        Slider3->setValue(e.GA);
        Radio3[e.GARadio]->setChecked(true);
    }
    l1->addItems(e.eintraege);
    m_listenSysteme = e.ListenSysteme;
    l1->show();
    LSysAnz->setText(e.anzahlText);
}

// Only mouse releases and double clicks on the list's viewport are handled here; all other events
// pass through unchanged.
bool TFSystemwahl::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == l1->viewport() &&
        (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick)) {
        // After the list's own handling, so the clicked item is the current one.
        const bool ergebnis = QWidget::eventFilter(objekt, e);
        // Queued so the system is picked after the list has finished the event and updated its
        // current row.
        QMetaObject::invokeMethod(this, &TFSystemwahl::l1ListBoxClick, Qt::QueuedConnection);
        return ergebnis;
    }
    return QWidget::eventFilter(objekt, e);
}

// With nothing listed the user is told to check the filter. A click outside the items (no
// selection, or a row out of range) does nothing.
void TFSystemwahl::l1ListBoxClick() {
    if (m_listenSysteme.isEmpty()) {
        m_dienste.dialoge->information(
            this, QStringLiteral("Es ist noch kein System gelistet. Bitte prüfen Sie "
                                 "gegebenenfalls Ihre Filtereinstellungen.\r\rIch breche "
                                 "erst einmal ab."));
        return;
    }
    const int zeile = l1->currentRow();
    if (zeile < 0 || zeile >= m_listenSysteme.size() || l1->selectedItems().isEmpty())
        return;
    systemGewaehlt(m_listenSysteme[zeile]);
}

// Sets the system in m_auswahl and on the test page, shows the target counts and the description
// with CR turned into line breaks, then switches to the forming tab. Counters are coloured with
// excess marked, since numbers chosen for an earlier system may now be too many.
void TFSystemwahl::systemGewaehlt(int position) {
    m_auswahl.GewaehltesSystem(position);
    m_test->setzeSystem(position);
    PWZ->setText(QString::number(m_auswahl.SollWZ()));
    PBZ2->setText(QString::number(m_auswahl.SollBZ()));
    Img1->show();
    LSysBeschreibung->setText(SystemBeschreibung(position).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    zaehlerFaerben(true);
    PC1->setCurrentIndex(0);
}

// Target 6 Wahlzahlen: 6 chosen turns green. 7 chosen turns light red only right after a list
// choice and gets no colour after a pad click. Fewer than 6 get no colour.
void TFSystemwahl::zaehlerFaerben(bool nachListenwahl) {
    const auto farbe = [nachListenwahl](int ist, int soll) {
        if (ist == soll)
            return Gruen;
        if (nachListenwahl && ist > soll)
            return Hellrot;
        return QColor();
    };
    PWZ2->setText(QString::number(m_auswahl.AnzWZ()));
    PBZ3->setText(QString::number(m_auswahl.AnzBZ()));
    faerben(PWZ2, farbe(m_auswahl.AnzWZ(), m_auswahl.SollWZ()));
    faerben(PBZ3, farbe(m_auswahl.AnzBZ(), m_auswahl.SollBZ()));
}

// Maps each number's ZahlLook one-to-one onto the pad's look, then refreshes the counters without
// red.
void TFSystemwahl::zahlenAnzeigen() {
    for (int n = 1; n <= MaxZahl; ++n) {
        TBZahl2* k = m_zahlen->zahlKnopf(n);
        const ZahlLook look = m_auswahl.look(n);
        k->setLook(look == ZahlLook::Normal     ? PadLook::Normal
                   : look == ZahlLook::Wahlzahl ? PadLook::Wahlzahl
                                                : PadLook::Bankzahl);
    }
    zaehlerFaerben(false);
}

// A refusal appears as an error or information box depending on its fehler flag; the selection is
// then unchanged and the pad is not redrawn.
void TFSystemwahl::BLotUrClick(int zahl) {
    if (const auto m = m_auswahl.BLotUrClick(zahl)) {
        if (m->fehler)
            m_dienste.dialoge->fehler(this, m->text);
        else
            m_dienste.dialoge->information(this, m->text);
        return;
    }
    zahlenAnzeigen();
}

// The popularity model is fetched only when avoiding is on; if it fails to load, its error is
// shown and nothing is chosen. The seed comes from the random service on every click. After a
// successful choice the old distribution tiles are emptied, since they belonged to the previous
// numbers.
void TFSystemwahl::BZufallClick() {
    const auto meiden = static_cast<Meiden>(CMeiden->currentIndex());
    BeliebtheitPtr modell;
    if (meiden != Meiden::Aus) {
        modell = AktuelleBeliebtheit();
        if (!modell->ok()) {
            m_dienste.dialoge->fehler(this, modell->fehler());
            return;
        }
    }
    if (const auto m = m_auswahl.BZufallClick(m_dienste.zufall->saat(), modell ? &(*modell)->drei() : nullptr,
                                              meiden)) {
        m_dienste.dialoge->information(this, m->text);
        return;
    }
    anzeigeLeeren();
    zahlenAnzeigen();
}

// The explicit uncolouring is needed before any system is chosen: targets start at 0 and so do the
// counts, so zaehlerFaerben would find 0 == 0 and paint both counters green.
void TFSystemwahl::BLoeschenClick() {
    m_auswahl.BLoeschenClick();
    anzeigeLeeren();
    zahlenAnzeigen();
    faerben(PWZ2, QColor());
    faerben(PBZ3, QColor());
}

void TFSystemwahl::anzeigeLeeren() {
    for (int n = 1; n <= MaxZahl; ++n)
        P1->setzeWert(n, QString());
}

// Returns false after showing the refusal, and true once rows were formed. With tabelleFuellen the
// grid is hidden while its data and bank highlight are replaced and the row count is shown. The
// tiles are refreshed in either case.
bool TFSystemwahl::SystemAnwenden(bool tabelleFuellen) {
    const auto r = m_auswahl.SystemAnwenden();
    if (const auto* m = std::get_if<AuswahlMeldung>(&r)) {
        m_dienste.dialoge->information(this, m->text);
        return false;
    }
    const Systemreihen& reihen = std::get<Systemreihen>(r);
    if (tabelleFuellen) {
        G1->hide();
        G1->modell()->setzeDaten(ReihenTabelle(reihen));
        G1->modell()->setzeHervorhebung(m_auswahl.BankZahlen(), Hellgruen);
        Label9->setText(QStringLiteral("%1 Tippreihen").arg(reihen.TR));
        G1->show();
    }
    for (int n = 1; n <= MaxZahl; ++n) {
        // ZahlHaeufigkeit is indexed by the number itself, 1..MaxZahl, so index 0 is never read.
        const int anzahl = reihen.ZahlHaeufigkeit[static_cast<std::size_t>(n)];
        switch (KachelFuer(anzahl, reihen.TR)) {
        case KachelLook::Leer:
            P1->setzeWert(n, QString());
            break;
        case KachelLook::Normal:
            P1->setzeWert(n, QString::number(anzahl), Qt::white);
            break;
        case KachelLook::Hervorgehoben:
            P1->setzeWert(n, QString::number(anzahl), Hellgruen);
            break;
        }
    }
    return true;
}

void TFSystemwahl::BTRBildenClick() {
    SystemAnwenden(true);
}

// "Verteilung anzeigen" refreshes only the tiles and leaves the grid and its row count as they
// were.
void TFSystemwahl::bsSkinSpeedButton5Click() {
    SystemAnwenden(false);
}

// PC1Change is called directly because setCurrentIndex emits currentChanged only when the tab
// actually changes, and the page must refresh even when it is already the current one.
void TFSystemwahl::BZumTestClick() {
    m_test->PC1Change();
    PC1->setCurrentIndex(1);
}

void TFSystemwahl::BSpeichernClick() {
    // Before any rows were formed the table is empty: a ticket of empty rows helps nobody.
    if (G1->daten().zelleLeer(1, 1)) {
        m_dienste.dialoge->information(
            this, QStringLiteral("Es gibt nichts zu speichern.\r\rIch breche erst einmal ab."));
        return;
    }
    // An empty field becomes -1. Otherwise the validator allows only a single digit, 0..9.
    const int sz = ESZ->text().isEmpty() ? -1 : ESZ->text().toInt();
    const QString pfad = AlsNormalscheinSpeichern(this, m_dienste, G1->daten(), sz);
    // An empty path means nothing was saved, and the previous "Gespeichert in" text stays.
    if (pfad.isEmpty())
        return;
    LDatei->setText(QStringLiteral("Gespeichert in: ") + QFileInfo(pfad).fileName());
}

void TFSystemwahl::BCSVClick() {
    if (G1->daten().zelleLeer(1, 1)) {
        m_dienste.dialoge->information(
            this, QStringLiteral("Es gibt nichts zu speichern.\r\rIch breche erst einmal ab."));
        return;
    }
    DateiDialogOptionen o = CSVSpeichernDialog();
    o.titel = QStringLiteral("Als CSV-Datei speichern...");
    const QString pfad = m_dienste.dateiDialoge->speichern(this, o);
    if (pfad.isEmpty())
        return;
    // The button stays disabled until the background save reports back, so a second export of the
    // same table cannot start meanwhile. The outcome is passed on through hintergrundFertig.
    BCSV->setEnabled(false);
    CSVSpeichern(this, m_dienste, G1->daten(), pfad, [this, pfad](bool ok) {
        BCSV->setEnabled(true);
        if (ok)
            LDatei->setText(QStringLiteral("Gespeichert in: ") + QFileInfo(pfad).fileName());
        Q_EMIT hintergrundFertig(ok);
    });
}

void TFSystemwahl::bsSkinSpeedButton6Click() {
    if (G1->daten().zelleLeer(1, 1)) {
        m_dienste.dialoge->information(
            this, QStringLiteral("Es gibt nichts zu exportieren.\r\rIch breche erst einmal ab."));
        return;
    }
    m_excel->setEnabled(false);
    // Exports under a fixed sheet name with the last column set to the grid's number columns. The
    // button is re-enabled and the outcome signalled when the background work ends.
    ExcelExportieren(this, m_dienste, G1->daten(), QStringLiteral("Tippreihen aus System"),
                     TippreihenDaten::ZahlSpalten, [this](bool ok) {
                         m_excel->setEnabled(true);
                         Q_EMIT hintergrundFertig(ok);
                     });
}

// Offline, only a hint is shown. Otherwise lsp.php is resolved against the download base taken
// from the settings and the dataset path, and opened through the shell service.
void TFSystemwahl::Image3Click() {
    if (!m_dienste.netz->online()) {
        m_dienste.dialoge->information(this, QStringLiteral("Für den Aufruf aktueller Gewinnzahlen muss eine "
                                                            "Verbindung zum Internet bestehen."));
        return;
    }
    const QUrl basis = DownloadBasis(IniDatei(zustand().einstellungenPfad()), zustand().DatensatzPfad);
    m_dienste.shell->oeffneUrl(basis.resolved(QUrl(QStringLiteral("lsp.php"))));
}

// Runs on every show, not just the first, so each reopening restores the stored filter.
void TFSystemwahl::showEvent(QShowEvent* e) {
    FormShow();
    QWidget::showEvent(e);
}

// Bank numbers go before the guarantee so its maximum is already 6 minus the bank count. With 2
// bank numbers, a stored guarantee of 4 fits, whereas setting it first and lowering the cap
// afterwards could change it. The click handlers run at the end because setChecked emits no
// clicked signal.
void TFSystemwahl::FormShow() {
    const IniDatei ini(zustand().einstellungenPfad());
    if (ini.dateiVorhanden()) {
        const FilterWerte f = FilterLesen(ini);
        // Sliders first: moving them unticks the boxes, whose stored states come last.
        Slider1->setValue(f.ZP);
        Slider5->setValue(f.BZ);
        Slider3->setValue(f.GA);
        Slider4->setValue(f.TR);
        Radio3[f.GARadio]->setChecked(true);
        Radio5[f.BZRadio]->setChecked(true);
        cbNur->setChecked(f.Scheinsysteme);
        cb1->setChecked(f.ZPegal);
        cb3->setChecked(f.GAegal);
        cb4->setChecked(f.TRegal);
        cb5->setChecked(f.BZegal);
        cb1Click();
        cb3Click();
        cb4Click();
        cb5Click();
    }
    m_gezeigt = true;
}

// Writes the current filter to the settings file. A failed save is reported as an error but does
// not stop the window from closing.
void TFSystemwahl::FormCloseQuery() {
    IniDatei ini(zustand().einstellungenPfad());
    FilterSchreiben(ini, filterWerte());
    if (const Status s = ini.speichern(); !s)
        m_dienste.dialoge->fehler(this, s.fehler());
}

// The test page is cancelled before the filter is saved, and the close is always accepted.
void TFSystemwahl::closeEvent(QCloseEvent* e) {
    m_test->abbrechen();
    FormCloseQuery();
    e->accept();
}

} // namespace kb
