/*
 * Runs the highscores dialog: it turns the player's filter and page choices into requests and
 * publishes the replies to the QML view. An open action shows the dialog in its loading state and
 * sends a first request; the storage then signals an update or an error, and the slots here
 * refresh the models, the selected indices and the state flags. The selections are kept as list
 * positions and translated into names and identifiers only when a request is sent. The session may
 * be absent, in which case the getters return empty or default values.
 */
#include "gamewindow/highscores/THighscoresDialogController.h"

#include "gamewindow/GamewindowLogging.h"
#include "highscores/HighscoresWorldTypes.h"
#include "highscores/THighscoresData.h"
#include "highscores/THighscoresProtocolMessageHandler.h"
#include "highscores/THighscoresStorage.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/features/TGameActionOpenHighscoresDialog.h"
#include "sessioninterface/IGameSession.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"
#include "shared/platform/IClockService.h"
#include "shared/text/DurationFormatting.h"

#include <QDateTime>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

using THighscoresWorldTypeRow = std::pair<zarno::highscores::TWorldTypeInfo, bool>;

// The world types the player may filter by, each with whether the shown page covers it.
class TWorldTypeModel : public ::shared::TSimpleVectorAbstractListModel<THighscoresWorldTypeRow>
{
public:
    // Roles start above Qt::UserRole, because the lower numbers belong to Qt's own roles.
    enum ERole { WorldTypeRole = Qt::UserRole + 1, NameRole, CheckedRole };

    using TSimpleVectorAbstractListModel<THighscoresWorldTypeRow>::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override
    {
        return { { WorldTypeRole, "worldType" }, { NameRole, "name" }, { CheckedRole, "checked" } };
    }

    QVariant itemData(const THighscoresWorldTypeRow& Item, int Role) const override
    {
        switch (Role) {
        case WorldTypeRole:
            // Passed as a plain int, the same form toggleSelectedWorldType takes back.
            return static_cast<int>(Item.first.worldType);
        case NameRole:
            return Item.first.name;
        case CheckedRole:
            return Item.second;
        default:
            return {};
        }
    }
};

// The member is held as a QObject pointer because the model type is local to this source. The cast
// relies on the constructor having created a TWorldTypeModel; qobject_cast is no option, since
// that class has no Q_OBJECT macro.
TWorldTypeModel* worldTypeModelOf(QObject* pModel)
{
    return static_cast<TWorldTypeModel*>(pModel);
}

} // namespace

