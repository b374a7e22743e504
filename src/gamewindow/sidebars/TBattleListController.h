#pragma once

#include "config/widgets/TBattleListOptions.h"
#include "gamewindow/sidebars/TBattleListID.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <QVariant>

#include <memory>

namespace zarno::game {
class TPremiumTimeStorage;
}

namespace zarno::input {
class TMouseControlTable;
}

namespace zarno::gamewindow {

class TBattleListDataModel;

// One battle list widget. It keeps a working copy of its saved options in step with the character's sidebar
// options: the primary list's and the party view's options stay under 254 and 253 while those lists are closed,
// every other list's options go when it closes. QML names the type and reads its enumerations.
class TBattleListController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool filterButtonsVisible READ filterButtonsVisible NOTIFY optionsChanged)
    Q_PROPERTY(bool isPartyView READ isPartyView NOTIFY optionsChanged)
    Q_PROPERTY(QString name READ name NOTIFY optionsChanged)
    Q_PROPERTY(bool isPrimary READ isPrimary NOTIFY optionsChanged)
    Q_PROPERTY(bool hasPremiumStatus READ hasPremiumStatus NOTIFY premiumTimeChanged)
    Q_PROPERTY(QVariant battleListModel READ battleListModel CONSTANT)

public:
    enum class EBattleListWidgetFilterKey {
        HIDE_PLAYERS = 0,
        HIDE_KNIGHTS = 1,
        HIDE_PALADINS = 2,
        HIDE_DRUIDS = 3,
        HIDE_SORCERERS = 4,
        HIDE_NPCS = 5,
        HIDE_MONSTERS = 6,
        HIDE_NON_SKULLED_PLAYERS = 7,
        HIDE_PARTY_MEMBERS = 8,
        HIDE_PLAYER_SUMMONS = 9,
        HIDE_MEMBERS_OF_OWN_GUILD = 10,
        _EBattleListWidgetFilterKey_AfterLast = 11,
    };
    Q_ENUM(EBattleListWidgetFilterKey)

    // Keys of the saved options of the party view and of the primary list while they are closed.
    static constexpr TBattleListID ClosedPartyViewBattleListId = 253;
    static constexpr TBattleListID ClosedPrimaryBattleListId = 254;

    // Throws std::runtime_error when the document does not load.
    TBattleListController(TBattleListID BattleListId,
        std::shared_ptr<zarno::input::TMouseControlTable> pMouseControlTable,
        TBattleListDataModel* pBattleListDataModel, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TBattleListController() override;

    TBattleListID battleListId() const { return m_BattleListId; }
    const zarno::config::TBattleListOptions& options() const { return m_Options; }
    bool filterButtonsVisible() const { return m_Options.showFilters; }
    bool isPartyView() const { return m_Options.isPartyView; }
    QString name() const { return m_Options.name.toHtmlEscaped(); }
    bool isPrimary() const { return m_Options.isPrimary; }
    bool hasPremiumStatus() const;
    QVariant battleListModel() const;

    // Takes the character's sidebar options from the session and loads this list's options from them.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);

Q_SIGNALS:
    void optionsChanged();
    void premiumTimeChanged();
    void battleListClosed(zarno::gamewindow::TBattleListID BattleListId);

public Q_SLOTS:
    void onRequestClose() override;
    void saveWidgetOptions() override;
    void requestOpenSecondaryBattleList();
    void requestMakePrimary();
    void removeThisBattleListOptionsIfNotSpecialBattleList();

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onThisWidgetOptionsChanged(zarno::gamewindow::TBattleListID BattleListId);

private:
    const TBattleListID m_BattleListId;
    std::shared_ptr<zarno::input::TMouseControlTable> m_pMouseControlTable;
    TBattleListDataModel* m_pBattleListDataModel = nullptr;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
    zarno::config::TBattleListOptions m_Options;
};

} // namespace zarno::gamewindow
