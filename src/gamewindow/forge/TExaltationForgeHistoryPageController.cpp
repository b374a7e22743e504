/*
 * Shows the stored forge history as list rows and turns paging into game actions. The requests
 * change nothing here themselves: the storage signals new entries, and onHistoryChanged then sorts
 * them into the model and tells the view to read the page numbers again.
 */
#include "gamewindow/forge/TExaltationForgeHistoryPageController.h"

#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "sessioninterface/IGameSession.h"
#include "shared/text/DateTimeFormatting.h"
#include "shared/text/RichTextMarkup.h"

#include <QColor>

#include <algorithm>
#include <utility>

namespace zarno::gamewindow {

QHash<int, QByteArray> TExaltationForgeHistoryPageController::THistoryModel::roleNames() const
{
    return { { DateStringRole, "dateString" }, { ActionStringRole, "actionString" },
        { DetailsStringRole, "detailsString" } };
}

QVariant TExaltationForgeHistoryPageController::THistoryModel::itemData(
    const zarno::exaltation::TExaltationStorage::THistoryEntry& Entry, int Role) const
{
    switch (Role) {
    case DateStringRole:
        return zarno::shared::formatTimestamp(Entry.timestamp, true);
    case ActionStringRole: {
        // Escaping has to come before the colour is added; the other way round the font markup
        // itself would be escaped and show as text.
        QString Action = Entry.actionText.toHtmlEscaped();
        if (Entry.highlighted) {
            zarno::shared::wrapInFontColor(Action, QColor(QStringLiteral("#3FBBCA")));
        }
        return Action;
    }
    case DetailsStringRole:
        return Entry.detailsText;
    default:
        return QVariant();
    }
}

TExaltationForgeHistoryPageController::TExaltationForgeHistoryPageController() = default;

TExaltationForgeHistoryPageController::~TExaltationForgeHistoryPageController() = default;

void TExaltationForgeHistoryPageController::connectToGameSession(
    std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pExaltationStorage = m_pGameSession ? m_pGameSession->getExaltationStorage() : nullptr;
    if (m_pExaltationStorage) {
        m_Connections.add(connect(m_pExaltationStorage.get(), &zarno::exaltation::TExaltationStorage::historyChanged,
            this, &TExaltationForgeHistoryPageController::onHistoryChanged));
    }
    // Called even without a storage: the signal still goes out, and both page numbers then read 0.
    onHistoryChanged();
}

QVariant TExaltationForgeHistoryPageController::exaltationHistoryModel() const
{
    // The cast is needed because this method is const while the variant holds a plain QObject
    // pointer. The model stays a member of the controller and lives as long as it does.
    return QVariant::fromValue<QObject*>(const_cast<THistoryModel*>(&m_HistoryModel));
}

ushort TExaltationForgeHistoryPageController::currentPageId() const
{
    return m_pExaltationStorage ? m_pExaltationStorage->historyCurrentPage() : 0;
}

ushort TExaltationForgeHistoryPageController::numberOfPages() const
{
    return m_pExaltationStorage ? m_pExaltationStorage->historyPageCount() : 0;
}

// hideDialogTab emptied the list, so the entries already in the storage are shown again without
// waiting for the answer to the request.
void TExaltationForgeHistoryPageController::showDialogTab()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_ShowExaltationForgeHistory));
    onHistoryChanged();
}

void TExaltationForgeHistoryPageController::hideDialogTab()
{
    m_HistoryModel.setItems({});
}

void TExaltationForgeHistoryPageController::requestPreviousPage()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_PreviousExaltationForgeHistoryPage));
}

void TExaltationForgeHistoryPageController::requestNextPage()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_NextExaltationForgeHistoryPage));
}

void TExaltationForgeHistoryPageController::onHistoryChanged()
{
    if (m_pExaltationStorage) {
        // A copy, so sorting leaves the storage's own order alone. Timestamps 100, 300, 200 become
        // 300, 200, 100. The comparison must stay strict, as std::sort requires, and entries with
        // equal timestamps may come out in any order.
        auto Entries = m_pExaltationStorage->historyEntries();
        std::sort(Entries.begin(), Entries.end(),
            [](const auto& Left, const auto& Right) { return Left.timestamp > Right.timestamp; });
        m_HistoryModel.setItems(Entries);
    }
    Q_EMIT historyChanged();
}

} // namespace zarno::gamewindow
