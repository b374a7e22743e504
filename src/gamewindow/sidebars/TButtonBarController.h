/*
 * Declares the controller behind the button bar: the properties a view reads, the slots its
 * buttons call and the signals that tell it to read again. Widget flags are stored and change when
 * widgets are reported open or closed, while the premium status and two of the highlights are
 * worked out on each read. A session and a premium time storage are connected separately, and
 * either may be replaced or be null. Everything the bar wants done leaves as a game action through
 * one signal.
 */
#pragma once

#include "gamewindow/sidebars/EWidgetType.h"
#include "gamewindow/bosstiary/TBosstiaryButtonController.h"
#include "gamewindow/cyclopedia/TCyclopediaButtonController.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "gamewindow/news/TNewsButtonController.h"
#include "gamewindow/sidebars/TSidebarPanelControllerBase.h"
#include "gamewindow/social/TSocialButtonController.h"
#include "gamewindow/store/TStoreButtonController.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

// Only pointers to these types appear below, so their names are enough. The embedded button
// controllers are members by value and need their full headers.
class QQmlEngine;
class QQuickItem;

namespace zarno::config {
class TClientOptions;
class TSidebarOptions;
} // namespace zarno::config

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
}

namespace zarno::skillwheel {
class TSkillWheelStorage;
}

