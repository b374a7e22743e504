/*
 * Turns presses in the button bar into game actions and keeps the state that the bar's buttons
 * display. A press on a widget button only publishes a toggle request; the pressed look follows
 * later, when onWidgetVisible() or onWidgetHidden() reports what really happened. Connecting a
 * game session swaps the storages behind the highlights and the drop-down state, after the
 * connections to the old ones are cut. Client options and premium time have connections of their
 * own, which a change of session leaves alone. Actions from the five embedded button controllers
 * leave through the same publishGameAction signal as the bar's own.
 */
#include "gamewindow/sidebars/TButtonBarController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TButtonBarOptions.h"
#include "config/TClientOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "exaltation/TExaltationStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionOpenOptionsMenuDialog.h"
#include "gameactions/actions/client/TGameActionQuitGame.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gameactions/actions/features/TGameActionOpenHighscoresDialog.h"
#include "gameactions/actions/features/TGameActionOpenPreyDialog.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gamewindow/sidebars/TButtonBarModel.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protocol/types/TStoreOpenParameters.h"
#include "sessioninterface/IGameSession.h"
#include "skillwheel/TSkillWheelStorage.h"

#include <exception>

namespace zarno::gamewindow {

namespace {

// Toggles ask for no particular sidebar: the widgets manager picks one with room.
constexpr quint8 ButtonBarAnySidebar = 255;

// Where the party button sends a free player: the premium time category of the store.
zarno::store::TStoreOpenParameters buttonBarPremiumStoreParameters()
{
    zarno::store::TStoreOpenParameters Parameters;
    Parameters.kind = 1;
    Parameters.categoryKind = 0;
    Parameters.serviceKind = -1;
    return Parameters;
}

} // namespace

// Builds the parts that last as long as the bar; whatever depends on a session waits for
// connectToGameSession(). The logout dialog and the buttons model become children of the bar,
// which deletes them.
TButtonBarController::TButtonBarController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<TSocialDialogController> pSocialDialog)
    : TSidebarPanelControllerBase(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pLogoutDialog(new TMessageDialogController(pQmlEngine, pParentItem, this))
    , m_SocialButtonController(std::move(pSocialDialog))
    , m_pButtonsModel(new TButtonBarModel(this))
{
    // The handler of the answer does not close the dialog, so the dialog has to do it on either
    // button.
    m_pLogoutDialog->m_CloseOnButtonClick = true;
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &zarno::config::TClientOptions::buttonBarOptionsChanged, this,
            &TButtonBarController::onButtonOptionsChanged);
    }
    // The signal reports later changes only, so the model is filled once by hand. Without client
    // options this leaves it empty.
    onButtonOptionsChanged();
    connect(m_pLogoutDialog, &TMessageDialogController::buttonClicked, this,
        &TButtonBarController::onLogoutRequestConfirmedOrCanceled);
    // The embedded controllers publish actions of their own. Passing them on signal to signal lets
    // a listener connect to the bar alone.
    connect(&m_SocialButtonController, &TSocialButtonController::publishGameAction, this,
        &TButtonBarController::publishGameAction);
    connect(&m_NewsButtonController, &TNewsButtonController::publishGameAction, this,
        &TButtonBarController::publishGameAction);
    connect(&m_StoreButtonController, &TStoreButtonController::publishGameAction, this,
        &TButtonBarController::publishGameAction);
    connect(&m_CyclopediaButtonController, &TCyclopediaButtonController::publishGameAction, this,
        &TButtonBarController::publishGameAction);
    connect(&m_BosstiaryButtonController, &TBosstiaryButtonController::publishGameAction, this,
        &TButtonBarController::publishGameAction);
}

TButtonBarController::~TButtonBarController()
{
    // Cuts the session connections while the members still exist. QObject would drop them only in
    // its own destructor, after the members are gone.
    m_Connections.disconnectAll();
}

QObject* TButtonBarController::buttonsModel() const
{
    return m_pButtonsModel;
}

