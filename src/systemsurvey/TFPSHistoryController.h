#pragma once

#include <QObject>

#include <memory>

namespace systemsurvey {

class TFPSHistory;
class TFPSHistoryUploader;

// Uploads the collected history and starts a new one.
class TFPSHistoryController : public QObject
{
    Q_OBJECT

public:
    TFPSHistoryController(std::shared_ptr<TFPSHistoryUploader> pUploader, std::shared_ptr<TFPSHistory> pHistory,
        int Renderer, QObject* pParent = nullptr);
    ~TFPSHistoryController() override;

public Q_SLOTS:
    // Entries are dropped whether or not the upload later succeeds.
    void uploadHistoryAndClearIt();

private:
    std::shared_ptr<TFPSHistoryUploader> m_pUploader;
    std::shared_ptr<TFPSHistory> m_pHistory;
    int m_Renderer;
};

} // namespace systemsurvey