THighscoresDialogController::THighscoresDialogController(
    std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClockService(std::move(pClockService))
    , m_pWorldTypeModel(new TWorldTypeModel(this))
{
}

THighscoresDialogController::~THighscoresDialogController()
{
    // Cut first, so that no storage signal reaches this object while it is being torn down. The
    // score data has no parent and is deleted by hand; the world type model is a child of this
    // object and goes with it.
    m_Connections.disconnectAll();
    delete m_pHighscoreData;
}

// Asked of the session on each use rather than cached, so a change of session takes effect at
// once. Callers must expect null.
std::shared_ptr<zarno::highscores::THighscoresStorage> THighscoresDialogController::storage() const
{
    return m_pGameSession ? m_pGameSession->getHighscoresStorage() : nullptr;
}

std::shared_ptr<zarno::highscores::THighscoresProtocolMessageHandler> THighscoresDialogController::handler() const
{
    return m_pGameSession ? m_pGameSession->getHighscoresProtocolMessageHandler() : nullptr;
}

QStringList THighscoresDialogController::availableWorlds() const
{
    const auto pStorage = storage();
    if (!pStorage) {
        return {};
    }
    // The entry for all worlds takes position 0, so each real world sits one position later than
    // in the storage. selectedWorldName and onHighscoresUpdated both account for this shift.
    QStringList Worlds { qtTrId("highscores_worlds_all") };
    for (const QString& World : pStorage->worlds()) {
        Worlds.append(World);
    }
    return Worlds;
}

// The names keep the storage's order without gaps, because the chosen position is later used as an
// index into vocationFilters to find the identifier.
QStringList THighscoresDialogController::availableVocations() const
{
    QStringList Names;
    if (const auto pStorage = storage()) {
        for (const auto& Filter : pStorage->vocationFilters()) {
            Names.append(Filter.second);
        }
    }
    return Names;
}

QStringList THighscoresDialogController::availableCategories() const
{
    QStringList Names;
    if (const auto pStorage = storage()) {
        for (const auto& Category : pStorage->categories()) {
            Names.append(Category.second);
        }
    }
    return Names;
}

// Shared by the three selection setters. The signal goes out only on a real change, which keeps a
// view that writes back the value it was just told from looping.
void THighscoresDialogController::setIndex(int& Member, int Value, void (THighscoresDialogController::*Signal)())
{
    if (Member != Value) {
        Member = Value;
        Q_EMIT(this->*Signal)();
    }
}

void THighscoresDialogController::setIndexOfSelectedWorld(int Index)
{
    setIndex(m_IndexOfSelectedWorld, Index, &THighscoresDialogController::indexOfSelectedWorldChanged);
}

void THighscoresDialogController::setIndexOfSelectedVocation(int Index)
{
    setIndex(m_IndexOfSelectedVocation, Index, &THighscoresDialogController::indexOfSelectedVocationChanged);
}

void THighscoresDialogController::setIndexOfSelectedCategory(int Index)
{
    setIndex(m_IndexOfSelectedCategory, Index, &THighscoresDialogController::indexOfSelectedCategoryChanged);
}

int THighscoresDialogController::selectedPage() const
{
    const auto pStorage = storage();
    return pStorage ? static_cast<int>(pStorage->currentPage()) : 0;
}

int THighscoresDialogController::totalPages() const
{
    const auto pStorage = storage();
    return pStorage ? static_cast<int>(pStorage->pageCount()) : 0;
}

int THighscoresDialogController::selectedIndex() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->selectedIndex() : 0;
}

QObject* THighscoresDialogController::highscoreData() const
{
    return m_pHighscoreData;
}

QObject* THighscoresDialogController::worldTypeModel() const
{
    return m_pWorldTypeModel;
}

bool THighscoresDialogController::showLoyaltyTitle() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->showLoyaltyTitle();
}

THighscoresDialogController::EValueType THighscoresDialogController::valueType() const
{
    const auto pStorage = storage();
    if (!pStorage) {
        return Points;
    }
    switch (pStorage->valueType()) {
    case zarno::highscores::THighscoresStorage::HIGHSCORES_SKILL_LEVEL:
        return Skill;
    case zarno::highscores::THighscoresStorage::HIGHSCORES_SCORE:
        return Score;
    // Anything other than skill level or score is shown as points.
    default:
        return Points;
    }
}

QString THighscoresDialogController::dataActualisationText() const
{
    const auto pStorage = storage();
    if (!pStorage || !m_pClockService) {
        return {};
    }
    // Before the first reply, or with a refresh stamped in the future, the age reads as nothing.
    const qint64 Elapsed = std::max<qint64>(
        0, m_pClockService->currentDateTime().toMSecsSinceEpoch() - qint64(pStorage->lastUpdateTime()) * 1000);
    if (pStorage->lastUpdateTime() == 0) {
        return {};
    }
    return qtTrId("highscores_refreshtext").arg(zarno::shared::formatMillisecondsAsText(Elapsed));
}

// Empty for position 0, the entry for all worlds, and for a position outside the list. With worlds
// A and B, position 2 gives index 1, which is B.
QString THighscoresDialogController::selectedWorldName() const
{
    const auto pStorage = storage();
    if (!pStorage || m_IndexOfSelectedWorld < 1 || m_IndexOfSelectedWorld > int(pStorage->worlds().size())) {
        return {};
    }
    return pStorage->worlds()[std::size_t(m_IndexOfSelectedWorld - 1)];
}

