#include "gamewindow/news/TNewsDialogController.h"

#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionOpenUrl.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/features/TGameActionOpenNewsDialog.h"
#include "gameactions/actions/features/TGameActionOpenNewsDialogWithCategory.h"
#include "gameactions/actions/features/TGameActionRefreshCompendiumNews.h"
#include "news/TNewsData.h"
#include "news/TNewsProtocolMessageHandler.h"
#include "news/TNewsQueryParameters.h"
#include "news/TNewsRequestUploader.h"
#include "news/TNewsStorage.h"
#include "news/TNewsViewsUploader.h"
#include "news/TQmlNewsCategory.h"
#include "sessioninterface/IGameSession.h"
#include "shared/net/NetworkErrorLogText.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"

#include <QColor>

#include <algorithm>
#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

using zarno::news::ENewsCategory;

// The order of the category objects; the tabs of the view follow it.
constexpr ENewsCategory NewsDialogCategoryOrder[] = { zarno::news::GameContents, zarno::news::ClientFeatures,
    zarno::news::UsefulInfo, zarno::news::MajorUpdates, zarno::news::Support };

// The status line's usual colour, as the chat's status texts use it.
const QColor NewsStatusLineColor(0xF0, 0xF0, 0xF0);

} // namespace

TNewsDialogController::TNewsDialogController(QUrl ClientWebServiceUrl,
    std::shared_ptr<zarno::news::TNewsStorage> pNewsStorage,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pNewsStorage(std::move(pNewsStorage))
{
    using zarno::news::TNewsRequestUploader;
    m_pRequestUploader = std::make_shared<TNewsRequestUploader>(ClientWebServiceUrl, m_pNewsStorage, nullptr,
        std::make_shared<::shared::TJsonDocumentHttpPostSender>(), std::move(pFileSystemHelper),
        std::move(pClockService));
    m_pViewsUploader = zarno::news::makeNewsViewsUploader(ClientWebServiceUrl);
    for (const ENewsCategory Category : NewsDialogCategoryOrder) {
        auto* pCategory = new zarno::news::TQmlNewsCategory(Category);
        pCategory->setParent(this);
        m_CategoryList.append(pCategory);
    }
    m_RequestTimer.setSingleShot(true);
    m_RequestTimer.setInterval(RequestDelayMilliseconds);
    connect(&m_RequestTimer, &QTimer::timeout, this, [this] { askForNews(); });
    if (m_pNewsStorage) {
        connect(m_pNewsStorage.get(), &zarno::news::TNewsStorage::contentsChanged, this,
            &TNewsDialogController::onNewsStorageContentsChanged);
        // The storage merges first, so that it holds the new entries when the dialog reacts.
        connect(m_pRequestUploader.get(), &TNewsRequestUploader::receivedNewsEntries, m_pNewsStorage.get(),
            [pStorage = m_pNewsStorage.get()](
                std::shared_ptr<zarno::news::TNewsData> pData) { pStorage->handleReceivedNewsData(pData); });
    }
    connect(m_pRequestUploader.get(), &TNewsRequestUploader::newsQueryFailed, this,
        &TNewsDialogController::onNewsQueryFailed);
    connect(m_pRequestUploader.get(), &TNewsRequestUploader::receivedNewsEntries, this,
        &TNewsDialogController::onReceivedNewsEntries);
    makeAutomaticCategoryChoice();
    rebuildPage();
}

TNewsDialogController::~TNewsDialogController() = default;

void TNewsDialogController::setCategoryList(const QList<QObject*>& CategoryList)
{
    // The dialog relies on its five categories in their order; a list from outside is not taken.
    if (CategoryList != m_CategoryList) {
        qCWarning(lcGamewindow) << "The news categories cannot be replaced from outside";
    }
}

void TNewsDialogController::setEntryList(const QList<QObject*>& EntryList)
{
    if (EntryList != m_EntryList) {
        m_EntryList = EntryList;
        Q_EMIT entryListChanged();
    }
}

TNewsDialogController::EDialogTab TNewsDialogController::dialogTab() const
{
    return static_cast<EDialogTab>(static_cast<int>(selectedCategory()) + 1);
}

void TNewsDialogController::setQueriedEntriesBegin(uint Begin)
{
    if (Begin != m_QueriedEntriesBegin) {
        m_QueriedEntriesBegin = Begin;
        Q_EMIT entryListChanged();
    }
}

uint TNewsDialogController::maxEntryCount() const
{
    if (!m_pNewsStorage) {
        return 0;
    }
    return static_cast<uint>(std::max(m_pNewsStorage->categoryCount(selectedCategory()), 0));
}

uint TNewsDialogController::queriedEntriesEnd() const
{
    return std::min<quint64>(maxEntryCount(), quint64(m_QueriedEntriesBegin) + EntriesPerPage);
}

ENewsCategory TNewsDialogController::selectedCategory() const
{
    return static_cast<zarno::news::TQmlNewsCategory*>(m_CategoryList.at(m_SelectedCategory))->category();
}

int TNewsDialogController::categoryIndex(ENewsCategory Category) const
{
    for (int Index = 0; Index < m_CategoryList.size(); ++Index) {
        if (static_cast<zarno::news::TQmlNewsCategory*>(m_CategoryList.at(Index))->category() == Category) {
            return Index;
        }
    }
    return -1;
}

void TNewsDialogController::selectCategory(int Index)
{
    if (Index >= 0 && Index != m_SelectedCategory) {
        m_SelectedCategory = Index;
        Q_EMIT selectedCategoryChanged();
    }
}

void TNewsDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    closeDialog();
    m_Connections.disconnectAll();
    m_pNewsProtocolMessageHandler.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    m_pNewsProtocolMessageHandler = m_pGameSession->getNewsProtocolMessageHandler();
    if (m_pNewsProtocolMessageHandler) {
        m_pNewsProtocolMessageHandler->setNewsStorage(m_pNewsStorage);
        m_Connections.add(connect(this, &TNewsDialogController::markGameNewsAsRead, m_pNewsProtocolMessageHandler.get(),
            &zarno::news::TNewsProtocolMessageHandler::markGameNewsAsRead));
    }
    m_RequestTimer.start();
}

