/*
 * Drives the houses tab: filters and sorting go into a proxy over the storage's houses, and the
 * selected house's map is loaded into a private view that the map item draws. Data requests leave
 * through the session's protocol handler after a short timer, and storage signals refill the
 * model. House actions take two steps: a click stores the pending values and asks a question, the
 * confirmation sends them. Session, map item and camera viewport may be absent or arrive in any
 * order, so the code checks for them before use.
 */
#include "gamewindow/houses/THousesInfoDialogController.h"

#include "config/TClientOptions.h"
#include "cyclopedia/StaticData.h"
#include "cyclopedia/THousesStorage.h"
#include "game/session/TGameWorldVolumeStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/houses/HouseTexts.h"
#include "gamewindow/houses/THousSortOption.h"
#include "gamewindow/houses/THousStateFilterOption.h"
#include "gamewindow/login/ServerSave.h"
#include "shared/text/NumberSearchTexts.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "player/TPlayerData.h"
#include "qmlcomponents/appearance/TWorldMapCameraViewportQmlType.h"
#include "renderer/TWorldMapCameraViewport.h"
#include "sessioninterface/IGameSession.h"
#include "shared/geometry/TWorldMapCuboid.h"
#include "shared/geometry/TWorldMapSubfieldCoordinate.h"
#include "shared/platform/IClockService.h"
#include "shared/text/DateTimeFormatting.h"
#include "shared/text/NumberFormatting.h"
#include "worldmap/TWorldMapQuickItem.h"
#include "worldmap/overlays/TAmbientLightStorage.h"

#include "protobuf/map.pb.h"

#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zarno::gamewindow {

namespace {

using THouseTabEnums = zarno::qmlcomponents::TZarnoEnumsQmlType;

// Long enough to gather the calls of one burst into a single request, too short for the player to
// notice.
constexpr int HouseRequestDelayMs = 5;
constexpr float HouseCyclopediaMapScale = 0.5F;
constexpr float HouseContextZoom = 0.5F;
// Map positions count fields while the camera counts subfields, so every position handed to a
// camera is multiplied by this first.
constexpr int HouseSubfieldsPerField = 32;
// An hour of Berlin local time, not UTC; serverSaveTimestampOfDay pairs it with that zone.
constexpr int HouseServerSaveHour = 10;
constexpr int HouseMoveDaysAhead = 30;

// Runs a slot's body and turns a std::exception into a logged warning, because Qt does not support
// exceptions that leave a slot through the signal that called it. Changes made before the throw
// stay, and the rest of the body is skipped. The function runs before this returns, so callers may
// capture their arguments by reference.
template <typename TFunction> void runHousesTabSlot(const char* pSlotName, TFunction Function)
{
    try {
        Function();
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The houses tab dropped an update in" << pSlotName << ":" << Error.what();
    }
}

// Scales x and y but not z, which stays a floor number: a field at 100, 200 on floor 7 becomes
// subfield 3200, 6400 on floor 7.
zarno::worldmap::TWorldMapSubfieldCoordinate houseEntranceSubfield(const zarno::worldmap::TWorldMapCoordinate& Entrance)
{
    return zarno::worldmap::TWorldMapSubfieldCoordinate(
        Entrance.x * HouseSubfieldsPerField, Entrance.y * HouseSubfieldsPerField, Entrance.z);
}

// Names come from the static data and the server and show as plain text inside the styled message boxes.
QString plainHouseText(const QString& Text)
{
    return Text.toHtmlEscaped();
}

} // namespace