// Translates the position into the identifier a request carries. Without a valid choice it is -1,
// the same value the opening request sends.
qint32 THighscoresDialogController::selectedVocationFilter() const
{
    const auto pStorage = storage();
    if (!pStorage || m_IndexOfSelectedVocation < 0
        || m_IndexOfSelectedVocation >= int(pStorage->vocationFilters().size())) {
        return -1;
    }
    return pStorage->vocationFilters()[std::size_t(m_IndexOfSelectedVocation)].first;
}

// Falls back to 0 without a valid choice, again matching the opening request.
qint32 THighscoresDialogController::selectedCategoryIdentifier() const
{
    const auto pStorage = storage();
    if (!pStorage || m_IndexOfSelectedCategory < 0 || m_IndexOfSelectedCategory >= int(pStorage->categories().size())) {
        return 0;
    }
    return pStorage->categories()[std::size_t(m_IndexOfSelectedCategory)].first;
}

void THighscoresDialogController::setShowLoadingComponent(bool Show)
{
    // Every change of state passes here: showing, closing, attaching, each button and each reply.
    setOwnCharacterNotListed(false);
    if (m_ShowLoadingComponent != Show) {
        m_ShowLoadingComponent = Show;
        Q_EMIT showLoadingComponentChanged();
    }
}

// The notice lasts only until the next call of setShowLoadingComponent, which withdraws it; code
// that needs both must set the loading state first.
void THighscoresDialogController::setOwnCharacterNotListed(bool NotListed)
{
    if (m_OwnCharacterNotListed != NotListed) {
        m_OwnCharacterNotListed = NotListed;
        Q_EMIT ownCharacterNotListedChanged();
    }
}

void THighscoresDialogController::setDataAvailable(bool Available)
{
    if (m_DataAvailable != Available) {
        m_DataAvailable = Available;
        Q_EMIT dataAvailableChanged();
    }
}

void THighscoresDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Closing first discards selections that belong to the old session. The old connections go
    // before the pointer is replaced, and storage() below already answers for the new session. A
    // null session leaves no connections and an empty world type list.
    closeDialog();
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (const auto pStorage = storage()) {
        using zarno::highscores::THighscoresStorage;
        m_Connections.add(connect(pStorage.get(), &THighscoresStorage::highScoresError, this,
            &THighscoresDialogController::onHighscoresError));
        m_Connections.add(connect(pStorage.get(), &THighscoresStorage::highScoresUpdated, this,
            &THighscoresDialogController::onHighscoresUpdated));
    }
    rebuildWorldTypeModel();
}

// Brings the rows and the toggled list back in line with the world types the storage reports,
// dropping toggles that were never applied. If the options are A, B and C and the page covers A
// and C, those two rows are checked and the toggled list holds exactly A and C.
void THighscoresDialogController::rebuildWorldTypeModel()
{
    std::vector<THighscoresWorldTypeRow> Rows;
    if (const auto pStorage = storage()) {
        m_ToggledWorldTypes.clear();
        const auto& Covered = pStorage->worldTypes();
        for (const auto& Option : zarno::highscores::highscoresWorldTypeOptions()) {
            const bool Checked = std::find(Covered.begin(), Covered.end(), Option.worldType) != Covered.end();
            Rows.emplace_back(Option, Checked);
            if (Checked) {
                m_ToggledWorldTypes.push_back(static_cast<qint32>(Option.worldType));
            }
        }
    }
    worldTypeModelOf(m_pWorldTypeModel)->setItems(Rows);
}