void TNewsDialogController::askForNews()
{
    if (!m_pNewsStorage) {
        return;
    }
    m_pRequestUploader->sendQuery(
        zarno::news::TNewsQueryParameters { 0, 0, m_pNewsStorage->isReturner(), m_pNewsStorage->showRewardNews() });
}

void TNewsDialogController::selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged()
{
    if (!m_pNewsStorage || m_pNewsStorage->entryCount() == 0) {
        return;
    }
    selectCategory(categoryIndex(m_pNewsStorage->categoryOfNewestEntry()));
}

void TNewsDialogController::makeAutomaticCategoryChoice()
{
    if (m_AutoOpenNewsEntryID == 0 && !m_CategoryChosenByPlayer) {
        selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
    }
}

void TNewsDialogController::rebuildPage()
{
    m_EntryList.clear();
    m_ShownEntries.clear();
    if (m_pNewsStorage) {
        m_ShownEntries = m_pNewsStorage->entries(
            selectedCategory(), m_QueriedEntriesBegin, queriedEntriesEnd() - m_QueriedEntriesBegin);
    }
    auto Sorted = m_ShownEntries;
    // Newest first; on equal dates the smaller identifier first.
    std::stable_sort(Sorted.begin(), Sorted.end(), [](const auto& pLeft, const auto& pRight) {
        if (pLeft->displayFrom() != pRight->displayFrom()) {
            return pLeft->displayFrom() > pRight->displayFrom();
        }
        return pLeft->id() < pRight->id();
    });
    for (const auto& pEntry : Sorted) {
        m_EntryList.append(pEntry.get());
    }
    Q_EMIT entryListChanged();
}

