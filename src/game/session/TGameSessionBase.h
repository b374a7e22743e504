/*
 * Holds the parts one game session is made of, from storages and protocol handlers to game-action
 * handlers and render providers, and hands many of them out through getters. The fields are the
 * state that the build steps share: one step fills them, a later one reads them, so a step that
 * runs too early finds null pointers. The virtual create and connect steps are the stages a
 * derived session can replace, while the non-virtual ones are fixed parts to be called from them.
 * Incoming messages and outgoing requests are wired by separate methods, which lets a replay take
 * in messages while sending nothing but movement.
 */
#pragma once

#include "player/EWorldType.h"
#include "sessioninterface/IGameSession.h"

namespace zarno::quickloot {
// A declaration is enough for the shared_ptr field further down, because a shared_ptr binds its
// deleter where the object is created. Only code that creates or uses the options needs the full
// type. With a unique_ptr instead, the full type would be needed wherever the session is
// destroyed.
class TQuickLootOptions;
}

namespace zarno::game {

// The implementation of a game session shared by live and replayed sessions. It owns the session's components,
// its message queue and its game-action router; a derived session's initialize calls the base first and then the
// creation and wiring steps, overriding single steps where it adds its own objects. The members are released in
// reverse declaration order, and nothing is disconnected explicitly.
class TGameSessionBase : public IGameSession
{
    Q_OBJECT

public:
    // The create and connect steps cannot be run from here with the right effect: while a base
    // constructor runs, a virtual call reaches this class's version and not the override of a
    // derived session. That is why building up is a separate call to initialize. The shared
    // pointers come in by value, so the session gets its own share in each object, while the last
    // two parameters are raw pointers and carry no ownership.
    TGameSessionBase(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::shared::TZarnoClipboardHelper> pClipboardHelper,
        std::shared_ptr<zarno::shared::TZarnoUrlTools> pUrlTools,
        std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<zarno::sound::TSoundController> pSoundController,
        std::shared_ptr<zarno::input::IHotkeyGameActionSource> pKeyboardShortcutHandler,
        TSpellInfoStorage* pSpellInfoStorage, TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage);
    // By the time this runs, the fields of a derived session are already destroyed, so objects
    // added there lose the session's share before anything declared in this class does. Virtual
    // calls made from here no longer reach overrides, so cleanup that belongs to a derived session
    // has to sit in its own destructor.
    ~TGameSessionBase() override;

