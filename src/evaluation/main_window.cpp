/*
 * Builds the program's main window and runs its start and close sequence. FormCreate lays out the
 * draws panel on the left, the ticket evaluation on the right and a bottom bar with web link,
 * automatic check panel, status line and close button; every menu and tool-bar entry is made
 * through neueAktion, which records actions by name and, when given a window name, wires them to
 * the router. The first show event reads the settings into the program state and the right panel,
 * runs the ticket check and, unless deferred, startablauf. That offers history or download, asks
 * once about automatic updates and starts the check. Closing writes the settings back and ends the
 * program through the shell service.
 */
#include "main_window.h"

#include "core/draw_history.h"
#include "core/program_state.h"
#include "ticket_tabs.h"
#include "backup_window.h"
#include "draw_panel.h"
#include "popularity/popularity_cache.h"
#include "quotas/quota_file.h"
#include "statistics/draw_changes.h"
#include "update/auto_check.h"
#include "update/import_window.h"
#include "tickets/auto_check_panel.h"
#include "tickets/my_tickets_window.h"
#include "window_router.h"
#include "widgets/icons.h"
#include "widgets/window_help.h"
#include "widgets/window_setup.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace kb {

// Everything visible is built here; settings, start files and first-start questions wait for the
// first show event.
TFAuswertung::TFAuswertung(Dienste& dienste, Fensterverwaltung& router, QWidget* eltern)
    : QMainWindow(eltern), m_dienste(dienste), m_router(router) {
    setObjectName(QStringLiteral("FAuswertung"));
    FormCreate();
}

void TFAuswertung::FormCreate() {
    setWindowTitle(FensterTitel());
    // Menus and tool bar come first, so the menu bar's size hint is known when the window is sized
    // further down.
    menuUndWerkzeugleisteAnlegen();

    auto* mitte = new QWidget(this);
    auto* spalten = new QVBoxLayout(mitte);
    spalten->setContentsMargins(6, 6, 6, 6);
    auto* seiten = new QHBoxLayout;
    // The draws panel gets a callback into the router instead of a pointer to this window; Pleft
    // aliases the same widget.
    m_ziehungen = new ZiehungsPanel(m_dienste, [this] { m_router.oeffne(QStringLiteral("FUpdate")); }, mitte);
    Pleft = m_ziehungen;
    Pright = new Tippauswertung(m_dienste, mitte);
    Pright->setObjectName(QStringLiteral("Pright"));
    // qobject_cast yields null when the router returns nothing or another window type, and then no
    // file is added.
    connect(Pright, &Tippauswertung::zuMeinenScheinen, this, [this](const QString& pfad) {
        if (auto* w = qobject_cast<TFMeineScheine*>(m_router.oeffne(QStringLiteral("FMeineScheine"))))
            w->dateiHinzufuegen(pfad);
    });
    seiten->addWidget(Pleft);
    // Stretch 1 gives all spare width to the ticket tabs; the draws column keeps its size hint.
    seiten->addWidget(Pright, 1);
    // Only the columns row stretches, so the bottom bar stays at its natural height.
    spalten->addLayout(seiten, 1);

    auto* unten = new QHBoxLayout;
    auto* image3 = new QToolButton(mitte);
    image3->setObjectName(QStringLiteral("Image3"));
    image3->setIcon(symbolIcon(Symbol::Web));
    image3->setIconSize(QSize(24, 24));
    image3->setText(QStringLiteral("Kugelblick im Netz"));
    image3->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    image3->setAutoRaise(true);
    image3->setCursor(Qt::PointingHandCursor);
    connect(image3, &QToolButton::clicked, this,
            [this] { webLinkOeffnen(m_dienste, this, WebLink::Startseite); });
    unten->addWidget(image3);
    m_pruefPanel = new AutoPruefPanel(m_dienste, mitte);
    connect(m_pruefPanel, &AutoPruefPanel::meineScheineOeffnen, this,
            [this] { m_router.oeffne(QStringLiteral("FMeineScheine")); });
    unten->addWidget(m_pruefPanel, 1);
    // Rich text makes the status line's links clickable; any link opens the update window,
    // whatever its target, because the slot ignores it.
    LStand = new QLabel(mitte);
    LStand->setObjectName(QStringLiteral("LStand"));
    LStand->setTextFormat(Qt::RichText);
    connect(LStand, &QLabel::linkActivated, this, [this] { m_router.oeffne(QStringLiteral("FUpdate")); });
    unten->addWidget(LStand);
    unten->addSpacing(12);
    BSchliessen = new QPushButton(QStringLiteral("Sch&ließen"), mitte);
    BSchliessen->setObjectName(QStringLiteral("BSchliessen"));
    connect(BSchliessen, &QPushButton::clicked, this, &TFAuswertung::BCloseClick);
    unten->addWidget(BSchliessen);
    spalten->addLayout(unten);
    setCentralWidget(mitte);

    // The window is sized to the client area plus the menu bar: with a menu hint of 22 pixels that
    // is 925 by 701, and the same is the minimum size.
    const int menuHoehe = menuBar()->sizeHint().height();
    resize(ClientBreite, ClientHoehe + menuHoehe);
    setMinimumSize(ClientBreite, ClientHoehe + menuHoehe);
    setWindowOpacity(0.0);

    m_auto = new AutomatischesUpdate(m_dienste, this);
    // The status line is refreshed from two sources: the updater's own line changes, and every
    // change of the shared winning numbers, which re-reads m_auto->zeile().
    connect(m_auto, &AutomatischesUpdate::zeileGeaendert, LStand, &QLabel::setText);
    connect(&Ziehungsmeldungen::instanz(), &Ziehungsmeldungen::gewZahlenGeaendert, this,
            [this] { LStand->setText(m_auto->zeile()); });
    // Draws are read, then the quota list, so both are in the program state before the popularity
    // task copies them; the captures copy, so the worker never reads the state the GUI may change.
    // A failed quota load is reported but construction continues.
    m_ziehungen->GZEinlesen();
    if (const Status s = QuotenListeLaden(zustand().DatenPfad + QuoDateiName, zustand().QuotenListe); !s)
        m_dienste.dialoge->fehler(this, s.fehler());
    // The popularity model is learned while the start window shows, so its first use is instant.
    (void)QtConcurrent::run(
        [gew = zustand().GewZahlen, quoten = zustand().QuotenListe] { (void)BeliebtheitFuer(gew, quoten); });
}