THousesInfoDialogController::THousesInfoDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : m_pResultDialog(std::make_shared<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pConfirmationDialog(std::make_shared<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
{
    // Both boxes render styled text, which lets resultMessage use a line break tag and is why
    // names pass through plainHouseText before they enter a question.
    for (const auto& pDialog : { m_pResultDialog, m_pConfirmationDialog }) {
        pDialog->m_CloseOnButtonClick = true;
        pDialog->setMessageDialogTextFormat(TMessageDialogController::STYLED_TEXT);
    }
    // The two outcomes of a question: accepting sends the pending action, discarding clears it.
    // The result box needs no such connection, as its answer changes nothing.
    connect(m_pConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
        &THousesInfoDialogController::onHouseActionConfirmed);
    connect(m_pConfirmationDialog.get(), &TMessageDialogController::discardClicked, this,
        &THousesInfoDialogController::resetHouseActionData);
    // Single shot, so one start gives one request; starting it again while it runs begins the
    // interval anew.
    m_RequestTimer.setSingleShot(true);
    m_RequestTimer.setInterval(HouseRequestDelayMs);
    connect(
        &m_RequestTimer, &QTimer::timeout, this, &THousesInfoDialogController::onRequestDynamicDataForTownTimerTimeout);

    // Passes a proxy signal on as the controller's own and announces the current house as well,
    // because currentHouseId() depends on the number of rows left and any filter change can alter
    // that.
    const auto forward = [this](auto ProxySignal, auto OwnSignal) {
        connect(&m_Proxy, ProxySignal, this, OwnSignal);
        connect(&m_Proxy, ProxySignal, this, &THousesInfoDialogController::currentHouseIdChanged);
    };
    forward(&THousesSortProxyModel::townFilterChanged, &THousesInfoDialogController::townFilterChanged);
    forward(&THousesSortProxyModel::stateFilterChanged, &THousesInfoDialogController::stateFilterChanged);
    forward(&THousesSortProxyModel::houseTypeFilterChanged, &THousesInfoDialogController::houseTypeFilterChanged);
    forward(&THousesSortProxyModel::sortOrderChanged, &THousesInfoDialogController::sortOrderChanged);
    buildFilterOptions();
}

// The options are created without a parent, so no QObject tree deletes them and the controller has
// to.
THousesInfoDialogController::~THousesInfoDialogController()
{
    qDeleteAll(m_StateOptions);
    qDeleteAll(m_SortOptions);
}

// The order here is the order in the boxes, and the index getters return positions in these lists.
// The first entry of each is also their fallback, so the widest state and the sorting by name
// belong in front.
void THousesInfoDialogController::buildFilterOptions()
{
    using EState = THouseTabEnums::EHouseState;
    using EOrder = THouseTabEnums::EHousSortOrder;
    m_StateOptions = {
        new THousStateFilterOption(qtTrId("houses_filter_all_states"), EState::HouseStateAllStates),
        new THousStateFilterOption(qtTrId("houses_filter_auctioned"), EState::HouseStateAuctioned),
        new THousStateFilterOption(qtTrId("houses_filter_rented"), EState::HouseStateRented),
    };
    m_SortOptions = {
        new THousSortOption(qtTrId("houses_sort_by_name"), EOrder::HouseSortByName),
        new THousSortOption(qtTrId("houses_sort_by_size"), EOrder::HouseSortBySize),
        new THousSortOption(qtTrId("houses_sort_by_rent"), EOrder::HouseSortByRent),
        new THousSortOption(qtTrId("houses_sort_by_bid"), EOrder::HouseSortByBid),
        new THousSortOption(qtTrId("houses_sort_by_auction_end"), EOrder::HouseSortByAuctionEnd),
    };
}

// Replaces everything that belongs to the old session, then fills the tab from the new one. An
// empty pointer is valid: the tab is left with an empty house list, default counters, zero
// balances and the single town entry for the player's own houses.
void THousesInfoDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pResultDialog->closeDialog();
    m_pConfirmationDialog->closeDialog();
    // The old connections go before the pointers are dropped, so an object of the old session that
    // lives on elsewhere cannot call into this tab any more.
    m_SessionConnections.disconnectAll();
    m_pHousesStorage.reset();
    m_pHandler.reset();
    m_pAmbientLightStorage.reset();
    m_pHouseViewStorage.reset();
    m_Towns.clear();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        m_pHousesStorage = m_pGameSession->getHousesStorage();
        m_pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler();
        if (m_pHousesStorage) {
            m_Towns = m_pHousesStorage->towns();
        }
        m_pAmbientLightStorage = m_pGameSession->getAmbientLightStorage();
        if (m_pAmbientLightStorage) {
            using zarno::worldmap::TAmbientLightStorage;
            m_SessionConnections.add(
                connect(m_pAmbientLightStorage.get(), &TAmbientLightStorage::normalizedZarnoTimeOfDayWasChanged, this,
                    &THousesInfoDialogController::updateTimeDisplay));
            m_SessionConnections.add(
                connect(m_pAmbientLightStorage.get(), &TAmbientLightStorage::interpolatedZarnoTimeOfDayChanged, this,
                    &THousesInfoDialogController::updateTimeDisplay));
            // Shows the present time at once instead of waiting for the next change of the light.
            updateTimeDisplay();
        }
        if (m_pHousesStorage) {
            using zarno::cyclopedia::THousesStorage;
            m_SessionConnections.add(connect(m_pHousesStorage.get(), &THousesStorage::houseInformationChanged, this,
                &THousesInfoDialogController::onHouseInformationChanged));
            m_SessionConnections.add(connect(m_pHousesStorage.get(), &THousesStorage::characterHousesInfoChanged, this,
                &THousesInfoDialogController::onCharacterHousesInfoChanged));
            m_SessionConnections.add(connect(m_pHousesStorage.get(), &THousesStorage::housesLimitsChanged, this,
                &THousesInfoDialogController::onHousesLimitsChanged));
        }
        if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
            // Signal to signal: the balances are read from the player data on demand, so the view
            // just has to be told to read them again.
            m_SessionConnections.add(connect(pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged, this,
                &THousesInfoDialogController::goldBalanceChanged));
        }
        if (m_pHandler) {
            m_SessionConnections.add(connect(m_pHandler.get(),
                &zarno::cyclopedia::TCyclopediaProtocolMessageHandler::requestHouseActionResultDialog, this,
                &THousesInfoDialogController::onRequestHouseActionResultDialog));
        }
        // Its own options: the house view never follows the player's graphics settings.
        m_pHouseViewStorage = std::make_shared<zarno::game::TGameWorldVolumeStorage>(
            m_pGameSession->getAppearancesManager(), m_pGameSession->getAppearanceInstanceFactory(),
            std::make_shared<zarno::config::TClientOptions>(), m_pGameSession->getClockService());
        // The map item may have been set before the session came; it is then still without this
        // session's view and gets it here.
        attachHouseViewToItem();
        Q_EMIT currentHouseIdChanged();
    }
    // Sent without a session too, so that the view replaces the old balances with 0.
    Q_EMIT goldBalanceChanged();
    // Sorted before the own-houses entry is put in front, which keeps that entry at index 0
    // whatever its translation starts with. townFilterCurrentIndex relies on that position.
    m_Towns.sort(Qt::CaseInsensitive);
    m_Towns.prepend(qtTrId("houses_my_houses_town_name"));
    Q_EMIT staticDataChanged();
    // Called directly, as the storage may already hold houses for which no signal will come.
    // Without a storage the same call empties the model.
    onHouseInformationChanged();
    copyCountersIntoModel();
}

void THousesInfoDialogController::showDialogTab() { }