    // start, stop and update stay for each kind of session to supply.
    int getWorldType() const override;
    // The meta info is not kept in a field of this class, and createStorages is the only build
    // step that takes it. A later step that needs something from it must read it from an object
    // made there, or the derived session has to keep its own copy of the pointer.
    void initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) override;
    // No field of this class has one of these three types and no getter here returns them.
    // Whatever is to work with the minimap tiles, the markers or the static map data therefore has
    // to receive them during this call, as they cannot be fetched from the session later.
    void setMapDataStorages(std::shared_ptr<zarno::minimap::TMinimapTileStorage> pMinimapTileStorage,
        std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
        std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage) override;
    // As with the map data, there is no field here for the list, so a component created after this
    // call does not find it in the session and has to be given it separately.
    void setWhiteBlacklist(const std::shared_ptr<zarno::chat::TWhiteBlacklist>& pWhiteBlacklist) override;
    void setPremiumTimeStorage(const std::shared_ptr<TPremiumTimeStorage>& pPremiumTimeStorage) override;
    // False for a new session and turned true once, when the login ramp-up ends. Nothing in the
    // declared interface sets it back, so a new login needs a new session object for the phase to
    // start again.
    bool isLoginRampUpFinished() const override;
    bool canChangePvPFrameSetting() const override;
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override;
    // This class has no field for a connection or for a measurement. A kind of session that owns a
    // connection has to override this and connectionState to report on it, and should override
    // both together so that the two answers agree.
    TNetworkQualityMeasurement networkQuality() const override;
    int connectionState() const override;
    // The getters from here on return shared pointers by value, so a caller receives a share in
    // the object and not just a view of it. A caller that stores the result keeps the object alive
    // after the session has gone, and keeps pointing at the old session's object when a new
    // session starts. Fetch again for each session, and expect null before the creating step has
    // run.
    std::shared_ptr<zarno::worldmap::TWorldMapViewport> getWorldMapViewport() const override;
    std::shared_ptr<zarno::renderer::TRenderVolumeProvider> getRenderVolumeProvider() const override;
    std::shared_ptr<zarno::renderer::TWorldMapCamera> getWorldMapCamera() const override;
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> getWorldMapStorage() const override;
    std::shared_ptr<zarno::worldmap::TAmbientLightStorage> getAmbientLightStorage() const override;
    std::shared_ptr<zarno::worldmap::TWorldMapPicker> getWorldMapPicker() const override;
    std::shared_ptr<zarno::worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const override;
    std::shared_ptr<zarno::effects::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const override;
    std::shared_ptr<zarno::worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const override;
    std::shared_ptr<zarno::chat::TTextOverlayRenderProvider> getTextOverlayRenderProvider() const override;
    std::shared_ptr<zarno::chat::TTextStorage> getTextStorage() const override;
    std::shared_ptr<zarno::chat::TChatChannelStorage> getChatChannelStorage() const override;
    // Handed out as a weak pointer so that a caller does not keep the player's creature alive by
    // accident. Lock it for each use and test the result: it is empty before the player is known
    // and again once the creature has been destroyed.
    std::weak_ptr<zarno::creatures::TCreature> getPlayerCreature() const override;
    std::shared_ptr<zarno::game::TPlayerData> getPlayerData() const override;
    std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator>
    getCreatureMovementSpeedCalculator() const override;
    std::shared_ptr<zarno::game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override;
    std::shared_ptr<zarno::container::TContainerStorage> getContainerStorage() const override;
    std::shared_ptr<zarno::container::TStashStorage> getStashStorage() const override;
    std::shared_ptr<zarno::container::TObjectCountStorage> getObjectCountStorage() const override;
    std::shared_ptr<zarno::container::TDepotSearchDetailListStorage> getDepotSearchDetailListStorage() const override;
    std::shared_ptr<zarno::container::TContainerRenderProvider> getContainerRenderProvider() const override;
    // Of the game-action handlers, this class gives out only this one, the exaltation one and the
    // skill wheel one. The others have no getter here, so code outside the session hierarchy has
    // to reach them another way, such as through objects they were handed or connected to.
    std::shared_ptr<zarno::input::TGenericGameActionHandler> getGenericGameActionHandler() const override;
    std::shared_ptr<zarno::container::TContainerGameActionProvider> getContainerGameActionProvider() const override;
    std::shared_ptr<zarno::worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const override;
    std::shared_ptr<zarno::container::TContainerProtocolMessageHandler>
    getContainerProtocolMessageHandler() const override;
    std::shared_ptr<zarno::chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const override;
    std::shared_ptr<zarno::market::TMarketStorage> getMarketStorage() const override;
    std::shared_ptr<zarno::market::TMarketProtocolMessageHandler> getMarketProtocolMessageHandler() const override;
    std::shared_ptr<zarno::trade::TNPCTradeStorage> getNPCTradeStorage() const override;
    std::shared_ptr<zarno::trade::TNPCTradeProtocolMessageHandler> getNPCTradeProtocolMessageHandler() const override;
    std::shared_ptr<zarno::trade::TPlayerTradeStorage> getPlayerTradeStorage() const override;
    std::shared_ptr<zarno::trade::TPlayerTradeProtocolMessageHandler>
    getPlayerTradeProtocolMessageHandler() const override;
    std::shared_ptr<zarno::trade::TCharacterTradeStorage> getCharacterTradeStorage() const override;
    std::shared_ptr<zarno::trade::TCharacterTradeProtocolMessageHandler>
    getCharacterTradeProtocolMessageHandler() const override;
    std::shared_ptr<zarno::creatures::TBattleListRenderProvider> getBattleListRenderProvider() const override;
    std::shared_ptr<zarno::creatures::TBattleListGameActionProvider> getBattleListGameActionProvider() const override;
    std::shared_ptr<zarno::chat::TChatGameActionProvider> getChatGameActionProvider() const override;
    std::shared_ptr<zarno::creatures::TCreatureStorage> getCreatureStorage() const override;
    std::shared_ptr<zarno::creatures::TVipStorage> getVipStorage() const override;
    std::shared_ptr<zarno::creatures::TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const override;
    ::shared::TMilliseconds getCurrentTimestamp() const override;
    std::shared_ptr<zarno::game::TCooldownStorage> getCooldownStorage() const override;
    std::shared_ptr<zarno::friends::TFriendsProtocolMessageHandler> getFriendsProtocolMessageHandler() const override;
    std::shared_ptr<zarno::friends::TFriendsStorage> getFriendsStorage() const override;
    std::shared_ptr<zarno::questlog::TQuestLogStorage> getQuestLogStorage() const override;
    std::shared_ptr<zarno::questlog::TQuestLogProtocolMessageHandler>
    getQuestLogProtocolMessageHandler() const override;
    std::shared_ptr<zarno::game::TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const override;
    std::shared_ptr<zarno::reporting::TRuleViolationProtocolMessageHandler>
    getRuleViolationProtocolMessageHandler() const override;
    std::shared_ptr<zarno::reporting::TBugReportProtocolMessageHandler>
    getBugReportProtocolMessageHandler() const override;
    std::shared_ptr<zarno::reporting::TReportingStorage> getReportingStorage() const override;
    std::shared_ptr<zarno::game::TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const override;
    std::shared_ptr<zarno::game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override;
    std::shared_ptr<zarno::creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const override;
    std::shared_ptr<zarno::store::TStoreStorage> getStoreStorage() const override;
    std::shared_ptr<zarno::store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const override;
    std::shared_ptr<zarno::news::TNewsProtocolMessageHandler> getNewsProtocolMessageHandler() const override;
    std::shared_ptr<zarno::game::TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const override;
    std::shared_ptr<zarno::tutorial::TTutorialProtocolMessageHandler>
    getTutorialProtocolMessageHandler() const override;
    std::shared_ptr<zarno::prey::TPreyStorage> getPreyStorage() const override;
    std::shared_ptr<zarno::prey::TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const override;
    std::shared_ptr<zarno::prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const override;
    std::shared_ptr<zarno::imbuing::TImbuingProtocolMessageHandler> getImbuingProtocolMessageHandler() const override;
    std::shared_ptr<zarno::imbuing::TImbuingStorage> getImbuingStorage() const override;
    std::shared_ptr<zarno::imbuing::TImbuementDurationsStorage> getImbuementDurationsStorage() const override;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override;
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const override;
    std::shared_ptr<zarno::game::TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const override;
    std::shared_ptr<zarno::dailyreward::TDailyRewardProtocolMessageHandler>
    getDailyRewardProtocolMessageHandler() const override;
    std::shared_ptr<zarno::dailyreward::TDailyRewardStorage> getDailyRewardStorage() const override;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaProtocolMessageHandler>
    getCyclopediaProtocolMessageHandler() const override;
    std::shared_ptr<zarno::cyclopedia::TMonsterRaceStorage> getMonsterRaceStorage() const override;
    std::shared_ptr<zarno::cyclopedia::TCharacterInfoStorage> getCharacterInfoStorage() const override;
    std::shared_ptr<zarno::cyclopedia::TMonsterBonusEffectStorage> getMonsterBonusEffectStorage() const override;
    std::shared_ptr<zarno::cyclopedia::THousesStorage> getHousesStorage() const override;
    std::shared_ptr<zarno::cyclopedia::TCreatureTrackerStorage> getCreatureTrackerStorage() const override;
    std::shared_ptr<zarno::cyclopedia::TBestiaryTrackerProtocolMessageHandler>
    getBestiaryTrackerProtocolMessageHandler() const override;
    // The leading :: is needed. Inside zarno::game a plain shared:: is looked up outwards and
    // stops at zarno::shared, the namespace of the file system helper, so the global shared
    // namespace would never be tried and the name would not resolve. The same holds for
    // TMilliseconds.
    std::shared_ptr<::shared::IClockService> getClockService() const override;
    std::shared_ptr<zarno::quickloot::TManagedContainerStorage> getManagedContainerStorage() const override;
    std::shared_ptr<zarno::quickloot::TManagedContainersProtocolMessageHandler>
    getManagedContainersProtocolMessageHandler() const override;
    std::shared_ptr<zarno::exivaoptions::TExivaOptionsStorage> getExivaOptionsStorage() const override;
    std::shared_ptr<zarno::screenshot::TScreenshotProtocolMessageHandler>
    getScreenshotProtocolMessageHandler() const override;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const override;
    std::shared_ptr<zarno::cyclopedia::TPartyHuntStorage> getPartyHuntStorage() const override;
    std::shared_ptr<zarno::appearances::TAppearancesManager> getAppearancesManager() const override;
    std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> getItemPriceStorage() const override;
    std::shared_ptr<zarno::highscores::THighscoresProtocolMessageHandler>
    getHighscoresProtocolMessageHandler() const override;
    std::shared_ptr<zarno::highscores::THighscoresStorage> getHighscoresStorage() const override;
    std::shared_ptr<zarno::teamfinder::TTeamFinderProtocolMessageHandler>
    getTeamFinderProtocolMessageHandler() const override;
    std::shared_ptr<zarno::teamfinder::TTeamFinderStorage> getTeamFinderStorage() const override;
    std::shared_ptr<zarno::game::TOutfitDialogStorage> getOutfitDialogStorage() const override;
    std::shared_ptr<zarno::exaltation::TExaltationProtocolMessageHandler>
    getExaltationProtocolMessageHandler() const override;
    std::shared_ptr<zarno::bossbestiary::TBossBestiaryProtocolMessageHandler>
    getBossBestiaryProtocolMessageHandler() const override;
    std::shared_ptr<zarno::bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const override;
    std::shared_ptr<zarno::bossbestiary::TBosstiaryStorage> getBosstiaryStorage() const override;
    std::shared_ptr<zarno::exaltation::TExaltationStorage> getExaltationStorage() const override;
    std::shared_ptr<zarno::exaltation::TExaltationGameActionHandler> getExaltationGameActionHandler() const override;
    std::shared_ptr<zarno::skillwheel::TSkillWheelProtocolMessageHandler>
    getSkillWheelProtocolMessageHandler() const override;
    std::shared_ptr<zarno::skillwheel::TSkillWheelGameActionHandler> getSkillWheelGameActionHandler() const override;
    std::shared_ptr<zarno::input::IHotkeyGameActionSource> getKeyboardShortcutHandler() const override;
    // A raw pointer, unlike its neighbours: it gives no share in the storage and does not extend
    // its life. A caller must not delete it, and must not keep it for longer than the owner of the
    // storage keeps the object.
    zarno::game::TSpellInfoStorage* getSpellInfoStorage() const override;
    std::shared_ptr<zarno::sound::TGameSessionSoundProvider> getGameSessionSoundProvider() const override;
    std::shared_ptr<zarno::sound::TObjectSoundController> getObjectSoundController() const override;
    int getFrameCount() const override;
    std::shared_ptr<zarno::game::TGameActionRouter> getGameActionRouter() const override;
    // Not const, unlike the getters around it: this is a request to act, so it cannot be called
    // through a pointer to a const session.
    void updateMovementIntent() override;