// Subtracts the current menu bar hint, so right after construction this gives 925 by 679.
QSize TFAuswertung::clientGroesse() const { return {width(), height() - menuBar()->sizeHint().height()}; }

// QHash::insert replaces an earlier action of the same name in the lookup. With an empty ziel the
// action is neither routed nor touched by routenAktualisieren; the caller wires it itself.
QAction* TFAuswertung::neueAktion(const QString& name, const QString& text, const QString& ziel) {
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    m_aktionen.insert(name, a);
    if (!ziel.isEmpty()) {
        m_ziele.insert(a, ziel);
        connect(a, &QAction::triggered, this, [this, ziel] { m_router.oeffne(ziel); });
    }
    return a;
}

void TFAuswertung::menuUndWerkzeugleisteAnlegen() {
    // Menu entries and tool-bar buttons that open the same window share one action.
    QAction* beenden = neueAktion(QStringLiteral("BClose"), QStringLiteral("&Beenden"), {});
    beenden->setIcon(symbolIcon(Symbol::Schliessen));
    beenden->setToolTip(QStringLiteral("Programm beenden"));
    connect(beenden, &QAction::triggered, this, &TFAuswertung::BCloseClick);

    // Forwarded to the ticket panel's open dialog at the end of this method.
    QAction* oeffnen = neueAktion(QStringLiteral("MOeffnen"), QStringLiteral("Tippschein(e) öffnen..."), {});
    QAction* eingabeN = neueAktion(QStringLiteral("BEingabeN"), QStringLiteral("Neuen Normalschein eingeben..."),
                                   QStringLiteral("FEingabe"));
    eingabeN->setIcon(symbolIcon(Symbol::NormalscheinNeu));
    QAction* eingabeS = neueAktion(QStringLiteral("BEingabeS"), QStringLiteral("Neuen Systemschein eingeben..."),
                                   QStringLiteral("FEingabeSys2"));
    eingabeS->setIcon(symbolIcon(Symbol::SystemscheinNeu));
    QAction* druck =
        neueAktion(QStringLiteral("BDruck"), QStringLiteral("Tippschein drucken..."), QStringLiteral("FDruck"));
    druck->setIcon(symbolIcon(Symbol::Drucken));
    QAction* systemWahl = neueAktion(QStringLiteral("BSystemWahl"), QStringLiteral("Spielsystem auswählen..."),
                                     QStringLiteral("FSystemwahl"));
    systemWahl->setIcon(symbolIcon(Symbol::SystemWahl));
    QAction* zufall = neueAktion(QStringLiteral("BZufall"), QStringLiteral("Zufallstipps"), QStringLiteral("FZufall"));
    zufall->setIcon(symbolIcon(Symbol::Zufall));
    QAction* statistik =
        neueAktion(QStringLiteral("BStatistik"), QStringLiteral("Statistik"), QStringLiteral("FStatistik"));
    statistik->setIcon(symbolIcon(Symbol::Statistik));
    QAction* update =
        neueAktion(QStringLiteral("BUpdate"), QStringLiteral("&Update-Prüfung"), QStringLiteral("FUpdate"));
    update->setIcon(symbolIcon(Symbol::Update));
    QAction* quoten = neueAktion(QStringLiteral("BQuoten"), QStringLiteral("Quoten"), QStringLiteral("FQuoten"));
    quoten->setIcon(symbolIcon(Symbol::Quoten));
    QAction* nueberk =
        neueAktion(QStringLiteral("BNoverK"), QStringLiteral("&n über k berechnen"), QStringLiteral("FNueberK"));
    nueberk->setIcon(symbolIcon(Symbol::NueberK));
    QAction* kalender = neueAktion(QStringLiteral("BKal"), QStringLiteral("&Kalender"), QStringLiteral("FKal"));
    kalender->setIcon(symbolIcon(Symbol::Kalender));
    // A launcher that finds no calculator returns false, and the user is told instead of nothing
    // happening.
    QAction* rechner = neueAktion(QStringLiteral("BCalc"), QStringLiteral("Taschen&rechner"), {});
    rechner->setIcon(symbolIcon(Symbol::Rechner));
    connect(rechner, &QAction::triggered, this, [this] {
        if (!m_dienste.shell->rechnerStarten())
            m_dienste.dialoge->information(
                this, QStringLiteral("Auf diesem System wurde kein Taschenrechner-Programm gefunden."));
    });
    QAction* meine = neueAktion(QStringLiteral("BMeineScheine"), QStringLiteral("&Meine Scheine..."),
                                QStringLiteral("FMeineScheine"));
    meine->setIcon(symbolIcon(Symbol::MeineScheine));
    QAction* bilanz = neueAktion(QStringLiteral("BBilanz"), QStringLiteral("&Bilanz..."), QStringLiteral("FBilanz"));
    bilanz->setIcon(symbolIcon(Symbol::Bilanz));
    QAction* hilfe = neueAktion(QStringLiteral("BHelp"), QStringLiteral("Hilfe"), {});
    hilfe->setIcon(symbolIcon(Symbol::Hilfe));
    QAction* inhalt = neueAktion(QStringLiteral("MInhalt"), QStringLiteral("&Inhalt"), {});
    QAction* suchen = neueAktion(QStringLiteral("MSuchen"), QStringLiteral("In Hilfe &suchen..."), {});
    QAction* info = neueAktion(QStringLiteral("MInfo"), QStringLiteral("Programm-&Info"), QStringLiteral("FInfo"));

    // The tool bar shows short hints instead of the menu captions.
    const QList<std::pair<QAction*, QString>> hinweise = {
        {eingabeN, QStringLiteral("Neuen Normalschein eingeben")},
        {eingabeS, QStringLiteral("Neuen Systemschein eingeben")},
        {druck, QStringLiteral("Tippschein drucken")},
        {systemWahl, QStringLiteral("Spielsystem auswählen")},
        {zufall, QStringLiteral("Zufallstipps erzeugen")},
        {statistik, QStringLiteral("Statistik der Gewinnzahlen")},
        {update, QStringLiteral("Update-Prüfung")},
        {quoten, QStringLiteral("Quoten bearbeiten")},
        {nueberk, QStringLiteral("n über k berechnen")},
        {kalender, QStringLiteral("Kalender")},
        {rechner, QStringLiteral("Taschenrechner")},
        {meine, QStringLiteral("Meine Scheine: Spielzeiten und automatische Prüfung")},
        {bilanz, QStringLiteral("Bilanz: Einsatz und Gewinn")},
        {hilfe, QStringLiteral("Hilfe")}};
    // These hints overwrite the tooltips; beenden and the web page action keep the ones set on
    // their own.
    for (const auto& [a, hinweis] : hinweise)
        a->setToolTip(hinweis);

    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("MDatei"));
    datei->addActions({oeffnen, eingabeN, eingabeS, druck});
    datei->addSeparator();
    datei->addAction(systemWahl);
    datei->addSeparator();
    // The draw actions have no routing target, so routenAktualisieren never disables them.
    datei->addActions(ziehungsAktionenAnlegen());
    datei->addSeparator();
    datei->addActions({meine, bilanz});
    datei->addSeparator();
    datei->addAction(beenden);

    QMenu* extras = menuBar()->addMenu(QStringLiteral("&Extras"));
    extras->setObjectName(QStringLiteral("MExtras"));
    extras->addActions({nueberk, kalender, rechner});
    extras->addSeparator();
    // The same update action sits in two menus, so its enabled state matches in both.
    extras->addAction(update);

    QMenu* hilfeMenu = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    hilfeMenu->setObjectName(QStringLiteral("MHilfe"));
    hilfeMenu->addActions({inhalt, suchen});
    hilfeMenu->addSeparator();
    hilfeMenu->addAction(update);
    hilfeMenu->addSeparator();
    hilfeMenu->addAction(info);

    Tool1 = new QToolBar(QStringLiteral("Werkzeuge"), this);
    Tool1->setObjectName(QStringLiteral("Tool1"));
    Tool1->setMovable(false);
    Tool1->setFloatable(false);
    Tool1->setIconSize(QSize(32, 32));
    // Blocks the main window's right-click menu that would let the user hide the tool bar.
    Tool1->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, Tool1);
    for (QAction* a : {beenden, eingabeN, eingabeS, druck, systemWahl, zufall, statistik, update, quoten, nueberk, kalender,
                       rechner, meine, bilanz}) {
        Tool1->addAction(a);
        // The tool button gets the action's object name, so it can be found by the same name as
        // the action.
        Tool1->widgetForAction(a)->setObjectName(a->objectName());
    }
    // An expanding spacer pushes the web page and help buttons to the right end.
    auto* abstand = new QWidget(Tool1);
    abstand->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Tool1->addWidget(abstand);
    QAction* seite = neueAktion(QStringLiteral("Image5"), QStringLiteral("Quoten im Netz"), {});
    seite->setIcon(symbolIcon(Symbol::Web));
    seite->setToolTip(QStringLiteral("Quoten im Internet aufrufen"));
    connect(seite, &QAction::triggered, this, [this] { webLinkOeffnen(m_dienste, this, WebLink::Seite); });
    Tool1->addAction(seite);
    Tool1->widgetForAction(seite)->setObjectName(seite->objectName());
    Tool1->addAction(hilfe);
    Tool1->widgetForAction(hilfe)->setObjectName(hilfe->objectName());

    connect(hilfe, &QAction::triggered, this, [this] { m_dienste.hilfe->thema(this, HilfeKontext); });
    // Binds this window to help context HilfeKontext through the help service, the same topic the
    // help button opens.
    hilfeAnbinden(this, m_dienste.hilfe, HilfeKontext);
    connect(inhalt, &QAction::triggered, this, [this] { m_dienste.hilfe->thema(this, 1010); });
    connect(suchen, &QAction::triggered, this, [this] { m_dienste.hilfe->suche(this); });
    connect(oeffnen, &QAction::triggered, this, [this] { Pright->BOpenClick(); });
    // Enabled states are set once now and again at the first show.
    routenAktualisieren();
}