// Brings the tab back to its starting point when it is left: no pending question, the own-houses
// entry, houses and flats, sorted by name and nothing selected.
void THousesInfoDialogController::hideDialogTab()
{
    runHousesTabSlot("hideDialogTab", [this] {
        // The cyclopedia closes (also on death): a question still open goes with it and sends nothing.
        m_pConfirmationDialog->closeDialog();
        resetHouseActionData();
        // The three setters are called with false and one refilter() follows, after all the new
        // values are in place.
        m_Proxy.setTownFilter(QString(), false);
        m_Proxy.setHouseTypeFilter(static_cast<int>(THouseTabEnums::EHouseType::HouseTypeHouseOrFlat), false);
        m_Proxy.setSortOrder(static_cast<int>(THouseTabEnums::EHousSortOrder::HouseSortByName), false);
        m_Proxy.refilter();
        if (m_pHousesStorage) {
            m_pHousesStorage->resetHouseStates();
        }
        // Clearing the id also lets the next selectHouse load the same house again, which it would
        // otherwise skip as already selected.
        m_CurrentHouseId = 0;
        Q_EMIT currentHouseIdChanged();
    });
}

// Records the filters, the selection and the camera so that restoreContext can bring the tab back
// to this state. Without a camera viewport the centre and zoom keep the defaults of the context
// type.
TCyclopediaDialogContext THousesInfoDialogController::captureContext() const
{
    THousesInfoCyclopediaContext Context;
    Context.townFilter = m_Proxy.townFilter();
    Context.stateFilter = m_Proxy.stateFilter();
    Context.houseTypeFilter = m_Proxy.houseTypeFilter();
    Context.sortOrder = m_Proxy.sortOrder();
    Context.selectedHouseId = m_CurrentHouseId;
    if (m_pHouseCameraViewport) {
        Context.centre = m_pHouseCameraViewport->viewport().center();
        Context.zoom = m_pHouseCameraViewport->viewport().scaleFactor();
    }
    return Context;
}

// Applies a saved context, or one built by makeHouseVisible. The order matters: filters first,
// then the house, then the camera, because selecting a house moves the camera to its entrance and
// would overwrite a centre restored earlier.
void THousesInfoDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto& Context = requireCyclopediaContext<THousesInfoCyclopediaContext>(CyclopediaContext);
    // Raised for the whole restore, so that the view can hold back selections of its own while the
    // filters change the list under it.
    setDisableQmlSelect(true);
    // Goes through the controller's setter and not straight to the proxy, because that one also
    // starts the request for the town's current data.
    setTownFilter(Context.townFilter);
    m_Proxy.setStateFilter(Context.stateFilter);
    m_Proxy.setHouseTypeFilter(Context.houseTypeFilter);
    m_Proxy.setSortOrder(Context.sortOrder);
    selectHouse(Context.selectedHouseId);
    if (m_pHouseCameraViewport) {
        auto& Viewport = m_pHouseCameraViewport->viewport();
        Viewport.setCenter(Context.centre.x, Context.centre.y, Context.centre.z);
        if (Viewport.scaleFactor() != Context.zoom) {
            // Setting the zoom recomputes the viewport and announces it.
            Viewport.setScaleFactor(Context.zoom);
        }
    }
    setDisableQmlSelect(false);
}

// Signals just on a real change, so setting the same value twice does not wake the bindings.
void THousesInfoDialogController::setDisableQmlSelect(bool Disable)
{
    if (m_DisableQmlSelect != Disable) {
        m_DisableQmlSelect = Disable;
        Q_EMIT disableQmlSelectChanged();
    }
}

// indexOf gives -1 for a town that is not in the list, such as the empty filter set by
// hideDialogTab; the maximum turns that into 0, the own-houses entry.
int THousesInfoDialogController::townFilterCurrentIndex() const
{
    return std::max(0, static_cast<int>(m_Towns.indexOf(m_Proxy.townFilter())));
}

int THousesInfoDialogController::stateFilterCurrentIndex() const
{
    for (int Index = 0; Index < m_StateOptions.size(); ++Index) {
        // The static cast holds because buildFilterOptions puts nothing but this type into the
        // list; another type added there would break it.
        const auto* pOption = static_cast<const THousStateFilterOption*>(m_StateOptions[Index]);
        if (static_cast<int>(pOption->state()) == m_Proxy.stateFilter()) {
            return Index;
        }
    }
    return 0;
}

zarno::qmlcomponents::TZarnoEnumsQmlType::EHouseType THousesInfoDialogController::houseType() const
{
    return static_cast<THouseTabEnums::EHouseType>(m_Proxy.houseTypeFilter());
}

int THousesInfoDialogController::sortOrderCurrentIndex() const
{
    for (int Index = 0; Index < m_SortOptions.size(); ++Index) {
        const auto* pOption = static_cast<const THousSortOption*>(m_SortOptions[Index]);
        if (static_cast<int>(pOption->sortOrder()) == m_Proxy.sortOrder()) {
            return Index;
        }
    }
    // An order without an entry shows as the first one, sorting by name.
    return 0;
}

// Reports 0 while the filters leave no row, yet keeps the stored id. The same house is therefore
// current again once a filter change brings rows back.
uint THousesInfoDialogController::currentHouseId() const
{
    return m_Proxy.rowCount() == 0 ? 0U : m_CurrentHouseId;
}

// Uses the session's clock where there is one and the computer's own clock otherwise, so the
// result is usable without a session.
QDateTime THousesInfoDialogController::lastServerSave() const
{
    const auto pClock = m_pGameSession ? m_pGameSession->getClockService() : nullptr;
    return lastServerSaveDateTime(pClock ? pClock->currentDateTime() : QDateTime::currentDateTime());
}