    // Declared as a new virtual without override, while the getters above override the interface.
    // A derived session can return another queue here, so code that wants the queue in use should
    // call this method and not read m_pProtocolMessageQueue directly.
    virtual std::shared_ptr<zarno::protocol::TProtocolMessageQueue> getProtocolMessageQueue() const;

public Q_SLOTS:
    // The reference parameter works for direct and queued connections alike, as Qt copies the
    // arguments of a queued call. A reference or pointer to the timestamp must not be kept after
    // the slot returns, because the value behind it belongs to the caller or to the queued event.
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

protected Q_SLOTS:
    // The creature arrives as a weak pointer, so it can be gone by the time the slot runs, for
    // example after a queued delivery. An override has to lock it and handle an empty result. As
    // the slot is virtual, a connection made with the base class's member pointer still calls the
    // override, so a derived session must not connect its version a second time.
    virtual void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<zarno::creatures::TCreature> pPlayer);
    // The flag it delivers has a counterpart in m_CanChangePvPFrameSetting, which starts out true,
    // so a session in which this slot never runs stays at the permissive setting.
    virtual void onSettingHintsFromServerChanged(bool CanChangePvPFrameSetting);
    // Runs once per session: the first current player data ends the login ramp-up.
    virtual void onMessageAtEndOfLoginRampUpReceived();
    // The parameter type is written out in full although the slot is inside zarno::game. The Qt
    // meta-object compiler records the type as spelled, and a string-based connect matches on that
    // text, so a shortened name here could stop such a connection from being found.
    virtual void onWorldTypeReceived(zarno::game::EWorldType WorldType);