bool TButtonBarController::hasPremiumStatus() const
{
    // No storage counts as no premium time, so until one is connected the party button leads to
    // the store.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TButtonBarController::setControlButtonsVisible(bool Visible)
{
    // This check also ends the round trip through the sidebar options: a change that comes back
    // through onSidebarPanelsOptionsChanged() carries the value already held and goes no further.
    if (Visible == m_ControlButtonsVisible) {
        return;
    }
    // Set before the options are written, so that a change report sent during the write already
    // finds the new value.
    m_ControlButtonsVisible = Visible;
    // Kept with the character, so that each character finds the bar as it left it.
    if (m_pSidebarOptions) {
        // The whole set is read, altered in one field and written back, which keeps the other
        // panel settings as they are.
        zarno::config::TSidebarPanelsOptions Options = m_pSidebarOptions->getSidebarPanelsOptions();
        Options.controlButtonsVisible = Visible;
        m_pSidebarOptions->setSidebarPanelsOptions(Options);
    }
    Q_EMIT controlButtonsVisibleChanged();
}

bool TButtonBarController::highlightSkillWheelButton() const
{
    // One unspent point is enough; with none, or without a storage, the button stays plain.
    return m_pSkillWheelStorage && m_pSkillWheelStorage->getUnspentSkillPoints() > 0;
}

bool TButtonBarController::highlightExaltationForgeDialogButton() const
{
    if (!m_pGameSession) {
        return false;
    }
    // The storage is fetched from the session on each call rather than held by the bar.
    const auto pExaltationStorage = m_pGameSession->getExaltationStorage();
    // Lit once the dust has reached its limit: a balance of 100 with a limit of 100 lights the
    // button, 99 does not.
    return pExaltationStorage && pExaltationStorage->dustBalance() >= pExaltationStorage->currentDustLimit();
}

bool TButtonBarController::isWidgetVisible(EWidgetType WidgetType) const
{
    const auto Flag = widgetFlag(WidgetType);
    // The pointer to member picks the flag in this object. The null check comes first, since types
    // without a button have no flag to read.
    return Flag != nullptr && this->*Flag;
}

void TButtonBarController::onDropdownButtonClicked()
{
    setControlButtonsVisible(!m_ControlButtonsVisible);
}

void TButtonBarController::onSkillButtonClicked()
{
    // The flag behind the button is not touched here. It changes when the widget is reported
    // visible or hidden, so a request that opens nothing leaves the button as it was.
    toggleWidget(EWidgetType::SKILLS);
}

void TButtonBarController::onBattleListButtonClicked()
{
    toggleWidget(EWidgetType::BATTLE_LIST);
}

void TButtonBarController::onPartyListButtonClicked()
{
    // Premium status is read at the moment of the press, so a change since the last one counts at
    // once.
    if (hasPremiumStatus()) {
        toggleWidget(EWidgetType::PARTY_BATTLE_LIST);
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(buttonBarPremiumStoreParameters()));
}

void TButtonBarController::onVipWidgetButtonClicked()
{
    toggleWidget(EWidgetType::VIP);
}

void TButtonBarController::onQuestLogButtonClicked()
{
    publishSimpleAction(input::GAMEACTION_OpenQuestLog);
}

void TButtonBarController::onQuestTrackerButtonClicked()
{
    toggleWidget(EWidgetType::QUEST_TRACKER);
}

void TButtonBarController::onBestiaryTrackerButtonClicked()
{
    toggleWidget(EWidgetType::BESTIARY_TRACKER);
}

void TButtonBarController::onBosstiaryTrackerButtonClicked()
{
    toggleWidget(EWidgetType::BOSSTIARY_TRACKER);
}

void TButtonBarController::onUnjustifiedPointsButtonClicked()
{
    toggleWidget(EWidgetType::UNJUSTIFIED_POINTS);
}

void TButtonBarController::onPreyWidgetButtonClicked()
{
    toggleWidget(EWidgetType::PREY);
}

void TButtonBarController::onPreyDialogButtonClicked()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
}