// Returns the actions in menu order; none has a routing target.
QList<QAction*> TFAuswertung::ziehungsAktionenAnlegen() {
    QAction* importieren =
        neueAktion(QStringLiteral("MImport"), QStringLiteral("Ziehungen importieren…"), {});
    connect(importieren, &QAction::triggered, this, &TFAuswertung::ImportClick);
    QAction* loeschen = neueAktion(QStringLiteral("MZiehungLoeschen"), QStringLiteral("Ziehung löschen…"), {});
    connect(loeschen, &QAction::triggered, this, [this] { m_ziehungen->ZiehungLoeschenClick(); });
    QAction* sicherung =
        neueAktion(QStringLiteral("MSicherung"), QStringLiteral("Sicherung wiederherstellen…"), {});
    connect(sicherung, &QAction::triggered, this, &TFAuswertung::SicherungClick);
    return {importieren, loeschen, sicherung};
}

TFImport* TFAuswertung::importFenster() const { return m_import.data(); }

// QPointer becomes null once the import window is destroyed, so a new one is made then; otherwise
// the existing one is raised and focused.
void TFAuswertung::ImportClick() {
    if (!m_import) {
        m_import = new TFImport(m_dienste, this);
        fensterEinrichten(m_import, FensterArt::Arbeit);
    }
    m_import->show();
    m_import->raise();
    m_import->activateWindow();
}

