/*
 * A window that updates the draw history and real quotas from a chosen source and checks,
 * downloads and installs a newer program version. The constructor builds both halves, reads the
 * [Update] settings and selects the saved source; FormShow then either fills an empty history from
 * the server or shows the status. A draw update goes through Aktualisierung, and its fertig leads
 * to the conflict window or to ergebnisMelden, which reloads the written files and emits
 * downloadBeendet. The program half chains downloads through the one DateiDownload, steered by
 * m_programmLauf: version check, or checksum then installer. knoepfeSetzen recomputes every button
 * after each change of state.
 */
#include "update_window.h"

#include "core/draw_history.h"
#include "core/ini_file.h"
#include "core/program_state.h"
#include "core/record_file.h"
#include "draw_update.h"
#include "evaluation/draw_management.h"
#include "conflict_window.h"
#include "program_update.h"
#include "quotas/quota_file.h"
#include "statistics/draw_changes.h"
#include "statistics/number_statistics.h"
#include "widgets/caption.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace kb {

namespace {
// A sunken, centred, bold label at least 96 px wide, shared by the four date fields and the two
// version fields; the name becomes its object name.
QLabel* datumsFeld(const QString& name, QWidget* eltern) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(96);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}
} // namespace

// Aktualisierung gets this window as its parent and so lives exactly as long as the window.
TFUpdate::TFUpdate(Dienste& dienste, QWidget* eltern)
    : QWidget(eltern, Qt::Window), m_dienste(dienste), m_aktualisierung(new Aktualisierung(*dienste.netz, this)),
      m_programmDownload(new DateiDownload(*dienste.netz, this)) {
    setObjectName(QStringLiteral("FUpdate"));
    // Closing deletes the window, so the destructor runs and cancels an update that is still
    // running.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(FensterTitel());
    setFixedSize(ClientBreite, ClientHoehe);

    auto* spalte = new QVBoxLayout(this);
    auto* gruppe = new QGroupBox(QStringLiteral("Gewinnzahlen-Aktualisierung"), this);
    gruppe->setObjectName(QStringLiteral("GBGewinnzahlen"));
    auto* gitter = new QGridLayout(gruppe);
    gitter->setHorizontalSpacing(12);
    // Column headers wrap within 96 px, the same minimum width the date fields below them have.
    const auto kopf = [&](const QString& text) {
        auto* l = new QLabel(text, gruppe);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setFixedWidth(96);
        return l;
    };
    gitter->addWidget(kopf(Einzeilig(QStringLiteral("Samstags- Ziehungen"))), 0, 1);
    gitter->addWidget(kopf(Einzeilig(QStringLiteral("Mittwochs- Ziehungen"))), 0, 2);
    // Rows 1 and 2 hold the local and the current dates, with Saturday in column 1 and Wednesday
    // in column 2; the rows from 3 on span all three columns.
    gitter->addWidget(new QLabel(QStringLiteral("Stand hier:"), gruppe), 1, 0);
    gitter->addWidget(new QLabel(QStringLiteral("Aktuell:"), gruppe), 2, 0);
    LStandSo = datumsFeld(QStringLiteral("LStandSo"), gruppe);
    LStandMi = datumsFeld(QStringLiteral("LStandMi"), gruppe);
    LAktuellSo = datumsFeld(QStringLiteral("LAktuellSo"), gruppe);
    LAktuellMi = datumsFeld(QStringLiteral("LAktuellMi"), gruppe);
    gitter->addWidget(LStandSo, 1, 1);
    gitter->addWidget(LStandMi, 1, 2);
    gitter->addWidget(LAktuellSo, 2, 1);
    gitter->addWidget(LAktuellMi, 2, 2);
    auto* quelleZeile = new QHBoxLayout;
    auto* quelleText = new QLabel(QStringLiteral("&Quelle:"), gruppe);
    CBQuelle = new QComboBox(gruppe);
    CBQuelle->setObjectName(QStringLiteral("CBQuelle"));
    // Each item carries its QuellArt as int data, so findData and itemData map between source and
    // index whatever the order of the items.
    for (const QuellArt a : {QuellArt::Lotto, QuellArt::Archiv, QuellArt::Server})
        CBQuelle->addItem(QuellName(a), static_cast<int>(a));
    quelleText->setBuddy(CBQuelle);
    quelleZeile->addWidget(quelleText);
    quelleZeile->addWidget(CBQuelle, 1);
    gitter->addLayout(quelleZeile, 3, 0, 1, 3);
    EAdresse = new QLineEdit(gruppe);
    EAdresse->setObjectName(QStringLiteral("EAdresse"));
    EAdresse->setClearButtonEnabled(true);
    EAdresse->setToolTip(QStringLiteral("Adresse der Quelle; leer: die Vorgabe"));
    gitter->addWidget(EAdresse, 4, 0, 1, 3);
    auto* hinweis = new QLabel(
        QStringLiteral("Der Download ist frühestens um 20:00 Uhr an einem Ziehungstag möglich."), gruppe);
    hinweis->setObjectName(QStringLiteral("LHinweis"));
    hinweis->setWordWrap(true);
    gitter->addWidget(hinweis, 5, 0, 1, 3);
    Bupdate = new QPushButton(QStringLiteral("Download und Update der Gewinnzahlen"), gruppe);
    Bupdate->setObjectName(QStringLiteral("Bupdate"));
    // Starts disabled; knoepfeSetzen enables it once standZeigen has found a possible download or
    // once real quotas are waiting.
    Bupdate->setEnabled(false);
    gitter->addWidget(Bupdate, 6, 0, 1, 3);
    auto* knoepfe = new QHBoxLayout;
    BLuecken = new QPushButton(QStringLiteral("Lücken suchen…"), gruppe);
    BLuecken->setObjectName(QStringLiteral("BLuecken"));
    BLuecken->setToolTip(QStringLiteral("Fragt die Lotto-API nach jedem Jahr und ergänzt fehlende Ziehungen."));
    BAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), gruppe);
    BAbbrechen->setObjectName(QStringLiteral("BAbbrechen"));
    knoepfe->addWidget(BLuecken);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BAbbrechen);
    gitter->addLayout(knoepfe, 7, 0, 1, 3);
    m_fortschritt = new QProgressBar(gruppe);
    m_fortschritt->setObjectName(QStringLiteral("PBDownload"));
    m_fortschritt->setTextVisible(false);
    m_fortschritt->setMaximumHeight(10);
    // As on the program side, the hidden bar keeps its place, so the layout does not jump when an
    // update starts.
    QSizePolicy platz = m_fortschritt->sizePolicy();
    platz.setRetainSizeWhenHidden(true);
    m_fortschritt->setSizePolicy(platz);
    m_fortschritt->hide();
    gitter->addWidget(m_fortschritt, 8, 0, 1, 3);
    // Column 3 and row 9 hold nothing; their stretch takes up the spare space so the controls stay
    // packed at the top left.
    gitter->setColumnStretch(3, 1);
    gitter->setRowStretch(9, 1);
    auto* oben = new QHBoxLayout;
    oben->addWidget(gruppe, 1);
    // programmSeite creates BCalc, BDown and BSetup, so it must run before the connects below use
    // those pointers.
    oben->addWidget(programmSeite(), 1);
    spalte->addLayout(oben, 1);

    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    BSchliessen = new QPushButton(QStringLiteral("Sch&ließen"), this);
    BSchliessen->setObjectName(QStringLiteral("BSchliessen"));
    unten->addWidget(BSchliessen);
    spalte->addLayout(unten);

    connect(Bupdate, &QPushButton::clicked, this, &TFUpdate::BupdateClick);
    connect(BCalc, &QPushButton::clicked, this, &TFUpdate::BCalcClick);
    connect(BDown, &QPushButton::clicked, this, &TFUpdate::BDownClick);
    connect(BSetup, &QPushButton::clicked, this, &TFUpdate::BSetupClick);
    connect(m_programmDownload, &DateiDownload::fertig, this, &TFUpdate::programmDownloadFertig);
    // A total of zero or less means the size is unknown: a range of 0..0 makes the bar show busy.
    // Otherwise it counts in thousandths, for example 3 MB of 12 MB gives 250; the product is
    // computed in qint64.
    connect(m_programmDownload, &DateiDownload::fortschritt, this, [this](qint64 empfangen, qint64 gesamt) {
        m_programmFortschritt->setRange(0, gesamt > 0 ? 1000 : 0);
        if (gesamt > 0)
            m_programmFortschritt->setValue(static_cast<int>(empfangen * 1000 / gesamt));
    });
    connect(BSchliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(BLuecken, &QPushButton::clicked, this, &TFUpdate::BLueckenClick);
    connect(BAbbrechen, &QPushButton::clicked, this, &TFUpdate::BAbbrechenClick);
    // Connected before the settings are read, so picking the saved source at the end of the
    // constructor already fills the address field.
    connect(CBQuelle, &QComboBox::currentIndexChanged, this, &TFUpdate::quelleGewaehlt);
    // Only keeps the typed text in memory for the current source; the settings file is written
    // only by BupdateClick.
    connect(EAdresse, &QLineEdit::editingFinished, this, &TFUpdate::adresseMerken);
    connect(m_aktualisierung, &Aktualisierung::fertig, this, &TFUpdate::aktualisierungFertig);
    connect(m_aktualisierung, &Aktualisierung::fortschritt, this, [this](int erledigt, int gesamt) {
        m_fortschritt->setRange(0, gesamt);
        m_fortschritt->setValue(erledigt);
    });

    // The settings are read once; afterwards m_einstellungen is the working copy, which
    // adresseMerken changes and BupdateClick saves.
    m_einstellungen = UpdateEinstellungen::lesen(IniDatei(zustand().einstellungenPfad()));
    CBQuelle->setCurrentIndex(CBQuelle->findData(static_cast<int>(m_einstellungen.quelle)));
    // setCurrentIndex emits only when the index changes, and Lotto already sits at index 0, so the
    // direct call fills the address field in every case.
    quelleGewaehlt(CBQuelle->currentIndex());
    knoepfeSetzen();
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored; only a show caused by the program runs FormShow, so the download question is not asked
// again on every restore.
void TFUpdate::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

// With an empty history the server download starts at once, unless DownloadFragen asks first; only
// Ja starts it. No and Abbrechen fall through to the plain status. A started download updates the
// status later, in ergebnisMelden.
void TFUpdate::FormShow() {
    if (beschaeftigt())
        return;
    if (zustand().GewZahlen.isEmpty()) {
        if (!zustand().DownloadFragen) {
            GZDownloadStarten();
            return;
        }
        if (m_dienste.dialoge->frage(this, TextDownloadFrage, Knoepfe::JaNeinAbbrechen) == Antwort::Ja) {
            GZDownloadStarten();
            return;
        }
    }
    standZeigen();
}

// GewinnzahlenStandErmitteln works from the statistics and the clock's current time; its
// downloadMoeglich decides whether the update button may be pressed for new draws.
void TFUpdate::standZeigen() {
    const GewinnzahlenStand st =
        GewinnzahlenStandErmitteln(statistik(), m_dienste.uhr->jetzt(), zustand().LandesFormat);
    LStandSo->setText(st.standSamstag);
    LStandMi->setText(st.standMittwoch);
    LAktuellSo->setText(st.aktuellSamstag);
    LAktuellMi->setText(st.aktuellMittwoch);
    m_gewinnzahlenFrei = st.downloadMoeglich();
    knoepfeSetzen();
}

TFUpdate::~TFUpdate() {
    // Nothing is written by a cancelled update; the conflict window goes with this one.
    m_aktualisierung->disconnect(this);
    m_aktualisierung->abbrechen();
}

// Shows the stored address of the chosen source. An empty one shows the source's default as
// placeholder text, which is the address UpdateEinstellungen::adresse falls back to.
void TFUpdate::quelleGewaehlt(int index) {
    const auto art = static_cast<QuellArt>(CBQuelle->itemData(index).toInt());
    m_einstellungen.quelle = art;
    const QString& text = art == QuellArt::Lotto    ? m_einstellungen.lottoAdresse
                          : art == QuellArt::Archiv ? m_einstellungen.archivAdresse
                                                    : m_einstellungen.serverAdresse;
    EAdresse->setText(text);
    EAdresse->setPlaceholderText(StandardAdresse(art, zustand().DatensatzPfad).toDisplayString());
    knoepfeSetzen();
}

// Writes through a reference into the setting of the current source; the text is trimmed, and an
// empty text means the default address.
void TFUpdate::adresseMerken() {
    QString& text = m_einstellungen.quelle == QuellArt::Lotto    ? m_einstellungen.lottoAdresse
                    : m_einstellungen.quelle == QuellArt::Archiv ? m_einstellungen.archivAdresse
                                                                 : m_einstellungen.serverAdresse;
    text = EAdresse->text().trimmed();
}

// The field is stored first. An empty field is allowed and means the default; any other text must
// give a valid URL through AdresseAusText.
void TFUpdate::BupdateClick() {
    if (beschaeftigt())
        return;
    adresseMerken();
    if (!EAdresse->text().trimmed().isEmpty() && !AdresseAusText(EAdresse->text()).isValid()) {
        m_dienste.dialoge->warnung(this, QStringLiteral("\"%1\" ist keine gültige Adresse.").arg(EAdresse->text()));
        return;
    }
    // The choice is the setting: the command line and the check at start use it too.
    IniDatei ini(zustand().einstellungenPfad());
    m_einstellungen.schreiben(ini);
    (void)ini.speichern();
    // The address asked is the stored setting of the chosen source, or its default when that is
    // empty.
    aktualisierungStarten(m_einstellungen.quelle,
                          m_einstellungen.adresse(m_einstellungen.quelle, zustand().DatensatzPfad), false);
}

// Always asks the Lotto API and walks every year. The button is enabled only while Lotto is the
// chosen source, so adresseMerken stores the Lotto address here; unlike BupdateClick, nothing is
// written to the settings file.
void TFUpdate::BLueckenClick() {
    if (beschaeftigt())
        return;
    adresseMerken();
    aktualisierungStarten(QuellArt::Lotto, m_einstellungen.adresse(QuellArt::Lotto, zustand().DatensatzPfad), true);
}

// The cancelled run still ends through aktualisierungFertig and is reported by ergebnisMelden.
void TFUpdate::BAbbrechenClick() { m_aktualisierung->abbrechen(); }

// An empty history is filled from the Kugelblick server, by default the bundled copy: it needs no
// connection and asks no public address.
void TFUpdate::GZDownloadStarten() {
    aktualisierungStarten(QuellArt::Server, downloadBasis(), false);
}

// Every path ends with downloadBeendet: the offline branch emits it itself, and a started update
// emits it through ergebnisMelden or the conflict window.
void TFUpdate::aktualisierungStarten(QuellArt art, const QUrl& adresse, bool luecken) {
    if (beschaeftigt())
        return;
    // A local file, such as the bundled server folder, needs no connection; only a remote address
    // is refused when the network is offline.
    if (!adresse.isLocalFile() && !m_dienste.netz->online()) {
        // Told from the event loop, like every other end of an update.
        QTimer::singleShot(0, this, [this] {
            m_dienste.dialoge->information(this, TextKeinInternet);
            standZeigen();
            Q_EMIT downloadBeendet(false);
        });
        return;
    }
    // The setting is in seconds and the network takes milliseconds: the default 60 becomes 60000.
    m_dienste.netz->zeitlimitSetzen(m_einstellungen.zeitlimit * 1000);
    AktualisierungsAuftrag auftrag;
    auftrag.quelle = art;
    auftrag.adresse = adresse;
    auftrag.datenPfad = zustand().DatenPfad;
    // Draw days are German dates, so today is taken in Berlin time: 23:30 in New York is already
    // 05:30 of the next day in Berlin.
    auftrag.heute = m_dienste.uhr->jetzt().toTimeZone(QTimeZone(QByteArrayLiteral("Europe/Berlin"))).date();
    auftrag.lueckenSuchen = luecken;
    m_quellName = QuellName(art);
    // A range of 0..0 shows busy until the first fortschritt sets a real range.
    m_fortschritt->setRange(0, 0);
    m_fortschritt->show();
    setCursor(Qt::BusyCursor);
    m_aktualisierung->starten(auftrag);
    // Runs after starten, so laeuft() is already true and the cancel button becomes enabled.
    knoepfeSetzen();
}

// Called once per started update; the busy display ends here whatever the result.
void TFUpdate::aktualisierungFertig(const AktualisierungsErgebnis& ergebnis) {
    m_fortschritt->hide();
    unsetCursor();
    if (ergebnis.art == AktualisierungsErgebnis::Art::Konflikte) {
        konflikteZeigen(ergebnis);
        return;
    }
    ergebnisMelden(ergebnis);
}

// The flag is set before knoepfeSetzen so the buttons already reflect the open decision. The
// conflict window is a child of this one; a decision merges the fetched answers again at once
// through entscheiden, and discarding writes nothing and reports no reload.
void TFUpdate::konflikteZeigen(const AktualisierungsErgebnis& ergebnis) {
    m_konflikteOffen = true;
    knoepfeSetzen();
    auto* fenster = new TFKonflikte(m_quellName, ergebnis.ziehungen.konflikte, ergebnis.quoten.konflikte,
                                    zustand().LandesFormat, this);
    connect(fenster, &TFKonflikte::entschieden, this, [this](const MischRegeln& regeln) {
        m_konflikteOffen = false;
        ergebnisMelden(m_aktualisierung->entscheiden(regeln));
    });
    connect(fenster, &TFKonflikte::verworfen, this, [this] {
        m_konflikteOffen = false;
        m_dienste.dialoge->information(this, TextKonflikteOffen);
        standZeigen();
        Q_EMIT downloadBeendet(false);
    });
    fenster->show();
}

// The history is reloaded only when GZ.649 was written, and downloadBeendet reports true only when
// that reload succeeded; the result of reloading the quota list is ignored.
void TFUpdate::ergebnisMelden(const AktualisierungsErgebnis& ergebnis) {
    using Art = AktualisierungsErgebnis::Art;
    bool neuGeladen = false;
    if (ergebnis.gzGeschrieben) {
        if (const Status s = GewZahlenNeuLaden(zustand().DatenPfad + GZDateiName); s)
            neuGeladen = true;
    }
    if (ergebnis.quoGeschrieben)
        (void)QuotenListeLaden(zustand().DatenPfad + QuoDateiName, zustand().QuotenListe);
    const QLocale& locale = zustand().LandesFormat;
    switch (ergebnis.art) {
    case Art::Fehler:
        m_dienste.dialoge->information(this, TextGescheitert + QStringLiteral("\r\r") + ergebnis.fehler);
        break;
    case Art::Abgebrochen:
        m_dienste.dialoge->information(this, TextAbgebrochen);
        break;
    case Art::Konflikte: // decided above; cannot stay open
    case Art::Fertig: {
        // Builds the success lines: for example 2 new draws and 1 replaced plus 1 supplemented
        // give "2 neue Ziehungen." and "2 Ziehungen ergänzt oder berichtigt."; with no line at all
        // the message is TextAktuell.
        QStringList zeilen;
        const qsizetype neu = ergebnis.ziehungen.neu.size();
        if (neu > 0)
            zeilen.append(neu == 1 ? QStringLiteral("1 neue Ziehung.") : QStringLiteral("%1 neue Ziehungen.").arg(neu));
        const qsizetype geaendert = ergebnis.ziehungen.ersetzt.size() + ergebnis.ziehungen.ergaenzt.size();
        if (geaendert > 0)
            zeilen.append(QStringLiteral("%1 Ziehungen ergänzt oder berichtigt.").arg(geaendert));
        if (ergebnis.quoGeschrieben)
            zeilen.append(QStringLiteral("Echte Quoten für %1 Ziehungen.").arg(ergebnis.quoten.geschrieben.size()));
        // A draw the source dates differently is listed with both dates, and the local date stays.
        for (const ZiehungsPaar& p : ergebnis.ziehungen.datumAbweichend)
            zeilen.append(QStringLiteral("Datum abweichend: die Quelle führt die Ziehung vom %1 am %2; "
                                         "Ihr Datum bleibt.")
                              .arg(DatumText(p.eigene.datum, locale), DatumText(p.quelle.datum, locale)));
        m_dienste.dialoge->information(this, zeilen.isEmpty() ? TextAktuell
                                                              : TextErfolg + QStringLiteral("\r\r") +
                                                                    zeilen.join(QLatin1Char('\r')));
        break;
    }
    }
    // Every outcome refreshes the status and the buttons and tells listeners whether the history
    // was reloaded.
    standZeigen();
    Q_EMIT downloadBeendet(neuGeladen);
}

// Builds the right half and sets BCalc, PiVersion, PvVersion, BDown, BSetup and
// m_programmFortschritt, which the constructor connects right after this call.
QWidget* TFUpdate::programmSeite() {
    auto* seite = new QWidget(this);
    auto* spalte = new QVBoxLayout(seite);
    spalte->setContentsMargins(0, 0, 0, 0);

    auto* pruefen = new QGroupBox(QStringLiteral("Programmversion auf Aktualität prüfen"), seite);
    pruefen->setObjectName(QStringLiteral("GBVersion"));
    auto* gitter = new QGridLayout(pruefen);
    gitter->setHorizontalSpacing(12);
    BCalc = new QPushButton(QStringLiteral("Prüfen"), pruefen);
    BCalc->setObjectName(QStringLiteral("BCalc"));
    gitter->addWidget(BCalc, 1, 0);
    const auto kopf = [&](const QString& text) {
        auto* l = new QLabel(text, pruefen);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    gitter->addWidget(kopf(QStringLiteral("Installierte Version")), 0, 1);
    gitter->addWidget(kopf(QStringLiteral("Verfügbare Version")), 0, 2);
    PiVersion = datumsFeld(QStringLiteral("PiVersion"), pruefen);
    // The installed version is fixed text; the available one is filled in only by a successful
    // check.
    PiVersion->setText(VersionText);
    PvVersion = datumsFeld(QStringLiteral("PvVersion"), pruefen);
    gitter->addWidget(PiVersion, 1, 1);
    gitter->addWidget(PvVersion, 1, 2);
    spalte->addWidget(pruefen);

    // Each group holds a wrapping hint and a button at least 96 px wide, is appended to the column
    // and returns its button.
    const auto knopfGruppe = [&](const QString& name, const QString& hinweis, const QString& knopfText,
                                 const QString& knopfName) {
        auto* g = new QGroupBox(seite);
        g->setObjectName(name);
        auto* zeile = new QHBoxLayout(g);
        auto* text = new QLabel(hinweis, g);
        text->setWordWrap(true);
        zeile->addWidget(text, 1);
        auto* knopf = new QPushButton(knopfText, g);
        knopf->setObjectName(knopfName);
        knopf->setMinimumWidth(96);
        zeile->addWidget(knopf);
        spalte->addWidget(g);
        return knopf;
    };
    BDown = knopfGruppe(QStringLiteral("GBDownload"),
                        QStringLiteral("Wenn online eine aktuellere Version verfügbar ist, wird der "
                                       "Download-Button aktiv."),
                        QStringLiteral("Download"), QStringLiteral("BDown"));
    BSetup = knopfGruppe(QStringLiteral("GBInstallation"),
                         QStringLiteral("Nach dem Download wird der Installations-Button aktiv."),
                         QStringLiteral("Installation"), QStringLiteral("BSetup"));
    m_programmFortschritt = new QProgressBar(seite);
    m_programmFortschritt->setObjectName(QStringLiteral("PBProgramm"));
    m_programmFortschritt->setTextVisible(false);
    m_programmFortschritt->setMaximumHeight(10);
    // Keeps its place while hidden, so the groups do not move when a download starts.
    QSizePolicy platz = m_programmFortschritt->sizePolicy();
    platz.setRetainSizeWhenHidden(true);
    m_programmFortschritt->setSizePolicy(platz);
    m_programmFortschritt->hide();
    spalte->addWidget(m_programmFortschritt);
    spalte->addStretch(1);
    return seite;
}

// Reads the settings file on each call, so a server address saved in the meantime is used.
QUrl TFUpdate::downloadBasis() const {
    return DownloadBasis(IniDatei(zustand().einstellungenPfad()), zustand().DatensatzPfad);
}

bool TFUpdate::onlineFuer(const QUrl& basis) const {
    // The bundled folder needs no connection.
    return basis.isLocalFile() || m_dienste.netz->online();
}

// The single place that decides which controls are enabled; every change of state calls it.
// Example: with Lotto chosen and current dates, a draw from 04.05.2013 on whose quota is still
// standard keeps the update button enabled. Cancel depends only on a running update, not on the
// busy check.
void TFUpdate::knoepfeSetzen() {
    const bool frei = !beschaeftigt();
    // Real quotas may still wait although the dates are current.
    const bool quotenWarten = m_einstellungen.quelle == QuellArt::Lotto &&
                              !QuotenWartend(zustand().GewZahlen, zustand().QuotenListe).isEmpty();
    Bupdate->setEnabled(frei && (m_gewinnzahlenFrei || quotenWarten));
    BLuecken->setEnabled(frei && m_einstellungen.quelle == QuellArt::Lotto);
    BAbbrechen->setEnabled(m_aktualisierung->laeuft());
    CBQuelle->setEnabled(frei);
    EAdresse->setEnabled(frei);
    BCalc->setEnabled(frei);
    BDown->setEnabled(frei && m_downloadFrei);
    BSetup->setEnabled(frei && m_installationFrei);
}

// The old version file is removed first, so a failed download cannot leave an earlier answer to be
// read. The check passes only when VerfuegbareVersion parses the data; versionGeprueft reads the
// version again from the written file.
void TFUpdate::BCalcClick() {
    if (beschaeftigt())
        return;
    const QUrl basis = downloadBasis();
    if (!onlineFuer(basis)) {
        m_dienste.dialoge->information(this, TextKeinInternetPruefen);
        return;
    }
    const QString ziel = zustand().DatenPfad + VersionsDateiName;
    QFile::remove(ziel);
    // The answer must come from the server, never from a cache.
    m_dienste.netz->cacheLeeren();
    programmDownloadStarten(ProgrammLauf::Version, VersionsAdresse(basis), ziel,
                            [](const QByteArray& daten) -> Status {
                                if (const Result<QString> v = VerfuegbareVersion(daten); !v)
                                    return Fehler{v.fehler()};
                                return {};
                            });
}

// The old installer and the stored checksum go first. The checksum download comes next, and the
// installer is fetched only from pruefsummeGeladen.
void TFUpdate::BDownClick() {
    if (beschaeftigt())
        return;
    const QUrl basis = downloadBasis();
    if (!onlineFuer(basis)) {
        m_dienste.dialoge->information(this, TextKeinInternet);
        return;
    }
    QFile::remove(zustand().DatenPfad + InstallerDateiName);
    // Whatever happens now, the old installer is gone.
    m_installationFrei = false;
    m_pruefsumme.clear();
    // The checksum comes first: an installer that cannot be checked is never fetched.
    const QString ziel = zustand().DatenPfad + PruefsummenDateiName;
    QFile::remove(ziel);
    m_dienste.netz->cacheLeeren();
    programmDownloadStarten(ProgrammLauf::Pruefsumme, PruefsummenAdresse(basis), ziel,
                            [](const QByteArray& daten) -> Status {
                                if (const Result<QByteArray> p = PruefsummeLesen(daten); !p)
                                    return Fehler{p.fehler()};
                                return {};
                            });
}

// Returns true only when the installer download has started: programmDownloadFertig then returns
// early, so the checksum and the installer count as one download and programmDownloadBeendet is
// emitted only once, after the installer.
bool TFUpdate::pruefsummeGeladen(DateiDownload::Ergebnis ergebnis, const QString& meldung) {
    if (ergebnis == DateiDownload::Ergebnis::Dateifehler) {
        m_dienste.dialoge->fehler(this, meldung);
        return false;
    }
    // Anything but a written file, or a file that is missing or unreadable, ends with the
    // missing-checksum message and no installer download.
    const Result<DateiInhalt> inhalt = ergebnis == DateiDownload::Ergebnis::Geschrieben
                                           ? DateiLesen(zustand().DatenPfad + PruefsummenDateiName)
                                           : Result<DateiInhalt>(Fehler{meldung});
    const Result<QByteArray> summe =
        inhalt && inhalt->vorhanden ? PruefsummeLesen(inhalt->daten) : Result<QByteArray>(Fehler{{}});
    if (!summe) {
        m_dienste.dialoge->information(this, PruefsummeFehltText());
        return false;
    }
    m_pruefsumme = *summe;
    m_pruefsummeFalsch = false;
    // The check uses a copy of this checksum; m_pruefsummeFalsch lets installerGeladen tell a
    // mismatch from other failures.
    const QByteArray erwartet = m_pruefsumme;
    programmDownloadStarten(ProgrammLauf::Installer, InstallerAdresse(downloadBasis()),
                            zustand().DatenPfad + InstallerDateiName,
                            [this, erwartet](const QByteArray& daten) -> Status {
                                if (Sha256Hex(daten) == erwartet)
                                    return {};
                                m_pruefsummeFalsch = true;
                                return Fehler{PruefsummeFalschText()};
                            });
    return true;
}

// Only one program download runs at a time; m_programmLauf records which one, so
// programmDownloadFertig can route its result.
void TFUpdate::programmDownloadStarten(ProgrammLauf lauf, const QUrl& url, const QString& ziel,
                                       DateiDownload::Pruefung pruefung) {
    m_programmLauf = lauf;
    m_programmFortschritt->setRange(0, 0);
    m_programmFortschritt->show();
    setCursor(Qt::BusyCursor);
    m_programmDownload->starten(url, ziel, zustand().TempDatei, std::move(pruefung));
    knoepfeSetzen();
}

void TFUpdate::programmDownloadFertig(DateiDownload::Ergebnis ergebnis, const QString& meldung) {
    // Reset to Keiner before the handlers run, so pruefsummeGeladen can start the installer and
    // set Installer without being overwritten.
    const ProgrammLauf lauf = std::exchange(m_programmLauf, ProgrammLauf::Keiner);
    m_programmFortschritt->hide();
    unsetCursor();
    if (lauf == ProgrammLauf::Version) {
        versionGeprueft(ergebnis);
    } else if (lauf == ProgrammLauf::Pruefsumme) {
        // The installer has started and programmDownloadStarten has already updated the buttons;
        // nothing more happens until it finishes.
        if (pruefsummeGeladen(ergebnis, meldung))
            return;
    } else if (lauf == ProgrammLauf::Installer) {
        installerGeladen(ergebnis, meldung);
    }
    knoepfeSetzen();
    Q_EMIT programmDownloadBeendet();
}

// The result comes from the written version file, not from the data the check saw.
void TFUpdate::versionGeprueft(DateiDownload::Ergebnis ergebnis) {
    // Any failure, also a local one, is the same failed check for the user.
    if (ergebnis != DateiDownload::Ergebnis::Geschrieben) {
        m_dienste.dialoge->information(this, TextPruefungGescheitert);
        return;
    }
    // A missing or unreadable file is the same failed check as a bad version text.
    const Result<DateiInhalt> inhalt = DateiLesen(zustand().DatenPfad + VersionsDateiName);
    const Result<QString> version = inhalt && inhalt->vorhanden ? VerfuegbareVersion(inhalt->daten)
                                                                : Result<QString>(Fehler{inhalt.fehler()});
    if (!version) {
        m_dienste.dialoge->information(this, TextPruefungGescheitert);
        return;
    }
    PvVersion->setText(*version);
    // Exact text comparison: any other text, an older version too, offers the download.
    m_downloadFrei = *version != VersionText;
}

// Only a written installer enables the install button; a checksum mismatch also removes the file
// and gets its own message.
void TFUpdate::installerGeladen(DateiDownload::Ergebnis ergebnis, const QString& meldung) {
    switch (ergebnis) {
    case DateiDownload::Ergebnis::Geschrieben:
        m_installationFrei = true;
        break;
    case DateiDownload::Ergebnis::Gescheitert:
        if (m_pruefsummeFalsch) {
            // Nothing of it was written; an old copy went before the download.
            QFile::remove(zustand().DatenPfad + InstallerDateiName);
            m_dienste.dialoge->information(this, PruefsummeFalschText());
        } else {
            m_dienste.dialoge->information(this, TextGescheitert);
        }
        break;
    case DateiDownload::Ergebnis::Dateifehler:
        m_dienste.dialoge->fehler(this, meldung);
        break;
    }
}

// A package installation only opens the download page. Otherwise the installer is checked, the
// user confirms, the installer is opened, a handover script is started, and the program ends.
void TFUpdate::BSetupClick() {
    if (beschaeftigt() || !m_installationFrei)
        return;
    if (m_installationsArt == InstallationsArt::Paket) {
        paketSeiteOeffnen();
        return;
    }
    const QString datenPfad = zustand().DatenPfad;
    // The file may have changed since the download: it is checked again right before it runs.
    const Result<DateiInhalt> datei = DateiLesen(datenPfad + InstallerDateiName);
    // m_pruefsumme lives only in memory and is set by pruefsummeGeladen; a missing file, a missing
    // checksum or a mismatch removes the installer and disables the button.
    if (!datei || !datei->vorhanden || m_pruefsumme.isEmpty() || Sha256Hex(datei->daten) != m_pruefsumme) {
        QFile::remove(datenPfad + InstallerDateiName);
        m_installationFrei = false;
        knoepfeSetzen();
        m_dienste.dialoge->information(this, PruefsummeFalschText());
        return;
    }
    const QString programmDatei = m_dienste.shell->programmDatei();
    // On No, the message names the data folder, the program folder and the program file, and
    // nothing is run.
    if (m_dienste.dialoge->frage(this, InstallationFrage(datenPfad), Knoepfe::JaNein) != Antwort::Ja) {
        m_dienste.dialoge->information(this, InstallationAbgebrochen(datenPfad, zustand().ProgrammPfad,
                                                                     QFileInfo(programmDatei).fileName()));
        return;
    }
    // If the installer cannot be opened the program keeps running; the downloaded file stays.
    if (!m_dienste.shell->oeffneDatei(datenPfad + InstallerDateiName)) {
        m_dienste.dialoge->information(this, InstallerNichtGestartet(datenPfad));
        return;
    }
    // The installer runs: the program ends in any case, with or without the clean-up script.
    if (const Status s = uebergeben(programmDatei); !s)
        m_dienste.dialoge->warnung(this, UebergabeNichtMoeglich(programmDatei, s.fehler()));
    m_dienste.shell->sofortBeenden();
}

// The page is built by DownloadSeite from the setting [Update] Downloadseite and the download
// base, and is shown in the message before the page is opened.
void TFUpdate::paketSeiteOeffnen() {
    const IniDatei ini(zustand().einstellungenPfad());
    const QUrl seite = DownloadSeite(ini.ReadString(QStringLiteral("Update"), QStringLiteral("Downloadseite"), {}),
                                     downloadBasis());
    m_dienste.dialoge->information(this, PaketInstallationText(PvVersion->text(), seite));
    if (!m_dienste.shell->oeffneUrl(seite))
        m_dienste.dialoge->information(
            this, QStringLiteral("Die Download-Seite %1 ließ sich nicht öffnen.").arg(seite.toDisplayString()));
}

// Prepares a script in the temporary folder that gets the program file, the program folder, its
// own path and the process number. A failure to create, write or start it is returned as a Status,
// and a written but unused script is removed; the empty Status means it runs.
Status TFUpdate::uebergeben(const QString& programmDatei) {
    Shell& shell = *m_dienste.shell;
    const QString skript = shell.skriptDateiAnlegen();
    if (skript.isEmpty())
        return Fehler{QStringLiteral("Im Ordner für temporäre Dateien lässt sich keine Datei anlegen.")};
    // The program file's write protection is lifted before the script starts.
    shell.schreibschutzAufheben(programmDatei);
    Uebergabe u;
    u.programmDatei = programmDatei;
    u.programmOrdner = zustand().ProgrammPfad;
    u.skript = skript;
    u.prozess = shell.prozessNummer();
    // The script is written atomically, so a failed write leaves no half-written file to start.
    if (const Status s = DateiSchreibenAtomar(skript, UebergabeSkript(u)); !s) {
        QFile::remove(skript);
        return s;
    }
    if (!shell.skriptStarten(skript)) {
        QFile::remove(skript);
        return Fehler{QStringLiteral("Das Skript \"%1\" lässt sich nicht starten.")
                          .arg(QDir::toNativeSeparators(skript))};
    }
    return {};
}

} // namespace kb
