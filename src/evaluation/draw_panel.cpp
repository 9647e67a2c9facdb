/*
 * Builds the left panel where a draw is chosen in Combo1, shown on the number pad and the
 * Superzahl pad, entered or corrected, and listed in the table G1. Combo1 holds one item per
 * stored draw in GewZahlen order; in add mode it holds one extra last item for the new date kept
 * in m_neuesDatum. Pad presses go through m_pad, whose result decides which buttons change their
 * look, while padZeigen redraws both pads from m_pad at once. Saving and deleting write the draw
 * file and then call GewZahlenGeaendert; gewZahlenGeaendert, connected to the Ziehungsmeldungen
 * notice, rebuilds the list when the history was replaced and refills the table either way.
 * m_dateiUnlesbar blocks every write after a failed read.
 */
#include "draw_panel.h"

#include "core/date.h"
#include "core/draw_history.h"
#include "core/program_state.h"
#include "draw_table_model.h"
#include "quick_entry.h"
#include "statistics/draw_changes.h"
#include "widgets/icons.h"
#include "widgets/number_pad.h"
#include "widgets/skin.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace kb {

namespace {

// Shown by saving and deleting while m_dateiUnlesbar is set, so a file that failed to load is not
// replaced by the empty history held in memory.
const QString TextDateiUnlesbar =
    QStringLiteral("Die Gewinnzahlen-Datei konnte beim Start nicht gelesen werden. Damit sie nicht "
                   "überschrieben wird, speichere ich nicht.\r\rIch breche erst einmal ab.");

// Cells painted on white in normal type, right-aligned 3 pixels from the right edge;
// the style's own margins would not leave room for two digits in a 25-pixel column.
class ZellenDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // save and restore keep this cell's pen and font from reaching the next cell the view
        // paints.
        p->save();
        p->fillRect(option.rect, Qt::white);
        p->setPen(Qt::black);
        p->setFont(option.font);
        p->drawText(option.rect.adjusted(0, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter,
                    index.data(Qt::DisplayRole).toString());
        p->restore();
    }
};

// Two 18-pixel balls side by side on a transparent 40x24 pixmap, the size Image1 shows its icon
// at; p.end() finishes painting before the pixmap goes into the icon.
QIcon kugelnIcon() {
    QPixmap bild(40, 24);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    kugelZeichnen(p, QRectF(1, 3, 18, 18), 6, QColor(220, 40, 40));
    kugelZeichnen(p, QRectF(20, 3, 18, 18), 49, QColor(40, 110, 210));
    p.end();
    return QIcon(bild);
}

} // namespace

// Offline, only the offline text for the link is shown and no browser starts. An address that is
// not valid and a browser that fails to open give the same message, with the address text.
void webLinkOeffnen(Dienste& dienste, QWidget* eltern, WebLink link) {
    if (!dienste.netz->online()) {
        dienste.dialoge->information(eltern, WebOfflineText(link));
        return;
    }
    const QUrl url = WebAdresse(link, IniDatei(zustand().einstellungenPfad()));
    if (!url.isValid() || !dienste.shell->oeffneUrl(url))
        dienste.dialoge->information(
            eltern,
            QStringLiteral("Die Seite \"%1\" konnte nicht im Browser geöffnet werden.").arg(url.toString()));
}

// aufbauen runs before the connect, so a notice about the history always finds Combo1, G1 and the
// labels already created.
ZiehungsPanel::ZiehungsPanel(Dienste& dienste, std::function<void()> updateOeffnen, QWidget* eltern)
    : QWidget(eltern), m_dienste(dienste), m_updateOeffnen(std::move(updateOeffnen)) {
    setObjectName(QStringLiteral("Pleft"));
    aufbauen();
    connect(&Ziehungsmeldungen::instanz(), &Ziehungsmeldungen::gewZahlenGeaendert, this,
            &ZiehungsPanel::gewZahlenGeaendert);
}

