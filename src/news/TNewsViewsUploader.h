#pragma once

#include "news/TNewsEntry.h"
#include "shared/net/TJsonDocumentUploaderBase.h"

#include <QUrl>

#include <memory>

namespace zarno::news {

// Tells the client web service which entry the player opened; the replies are not read.
class TNewsViewsUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TNewsViewsUploader(QUrl Url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender);
    ~TNewsViewsUploader() override;

    virtual void sendViewedNews(TNewsEntryID Id);

private:
    QUrl m_Url;
};

std::shared_ptr<TNewsViewsUploader> makeNewsViewsUploader(const QUrl& Url);

} // namespace zarno::news