void THighscoresDialogController::onHighscoresUpdated()
{
    const auto pStorage = storage();
    if (!pStorage) {
        return;
    }
    // The new data is filled before it takes the member's place. After the swap pData holds the
    // previous object, so the delete frees the old data and the member never points to freed
    // memory.
    auto* pData = new zarno::highscores::THighscoresData();
    pData->model().setItems(pStorage->entries());
    std::swap(pData, m_pHighscoreData);
    delete pData;
    setDataAvailable(true);
    setShowLoadingComponent(false);

    const auto& Worlds = pStorage->worlds();
    const auto World = std::find(Worlds.begin(), Worlds.end(), pStorage->selectedWorld());
    // A world's position is its storage index plus one: B in the list A, B is at index 1 and
    // becomes position 2. An empty or unknown name selects position 0, all worlds.
    setIndexOfSelectedWorld(pStorage->selectedWorld().isEmpty() || World == Worlds.end()
            ? 0
            : int(std::distance(Worlds.begin(), World)) + 1);
    const auto& Vocations = pStorage->vocationFilters();
    const auto Vocation = std::find_if(Vocations.begin(), Vocations.end(),
        [&pStorage](const auto& Filter) { return Filter.first == pStorage->selectedVocation(); });
    // Vocations and categories have no extra first entry, so the index is used unshifted; an
    // unknown identifier falls back to the first entry.
    setIndexOfSelectedVocation(Vocation == Vocations.end() ? 0 : int(std::distance(Vocations.begin(), Vocation)));
    const auto& Categories = pStorage->categories();
    const auto Category = std::find_if(Categories.begin(), Categories.end(),
        [&pStorage](const auto& Entry) { return Entry.first == static_cast<qint32>(pStorage->selectedCategory()); });
    setIndexOfSelectedCategory(Category == Categories.end() ? 0 : int(std::distance(Categories.begin(), Category)));
    rebuildWorldTypeModel();
    // Sent last, so that whoever reacts to it reads the new entries, selections and world types
    // together.
    Q_EMIT dataChanged();
}

// Only two results are acted on. A connection or database error ends the loading state and marks
// the data as unavailable; an unlisted own character only raises the notice and leaves the shown
// data alone.
void THighscoresDialogController::onHighscoresError()
{
    using zarno::highscores::THighscoresStorage;
    const auto pStorage = storage();
    if (!pStorage) {
        return;
    }
    if (pStorage->result() == THighscoresStorage::HIGHSCORES_CONNECTION_OR_DATABASE_ERROR) {
        setDataAvailable(false);
        setShowLoadingComponent(false);
    } else if (pStorage->result() == THighscoresStorage::HIGHSCORES_OWN_CHARACTER_NOT_IN_SELECTED_HIGHSCORE) {
        setOwnCharacterNotListed(true);
    }
}

// Adds the type if it is missing and removes it if present. Nothing is sent here; the list travels
// with the next requestPage, and a reply replaces it through rebuildWorldTypeModel.
void THighscoresDialogController::toggleSelectedWorldType(int RawWorldType)
{
    const auto Found = std::find(m_ToggledWorldTypes.begin(), m_ToggledWorldTypes.end(), RawWorldType);
    if (Found != m_ToggledWorldTypes.end()) {
        m_ToggledWorldTypes.erase(Found);
    } else {
        m_ToggledWorldTypes.push_back(RawWorldType);
    }
}

// Sends the current filters with the page that Choice works out from the storage's position. Pages
// count from 1: on page 3 of 10, Previous asks for 2, Next for 4 and Last for 10.
void THighscoresDialogController::requestPage(EPageChoice Choice)
{
    setShowLoadingComponent(true);
    const auto pStorage = storage();
    const auto pHandler = handler();
    if (!pStorage || !pHandler) {
        return;
    }
    quint32 Page = 1;
    switch (Choice) {
    case EPageChoice::First:
        break;
    case EPageChoice::Previous:
        // Besides stopping at the first page, this keeps the subtraction from wrapping: Page is
        // unsigned, and 0 minus 1 would become a huge number.
        if (pStorage->currentPage() <= 1) {
            return;
        }
        Page = pStorage->currentPage() - 1;
        break;
    case EPageChoice::Next:
        // Using >= rather than equality also covers a page count of 0, where no next page exists.
        if (pStorage->currentPage() >= pStorage->pageCount()) {
            return;
        }
        Page = pStorage->currentPage() + 1;
        break;
    case EPageChoice::Last:
        Page = pStorage->pageCount();
        break;
    }
    pHandler->requestHighscores(zarno::highscores::THighscoresProtocolMessageHandler::HIGHSCORES_REQUEST_REGULAR, Page,
        selectedCategoryIdentifier(), selectedWorldName(), selectedVocationFilter(), m_ToggledWorldTypes);
}