void TButtonBarController::onSpellListWidgetButtonClicked()
{
    toggleWidget(EWidgetType::SPELL_LIST);
}

void TButtonBarController::onOptionsButtonClicked()
{
    // Same action as onConfigureButtonsClicked(), which differs only in the page it opens.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenOptionsMenuDialog>(OptionsFirstPage));
}

void TButtonBarController::onLogoutButtonClicked()
{
    // Only asks the question. The quit action follows from onLogoutRequestConfirmedOrCanceled() if
    // the answer is yes.
    m_pLogoutDialog->showMessage(qtTrId("warning"), qtTrId("buttonbar_logout_warning"), yesNoMessageDialogButtons());
}

void TButtonBarController::onRewardWallButtonClicked()
{
    publishSimpleAction(input::GAMEACTION_OpenRewardWall);
}

void TButtonBarController::onAnalyticsSelectorWidgetButtonClicked()
{
    toggleWidget(EWidgetType::ANALYTICS_SELECTOR);
}

void TButtonBarController::onLenshelpButtonClicked()
{
    publishSimpleAction(input::GAMEACTION_ActivateLenshelp);
}

void TButtonBarController::onHighscoresDialogButtonClicked()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenHighscoresDialog>());
}

void TButtonBarController::onExaltationForgeDialogButtonClicked()
{
    publishSimpleAction(input::GAMEACTION_OpenExaltationForgeDialog);
}

void TButtonBarController::onBossSlotsDialogButtonClicked()
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::TGameActionOpenCyclopedia>(zarno::input::ECyclopediaTab::BossSlots));
}

void TButtonBarController::onSkillWheelDialogButtonClicked()
{
    publishSimpleAction(input::GAMEACTION_OpenOwnSkillWheel);
}

void TButtonBarController::onImbuementTrackerWidgetClicked()
{
    toggleWidget(EWidgetType::IMBUEMENT_TRACKER);
}

void TButtonBarController::onConfigureButtonsClicked()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenOptionsMenuDialog>(OptionsButtonBarPage));
}

void TButtonBarController::onShowContextMenu()
{
    // The local shared pointer keeps the menu alive until this method is done with it.
    const std::shared_ptr<TContextMenuController> pMenu = TContextMenuController::instance();
    if (!pMenu) {
        return;
    }
    try {
        // The menu is one shared instance and may still hold the entries of its last use.
        pMenu->clearEntries();
        TContextMenuEntryItem* pEntry
            = pMenu->addEntry(qtTrId("buttonbarcontroller_contextmenu_manage_buttons"), QString());
        connect(pEntry, &TContextMenuEntryItem::triggered, this, &TButtonBarController::onConfigureButtonsClicked);
        pMenu->show();
    } catch (const std::exception& Error) {
        // Reached from a right click in the document: nothing may escape into the event loop.
        qCCritical(lcGamewindow) << "Button bar menu failed:" << Error.what();
    }
}

void TButtonBarController::onWidgetVisible(EWidgetType WidgetType)
{
    // Types without a button may be reported too; they change no flag.
    setWidgetFlag(WidgetType, true);
}

void TButtonBarController::onWidgetHidden(EWidgetType WidgetType)
{
    setWidgetFlag(WidgetType, false);
}

void TButtonBarController::onGamesessionChanged()
{
    // A logout question asked in one session must not be answered in the next.
    m_pLogoutDialog->closeDialog();
}