// Adds calendar days to the last save, not 30 times 24 hours, so the time of day stays the same
// across a change to or from summer time.
QDateTime THousesInfoDialogController::in30DaysServerSave() const
{
    return lastServerSave().addDays(HouseMoveDaysAhead);
}

qlonglong THousesInfoDialogController::bankGoldBalance() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? pPlayerData->getBankGoldBalance() : 0;
}

qlonglong THousesInfoDialogController::guildBankGoldBalance() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? pPlayerData->getGuildBankGoldBalance() : 0;
}

// Seconds since the epoch of 10:00 in Berlin on that day: 09:00 UTC in winter and 08:00 UTC in
// summer. An invalid date gives 0.
quint32 THousesInfoDialogController::serverSaveTimestampOfDay(const QDate& Day)
{
    const QDateTime Save(Day, QTime(HouseServerSaveHour, 0), QTimeZone("Europe/Berlin"));
    return Save.isValid() ? static_cast<quint32>(Save.toSecsSinceEpoch()) : 0U;
}

// Shortens by whole division, so the rest is cut off and not rounded: 2,750,000 becomes 2 kk,
// 999,999 becomes 999 k and 12,500 becomes 12 k. Below 10,000 the full number is shown, so 9,999
// keeps all its digits.
QString THousesInfoDialogController::abbreviatedRentText(quint32 Rent)
{
    static const QLocale English(QLocale::English, QLocale::AnyCountry);
    if (Rent >= 1000000U) {
        return English.toString(Rent / 1000000U) + QStringLiteral(" kk");
    }
    if (Rent >= 10000U) {
        return English.toString(Rent / 1000U) + QStringLiteral(" k");
    }
    return formatGroupedU32(Rent);
}

// Refills the model with the storage's houses, or with none when there is no storage. The current
// house is announced last, since the refilter can change whether any row is left.
void THousesInfoDialogController::onHouseInformationChanged()
{
    runHousesTabSlot("onHouseInformationChanged", [this] {
        m_Proxy.housesModel().setItems(
            m_pHousesStorage ? m_pHousesStorage->houses() : std::vector<zarno::cyclopedia::THouseInformation>());
        m_Proxy.refilter();
        Q_EMIT currentHouseIdChanged();
    });
}

void THousesInfoDialogController::onCharacterHousesInfoChanged()
{
    copyCountersIntoModel();
}

void THousesInfoDialogController::onHousesLimitsChanged()
{
    copyCountersIntoModel();
}

// Hands the model both sets of counters together, whichever of them changed, and defaults without
// a storage, so no numbers of a former session remain.
void THousesInfoDialogController::copyCountersIntoModel()
{
    auto& Model = m_Proxy.housesModel();
    Model.characterHousesInfo
        = m_pHousesStorage ? m_pHousesStorage->characterHousesInfo() : zarno::cyclopedia::TCharacterHousesInfo();
    Model.housesLimits = m_pHousesStorage ? m_pHousesStorage->housesLimits() : zarno::cyclopedia::THousesLimits();
}

void THousesInfoDialogController::requestDynamicDataForTown()
{
    m_RequestTimer.start();
}

// Reads the town when the timer fires and not when it was started. This is what makes the last
// choice of a burst the one that is requested.
void THousesInfoDialogController::onRequestDynamicDataForTownTimerTimeout()
{
    runHousesTabSlot("onRequestDynamicDataForTownTimerTimeout", [this] {
        if (m_pHandler) {
            m_pHandler->requestHousesOfTown(m_Proxy.townFilter());
        }
    });
}

void THousesInfoDialogController::setTownFilter(const QString& Town)
{
    // A town chosen again still asks for fresh data; a burst of choices asks once, for the last.
    m_RequestTimer.start();
    // Runs after the timer start without harm: the timeout comes later through the event loop and
    // then finds the new town.
    runHousesTabSlot("setTownFilter", [this, &Town] { m_Proxy.setTownFilter(Town); });
}

void THousesInfoDialogController::setStateFilter(int State)
{
    runHousesTabSlot("setStateFilter", [this, State] { m_Proxy.setStateFilter(State); });
}

void THousesInfoDialogController::setHouseTypeFilter(int HouseType)
{
    runHousesTabSlot("setHouseTypeFilter", [this, HouseType] { m_Proxy.setHouseTypeFilter(HouseType); });
}

void THousesInfoDialogController::setSortOrder(int SortOrder)
{
    runHousesTabSlot("setSortOrder", [this, SortOrder] { m_Proxy.setSortOrder(SortOrder); });
}

// Drops the states known so far and asks for the town's data again; filters and selection stay as
// they are. Without a storage nothing is requested.
void THousesInfoDialogController::refresh()
{
    runHousesTabSlot("refresh", [this] {
        if (!m_pHousesStorage) {
            return;
        }
        m_pHousesStorage->resetHouseStates();
        m_RequestTimer.start();
    });
}

// Takes the item that draws the house, or null to let go of it. The connections of the former item
// are cut first, so its later destruction cannot clear the pointer to the new one.
void THousesInfoDialogController::setHouseWorldMapQuickItem(zarno::worldmap::TWorldMapQuickItem* pWorldMapQuickItem)
{
    m_pHouseWorldMapQuickItem = pWorldMapQuickItem;
    m_ItemConnections.disconnectAll();
    runHousesTabSlot("setHouseWorldMapQuickItem", [this] { attachHouseViewToItem(); });
    if (pWorldMapQuickItem != nullptr) {
        m_ItemConnections.add(connect(pWorldMapQuickItem, &QObject::destroyed, this, [this] {
            // Forgets the item as it dies, so that onHouseViewportChanged finds null and returns
            // instead of drawing into a destroyed object.
            m_pHouseWorldMapQuickItem = nullptr;
            m_ItemConnections.disconnectAll();
        }));
    }
}

