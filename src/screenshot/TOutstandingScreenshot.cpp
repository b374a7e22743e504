/*
 * Numbers each started grab and repeats its ready signal with that number, so one slot can serve
 * several running grabs and look up the one that finished.
 */
#include "screenshot/TOutstandingScreenshot.h"

#include <atomic>

namespace zarno::screenshot {

namespace {

uint nextOutstandingScreenshotId()
{
    // Atomic, so two threads cannot draw the same number.
    static std::atomic<uint> NextId { 0 };
    return NextId++;
}

} // namespace

TOutstandingScreenshot::TOutstandingScreenshot(
    QSharedPointer<QQuickItemGrabResult> pGrabResult, EScreenshotEvent EventType)
    : m_Id(nextOutstandingScreenshotId())
    , m_pGrabResult(std::move(pGrabResult))
    , m_EventType(EventType)
{
    connect(m_pGrabResult.data(), &QQuickItemGrabResult::ready, this, [this] { Q_EMIT ready(m_Id); });
}

TOutstandingScreenshot::~TOutstandingScreenshot() = default;

} // namespace zarno::screenshot
