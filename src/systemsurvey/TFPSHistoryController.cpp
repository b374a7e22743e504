/*
 * Hands the collected frame rate samples to the uploader together with the renderer number, then
 * empties the history so the next upload carries only newer samples.
 */
#include "systemsurvey/TFPSHistoryController.h"

#include "systemsurvey/TFPSHistory.h"
#include "systemsurvey/TFPSHistoryUploader.h"

namespace systemsurvey {

TFPSHistoryController::TFPSHistoryController(std::shared_ptr<TFPSHistoryUploader> pUploader,
    std::shared_ptr<TFPSHistory> pHistory, int Renderer, QObject* pParent)
    : QObject(pParent)
    , m_pUploader(std::move(pUploader))
    , m_pHistory(std::move(pHistory))
    , m_Renderer(Renderer)
{
}

TFPSHistoryController::~TFPSHistoryController() = default;

void TFPSHistoryController::uploadHistoryAndClearIt()
{
    // Without samples the uploader is not called at all.
    if (m_pHistory->getEntryCount() == 0) {
        return;
    }
    m_pUploader->uploadHistory(*m_pHistory, m_Renderer);
    m_pHistory->clear();
}

} // namespace systemsurvey