namespace zarno::gamewindow {

class TButtonBarModel;
class TMessageDialogController;
class TSocialDialogController;

// The button bar panel under the minimap: the store button, a drop-down that shows or hides the grid of the buttons
// the user chose, and the options and logout buttons. Each press becomes a game action; buttons of widgets show
// pressed while their widget is open. QML names the type "ButtonBar" and reads its enumerations.
class TButtonBarController : public TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* buttonsModel READ buttonsModel CONSTANT)
    Q_PROPERTY(bool hasPremiumStatus READ hasPremiumStatus NOTIFY premiumTimeChanged)
    Q_PROPERTY(bool skillWidgetVisible READ skillWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool battleListVisible READ battleListVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool partyListVisible READ partyListVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool vipWidgetVisible READ vipWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool unjustifiedWidgetVisible READ unjustifiedWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool preyWidgetVisible READ preyWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool spellListWidgetVisible READ spellListWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool analyticsSelectorWidgetVisible READ analyticsSelectorWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool leaderboardWidgetVisible READ leaderboardWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool questTrackerVisible READ questTrackerVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool bestiaryTrackerVisible READ bestiaryTrackerVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool bosstiaryTrackerVisible READ bosstiaryTrackerVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool imbuementTrackerVisible READ imbuementTrackerVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(QObject* socialButtonController READ socialButtonController CONSTANT)
    Q_PROPERTY(QObject* newsButtonController READ newsButtonController CONSTANT)
    Q_PROPERTY(QObject* storeButtonController READ storeButtonController CONSTANT)
    Q_PROPERTY(QObject* cyclopediaButtonController READ cyclopediaButtonController CONSTANT)
    Q_PROPERTY(QObject* bosstiaryButtonController READ bosstiaryButtonController CONSTANT)
    Q_PROPERTY(bool controlButtonsVisible READ controlButtonsVisible WRITE setControlButtonsVisible NOTIFY
            controlButtonsVisibleChanged)
    Q_PROPERTY(bool highlightRewardWallButton READ highlightRewardWallButton NOTIFY highlightRewardWallButtonChanged)
    Q_PROPERTY(bool highlightSkillWheelButton READ highlightSkillWheelButton NOTIFY highlightSkillWheelButtonChanged)
    Q_PROPERTY(bool highlightExaltationForgeDialogButton READ highlightExaltationForgeDialogButton NOTIFY
            highlightExaltationForgeDialogButtonChanged)
    Q_PROPERTY(bool isLeaderboardWidgetEnabled READ isLeaderboardWidgetEnabled NOTIFY leaderboardButtonEnabledChanged)

public:
    // The numbers are written out, so a name added in between does not shift the others.
    enum EButtons {
        SKILLS_WIDGET = 0,
        BATTLE_WIDGET = 1,
        PARTY_WIDGET = 2,
        VIP_WIDGET = 3,
        SPELLS_WIDGET = 4,
        SKILL_WHEEL_DIALOG = 5,
        QUEST_DIALOG = 6,
        QUEST_TRACKER_WIDGET = 7,
        UNJUSTIFIED_WIDGET = 8,
        PREY_DIALOG = 9,
        PREY_WIDGET = 10,
        DAILY_REWARD_DIALOG = 11,
        ANALYTICS_WIDGET = 12,
        COMPENDIUM_DIALOG = 13,
        CYCLOPEDIA_DIALOG = 14,
        BOSSTIARY_DIALOG = 15,
        BOSSSLOTS_DIALOG = 16,
        BOSSTIARY_TRACKER_WIDGET = 17,
        BESTIARY_TRACKER_WIDGET = 18,
        IMBUEMENT_TRACKER_WIDGET = 19,
        EXALTATION_FORGE_DIALOG = 20,
        SOCIAL_DIALOG = 21,
        LENSHELP = 22,
        HIGHSCORES_DIALOG = 23,
    };
    // Registers the names with Qt's meta-object system, which is how QML can read them.
    Q_ENUM(EButtons)

    // Options dialog pages the bar opens.
    static constexpr int OptionsFirstPage = 0;
    // Opened from the bar's context menu, whereas the options button opens the first page.
    static constexpr int OptionsButtonBarPage = 2;

    // The engine and parent item carry the logout question; the social dialog goes to the social button.
    TButtonBarController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<TSocialDialogController> pSocialDialog);
    ~TButtonBarController() override;

    // The model object stays the same for the life of the bar, hence the constant property; only
    // its items change.
    QObject* buttonsModel() const;
    // Worked out on each call from the connected storage, so it is current even between signals.
    bool hasPremiumStatus() const;
    // This getter and the four below return the address of a member. The bar keeps ownership, so
    // the result must not be deleted or used after the bar is gone.
    QObject* socialButtonController() { return &m_SocialButtonController; }
    QObject* newsButtonController() { return &m_NewsButtonController; }
    QObject* storeButtonController() { return &m_StoreButtonController; }
    QObject* cyclopediaButtonController() { return &m_CyclopediaButtonController; }
    QObject* bosstiaryButtonController() { return &m_BosstiaryButtonController; }
    // Tells whether the widget is open as last reported, not whether its button was pressed.
    bool skillWidgetVisible() const { return m_SkillWidgetVisible; }
    bool battleListVisible() const { return m_BattleListVisible; }
    bool partyListVisible() const { return m_PartyListVisible; }
    bool vipWidgetVisible() const { return m_VipWidgetVisible; }
    bool unjustifiedWidgetVisible() const { return m_UnjustifiedWidgetVisible; }
    bool preyWidgetVisible() const { return m_PreyWidgetVisible; }
    bool spellListWidgetVisible() const { return m_SpellListWidgetVisible; }
    bool analyticsSelectorWidgetVisible() const { return m_AnalyticsSelectorWidgetVisible; }
    bool leaderboardWidgetVisible() const { return m_LeaderboardWidgetVisible; }
    bool questTrackerVisible() const { return m_QuestTrackerVisible; }
    bool bestiaryTrackerVisible() const { return m_BestiaryTrackerVisible; }
    bool bosstiaryTrackerVisible() const { return m_BosstiaryTrackerVisible; }
    bool imbuementTrackerVisible() const { return m_ImbuementTrackerVisible; }
    bool isLeaderboardWidgetEnabled() const { return m_LeaderboardWidgetEnabled; }
    bool controlButtonsVisible() const { return m_ControlButtonsVisible; }
    // Also stores the value in the character's sidebar options if a session has provided them. An
    // unchanged value does nothing and sends no signal.
    void setControlButtonsVisible(bool Visible);
    // Unlike the two highlights below, this one is stored and follows game actions.
    bool highlightRewardWallButton() const { return m_HighlightRewardWallButton; }
    // Computed rather than stored, so its signal has to be sent whenever the storage behind it
    // changes or is replaced.
    bool highlightSkillWheelButton() const;
    // Depends on balance and limit alike; false without a session or its storage.
    bool highlightExaltationForgeDialogButton() const;
    // The dialog is made in the constructor and belongs to the bar.
    TMessageDialogController* logoutDialog() const { return m_pLogoutDialog; }
    // Whether the bar shows the widget of that type as open; false for types without a button.
    bool isWidgetVisible(EWidgetType WidgetType) const;

Q_SIGNALS:
    // Carries the bar's own actions as well as those of the embedded button controllers.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // One signal serves the widget flags together and does not say which changed. It is also sent
    // when a report changed none of them.
    void buttonDownChanged();
    // Sent when the storage reports a change and also when the storage itself is replaced.
    void premiumTimeChanged();
    void controlButtonsVisibleChanged();
    void highlightRewardWallButtonChanged();
    void leaderboardButtonEnabledChanged();
    // Sent after every change of session too, since the new storage may give another result.
    void highlightSkillWheelButtonChanged();
    void highlightExaltationForgeDialogButtonChanged();

