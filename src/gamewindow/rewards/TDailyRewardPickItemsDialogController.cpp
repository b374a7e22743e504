/*
 * Lets the player choose amounts of the items in the due daily reward and emits the choice as
 * itemsPicked. showDialog finds the reward, builds one TQmlObjectToPick per item and then the
 * view; each amount change makes onAmountChagned recompute the count and weight that the view's
 * properties show. Session and premium storage must both be set before showDialog has an effect.
 * closeDialog discards the selection, but the picked objects stay alive until the view that reads
 * them is gone.
 */
#include "gamewindow/rewards/TDailyRewardPickItemsDialogController.h"

#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "dailyreward/TDailyRewardPickItems.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "dailyreward/TQmlObjectToPick.h"
#include "gamewindow/GamewindowLogging.h"
#include "player/TPlayerData.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "sessioninterface/IGameSession.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QUrl>

#include <exception>
#include <utility>

namespace zarno::gamewindow {

TDailyRewardPickItemsDialogController::TDailyRewardPickItemsDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
{
    // Registered under the name the itemsPicked signal spells out, so that a queued connection can
    // copy the list.
    qRegisterMetaType<zarno::dailyreward::TDailyRewardItemWithCountList>(
        "zarno::dailyreward::TDailyRewardItemWithCountList");
}

TDailyRewardPickItemsDialogController::~TDailyRewardPickItemsDialogController()
{
    // Must come first, while m_ObjectsToPick still holds its references: the view can outlive this
    // controller.
    keepObjectsUntilTheViewIsGone();
    m_AmountConnections.disconnectAll();
    m_PlayerDataConnections.disconnectAll();
}

void TDailyRewardPickItemsDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_PlayerDataConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr) {
        m_PlayerDataConnections.add(connect(pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged, this,
            &TDailyRewardPickItemsDialogController::selectionChanged));
    }
    // Capacity and isTooHeavy depend on the session, so the view has to read them again.
    Q_EMIT selectionChanged();
}

void TDailyRewardPickItemsDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

uint TDailyRewardPickItemsDialogController::totalPickCount() const
{
    return m_pReward ? m_pReward->pickCount : 0;
}

uint TDailyRewardPickItemsDialogController::pickCountLeft() const
{
    const uint Total = totalPickCount();
    // The subtraction is unsigned: with 5 allowed and 7 picked it would wrap to a huge number, so
    // the result stops at 0.
    return m_CurrentPickCount > Total ? 0 : Total - m_CurrentPickCount;
}

QString TDailyRewardPickItemsDialogController::capacity() const
{
    return zarno::dailyreward::formatOunces(freeCapacity());
}

QString TDailyRewardPickItemsDialogController::currentTotalWeight() const
{
    return zarno::dailyreward::formatOunces(m_CurrentTotalWeight);
}

bool TDailyRewardPickItemsDialogController::isTooHeavy() const
{
    // A weight equal to the free capacity still fits. Without a session nothing counts as too
    // heavy, although freeCapacity then returns 0.
    return m_pGameSession != nullptr && freeCapacity() < m_CurrentTotalWeight;
}