void TFAuswertung::SicherungClick() {
    // A fresh backups window each time, deleted when closed.
    auto* fenster = new TFSicherungen(m_dienste, this);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->open();
}

void TFAuswertung::routenAktualisieren() {
    // Only actions with a target are listed in m_ziele; each is enabled exactly when the router
    // says its window can open.
    for (auto it = m_ziele.cbegin(); it != m_ziele.cend(); ++it)
        it.key()->setEnabled(m_router.kannOeffnen(it.value()));
}

void TFAuswertung::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The flag makes FormShow run once, even if the window is hidden and shown again.
    if (m_ersteAnzeige) {
        m_ersteAnzeige = false;
        FormShow();
    }
}

void TFAuswertung::FormShow() {
    routenAktualisieren();
    const IniDatei ini(zustand().einstellungenPfad());
    m_einstellungen = AuswertungEinstellungenLesen(ini);
    // The draw choices go into the shared program state before the panel takes the settings and
    // opens its start files.
    zustand().NZiehung = m_einstellungen.nZiehung;
    zustand().SZiehung = m_einstellungen.sZiehung;
    Pright->einstellungenUebernehmen(m_einstellungen);
    Pright->startDateienOeffnen(m_einstellungen);
    // Draws added since the last run are checked against "Meine Scheine".
    m_pruefPanel->pruefen();
    // When deferred, the start window's owner calls startablauf later.
    if (!m_startablaufAufgeschoben)
        startablauf();
}