public Q_SLOTS:
    void onDropdownButtonClicked();
    void onSkillButtonClicked();
    void onBattleListButtonClicked();
    // Toggles the party list for a premium player and opens the store for others.
    void onPartyListButtonClicked();
    void onVipWidgetButtonClicked();
    void onQuestLogButtonClicked();
    void onQuestTrackerButtonClicked();
    void onBestiaryTrackerButtonClicked();
    void onBosstiaryTrackerButtonClicked();
    void onUnjustifiedPointsButtonClicked();
    void onPreyWidgetButtonClicked();
    void onPreyDialogButtonClicked();
    void onSpellListWidgetButtonClicked();
    void onOptionsButtonClicked();
    // Shows a question first; nothing is published before the answer.
    void onLogoutButtonClicked();
    void onRewardWallButtonClicked();
    void onAnalyticsSelectorWidgetButtonClicked();
    void onLenshelpButtonClicked();
    void onHighscoresDialogButtonClicked();
    void onExaltationForgeDialogButtonClicked();
    void onBossSlotsDialogButtonClicked();
    void onSkillWheelDialogButtonClicked();
    void onImbuementTrackerWidgetClicked();
    void onConfigureButtonsClicked();
    void onShowContextMenu();
    // The type is spelled out in full because Qt's meta-object system compares parameter types by
    // their text, where a short name would not match.
    void onWidgetVisible(zarno::gamewindow::EWidgetType WidgetType);
    void onWidgetHidden(zarno::gamewindow::EWidgetType WidgetType);
    // Closes an open logout question and leaves the session pointer and its connections alone.
    void onGamesessionChanged();
    // Accepts null, which drops the old session's storages and connections without taking new
    // ones.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Independent of connectToGameSession(), so the two may be called in either order.
    void connectToPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private Q_SLOTS:
    // Reacts to yes alone, which publishes the quit action.
    void onLogoutRequestConfirmedOrCanceled(TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    // Called once from the constructor and then on each change of the client options.
    void onButtonOptionsChanged();

private:
    void toggleWidget(EWidgetType WidgetType);
    void publishSimpleAction(int Type);
    // Sends buttonDownChanged even for a type without a flag.
    void setWidgetFlag(EWidgetType WidgetType, bool Visible);
    // The flag of the widget type's button; null for types without a button.
    static bool TButtonBarController::*widgetFlag(EWidgetType WidgetType);
    // An ordinary method, not a slot: connecting by member pointer does not need one.
    void onSidebarPanelsOptionsChanged();
    void setRewardWallHighlight(bool Highlight);

    // May be null, which leaves the list of buttons empty.
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    ::shared::TQtConnectionManager m_Connections;
    // Kept because the forge highlight asks the session for its storage on each read.
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    // This and the skill wheel storage come from the session's character configuration. Both are
    // dropped on each change of session and stay null when there is no configuration.
    std::shared_ptr<zarno::config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<zarno::skillwheel::TSkillWheelStorage> m_pSkillWheelStorage;
    // Outlasts a change of session, unlike the two pointers above.
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    // A raw pointer without a delete: the dialog is a QObject child of the bar. The same holds for
    // the buttons model below.
    TMessageDialogController* m_pLogoutDialog = nullptr;
    TSocialButtonController m_SocialButtonController;
    TNewsButtonController m_NewsButtonController;
    TStoreButtonController m_StoreButtonController;
    TCyclopediaButtonController m_CyclopediaButtonController;
    TBosstiaryButtonController m_BosstiaryButtonController;
    TButtonBarModel* m_pButtonsModel = nullptr;
    // The widget flags start as closed, so a widget that is already open has to be reported before
    // its button looks pressed.
    bool m_SkillWidgetVisible = false;
    bool m_BattleListVisible = false;
    bool m_PartyListVisible = false;
    bool m_VipWidgetVisible = false;
    bool m_UnjustifiedWidgetVisible = false;
    bool m_PreyWidgetVisible = false;
    bool m_SpellListWidgetVisible = false;
    bool m_AnalyticsSelectorWidgetVisible = false;
    bool m_QuestTrackerVisible = false;
    bool m_BestiaryTrackerVisible = false;
    bool m_BosstiaryTrackerVisible = false;
    bool m_LeaderboardWidgetVisible = false;
    bool m_ImbuementTrackerVisible = false;
    // Closed until a character's sidebar options say otherwise or the drop-down is clicked.
    bool m_ControlButtonsVisible = false;
    // A change of session does not reset this; only the matching game actions do.
    bool m_HighlightRewardWallButton = false;
    bool m_LeaderboardWidgetEnabled = false;
};

} // namespace zarno::gamewindow
