#pragma once

#include "network.h"

#include <QNetworkAccessManager>

#include <memory>

namespace kb {

// "Kugelblick/1.7.0.0": servers see which program asks.
QString BenutzerAgent();

// HTTP(S) and file URLs through Qt Network with the system proxy. Needs no window system, so the
// command-line program uses it too.
class QtNetwork final : public Network {
public:
    QtNetwork();
    bool online() const override;
    Abruf* holen(const QUrl& url) override;
    void cacheLeeren() override;
    void zeitlimitSetzen(int millisekunden) override { m_zeitlimit = millisekunden; }

private:
    std::unique_ptr<QNetworkAccessManager> m_nam;
    int m_zeitlimit = 60000;
};

} // namespace kb
