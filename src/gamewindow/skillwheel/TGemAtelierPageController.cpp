/*
 * Runs the gem atelier tab between the view, the skill-wheel storage and the server. Storage
 * signals lead to refreshVessel and reloadGemInventory, which rebuild the socket objects and feed
 * the gem list; the view sees that list through a filter and then a pager. Socketing changes only
 * the edited wheel in the storage, while revealing, destroying, locking and changing affinity go
 * through sendThrough to the session's protocol handler. Those requests change nothing locally:
 * the page follows when the storage signals a change. connectToGameSession must have supplied a
 * session before the page has anything to show or send.
 */
#include "gamewindow/skillwheel/TGemAtelierPageController.h"

#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "gamewindow/GamewindowLogging.h"
#include "sessioninterface/IGameSession.h"
#include "skillwheel/TQmlSocketedGem.h"
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"
#include "skillwheel/TSkillWheelStorage.h"

#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

namespace zarno::gamewindow {

namespace {

// These quality numbers are also the indexes into the two cost tables, so the tables must keep the
// order lesser, regular, greater.
constexpr int LesserGem = 0;
constexpr int RegularGem = 1;
constexpr int GreaterGem = 2;
constexpr int AtelierRevealCosts[] = { 125000, 1000000, 6000000 };
constexpr int AtelierAffinityChangeCosts[] = { 125000, 250000, 500000 };
// The view may add and remove points, and so change gems, only with this permission.
constexpr int FullEditPermission = 1;

// Gem identifiers are 8 bits wide: a larger number names no gem, rather than the gem of its low byte.
std::optional<quint8> atelierGemIdentifier(int GemId)
{
    // 0 and 255 both pass. A number such as 258 is refused, where the bare cast would have made it
    // 2.
    if (GemId < 0 || GemId > std::numeric_limits<quint8>::max()) {
        return std::nullopt;
    }
    return static_cast<quint8>(GemId);
}

// The result is empty without a session and also when the session has no handler, so callers check
// the handler alone.
std::shared_ptr<zarno::skillwheel::TSkillWheelProtocolMessageHandler> atelierMessageHandler(
    const std::shared_ptr<zarno::game::IGameSession>& pSession)
{
    return pSession ? pSession->getSkillWheelProtocolMessageHandler() : nullptr;
}

} // namespace

TGemAtelierPageController::TGemAtelierPageController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : IDialogTabPage(pParent)
    , m_ConfirmationDialog(pQmlEngine, pParentItem, nullptr)
{
    m_ConfirmationDialog.m_CloseOnButtonClick = true;
    connect(&m_ConfirmationDialog, &TMessageDialogController::acceptClicked, this,
        &TGemAtelierPageController::onDestructionConfirmed);
    // Declining forgets the gem, so that no later confirmation can act on it.
    connect(&m_ConfirmationDialog, &TMessageDialogController::discardClicked, this,
        [this] { m_PendingDestruction.reset(); });
    // The models form a chain of list, filter and pager. Paging comes last, so that pages are cut
    // from the filtered rows and not from the whole inventory.
    m_GemFilterModel.setSourceModel(&m_GemListModel);
    m_GemPaginationModel.setSourceModel(&m_GemFilterModel);
    m_GemPaginationModel.setEntriesPerPage(GemsPerPage);
    // Pages count from 1, which is why selectGem adds 1 to its quotient.
    m_GemPaginationModel.setCurrentPage(1);
}

TGemAtelierPageController::~TGemAtelierPageController()
{
    // QObject drops connections only in its own destructor, after this class's members are gone.
    // The storage is shared and may outlive the page, so its signals are cut off first.
    m_Connections.disconnectAll();
}

void TGemAtelierPageController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // An open question concerns a gem of the session being left, so it is closed and forgotten
    // before the new session is taken.
    m_ConfirmationDialog.closeDialog();
    m_PendingDestruction.reset();
    m_pGameSession = std::move(pGameSession);
    m_Connections.disconnectAll();
    // The connections are already gone at this point, so a page without a session no longer
    // follows the storage.
    if (!m_pGameSession) {
        return;
    }
    const auto pCharacter = m_pGameSession->getCharacterConfigurationManager();
    m_pSkillWheelStorage = pCharacter ? pCharacter->getSkillWheelStorage() : nullptr;
    if (m_pSkillWheelStorage) {
        using zarno::skillwheel::TSkillWheelStorage;
        auto* pStorage = m_pSkillWheelStorage.get();
        // Both wheel signals lead to the same refresh, since it needs the edited wheel for the
        // sockets and the server's wheel for the gem list.
        m_Connections.add(connect(
            pStorage, &TSkillWheelStorage::currentSkillWheelChanged, this, &TGemAtelierPageController::refreshVessel));
        m_Connections.add(connect(
            pStorage, &TSkillWheelStorage::serverSkillWheelChanged, this, &TGemAtelierPageController::refreshVessel));
        m_Connections.add(connect(
            pStorage, &TSkillWheelStorage::gemInventoryChanged, this, &TGemAtelierPageController::reloadGemInventory));
        // Signal to signal: the page keeps no copy of the counts, and the getters read them from
        // the storage again.
        m_Connections.add(connect(pStorage, &TSkillWheelStorage::unrevealedGemsChanged, this,
            &TGemAtelierPageController::unrevealedGemsChanged));
    }
    if (const auto pAppearances = m_pGameSession->getAppearancesManager()) {
        // The table gives names and type numbers for unrevealed gems at once; the list model
        // receives it with the next refreshVessel.
        m_GemObjectTypes = pAppearances->skillWheelGemAppearanceTypes();
    }
}