// Joins the private view with the map item. It is called when a session arrives and when an item
// arrives; the first call finds the other half missing and returns, the second one connects them.
void THousesInfoDialogController::attachHouseViewToItem()
{
    if (!m_pHouseWorldMapQuickItem || !m_pHouseViewStorage) {
        return;
    }
    m_pHouseViewStorage->updateView();
    m_pHouseWorldMapQuickItem->setCameraViewportRenderSources(
        m_pHouseViewStorage->renderProvider(), m_pHouseViewStorage->cameraViewport());
}

// Follows the camera that the view moves and zooms. As with the map item, the former connections
// go first, null is allowed and the pointer is cleared when the viewport is destroyed.
void THousesInfoDialogController::setHouseCameraViewport(
    zarno::qmlcomponents::TWorldMapCameraViewportQmlType* pCameraViewport)
{
    m_pHouseCameraViewport = pCameraViewport;
    m_ViewportConnections.disconnectAll();
    if (pCameraViewport == nullptr) {
        return;
    }
    m_ViewportConnections.add(
        connect(pCameraViewport, &zarno::qmlcomponents::TWorldMapCameraViewportQmlType::viewportChanged, this,
            &THousesInfoDialogController::onHouseViewportChanged));
    m_ViewportConnections.add(connect(pCameraViewport, &QObject::destroyed, this, [this] {
        m_pHouseCameraViewport = nullptr;
        m_ViewportConnections.disconnectAll();
    }));
}

// Copies size, zoom, floors and centre from the QML viewport to the camera of the private view,
// then rebuilds the view and has the item redraw it. It needs the item, the view and the viewport,
// and does nothing while one of them is missing.
void THousesInfoDialogController::onHouseViewportChanged()
{
    runHousesTabSlot("onHouseViewportChanged", [this] {
        if (!m_pHouseWorldMapQuickItem || !m_pHouseViewStorage || !m_pHouseCameraViewport) {
            return;
        }
        const auto& Source = m_pHouseCameraViewport->viewport();
        auto& Camera = *m_pHouseViewStorage->cameraViewport();
        const QSize Size = Source.size();
        // A width or height below 1, as an item can have before it is laid out, becomes an empty
        // size in both directions.
        Camera.setSize(Size.width() < 1 || Size.height() < 1 ? QSize(0, 0) : Size);
        Camera.setScaleFactor(Source.scaleFactor());
        const auto Centre = Source.center();
        // The view shows the surface floors or the underground ones, as the map window does.
        if (Centre.z < 8) {
            Camera.setLayers(0, 7);
        } else {
            Camera.setLayers(8, 15);
        }
        Camera.setCenter(Centre.x, Centre.y, Centre.z);
        m_pHouseWorldMapQuickItem->setRenderScaleFactor(Source.scaleFactor());
        m_pHouseViewStorage->updateView();
        m_pHouseWorldMapQuickItem->update();
    });
}

void THousesInfoDialogController::updateTimeDisplay()
{
    if (!m_pAmbientLightStorage) {
        return;
    }
    const double TimeOfDay = m_pAmbientLightStorage->interpolatedZarnoTimeOfDay();
    // The interpolated time runs on past a day; the compass rose wants the fraction of the current day.
    m_TimeOfDayNormalized = TimeOfDay - std::floor(TimeOfDay);
    Q_EMIT timeOfDayChanged();
}

// Makes a house current and loads its floor limits, camera position and map. An id that is already
// current returns at once, so a repeated selection does not move the camera back; centerHouse
// works around this on purpose.
void THousesInfoDialogController::selectHouse(uint HouseId)
{
    if (HouseId == m_CurrentHouseId) {
        return;
    }
    // Set before the loading, because loadHouseView names this id in its warnings. If the loading
    // throws, the house stays selected and is still announced below.
    m_CurrentHouseId = HouseId;
    runHousesTabSlot("selectHouse", [this] {
        const auto Static = zarno::assets::houseForId(m_CurrentHouseId);
        const auto MapEntry = zarno::assets::staticMapDataForId(m_CurrentHouseId);
        const bool Valid = MapEntry.area.isValid();
        // Floor numbers grow downwards, so the highest corner has the smallest z. The lower
        // corner's z lies one past the last floor: an area from 5 to 8 gives the layers 5 to 7. An
        // invalid area gives 0 for both.
        m_MinimumHouseLayer = Valid ? MapEntry.area.highestTopLeftCoordinate.z : 0;
        m_MaximumHouseLayer = Valid ? MapEntry.area.lowestBottomRightCoordinate.z - 1 : 0;
        Q_EMIT restrictingLayersChanged();
        centreViewportOnEntrance(Static.position);
        loadHouseView(MapEntry.area, MapEntry.image);
    });
    Q_EMIT currentHouseIdChanged();
}

void THousesInfoDialogController::centreViewportOnEntrance(const zarno::worldmap::TWorldMapCoordinate& Entrance)
{
    if (m_pHouseCameraViewport) {
        const auto Centre = houseEntranceSubfield(Entrance);
        m_pHouseCameraViewport->viewport().setCenter(Centre.x, Centre.y, Centre.z);
    }
}

