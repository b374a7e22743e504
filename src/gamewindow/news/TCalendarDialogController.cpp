#include "gamewindow/news/TCalendarDialogController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TCalendarDialogController::TCalendarDialogController(std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<zarno::news::TEventsStorage> pEventsStorage, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClockService(std::move(pClockService))
    , m_pEventsStorage(std::move(pEventsStorage))
{
}

TCalendarDialogController::~TCalendarDialogController() = default;

void TCalendarDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TCalendarDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/CalendarDialog.qml")));
}

} // namespace zarno::gamewindow
