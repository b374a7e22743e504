/*
 * Shows the items a character tracks as rows in a QML widget, each with its drops and value.
 * Changes to the configuration, the tracked items or the prices replace all rows through
 * rebuildTrackedItems, while a new drop only updates the rows in place. Menu and dialog input is
 * written to the tracking storage and not to the rows. The rows belong to this controller, and the
 * list is always swapped and announced before old rows are deleted, so that the view does not hold
 * on to deleted objects.
 */
#include "gamewindow/analysers/TLootTrackingWidgetController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/analysers/TQmlTrackedItem.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "sessioninterface/IGameSession.h"

#include <QMetaObject>

#include <algorithm>
#include <exception>

namespace zarno::gamewindow {

namespace {

const QUrl LootTrackingWidgetDocument(QStringLiteral("qrc:/qml/LootTrackingWidget.qml"));
constexpr const char* LootTrackingWidgetName = "Loot tracking";
// Nine digits keep the largest entry, 999999999, below the int limit of 2147483647. With ten
// digits an entry such as 9999999999 would fail in toInt and be ignored.
constexpr unsigned LootTrackingValueDigits = 9;

// Slots and menu entries are reached from Qt's event loop: a failure is logged and the widget stays as it was.
template <typename TCall> void guardedLootTrackingCall(const char* pWhat, TCall&& Call)
{
    try {
        Call();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Loot tracking widget:" << pWhat << "failed:" << Error.what();
    }
}

} // namespace

TLootTrackingWidgetController::TLootTrackingWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(LootTrackingWidgetDocument, pGameWindowQuickItem, pQmlEngine)
    , m_pValueInputDialog(std::make_shared<TGenericEnterTextDialogController>(qtTrId("loottracker_valueinput_caption"),
          qtTrId("loottracker_valueinput_description"), LootTrackingValueDigits, pQmlEngine, pGameWindowQuickItem))
{
    // The entered text is parsed with toInt, which rejects fractions, so the dialog is limited to
    // whole numbers.
    m_pValueInputDialog->setIntOnly(true);
    m_OwnConnections.add(connect(m_pValueInputDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
        &TLootTrackingWidgetController::onAutoTrackLootValueChanged));
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

// The list is emptied and announced before the rows are deleted, so a view that reads it again on
// the signal finds no rows instead of dangling pointers. Deletion is immediate here, unlike in
// replaceTrackedItems, as the controller itself is going away.
TLootTrackingWidgetController::~TLootTrackingWidgetController()
{
    const QList<QObject*> Old = m_TrackedItems;
    m_TrackedItems.clear();
    Q_EMIT trackedItemsChanged();
    qDeleteAll(Old);
    m_GameSessionConnections.disconnectAll();
    m_OwnConnections.disconnectAll();
}

// Old connections are cut before the new session is stored, so no slot runs for the previous one.
// After connecting, layout and rows are pulled once by hand, because earlier changes were not
// signalled to this object.
void TLootTrackingWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    m_pValueInputDialog->closeDialog();
    if (!m_pGameSession) {
        return;
    }
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    if (pManager) {
        using zarno::cyclopedia::TItemTrackingStorage;
        // This signal covers the case that the configuration is not loaded yet when the session is
        // connected: the direct call at the end then does nothing, and the rows are built when the
        // signal arrives.
        m_GameSessionConnections.add(connect(pManager.get(),
            &zarno::config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &TLootTrackingWidgetController::onCharacterConfigurationLoaded));
        if (const auto pTracking = pManager->getItemTrackingStorage()) {
            m_GameSessionConnections.add(connect(pTracking.get(),
                &TItemTrackingStorage::configurationChangedFromUserInput, this,
                &TLootTrackingWidgetController::onCharacterConfigurationLoaded));
            // Drops have slots of their own that update existing rows, so frequent drops do not
            // recreate the whole list.
            m_GameSessionConnections.add(connect(pTracking.get(), &TItemTrackingStorage::itemDropTracked, this,
                &TLootTrackingWidgetController::onItemDropTracked));
            m_GameSessionConnections.add(connect(pTracking.get(), &TItemTrackingStorage::recentLootDropAddedOrRemoved,
                this, &TLootTrackingWidgetController::onRecentLootDropsChanged));
        }
        if (const auto pPrices = pManager->getItemPriceStorage()) {
            m_GameSessionConnections.add(
                connect(pPrices.get(), &zarno::cyclopedia::TItemPriceStorage::configurationChangedFromUserInput, this,
                    &TLootTrackingWidgetController::onCharacterConfigurationLoaded));
        }
    }
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::lootTrackerWidgetOptionsChanged, this,
                &TLootTrackingWidgetController::onWidgetOptionsChanged));
    }
    onWidgetOptionsChanged();
    onCharacterConfigurationLoaded();
}