// Fills the private view with one house's map. Bytes that cannot be parsed are logged and count as
// no fields, so the area is still read, and an area that cannot be read is logged and replaced by
// an empty one. Each way ends in updateView, so the former house does not stay visible.
void THousesInfoDialogController::loadHouseView(
    const zarno::worldmap::TWorldMapCuboid& Area, const QByteArray& MapBytes)
{
    // Without a session there is no view to fill; the list is empty then anyway.
    if (!m_pHouseViewStorage) {
        return;
    }
    zarno::protobuf::protocol::MapFields Fields;
    if (!Fields.ParseFromArray(MapBytes.constData(), MapBytes.size())) {
        qCWarning(lcGamewindow) << "The houses tab could not read the map of house" << m_CurrentHouseId << "("
                                << MapBytes.size() << "bytes)";
        // A failed parse can leave part of the records in the message; they are dropped so that
        // half a map is not passed on.
        Fields.Clear();
    }
    try {
        m_pHouseViewStorage->readMapArea(Area, Fields);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The houses tab shows no view of house" << m_CurrentHouseId << ":" << Error.what()
                                << "(" << Fields.fields_size() << "records)";
        // An invalid area empties the model, so no half-read house stays on screen.
        m_pHouseViewStorage->readMapArea(zarno::worldmap::TWorldMapCuboid(), zarno::protobuf::protocol::MapFields());
    }
    m_pHouseViewStorage->updateView();
}

// Clears the id first, since selectHouse would otherwise return at once for the house already
// shown. This moves the camera to the entrance again and reloads the map; with no house selected
// it does nothing.
void THousesInfoDialogController::centerHouse()
{
    const zarno::cyclopedia::THouseID HouseId = m_CurrentHouseId;
    m_CurrentHouseId = 0;
    selectHouse(HouseId);
}

void THousesInfoDialogController::showOnCyclopediaMap()
{
    runHousesTabSlot("showOnCyclopediaMap", [this] {
        if (!m_pHousesStorage) {
            return;
        }
        // The position goes out in fields as the static data has it, not in the subfields that the
        // tab's own camera uses.
        const auto& House = m_pHousesStorage->houseInformation(m_CurrentHouseId);
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenCyclopedia>(
            zarno::input::ECyclopediaTab::Map, 0, House.staticInfo.position, HouseCyclopediaMapScale));
    });
}

// Opens the tab on one house by building a context and restoring it, so that jumps and saved
// contexts take the same path. Id 0 or a missing storage leaves the tab as it is.
void THousesInfoDialogController::makeHouseVisible(zarno::cyclopedia::THouseID HouseID)
{
    if (HouseID == 0 || !m_pHousesStorage) {
        return;
    }
    const auto House = m_pHousesStorage->houseInformation(HouseID);
    THousesInfoCyclopediaContext Context;
    Context.townFilter = House.staticInfo.town;
    // The filters are chosen so that the house passes them: its own town, all states, and guild
    // halls or houses according to its static record.
    Context.stateFilter = static_cast<int>(THouseTabEnums::EHouseState::HouseStateAllStates);
    Context.houseTypeFilter
        = static_cast<int>(House.staticInfo.guildhall ? THouseTabEnums::EHouseType::HouseTypeGuildHall
                                                      : THouseTabEnums::EHouseType::HouseTypeHouseOrFlat);
    Context.sortOrder = static_cast<int>(THouseTabEnums::EHousSortOrder::HouseSortByName);
    Context.selectedHouseId = HouseID;
    // This centre equals the one selectHouse sets, but it is applied even when the house was
    // already current and selectHouse returned early.
    Context.centre = houseEntranceSubfield(House.staticInfo.position);
    Context.zoom = HouseContextZoom;
    restoreContext(Context);
}

// --- House actions ---

void THousesInfoDialogController::askHouseAction(EHouseAction Action, const QString& Question)
{
    m_PendingAction = Action;
    // The id is fixed when the question opens, so a change of the selection meanwhile does not
    // turn the answer towards another house.
    m_PendingHouseId = m_CurrentHouseId;
    m_pConfirmationDialog->showMessage(qtTrId("houses_action_confirm_caption"), Question, yesNoMessageDialogButtons());
}

// Looks up the selected house, since nothing is pending yet when the click handlers call this. The
// pointer leads into the storage and is not owned, so it is used within the handler and not kept.
// Null means that there is no storage.
const zarno::cyclopedia::THouseInformation* THousesInfoDialogController::pendingHouseRecord()
{
    return m_pHousesStorage ? &m_pHousesStorage->houseInformation(m_CurrentHouseId) : nullptr;
}

void THousesInfoDialogController::onActionBidClicked(qulonglong Limit)
{
    runHousesTabSlot("onActionBidClicked", [this, Limit] {
        const auto* pHouse = pendingHouseRecord();
        if (pHouse == nullptr) {
            return;
        }
        // The bid limit is written in full because the player commits to that exact amount, while
        // the rent is shortened. Passing all values in one arg call keeps a percent sign and digit
        // inside a name from being taken for a place to fill.
        const QString Question
            = qtTrId("houses_action_confirm_bid_message")
                  .arg(plainHouseText(pHouse->staticInfo.name), zarno::shared::formatNumberWithGroupSeparators(Limit),
                      abbreviatedRentText(static_cast<quint32>(pHouse->staticInfo.rent)));
        // Reset comes after the question is built, so a handler that returns early leaves the
        // pending data untouched.
        resetHouseActionData();
        m_PendingAmount = Limit;
        askHouseAction(EHouseAction::HouseActionBid, Question);
    });
}

