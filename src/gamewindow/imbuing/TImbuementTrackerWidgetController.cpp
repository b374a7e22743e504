/*
 * Ties the imbuement tracker widget to a game session: it copies the session's imbued objects into
 * the proxy's source model, applies the stored widget size and offers the context menus for
 * objects and filter switches. connectToGameSession() is the hub, replacing the connections, the
 * session and the options in one go. A filter switch is written to the options and not to the
 * proxy, which filters again when the options report a change. The countdown advances only when
 * updateImbuedObjects() is called.
 */
#include "gamewindow/imbuing/TImbuementTrackerWidgetController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/imbuing/TImbuedObjectsSortFilterProxyModel.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"
#include "config/widgets/TImbuementTrackerWidgetOptions.h"
#include "container/TContainerGameActionProvider.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "imbuing/TImbuementDurationsStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/GameActionSelection.h"
#include "sessioninterface/IGameSession.h"
#include <vector>

namespace zarno::gamewindow {

namespace {

const QUrl ImbuementTrackerWidgetDocument(QStringLiteral("qrc:/qml/ImbuementTrackerWidget.qml"));
constexpr const char* ImbuementTrackerWidgetName = "Imbuement tracker";
// Look, inspect, the cyclopedia and the loot containers' dialog, in this order.
const std::vector<int> ImbuedObjectActionTypes { input::GAMEACTION_Look, input::GAMEACTION_InspectObject,
    input::GAMEACTION_OpenCyclopedia, input::GAMEACTION_OpenManageLootContainer };

// Keeps a failure in one action from leaving the slot: a std::exception is logged with the name of
// the action and dropped. Exceptions of other types still pass through.
template <typename TCall> void guardedImbuementTrackerCall(const char* pWhat, TCall&& Call)
{
    try {
        std::forward<TCall>(Call)();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Imbuement tracker:" << pWhat << "failed:" << Error.what();
    }
}

} // namespace

TImbuementTrackerWidgetController::TImbuementTrackerWidgetController(
    QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine, TImbuedObjectsSortFilterProxyModel* pProxyModel)
    : TSidebarWidgetControllerBase(ImbuementTrackerWidgetDocument, pGameWindowQuickItem, pQmlEngine)
    , m_pProxyModel(pProxyModel ? pProxyModel : new TImbuedObjectsSortFilterProxyModel())
{
    // Makes the controller the owner of the proxy, whether it was passed in or created here, so a
    // caller must not delete a proxy it handed over.
    m_pProxyModel->setParent(this);
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TImbuementTrackerWidgetController::~TImbuementTrackerWidgetController()
{
    // Comes first, so that no signal of the session starts an update while the widget is being
    // taken down.
    m_GameSessionConnections.disconnectAll();
    // The view's list must let go of the proxy before the proxy goes.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
    }
    // The proxy is still alive here, since child objects are deleted by the QObject base after
    // this body has run.
    m_pProxyModel->imbuedObjectsModel().setRows({});
}

QObject* TImbuementTrackerWidgetController::imbuedObjectsModel() const
{
    return m_pProxyModel;
}

void TImbuementTrackerWidgetController::updateImbuedObjects(::shared::TMilliseconds Now)
{
    m_pProxyModel->imbuedObjectsModel().updateRemainingTimes(Now);
}

void TImbuementTrackerWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The old session's connections and options go before the new session is stored. With a null
    // session it stays at that, and the proxy falls back to default options.
    m_GameSessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        if (const auto pDurations = m_pGameSession->getImbuementDurationsStorage()) {
            m_GameSessionConnections.add(
                connect(pDurations.get(), &zarno::imbuing::TImbuementDurationsStorage::imbuedObjectsChanged, this,
                    &TImbuementTrackerWidgetController::onImbuedObjectsChanged));
        }
        // May be empty even with a session; the later steps therefore test it again.
        m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
        if (m_pSidebarOptions) {
            m_GameSessionConnections.add(
                connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::imbuementTrackerWidgetOptionsChanged,
                    this, &TImbuementTrackerWidgetController::onWidgetOptionsChanged));
        }
        // Loading a character's configuration can bring another widget size, so it is applied
        // again then.
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
            m_GameSessionConnections.add(connect(pConfiguration.get(),
                &zarno::config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                &TImbuementTrackerWidgetController::onWidgetOptionsChanged));
        }
        // The signals connected above report later changes only, so the current options are
        // applied once by hand.
        onWidgetOptionsChanged();
    }
    // Also done with empty options, so that the proxy does not go on filtering by those of the
    // previous session.
    m_pProxyModel->setSidebarOptions(m_pSidebarOptions);
    if (m_pSidebarOptions) {
        // Lasts as long as both objects: any change of the entry filters again.
        connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::imbuementTrackerWidgetOptionsChanged,
            m_pProxyModel, &TImbuedObjectsSortFilterProxyModel::onOptionsChanged, Qt::UniqueConnection);
    }
    // Setting the options does not filter by itself, so this must follow it, also when the session
    // or its options are gone.
    m_pProxyModel->onOptionsChanged();
}

