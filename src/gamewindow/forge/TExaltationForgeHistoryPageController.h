#pragma once

#include "exaltation/TExaltationStorage.h"
#include "gamewindow/shell/IDialogTabPage.h"
#include "shared/TQtConnectionManager.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

#include <QVariant>

#include <memory>

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The History tab of the exaltation forge: the page of the forge's history the server sent last, newest entry
// first, with paging through game actions.
class TExaltationForgeHistoryPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QVariant exaltationHistoryModel READ exaltationHistoryModel CONSTANT)
    Q_PROPERTY(ushort currentPageId READ currentPageId NOTIFY historyChanged)
    Q_PROPERTY(ushort numberOfPages READ numberOfPages NOTIFY historyChanged)

public:
    // Date (with seconds), action and details. The action is escaped, so that the view may show it as styled text
    // for the highlight colour alone; the details stay as the server sent them and show as plain text.
    class THistoryModel : public ::shared::TSimpleVectorAbstractListModel<zarno::exaltation::TExaltationStorage::THistoryEntry>
    {
    public:
        enum ERole { DateStringRole = Qt::UserRole + 1, ActionStringRole, DetailsStringRole };

        QHash<int, QByteArray> roleNames() const override;
        QVariant itemData(const zarno::exaltation::TExaltationStorage::THistoryEntry& Entry, int Role) const override;
    };

    TExaltationForgeHistoryPageController();
    ~TExaltationForgeHistoryPageController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    QVariant exaltationHistoryModel() const;
    ushort currentPageId() const;
    ushort numberOfPages() const;
    THistoryModel& historyModel() { return m_HistoryModel; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void historyChanged();

public Q_SLOTS:
    // Asks the server for the first page every time.
    void showDialogTab() override;
    void hideDialogTab() override;
    void requestPreviousPage();
    void requestNextPage();
    void onHistoryChanged();

private:
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::exaltation::TExaltationStorage> m_pExaltationStorage;
    THistoryModel m_HistoryModel;
};

} // namespace zarno::gamewindow