// The socket's index is its quarter number in refreshVessel: 0 top left, 1 top right, 2 bottom
// left, 3 bottom right. The pointer is null until the first refresh succeeds, and a later refresh
// replaces the object.
QObject* TGemAtelierPageController::topLeftSocket() const
{
    return m_Sockets[0];
}

QObject* TGemAtelierPageController::topRightSocket() const
{
    return m_Sockets[1];
}

QObject* TGemAtelierPageController::bottomLeftSocket() const
{
    return m_Sockets[2];
}

QObject* TGemAtelierPageController::bottomRightSocket() const
{
    return m_Sockets[3];
}

QObject* TGemAtelierPageController::gemInventory() const
{
    // The property getter is const, but the view needs a mutable QObject. It gets the last model
    // of the chain, so it sees one page of filtered rows.
    return const_cast<::shared::TPaginationProxyModel*>(&m_GemPaginationModel);
}

// Counts the whole inventory, whatever the filters or the current page show.
int TGemAtelierPageController::gemsInInventory() const
{
    return m_pSkillWheelStorage ? static_cast<int>(m_pSkillWheelStorage->getGemInventory().size()) : 0;
}

int TGemAtelierPageController::unrevealedGems(int Quality) const
{
    return m_pSkillWheelStorage ? m_pSkillWheelStorage->getUnrevealedGems(Quality) : 0;
}

int TGemAtelierPageController::unrevealedLesserGems() const
{
    return unrevealedGems(LesserGem);
}

int TGemAtelierPageController::unrevealedRegularGems() const
{
    return unrevealedGems(RegularGem);
}

int TGemAtelierPageController::unrevealedGreaterGems() const
{
    return unrevealedGems(GreaterGem);
}

int TGemAtelierPageController::revealLesserGemCost() const
{
    return AtelierRevealCosts[LesserGem];
}

int TGemAtelierPageController::revealRegularGemCost() const
{
    return AtelierRevealCosts[RegularGem];
}

int TGemAtelierPageController::revealGreaterGemCost() const
{
    return AtelierRevealCosts[GreaterGem];
}

// The name depends on the edited wheel's vocation as well as the quality, so the name properties
// are announced by vesselChanged and not by unrevealedGemsChanged.
QString TGemAtelierPageController::unrevealedGemName(int Quality) const
{
    const auto Wheel = m_pSkillWheelStorage ? m_pSkillWheelStorage->getCurrentSkillWheel() : std::nullopt;
    if (!Wheel) {
        return qtTrId("dummy_unknown");
    }
    return zarno::skillwheel::gemObjectName(m_GemObjectTypes, Quality, Wheel->getVocation());
}

