/*
 * Defines the abstract session object that joins the parts of one game session behind a single
 * interface. Control goes in through virtual calls and the per-frame slot, while news comes back
 * as Qt signals, so listeners need not poll for it. Apart from the destructor and the two
 * game-server connection calls, every virtual function here is pure. Components are handed out as
 * pointers, mostly shared ones, so the header needs only forward declarations of them.
 */
#pragma once

#include "sessioninterface/ESessionEndInformation.h"
#include "sessioninterface/TNetworkQualityMeasurement.h"
#include "shared/TMilliseconds.h"
#include "shared/TSeconds.h"

#include <QObject>
#include <QString>

#include <memory>

namespace shared {
// This is the global namespace shared, not zarno::shared. Code inside zarno finds the inner one
// first, which is why the clock and time types below are written with a leading "::".
class IClockService;
}

namespace zarno::appearances {
// An incomplete type is enough to declare and return a std::shared_ptr, since the deleter is fixed
// where the pointer is made. A source file that calls into a component includes that component's
// own header.
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace zarno::appearances

namespace zarno::bossbestiary {
class TBossBestiaryProtocolMessageHandler;
class TBossTrackerStorage;
class TBosstiaryStorage;
} // namespace zarno::bossbestiary

namespace zarno::chat {
class TChatChannelStorage;
class TChatGameActionHandler;
class TChatGameActionProvider;
class TChatProtocolMessageHandler;
class TClientChatEntryFactory;
class TTextOverlayRenderProvider;
class TTextStorage;
class TWhiteBlacklist;
} // namespace zarno::chat

namespace zarno::config {
class TCharacterConfigurationManager;
class TClientOptions;
} // namespace zarno::config

namespace zarno::container {
class TContainerGameActionHandler;
class TContainerGameActionProvider;
class TContainerProtocolMessageHandler;
class TContainerRenderProvider;
class TContainerStorage;
class TDepotSearchDetailListStorage;
class TObjectAppearanceInstanceInfoStorage;
class TObjectCountStorage;
class TStashStorage;
} // namespace zarno::container

namespace zarno::creatures {
class TBattleListGameActionHandler;
class TBattleListGameActionProvider;
class TBattleListRenderProvider;
// The player's creature is passed on as a std::weak_ptr, which also accepts an incomplete type.
class TCreature;
class TCreatureMovementSpeedCalculator;
class TCreatureProtocolMessageHandler;
class TCreatureStorage;
class TCreaturesGameActionHandler;
class TInspectPlayerGameActionProvider;
class TPartyGameActionProvider;
class TUnjustifiedPointsProtocolMessageHandler;
class TUnjustifiedPointsStorage;
class TVipGameActionHandler;
class TVipProtocolMessageHandler;
class TVipStorage;
class TVipWidgetGameActionProvider;
} // namespace zarno::creatures

namespace zarno::cyclopedia {
class TBestiaryTrackerProtocolMessageHandler;
class TCharacterInfoStorage;
class TCreatureTrackerStorage;
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
class TCyclopediaProtocolMessageHandler;
class THousesStorage;
class TItemPriceStorage;
class TMonsterBonusEffectStorage;
class TMonsterRaceStorage;
class TPartyHuntStorage;
} // namespace zarno::cyclopedia

namespace zarno::dailyreward {
class TDailyRewardGameActionHandler;
class TDailyRewardProtocolMessageHandler;
class TDailyRewardStorage;
} // namespace zarno::dailyreward

namespace zarno::effects {
class TEffectProtocolMessageHandler;
class TEffectStorage;
class TNumericalEffectRenderProvider;
} // namespace zarno::effects

namespace zarno::exaltation {
class TExaltationGameActionHandler;
class TExaltationProtocolMessageHandler;
class TExaltationStorage;
} // namespace zarno::exaltation

namespace zarno::exivaoptions {
class TExivaOptionsGameActionHandler;
class TExivaOptionsProtocolMessageHandler;
class TExivaOptionsStorage;
} // namespace zarno::exivaoptions

namespace zarno::friends {
class TFriendsProtocolMessageHandler;
class TFriendsStorage;
} // namespace zarno::friends

namespace zarno::highscores {
class THighscoresProtocolMessageHandler;
class THighscoresStorage;
} // namespace zarno::highscores

namespace zarno::imbuing {
class TImbuementDurationsStorage;
class TImbuingProtocolMessageHandler;
class TImbuingStorage;
} // namespace zarno::imbuing

namespace zarno::input {
class IHotkeyGameActionSource;
class TGatherAllGameActionHandler;
class TGatherAllProtocolMessageHandler;
class TGenericChatGameActionProvider;
class TGenericGameActionHandler;
class TGenericObjectGameActionProvider;
class TUseWithGameActionHandler;
} // namespace zarno::input

namespace zarno::market {
class TMarketGameActionHandler;
class TMarketProtocolMessageHandler;
class TMarketStorage;
} // namespace zarno::market

namespace zarno::minimap {
class TMinimapMarkerStorage;
class TMinimapProtocolMessageHandler;
class TMinimapTileStorage;
} // namespace zarno::minimap

namespace zarno::news {
class TNewsProtocolMessageHandler;
}

namespace zarno::prey {
class TPreyGameActionHandler;
class TPreyHuntingTaskStorage;
class TPreyProtocolMessageHandler;
class TPreyStorage;
} // namespace zarno::prey

namespace zarno::protocol {
class TProtocolMessageQueue;
}

namespace zarno::questlog {
class TQuestLogGameActionHandler;
class TQuestLogProtocolMessageHandler;
class TQuestLogStorage;
} // namespace zarno::questlog

namespace zarno::quickloot {
class TManagedContainerStorage;
class TManagedContainersProtocolMessageHandler;
class TQuickLootGameActionHandler;
} // namespace zarno::quickloot

namespace zarno::renderer {
class TNextFrameUpdater;
class TRenderVolumeProvider;
class TWorldMapCamera;
} // namespace zarno::renderer

namespace zarno::reporting {
class TBugReportProtocolMessageHandler;
class TReportingStorage;
class TRuleViolationProtocolMessageHandler;
} // namespace zarno::reporting

namespace zarno::screenshot {
class TScreenshotProtocolMessageHandler;
}

namespace zarno::shared {
class TZarnoClipboardHelper;
class TZarnoFileSystemHelper;
class TZarnoUrlTools;
} // namespace zarno::shared

namespace zarno::skillwheel {
class TSkillWheelGameActionHandler;
class TSkillWheelProtocolMessageHandler;
} // namespace zarno::skillwheel

namespace zarno::sound {
class TGameSessionSoundProvider;
class TObjectSoundController;
class TSoundController;
class TSoundProtocolMessageHandler;
class TSoundStorage;
} // namespace zarno::sound

namespace zarno::store {
class TStoreGameActionHandler;
class TStoreProtocolMessageHandler;
class TStoreStorage;
} // namespace zarno::store

namespace zarno::teamfinder {
class TTeamFinderProtocolMessageHandler;
class TTeamFinderStorage;
} // namespace zarno::teamfinder

namespace zarno::trade {
class TCharacterTradeProtocolMessageHandler;
class TCharacterTradeStorage;
class TNPCTradeProtocolMessageHandler;
class TNPCTradeStorage;
class TPlayerTradeGameActionHandler;
class TPlayerTradeProtocolMessageHandler;
class TPlayerTradeStorage;
} // namespace zarno::trade

namespace zarno::tutorial {
class TTutorialProtocolMessageHandler;
}

namespace zarno::worldmap {
class TAmbientLightStorage;
class TCreatureHUDRenderProvider;
class TWorldMapGameActionHandler;
class TWorldMapGameActionProvider;
class TWorldMapPicker;
class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapViewport;
class TWorldmapProtocolMessageHandler;
} // namespace zarno::worldmap

namespace zarno::game {

class TBlessingsProtocolMessageHandler;
class TCooldownStorage;
class TEditTextProtocolMessageHandler;
class TGameActionRouter;
class TGameProtocolMessageHandler;
// Reaches the session through initialize() and has no getter here, so a caller that needs it later
// keeps its own share.
class TGameSessionMetaInfo;
class TOutfitDialogStorage;
class TPassiveAbilityInfoStorage;
class TPlayerData;
class TPlayerGameActionHandler;
class TPlayerProtocolMessageHandler;
class TPremiumProtocolMessageHandler;
class TPremiumTimeStorage;
class TServerModalDialogProtocolMessageHandler;
// Handed out as a raw pointer, unlike the shared components.
class TSpellInfoStorage;

// One play session, live or replayed, as the client core and the view controllers see it: it announces
// connection, login, world entry, death and the end of the session, prepares each frame of the world view and
// hands out every per-session component. Always made with make_shared and held by std::shared_ptr. A getter
// returns an empty pointer until the step that makes its component has run.
class IGameSession : public QObject, public std::enable_shared_from_this<IGameSession>
{
    Q_OBJECT

public:
    // Defined in the source file. It is virtual through QObject, so deleting a session through a
    // base pointer also destroys the concrete class.
    ~IGameSession() override;