// Looked up again on each call, so it follows the current session; null when the session, the
// manager or the storage is missing.
std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> TLootTrackingWidgetController::itemTrackingStorage() const
{
    if (!m_pGameSession) {
        return nullptr;
    }
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->getItemTrackingStorage() : nullptr;
}

// Shared by several signals: configuration loaded, tracking changed by the user and prices changed
// by the user. Each leads to a full rebuild, but only once the configuration is loaded.
void TLootTrackingWidgetController::onCharacterConfigurationLoaded()
{
    guardedLootTrackingCall("rebuilding the tracked items", [this] {
        if (!m_pGameSession) {
            return;
        }
        const auto pManager = m_pGameSession->getCharacterConfigurationManager();
        if (pManager && pManager->isConfigurationLoaded()) {
            rebuildTrackedItems();
        }
    });
}

// Builds the new rows aside and swaps them in at the end, so if making a row throws, the list on
// show is still the old one. Without a storage the new list is empty and the rows disappear.
void TLootTrackingWidgetController::rebuildTrackedItems()
{
    QList<QObject*> Items;
    if (const auto pTracking = itemTrackingStorage()) {
        // A player whose premium time ended sees only as many as a free player may track.
        const auto& Tracked = pTracking->trackedItems();
        // A negative limit is raised to 0 before the cast, since -1 as size_t would be a huge
        // number and let everything through. With five tracked items, a limit of 2 shows the first
        // two and a limit of -1 shows none.
        const auto Shown = std::min(Tracked.size(), static_cast<size_t>(std::max(pTracking->trackingLimit(), 0)));
        for (size_t Index = 0; Index < Shown; ++Index) {
            Items.append(makeTrackedItem(Tracked[Index]));
        }
    }
    replaceTrackedItems(std::move(Items));
}

// The row gets this controller as its QObject parent, which also deletes it if it never reaches
// the list. Without a price storage setItemValue is not called and the row keeps the value it was
// constructed with.
TQmlTrackedItem* TLootTrackingWidgetController::makeTrackedItem(const zarno::cyclopedia::TTrackedItem& Item)
{
    auto* pItem = new TQmlTrackedItem(Item, this);
    const auto pTracking = itemTrackingStorage();
    pItem->setLootDrops(pTracking ? pTracking->getRecentDropsOfType(Item.objectType)
                                  : std::vector<zarno::cyclopedia::TDroppedLoot>());
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    if (const auto pPrices = pManager ? pManager->getItemPriceStorage() : nullptr) {
        pItem->setItemValue(pPrices->getLootValue(Item.objectType));
    }
    return pItem;
}

// The new list is in place before the signal goes out, so whoever reads it on the signal already
// gets the new rows.
void TLootTrackingWidgetController::replaceTrackedItems(QList<QObject*> Items)
{
    const QList<QObject*> Old = m_TrackedItems;
    m_TrackedItems = std::move(Items);
    Q_EMIT trackedItemsChanged();
    // The view lets go of the old rows in this pass of the event loop; they go after it (or with this controller).
    for (QObject* pOld : Old) {
        pOld->deleteLater();
    }
}

// Copies the new count into the matching row; the drop itself is not used here. The search stops
// at the first match, so it counts on one row per object type.
void TLootTrackingWidgetController::onItemDropTracked(
    zarno::cyclopedia::TTrackedItem TrackedItem, zarno::cyclopedia::TDroppedLoot /*Loot*/)
{
    guardedLootTrackingCall("counting a drop", [this, &TrackedItem] {
        for (QObject* pObject : m_TrackedItems) {
            // The static_cast holds because the list is filled with the results of
            // makeTrackedItem; adding another kind of QObject to it would break this.
            auto* pItem = static_cast<TQmlTrackedItem*>(pObject);
            if (pItem->objectType() == TrackedItem.objectType) {
                pItem->setDropCount(TrackedItem.dropCount);
                break;
            }
        }
        // Flashes even if no row matched, for example when the dropped item lies beyond the
        // tracking limit and is not shown. highlightFlash is looked up by name at run time, so
        // renaming it in the QML document is not noticed by the compiler.
        if (auto* pWidget = widgetQuickItem()) {
            QMetaObject::invokeMethod(pWidget, "highlightFlash");
        }
    });
}