QString TGemAtelierPageController::unrevealedLesserGemName() const
{
    return unrevealedGemName(LesserGem);
}

QString TGemAtelierPageController::unrevealedRegularGemName() const
{
    return unrevealedGemName(RegularGem);
}

QString TGemAtelierPageController::unrevealedGreaterGemName() const
{
    return unrevealedGemName(GreaterGem);
}

int TGemAtelierPageController::unrevealedGemAppearanceType(int Quality) const
{
    const auto Wheel = m_pSkillWheelStorage ? m_pSkillWheelStorage->getCurrentSkillWheel() : std::nullopt;
    // 0 stands for no appearance while there is no edited wheel to take the vocation from.
    return Wheel ? zarno::skillwheel::gemObjectTypeId(m_GemObjectTypes, Quality, Wheel->getVocation()) : 0;
}

int TGemAtelierPageController::unrevealedLesserGemAppearanceType() const
{
    return unrevealedGemAppearanceType(LesserGem);
}

int TGemAtelierPageController::unrevealedRegularGemAppearanceType() const
{
    return unrevealedGemAppearanceType(RegularGem);
}

int TGemAtelierPageController::unrevealedGreaterGemAppearanceType() const
{
    return unrevealedGemAppearanceType(GreaterGem);
}

void TGemAtelierPageController::setSelectedGemIndex(const QPersistentModelIndex& Index)
{
    // Only a real change is signalled, so a view that writes the same index back does not set off
    // another round. The signal also makes changeAffinityCost be read again.
    if (Index != m_SelectedGemIndex) {
        m_SelectedGemIndex = Index;
        Q_EMIT selectedGemIndexChanged();
    }
}

bool TGemAtelierPageController::canBeChanged() const
{
    return m_pSkillWheelStorage && m_pSkillWheelStorage->getEditPermission() == FullEditPermission;
}

int TGemAtelierPageController::changeAffinityCost() const
{
    if (!m_pSkillWheelStorage || !m_SelectedGemIndex.isValid()) {
        return 0;
    }
    // The index belongs to a proxy model, so the gem is identified by its role data and not by its
    // row number, which changes with filter and page.
    const QVariant GemId = m_SelectedGemIndex.data(zarno::skillwheel::TInventoryGemListModel::GemIdRole);
    if (!GemId.isValid()) {
        return 0;
    }
    const auto Gem = m_pSkillWheelStorage->findInventoryGem(static_cast<quint8>(GemId.toInt()));
    // The quality picks the price: a greater gem, quality 2, costs 500000.
    return Gem ? AtelierAffinityChangeCosts[zarno::skillwheel::gemQualityOf(*Gem)] : 0;
}

void TGemAtelierPageController::showDialogTab()
{
    // Comes first so that the list model has the wheel and gem types before the inventory is
    // loaded into it.
    refreshVessel();
    if (m_pSkillWheelStorage) {
        m_GemListModel.setItems(m_pSkillWheelStorage->getGemInventory());
        m_GemFilterModel.invalidate();
        Q_EMIT gemInventoryChanged();
    }
    // Sent even without a storage, so the view reads the counts again and shows 0.
    Q_EMIT unrevealedGemsChanged();
}

void TGemAtelierPageController::hideDialogTab()
{
    // Page and filters go back to their defaults, so the tab next opens on the first page of the
    // unfiltered grid.
    m_GemPaginationModel.setCurrentPage(1);
    m_GemFilterModel.resetFilters();
}