// Moves the bar from one session to another; null means no session. The order matters: first the
// old connections and storages go, then the new ones are taken and connected, then the embedded
// controllers follow, and last the view is told to read the highlights again.
void TButtonBarController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pLogoutDialog->closeDialog();
    // Comes before the pointers are reset, so that no signal of an old storage reaches the bar
    // during the change.
    m_Connections.disconnectAll();
    // Reset here because the new session may be null or have no character configuration, and the
    // old character's options must not be written to afterwards.
    m_pSidebarOptions.reset();
    m_pSkillWheelStorage.reset();

    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        // Both the configuration and what it hands out may be null, and each is checked before
        // use. A missing one costs only its own feature.
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
            m_pSidebarOptions = pConfiguration->getSidebarOptions();
            m_pSkillWheelStorage = pConfiguration->getSkillWheelStorage();
        }
        if (m_pSidebarOptions) {
            m_Connections.add(
                connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::sidebarPanelsOptionsChanged, this,
                    &TButtonBarController::onSidebarPanelsOptionsChanged));
        }
        if (m_pSkillWheelStorage) {
            m_Connections.add(
                connect(m_pSkillWheelStorage.get(), &zarno::skillwheel::TSkillWheelStorage::unspentSkillPointsChanged,
                    this, &TButtonBarController::highlightSkillWheelButtonChanged));
        }
        // The forge highlight compares balance with limit, so a change of either has to make the
        // view read it again. Both connections lead to the same signal.
        if (const auto pExaltationStorage = m_pGameSession->getExaltationStorage()) {
            m_Connections.add(
                connect(pExaltationStorage.get(), &zarno::exaltation::TExaltationStorage::exaltedCurrencyBalanceChanged,
                    this, &TButtonBarController::highlightExaltationForgeDialogButtonChanged));
            m_Connections.add(
                connect(pExaltationStorage.get(), &zarno::exaltation::TExaltationStorage::currentDustLimitChanged, this,
                    &TButtonBarController::highlightExaltationForgeDialogButtonChanged));
        }
        // Takes over the visibility stored with the character, as the signal connected above tells
        // of later changes only. Without sidebar options the drop-down stays as it is.
        onSidebarPanelsOptionsChanged();
    }

    // Runs for a null session as well, so that the embedded controllers do not go on working with
    // the old one.
    m_SocialButtonController.setGameSession(m_pGameSession);
    m_NewsButtonController.connectToGameSession(m_pGameSession);
    m_StoreButtonController.connectToGameSession(m_pGameSession);
    m_CyclopediaButtonController.connectToGameSession(m_pGameSession);
    m_BosstiaryButtonController.connectToGameSession(m_pGameSession);

    // Both highlights are worked out from storages that have just been swapped. No storage signals
    // that, so the view must be told here, also when the session is null.
    Q_EMIT highlightSkillWheelButtonChanged();
    Q_EMIT highlightExaltationForgeDialogButtonChanged();
}

// Swaps the source of the premium status. The connection stays out of m_Connections, because
// connectToGameSession() clears those and would cut this one with them.
void TButtonBarController::connectToPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // The old storage may live on with other owners and would otherwise keep signalling into the
    // bar.
    if (m_pPremiumTimeStorage) {
        disconnect(m_pPremiumTimeStorage.get(), &zarno::game::TPremiumTimeStorage::premiumTimeChanged, this,
            &TButtonBarController::premiumTimeChanged);
    }
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        connect(m_pPremiumTimeStorage.get(), &zarno::game::TPremiumTimeStorage::premiumTimeChanged, this,
            &TButtonBarController::premiumTimeChanged);
    }
    // The status may differ between the two storages, so the view reads it again even though
    // neither has signalled.
    Q_EMIT premiumTimeChanged();
}

// Listens for the two actions that switch the reward wall highlight; other types pass without
// effect, and so does null.
void TButtonBarController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    if (pGameAction->type() == input::GAMEACTION_HighlightRewardWallButton) {
        setRewardWallHighlight(true);
    } else if (pGameAction->type() == input::GAMEACTION_StopHighlightingRewardWallButton) {
        setRewardWallHighlight(false);
    }
}

void TButtonBarController::onLogoutRequestConfirmedOrCanceled(
    TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    // Any other answer publishes nothing, and the session goes on.
    if (ButtonIdentifier == TMessageDialogButton::YES) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionQuitGame>(true));
    }
}