protected:
    // Comes first among the create steps because the handlers and providers work on the storages.
    // A step that keeps the meta info has to copy the shared pointer, since the parameter is only
    // a reference to the caller's. An override that leaves out the base version has to fill the
    // storage fields itself, or they stay null for the steps that follow.
    virtual void createStorages(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo);
    // Needs the storages in place. The game-action handlers need not exist yet, and in a replay
    // they do not, so code here has to cope with their fields being null, apart from those that
    // are made in this step.
    virtual void createProtocolMessageHandlers();
    virtual void createRenderProviders();
    virtual void createSoundProviders();
    // A replay reaches this only after its messages are wired. A connection from a protocol
    // message to a handler made here would therefore work in a live session and be missing in a
    // replay; a handler that has to hear messages in both must be created with the protocol
    // handlers, as the forge's are.
    virtual void createGameActionHandlers();
    // Both ends of a connection must exist by now. QObject::connect with a null sender or receiver
    // does not crash: it logs a warning and returns an invalid connection, so a wrong order shows
    // up as a message that has no effect. An override that skips the base version loses the wiring
    // done there.
    virtual void connectProtocolMessageHandlers();
    // Runs after createGameActionHandlers, whose objects it joins together. As with the messages,
    // a null end gives only a Qt warning, and the action then does nothing.
    virtual void connectGameActionHandlers();
    // The receive direction in the order of its receivers: where several handlers hear one message, the one
    // connected first runs first, so the creature storage knows the player before the game handler reports the login.
    void connectEffectMessages();
    // Each of these wiring steps should run once per session. Qt accepts the same connection twice
    // unless it is asked for a unique one, and then calls the slot twice for one signal, so a
    // repeated call could, for instance, add one chat message two times.
    void connectChatMessages();
    void connectWorldMapMessages();
    // Fourth in this list, while connectGameMessages is eighth. For a signal that both the
    // creature handler and the game handler hear, Qt calls directly connected slots in the order
    // of connection, so the creature side has finished its update when the game side starts.
    // Calling the steps in another order would reverse that without any error.
    void connectCreatureMessages();
    void connectVipAndUnjustifiedPointsMessages();
    void connectPlayerMessages();
    // Movement is the only thing every session sends, replays included.
    void connectMovementSends();
    // Has to stay after the creature and player wiring, because what the game handler reports can
    // make others look up the player at once. A new receiver that depends on the state after login
    // belongs behind this step, and one that prepares that state belongs before it.
    void connectGameMessages();
    // The container, inventory, object-info, stash and depot-search messages to the container handler.
    void connectContainerMessages();
    void connectMarketMessages();
    // The NPC and player trade messages; the trade widgets open and close on them.
    void connectTradeMessages();
    void connectQuestLogDialogAndReportMessages();
    void connectStoreMessages();
    void connectNewsPremiumAndTutorialMessages();
    void connectPreyMessages();
    void connectImbuingAndBlessingsMessages();
    void connectDailyRewardMessages();
    void connectCyclopediaMessages();
    // The bestiary tracker, managed containers, exiva options, friends, screenshots, highscores, outfit memorial,
    // team finder and character trade messages.
    void connectTrackerAndSocialMessages();
    void connectExivaOptionsMessages();
    void connectBossBestiaryMessages();
    void connectExaltationMessages();
    void connectSkillWheelMessages();

    // The send direction of the handlers other than the player's movement: only a live session connects it.
    void connectChatSends();
    // Kept apart from connectCreatureMessages so that receiving and sending can be chosen
    // separately. Calling it in a replay would join creature requests to a sending side that no
    // server answers. The same split applies to the other pairs of Messages and Sends steps.
    void connectCreatureSends();
    void connectVipSends();
    void connectExivaOptionsSends();
    // The news read marks, highscore pages and the imbuement tracker's reports.
    void connectNewsHighscoresAndImbuementTrackingSends();
    // The game-action providers, in the order each one's inputs exist.
    void createGameActionProviders();
    // Not virtual, like the other helpers for a single area: a derived session cannot replace it
    // by declaring a method of the same name, since calls made in this class would still run this
    // version. To change what it builds, override the virtual step that calls it.
    void createQuickLootGameActionHandler();
    void createCyclopediaProtocolMessageHandler();
    // The three list storages of the friend system and the one that holds them.
    void createFriendsStorage();
    // The container handlers' requests (close, up, page, object info, moves, equips, stash and depot search); live
    // sessions only.
    void connectContainerSends();
    // The quick-loot, managed-container and quick-loot list messages: sent by the live session only.
    void connectQuickLootSends();
    void connectStoreSends();
    void connectMarketSends();
    // The imbuing dialog's imbue, clear and close requests.
    void connectImbuingSends();
    // The forge's handlers, both made with the protocol handlers (a replay wires the messages before it makes its
    // game-action handlers); the server messages reach them in every session, the requests go out in the live one.
    void createExaltationHandlers();
    // The prey and hunting-task handlers and their messages; the sends only where a server listens.
    void createPreyHandlers();
    // Separate from createPreyHandlers because that part is wanted in every session and this one
    // only with a server. It reads the handlers, so it has to run after they are made.
    void connectPreySends();
    void connectExaltationSends();
    // Live sessions only: the bosstiary's and the bestiary tracker's requests reach the server.
    void connectBossBestiarySends();

    // Set from the slot for the end of the ramp-up and meant to change only once. Code that acts
    // on the change should follow the slot, as polling this flag shows the state but not the
    // moment.
    bool m_LoginRampUpFinished = false;
    // Is -1 until a world type has been received, so readers have to allow for that value. The
    // field is a plain int and not an EWorldType, which lets it hold a number without a matching
    // constant; check it before casting it to the enum.
    int m_WorldType = -1;
    // Fields are initialised in the order of this list, whatever order the constructor's
    // initialiser list is written in. An initialiser may therefore read only fields that stand
    // above its own: one for m_pProtocolMessageQueue could use m_pClientOptions, but would find
    // m_pClockService, declared one line later, not yet constructed. Moving a line changes both
    // this order and the order of release.
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pZarnoFileSystemHelper;
    std::shared_ptr<zarno::shared::TZarnoUrlTools> m_pZarnoUrlTools;
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    // Stands above the storages, handlers and providers, so the session lets go of the queue after
    // all of them. A handler that still touches the queue in its destructor finds it alive, which
    // would not hold if this line were moved below the handlers.
    std::shared_ptr<zarno::protocol::TProtocolMessageQueue> m_pProtocolMessageQueue;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<zarno::worldmap::TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> m_pCreatureMovementSpeedCalculator;
    std::shared_ptr<zarno::renderer::TWorldMapCamera> m_pWorldMapCamera;
    // The player data, the cooldowns and the store storage stand above the game-action handlers,
    // unlike the block of storages further down. The session's share in these three therefore
    // outlasts the action handlers as well as the protocol handlers.
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData;
    std::shared_ptr<zarno::game::TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<zarno::store::TStoreStorage> m_pStoreStorage;
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> m_pCharacterConfigurationManager;
    std::shared_ptr<zarno::input::IHotkeyGameActionSource> m_pKeyboardShortcutHandler;
    // Not owned: destroying a raw pointer field frees nothing. The storage has to outlive the
    // session and whatever the session passes the pointer to. The null default only covers the
    // time before the constructor sets it.
    zarno::game::TSpellInfoStorage* m_pSpellInfoStorage = nullptr;
    // Starts as true, so the setting counts as changeable until the server says otherwise. With
    // false as the default, a session that never gets the hint, such as one from an incomplete
    // recording, would keep the setting locked.
    bool m_CanChangePvPFrameSetting = true;
    // Not owned either, on the same terms as the spell storage, but without a getter in this
    // class: only this class and derived sessions can read it here.
    zarno::game::TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage = nullptr;
    // The game-action handlers stand above the main block of storages, so at teardown the session
    // gives up its share in those storages while the handlers still exist. A handler that uses a
    // storage in its destructor must hold a shared pointer of its own; with a raw or weak pointer
    // it could find the storage already gone.
    std::shared_ptr<zarno::input::TGenericGameActionHandler> m_pGenericGameActionHandler;
    std::shared_ptr<zarno::creatures::TCreaturesGameActionHandler> m_pCreaturesGameActionHandler;
    std::shared_ptr<zarno::container::TContainerGameActionHandler> m_pContainerGameActionHandler;
    std::shared_ptr<zarno::worldmap::TWorldMapGameActionHandler> m_pWorldMapGameActionHandler;
    std::shared_ptr<zarno::input::TUseWithGameActionHandler> m_pUseWithGameActionHandler;
    std::shared_ptr<zarno::chat::TChatGameActionHandler> m_pChatGameActionHandler;
    std::shared_ptr<zarno::game::TPlayerGameActionHandler> m_pPlayerGameActionHandler;
    std::shared_ptr<zarno::creatures::TVipGameActionHandler> m_pVipGameActionHandler;
    std::shared_ptr<zarno::trade::TPlayerTradeGameActionHandler> m_pPlayerTradeGameActionHandler;
    std::shared_ptr<zarno::store::TStoreGameActionHandler> m_pStoreGameActionHandler;
    std::shared_ptr<zarno::prey::TPreyGameActionHandler> m_pPreyGameActionHandler;
    std::shared_ptr<zarno::creatures::TBattleListGameActionHandler> m_pBattleListGameActionHandler;
    std::shared_ptr<zarno::dailyreward::TDailyRewardGameActionHandler> m_pDailyRewardGameActionHandler;
    std::shared_ptr<zarno::questlog::TQuestLogGameActionHandler> m_pQuestLogGameActionHandler;
    std::shared_ptr<zarno::quickloot::TQuickLootGameActionHandler> m_pQuickLootGameActionHandler;
    std::shared_ptr<zarno::exivaoptions::TExivaOptionsGameActionHandler> m_pExivaOptionsGameActionHandler;
    std::shared_ptr<zarno::market::TMarketGameActionHandler> m_pMarketGameActionHandler;
    std::shared_ptr<zarno::exaltation::TExaltationGameActionHandler> m_pExaltationGameActionHandler;
    std::shared_ptr<zarno::input::TGatherAllGameActionHandler> m_pGatherAllGameActionHandler;
    std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<zarno::sound::TSoundController> m_pSoundController;
    // The main block of storages lies between the action handlers above and the protocol handlers
    // below. Teardown runs upwards through the list: the protocol handlers go first, then these,
    // then the action handlers. A new storage that protocol handlers write to belongs in this
    // block, so that it is still there when they are released.
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<zarno::worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<zarno::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<zarno::effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<zarno::chat::TTextStorage> m_pTextStorage;
    std::shared_ptr<zarno::chat::TClientChatEntryFactory> m_pClientChatEntryFactory;
    std::shared_ptr<zarno::chat::TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<zarno::container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<zarno::container::TStashStorage> m_pStashStorage;
    std::shared_ptr<zarno::container::TObjectCountStorage> m_pObjectCountStorage;
    std::shared_ptr<zarno::container::TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
    std::shared_ptr<zarno::market::TMarketStorage> m_pMarketStorage;
    std::shared_ptr<zarno::trade::TNPCTradeStorage> m_pNPCTradeStorage;
    std::shared_ptr<zarno::trade::TPlayerTradeStorage> m_pPlayerTradeStorage;
    std::shared_ptr<zarno::trade::TCharacterTradeStorage> m_pCharacterTradeStorage;
    std::shared_ptr<zarno::friends::TFriendsStorage> m_pFriendsStorage;
    std::shared_ptr<zarno::creatures::TVipStorage> m_pVipStorage;
    std::shared_ptr<zarno::questlog::TQuestLogStorage> m_pQuestLogStorage;
    std::shared_ptr<zarno::creatures::TUnjustifiedPointsStorage> m_pUnjustifiedPointsStorage;
    std::shared_ptr<zarno::prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<zarno::prey::TPreyHuntingTaskStorage> m_pPreyHuntingTaskStorage;
    std::shared_ptr<zarno::imbuing::TImbuingStorage> m_pImbuingStorage;
    std::shared_ptr<zarno::imbuing::TImbuementDurationsStorage> m_pImbuementDurationsStorage;
    std::shared_ptr<zarno::dailyreward::TDailyRewardStorage> m_pDailyRewardStorage;
    std::shared_ptr<zarno::cyclopedia::TMonsterRaceStorage> m_pMonsterRaceStorage;
    std::shared_ptr<zarno::cyclopedia::TCharacterInfoStorage> m_pCharacterInfoStorage;
    std::shared_ptr<zarno::cyclopedia::TMonsterBonusEffectStorage> m_pMonsterBonusEffectStorage;
    std::shared_ptr<zarno::cyclopedia::THousesStorage> m_pHousesStorage;
    std::shared_ptr<zarno::cyclopedia::TCreatureTrackerStorage> m_pCreatureTrackerStorage;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStorage> m_pCyclopediaMapStorage;
    std::shared_ptr<zarno::quickloot::TManagedContainerStorage> m_pManagedContainerStorage;
    std::shared_ptr<zarno::exivaoptions::TExivaOptionsStorage> m_pExivaOptionsStorage;
    std::shared_ptr<zarno::cyclopedia::TPartyHuntStorage> m_pPartyHuntStorage;
    std::shared_ptr<zarno::highscores::THighscoresStorage> m_pHighscoresStorage;
    std::shared_ptr<zarno::teamfinder::TTeamFinderStorage> m_pTeamFinderStorage;
    std::shared_ptr<zarno::game::TOutfitDialogStorage> m_pOutfitDialogStorage;
    std::shared_ptr<zarno::exaltation::TExaltationStorage> m_pExaltationStorage;
    std::shared_ptr<zarno::sound::TSoundStorage> m_pSoundStorage;
    std::shared_ptr<zarno::reporting::TReportingStorage> m_pReportingStorage;
    // Weak on purpose: the session refers to the creature without keeping it alive, so a creature
    // dropped by its owners really goes away. A shared pointer here would hold the player's
    // creature until the session ends. Lock it on each use and do not store the locked result.
    std::weak_ptr<zarno::creatures::TCreature> m_pPlayerCreature;
    // The protocol handlers are declared after the storages they fill and are thus released before
    // them. Several, such as this one and those for creatures, the VIP list, the minimap and
    // sound, have no getter in this class, so their wiring has to be done inside the session
    // hierarchy.
    std::shared_ptr<zarno::effects::TEffectProtocolMessageHandler> m_pEffectProtocolMessageHandler;
    std::shared_ptr<zarno::chat::TChatProtocolMessageHandler> m_pChatProtocolMessageHandler;
    std::shared_ptr<zarno::creatures::TCreatureProtocolMessageHandler> m_pCreatureProtocolMessageHandler;
    std::shared_ptr<zarno::creatures::TVipProtocolMessageHandler> m_pVipProtocolMessageHandler;
    std::shared_ptr<zarno::game::TGameProtocolMessageHandler> m_pGameProtocolMessageHandler;
    std::shared_ptr<zarno::game::TPlayerProtocolMessageHandler> m_pPlayerProtocolMessageHandler;
    std::shared_ptr<zarno::worldmap::TWorldmapProtocolMessageHandler> m_pWorldmapProtocolMessageHandler;
    std::shared_ptr<zarno::container::TContainerProtocolMessageHandler> m_pContainerProtocolMessageHandler;
    std::shared_ptr<zarno::market::TMarketProtocolMessageHandler> m_pMarketProtocolMessageHandler;
    std::shared_ptr<zarno::trade::TNPCTradeProtocolMessageHandler> m_pNPCTradeProtocolMessageHandler;
    std::shared_ptr<zarno::trade::TPlayerTradeProtocolMessageHandler> m_pPlayerTradeProtocolMessageHandler;
    std::shared_ptr<zarno::trade::TCharacterTradeProtocolMessageHandler> m_pCharacterTradeProtocolMessageHandler;
    std::shared_ptr<zarno::questlog::TQuestLogProtocolMessageHandler> m_pQuestLogProtocolMessageHandler;
    std::shared_ptr<zarno::minimap::TMinimapProtocolMessageHandler> m_pMinimapProtocolMessageHandler;
    std::shared_ptr<zarno::game::TServerModalDialogProtocolMessageHandler> m_pServerModalDialogProtocolMessageHandler;
    std::shared_ptr<zarno::reporting::TRuleViolationProtocolMessageHandler> m_pRuleViolationProtocolMessageHandler;
    std::shared_ptr<zarno::reporting::TBugReportProtocolMessageHandler> m_pBugReportProtocolMessageHandler;
    std::shared_ptr<zarno::game::TEditTextProtocolMessageHandler> m_pEditTextProtocolMessageHandler;
    std::shared_ptr<zarno::friends::TFriendsProtocolMessageHandler> m_pFriendsProtocolMessageHandler;
    std::shared_ptr<zarno::creatures::TUnjustifiedPointsProtocolMessageHandler>
        m_pUnjustifiedPointsProtocolMessageHandler;
    std::shared_ptr<zarno::store::TStoreProtocolMessageHandler> m_pStoreProtocolMessageHandler;
    std::shared_ptr<zarno::news::TNewsProtocolMessageHandler> m_pNewsProtocolMessageHandler;
    std::shared_ptr<zarno::game::TPremiumProtocolMessageHandler> m_pPremiumProtocolMessageHandler;
    std::shared_ptr<zarno::tutorial::TTutorialProtocolMessageHandler> m_pTutorialProtocolMessageHandler;
    std::shared_ptr<zarno::prey::TPreyProtocolMessageHandler> m_pPreyProtocolMessageHandler;
    std::shared_ptr<zarno::imbuing::TImbuingProtocolMessageHandler> m_pImbuingProtocolMessageHandler;
    std::shared_ptr<zarno::game::TBlessingsProtocolMessageHandler> m_pBlessingsProtocolMessageHandler;
    std::shared_ptr<zarno::dailyreward::TDailyRewardProtocolMessageHandler> m_pDailyRewardProtocolMessageHandler;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaProtocolMessageHandler> m_pCyclopediaProtocolMessageHandler;
    std::shared_ptr<zarno::cyclopedia::TBestiaryTrackerProtocolMessageHandler> m_pBestiaryTrackerProtocolMessageHandler;
    std::shared_ptr<zarno::quickloot::TManagedContainersProtocolMessageHandler>
        m_pManagedContainersProtocolMessageHandler;
    std::shared_ptr<zarno::exivaoptions::TExivaOptionsProtocolMessageHandler> m_pExivaOptionsProtocolMessageHandler;
    std::shared_ptr<zarno::screenshot::TScreenshotProtocolMessageHandler> m_pScreenshotProtocolMessageHandler;
    std::shared_ptr<zarno::highscores::THighscoresProtocolMessageHandler> m_pHighscoresProtocolMessageHandler;
    std::shared_ptr<zarno::teamfinder::TTeamFinderProtocolMessageHandler> m_pTeamFinderProtocolMessageHandler;
    std::shared_ptr<zarno::bossbestiary::TBossBestiaryProtocolMessageHandler> m_pBossBestiaryProtocolMessageHandler;
    // This and the next storage stand below the boss bestiary handler, not in the storage block,
    // so the session releases them before that handler. The handler needs its own share in them if
    // its destructor is to use them.
    std::shared_ptr<zarno::bossbestiary::TBossTrackerStorage> m_pBossTrackerStorage;
    std::shared_ptr<zarno::bossbestiary::TBosstiaryStorage> m_pBosstiaryStorage;
    std::shared_ptr<zarno::exaltation::TExaltationProtocolMessageHandler> m_pExaltationProtocolMessageHandler;
    std::shared_ptr<zarno::sound::TSoundProtocolMessageHandler> m_pSoundProtocolMessageHandler;
    std::shared_ptr<zarno::sound::TObjectSoundController> m_pObjectSoundController;
    std::shared_ptr<zarno::input::TGatherAllProtocolMessageHandler> m_pGatherAllProtocolMessageHandler;
    std::shared_ptr<zarno::skillwheel::TSkillWheelProtocolMessageHandler> m_pSkillWheelProtocolMessageHandler;
    // A game-action handler placed among the protocol handlers, so it is released before the
    // storages, whereas the action handlers in the block above are released after them.
    std::shared_ptr<zarno::skillwheel::TSkillWheelGameActionHandler> m_pSkillWheelGameActionHandler;
    // The render providers follow the storages and the protocol handlers, so they are the first of
    // the three groups to be released. What a provider draws from is then still held by the
    // session while the provider is destroyed.
    std::shared_ptr<zarno::worldmap::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<zarno::worldmap::TWorldMapPicker> m_pWorldMapPicker;
    std::shared_ptr<zarno::worldmap::TCreatureHUDRenderProvider> m_pCreatureHUDRenderProvider;
    std::shared_ptr<zarno::chat::TTextOverlayRenderProvider> m_pTextOverlayRenderProvider;
    std::shared_ptr<zarno::renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<zarno::effects::TNumericalEffectRenderProvider> m_pNumericalEffectRenderProvider;
    std::shared_ptr<zarno::container::TContainerRenderProvider> m_pContainerRenderProvider;
    std::shared_ptr<zarno::creatures::TBattleListRenderProvider> m_pBattleListRenderProvider;
    std::shared_ptr<zarno::sound::TGameSessionSoundProvider> m_pGameSessionSoundProvider;
    // Declared after the render and sound providers, so it is released before them and the
    // session's share in them is still there while it goes. Moved above them, it could outlive the
    // objects it was working with.
    std::shared_ptr<zarno::renderer::TNextFrameUpdater> m_pNextFrameUpdater;
    // Counts for this session object only and starts again at 0 with the next one. Compare two
    // values only if both come from the same session.
    int m_FrameCount = 0;
    // The game-action providers stand near the end of the list because they build on what comes
    // before. The generic object provider and the generic chat provider are declared ahead of the
    // container, world map, battle list and chat ones, and so are released after them.
    std::shared_ptr<zarno::input::TGenericObjectGameActionProvider> m_pGenericObjectGameActionProvider;
    // Its class is only declared at the top of this header, so code that calls into the options
    // has to include the full definition.
    std::shared_ptr<zarno::quickloot::TQuickLootOptions> m_pQuickLootOptions;
    std::shared_ptr<zarno::input::TGenericChatGameActionProvider> m_pGenericChatGameActionProvider;
    std::shared_ptr<zarno::container::TContainerGameActionProvider> m_pContainerGameActionProvider;
    std::shared_ptr<zarno::worldmap::TWorldMapGameActionProvider> m_pWorldMapGameActionProvider;
    std::shared_ptr<zarno::creatures::TBattleListGameActionProvider> m_pBattleListGameActionProvider;
    std::shared_ptr<zarno::chat::TChatGameActionProvider> m_pChatGameActionProvider;
    std::shared_ptr<zarno::creatures::TPartyGameActionProvider> m_pPartyGameActionProvider;
    std::shared_ptr<zarno::creatures::TInspectPlayerGameActionProvider> m_pInspectPlayerGameActionProvider;
    std::shared_ptr<zarno::creatures::TVipWidgetGameActionProvider> m_pVipWidgetGameActionProvider;
    // Handed to the constructor like the helpers at the top of the list, but initialised almost
    // last. Initialisers of the fields above cannot use this field and have to take the
    // constructor's parameter instead.
    std::shared_ptr<zarno::shared::TZarnoClipboardHelper> m_pZarnoClipboardHelper;
    // Last in the list and thus the first to be released, while the session still holds its
    // handlers and providers. Keep it last: a handler or provider declared below it would be
    // released before the router, which could then still refer to an object that has gone.
    std::shared_ptr<zarno::game::TGameActionRouter> m_pGameActionRouter;
};

} // namespace zarno::game
