#include "systemsurvey/TFPSHistoryUploader.h"

#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "systemsurvey/TFPSHistoryToJsonConverter.h"

namespace systemsurvey {

TFPSHistoryUploader::TFPSHistoryUploader(const QUrl& Recipient, QObject* pParent,
    std::shared_ptr<TFPSHistoryToJsonConverter> pConverter,
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender)
    : shared::TJsonDocumentUploaderBase(pParent, std::move(pSender))
    , m_Recipient(Recipient)
    , m_pConverter(std::move(pConverter))
{
}

TFPSHistoryUploader::~TFPSHistoryUploader() = default;

void TFPSHistoryUploader::uploadHistory(const TFPSHistory& History, int Renderer)
{
    m_pSender->send(m_Recipient, m_pConverter->convert(History, Renderer));
}

} // namespace systemsurvey