void ZiehungsPanel::aufbauen() {
    setFixedWidth(Breite);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(4);

    auto* wahl = new QGridLayout;
    wahl->setHorizontalSpacing(4);
    wahl->setVerticalSpacing(1);
    auto* ziehung = new QLabel(QStringLiteral("Ziehung"), this);
    wahl->addWidget(ziehung, 0, 0);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setMaxVisibleItems(16);
    QFont fett = Combo1->font();
    fett.setBold(true);
    Combo1->setFont(fett);
    Combo1->setMinimumWidth(130);
    wahl->addWidget(Combo1, 0, 1);
    // This button and Image1 both open the Gewinnzahlen web page; the loop at the end of aufbauen
    // connects them.
    bsSkinSpeedButton4 = new QToolButton(this);
    bsSkinSpeedButton4->setObjectName(QStringLiteral("bsSkinSpeedButton4"));
    bsSkinSpeedButton4->setIcon(symbolIcon(Symbol::Web));
    bsSkinSpeedButton4->setIconSize(QSize(22, 22));
    bsSkinSpeedButton4->setAutoRaise(true);
    bsSkinSpeedButton4->setToolTip(QStringLiteral("Aktuelle Zahlen und Quoten aufrufen"));
    wahl->addWidget(bsSkinSpeedButton4, 0, 2);
    Image1 = new QToolButton(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setIcon(kugelnIcon());
    Image1->setIconSize(QSize(40, 24));
    Image1->setAutoRaise(true);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(QStringLiteral("Aktuelle Zahlen und Quoten aufrufen"));
    wahl->addWidget(Image1, 0, 3);
    LDay = new QLabel(this);
    LDay->setObjectName(QStringLiteral("LDay"));
    LDay->setAlignment(Qt::AlignCenter);
    wahl->addWidget(LDay, 1, 1);
    EDatum = new QDateEdit(this);
    EDatum->setObjectName(QStringLiteral("EDatum"));
    EDatum->setCalendarPopup(true);
    EDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    EDatum->setToolTip(QStringLiteral("Datum der neuen Ziehung"));
    // Hidden until "Neue Ziehung" turns add mode on; hinzuModusSetzen shows and hides it.
    EDatum->setVisible(false);
    wahl->addWidget(EDatum, 1, 2, 1, 3, Qt::AlignLeft);
    wahl->setColumnStretch(4, 1);
    spalte->addLayout(wahl);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(4);
    BHinzu = new QPushButton(this);
    BHinzu->setObjectName(QStringLiteral("BHinzu"));
    BHinzu->setToolTip(QStringLiteral("Ziehung hinzufügen"));
    BHinzu->setIconSize(QSize(18, 18));
    knoepfe->addWidget(BHinzu, 1);
    BDel = new QPushButton(this);
    BDel->setObjectName(QStringLiteral("BDel"));
    BDel->setIcon(symbolIcon(Symbol::Leeren));
    BDel->setIconSize(QSize(18, 18));
    BDel->setToolTip(QStringLiteral("Zahlenfeld leeren"));
    knoepfe->addWidget(BDel);
    bsSkinSpeedButton2 = new QPushButton(QStringLiteral("S&peichern"), this);
    bsSkinSpeedButton2->setObjectName(QStringLiteral("bsSkinSpeedButton2"));
    knoepfe->addWidget(bsSkinSpeedButton2, 1);
    spalte->addLayout(knoepfe);
    // Gives BHinzu the icon and text of the "Neue Ziehung" state; the button is created without
    // either.
    hinzuModusSetzen(false);

    Label5 = new QLabel(TextGewinnzahlenVom, this);
    Label5->setObjectName(QStringLiteral("Label5"));
    QFont ueberschrift = Label5->font();
    ueberschrift.setBold(true);
    Label5->setFont(ueberschrift);
    spalte->addWidget(Label5);

    ESchnell = new QLineEdit(this);
    ESchnell->setObjectName(QStringLiteral("ESchnell"));
    ESchnell->setPlaceholderText(QStringLiteral("Schnelleingabe, z. B. 3 11 19 27 38 44 7"));
    ESchnell->setToolTip(QStringLiteral("Sechs Gewinnzahlen und die Superzahl in einer Zeile, zum Beispiel\n"
                                        "3 11 19 27 38 44 7 oder 3,11,19,27,38,44 SZ 7 oder 3-11-19-27-38-44/7;\n"
                                        "mit der Eingabetaste auf das Zahlenfeld übernehmen."));
    ESchnell->setMaxLength(80);
    spalte->addWidget(ESchnell);

    // Both pads report their clicks to BLotUrClick. The Superzahl buttons use digit + SZTagVersatz
    // as their tag, as padZeigen addresses them, so the one handler tells them apart from the
    // numbers 1..MaxZahl.
    m_zahlen = new Zahlenpad(
        {1, MaxZahl, 7, 0, QSize(36, 28), 8, QStringLiteral("PNummer"), skin::farbe::KugelRot}, this);
    m_zahlen->setObjectName(QStringLiteral("PZahlen"));
    spalte->addWidget(m_zahlen, 0, Qt::AlignHCenter);

    auto* sz = new QVBoxLayout;
    sz->setSpacing(1);
    auto* szText = new QLabel(QStringLiteral("Superzahl"), this);
    sz->addWidget(szText, 0, Qt::AlignHCenter);
    PSZ = new Zahlenpad(
        {0, 9, 10, SZTagVersatz, QSize(26, 24), 9, QStringLiteral("PSZNummer"), skin::farbe::KugelGold}, this);
    PSZ->setObjectName(QStringLiteral("PSZ"));
    sz->addWidget(PSZ, 0, Qt::AlignHCenter);
    spalte->addLayout(sz);

    LZT = new QLabel(this);
    LZT->setObjectName(QStringLiteral("LZT"));
    spalte->addWidget(LZT);

    G1 = new QTableView(this);
    G1->setObjectName(QStringLiteral("G1"));
    m_modell = new GewinnzahlenModell(G1);
    G1->setModel(m_modell);
    G1->setItemDelegate(new ZellenDelegate(G1));
    QFont tabelle = G1->font();
    tabelle.setPointSize(8);
    G1->setFont(tabelle);
    G1->horizontalHeader()->setFont(tabelle);
    G1->verticalHeader()->hide();
    G1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    G1->verticalHeader()->setMinimumSectionSize(12);
    G1->verticalHeader()->setDefaultSectionSize(16);
    G1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    G1->horizontalHeader()->setDefaultSectionSize(25);
    G1->horizontalHeader()->setMinimumSectionSize(20);
    G1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    G1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    G1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    G1->setSelectionMode(QAbstractItemView::NoSelection);
    G1->setWordWrap(false);
    QPalette weiss = G1->palette();
    weiss.setColor(QPalette::Base, Qt::white);
    weiss.setColor(QPalette::Text, Qt::black);
    G1->setPalette(weiss);
    // As wide as its columns: no empty white strip beside them.
    G1->setFixedWidth(datumsBreite() + 7 * 25 + G1->verticalScrollBar()->sizeHint().width() +
                      2 * G1->frameWidth());
    spalte->addWidget(G1, 1);

    // activated is emitted only on a user's choice, not on setCurrentIndex. So code that picks an
    // item itself must call Combo1Change when it wants the pad loaded, as saving a draw filed
    // before newer ones does.
    connect(Combo1, &QComboBox::activated, this, &ZiehungsPanel::Combo1Change);
    connect(ESchnell, &QLineEdit::returnPressed, this, &ZiehungsPanel::ESchnellEnter);
    // dateChanged also fires when the date is set from code; BHinzuClick blocks it while it sets
    // the editor up.
    connect(EDatum, &QDateEdit::dateChanged, this, &ZiehungsPanel::neuesDatumGewaehlt);
    connect(m_zahlen, &Zahlenpad::geklickt, this, &ZiehungsPanel::BLotUrClick);
    connect(PSZ, &Zahlenpad::geklickt, this, &ZiehungsPanel::BLotUrClick);
    connect(BHinzu, &QPushButton::clicked, this, &ZiehungsPanel::BHinzuClick);
    connect(BDel, &QPushButton::clicked, this, &ZiehungsPanel::BDelClick);
    connect(bsSkinSpeedButton2, &QPushButton::clicked, this, &ZiehungsPanel::bsSkinSpeedButton2Click);
    for (QToolButton* link : {bsSkinSpeedButton4, Image1})
        connect(link, &QToolButton::clicked, this,
                [this] { webLinkOeffnen(m_dienste, this, WebLink::Gewinnzahlen); });
}

// When the read fails, the error is shown and the history becomes empty, so the panel still works
// with no draws.
void ZiehungsPanel::GZEinlesen() {
    Result<QVector<TGewZahlen>> gelesen = GZDateiLesen(zustand().DatenPfad + GZDateiName);
    if (!gelesen)
        m_dienste.dialoge->fehler(this, gelesen.fehler());
    zustand().GewZahlen = gelesen ? std::move(gelesen.wert()) : QVector<TGewZahlen>{};
    GewZahlenGeaendert(true);
    // Set after the notice, because gewZahlenGeaendert(true) clears the flag and would undo an
    // earlier assignment.
    m_dateiUnlesbar = !gelesen;
}

// ersetzt true means the whole history may differ: add mode ends, Combo1 is filled anew and the
// pad, weekday and heading are reset. ersetzt false only refreshes the table and the count.
void ZiehungsPanel::gewZahlenGeaendert(bool ersetzt) {
    if (ersetzt) {
        // The list is rebuilt from the new history: whatever was being entered belongs to the old one.
        m_dateiUnlesbar = false;
        hinzuModusSetzen(false);
        QStringList texte;
        texte.reserve(zustand().GewZahlen.size());
        for (const TGewZahlen& z : std::as_const(zustand().GewZahlen))
            texte.append(DatumText(z.datum, zustand().LandesFormat));
        Combo1->clear();
        Combo1->addItems(texte);
        // Selects the newest draw; an empty history gives -1, no selection. No activated signal
        // follows, so the pad is not loaded here and BDelClick leaves it empty.
        Combo1->setCurrentIndex(static_cast<int>(texte.size()) - 1);
        BDelClick();
        LDay->clear();
        Label5->setText(TextGewinnzahlenVom);
    }
    GZinG1Einlesen();
}

void ZiehungsPanel::GZinG1Einlesen() {
    m_modell->setZiehungen(zustand().GewZahlen, zustand().LandesFormat);
    G1->setColumnWidth(0, datumsBreite());
    for (int c = 1; c < GewinnzahlenModell::Spalten; ++c)
        G1->setColumnWidth(c, 25);
    LZT->setText(ZiehungsanzahlText(zustand().GewZahlen.size(), zustand().LandesFormat));
}

// The sample date has a two-digit day and month. Example: text 62 pixels wide plus 8 gives 70,
// which beats 68.
int ZiehungsPanel::datumsBreite() const {
    // 68 pixels, or what a date needs in the table's font where that is wider.
    const QString muster = DatumText(QDate(2000, 12, 30), zustand().LandesFormat);
    return std::max(68, G1->fontMetrics().horizontalAdvance(muster) + 8);
}

// Only switches the state and the looks; adding or removing the extra Combo1 item is left to the
// callers.
void ZiehungsPanel::hinzuModusSetzen(bool an) {
    m_hinzu = an;
    BHinzu->setIcon(symbolIcon(an ? Symbol::Abbrechen : Symbol::Hinzufuegen));
    BHinzu->setText(an ? TextAbbrechen : TextNeueZiehung);
    if (EDatum)
        EDatum->setVisible(an);
}

// Removes the extra item only while Combo1 holds more items than stored draws, e.g. 5032 items for
// 5031 draws. After a save has added the draw the counts match, and nothing is removed.
void ZiehungsPanel::hinzuModusBeenden() {
    hinzuModusSetzen(false);
    if (Combo1->count() > zustand().GewZahlen.size())
        Combo1->removeItem(Combo1->count() - 1);
}

void ZiehungsPanel::neuesDatumGewaehlt(const QDate& datum) {
    // Ignored outside add mode, for an invalid date, or when the extra item is gone, so a stored
    // draw's item is never renamed.
    if (!m_hinzu || !datum.isValid() || Combo1->count() <= zustand().GewZahlen.size())
        return;
    m_neuesDatum = datum;
    const QString text = DatumText(datum, zustand().LandesFormat);
    Combo1->setItemText(Combo1->count() - 1, text);
    LDay->setText(WochentagNamen.value(Wochentag(datum)));
    Label5->setText(TextGewinnzahlenVom + QLatin1Char(' ') + text);
}

// The typed text stays in the field after an error, for correcting; it is cleared only once the
// draw is on the pad.
void ZiehungsPanel::ESchnellEnter() {
    const Result<Schnelleingabe> e = SchnelleingabeLesen(ESchnell->text());
    if (!e) {
        m_dienste.dialoge->fehler(this, e.fehler());
        return;
    }
    m_pad.leeren();
    // Each number goes through the pad logic without dialogs, so repeated numbers and any beyond
    // six are handled as button presses would be; the Superzahl is then set directly.
    for (const std::uint8_t n : e->zahlen)
        m_pad.BLotAuswerten(n);
    m_pad.superzahl = e->superzahl;
    padZeigen();
    ESchnell->clear();
}

// Sets every button from m_pad, not only those that changed; used after the pad was replaced as a
// whole.
void ZiehungsPanel::padZeigen() {
    for (int n = 1; n <= MaxZahl; ++n)
        m_zahlen->setGewaehlt(n, m_pad.gewaehlt.enthaelt(n));
    for (int d = 0; d <= 9; ++d)
        PSZ->setGewaehlt(d + SZTagVersatz, m_pad.superzahl == d);
}

void ZiehungsPanel::BLotUrClick(int tag) {
    BLotAuswerten(tag);
}

// Changes only the buttons the press affected. A seventh number changes nothing and just shows the
// message.
void ZiehungsPanel::BLotAuswerten(int tag) {
    const GewinnzahlenPad::Ergebnis e = m_pad.BLotAuswerten(tag);
    switch (e.wirkung) {
    case GewinnzahlenPad::Wirkung::ZahlGewaehlt:
        m_zahlen->setGewaehlt(tag, true);
        break;
    case GewinnzahlenPad::Wirkung::ZahlAbgewaehlt:
        m_zahlen->setGewaehlt(tag, false);
        break;
    case GewinnzahlenPad::Wirkung::SchonSechs:
        m_dienste.dialoge->information(this, TextSechsGewaehlt);
        break;
    case GewinnzahlenPad::Wirkung::SZGewaehlt:
        // Clears the previously chosen digit and marks the new one, so only one Superzahl button
        // shows as chosen.
        PSZ->setGewaehlt(e.vorherigeSZ + SZTagVersatz, false);
        PSZ->setGewaehlt(tag, true);
        break;
    case GewinnzahlenPad::Wirkung::SZAbgewaehlt:
        PSZ->setGewaehlt(tag, false);
        break;
    case GewinnzahlenPad::Wirkung::Ohne:
        break;
    }
}

// Also called internally whenever the pad must not keep numbers from another draw.
void ZiehungsPanel::BDelClick() {
    m_pad.leeren();
    m_zahlen->alleNormal();
    PSZ->alleNormal();
}

void ZiehungsPanel::Combo1Change(int index) {
    const QVector<TGewZahlen>& gz = zustand().GewZahlen;
    if (index < 0)
        return;
    // An index past the stored draws is the extra add-mode item: only its weekday is shown, and
    // the pad keeps what is being typed.
    if (index >= gz.size()) {
        LDay->setText(WochentagNamen.value(Wochentag(m_neuesDatum)));
        return;
    }
    // Picking a stored draw while adding leaves add mode: "Speichern" then corrects that draw
    // instead of filing its numbers under the new date.
    if (m_hinzu)
        hinzuModusBeenden();
    const TGewZahlen& z = gz[index];
    LDay->setText(WochentagNamen.value(Wochentag(z.datum)));
    m_pad = PadAusZiehung(z);
    padZeigen();
    Label5->setText(TextGewinnzahlenVom + QLatin1Char(' ') + Combo1->itemText(index));
}

void ZiehungsPanel::downloadAnbieten() {
    // Nein and Abbrechen both leave everything as it was.
    if (m_dienste.dialoge->frage(this, TextDownloadFrage, Knoepfe::JaNeinAbbrechen) != Antwort::Ja)
        return;
    // Cleared before the update window opens, so the question is not asked again.
    zustand().DownloadFragen = false;
    if (m_updateOeffnen)
        m_updateOeffnen();
}

void ZiehungsPanel::BHinzuClick() {
    // The offer does not end this click: adding goes on, whatever the answer.
    if (zustand().GewZahlen.isEmpty())
        downloadAnbieten();
    // In add mode the button reads "Abbrechen" and cancels: the extra item goes and the newest
    // stored draw is chosen.
    if (m_hinzu) {
        hinzuModusBeenden();
        Combo1->setCurrentIndex(Combo1->count() - 1);
        // The pad held the cancelled draw; left there, "Speichern" would write it over the chosen one.
        BDelClick();
        LDay->clear();
        Label5->setText(TextGewinnzahlenVom);
        return;
    }
    const QDate datum = NaechsteZiehungVorschlagen(zustand().GewZahlen, m_dienste.uhr->heute());
    if (!datum.isValid()) {
        m_dienste.dialoge->fehler(
            this, QStringLiteral(
                      "Die letzte Ziehung hat kein gültiges Datum; ich kann keinen Termin vorschlagen."));
        return;
    }
    hinzuModusSetzen(true);
    m_neuesDatum = datum;
    const QString text = DatumText(datum, zustand().LandesFormat);
    Combo1->addItem(text);
    Combo1->setCurrentIndex(Combo1->count() - 1);
    {
        // Blocked so that setMaximumDate and setDate, which can each emit dateChanged, do not run
        // neuesDatumGewaehlt; the item, weekday and heading are set here from datum itself.
        const QSignalBlocker still(EDatum);
        // A new draw can be dated no later than today in the editor.
        EDatum->setMaximumDate(m_dienste.uhr->heute());
        EDatum->setDate(datum);
    }
    BDelClick();
    LDay->setText(WochentagNamen.value(Wochentag(datum)));
    Label5->setText(TextGewinnzahlenVom + QLatin1Char(' ') + text);
}

void ZiehungsPanel::ZiehungLoeschenClick() {
    QVector<TGewZahlen>& gz = zustand().GewZahlen;
    const qsizetype index = Combo1->currentIndex();
    // The extra add-mode item has index == size, so it counts as no chosen draw here.
    if (index < 0 || index >= gz.size()) {
        m_dienste.dialoge->information(this, TextKeineZiehungGewaehlt);
        return;
    }
    // Checked before the question, so the user is not asked to confirm a delete that would be
    // refused.
    if (m_dateiUnlesbar) {
        m_dienste.dialoge->fehler(this, TextDateiUnlesbar);
        return;
    }
    if (m_dienste.dialoge->frage(this, ZiehungLoeschenFrage(gz[index], zustand().LandesFormat),
                                 Knoepfe::JaNein) != Antwort::Ja)
        return;
    if (const Status s = ZiehungLoeschen(gz, index, zustand().DatenPfad + GZDateiName); !s) {
        m_dienste.dialoge->fehler(this, s.fehler());
        return;
    }
    GewZahlenGeaendert(true);
}

void ZiehungsPanel::bsSkinSpeedButton2Click() {
    QVector<TGewZahlen>& gz = zustand().GewZahlen;
    // Defaults are those of add mode: append after the last draw, under the new date; correcting
    // replaces both with the chosen draw's.
    qsizetype index = gz.size();
    TDate datum = ausQDate(m_neuesDatum);
    if (!m_hinzu) {
        index = Combo1->currentIndex();
        if (index < 0 || index >= gz.size()) {
            m_dienste.dialoge->information(this, TextKeineZiehungGewaehlt);
            return;
        }
        datum = gz[index].datum;
    }
    if (!m_pad.vollstaendig()) {
        m_dienste.dialoge->fehler(this, TextZiehungUnvollstaendig);
        return;
    }
    if (m_dateiUnlesbar) {
        m_dienste.dialoge->fehler(this, TextDateiUnlesbar);
        return;
    }
    const QString pfad = zustand().DatenPfad + GZDateiName;
    if (m_hinzu) {
        const NeuesDatum pruefung = NeuesDatumPruefen(gz, m_neuesDatum, m_dienste.uhr->heute());
        // A date that is not a drawing day may still be saved after a "Ja"; any other result other
        // than Ok is refused.
        if (pruefung == NeuesDatum::KeinZiehungstag) {
            if (m_dienste.dialoge->frage(this, NeuesDatumText(pruefung, m_neuesDatum)) != Antwort::Ja)
                return;
        } else if (pruefung != NeuesDatum::Ok) {
            m_dienste.dialoge->fehler(this, NeuesDatumText(pruefung, m_neuesDatum));
            return;
        }
        const qsizetype vorher = gz.size();
        const Result<qsizetype> neu = ZiehungEinfuegen(gz, ZiehungAusPad(datum, m_pad), pfad);
        if (!neu) {
            m_dienste.dialoge->fehler(this, neu.fehler());
            return;
        }
        hinzuModusSetzen(false);
        // Filed at the end: the extra Combo1 item already names it and now matches the new last
        // draw, so only the table is refreshed.
        if (*neu == vorher) {
            GewZahlenGeaendert(false);
            return;
        }
        // Filed before newer draws: the list is rebuilt, and the new draw stays chosen.
        GewZahlenGeaendert(true);
        Combo1->setCurrentIndex(static_cast<int>(*neu));
        // Needed because setCurrentIndex does not emit activated; this loads the new draw onto the
        // pad and sets its weekday and heading.
        Combo1Change(static_cast<int>(*neu));
        return;
    }
    // Correcting keeps the stored draw's date; only its numbers and Superzahl come from the pad.
    const Status s = ZiehungSpeichern(gz, index, ZiehungAusPad(datum, m_pad), pfad);
    if (!s) {
        m_dienste.dialoge->fehler(this, s.fehler());
        return;
    }
    GewZahlenGeaendert(false);
}

} // namespace kb