// The buttons' slots are called by QML: a request that cannot be built is logged, never thrown into the event loop.
#define HIGHSCORES_GUARDED(Body)                                                                                       \
    try {                                                                                                              \
        Body;                                                                                                          \
    } catch (const std::exception& Error) {                                                                            \
        qCCritical(lcGamewindow) << "The highscores request failed:" << Error.what();                                  \
    }

void THighscoresDialogController::onClickedFirstPage()
{
    HIGHSCORES_GUARDED(requestPage(EPageChoice::First))
}

// New filters start at page 1, since the old page number may not exist in the new list.
void THighscoresDialogController::applyFilters()
{
    HIGHSCORES_GUARDED(requestPage(EPageChoice::First))
}

void THighscoresDialogController::onClickedPreviousPage()
{
    HIGHSCORES_GUARDED(requestPage(EPageChoice::Previous))
}

void THighscoresDialogController::onClickedNextPage()
{
    HIGHSCORES_GUARDED(requestPage(EPageChoice::Next))
}

void THighscoresDialogController::onClickedLastPage()
{
    HIGHSCORES_GUARDED(requestPage(EPageChoice::Last))
}

void THighscoresDialogController::onClickedShowMyPlaceButton()
{
    setShowLoadingComponent(true);
    const auto pStorage = storage();
    const auto pHandler = handler();
    if (!pStorage || !pHandler) {
        return;
    }
    // The whole call sits inside the macro's parentheses, so its commas do not split the argument.
    // Unlike requestPage, this request carries the current page and an empty list of world types,
    // whatever has been toggled.
    HIGHSCORES_GUARDED(pHandler->requestHighscores(
        zarno::highscores::THighscoresProtocolMessageHandler::HIGHSCORES_REQUEST_OWNCHARACTER, pStorage->currentPage(),
        selectedCategoryIdentifier(), selectedWorldName(), selectedVocationFilter(), {}))
}

#undef HIGHSCORES_GUARDED

// Starts from a reset state by closing first. Without a QML engine only the state is reset and no
// view appears. The item must exist before the base class shows it, so a failed creation is logged
// and the base call is skipped.
void THighscoresDialogController::showDialog()
{
    closeDialog();
    setShowLoadingComponent(true);
    setDataAvailable(true);
    if (m_pQmlEngine == nullptr) {
        return;
    }
    try {
        createDialogItem();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The highscores dialog cannot show its view:" << Error.what();
        return;
    }
    TDialogControllerBase::showDialog();
}

void THighscoresDialogController::closeDialog()
{
    m_ToggledWorldTypes.clear();
    // Written directly, so no change signals go out. As -1 is no valid position, the next reply
    // differs from it even when it selects position 0, and the setters then signal the change.
    m_IndexOfSelectedWorld = -1;
    m_IndexOfSelectedVocation = -1;
    m_IndexOfSelectedCategory = -1;
    setShowLoadingComponent(true);
    setDataAvailable(true);
    // Qualified, because the unqualified name would call this method again without end.
    TDialogControllerBase::closeDialog();
}

void THighscoresDialogController::requestClose()
{
    closeDialog();
}

void THighscoresDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Qt calls this slot: nothing may escape into the event loop.
    try {
        // Other kinds of action also end here quietly; only the one that opens the highscores
        // passes.
        if (!pGameAction || pGameAction->type() != input::TGameActionOpenHighscoresDialog::Type) {
            return;
        }
        // Showing comes before requesting, because showDialog clears the selections and flags that
        // the reply will fill.
        showDialog();
        if (const auto pHandler = handler()) {
            // The opening request uses fixed values instead of the selection, which was just reset
            // and has no lists to refer to until a reply is in.
            pHandler->requestHighscores(
                zarno::highscores::THighscoresProtocolMessageHandler::HIGHSCORES_REQUEST_REGULAR, 1, 0,
                QStringLiteral("OWN"), -1, {});
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The highscores dialog could not open:" << Error.what();
    }
}

// Called within showDialog's try block, so an exception from loading the document is logged there.
void THighscoresDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/HighscorePage.qml")));
}

} // namespace zarno::gamewindow