void TGemAtelierPageController::refreshVessel()
{
    if (!m_pSkillWheelStorage) {
        return;
    }
    const auto Current = m_pSkillWheelStorage->getCurrentSkillWheel();
    const auto Server = m_pSkillWheelStorage->getServerSkillWheel();
    // Both wheels are required. If either is missing, the previous sockets and list data stay as
    // they are.
    if (!Current || !Server) {
        return;
    }
    std::array<zarno::skillwheel::TQmlSocketedGem*, 4> Old = m_Sockets;
    for (int Quarter = 0; Quarter < 4; ++Quarter) {
        // The page is the parent and so owns the sockets; those still in place when it is
        // destroyed go with it.
        m_Sockets[Quarter] = new zarno::skillwheel::TQmlSocketedGem(
            Quarter, Current->getVesselLevel(Quarter), Current->getVocation(), Current->gems().getSlot(Quarter), this);
    }
    // Sent while old and new sockets both exist, so bindings can move to the new objects before
    // the old ones are deleted.
    Q_EMIT vesselChanged();
    // Deleted once the view has let go of them.
    for (auto* pSocket : Old) {
        if (pSocket) {
            pSocket->deleteLater();
        }
    }
    // The list takes the edited wheel but the server's gems, so it has both the planned and the
    // confirmed state.
    m_GemListModel.setWheelData(*Current, Server->gems(), m_GemObjectTypes);
}

void TGemAtelierPageController::reloadGemInventory()
{
    if (!m_pSkillWheelStorage) {
        return;
    }
    m_GemListModel.setItems(m_pSkillWheelStorage->getGemInventory());
    // Makes the filter judge the new items again; without it, rows could stay shown or hidden by
    // their earlier content.
    m_GemFilterModel.invalidate();
    Q_EMIT gemInventoryChanged();
}

// The row counts through the filtered grid across page borders, so selectGem has to split it into
// page and row.
int TGemAtelierPageController::filteredRowOfGem(quint8 GemId) const
{
    const auto& Gems = m_GemListModel.items();
    for (int Row = 0; Row < m_GemFilterModel.rowCount(); ++Row) {
        const int SourceRow = m_GemFilterModel.mapToSource(m_GemFilterModel.index(Row, 0)).row();
        // The source row is checked against the item list before it is used as an index, which
        // also covers an invalid mapping with row -1.
        if (SourceRow >= 0 && static_cast<std::size_t>(SourceRow) < Gems.size()
            && Gems[static_cast<std::size_t>(SourceRow)].gemId == GemId) {
            return Row;
        }
    }
    return -1;
}

void TGemAtelierPageController::selectGem(int GemId)
{
    if (!m_pSkillWheelStorage) {
        return;
    }
    const auto Id = static_cast<quint8>(GemId);
    const auto Gem = m_pSkillWheelStorage->findInventoryGem(Id);
    if (!Gem) {
        return;
    }
    // Filters are set to the gem's own affinity and quality, so these two cannot hide it; the grid
    // then also shows its kin around it.
    m_GemFilterModel.setFilterDomainAffinity(Gem->affinity);
    m_GemFilterModel.setFilterGemQuality(zarno::skillwheel::gemQualityOf(*Gem));
    int Row = filteredRowOfGem(Id);
    if (Row < 0) {
        // Hidden by the text or the locked-only filter: those give way to the gem asked for.
        m_GemFilterModel.setFilterModName(QString());
        m_GemFilterModel.setShowLockedOnly(false);
        Row = filteredRowOfGem(Id);
    }
    // The gem can still be absent, for instance when the list has not been loaded. The earlier
    // selection then stays, though the filters have already changed.
    if (Row < 0) {
        return;
    }
    // With 15 gems a page, filtered row 37 is on page 37 / 15 + 1 = 3, at row 37 % 15 = 7. The
    // page must be set before the index is taken, because pager rows count from the start of the
    // current page.
    m_GemPaginationModel.setCurrentPage(Row / GemsPerPage + 1);
    setSelectedGemIndex(QPersistentModelIndex(m_GemPaginationModel.index(Row % GemsPerPage, 0)));
}

void TGemAtelierPageController::socketOrUnsocketGem(int GemId)
{
    const auto Current = m_pSkillWheelStorage ? m_pSkillWheelStorage->getCurrentSkillWheel() : std::nullopt;
    if (!Current) {
        return;
    }
    const auto Id = atelierGemIdentifier(GemId);
    const auto Gem = Id ? m_pSkillWheelStorage->findInventoryGem(*Id) : std::nullopt;
    if (!Gem) {
        return;
    }
    // The edit is made on a copy and handed back as a whole; the storage's change signal then
    // brings the page to refreshVessel.
    auto Wheel = *Current;
    if (Wheel.gems().isGemSocketed(Gem->gemId)) {
        // A gem is recognised as socketed by its identifier but removed by its affinity, which
        // names the slot.
        Wheel.gems().unsocketGem(Gem->affinity);
    } else {
        Wheel.gems().socketGem(*Gem);
    }
    // Only the wheel being edited changes; the wheel page applies it with its points.
    m_pSkillWheelStorage->setCurrentSkillWheel(Wheel);
}

