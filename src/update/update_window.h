#pragma once

#include "file_download.h"
#include "program_update.h"
#include "source_update.h"
#include "platform/services.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kb {

// The update window: how far the local draw history reaches, how far it should reach, and the
// update from the chosen source (merged, never replacing). Created on demand, destroyed when closed.
class TFUpdate final : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientHoehe = 371;
    static constexpr int ClientBreite = 780;
    static constexpr int HilfeKontext = 1130;

    inline static const QString TextErfolg = QStringLiteral("Der Download war erfolgreich.");
    inline static const QString TextGescheitert =
        QStringLiteral("Der Download ist gescheitert. Versuchen Sie es bitte später noch einmal.");
    inline static const QString TextKeinInternet =
        QStringLiteral("Für den Download der Installations-Datei muss eine Verbindung zum Internet "
                       "bestehen.\r\rIch breche ab.");

    inline static const QString TextKeinInternetPruefen =
        QStringLiteral("Für die Aktualisierung muss eine Verbindung zum Internet bestehen.");
    inline static const QString TextPruefungGescheitert =
        QStringLiteral("Die Aktualisierung hat leider nicht geklappt.\r");

    inline static const QString TextAbgebrochen =
        QStringLiteral("Die Aktualisierung wurde abgebrochen. Es wurde nichts geändert.");
    inline static const QString TextAktuell = QStringLiteral("Es gibt keine neuen Ziehungen oder Quoten.");
    inline static const QString TextKonflikteOffen =
        QStringLiteral("Die Widersprüche sind nicht entschieden. Es wurde nichts geändert.");

    explicit TFUpdate(Dienste& dienste, QWidget* eltern = nullptr);
    ~TFUpdate() override;

    bool downloadLaeuft() const { return m_aktualisierung->laeuft(); }
    bool programmDownloadLaeuft() const { return m_programmDownload->laeuft(); }
    // The platform's way by default; tests take either.
    void setzeInstallationsArt(InstallationsArt art) { m_installationsArt = art; }

public Q_SLOTS:
    void BupdateClick();
    void BLueckenClick();
    void BAbbrechenClick();
    void BCalcClick();
    void BDownClick();
    void BSetupClick();

Q_SIGNALS:
    // A download started here has ended and its outcome was shown.
    void downloadBeendet(bool neuGeladen);
    // The version check or the installer download has ended and its outcome was shown.
    void programmDownloadBeendet();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void standZeigen();
    void GZDownloadStarten();
    void aktualisierungStarten(QuellArt art, const QUrl& adresse, bool luecken);
    void aktualisierungFertig(const AktualisierungsErgebnis& ergebnis);
    void konflikteZeigen(const AktualisierungsErgebnis& ergebnis);
    void ergebnisMelden(const AktualisierungsErgebnis& ergebnis);
    void quelleGewaehlt(int index);
    void adresseMerken();

    enum class ProgrammLauf { Keiner, Version, Pruefsumme, Installer };
    QWidget* programmSeite();
    QUrl downloadBasis() const;
    bool onlineFuer(const QUrl& basis) const;
    void programmDownloadStarten(ProgrammLauf lauf, const QUrl& url, const QString& ziel,
                                 DateiDownload::Pruefung pruefung);
    void programmDownloadFertig(DateiDownload::Ergebnis ergebnis, const QString& meldung);
    void versionGeprueft(DateiDownload::Ergebnis ergebnis);
    // true when the installer download follows.
    bool pruefsummeGeladen(DateiDownload::Ergebnis ergebnis, const QString& meldung);
    void installerGeladen(DateiDownload::Ergebnis ergebnis, const QString& meldung);
    void paketSeiteOeffnen();
    Status uebergeben(const QString& programmDatei);
    // One download at a time: they share the temporary file.
    bool beschaeftigt() const {
        return m_aktualisierung->laeuft() || m_programmDownload->laeuft() || m_konflikteOffen;
    }
    void knoepfeSetzen();

    Dienste& m_dienste;
    Aktualisierung* m_aktualisierung = nullptr;
    UpdateEinstellungen m_einstellungen;
    QString m_quellName; // of the running update
    bool m_konflikteOffen = false;
    QComboBox* CBQuelle = nullptr;
    QLineEdit* EAdresse = nullptr;
    QPushButton* BLuecken = nullptr;
    QPushButton* BAbbrechen = nullptr;
    QLabel* LStandSo = nullptr;
    QLabel* LStandMi = nullptr;
    QLabel* LAktuellSo = nullptr;
    QLabel* LAktuellMi = nullptr;
    QPushButton* Bupdate = nullptr;
    QProgressBar* m_fortschritt = nullptr;
    QPushButton* BSchliessen = nullptr;

    DateiDownload* m_programmDownload = nullptr;
    ProgrammLauf m_programmLauf = ProgrammLauf::Keiner;
    // What the last check, download and history comparison allow; a new window allows nothing.
    bool m_gewinnzahlenFrei = false;
    bool m_downloadFrei = false;
    bool m_installationFrei = false;
    InstallationsArt m_installationsArt = EigeneInstallationsArt;
    QByteArray m_pruefsumme;        // SHA-256 (hex) the installer must have
    bool m_pruefsummeFalsch = false; // the last installer download did not match it
    QPushButton* BCalc = nullptr;
    QPushButton* BDown = nullptr;
    QPushButton* BSetup = nullptr;
    QLabel* PiVersion = nullptr;
    QLabel* PvVersion = nullptr;
    QProgressBar* m_programmFortschritt = nullptr;
};

} // namespace kb
