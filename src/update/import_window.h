#pragma once

#include "import_check.h"
#include "platform/services.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace kb {

// "Ziehungen importieren": a file or pasted text, the first rows as read with the columns'
// meaning, what the merge would do, the choice for draws in conflict, then the import.
class TFImport final : public QWidget {
    Q_OBJECT
public:
    static constexpr int VorschauZeilen = 20;

    explicit TFImport(Dienste& dienste, QWidget* eltern = nullptr);

    // Loads a file or text into the preview (also used by tests and the file dialog).
    void dateiLaden(const QString& pfad);
    void textLaden(const QString& text);

    const Result<ImportPruefung>& pruefung() const { return m_pruefung; }
    const Spaltenzuordnung& zuordnung() const { return m_zuordnung; }
    // Assigns a column as the preview's combo boxes do: 0 none, 1 date, 2..7 numbers 1..6, 8 Superzahl.
    void spalteZuordnen(int spalte, int bedeutung);

public Q_SLOTS:
    void BDateiClick();
    void BEinfuegenClick();
    void BImportClick();
    void BAlleEigeneClick();
    void BAlleQuelleClick();

private:
    void quelleSetzen(ImportQuelle quelle);
    void vorschauFuellen();
    void pruefen();
    void konflikteFuellen();
    void alleWaehlen(KonfliktWahl wahl);

    Dienste& m_dienste;
    QLabel* LQuelle = nullptr;
    QPushButton* BDatei = nullptr;
    QPushButton* BEinfuegen = nullptr;
    QTableWidget* G1 = nullptr; // the first rows as read, a column choice over each column
    QLabel* LErgebnis = nullptr;
    QLabel* LKonflikte = nullptr;
    QTableWidget* G2 = nullptr; // draws in conflict: date, mine, the file's, the choice
    QPushButton* BAlleEigene = nullptr;
    QPushButton* BAlleQuelle = nullptr;
    QPushButton* BImport = nullptr;

    ImportQuelle m_quelle;
    bool m_geladen = false;
    Spaltenzuordnung m_zuordnung;
    MischRegeln m_regeln;
    Result<ImportPruefung> m_pruefung{Fehler{}};
};

} // namespace kb
