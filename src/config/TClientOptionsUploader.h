#pragma once

#include <QUrl>

#include <memory>

class QByteArray;
class QString;

namespace shared {
class TJsonDocumentUploaderBase;
}

namespace zarno::config {

// Sends the player's client options once to the tracking web service.
class TClientOptionsUploader
{
public:
    explicit TClientOptionsUploader(const QUrl& Url);
    ~TClientOptionsUploader();

    // Options is the compressed, base64-encoded options document; only the first call sends.
    void upload(const QString& Account, const QByteArray& Options);

private:
    QUrl m_Url;
    std::shared_ptr<::shared::TJsonDocumentUploaderBase> m_pUploader;
    bool m_Sent = false;
};

} // namespace zarno::config