void TGemAtelierPageController::destroyGem(int GemId)
{
    // A gem the inventory does not hold is not asked about; a question already open stays as it is.
    if (!m_pGameSession || !isInventoryGem(GemId)) {
        return;
    }
    // Set before the dialog is shown, so an answer always finds its gem. Asking about another gem
    // of the inventory replaces the one remembered. The cast keeps the number, since
    // isInventoryGem has refused any beyond 8 bits.
    m_PendingDestruction = TPendingDestruction { m_pGameSession, static_cast<quint8>(GemId) };
    m_ConfirmationDialog.showMessage(qtTrId("skill_wheel_atelier_destroy_confirm_dialog_title"),
        qtTrId("skill_wheel_atelier_destroy_confirm_dialog_text"), yesNoMessageDialogButtons());
}

void TGemAtelierPageController::revealGem(int GemQuality)
{
    // The view offers the step only when the player can take it and pay for it; the server decides.
    sendThrough(m_pGameSession, "reveal", [GemQuality](auto& Handler) { Handler.gemAtelierRevealGem(GemQuality); });
}

bool TGemAtelierPageController::isInventoryGem(int GemId) const
{
    const auto Id = atelierGemIdentifier(GemId);
    // The order matters: the identifier and the storage are both tested before the lookup uses
    // them.
    return Id && m_pSkillWheelStorage && m_pSkillWheelStorage->findInventoryGem(*Id);
}

void TGemAtelierPageController::changeAffinityOfGem(int GemId)
{
    if (!isInventoryGem(GemId)) {
        return;
    }
    // The handler is called before sendThrough returns, and the affinity shown changes only once
    // the storage reports a new inventory.
    sendThrough(m_pGameSession, "domain change",
        [GemId](auto& Handler) { Handler.gemAtelierChangeAffinity(static_cast<quint8>(GemId)); });
}

void TGemAtelierPageController::toggleGemLock(int GemId)
{
    if (!isInventoryGem(GemId)) {
        return;
    }
    sendThrough(
        m_pGameSession, "lock", [GemId](auto& Handler) { Handler.gemAtelierToggleLock(static_cast<quint8>(GemId)); });
}

void TGemAtelierPageController::onDestructionConfirmed()
{
    // The question is emptied before anything is sent, so a second confirmation finds nothing and
    // one answer sends at most one request.
    const auto Pending = std::exchange(m_PendingDestruction, std::nullopt);
    if (Pending) {
        const quint8 GemId = Pending->gemId;
        // Goes through the session stored with the question, not through m_pGameSession.
        sendThrough(Pending->session, "destruction", [GemId](auto& Handler) { Handler.gemAtelierDestroyGem(GemId); });
    }
}

void TGemAtelierPageController::sendThrough(const std::shared_ptr<zarno::game::IGameSession>& pSession,
    const char* pStep, const std::function<void(zarno::skillwheel::TSkillWheelProtocolMessageHandler&)>& Send)
{
    // The local pointer holds a share of the handler for the length of the call. The step name is
    // used only in the log.
    const auto pHandler = atelierMessageHandler(pSession);
    if (!pHandler) {
        return;
    }
    // The steps start in slots called by the view, and an exception must not travel on into Qt's
    // event handling, so it ends here as a warning.
    try {
        Send(*pHandler);
    } catch (const std::exception& Error) {
        // Reached from a button of the view: nothing is sent for a step the protocol cannot carry (a gem quality
        // that does not exist).
        qCWarning(lcGamewindow) << "gem atelier" << pStep << "not sent:" << Error.what();
    }
}

} // namespace zarno::gamewindow

#include "moc_TGemAtelierPageController.cpp"