void TDailyRewardPickItemsDialogController::showDialog()
{
    // dueReward dereferences both pointers without a check and relies on this one.
    if (!m_pGameSession || !m_pPremiumTimeStorage) {
        return;
    }
    const auto pReward = dueReward();
    if (!pReward) {
        return;
    }
    if (m_pDialogItem != nullptr) {
        closeDialog();
    }
    // Runs even when no view was open, so that the model starts empty and rows never add up over
    // two openings.
    forgetSelection();
    m_pReward = pReward;
    const auto pInfos = m_pGameSession->getObjectAppearanceInstanceInfoStorage();
    for (const auto& Item : m_pReward->items) {
        // Without the info storage the item is still offered, with no name and a weight of 0.
        const qint32 Weight = pInfos ? pInfos->weight(Item) : 0;
        const QString Name = pInfos ? pInfos->name(Item) : QString();
        auto pObject
            = std::make_shared<zarno::dailyreward::TQmlObjectToPick>(Name, static_cast<quint32>(Weight), Item.typeId);
        m_AmountConnections.add(connect(pObject.get(), &zarno::dailyreward::TQmlObjectToPick::amountChanged, this,
            &TDailyRewardPickItemsDialogController::onAmountChagned));
        // The model holds plain pointers and m_ObjectsToPick owns the objects. The append comes
        // before the move, which would leave pObject null.
        m_ObjectToPickModel.append(pObject.get());
        m_ObjectsToPick.push_back(std::move(pObject));
    }
    Q_EMIT selectionChanged();
    // The view is built only now because objectToPickModel and totalPickCount are CONSTANT
    // properties: reward and model have to be complete before it reads them. A failure to build it
    // is logged and does not reach the caller.
    try {
        if (m_pQmlEngine) {
            createDialogItem();
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "the pick-items dialog cannot show its view:" << Error.what();
    }
    TDialogControllerBase::showDialog();
}

void TDailyRewardPickItemsDialogController::closeDialog()
{
    // Has to precede forgetSelection, which empties the vector whose references are copied here.
    keepObjectsUntilTheViewIsGone();
    TDialogControllerBase::closeDialog();
    forgetSelection();
}

void TDailyRewardPickItemsDialogController::keepObjectsUntilTheViewIsGone()
{
    // The view is deleted later, and its rows read their objects as long as they exist: the objects are released
    // only after the view has gone.
    QCoreApplication* pApplication = QCoreApplication::instance();
    if (m_pDialogItem == nullptr || pApplication == nullptr || m_ObjectsToPick.empty()) {
        return;
    }
    // The lambda does nothing but hold a copy of the shared pointers. The application is the
    // context rather than this controller, so the connection outlives the controller, and the
    // queued call releases the objects from the event loop after the view's destroyed signal.
    connect(
        m_pDialogItem, &QObject::destroyed, pApplication, [ShownObjects = m_ObjectsToPick] { static_cast<void>(ShownObjects); },
        Qt::QueuedConnection);
}

void TDailyRewardPickItemsDialogController::forgetSelection()
{
    m_pReward.reset();
    m_AmountConnections.disconnectAll();
    m_ObjectToPickModel.clear();
    m_ObjectsToPick.clear();
    m_CurrentPickCount = 0;
    m_CurrentTotalWeight = 0;
}

void TDailyRewardPickItemsDialogController::closeButtonClicked()
{
    closeDialog();
}

void TDailyRewardPickItemsDialogController::okButtonClicked()
{
    if (!m_pReward) {
        return;
    }
    zarno::dailyreward::TDailyRewardItemWithCountList Picked;
    // Objects and reward items run in parallel, as showDialog adds one object per item in the same
    // order. Amounts of 2, 0 and 3 thus give two entries, for the first and the third item.
    for (std::size_t Index = 0; Index < m_ObjectsToPick.size() && Index < m_pReward->items.size(); ++Index) {
        const uint Amount = m_ObjectsToPick[Index]->amount();
        if (Amount != 0) {
            Picked.push_back({ m_pReward->items[Index], static_cast<quint8>(Amount) });
        }
    }
    Q_EMIT itemsPicked(Picked);
    // Closing comes last because it resets the reward and the objects that the loop above reads.
    closeDialog();
}

void TDailyRewardPickItemsDialogController::onAmountChagned()
{
    // Summed afresh over all objects, so it does not matter which one changed: 2 pieces of weight
    // 500 and 1 of weight 300 give a count of 3 and a weight of 1300.
    quint8 Count = 0;
    quint32 Weight = 0;
    for (const auto& pObject : m_ObjectsToPick) {
        Count = static_cast<quint8>(Count + pObject->amount());
        Weight += pObject->amount() * pObject->weight();
    }
    m_CurrentPickCount = Count;
    m_CurrentTotalWeight = Weight;
    Q_EMIT selectionChanged();
}

void TDailyRewardPickItemsDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/DailyRewardPickItemsDialog.qml")));
}

std::shared_ptr<zarno::dailyreward::TDailyRewardPickItems> TDailyRewardPickItemsDialogController::dueReward() const
{
    const auto pStorage = m_pGameSession->getDailyRewardStorage();
    if (!pStorage) {
        return nullptr;
    }
    const auto Sets = pStorage->getDailyRewards();
    const std::size_t Position = pStorage->getNextDailyRewardPosition();
    // The position is an index into the reward sets; one past the last set means that no reward is
    // due.
    if (Position >= Sets.size()) {
        return nullptr;
    }
    const auto& pReward = m_pPremiumTimeStorage->isPremium() ? Sets[Position].premiumReward : Sets[Position].freeReward;
    // Null for a reward of another type, which makes showDialog return without opening.
    return std::dynamic_pointer_cast<zarno::dailyreward::TDailyRewardPickItems>(pReward);
}

quint32 TDailyRewardPickItemsDialogController::freeCapacity() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? static_cast<quint32>(pPlayerData->getFreeCapacity()) : 0;
}

} // namespace zarno::gamewindow
