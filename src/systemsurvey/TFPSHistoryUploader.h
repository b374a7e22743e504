#pragma once

#include "shared/net/TJsonDocumentUploaderBase.h"

#include <QUrl>

#include <memory>

namespace systemsurvey {

class TFPSHistory;
class TFPSHistoryToJsonConverter;

// Posts the frame-rate history to its web service; the reply is handled by the base.
class TFPSHistoryUploader : public shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TFPSHistoryUploader(const QUrl& Recipient, QObject* pParent, std::shared_ptr<TFPSHistoryToJsonConverter> pConverter,
        std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender);
    ~TFPSHistoryUploader() override;

    virtual void uploadHistory(const TFPSHistory& History, int Renderer);

private:
    QUrl m_Recipient;
    std::shared_ptr<TFPSHistoryToJsonConverter> m_pConverter;
};

} // namespace systemsurvey