void TFAuswertung::startablauf() {
    Programmzustand& z = zustand();
    // Without draws, m_automatik short-circuits straight to the download offer; otherwise the data
    // set's history is adopted and reloaded, and any failing step, or an empty list after it, also
    // ends in the offer.
    if (z.GewZahlen.isEmpty()) {
        const bool uebernommen =
            m_automatik && DatensatzHistorieUebernehmen(z.DatensatzPfad, z.DatenPfad, m_dienste.uhr->heute()) &&
            GewZahlenNeuLaden(z.DatenPfad + GZDateiName) && !z.GewZahlen.isEmpty();
        if (!uebernommen)
            m_ziehungen->downloadAnbieten();
    }
    // An empty optional means the question was never answered: it is asked once, stored and saved;
    // a save error is reported, yet the answer still counts for this run.
    if (m_automatik && !z.GewZahlen.isEmpty()) {
        IniDatei ini(z.einstellungenPfad());
        std::optional<bool> an = AutomatikEinstellung(ini);
        if (!an) {
            const UpdateEinstellungen einst = UpdateEinstellungen::lesen(ini);
            // RemoveUserInfo keeps any user name or password in the source address out of the
            // question.
            const QUrl adresse = einst.adresse(einst.quelle, z.DatensatzPfad);
            an = m_dienste.dialoge->frage(this, TextAutomatikFrage +
                                                    QStringLiteral("\r\rQuelle: %1 (%2); ändern lässt sich das im "
                                                                   "Update-Fenster.")
                                                        .arg(QuellName(einst.quelle),
                                                             adresse.toString(QUrl::RemoveUserInfo))) ==
                 Antwort::Ja;
            AutomatikSetzen(ini, *an);
            if (const Status s = ini.speichern(); !s)
                m_dienste.dialoge->fehler(this, s.fehler());
        }
        // When the check starts, the status line is left to the updater's zeileGeaendert signal.
        if (*an && m_auto->pruefen())
            return;
    }
    LStand->setText(m_auto->zeile());
}

// Copies the draw choices back from the program state, lets the ticket panel add its part and
// writes the settings; a save error is shown, but the close still goes ahead since this returns
// true.
bool TFAuswertung::FormCloseQuery() {
    m_einstellungen.nZiehung = zustand().NZiehung;
    m_einstellungen.sZiehung = zustand().SZiehung;
    Pright->einstellungenEintragen(m_einstellungen);
    IniDatei ini(zustand().einstellungenPfad());
    AuswertungEinstellungenSchreiben(ini, m_einstellungen);
    if (const Status s = ini.speichern(); !s)
        m_dienste.dialoge->fehler(this, s.fehler());
    return true;
}

void TFAuswertung::BCloseClick() { close(); }

void TFAuswertung::closeEvent(QCloseEvent* e) {
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    e->accept();
    // Closing the main window ends the program, whatever else is open.
    m_dienste.shell->beenden();
}

} // namespace kb