// Rebuilds the list of buttons from the client options in the order stored there. The model gets
// the full list each time, not the difference.
void TButtonBarController::onButtonOptionsChanged()
{
    std::vector<EButtonBarAction> Buttons;
    if (m_pClientOptions) {
        for (const int Button : m_pClientOptions->getButtonBarOptions().enabledButtons) {
            // The options hold plain numbers, and the cast does not check them against the
            // enumeration.
            Buttons.push_back(static_cast<EButtonBarAction>(Button));
        }
    }
    m_pButtonsModel->setItems(Buttons);
}

void TButtonBarController::toggleWidget(EWidgetType WidgetType)
{
    // The widget type travels as a number, so the action does not depend on the enumeration of the
    // sidebars.
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::TGameActionToggleWidget>(static_cast<qint32>(WidgetType), ButtonBarAnySidebar));
}

void TButtonBarController::publishSimpleAction(int Type)
{
    // For actions that carry nothing but their type; those with parameters have classes of their
    // own and are published directly.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type));
}

void TButtonBarController::setWidgetFlag(EWidgetType WidgetType, bool Visible)
{
    // A null pointer to member is false here, so a type without a button skips the write.
    if (const auto Flag = widgetFlag(WidgetType)) {
        this->*Flag = Visible;
    }
    // Also for widgets without a button: the view re-reads the flags on every report.
    Q_EMIT buttonDownChanged();
}

// The one place that ties widget types to flags, used for reading by isWidgetVisible() and for
// writing by setWidgetFlag(). A new widget button needs its case here, or its flag will not follow
// the widget. For VIP the result names m_VipWidgetVisible, and the caller applies it to its own
// object with this->*.
bool TButtonBarController::*TButtonBarController::widgetFlag(EWidgetType WidgetType)
{
    switch (WidgetType) {
    case EWidgetType::SKILLS:
        return &TButtonBarController::m_SkillWidgetVisible;
    case EWidgetType::BATTLE_LIST:
        return &TButtonBarController::m_BattleListVisible;
    case EWidgetType::PARTY_BATTLE_LIST:
        return &TButtonBarController::m_PartyListVisible;
    case EWidgetType::VIP:
        return &TButtonBarController::m_VipWidgetVisible;
    case EWidgetType::UNJUSTIFIED_POINTS:
        return &TButtonBarController::m_UnjustifiedWidgetVisible;
    case EWidgetType::PREY:
        return &TButtonBarController::m_PreyWidgetVisible;
    case EWidgetType::SPELL_LIST:
        return &TButtonBarController::m_SpellListWidgetVisible;
    case EWidgetType::QUEST_TRACKER:
        return &TButtonBarController::m_QuestTrackerVisible;
    case EWidgetType::BESTIARY_TRACKER:
        return &TButtonBarController::m_BestiaryTrackerVisible;
    case EWidgetType::BOSSTIARY_TRACKER:
        return &TButtonBarController::m_BosstiaryTrackerVisible;
    case EWidgetType::ANALYTICS_SELECTOR:
        return &TButtonBarController::m_AnalyticsSelectorWidgetVisible;
    case EWidgetType::IMBUEMENT_TRACKER:
        return &TButtonBarController::m_ImbuementTrackerVisible;
    default:
        // Callers have to check for null before they apply the result.
        return nullptr;
    }
}

void TButtonBarController::onSidebarPanelsOptionsChanged()
{
    // Goes through the setter so that the view is told only of a real change.
    if (m_pSidebarOptions) {
        setControlButtonsVisible(m_pSidebarOptions->getSidebarPanelsOptions().controlButtonsVisible);
    }
}

void TButtonBarController::setRewardWallHighlight(bool Highlight)
{
    // Two highlight actions in a row send one signal; the second finds the flag already set.
    if (Highlight == m_HighlightRewardWallButton) {
        return;
    }
    m_HighlightRewardWallButton = Highlight;
    Q_EMIT highlightRewardWallButtonChanged();
}

} // namespace zarno::gamewindow