void THousesInfoDialogController::onActionMoveOutClicked(const QDate& Date)
{
    runHousesTabSlot("onActionMoveOutClicked", [this, &Date] {
        const auto* pHouse = pendingHouseRecord();
        if (pHouse == nullptr) {
            return;
        }
        // Computed once for both the question and the request, so the player confirms exactly the
        // moment that is sent.
        const quint32 Timestamp = serverSaveTimestampOfDay(Date);
        const QString Question = qtTrId("houses_action_confirm_move_out_message")
                                     .arg(plainHouseText(pHouse->staticInfo.name), serverTimeText(Timestamp));
        resetHouseActionData();
        m_PendingTimestamp = Timestamp;
        askHouseAction(EHouseAction::HouseActionMoveOut, Question);
    });
}

void THousesInfoDialogController::onActionTransferClicked(const QDate& Date, const QString& NewOwner, qulonglong Price)
{
    runHousesTabSlot("onActionTransferClicked", [this, &Date, &NewOwner, Price] {
        const auto* pHouse = pendingHouseRecord();
        if (pHouse == nullptr) {
            return;
        }
        const quint32 Timestamp = serverSaveTimestampOfDay(Date);
        const QString Question
            = qtTrId("houses_action_confirm_transfer_message")
                  .arg(plainHouseText(pHouse->staticInfo.name), plainHouseText(NewOwner), serverTimeText(Timestamp),
                      zarno::shared::formatNumberWithGroupSeparators(Price));
        resetHouseActionData();
        m_PendingTimestamp = Timestamp;
        // Stored as typed, unlike the escaped form in the question: the server needs the plain
        // name, and an ampersand must not reach it as an entity.
        m_PendingNewOwner = NewOwner;
        m_PendingAmount = Price;
        askHouseAction(EHouseAction::HouseActionTransfer, Question);
    });
}

void THousesInfoDialogController::onActionCancelMoveOutClicked()
{
    runHousesTabSlot("onActionCancelMoveOutClicked", [this] {
        const auto* pHouse = pendingHouseRecord();
        if (pHouse == nullptr) {
            return;
        }
        // The date shown is the one from the house record. The request itself needs no more than
        // the house id, so no further value is stored.
        const QString Question
            = qtTrId("houses_action_confirm_cancel_move_out_message")
                  .arg(plainHouseText(pHouse->staticInfo.name), serverTimeText(pHouse->moveOutInfo().moveOutTimestamp));
        resetHouseActionData();
        askHouseAction(EHouseAction::HouseActionCancelMoveOut, Question);
    });
}

void THousesInfoDialogController::onActionCancelTransferClicked()
{
    runHousesTabSlot("onActionCancelTransferClicked", [this] {
        const auto* pHouse = pendingHouseRecord();
        if (pHouse == nullptr) {
            return;
        }
        // The transfer record supplies the date and the intended owner for the question; the
        // cancellation is sent with the house id alone.
        const auto Transfer = pHouse->transferInfo();
        const QString Question
            = qtTrId("houses_action_confirm_cancel_transfer_message")
                  .arg(plainHouseText(pHouse->staticInfo.name), serverTimeText(Transfer.transferTimestamp),
                      plainHouseText(Transfer.newOwnerName));
        resetHouseActionData();
        askHouseAction(EHouseAction::HouseActionCancelTransfer, Question);
    });
}

void THousesInfoDialogController::onActionAcceptTransferClicked()
{
    runHousesTabSlot("onActionAcceptTransferClicked", [this] {
        const auto* pHouse = pendingHouseRecord();
        if (pHouse == nullptr) {
            return;
        }
        const auto Transfer = pHouse->transferInfo();
        const QString Question
            = qtTrId("houses_action_confirm_accept_transfer_message")
                  .arg(plainHouseText(pHouse->staticInfo.name), plainHouseText(pHouse->rentInfo().renterName),
                      serverTimeText(Transfer.transferTimestamp),
                      zarno::shared::formatNumberWithGroupSeparators(
                          static_cast<quint64>(std::max<qint64>(0, Transfer.transferPrice))));
        resetHouseActionData();
        askHouseAction(EHouseAction::HouseActionAcceptTransfer, Question);
    });
}

void THousesInfoDialogController::onActionRejectTransferClicked()
{
    runHousesTabSlot("onActionRejectTransferClicked", [this] {
        const auto* pHouse = pendingHouseRecord();
        if (pHouse == nullptr) {
            return;
        }
        // The renter named here is the present one, from whom the player would have taken over the
        // house.
        const QString Question
            = qtTrId("houses_action_confirm_reject_transfer_message")
                  .arg(plainHouseText(pHouse->staticInfo.name), plainHouseText(pHouse->rentInfo().renterName));
        resetHouseActionData();
        askHouseAction(EHouseAction::HouseActionRejectTransfer, Question);
    });
}

