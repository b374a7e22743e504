/*
 * Posts the identifier of a viewed entry as a JSON document to the address given at construction:
 * sendViewedNews builds the document and hands it to the inherited upload. The factory gives each
 * uploader a sender of its own.
 */
#include "news/TNewsViewsUploader.h"

#include "news/NewsJson.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"

#include <utility>

namespace zarno::news {

TNewsViewsUploader::TNewsViewsUploader(QUrl Url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender)
    : TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_Url(std::move(Url))
{
}

TNewsViewsUploader::~TNewsViewsUploader() = default;

void TNewsViewsUploader::sendViewedNews(TNewsEntryID Id)
{
    upload(m_Url, createViewedNewsJson(Id));
}

std::shared_ptr<TNewsViewsUploader> makeNewsViewsUploader(const QUrl& Url)
{
    return std::make_shared<TNewsViewsUploader>(Url, std::make_shared<::shared::TJsonDocumentHttpPostSender>());
}

} // namespace zarno::news