void TNewsDialogController::fetchMissingEntries()
{
    if (!m_pNewsStorage) {
        return;
    }
    const quint32 Wanted = queriedEntriesEnd() - m_QueriedEntriesBegin;
    const auto Held = m_pNewsStorage->entries(selectedCategory(), m_QueriedEntriesBegin, Wanted);
    if (static_cast<quint32>(Held.size()) < Wanted) {
        m_pRequestUploader->sendQuery(zarno::news::TNewsQueryParameters {
            m_QueriedEntriesBegin, Wanted, m_pNewsStorage->isReturner(), m_pNewsStorage->showRewardNews() });
    }
}

void TNewsDialogController::showDialog()
{
    askForNews();
    m_CategoryChosenByPlayer = false;
    if (m_AutoOpenNewsEntryID == 0) {
        selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
    }
    fetchMissingEntries();
    rebuildPage();
    if (m_pDialogItem) {
        return;
    }
    showView();
    if (const auto pCursor = TMouseCursorController::instance()) {
        pCursor->setPointingHand(false);
        pCursor->setDefaultCursor();
    }
}

void TNewsDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    m_QueriedEntriesBegin = 0;
    m_SelectedCategory = 0;
    m_AutoOpenNewsEntryID = 0;
}

void TNewsDialogController::showView()
{
    if (m_pQmlEngine == nullptr) {
        return;
    }
    try {
        createDialogItem();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The news dialog cannot show its view:" << Error.what();
        return;
    }
    TDialogControllerBase::showDialog();
}

void TNewsDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/NewsDialog.qml")));
}

void TNewsDialogController::requestClose()
{
    if (m_pNewsStorage) {
        m_pNewsStorage->markAllEntriesRead();
    }
    closeDialog();
}

bool TNewsDialogController::openEntryOfPendingNewsType()
{
    zarno::news::TNewsEntry* pEntry = m_pNewsStorage ? m_pNewsStorage->findEntryOfType(m_PendingNewsType) : nullptr;
    if (pEntry == nullptr) {
        return false;
    }
    m_PendingNewsType = zarno::news::Regular;
    const int Index = categoryIndex(pEntry->category());
    if (Index >= 0) {
        selectCategory(Index);
        m_AutoOpenNewsEntryID = pEntry->id();
        pEntry->setIsRead(true);
        Q_EMIT markGameNewsAsRead(pEntry->id(), false);
    }
    return true;
}

void TNewsDialogController::openNewsDialogForType(qint32 NewsType)
{
    m_PendingNewsType = static_cast<zarno::news::ENewsType>(NewsType);
    if (m_PendingNewsType == zarno::news::Regular || openEntryOfPendingNewsType()) {
        showDialog();
    }
}

void TNewsDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Qt calls this slot: nothing may escape into the event loop.
    try {
        if (!pGameAction) {
            return;
        }
        switch (pGameAction->type()) {
        case zarno::input::TGameActionOpenNewsDialog::Type:
            openNewsDialogForType(static_cast<zarno::input::TGameActionOpenNewsDialog&>(*pGameAction).newsType());
            break;
        case zarno::input::TGameActionOpenNewsDialogWithCategory::Type: {
            const auto Category = static_cast<ENewsCategory>(
                static_cast<zarno::input::TGameActionOpenNewsDialogWithCategory&>(*pGameAction).category());
            showDialog();
            const int Index = categoryIndex(Category);
            if (Index >= 0) {
                selectMainCategory(Index);
            }
            break;
        }
        case zarno::input::TGameActionRefreshCompendiumNews::Type:
            askForNews();
            break;
        default:
            break;
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The news dialog could not handle a game action:" << Error.what();
    }
}

void TNewsDialogController::handleOpenNewsDialogGameAction(
    std::shared_ptr<zarno::input::TGameActionOpenNewsDialog> pGameAction)
{
    handleGameAction(std::move(pGameAction));
}