void TImbuementTrackerWidgetController::onImbuedObjectsChanged()
{
    guardedImbuementTrackerCall("taking the imbued objects", [this] {
        if (!m_pGameSession) {
            return;
        }
        if (const auto pDurations = m_pGameSession->getImbuementDurationsStorage()) {
            const auto& Objects = pDurations->imbuedObjects();
            // The model gets its own copy of the rows, so its countdown does not touch the
            // storage's objects. Each report replaces all rows and with them the times counted
            // down so far.
            m_pProxyModel->imbuedObjectsModel().setRows(
                std::vector<zarno::imbuing::TImbuedObjectInformation>(Objects.begin(), Objects.end()));
        }
    });
}

void TImbuementTrackerWidgetController::onObjectClicked(
    int SlotIDRaw, int /*MouseButtonRaw*/, int /*KeyboardModifiersRaw*/)
{
    guardedImbuementTrackerCall("offering the object's actions", [this, SlotIDRaw] {
        const auto pMenu = TContextMenuController::instance();
        // Without a session there is no provider, and the click is ignored.
        const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
        if (!pMenu || !pProvider) {
            return;
        }
        const auto Offered = pProvider->inventorySlotActions(static_cast<quint32>(SlotIDRaw));
        // Out of all actions offered for the slot, only the types listed in
        // ImbuedObjectActionTypes reach the menu.
        pMenu->buildEntriesForGameActions(
            zarno::input::selectGameActionsByType(Offered, ImbuedObjectActionTypes), {}, {}, {});
    });
}

// The pointer to member names the switch to flip, so one method serves all four menu entries.
void TImbuementTrackerWidgetController::invertOption(bool zarno::config::TImbuementTrackerWidgetOptions::*pSwitch)
{
    guardedWidgetOptionsCall(ImbuementTrackerWidgetName, "switching a filter", [this, pSwitch] {
        if (!m_pSidebarOptions) {
            return;
        }
        // Takes the current options, flips one switch and writes the whole set back, which keeps
        // the other switches and the size. The proxy is not called here; it is connected to the
        // options' change signal.
        auto Options = m_pSidebarOptions->getImbuementTrackerWidgetOptions();
        Options.*pSwitch = !(Options.*pSwitch);
        m_pSidebarOptions->setImbuementTrackerWidgetOptions(Options);
    });
}

void TImbuementTrackerWidgetController::optionsContextMenu()
{
    guardedImbuementTrackerCall("showing the options", [this] {
        using TOptions = zarno::config::TImbuementTrackerWidgetOptions;
        const auto pMenu = TContextMenuController::instance();
        if (!pMenu || !m_pSidebarOptions) {
            return;
        }
        // Entries from an earlier use of the menu would otherwise stay in front of the switches.
        pMenu->clearEntries();
        const TOptions Options = m_pSidebarOptions->getImbuementTrackerWidgetOptions();
        // The numbers put into the texts are the hour limits by which the proxy filters: under 1,
        // from 1 to 3, and from 3 on. They have to be changed together with its constants.
        const struct
        {
            QString text;
            bool TOptions::*pSwitch;
        } Switches[] = {
            { qtTrId("imbuementtrackerwidget_show_almoste_gone").arg(1), &TOptions::showAlmostGone },
            { qtTrId("imbuementtrackerwidget_show_used").arg(1).arg(3), &TOptions::showUsed },
            { qtTrId("imbuementtrackerwidget_show_almost_new").arg(3), &TOptions::showAlmostNew },
            { qtTrId("imbuementtrackerwidget_show_without_imbuements"), &TOptions::showEmptySlots },
        };
        for (const auto& Switch : Switches) {
            auto* pEntry = pMenu->addEntry(Switch.text, QString());
            pEntry->setCheckable(true);
            // Shows the state at the time the menu is built.
            pEntry->setChecked(Options.*(Switch.pSwitch));
            const auto pSwitch = Switch.pSwitch;
            // Captures the switch by value, because the table is gone when the entry is triggered.
            // The options are not captured: invertOption() reads them afresh, so a change made
            // since the menu opened is not overwritten.
            connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, pSwitch] { invertOption(pSwitch); });
        }
        pMenu->show();
    });
}

void TImbuementTrackerWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(ImbuementTrackerWidgetName, "saving its options", [this] {
        // Without options there is nowhere to save to, and the size is dropped silently.
        if (m_pSidebarOptions) {
            // The setter takes the complete options, so the stored ones serve as the base and only
            // the widget's size is brought up to date.
            m_pSidebarOptions->setImbuementTrackerWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getImbuementTrackerWidgetOptions(), *this));
        }
    });
}

// Applies the stored height and maximized state only. The filter switches are left out because the
// proxy reads them itself.
void TImbuementTrackerWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(ImbuementTrackerWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getImbuementTrackerWidgetOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

} // namespace zarno::gamewindow
