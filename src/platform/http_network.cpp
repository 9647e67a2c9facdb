/*
 * Downloads files through Qt Network for the rest of the program. QtNetwork owns one
 * QNetworkAccessManager, and its constructor switches on the system proxy and the
 * network-information backend. Each holen() builds a QtAbruf, which sends the GET at once and
 * keeps the reply as its child. When the reply finishes, the QtAbruf records the HTTP status and
 * calls abschliessen with either the body or a German error text from fehlerText. abbrechen sets a
 * flag before aborting, so the finished handler can report a cancel instead of the abort's own
 * error.
 */
#include "http_network.h"

#include "core/program_state.h"

#include <QNetworkDiskCache>
#include <QNetworkInformation>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QPointer>

namespace kb {

QString BenutzerAgent() { return ProduktName + QLatin1Char('/') + VersionText; }

namespace {

// Qt's texts are English and name no cause a player understands; these say what happened.
QString fehlerText(const QNetworkReply& antwort) {
    const QUrl& url = antwort.url();
    // A file URL has no host, so the message then shows the whole URL instead.
    const QString server = url.host().isEmpty() ? url.toDisplayString() : url.host();
    switch (antwort.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Der Server \"%1\" hat die Verbindung abgelehnt.").arg(server);
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Der Server \"%1\" wurde nicht gefunden.").arg(server);
    // OperationCanceled is the transfer timeout here: a cancel by the user is told apart before.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("Der Server \"%1\" antwortet nicht.").arg(server);
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Der Server \"%1\" hat die Verbindung vorzeitig beendet.").arg(server);
    case QNetworkReply::ContentNotFoundError:
        // This text names the last path segment, not the server: ".../daten/liste.csv" gives
        // "liste.csv".
        return QStringLiteral("Die Datei \"%1\" gibt es auf dem Server nicht (Fehler 404).")
            .arg(url.fileName());
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("Die sichere Verbindung zum Server \"%1\" kam nicht zustande.").arg(server);
    // All five proxy errors share one text that names no server.
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("Der Proxy-Server ist nicht erreichbar.");
    default:
        break;
    }
    // For errors not listed above, the HTTP status decides the text; it reads 0 when no HTTP
    // answer came, and then Qt's errorString is shown.
    const int status = antwort.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400)
        return QStringLiteral("Der Server meldet den Fehler %1.").arg(status);
    return QStringLiteral("Der Download ist gescheitert (%1).").arg(antwort.errorString());
}

// Wraps one QNetworkReply and turns its finished signal into a single abschliessen call.
class QtAbruf final : public Abruf {
public:
    QtAbruf(QNetworkAccessManager& nam, const QUrl& url, int zeitlimit) {
        QNetworkRequest anfrage(url);
        // Redirects are followed, except those that would go from HTTPS down to HTTP.
        anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        // Never answered from a cache, so each fetch sees what the server holds now.
        anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        // Qt aborts the transfer when no data arrives for zeitlimit milliseconds. The value is
        // copied here, so a later zeitlimitSetzen only affects new fetches.
        anfrage.setTransferTimeout(zeitlimit);
        anfrage.setHeader(QNetworkRequest::UserAgentHeader, BenutzerAgent());
        m_antwort = nam.get(anfrage);
        // As a child, the reply is deleted together with the Abruf.
        m_antwort->setParent(this);
        connect(m_antwort, &QNetworkReply::downloadProgress, this, &Abruf::fortschritt);
        connect(m_antwort, &QNetworkReply::finished, this, [this] {
            // The status is stored before the branches, so status() is filled on failure too.
            const int status = m_antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            statusSetzen(status);
            // The cancel flag is checked first because abort() also produces
            // OperationCanceledError, which fehlerText would describe as a server that does not
            // answer.
            if (m_abgebrochen) {
                abschliessen(false, {}, QStringLiteral("Der Download wurde abgebrochen."));
            } else if (m_antwort->error() != QNetworkReply::NoError) {
                abschliessen(false, {}, fehlerText(*m_antwort));
            } else if (status >= 400) {
                abschliessen(false, {}, QStringLiteral("Der Server meldet den Fehler %1.").arg(status));
            } else {
                abschliessen(true, m_antwort->readAll(), {});
            }
        });
    }
    // The flag is set before abort() so that the finished handler, which can run during abort(),
    // sees the cancel. A reply that has already finished is left alone.
    void abbrechen() override {
        m_abgebrochen = true;
        if (m_antwort && m_antwort->isRunning())
            m_antwort->abort();
    }

private:
    // The QPointer turns null once the reply is gone, which abbrechen relies on.
    QPointer<QNetworkReply> m_antwort;
    bool m_abgebrochen = false;
};

} // namespace

QtNetwork::QtNetwork() : m_nam(std::make_unique<QNetworkAccessManager>()) {
    // Every request then uses the proxies from the operating system settings.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // If this fails, instance() stays null, and online() treats that as unknown.
    QNetworkInformation::loadDefaultBackend();
}

bool QtNetwork::online() const {
    const QNetworkInformation* info = QNetworkInformation::instance();
    // Without a backend the state is unknown; a failed request reports itself later.
    if (!info || info->reachability() == QNetworkInformation::Reachability::Unknown)
        return true;
    // Only Online counts; Disconnected, Local and Site all give false.
    return info->reachability() == QNetworkInformation::Reachability::Online;
}

// The Abruf has already started its request when it is returned; the caller connects to its
// signals.
Abruf* QtNetwork::holen(const QUrl& url) { return new QtAbruf(*m_nam, url, m_zeitlimit); }

// This drops pooled connections and cached credentials. The disk cache is cleared only if the
// manager has one, and the constructor installs none.
void QtNetwork::cacheLeeren() {
    m_nam->clearAccessCache();
    if (auto* cache = m_nam->cache())
        cache->clear();
}

} // namespace kb