void TNewsDialogController::onReceivedNewsEntries(std::shared_ptr<zarno::news::TNewsData> pNewsData)
{
    try {
        if (m_pNewsProtocolMessageHandler && pNewsData && !m_pDialogItem) {
            const bool HasUnread = std::any_of(pNewsData->gameNews.begin(), pNewsData->gameNews.end(),
                [](const auto& pEntry) { return pEntry && !pEntry->isRead(); });
            if (HasUnread) {
                // Lights the news button without opening the dialog.
                Q_EMIT m_pNewsProtocolMessageHandler->showGameNewsMessage(zarno::news::Regular, true);
            }
        }
        if (m_PendingNewsType != zarno::news::Regular && openEntryOfPendingNewsType()) {
            showDialog();
        }
        fetchMissingEntries();
        makeAutomaticCategoryChoice();
        rebuildPage();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The news dialog could not take the received news:" << Error.what();
    }
}

void TNewsDialogController::onNewsStorageContentsChanged()
{
    makeAutomaticCategoryChoice();
    rebuildPage();
}

void TNewsDialogController::onNewsQueryFailed(QString ErrorMessage)
{
    if (m_pRequestUploader && m_pRequestUploader->isServiceRefusal()) {
        // The news service's own words stay out of the log; network and parse errors are the client's.
        qCWarning(lcGamewindow) << "News query failed: the news service answered error code"
                                << m_pRequestUploader->errorCode() << "with a message of" << ErrorMessage.size()
                                << "characters";
    } else {
        qCWarning(lcGamewindow).noquote() << "News query failed:" << zarno::shared::networkErrorTextForLog(ErrorMessage);
    }
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::TGameActionSetStatusLine>(qtTrId("news_error_text"), NewsStatusLineColor));
}

void TNewsDialogController::selectMainCategory(int CategoryIndex)
{
    if (!m_pNewsStorage || CategoryIndex == m_SelectedCategory || CategoryIndex < 0
        || CategoryIndex >= m_CategoryList.size()) {
        return;
    }
    m_SelectedCategory = CategoryIndex;
    m_CategoryChosenByPlayer = true;
    m_QueriedEntriesBegin = 0;
    Q_EMIT selectedCategoryChanged();
    fetchMissingEntries();
    rebuildPage();
}

void TNewsDialogController::requestTabSwitch(EDialogTab NewTab)
{
    ENewsCategory Category = zarno::news::GameContents;
    switch (NewTab) {
    case ClientFeatures:
        Category = zarno::news::ClientFeatures;
        break;
    case UsefulInfo:
        Category = zarno::news::UsefulInfo;
        break;
    case MajorUpdates:
        Category = zarno::news::MajorUpdates;
        break;
    case Support:
        Category = zarno::news::Support;
        break;
    default:
        break;
    }
    selectMainCategory(categoryIndex(Category));
}

void TNewsDialogController::showNewsWithLowerIndex()
{
    m_CategoryChosenByPlayer = true;
    if (m_QueriedEntriesBegin > EntriesPerPage - 1) {
        m_QueriedEntriesBegin -= EntriesPerPage;
    }
    fetchMissingEntries();
    rebuildPage();
}

void TNewsDialogController::showNewsWithHigherIndex()
{
    m_CategoryChosenByPlayer = true;
    if (queriedEntriesEnd() < maxEntryCount()) {
        m_QueriedEntriesBegin += EntriesPerPage;
    }
    fetchMissingEntries();
    rebuildPage();
}

void TNewsDialogController::openedNewsEntry(uint ID)
{
    const auto pEntry = m_pNewsStorage ? m_pNewsStorage->entryById(ID) : nullptr;
    if (!pEntry) {
        return;
    }
    pEntry->setIsRead(true);
    m_CategoryChosenByPlayer = true;
    if (ID != m_AutoOpenNewsEntryID) {
        Q_EMIT markGameNewsAsRead(ID, true);
    }
    m_pViewsUploader->sendViewedNews(ID);
}

void TNewsDialogController::linkClicked(QString Url)
{
    // The website action opens web pages only; a news text never opens anything directly.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenUrl>(Url));
}

void TNewsDialogController::linkHoverChanged(bool IsOverLink)
{
    if (const auto pCursor = TMouseCursorController::instance()) {
        pCursor->setPointingHand(IsOverLink);
        pCursor->setDefaultCursor();
    }
}

} // namespace zarno::gamewindow