// The slot is not told which item changed, so the drops of each shown row are fetched again.
void TLootTrackingWidgetController::onRecentLootDropsChanged()
{
    guardedLootTrackingCall("following the drops", [this] {
        const auto pTracking = itemTrackingStorage();
        if (!pTracking) {
            return;
        }
        for (QObject* pObject : m_TrackedItems) {
            auto* pItem = static_cast<TQmlTrackedItem*>(pObject);
            pItem->setLootDrops(pTracking->getRecentDropsOfType(pItem->objectType()));
        }
    });
}

void TLootTrackingWidgetController::requestOpenItemInfoDialog()
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::TGameActionOpenCyclopedia>(zarno::input::ECyclopediaTab::Items));
}

// The argument is used as an object type and not as a row position. It is narrowed to 16 bits, so
// it has to lie between 0 and 65535; 70000 would become 4464.
void TLootTrackingWidgetController::requestContextMenu(int TrackedItemIndex)
{
    guardedLootTrackingCall("showing the menu", [this, TrackedItemIndex] {
        const auto pMenu = TContextMenuController::instance();
        if (!pMenu || !m_pGameSession) {
            return;
        }
        const auto ObjectType = static_cast<quint16>(TrackedItemIndex);
        pMenu->clearEntries();
        // The entry captures the object type by value, so it still means the same item if the rows
        // are rebuilt while the menu is open.
        connect(pMenu->addEntry(qtTrId("loottracker_remove_tracked"), QString()), &TContextMenuEntryItem::triggered,
            this, [this, ObjectType] {
                guardedLootTrackingCall("stopping to track", [this, ObjectType] {
                    if (const auto pTracking = itemTrackingStorage()) {
                        pTracking->removeTrackedItem(ObjectType);
                    }
                });
            });
        connect(pMenu->addEntry(qtTrId("loottracker_remove_all_tracked"), QString()),
            &TContextMenuEntryItem::triggered, this, [this] {
                guardedLootTrackingCall("stopping to track all", [this] {
                    if (const auto pTracking = itemTrackingStorage()) {
                        pTracking->removeAllTrackedItems();
                    }
                });
            });
        pMenu->show();
    });
}

// Opens the input dialog filled with the current threshold; the answer comes back later through
// onAutoTrackLootValueChanged. Without a storage no dialog opens.
void TLootTrackingWidgetController::requestConfigurationMenu()
{
    guardedLootTrackingCall("asking for the value", [this] {
        if (const auto pTracking = itemTrackingStorage()) {
            m_pValueInputDialog->showWithText(QString::number(pTracking->autoTrackAboveValue()));
        }
    });
}

// "5000" sets the threshold to 5000. An empty text or one that is not a decimal whole number
// leaves IsNumber false, and the old threshold stays.
void TLootTrackingWidgetController::onAutoTrackLootValueChanged(QString LootValueInputString)
{
    guardedLootTrackingCall("taking the value", [this, &LootValueInputString] {
        bool IsNumber = false;
        const int Value = LootValueInputString.toInt(&IsNumber, 10);
        const auto pTracking = itemTrackingStorage();
        if (IsNumber && pTracking) {
            pTracking->setAutoTrackAboveValue(Value);
        }
    });
}

// Reads the stored options, has withWidgetSize work in this widget's size and writes them back;
// without sidebar options nothing is saved.
void TLootTrackingWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(LootTrackingWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            m_pSidebarOptions->setLootTrackerWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getLootTrackerWidgetOptions(), *this));
        }
    });
}

// Called on connecting and on each change of the loot tracker's stored options, to apply content
// height and maximized state.
void TLootTrackingWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(LootTrackingWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getLootTrackerWidgetOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

} // namespace zarno::gamewindow
