/*
 * Keeps a map of sidebars by id next to a count per side, and derives ids from those counts:
 * opening adds the next id of a side, closing takes its highest one, so the ids of a side have no
 * gaps. Panels and widgets are placed by giving their item a row number and then a pane as parent.
 * Opening, closing, placing and position changes restart one of two delays, whose end emits the
 * matching configuration signal. A sidebar's destruction is passed on to the panels and widgets
 * connected to it.
 */
#include "gamewindow/sidebars/TSidebarManager.h"

#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/sidebars/TSidebarController.h"
#include "gamewindow/sidebars/TSidebarPanelControllerBase.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"
#include "qmlcomponents/services/TSoundHelperService.h"

#include <QVariant>

#include <exception>

namespace zarno::gamewindow {

namespace {

// Restarts at 0, 40 and 90 ms lead to one announcement at about 190 ms.
constexpr int SidebarConfigurationDelayMs = 100;

} // namespace

TSidebarManager::TSidebarManager(QQmlEngine* pQmlEngine, QQuickItem* pRightSidebarPlaceholder,
    QQuickItem* pRightSidebarManagerItem, QQuickItem* pLeftSidebarPlaceholder, QQuickItem* pLeftSidebarManagerItem)
    : QObject(nullptr)
    , m_PanelConfigurationChangedDelay(SidebarConfigurationDelayMs)
    , m_WidgetConfigurationChangedDelay(SidebarConfigurationDelayMs)
    , m_pQmlEngine(pQmlEngine)
    , m_pRightSidebarPlaceholder(pRightSidebarPlaceholder)
    , m_pRightSidebarManagerItem(pRightSidebarManagerItem)
    , m_pLeftSidebarPlaceholder(pLeftSidebarPlaceholder)
    , m_pLeftSidebarManagerItem(pLeftSidebarManagerItem)
    , m_NumberOfSidebars { { ESidebarPosition::RIGHT, 0 }, { ESidebarPosition::LEFT, 0 } }
{
    // The number of sidebars may cross a queued connection on its way to the client window.
    qRegisterMetaType<size_t>("size_t");
    // Both connections are kept in m_Connections, so that the destructor can cut them before it
    // closes the sidebars.
    m_Connections.add(connect(&m_PanelConfigurationChangedDelay, &::shared::TClockDebounce::settled, this,
        &TSidebarManager::panelConfigurationChanged));
    m_Connections.add(connect(&m_WidgetConfigurationChangedDelay, &::shared::TClockDebounce::settled, this,
        &TSidebarManager::widgetConfigurationChanged));

    // The signals sent from here find no outside listener yet, so whoever creates the manager has
    // to read the number of sidebars afterwards.
    setNumberOfSidebars(ESidebarPosition::RIGHT, 1);
    // Comes last, so that the QML items see a manager that already has its first sidebar, and
    // never get a pointer to one whose constructor threw.
    setManagerItemsController(this);
}

TSidebarManager::~TSidebarManager()
{
    // The announcements are silenced first; closing the sidebars below would otherwise count as a
    // change of the layout.
    m_Connections.disconnectAll();
    m_PanelConfigurationChangedDelay.stop();
    m_WidgetConfigurationChangedDelay.stop();
    // The items may outlive the manager and must not keep a pointer to it.
    setManagerItemsController(nullptr);
    // Emptied through a local map: code that reacts to a sidebar's destruction and looks at
    // sidebars() finds an empty map, not one that is halfway through clear().
    TSidebars ClosedSidebars;
    ClosedSidebars.swap(m_Sidebars);
    ClosedSidebars.clear();
}

void TSidebarManager::setClock(const std::shared_ptr<::shared::IClockService>& pClock)
{
    m_PanelConfigurationChangedDelay.setClock(pClock);
    m_WidgetConfigurationChangedDelay.setClock(pClock);
}

bool TSidebarManager::canOpenSidebar() const
{
    // The width starts at 0, so this is false until onUnusedWidthChanged reports enough: 175 is
    // too little, 176 will do.
    return m_UnusedWidth >= SidebarWidth;
}

bool TSidebarManager::canCloseRightSidebar() const
{
    return numberOfSidebars(ESidebarPosition::RIGHT) > 1;
}

bool TSidebarManager::canCloseLeftSidebar() const
{
    return numberOfSidebars(ESidebarPosition::LEFT) > 0;
}

void TSidebarManager::addPanel(TSidebarPanelControllerBase* pPanel)
{
    if (m_Sidebars.empty() || pPanel == nullptr) {
        return;
    }
    // A unique connection makes it harmless to add the same panel again: one position change still
    // restarts the delay once.
    connect(pPanel, &TSidebarPanelControllerBase::positionInSidebarChanged, &m_PanelConfigurationChangedDelay,
        &::shared::TClockDebounce::restart, Qt::UniqueConnection);
    const std::shared_ptr<TSidebarController>& pSidebar = m_Sidebars.at(0);
    connect(pSidebar.get(), &QObject::destroyed, pPanel, &TSidebarPanelControllerBase::onSidebarDestroyed,
        Qt::UniqueConnection);
    if (QQuickItem* pPanelItem = pPanel->panelQuickItem(); pPanelItem != nullptr) {
        // Set before the parent, so that the item already has its row when the pane receives it.
        pPanelItem->setProperty("identifier", pSidebar->takeNextPanelIdentifier());
        pPanelItem->setParentItem(pSidebar->upperPane());
        // Unlike a widget's item, a panel's item also gets the pane as its QObject parent, so the
        // pane deletes it when it goes; the panel controller notices that and forgets the item.
        pPanelItem->setParent(pSidebar->upperPane());
    }
    m_PanelConfigurationChangedDelay.restart();
}

void TSidebarManager::movePanelToEnd(TSidebarPanelControllerBase* pPanel)
{
    const auto Found = m_Sidebars.find(0);
    if (Found == m_Sidebars.end() || pPanel == nullptr || pPanel->panelQuickItem() == nullptr) {
        return;
    }
    // The new number is higher than those given before. With panels A, B, C at 1, 2, 3, calls for
    // C, A, B give them 4, 5, 6 and so the order C, A, B.
    pPanel->panelQuickItem()->setProperty("identifier", Found->second->takeNextPanelIdentifier());
}

bool TSidebarManager::isValidSidebarId(TSidebarID SidebarId) const
{
    // With two right sidebars 0 and 1 are valid, while 2 to 99 fall through to the next check and
    // are refused.
    if (SidebarId < numberOfSidebars(ESidebarPosition::RIGHT)) {
        return true;
    }
    if (SidebarId < FirstLeftSidebarId) {
        return false;
    }
    // The sum is an int and cannot wrap at 255. With one left sidebar 100 is valid and 101 is not.
    return SidebarId < FirstLeftSidebarId + numberOfSidebars(ESidebarPosition::LEFT);
}

void TSidebarManager::addWidgetToSidebar(TSidebarID SidebarId, TSidebarWidgetControllerBase* pWidget)
{
    if (SidebarId != NoSidebarId && isValidSidebarId(SidebarId)) {
        addWidget(SidebarId, pWidget);
    } else {
        addWidgetToFreeSidebar(pWidget);
    }
}

void TSidebarManager::addWidgetToFreeSidebar(TSidebarWidgetControllerBase* pWidget)
{
    zarno::qmlcomponents::TSoundHelperService::instance()->playSound(
        zarno::qmlcomponents::TSoundHelperService::OPEN_DIALOG_OR_WIDGET);
    if (m_Sidebars.empty() || pWidget == nullptr) {
        return;
    }
    const int NeededHeight = pWidget->initialHeight();
    // The highest id of a side is its innermost sidebar: two left ones make 101 the fallback, no
    // left and two right ones make it 1.
    const uint8_t LeftCount = numberOfSidebars(ESidebarPosition::LEFT);
    // Without room anywhere the widget goes next to the game view, where the player looks first.
    TSidebarID TargetId = LeftCount > 0 ? static_cast<TSidebarID>(FirstLeftSidebarId + LeftCount - 1)
                                        : static_cast<TSidebarID>(numberOfSidebars(ESidebarPosition::RIGHT) - 1);
    // The map is walked by ascending id, so right sidebars are tried before left ones. For a
    // height of 300 and free heights of 200 in 0, 350 in 1 and 500 in 100, sidebar 1 is taken.
    for (const auto& [SidebarId, pSidebar] : m_Sidebars) {
        if (pSidebar->remainingHeight() >= NeededHeight) {
            TargetId = SidebarId;
            break;
        }
    }
    addWidget(TargetId, pWidget);
}

void TSidebarManager::addWidget(TSidebarID SidebarId, TSidebarWidgetControllerBase* pWidget)
{
    // This check also protects the at() below, which throws for an id that is not in the map.
    if (!isValidSidebarId(SidebarId) || pWidget == nullptr) {
        return;
    }
    // Unique: a widget that moves comes through here once per move.
    connect(pWidget, &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar, this,
        &TSidebarManager::onWidgetWantsToMoveToSidebar, Qt::UniqueConnection);
    connect(pWidget, &TSidebarWidgetControllerBase::widgetDragChanged, this, &TSidebarManager::onWidgetDragChanged,
        Qt::UniqueConnection);
    connect(pWidget, &TSidebarWidgetControllerBase::positionInSidebarChanged, &m_WidgetConfigurationChangedDelay,
        &::shared::TClockDebounce::restart, Qt::UniqueConnection);

    const std::shared_ptr<TSidebarController>& pSidebar = m_Sidebars.at(SidebarId);
    // Tied to this one sidebar; removeWidget cuts the connection again when the widget moves on.
    connect(pSidebar.get(), &QObject::destroyed, pWidget, &TSidebarWidgetControllerBase::onSidebarDestroyed,
        Qt::UniqueConnection);
    if (QQuickItem* pWidgetItem = pWidget->widgetQuickItem(); pWidgetItem != nullptr) {
        pWidgetItem->setProperty("identifier", pSidebar->takeNextWidgetIdentifier());
        // The widget knows its sidebar before its item shows up in the pane, so code that runs on
        // the change of parent reads the new id.
        pWidget->setSidebarId(SidebarId);
        // The widget controller stays the item's owner; the sidebar only shows it.
        pWidgetItem->setParentItem(pSidebar->lowerPane());
    }
    m_WidgetConfigurationChangedDelay.restart();
}

void TSidebarManager::setNumberOfSidebars(ESidebarPosition Position, uint8_t Count)
{
    if (numberOfSidebars(Position) == Count) {
        return;
    }
    while (numberOfSidebars(Position) < Count) {
        openSidebar(Position);
    }
    while (numberOfSidebars(Position) > Count) {
        const uint8_t CountBefore = numberOfSidebars(Position);
        closeLastSidebar(Position);
        // If the map had no entry for the last id, the count would stay the same and the loop
        // would never end.
        if (numberOfSidebars(Position) == CountBefore) {
            break;
        }
    }
    // Sent once for the whole change, however many sidebars were opened or closed.
    Q_EMIT numberOfSidebarsChanged(totalNumberOfSidebars());
    Q_EMIT sidebarMangerOptionsChanged();
}

uint8_t TSidebarManager::numberOfSidebars(ESidebarPosition Position) const
{
    // Uses find because operator[] would insert an entry and is not available in a const method.
    const auto Found = m_NumberOfSidebars.find(Position);
    return Found != m_NumberOfSidebars.end() ? Found->second : 0;
}

size_t TSidebarManager::totalNumberOfSidebars() const
{
    return m_Sidebars.size();
}

void TSidebarManager::openAdditionalSidebar(const QString& Position)
{
    // Called from a button's click: nothing may leave towards the event loop.
    try {
        openSidebar(positionFromName(Position));
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Could not open a sidebar:" << Error.what();
        return;
    }
    Q_EMIT numberOfSidebarsChanged(totalNumberOfSidebars());
    // The button columns enable their remove button from these options.
    Q_EMIT sidebarMangerOptionsChanged();
}

void TSidebarManager::closeSidebarClosestToGamewindow(const QString& Position)
{
    const ESidebarPosition Side = positionFromName(Position);
    // The first right sidebar holds the panels and never closes.
    const uint8_t KeptOpen = Side == ESidebarPosition::RIGHT ? 1 : 0;
    // One right sidebar gives 1 <= 1 and stays; one left sidebar gives 1 <= 0, which is false, and
    // closes.
    if (numberOfSidebars(Side) <= KeptOpen) {
        return;
    }
    closeLastSidebar(Side);
    Q_EMIT numberOfSidebarsChanged(totalNumberOfSidebars());
    Q_EMIT sidebarMangerOptionsChanged();
}

void TSidebarManager::onUnusedWidthChanged(int UnusedWidth)
{
    if (m_UnusedWidth == UnusedWidth) {
        return;
    }
    m_UnusedWidth = UnusedWidth;
    Q_EMIT sidebarMangerOptionsChanged();
}

void TSidebarManager::onWidgetWantsToMoveToSidebar(
    TSidebarID TargetSidebarId, TSidebarWidgetControllerBase* pWidgetToMove)
{
    // Checked before anything is taken out, so a bad target leaves the widget where it is.
    if (!isValidSidebarId(TargetSidebarId) || pWidgetToMove == nullptr) {
        return;
    }
    for (const auto& Entry : m_Sidebars) {
        if (Entry.second->removeWidget(pWidgetToMove)) {
            disconnect(pWidgetToMove, &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar, this,
                &TSidebarManager::onWidgetWantsToMoveToSidebar);
            // If the target is the sidebar the widget came from, it returns there with a higher
            // row number, that is, at the end. addWidget also restores the connection cut above.
            addWidgetToSidebar(TargetSidebarId, pWidgetToMove);
            return;
        }
    }
}

void TSidebarManager::onWidgetDragChanged(TSidebarID StartSidebarId, bool IsDragging)
{
    for (const auto& [SidebarId, pSidebar] : m_Sidebars) {
        // With 0, 1 and 100 open, a drag that starts in 1 makes 0 and 100 accept drops. The end of
        // the drag turns it off for all of them.
        pSidebar->setAcceptsWidgetDrops(SidebarId != StartSidebarId && IsDragging);
    }
}

void TSidebarManager::enqueuePanelConfigurationChangedToBeEmitted()
{
    m_PanelConfigurationChangedDelay.restart();
}

void TSidebarManager::enqueueWidgetConfigurationChangedToBeEmitted()
{
    m_WidgetConfigurationChangedDelay.restart();
}

ESidebarPosition TSidebarManager::positionFromName(const QString& Position)
{
    // Any text other than "left", in whatever case, means the right side.
    return Position.compare(QStringLiteral("left"), Qt::CaseInsensitive) == 0 ? ESidebarPosition::LEFT
                                                                              : ESidebarPosition::RIGHT;
}

QQuickItem* TSidebarManager::placeholderOf(ESidebarPosition Position) const
{
    // Null once the placeholder is gone; the sidebar then starts with a height of 0.
    return Position == ESidebarPosition::LEFT ? m_pLeftSidebarPlaceholder.data() : m_pRightSidebarPlaceholder.data();
}

TSidebarID TSidebarManager::nextSidebarIdOf(ESidebarPosition Position) const
{
    const uint8_t Count = numberOfSidebars(Position);
    // The ids of a side are contiguous, so the count is also the next free offset: two open left
    // sidebars give 102.
    return Position == ESidebarPosition::LEFT ? static_cast<TSidebarID>(FirstLeftSidebarId + Count) : Count;
}

void TSidebarManager::openSidebar(ESidebarPosition Position)
{
    const TSidebarID SidebarId = nextSidebarIdOf(Position);
    // The right side of an assignment is evaluated first since C++17, so a constructor that throws
    // leaves no empty entry in the map, and the count below is not raised.
    m_Sidebars[SidebarId] = std::make_shared<TSidebarController>(SidebarId, m_pQmlEngine, placeholderOf(Position));
    ++m_NumberOfSidebars[Position];
    m_WidgetConfigurationChangedDelay.restart();
}

void TSidebarManager::closeLastSidebar(ESidebarPosition Position)
{
    const uint8_t Count = numberOfSidebars(Position);
    if (Count > 0) {
        // The inverse of nextSidebarIdOf: with two open it gives 101 on the left and 1 on the
        // right.
        const TSidebarID LastId = Position == ESidebarPosition::LEFT
            ? static_cast<TSidebarID>(FirstLeftSidebarId + Count - 1)
            : static_cast<TSidebarID>(Count - 1);
        const auto Found = m_Sidebars.find(LastId);
        if (Found != m_Sidebars.end()) {
            // Released only once the map is consistent again: the widgets and panels in it close on its
            // destruction and their owners may look at the sidebars while they do.
            const std::shared_ptr<TSidebarController> pClosedSidebar = std::move(Found->second);
            m_Sidebars.erase(Found);
            --m_NumberOfSidebars[Position];
            m_WidgetConfigurationChangedDelay.restart();
            return;
        }
    }
    m_WidgetConfigurationChangedDelay.restart();
}

void TSidebarManager::setManagerItemsController(QObject* pController)
{
    // Either item may be gone already, in which case its QPointer yields null and it is skipped.
    for (QQuickItem* pItem : { m_pRightSidebarManagerItem.data(), m_pLeftSidebarManagerItem.data() }) {
        if (pItem != nullptr) {
            pItem->setProperty("controller", QVariant::fromValue(pController));
        }
    }
}

} // namespace zarno::gamewindow