    // worldTypeSet() carries no value, so a listener to it reads the type here.
    virtual int getWorldType() const = 0;
    // Separate from construction because shared_from_this() and calls to overrides in a derived
    // class do not work yet in this class's constructor. The reference avoids raising the count;
    // an implementation that keeps the information must copy the pointer.
    virtual void initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) = 0;
    // The storages come from outside and are shared, so they can outlive the session and serve
    // another one. They are taken by value: a caller can move its share in, or pass a copy and
    // keep its own.
    virtual void setMapDataStorages(std::shared_ptr<zarno::minimap::TMinimapTileStorage> pMinimapTileStorage,
        std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
        std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage)
        = 0;
    // Passed by reference, so an implementation holds a share only if it copies the pointer.
    virtual void setWhiteBlacklist(const std::shared_ptr<zarno::chat::TWhiteBlacklist>& pWhiteBlacklist) = 0;
    virtual void setPremiumTimeStorage(const std::shared_ptr<TPremiumTimeStorage>& pPremiumTimeStorage) = 0;
    // Takes no arguments: the meta information, map data and other outside storages have calls of
    // their own above.
    virtual void start() = 0;
    // Ends the session's time as primary session: it stops what only the primary session runs.
    virtual void stop() = 0;
    // Opens the connection to the game server of the description; a replay has none and does nothing.
    virtual void connectToGameserver();
    // Stops the processing and closes the game-server connection; the session then reports disconnected().
    // A replay has no connection and does nothing.
    virtual void disconnectFromGameserver();
    // Complements the signal loginRampUpFinished(). Qt does not repeat a signal for late
    // listeners, so whoever connects afterwards has to ask here.
    virtual bool isLoginRampUpFinished() const = 0;
    // No signal below carries this answer, so a view that depends on it has to ask again when it
    // needs it.
    virtual bool canChangePvPFrameSetting() const = 0;
    virtual std::shared_ptr<zarno::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const = 0;
    // Returned by value, so the caller holds a copy that does not follow later measurements.
    virtual TNetworkQualityMeasurement networkQuality() const = 0;
    // Gives the present state to a caller that connected too late to receive connected() or
    // disconnected().
    virtual int connectionState() const = 0;
    // A stored std::shared_ptr keeps the component alive after the session has let go of it. A
    // view that may outlast the session can hold a std::weak_ptr instead and lock it for each use.
    virtual std::shared_ptr<zarno::worldmap::TWorldMapViewport> getWorldMapViewport() const = 0;
    virtual std::shared_ptr<zarno::renderer::TRenderVolumeProvider> getRenderVolumeProvider() const = 0;
    virtual std::shared_ptr<zarno::renderer::TWorldMapCamera> getWorldMapCamera() const = 0;
    // The const of the getter covers the session only. The caller receives a storage it can
    // change, and each holder of the same pointer sees the change.
    virtual std::shared_ptr<zarno::worldmap::TWorldMapStorage> getWorldMapStorage() const = 0;
    virtual std::shared_ptr<zarno::worldmap::TAmbientLightStorage> getAmbientLightStorage() const = 0;
    virtual std::shared_ptr<zarno::worldmap::TWorldMapPicker> getWorldMapPicker() const = 0;
    // Each call returns a new share and so touches the atomic reference count; a loop does better
    // with one local copy than with a call per step.
    virtual std::shared_ptr<zarno::worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const = 0;
    virtual std::shared_ptr<zarno::effects::TNumericalEffectRenderProvider>
    getNumericalEffectRenderProvider() const = 0;
    virtual std::shared_ptr<zarno::worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const = 0;
    virtual std::shared_ptr<zarno::chat::TTextOverlayRenderProvider> getTextOverlayRenderProvider() const = 0;
    virtual std::shared_ptr<zarno::chat::TTextStorage> getTextStorage() const = 0;
    virtual std::shared_ptr<zarno::chat::TChatChannelStorage> getChatChannelStorage() const = 0;
    // May be expired, for instance before the player's creature exists. Call lock() once, test the
    // result and use that local pointer; testing expired() first and locking later leaves a gap in
    // which the creature can vanish.
    virtual std::weak_ptr<zarno::creatures::TCreature> getPlayerCreature() const = 0;
    virtual std::shared_ptr<zarno::game::TPlayerData> getPlayerData() const = 0;
    virtual std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator>
    getCreatureMovementSpeedCalculator() const = 0;
    virtual std::shared_ptr<zarno::game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const = 0;
    // The result must be tested before use. A view built early may receive an empty pointer and
    // has to ask again later, as the copy it stored does not fill itself.
    virtual std::shared_ptr<zarno::container::TContainerStorage> getContainerStorage() const = 0;
    virtual std::shared_ptr<zarno::container::TStashStorage> getStashStorage() const = 0;
    virtual std::shared_ptr<zarno::container::TObjectCountStorage> getObjectCountStorage() const = 0;
    virtual std::shared_ptr<zarno::container::TDepotSearchDetailListStorage>
    getDepotSearchDetailListStorage() const = 0;
    virtual std::shared_ptr<zarno::container::TContainerRenderProvider> getContainerRenderProvider() const = 0;
    virtual std::shared_ptr<zarno::input::TGenericGameActionHandler> getGenericGameActionHandler() const = 0;
    virtual std::shared_ptr<zarno::container::TContainerGameActionProvider> getContainerGameActionProvider() const = 0;
    virtual std::shared_ptr<zarno::worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const = 0;
    // Receives no time, unlike onPrepareNextFrameToRender(), which is handed the time at which the
    // frame is expected to be shown.
    virtual void update() = 0;
    virtual std::shared_ptr<zarno::container::TContainerProtocolMessageHandler>
    getContainerProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const = 0;
    // Storage and message handler of one feature come from separate getters, and the interface
    // does not promise that both exist together. Test the pointer you are about to use, not its
    // partner.
    virtual std::shared_ptr<zarno::market::TMarketStorage> getMarketStorage() const = 0;
    virtual std::shared_ptr<zarno::market::TMarketProtocolMessageHandler> getMarketProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::trade::TNPCTradeStorage> getNPCTradeStorage() const = 0;
    virtual std::shared_ptr<zarno::trade::TNPCTradeProtocolMessageHandler>
    getNPCTradeProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::trade::TPlayerTradeStorage> getPlayerTradeStorage() const = 0;
    virtual std::shared_ptr<zarno::trade::TPlayerTradeProtocolMessageHandler>
    getPlayerTradeProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::trade::TCharacterTradeStorage> getCharacterTradeStorage() const = 0;
    virtual std::shared_ptr<zarno::trade::TCharacterTradeProtocolMessageHandler>
    getCharacterTradeProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::creatures::TBattleListRenderProvider> getBattleListRenderProvider() const = 0;
    virtual std::shared_ptr<zarno::creatures::TBattleListGameActionProvider>
    getBattleListGameActionProvider() const = 0;
    virtual std::shared_ptr<zarno::chat::TChatGameActionProvider> getChatGameActionProvider() const = 0;
    virtual std::shared_ptr<zarno::creatures::TCreatureStorage> getCreatureStorage() const = 0;
    virtual std::shared_ptr<zarno::creatures::TVipStorage> getVipStorage() const = 0;
    virtual std::shared_ptr<zarno::creatures::TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const = 0;
    // In milliseconds, as is the time given to onPrepareNextFrameToRender(). That one is a
    // prediction for a frame not yet shown, so the two should not be treated as the same moment.
    virtual ::shared::TMilliseconds getCurrentTimestamp() const = 0;
    virtual std::shared_ptr<zarno::game::TCooldownStorage> getCooldownStorage() const = 0;
    virtual std::shared_ptr<zarno::friends::TFriendsProtocolMessageHandler>
    getFriendsProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::friends::TFriendsStorage> getFriendsStorage() const = 0;
    virtual std::shared_ptr<zarno::questlog::TQuestLogStorage> getQuestLogStorage() const = 0;
    virtual std::shared_ptr<zarno::questlog::TQuestLogProtocolMessageHandler>
    getQuestLogProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::game::TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::reporting::TRuleViolationProtocolMessageHandler>
    getRuleViolationProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::reporting::TBugReportProtocolMessageHandler>
    getBugReportProtocolMessageHandler() const = 0;
    // Inserting a virtual function among these shifts the table entries behind it under the common
    // C++ ABIs, so every module that uses the interface has to be rebuilt together.
    virtual std::shared_ptr<zarno::reporting::TReportingStorage> getReportingStorage() const = 0;
    virtual std::shared_ptr<zarno::game::TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const = 0;
    virtual std::shared_ptr<zarno::store::TStoreStorage> getStoreStorage() const = 0;
    virtual std::shared_ptr<zarno::store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::news::TNewsProtocolMessageHandler> getNewsProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::game::TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::tutorial::TTutorialProtocolMessageHandler>
    getTutorialProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::prey::TPreyStorage> getPreyStorage() const = 0;
    virtual std::shared_ptr<zarno::prey::TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const = 0;
    virtual std::shared_ptr<zarno::prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::imbuing::TImbuingProtocolMessageHandler>
    getImbuingProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::imbuing::TImbuingStorage> getImbuingStorage() const = 0;
    virtual std::shared_ptr<zarno::imbuing::TImbuementDurationsStorage> getImbuementDurationsStorage() const = 0;
    virtual std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const = 0;
    virtual std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const = 0;
    virtual std::shared_ptr<zarno::game::TBlessingsProtocolMessageHandler>
    getBlessingsProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::dailyreward::TDailyRewardProtocolMessageHandler>
    getDailyRewardProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::dailyreward::TDailyRewardStorage> getDailyRewardStorage() const = 0;
    virtual std::shared_ptr<zarno::cyclopedia::TCyclopediaProtocolMessageHandler>
    getCyclopediaProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::cyclopedia::TMonsterRaceStorage> getMonsterRaceStorage() const = 0;
    virtual std::shared_ptr<zarno::cyclopedia::TCharacterInfoStorage> getCharacterInfoStorage() const = 0;
    virtual std::shared_ptr<zarno::cyclopedia::TMonsterBonusEffectStorage> getMonsterBonusEffectStorage() const = 0;
    virtual std::shared_ptr<zarno::cyclopedia::THousesStorage> getHousesStorage() const = 0;
    virtual std::shared_ptr<zarno::cyclopedia::TCreatureTrackerStorage> getCreatureTrackerStorage() const = 0;
    virtual std::shared_ptr<zarno::cyclopedia::TBestiaryTrackerProtocolMessageHandler>
    getBestiaryTrackerProtocolMessageHandler() const = 0;
    // Code that times something within the session should use this clock and not the system's: a
    // replay can be paused or run at another speed, and system time would not follow.
    virtual std::shared_ptr<::shared::IClockService> getClockService() const = 0;
    virtual std::shared_ptr<zarno::quickloot::TManagedContainerStorage> getManagedContainerStorage() const = 0;
    virtual std::shared_ptr<zarno::quickloot::TManagedContainersProtocolMessageHandler>
    getManagedContainersProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::exivaoptions::TExivaOptionsStorage> getExivaOptionsStorage() const = 0;
    virtual std::shared_ptr<zarno::screenshot::TScreenshotProtocolMessageHandler>
    getScreenshotProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const = 0;
    virtual std::shared_ptr<zarno::cyclopedia::TPartyHuntStorage> getPartyHuntStorage() const = 0;
    virtual std::shared_ptr<zarno::appearances::TAppearancesManager> getAppearancesManager() const = 0;
    virtual std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> getItemPriceStorage() const = 0;
    virtual std::shared_ptr<zarno::highscores::THighscoresProtocolMessageHandler>
    getHighscoresProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::highscores::THighscoresStorage> getHighscoresStorage() const = 0;
    virtual std::shared_ptr<zarno::teamfinder::TTeamFinderProtocolMessageHandler>
    getTeamFinderProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::teamfinder::TTeamFinderStorage> getTeamFinderStorage() const = 0;
    virtual std::shared_ptr<zarno::game::TOutfitDialogStorage> getOutfitDialogStorage() const = 0;
    virtual std::shared_ptr<zarno::exaltation::TExaltationProtocolMessageHandler>
    getExaltationProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::bossbestiary::TBossBestiaryProtocolMessageHandler>
    getBossBestiaryProtocolMessageHandler() const = 0;
    // A getter added here as pure must be implemented in each concrete session, live or replayed;
    // a class that lacks it stays abstract and cannot be created.
    virtual std::shared_ptr<zarno::bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const = 0;
    virtual std::shared_ptr<zarno::bossbestiary::TBosstiaryStorage> getBosstiaryStorage() const = 0;
    virtual std::shared_ptr<zarno::exaltation::TExaltationStorage> getExaltationStorage() const = 0;
    virtual std::shared_ptr<zarno::exaltation::TExaltationGameActionHandler> getExaltationGameActionHandler() const
        = 0;
    virtual std::shared_ptr<zarno::skillwheel::TSkillWheelProtocolMessageHandler>
    getSkillWheelProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<zarno::skillwheel::TSkillWheelGameActionHandler> getSkillWheelGameActionHandler() const = 0;
    // Returns the interface IHotkeyGameActionSource, so callers depend on that and not on the
    // class that implements it.
    virtual std::shared_ptr<zarno::input::IHotkeyGameActionSource> getKeyboardShortcutHandler() const = 0;
    // A raw pointer gives the caller no share, so holding it does not keep the storage alive.
    // Fetch it when needed, test it for null and do not store it beyond the session.
    virtual zarno::game::TSpellInfoStorage* getSpellInfoStorage() const = 0;
    virtual std::shared_ptr<zarno::sound::TGameSessionSoundProvider> getGameSessionSoundProvider() const = 0;
    virtual std::shared_ptr<zarno::sound::TObjectSoundController> getObjectSoundController() const = 0;
    virtual int getFrameCount() const = 0;
    // A component that the session owns must not store a std::shared_ptr back to the session, or
    // the two keep each other alive for ever. weak_from_this() gives such a component a reference
    // without that cycle.
    virtual std::shared_ptr<zarno::game::TGameActionRouter> getGameActionRouter() const = 0;
    virtual void updateMovementIntent() = 0;

Q_SIGNALS:
    // The weak pointer keeps a queued delivery from prolonging the creature's life. The receiver
    // locks it and must be ready for an empty result.
    void playerCreatureAddedToCreatureStorage(std::weak_ptr<zarno::creatures::TCreature> pPlayer);
    // Carries no data; isLoginRampUpFinished() gives the matching state.
    void loginRampUpFinished();
    // Connection, login and world entry are announced separately. A listener that needs the game
    // world waits for worldEntered(), not for this signal.
    void connected();
    // Also the answer to disconnectFromGameserver() on a live session. The inherited empty version
    // of that call does not send it, so code that ends a session must not wait for it with a
    // replay.
    void disconnected();
    // A QString shares its data until it is changed, so passing the text by value to several slots
    // copies no characters.
    void connectionError(QString ErrorDescription);
    void gameLoginSuccessful();
    void worldEntered();
    void deadMessage();
    // The type is written with its full namespace because moc records the text of the signature,
    // and string-based connects and queued delivery go by that name. The reasons run from 0 to 4
    // and then jump to 99 and 100, so they cannot serve as an array index.
    void sessionEndInformation(zarno::game::ESessionEndInformation Reason);
    void worldTypeSet();
    void gameLoginChallengeMessage();
    // Separate from connectionError(): this one reports a failed login, so a listener that wants
    // to show both kinds of failure has to connect to both.
    void gameLoginErrorMessage(QString ErrorMessage);
    void gameLoginAdviceMessage(QString AdviceMessage);
    // The wait is in seconds while the session's timestamps are in milliseconds. A wait of 30 has
    // to become 30000 before it is added to getCurrentTimestamp().
    void gameLoginWaitMessage(QString WaitMessage, ::shared::TSeconds WaitSeconds);
    // Not the same as disconnected(): pingTimeoutRecovered() may follow, so a warning shown here
    // should be removable and the session kept.
    void pingTimeout();
    void pingTimeoutRecovered();
    // The session only asks for the dialog and so needs no knowledge of the view that shows it.
    // Without a connected listener the request has no effect.
    void showCharacterSelectionDialog();
    // Also a request without data or reply; the listener decides how to carry it out.
    void startTargetSelection();

public Q_SLOTS:
    // Called before every rendered frame with the time at which that frame is expected to be shown.
    virtual void onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp) = 0;
};

} // namespace zarno::game