// Sends the action that askHouseAction stored, with the values from that time and not the present
// selection. Without a handler nothing is sent, but the pending data is cleared all the same.
void THousesInfoDialogController::onHouseActionConfirmed()
{
    runHousesTabSlot("onHouseActionConfirmed", [this] {
        if (m_pHandler) {
            switch (m_PendingAction) {
            case EHouseAction::HouseActionBid:
                m_pHandler->requestHouseBid(m_PendingHouseId, m_PendingAmount);
                break;
            case EHouseAction::HouseActionMoveOut:
                m_pHandler->requestHouseMoveOut(m_PendingHouseId, m_PendingTimestamp);
                break;
            case EHouseAction::HouseActionTransfer:
                m_pHandler->requestHouseTransfer(
                    m_PendingHouseId, m_PendingTimestamp, m_PendingNewOwner, m_PendingAmount);
                break;
            case EHouseAction::HouseActionCancelMoveOut:
                m_pHandler->requestHouseCancelMoveOut(m_PendingHouseId);
                break;
            case EHouseAction::HouseActionCancelTransfer:
                m_pHandler->requestHouseCancelTransfer(m_PendingHouseId);
                break;
            case EHouseAction::HouseActionAcceptTransfer:
                m_pHandler->requestHouseAcceptTransfer(m_PendingHouseId);
                break;
            case EHouseAction::HouseActionRejectTransfer:
                m_pHandler->requestHouseRejectTransfer(m_PendingHouseId);
                break;
            // Reached with HouseActionNone, the value after a reset, so a confirmation with
            // nothing pending sends nothing.
            default:
                break;
            }
        }
        resetHouseActionData();
    });
    // Tells the view that the player has agreed, not that the server has accepted; the outcome
    // arrives later through onRequestHouseActionResultDialog.
    Q_EMIT houseActionConfirmed();
}

// Brings all pending fields back to empty together, so an amount or owner of an earlier question
// cannot slip into the next request. It also serves as the slot for a discarded question.
void THousesInfoDialogController::resetHouseActionData()
{
    m_PendingAction = EHouseAction::HouseActionNone;
    m_PendingHouseId = 0;
    m_PendingAmount = 0;
    m_PendingTimestamp = 0;
    m_PendingNewOwner.clear();
}

void THousesInfoDialogController::onRequestHouseActionResultDialog(zarno::cyclopedia::THouseID HouseID,
    zarno::cyclopedia::EHouseAction Action, zarno::cyclopedia::THouseActionErrorCode ErrorCode, bool HasBeenOutbidden)
{
    runHousesTabSlot("onRequestHouseActionResultDialog", [&] {
        // This check also covers resultMessage, which reads the storage for failed bids without
        // testing it again.
        if (!m_pHousesStorage) {
            return;
        }
        m_pResultDialog->showMessage(qtTrId("houses_actions_result_caption"),
            resultMessage(HouseID, static_cast<int>(Action), ErrorCode, HasBeenOutbidden), okMessageDialogButtons());
    });
}

// Chooses the text for a server reply. Code 0 gives the success text, with a special one for a bid
// that was outbid at once; any other code gives the failure text, a line break and the reason. A
// failed bid on a guild hall with code 12, for example, ends with the guild hall count and its
// limit.
QString THousesInfoDialogController::resultMessage(
    zarno::cyclopedia::THouseID HouseID, int Action, quint8 ErrorCode, bool HasBeenOutbidden)
{
    // Texts by action: success, failure.
    struct THouseResultTexts
    {
        EHouseAction action;
        const char* pSuccess;
        const char* pFailure;
    };
    static const THouseResultTexts Texts[] = {
        { EHouseAction::HouseActionBid, "houses_actions_bid_success", "houses_actions_bid_failed" },
        { EHouseAction::HouseActionMoveOut, "houses_actions_move_out_success", "houses_actions_move_out_failed" },
        { EHouseAction::HouseActionTransfer, "houses_actions_transfer_success", "houses_actions_transfer_failed" },
        { EHouseAction::HouseActionCancelMoveOut, "houses_actions_cancel_move_out_success",
            "houses_actions_cancel_move_out_failed" },
        { EHouseAction::HouseActionCancelTransfer, "houses_actions_cancel_transfer_success",
            "houses_actions_cancel_transfer_failed" },
        { EHouseAction::HouseActionAcceptTransfer, "houses_actions_accept_transfer_success",
            "houses_actions_accept_transfer_failed" },
        { EHouseAction::HouseActionRejectTransfer, "houses_actions_reject_transfer_success",
            "houses_actions_reject_transfer_failed" },
    };
    const THouseResultTexts* pTexts = nullptr;
    for (const auto& Entry : Texts) {
        // Compared as numbers because the action arrives as an int. Without a match the pointer
        // stays null, and the returns below handle that.
        if (static_cast<int>(Entry.action) == Action) {
            pTexts = &Entry;
        }
    }
    const bool IsBid = Action == static_cast<int>(EHouseAction::HouseActionBid);
    if (ErrorCode == 0) {
        if (IsBid && HasBeenOutbidden) {
            return qtTrId("houses_actions_bid_success_outbidden");
        }
        // An unknown action that succeeded has no text, so the message is empty.
        return pTexts != nullptr ? qtTrId(pTexts->pSuccess) : QString();
    }
    QString Reason;
    // The reason codes are numbered separately for bids, incoming transfers and the player's own
    // house, so the action has to pick the family: code 4 means something different in each.
    if (IsBid) {
        Reason = bidFailureReasonText(ErrorCode, m_pHousesStorage->characterHousesInfo(),
            m_pHousesStorage->housesLimits(), m_pHousesStorage->houseInformation(HouseID).staticInfo.guildhall);
    } else if (Action == static_cast<int>(EHouseAction::HouseActionAcceptTransfer)
        || Action == static_cast<int>(EHouseAction::HouseActionRejectTransfer)) {
        Reason = incomingTransferFailureReasonText(ErrorCode);
    } else if (pTexts != nullptr) {
        Reason = ownHouseFailureReasonText(ErrorCode);
    } else {
        // An action outside the table has no family of reasons. The failure part is empty too, so
        // the message is just the line break and the internal error text.
        Reason = qtTrId("error_code_internal");
    }
    return (pTexts != nullptr ? qtTrId(pTexts->pFailure) : QString()) + QStringLiteral("<br>") + Reason;
}

} // namespace zarno::gamewindow
