/*
 * Dialog that edits the price table and the handling fee. The constructor fills an editable
 * two-column table from the given settings and adds buttons to append or delete rows. BOkClick
 * reads every cell as text, checks table and fee through PreistabelleLesen and GebuehrLesen,
 * writes them to the settings file and only then accepts. Any fault shows a message and keeps the
 * dialog open with the input unchanged.
 */
#include "prices_window.h"

#include "core/date.h"
#include "core/program_state.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kb {

TFPreise::TFPreise(Dienste& dienste, const PreisEinstellungen& preise, QWidget* eltern)
    : QDialog(eltern), m_dienste(dienste), m_preise(preise) {
    setObjectName(QStringLiteral("FPreise"));
    setWindowTitle(FensterTitel());
    const QLocale de(QLocale::German, QLocale::Germany);
    auto* layout = new QVBoxLayout(this);
    auto* hinweis = new QLabel(QStringLiteral("Preis je Reihe (6 aus 49), gültig vom angegebenen Tag bis zum Tag vor "
                                              "der nächsten Zeile. Die Daten müssen aufsteigen."),
                               this);
    hinweis->setWordWrap(true);
    layout->addWidget(hinweis);
    // One table row per price row, shown with German date and money formatting so it parses back
    // with the same rules.
    GPreise = new QTableWidget(static_cast<int>(preise.preise.size()), 2, this);
    GPreise->setObjectName(QStringLiteral("GPreise"));
    GPreise->setHorizontalHeaderLabels({QStringLiteral("gültig ab"), QStringLiteral("Preis je Reihe €")});
    GPreise->horizontalHeader()->setStretchLastSection(true);
    GPreise->verticalHeader()->hide();
    for (qsizetype i = 0; i < preise.preise.size(); ++i) {
        GPreise->setItem(static_cast<int>(i), 0, new QTableWidgetItem(DatumText(preise.preise[i].ab, de)));
        GPreise->setItem(static_cast<int>(i), 1, new QTableWidgetItem(GeldText(preise.preise[i].preis, de)));
    }
    layout->addWidget(GPreise, 1);
    auto* zeilen = new QHBoxLayout;
    auto* plus = new QPushButton(QStringLiteral("Zeile hinzufügen"), this);
    plus->setObjectName(QStringLiteral("BZeilePlus"));
    auto* minus = new QPushButton(QStringLiteral("Zeile löschen"), this);
    minus->setObjectName(QStringLiteral("BZeileMinus"));
    zeilen->addWidget(plus);
    zeilen->addWidget(minus);
    zeilen->addStretch(1);
    layout->addLayout(zeilen);
    auto* form = new QFormLayout;
    EGebuehr = new QLineEdit(GeldText(preise.gebuehr, de), this);
    EGebuehr->setObjectName(QStringLiteral("EGebuehr"));
    form->addRow(QStringLiteral("Bearbeitungsgebühr je Schein und Kalenderwoche (€):"), EGebuehr);
    layout->addLayout(form);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BOk"));
    layout->addWidget(knoepfe);
    // Appends a row with empty cells and starts editing its date, so a new row can be typed at
    // once.
    connect(plus, &QPushButton::clicked, this, [this] {
        const int z = GPreise->rowCount();
        GPreise->insertRow(z);
        GPreise->setItem(z, 0, new QTableWidgetItem);
        GPreise->setItem(z, 1, new QTableWidgetItem);
        GPreise->setCurrentCell(z, 0);
        GPreise->editItem(GPreise->item(z, 0));
    });
    // Deletes only the current row; without one, currentRow is -1 and nothing happens.
    connect(minus, &QPushButton::clicked, this, [this] {
        if (GPreise->currentRow() >= 0)
            GPreise->removeRow(GPreise->currentRow());
    });
    connect(knoepfe, &QDialogButtonBox::accepted, this, &TFPreise::BOkClick);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(420, 320);
}

// The table is checked before the fee, so only the first fault of the two is reported.
void TFPreise::BOkClick() {
    QVector<PreisEingabe> eingabe;
    for (int z = 0; z < GPreise->rowCount(); ++z) {
        // A cell without an item reads as empty text and is then reported as an invalid entry by
        // PreistabelleLesen.
        const auto text = [this, z](int s) { return GPreise->item(z, s) ? GPreise->item(z, s)->text() : QString(); };
        eingabe.append({text(0), text(1)});
    }
    const Result<QVector<PreisZeile>> tabelle = PreistabelleLesen(eingabe);
    if (!tabelle) {
        m_dienste.dialoge->information(this, tabelle.fehler());
        return;
    }
    const Result<Geld> gebuehr = GebuehrLesen(EGebuehr->text());
    if (!gebuehr) {
        m_dienste.dialoge->information(this, gebuehr.fehler());
        return;
    }
    PreisEinstellungen neu{*tabelle, *gebuehr};
    // Only the Preise section is rewritten by PreisEinstellungenSchreiben before the file is
    // saved.
    IniDatei ini(zustand().einstellungenPfad());
    PreisEinstellungenSchreiben(ini, neu);
    // A failed save leaves m_preise untouched and the dialog open.
    if (const Status s = ini.speichern(); !s) {
        m_dienste.dialoge->fehler(this, s.fehler());
        return;
    }
    // Updated only after a successful save, so preise() never returns values that are not stored.
    m_preise = neu;
    accept();
}

} // namespace kb
