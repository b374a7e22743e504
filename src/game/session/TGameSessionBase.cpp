/*
 * Builds the parts of one game session and wires them together. Server messages leave the protocol
 * queue as signals, protocol handlers write them into storages, and the render and sound providers
 * read those storages when a frame is prepared. Player input travels the other way: game actions
 * pass through the router to the action handlers, whose send signals lead back into the queue. The
 * steps depend on each other, because objects receive their collaborators as pointers when they
 * are made: initialize, createStorages, createProtocolMessageHandlers, createRenderProviders, then
 * the sound providers and game action handlers, and the connect methods after the objects they
 * join.
 */
#include "game/session/TGameSessionBase.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/TBossTrackerStorage.h"
#include "bossbestiary/TBosstiaryStorage.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/overlaytexts/TTextStorage.h"
#include "config/TClientOptions.h"
#include "config/hotkeys/TActionBarOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureStorage.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/THousesStorage.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "cyclopedia/analysers/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/analysers/TCreatureTrackerStorage.h"
#include "cyclopedia/analysers/TDamageInputStorage.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TPartyHuntStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "cyclopedia/characterinfo/TCharacterInfoStorage.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"
#include "dailyreward/TDailyRewardGameActionHandler.h"
#include "dailyreward/TDailyRewardProtocolMessageHandler.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "effects/TEffectStorage.h"
#include "exaltation/TExaltationGameActionHandler.h"
#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "exaltation/TExaltationStorage.h"
#include "game/player/TPlayerGameActionHandler.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TGameProtocolMessageHandler.h"
#include "game/session/TGameSessionMetaInfo.h"
#include "game/session/TInternalGameActionRouter.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "highscores/THighscoresProtocolMessageHandler.h"
#include "highscores/THighscoresStorage.h"
#include "news/TNewsProtocolMessageHandler.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "reporting/TReportingStorage.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "screenshot/TScreenshotProtocolMessageHandler.h"
#include "tutorial/TTutorialProtocolMessageHandler.h"
#include "worldmap/TCreatureProtocolMessageHandler.h"
#include "chat/TChatGameActionHandler.h"
#include "chat/TChatGameActionProvider.h"
#include "chat/TChatProtocolMessageHandler.h"
#include "chat/channels/TClientChatEntryFactory.h"
#include "chat/overlaytexts/TTextOverlayRenderProvider.h"
#include "container/TContainerGameActionHandler.h"
#include "container/TContainerGameActionProvider.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerRenderProvider.h"
#include "container/TContainerStorage.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "container/TObjectCountStorage.h"
#include "container/TStashStorage.h"
#include "worldmap/TBattleListGameActionHandler.h"
#include "creatures/TBattleListGameActionProvider.h"
#include "worldmap/TBattleListRenderProvider.h"
#include "worldmap/TCreaturesGameActionHandler.h"
#include "creatures/TInspectPlayerGameActionProvider.h"
#include "creatures/TPartyGameActionProvider.h"
#include "creatures/TUnjustifiedPointsProtocolMessageHandler.h"
#include "creatures/TUnjustifiedPointsStorage.h"
#include "creatures/TVipGameActionHandler.h"
#include "creatures/TVipProtocolMessageHandler.h"
#include "creatures/TVipStorage.h"
#include "creatures/TVipWidgetGameActionProvider.h"
#include "worldmap/TEffectProtocolMessageHandler.h"
#include "worldmap/overlays/TNumericalEffectRenderProvider.h"
#include "exivaoptions/TExivaOptionsGameActionHandler.h"
#include "exivaoptions/TExivaOptionsProtocolMessageHandler.h"
#include "exivaoptions/TExivaOptionsStorage.h"
#include "actionhandlers/handlers/TGatherAllGameActionHandler.h"
#include "actionhandlers/handlers/TGatherAllProtocolMessageHandler.h"
#include "actionhandlers/handlers/TGenericGameActionHandler.h"
#include "actionhandlers/handlers/TGenericObjectGameActionProvider.h"
#include "actionhandlers/handlers/TUseWithGameActionHandler.h"
#include "chat/TGenericChatGameActionProvider.h"
#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsInviteStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "game/session/TNextFrameUpdater.h"
#include "imbuing/TImbuementDurationsStorage.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "imbuing/TImbuingStorage.h"
#include "market/TMarketGameActionHandler.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "minimap/TMinimapProtocolMessageHandler.h"
#include "minimap/TMinimapTileStorage.h"
#include "player/TCooldownStorage.h"
#include "player/TPlayerData.h"
#include "player/TSpellInfoStorage.h"
#include "player/TStatusbarStorage.h"
#include "player/dialogs/TEditTextProtocolMessageHandler.h"
#include "player/dialogs/TOutfitDialogStorage.h"
#include "player/dialogs/TServerModalDialogProtocolMessageHandler.h"
#include "player/premium/TBlessingsProtocolMessageHandler.h"
#include "player/premium/TPremiumProtocolMessageHandler.h"
#include "prey/TPreyGameActionHandler.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "store/TStoreGameActionHandler.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "trade/TPlayerTradeGameActionHandler.h"
#include "protobuf/gameclient_chat_combat_metatypes.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameclient_market_store_metatypes.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protobuf/gameclient_progression_metatypes.h"
#include "protobuf/gameclient_session_metatypes.h"
#include "protobuf/gameserver_container_trade_social_metatypes.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "protobuf/gameserver_map_metatypes.h"
#include "protobuf/gameserver_market_store_metatypes.h"
#include "protobuf/gameserver_player_chat_metatypes.h"
#include "protobuf/gameserver_progression_metatypes.h"
#include "protobuf/gameserver_session_metatypes.h"
#include "protocol/TProtocolMessageQueue.h"
#include "questlog/TQuestLogGameActionHandler.h"
#include "questlog/TQuestLogProtocolMessageHandler.h"
#include "questlog/TQuestLogStorage.h"
#include "quickloot/TManagedContainerStorage.h"
#include "quickloot/TManagedContainersProtocolMessageHandler.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "quickloot/TQuickLootGameActionHandler.h"
#include "quickloot/TQuickLootOptions.h"
#include "effects/TSoundStorage.h"
#include "sound/TObjectSoundController.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundController.h"
#include "sound/triggers/TGameSessionSoundProvider.h"
#include "sound/triggers/TSoundProtocolMessageHandler.h"
#include "renderer/TWorldMapCamera.h"
#include "shared/platform/IClockService.h"
#include "skillwheel/TSkillWheelGameActionHandler.h"
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"
#include "skillwheel/TSkillWheelStorage.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/TTeamFinderStorage.h"
#include "trade/TCharacterTradeProtocolMessageHandler.h"
#include "trade/TCharacterTradeStorage.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeStorage.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapGameActionHandler.h"
#include "worldmap/TWorldMapGameActionProvider.h"
#include "worldmap/TWorldMapPicker.h"
#include "worldmap/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/TWorldmapProtocolMessageHandler.h"
#include "worldmap/overlays/TAmbientLightStorage.h"
#include "worldmap/overlays/TCreatureHUDRenderProvider.h"

namespace zarno::game {

// Takes over the services and storages that are lent to the session from outside and makes the few
// objects that need no other part. The spell and passive ability storages come as plain pointers:
// the session does not own them, and they have to live longer than it does.
TGameSessionBase::TGameSessionBase(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::shared::TZarnoClipboardHelper> pClipboardHelper,
    std::shared_ptr<zarno::shared::TZarnoUrlTools> pUrlTools, std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<zarno::sound::TSoundController> pSoundController,
    std::shared_ptr<zarno::input::IHotkeyGameActionSource> pKeyboardShortcutHandler,
    TSpellInfoStorage* pSpellInfoStorage, TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage)
    : m_pZarnoFileSystemHelper(std::move(pFileSystemHelper))
    , m_pZarnoUrlTools(std::move(pUrlTools))
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClockService(std::move(pClockService))
    , m_pKeyboardShortcutHandler(std::move(pKeyboardShortcutHandler))
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pSoundController(std::move(pSoundController))
    , m_pZarnoClipboardHelper(std::move(pClipboardHelper))
{
    // These objects exist from construction on, so their getters are usable before initialize.
    // Later steps pass the same instances on; the viewport, for example, is shared by the
    // world-map handler, the render volume and the creature HUD, and replacing it afterwards would
    // leave those with the old one.
    m_pWorldMapViewport = std::make_shared<zarno::worldmap::TWorldMapViewport>();
    m_pCreatureMovementSpeedCalculator = std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>();
    m_pWorldMapCamera = std::make_shared<zarno::renderer::TWorldMapCamera>();
    m_pPlayerData = std::make_shared<TPlayerData>();
    m_pQuestLogStorage = std::make_shared<zarno::questlog::TQuestLogStorage>();
    m_pOutfitDialogStorage = std::make_shared<TOutfitDialogStorage>();
    // Made this early so that handlers and publishers can be registered with the router before the
    // session has built its own.
    m_pGameActionRouter = std::make_shared<TGameActionRouter>();
    // One field before and two after the visible 15 by 11 fields: 18 by 14 in all.
    m_pWorldMapViewport->setAdditionalColumns(1, 2);
    m_pWorldMapViewport->setAdditionalRows(1, 2);
}

TGameSessionBase::~TGameSessionBase() = default;

// The number of the EWorldType last received. worldTypeSet tells when it has been stored.
int TGameSessionBase::getWorldType() const
{
    return m_WorldType;
}

// Has to run before the connect methods, which take the queue's address as it is at that moment. A
// second call would replace the queue, and the connections made to the first one would go with it.
void TGameSessionBase::initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    // Missing meta information is allowed; the queue then gets a null configuration.
    m_pProtocolMessageQueue = std::make_shared<zarno::protocol::TProtocolMessageQueue>(
        pMetaInfo ? pMetaInfo->pProtocolMessageQueueConfiguration : nullptr);
}

// Hands over the map data the client keeps beyond one session. The tile and static data go to
// whatever handlers exist at this moment and are not remembered here, so the method belongs after
// createProtocolMessageHandlers.
void TGameSessionBase::setMapDataStorages(std::shared_ptr<zarno::minimap::TMinimapTileStorage> pMinimapTileStorage,
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage)
{
    // The world-map handler writes what it reads into the minimap; the cyclopedia map names its areas from the
    // static map data.
    if (m_pWorldmapProtocolMessageHandler)
        m_pWorldmapProtocolMessageHandler->setMinimapTileStorage(std::move(pMinimapTileStorage));
    // Passed as a copy, because the cyclopedia map storage below still needs the pointer. Swapping
    // the two steps would hand an empty pointer to the message handler.
    if (m_pCyclopediaProtocolMessageHandler)
        m_pCyclopediaProtocolMessageHandler->setStaticHouseDataListener(pCyclopediaMapStaticDataStorage);
    // The last use of the static data, so the pointer can be moved. The storage exists even in a
    // session whose cyclopedia message handler could not be made.
    if (m_pCyclopediaMapStorage)
        m_pCyclopediaMapStorage->setStaticDataStorage(std::move(pCyclopediaMapStaticDataStorage));
    // An empty marker storage switches the marker handling off. The tile and static data above
    // have been passed on by then, so they take effect with or without markers.
    if (!pMinimapMarkerStorage) {
        m_pMinimapProtocolMessageHandler.reset();
        return;
    }
    // The previous handler goes with its connection, so a replaced handler never hears a message again.
    m_pMinimapProtocolMessageHandler = std::make_shared<zarno::minimap::TMinimapProtocolMessageHandler>(
        std::move(pMinimapMarkerStorage), getClockService());
    // Before initialize there is no queue, and the new handler stays unconnected. The cyclopedia
    // handler listens to the same message through connectCyclopediaMessages; both receive it.
    if (m_pProtocolMessageQueue)
        QObject::connect(m_pProtocolMessageQueue.get(),
            &zarno::protocol::TProtocolMessageQueue::receivedCyclopediaMapDataMessage,
            m_pMinimapProtocolMessageHandler.get(),
            &zarno::minimap::TMinimapProtocolMessageHandler::handleCyclopediaMapDataMessage);
}

// The list is passed to the objects that exist now and is not kept here. A handler made after this
// call knows nothing of it until the method is called again.
void TGameSessionBase::setWhiteBlacklist(const std::shared_ptr<zarno::chat::TWhiteBlacklist>& pWhiteBlacklist)
{
    // The client's one list; an empty pointer when the session stops being the primary one, and then nothing is
    // dropped or ignored, and no join request of the team finder is turned down.
    if (m_pChatProtocolMessageHandler)
        m_pChatProtocolMessageHandler->setWhiteBlacklist(pWhiteBlacklist);
    // The chat menu provider and the chat action handler come from createGameActionHandlers, the
    // other two receivers from createProtocolMessageHandlers. After the first of those steps
    // alone, only part of the session would follow the list.
    if (m_pGenericChatGameActionProvider)
        m_pGenericChatGameActionProvider->setIgnoreList(pWhiteBlacklist);
    if (m_pChatGameActionHandler)
        m_pChatGameActionHandler->setWhiteBlacklist(pWhiteBlacklist);
    if (m_pTeamFinderProtocolMessageHandler)
        m_pTeamFinderProtocolMessageHandler->setWhiteBlacklist(pWhiteBlacklist);
}

// Like the black and white list, the storage reaches the objects that exist at the time of the
// call and is not remembered. The item tracking does not get it here: it was given the premium
// state of the item prices in createStorages.
void TGameSessionBase::setPremiumTimeStorage(const std::shared_ptr<TPremiumTimeStorage>& pPremiumTimeStorage)
{
    // The providers and the skill wheel join as receivers with their areas.
    if (m_pPremiumProtocolMessageHandler)
        m_pPremiumProtocolMessageHandler->setPremiumTimeStorage(pPremiumTimeStorage);
    // The VIP group menu is for premium players only.
    if (m_pVipWidgetGameActionProvider)
        m_pVipWidgetGameActionProvider->setPremiumStatusProvider(pPremiumTimeStorage);
}

// Turns true once and stays so for this session: the slot that sets it disconnects itself, and
// nothing here sets it back.
bool TGameSessionBase::isLoginRampUpFinished() const
{
    return m_LoginRampUpFinished;
}

// The hint from the login message. It is stored before gameLoginSuccessful is passed on, so a
// receiver of that signal reads the current world's value.
bool TGameSessionBase::canChangePvPFrameSetting() const
{
    return m_CanChangePvPFrameSetting;
}

// This class measures nothing and returns a default-built measurement, whatever state the queue is
// in.
TNetworkQualityMeasurement TGameSessionBase::networkQuality() const
{
    return {};
}

// A fixed value here; it does not follow the queue or the login.
int TGameSessionBase::connectionState() const
{
    return 1;
}

::shared::TMilliseconds TGameSessionBase::getCurrentTimestamp() const
{
    // Asks through getClockService, as the rest of this class does, so the session has one source
    // of time.
    return getClockService()->currentMilliseconds();
}

// Counted up at the start of onPrepareNextFrameToRender, so code that runs during the preparation
// already sees the number of the frame being prepared.
int TGameSessionBase::getFrameCount() const
{
    return m_FrameCount;
}

// Does nothing in this class. onPrepareNextFrameToRender calls it after the render volume is up to
// date and before the world map is prepared, so a change made at this point still shows in the
// same frame.
void TGameSessionBase::updateMovementIntent() { }

// Empty until initialize. This getter and those below return a further shared reference to a
// member or an empty pointer, so a caller has to know which step creates the object it asks for.
std::shared_ptr<zarno::protocol::TProtocolMessageQueue> TGameSessionBase::getProtocolMessageQueue() const
{
    return m_pProtocolMessageQueue;
}

// Created near the end of createStorages, once the per-character storages it takes over exist.
// Several methods of this class accept a session without it and then pass null in place of its
// storages.
std::shared_ptr<zarno::config::TCharacterConfigurationManager>
TGameSessionBase::getCharacterConfigurationManager() const
{
    return m_pCharacterConfigurationManager;
}

// The same viewport through the whole session. Its centre follows the player in
// onPrepareNextFrameToRender; without a player it keeps the centre it had.
std::shared_ptr<zarno::worldmap::TWorldMapViewport> TGameSessionBase::getWorldMapViewport() const
{
    return m_pWorldMapViewport;
}

// Available after createRenderProviders, like the world-map, HUD, text overlay and numerical
// effect providers and the picker.
std::shared_ptr<zarno::renderer::TRenderVolumeProvider> TGameSessionBase::getRenderVolumeProvider() const
{
    return m_pRenderVolumeProvider;
}

// The camera exists from the constructor on. Its corner is derived from the viewport in each
// prepared frame, so a position set from elsewhere lasts until the next one.
std::shared_ptr<zarno::renderer::TWorldMapCamera> TGameSessionBase::getWorldMapCamera() const
{
    return m_pWorldMapCamera;
}

// Filled by the creature, world-map and effect message handlers, which all hold this one instance,
// and advanced in time by the next-frame updater.
std::shared_ptr<zarno::worldmap::TWorldMapStorage> TGameSessionBase::getWorldMapStorage() const
{
    return m_pWorldMapStorage;
}

std::shared_ptr<zarno::worldmap::TAmbientLightStorage> TGameSessionBase::getAmbientLightStorage() const
{
    return m_pAmbientLightStorage;
}

// Built from the render volume and the world-map render provider, so it answers for the frame that
// was last prepared.
std::shared_ptr<zarno::worldmap::TWorldMapPicker> TGameSessionBase::getWorldMapPicker() const
{
    return m_pWorldMapPicker;
}

std::shared_ptr<zarno::worldmap::TWorldMapRenderProvider> TGameSessionBase::getWorldMapRenderProvider() const
{
    return m_pWorldMapRenderProvider;
}

std::shared_ptr<zarno::effects::TNumericalEffectRenderProvider>
TGameSessionBase::getNumericalEffectRenderProvider() const
{
    return m_pNumericalEffectRenderProvider;
}

std::shared_ptr<zarno::worldmap::TCreatureHUDRenderProvider> TGameSessionBase::getCreatureHUDRenderProvider() const
{
    return m_pCreatureHUDRenderProvider;
}

std::shared_ptr<zarno::chat::TTextOverlayRenderProvider> TGameSessionBase::getTextOverlayRenderProvider() const
{
    return m_pTextOverlayRenderProvider;
}

// Shared by the chat handler, the chat actions and the item tracking, which write to it, and by
// the text overlay that shows it.
std::shared_ptr<zarno::chat::TTextStorage> TGameSessionBase::getTextStorage() const
{
    return m_pTextStorage;
}

std::shared_ptr<zarno::chat::TChatChannelStorage> TGameSessionBase::getChatChannelStorage() const
{
    return m_pChatChannelStorage;
}

// A weak reference: the creature belongs to the creature storage. It is empty before the player
// has been added and expires with the creature, so a caller has to lock it and test the result.
std::weak_ptr<zarno::creatures::TCreature> TGameSessionBase::getPlayerCreature() const
{
    return m_pPlayerCreature;
}

// Present from construction, before the server has sent any player data.
std::shared_ptr<zarno::game::TPlayerData> TGameSessionBase::getPlayerData() const
{
    return m_pPlayerData;
}

// Exists from the constructor on, but gets the world's speed constants only when a login or the
// start of a recording arrives at TGameProtocolMessageHandler.
std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator>
TGameSessionBase::getCreatureMovementSpeedCalculator() const
{
    return m_pCreatureMovementSpeedCalculator;
}

std::shared_ptr<zarno::game::TPlayerProtocolMessageHandler> TGameSessionBase::getPlayerProtocolMessageHandler() const
{
    return m_pPlayerProtocolMessageHandler;
}

std::shared_ptr<zarno::container::TContainerStorage> TGameSessionBase::getContainerStorage() const
{
    return m_pContainerStorage;
}

std::shared_ptr<zarno::container::TStashStorage> TGameSessionBase::getStashStorage() const
{
    return m_pStashStorage;
}

std::shared_ptr<zarno::container::TObjectCountStorage> TGameSessionBase::getObjectCountStorage() const
{
    return m_pObjectCountStorage;
}

std::shared_ptr<zarno::container::TDepotSearchDetailListStorage>
TGameSessionBase::getDepotSearchDetailListStorage() const
{
    return m_pDepotSearchDetailListStorage;
}

// Made in createStorages together with the container storage it reads, not in
// createRenderProviders, so it is available earlier than the other render providers.
std::shared_ptr<zarno::container::TContainerRenderProvider> TGameSessionBase::getContainerRenderProvider() const
{
    return m_pContainerRenderProvider;
}

// Available after createGameActionHandlers, as are the action providers returned below.
std::shared_ptr<zarno::input::TGenericGameActionHandler> TGameSessionBase::getGenericGameActionHandler() const
{
    return m_pGenericGameActionHandler;
}

std::shared_ptr<zarno::container::TContainerGameActionProvider> TGameSessionBase::getContainerGameActionProvider() const
{
    return m_pContainerGameActionProvider;
}

std::shared_ptr<zarno::worldmap::TWorldMapGameActionProvider> TGameSessionBase::getWorldMapGameActionProvider() const
{
    return m_pWorldMapGameActionProvider;
}

std::shared_ptr<zarno::container::TContainerProtocolMessageHandler>
TGameSessionBase::getContainerProtocolMessageHandler() const
{
    return m_pContainerProtocolMessageHandler;
}

std::shared_ptr<zarno::chat::TChatProtocolMessageHandler> TGameSessionBase::getChatProtocolMessageHandler() const
{
    return m_pChatProtocolMessageHandler;
}

std::shared_ptr<zarno::market::TMarketStorage> TGameSessionBase::getMarketStorage() const
{
    return m_pMarketStorage;
}

std::shared_ptr<zarno::market::TMarketProtocolMessageHandler> TGameSessionBase::getMarketProtocolMessageHandler() const
{
    return m_pMarketProtocolMessageHandler;
}

std::shared_ptr<zarno::trade::TNPCTradeStorage> TGameSessionBase::getNPCTradeStorage() const
{
    return m_pNPCTradeStorage;
}

std::shared_ptr<zarno::trade::TNPCTradeProtocolMessageHandler>
TGameSessionBase::getNPCTradeProtocolMessageHandler() const
{
    return m_pNPCTradeProtocolMessageHandler;
}

std::shared_ptr<zarno::trade::TPlayerTradeStorage> TGameSessionBase::getPlayerTradeStorage() const
{
    return m_pPlayerTradeStorage;
}

std::shared_ptr<zarno::trade::TPlayerTradeProtocolMessageHandler>
TGameSessionBase::getPlayerTradeProtocolMessageHandler() const
{
    return m_pPlayerTradeProtocolMessageHandler;
}

std::shared_ptr<zarno::trade::TCharacterTradeStorage> TGameSessionBase::getCharacterTradeStorage() const
{
    return m_pCharacterTradeStorage;
}

std::shared_ptr<zarno::trade::TCharacterTradeProtocolMessageHandler>
TGameSessionBase::getCharacterTradeProtocolMessageHandler() const
{
    return m_pCharacterTradeProtocolMessageHandler;
}

// Made in createRenderProviders. It is a source of game actions as well: connectGameActionHandlers
// registers it as a publisher.
std::shared_ptr<zarno::creatures::TBattleListRenderProvider> TGameSessionBase::getBattleListRenderProvider() const
{
    return m_pBattleListRenderProvider;
}

std::shared_ptr<zarno::creatures::TBattleListGameActionProvider>
TGameSessionBase::getBattleListGameActionProvider() const
{
    return m_pBattleListGameActionProvider;
}

std::shared_ptr<zarno::chat::TChatGameActionProvider> TGameSessionBase::getChatGameActionProvider() const
{
    return m_pChatGameActionProvider;
}

std::shared_ptr<zarno::creatures::TCreatureStorage> TGameSessionBase::getCreatureStorage() const
{
    return m_pCreatureStorage;
}

std::shared_ptr<zarno::creatures::TVipStorage> TGameSessionBase::getVipStorage() const
{
    return m_pVipStorage;
}

std::shared_ptr<zarno::creatures::TVipWidgetGameActionProvider> TGameSessionBase::getVipWidgetGameActionProvider() const
{
    return m_pVipWidgetGameActionProvider;
}

// Holds spell and passive ability cooldowns. Ended cooldowns are removed once per prepared frame,
// so between two frames an entry may still be present although its time is up.
std::shared_ptr<zarno::game::TCooldownStorage> TGameSessionBase::getCooldownStorage() const
{
    return m_pCooldownStorage;
}

std::shared_ptr<zarno::friends::TFriendsProtocolMessageHandler>
TGameSessionBase::getFriendsProtocolMessageHandler() const
{
    return m_pFriendsProtocolMessageHandler;
}

std::shared_ptr<zarno::friends::TFriendsStorage> TGameSessionBase::getFriendsStorage() const
{
    return m_pFriendsStorage;
}

// Made in the constructor because the character configuration manager and both quest log handlers
// have to work on the same instance.
std::shared_ptr<zarno::questlog::TQuestLogStorage> TGameSessionBase::getQuestLogStorage() const
{
    return m_pQuestLogStorage;
}

std::shared_ptr<zarno::questlog::TQuestLogProtocolMessageHandler>
TGameSessionBase::getQuestLogProtocolMessageHandler() const
{
    return m_pQuestLogProtocolMessageHandler;
}

std::shared_ptr<zarno::game::TServerModalDialogProtocolMessageHandler>
TGameSessionBase::getServerModalDialogProtocolMessageHandler() const
{
    return m_pServerModalDialogProtocolMessageHandler;
}

std::shared_ptr<zarno::reporting::TRuleViolationProtocolMessageHandler>
TGameSessionBase::getRuleViolationProtocolMessageHandler() const
{
    return m_pRuleViolationProtocolMessageHandler;
}

std::shared_ptr<zarno::reporting::TBugReportProtocolMessageHandler>
TGameSessionBase::getBugReportProtocolMessageHandler() const
{
    return m_pBugReportProtocolMessageHandler;
}

// Made together with the bug report handler in createProtocolMessageHandlers, later than most
// storages.
std::shared_ptr<zarno::reporting::TReportingStorage> TGameSessionBase::getReportingStorage() const
{
    return m_pReportingStorage;
}

std::shared_ptr<zarno::game::TEditTextProtocolMessageHandler>
TGameSessionBase::getEditTextProtocolMessageHandler() const
{
    return m_pEditTextProtocolMessageHandler;
}

std::shared_ptr<zarno::game::TGameProtocolMessageHandler> TGameSessionBase::getGameProtocolMessageHandler() const
{
    return m_pGameProtocolMessageHandler;
}

std::shared_ptr<zarno::creatures::TUnjustifiedPointsStorage> TGameSessionBase::getUnjustifiedPointsStorage() const
{
    return m_pUnjustifiedPointsStorage;
}

std::shared_ptr<zarno::store::TStoreStorage> TGameSessionBase::getStoreStorage() const
{
    return m_pStoreStorage;
}

std::shared_ptr<zarno::store::TStoreProtocolMessageHandler> TGameSessionBase::getStoreProtocolMessageHandler() const
{
    return m_pStoreProtocolMessageHandler;
}

std::shared_ptr<zarno::news::TNewsProtocolMessageHandler> TGameSessionBase::getNewsProtocolMessageHandler() const
{
    return m_pNewsProtocolMessageHandler;
}

std::shared_ptr<zarno::game::TPremiumProtocolMessageHandler> TGameSessionBase::getPremiumProtocolMessageHandler() const
{
    return m_pPremiumProtocolMessageHandler;
}

std::shared_ptr<zarno::tutorial::TTutorialProtocolMessageHandler>
TGameSessionBase::getTutorialProtocolMessageHandler() const
{
    return m_pTutorialProtocolMessageHandler;
}

std::shared_ptr<zarno::prey::TPreyStorage> TGameSessionBase::getPreyStorage() const
{
    return m_pPreyStorage;
}

std::shared_ptr<zarno::prey::TPreyHuntingTaskStorage> TGameSessionBase::getPreyHuntingTaskStorage() const
{
    return m_pPreyHuntingTaskStorage;
}

std::shared_ptr<zarno::prey::TPreyProtocolMessageHandler> TGameSessionBase::getPreyProtocolMessageHandler() const
{
    return m_pPreyProtocolMessageHandler;
}

std::shared_ptr<zarno::imbuing::TImbuingProtocolMessageHandler>
TGameSessionBase::getImbuingProtocolMessageHandler() const
{
    return m_pImbuingProtocolMessageHandler;
}

std::shared_ptr<zarno::imbuing::TImbuingStorage> TGameSessionBase::getImbuingStorage() const
{
    return m_pImbuingStorage;
}

std::shared_ptr<zarno::imbuing::TImbuementDurationsStorage> TGameSessionBase::getImbuementDurationsStorage() const
{
    return m_pImbuementDurationsStorage;
}

std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> TGameSessionBase::getAppearanceInstanceFactory() const
{
    return m_pAppearanceInstanceFactory;
}

std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage>
TGameSessionBase::getObjectAppearanceInstanceInfoStorage() const
{
    return m_pObjectAppearanceInstanceInfoStorage;
}

std::shared_ptr<zarno::game::TBlessingsProtocolMessageHandler>
TGameSessionBase::getBlessingsProtocolMessageHandler() const
{
    return m_pBlessingsProtocolMessageHandler;
}

std::shared_ptr<zarno::dailyreward::TDailyRewardProtocolMessageHandler>
TGameSessionBase::getDailyRewardProtocolMessageHandler() const
{
    return m_pDailyRewardProtocolMessageHandler;
}

std::shared_ptr<zarno::dailyreward::TDailyRewardStorage> TGameSessionBase::getDailyRewardStorage() const
{
    return m_pDailyRewardStorage;
}

// May stay empty for the whole session: createCyclopediaProtocolMessageHandler makes the handler
// only when its required collaborators are present. Callers have to test the pointer.
std::shared_ptr<zarno::cyclopedia::TCyclopediaProtocolMessageHandler>
TGameSessionBase::getCyclopediaProtocolMessageHandler() const
{
    return m_pCyclopediaProtocolMessageHandler;
}

std::shared_ptr<zarno::cyclopedia::TMonsterRaceStorage> TGameSessionBase::getMonsterRaceStorage() const
{
    return m_pMonsterRaceStorage;
}

std::shared_ptr<zarno::cyclopedia::TCharacterInfoStorage> TGameSessionBase::getCharacterInfoStorage() const
{
    return m_pCharacterInfoStorage;
}

std::shared_ptr<zarno::cyclopedia::TMonsterBonusEffectStorage> TGameSessionBase::getMonsterBonusEffectStorage() const
{
    return m_pMonsterBonusEffectStorage;
}

std::shared_ptr<zarno::cyclopedia::THousesStorage> TGameSessionBase::getHousesStorage() const
{
    return m_pHousesStorage;
}

// One of the storages that appear in createProtocolMessageHandlers, so it is still empty right
// after createStorages. The boss tracker, bosstiary, highscores and team finder storages are the
// same in this.
std::shared_ptr<zarno::cyclopedia::TCreatureTrackerStorage> TGameSessionBase::getCreatureTrackerStorage() const
{
    return m_pCreatureTrackerStorage;
}

std::shared_ptr<zarno::cyclopedia::TBestiaryTrackerProtocolMessageHandler>
TGameSessionBase::getBestiaryTrackerProtocolMessageHandler() const
{
    return m_pBestiaryTrackerProtocolMessageHandler;
}

// The session's methods read the clock through this getter and not through the member, and they
// hand its result to the storages and handlers they create. A different clock therefore has to be
// in place before createStorages runs.
std::shared_ptr<::shared::IClockService> TGameSessionBase::getClockService() const
{
    return m_pClockService;
}

std::shared_ptr<zarno::quickloot::TManagedContainerStorage> TGameSessionBase::getManagedContainerStorage() const
{
    return m_pManagedContainerStorage;
}

std::shared_ptr<zarno::quickloot::TManagedContainersProtocolMessageHandler>
TGameSessionBase::getManagedContainersProtocolMessageHandler() const
{
    return m_pManagedContainersProtocolMessageHandler;
}

std::shared_ptr<zarno::exivaoptions::TExivaOptionsStorage> TGameSessionBase::getExivaOptionsStorage() const
{
    return m_pExivaOptionsStorage;
}

std::shared_ptr<zarno::screenshot::TScreenshotProtocolMessageHandler>
TGameSessionBase::getScreenshotProtocolMessageHandler() const
{
    return m_pScreenshotProtocolMessageHandler;
}

std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStorage> TGameSessionBase::getCyclopediaMapStorage() const
{
    return m_pCyclopediaMapStorage;
}

// Exists after createStorages. The cyclopedia message handler receives it, so without that handler
// this session connects nothing that would fill it.
std::shared_ptr<zarno::cyclopedia::TPartyHuntStorage> TGameSessionBase::getPartyHuntStorage() const
{
    return m_pPartyHuntStorage;
}

std::shared_ptr<zarno::appearances::TAppearancesManager> TGameSessionBase::getAppearancesManager() const
{
    return m_pAppearancesManager;
}

// Lent by the client and not made for this session, so prices outlast it. It may be null; the
// cyclopedia message handler is then not created.
std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> TGameSessionBase::getItemPriceStorage() const
{
    return m_pItemPriceStorage;
}

std::shared_ptr<zarno::highscores::THighscoresProtocolMessageHandler>
TGameSessionBase::getHighscoresProtocolMessageHandler() const
{
    return m_pHighscoresProtocolMessageHandler;
}

std::shared_ptr<zarno::highscores::THighscoresStorage> TGameSessionBase::getHighscoresStorage() const
{
    return m_pHighscoresStorage;
}

std::shared_ptr<zarno::teamfinder::TTeamFinderProtocolMessageHandler>
TGameSessionBase::getTeamFinderProtocolMessageHandler() const
{
    return m_pTeamFinderProtocolMessageHandler;
}

std::shared_ptr<zarno::teamfinder::TTeamFinderStorage> TGameSessionBase::getTeamFinderStorage() const
{
    return m_pTeamFinderStorage;
}

// Shared by the player message handler, which gets it at creation, and the character configuration
// manager.
std::shared_ptr<zarno::game::TOutfitDialogStorage> TGameSessionBase::getOutfitDialogStorage() const
{
    return m_pOutfitDialogStorage;
}

std::shared_ptr<zarno::exaltation::TExaltationProtocolMessageHandler>
TGameSessionBase::getExaltationProtocolMessageHandler() const
{
    return m_pExaltationProtocolMessageHandler;
}

std::shared_ptr<zarno::bossbestiary::TBossBestiaryProtocolMessageHandler>
TGameSessionBase::getBossBestiaryProtocolMessageHandler() const
{
    return m_pBossBestiaryProtocolMessageHandler;
}

std::shared_ptr<zarno::bossbestiary::TBossTrackerStorage> TGameSessionBase::getBossTrackerStorage() const
{
    return m_pBossTrackerStorage;
}

std::shared_ptr<zarno::bossbestiary::TBosstiaryStorage> TGameSessionBase::getBosstiaryStorage() const
{
    return m_pBosstiaryStorage;
}

std::shared_ptr<zarno::exaltation::TExaltationStorage> TGameSessionBase::getExaltationStorage() const
{
    return m_pExaltationStorage;
}

// Comes from createExaltationHandlers, which runs with the protocol handlers and therefore before
// createGameActionHandlers.
std::shared_ptr<zarno::exaltation::TExaltationGameActionHandler>
TGameSessionBase::getExaltationGameActionHandler() const
{
    return m_pExaltationGameActionHandler;
}

std::shared_ptr<zarno::skillwheel::TSkillWheelProtocolMessageHandler>
TGameSessionBase::getSkillWheelProtocolMessageHandler() const
{
    return m_pSkillWheelProtocolMessageHandler;
}

// Made in createGameActionHandlers, while its protocol counterpart above already exists after
// createProtocolMessageHandlers.
std::shared_ptr<zarno::skillwheel::TSkillWheelGameActionHandler>
TGameSessionBase::getSkillWheelGameActionHandler() const
{
    return m_pSkillWheelGameActionHandler;
}

std::shared_ptr<zarno::input::IHotkeyGameActionSource> TGameSessionBase::getKeyboardShortcutHandler() const
{
    return m_pKeyboardShortcutHandler;
}

// Not owned by the session. createStorages clears the modifications in it, since they belong to
// one server session while the storage lives on.
zarno::game::TSpellInfoStorage* TGameSessionBase::getSpellInfoStorage() const
{
    return m_pSpellInfoStorage;
}

// Stays empty in a session without a sound controller, as does the object sound controller below.
std::shared_ptr<zarno::sound::TGameSessionSoundProvider> TGameSessionBase::getGameSessionSoundProvider() const
{
    return m_pGameSessionSoundProvider;
}

std::shared_ptr<zarno::sound::TObjectSoundController> TGameSessionBase::getObjectSoundController() const
{
    return m_pObjectSoundController;
}

std::shared_ptr<zarno::game::TGameActionRouter> TGameSessionBase::getGameActionRouter() const
{
    return m_pGameActionRouter;
}

// Brings the session to the moment the next frame will be shown. The steps build on each other:
// time, player position, camera, render volume, movement, world map, sounds. Moving one ahead of
// its source would mix two moments in one picture.
void TGameSessionBase::onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    // Counted first and without condition, so frames before the player has appeared count too.
    ++m_FrameCount;
    // Everything that changes with time first, so the frame shows one moment.
    if (m_pNextFrameUpdater)
        m_pNextFrameUpdater->update(NextFramePredictedTimestamp);
    // Locking keeps the creature alive for this block. Without a player the viewport keeps its
    // last centre, and the remaining steps still run.
    if (const auto pPlayer = m_pPlayerCreature.lock()) {
        // The player is animated before its position is read. In the other order the view would be
        // centred on where the player stood one frame ago, and a walking player would seem to
        // drift off the centre.
        pPlayer->animate(NextFramePredictedTimestamp);
        m_pWorldMapViewport->setCenterSubfieldCoordinate(pPlayer->getSubfieldPosition());
    }
    // The camera rebuilds its matrices only when the corner moved.
    m_pWorldMapCamera->setTopLeft(m_pWorldMapViewport->visibleCenterOffsetSubfieldCoordinate());
    // After the viewport has its new centre, as the volume is made from it; the world-map provider
    // below reads the volume in turn.
    if (m_pRenderVolumeProvider)
        m_pRenderVolumeProvider->update();
    updateMovementIntent();
    if (m_pWorldMapRenderProvider)
        m_pWorldMapRenderProvider->prepareNextFrame();
    // Counts the sounding objects of the frame just prepared.
    if (m_pObjectSoundController)
        m_pObjectSoundController->update();
    // Nothing else expires the cooldowns; once per frame with the session's own clock keeps the bars current.
    if (m_pCooldownStorage)
        m_pCooldownStorage->expireCooldowns(getClockService()->currentMilliseconds());
}

// Connected to the creature storage's playerAdded before the other receivers of that signal that
// this class wires up.
void TGameSessionBase::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<zarno::creatures::TCreature> pPlayer)
{
    // Stored before the signal goes on, so a receiver that asks getPlayerCreature gets the new
    // player and not the one before it.
    m_pPlayerCreature = pPlayer;
    Q_EMIT playerCreatureAddedToCreatureStorage(pPlayer);
}

// Only stores the value; no signal tells of the change. The login message sends it ahead of
// loginSuccess, and that signal is the point from which to read it.
void TGameSessionBase::onSettingHintsFromServerChanged(bool CanChangePvPFrameSetting)
{
    m_CanChangePvPFrameSetting = CanChangePvPFrameSetting;
}

// Reacts to the first current player data. It is the first receiver connected to that message, so
// loginRampUpFinished goes out before the player handler has processed this data.
void TGameSessionBase::onMessageAtEndOfLoginRampUpReceived()
{
    // Takes itself off the message, as current player data keeps arriving during play. Without
    // this step loginRampUpFinished would be repeated with each of those messages. Other receivers
    // of the message stay connected.
    QObject::disconnect(m_pProtocolMessageQueue.get(),
        &zarno::protocol::TProtocolMessageQueue::receivedPlayerDataCurrentMessage, this,
        &TGameSessionBase::onMessageAtEndOfLoginRampUpReceived);
    // Set before the signal, so that a receiver asking isLoginRampUpFinished gets true.
    m_LoginRampUpFinished = true;
    Q_EMIT loginRampUpFinished();
}

// Runs while the login message is being handled, before loginSuccess is emitted.
void TGameSessionBase::onWorldTypeReceived(EWorldType WorldType)
{
    m_WorldType = static_cast<int>(WorldType);
    // The provider may not exist yet. createGameActionProviders then passes the stored number on
    // when it makes it, so the order of login and creation does not matter.
    if (m_pVipWidgetGameActionProvider)
        m_pVipWidgetGameActionProvider->setWorldType(m_WorldType);
    // Last, when both the stored number and the VIP menu already follow the new world type.
    Q_EMIT worldTypeSet();
}

// Creates the data models of the session. It needs the constructor's objects and the lent
// services, and it has to run before the handlers and providers, which take these pointers when
// they are made. Storages that are not members are reached through the character configuration
// manager afterwards. Missing meta information is allowed and sets the limits taken from it to 0.
void TGameSessionBase::createStorages(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    // The world-map model: the whole stored area, without the viewport's margins.
    m_pWorldMapStorage
        = std::make_shared<zarno::worldmap::TWorldMapStorage>(m_pCreatureMovementSpeedCalculator, getClockService());
    m_pWorldMapStorage->setAdditionalColumns(0, 0);
    m_pWorldMapStorage->setAdditionalRows(0, 0);
    // A duration of 0 is used when no meta information is given.
    m_pAmbientLightStorage = std::make_shared<zarno::worldmap::TAmbientLightStorage>(
        pMetaInfo ? pMetaInfo->AmbientLightChangeDuration : 0);
    // The creature storage also announces the player: its playerAdded signal is what the session
    // and several storages and handlers wait for.
    m_pCreatureStorage = std::make_shared<zarno::creatures::TCreatureStorage>();
    // A negative limit is raised to 0 before the conversion to an unsigned number. Without that,
    // -1 would turn into 4294967295 and the limit would be practically gone; a limit of 200 stays
    // 200.
    m_pEffectStorage = std::make_shared<zarno::effects::TEffectStorage>(
        pMetaInfo ? quint32(std::max<qint32>(pMetaInfo->MaximumNumberOfEffects, 0)) : 0);
    // At most 10 speech bubbles and 9 waiting texts per message queue.
    m_pTextStorage = std::make_shared<zarno::chat::TTextStorage>(getClockService(), 10, 9);
    // Takes both info storages as the plain pointers the session was given, so it relies on them
    // outliving the session too.
    m_pCooldownStorage = std::make_shared<TCooldownStorage>(m_pSpellInfoStorage, m_pPassiveAbilityInfoStorage);
    m_pClientChatEntryFactory = std::make_shared<zarno::chat::TClientChatEntryFactory>(getClockService());
    // The entry factory has to be made first, since it is passed in here. It stamps with the
    // session's clock.
    m_pChatChannelStorage = std::make_shared<zarno::chat::TChatChannelStorage>(
        pMetaInfo ? pMetaInfo->MaximumChatBacklogLength : 0, m_pClientChatEntryFactory);
    m_pContainerStorage = std::make_shared<zarno::container::TContainerStorage>();
    m_pStashStorage = std::make_shared<zarno::container::TStashStorage>();
    m_pObjectCountStorage = std::make_shared<zarno::container::TObjectCountStorage>();
    m_pDepotSearchDetailListStorage = std::make_shared<zarno::container::TDepotSearchDetailListStorage>();
    m_pObjectAppearanceInstanceInfoStorage = std::make_shared<zarno::container::TObjectAppearanceInstanceInfoStorage>();
    m_pManagedContainerStorage = std::make_shared<zarno::quickloot::TManagedContainerStorage>();
    // Uses the player data from the constructor, which later messages fill; at this point it holds
    // nothing from the server yet.
    m_pMarketStorage = std::make_shared<zarno::market::TMarketStorage>(m_pAppearancesManager, m_pPlayerData);
    // Needs the container storage made a few lines above, which is why this provider is created
    // here.
    m_pContainerRenderProvider
        = std::make_shared<zarno::container::TContainerRenderProvider>(m_pContainerStorage, m_pClientOptions);
    m_pVipStorage = std::make_shared<zarno::creatures::TVipStorage>();
    m_pUnjustifiedPointsStorage = std::make_shared<zarno::creatures::TUnjustifiedPointsStorage>();
    m_pExivaOptionsStorage = std::make_shared<zarno::exivaoptions::TExivaOptionsStorage>();
    m_pStoreStorage = std::make_shared<zarno::store::TStoreStorage>();
    m_pDailyRewardStorage = std::make_shared<zarno::dailyreward::TDailyRewardStorage>();
    // The friends storage is put together from three parts in a method of its own.
    createFriendsStorage();
    m_pExaltationStorage = std::make_shared<zarno::exaltation::TExaltationStorage>();
    // Missile hits sound after the delay the sound controller is configured with; without sound the fixed 100 ms.
    const qint64 ImpactDelay = m_pSoundController && m_pSoundController->configuration()
        ? qint64(m_pSoundController->configuration()->settings().distanceAttackImpactDelay)
        : 100;
    // Created with or without sound, because the effect message handler and the next-frame updater
    // receive it in either case. The provider that passes its sounds on exists only with a sound
    // controller.
    m_pSoundStorage = std::make_shared<zarno::sound::TSoundStorage>(ImpactDelay);

    // The per-character stores belong to the character configuration manager, which loads and saves them.
    auto pProgressStorage = std::make_shared<zarno::cyclopedia::TProgressStorage>();
    // From here to the manager the storages are local variables: the manager receives them, and
    // other methods fetch them from it instead of from members.
    auto pSkillWheelStorage = std::make_shared<zarno::skillwheel::TSkillWheelStorage>();
    auto pCyclopediaMapConfigurationStorage
        = std::make_shared<zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>();
    auto pStatusbarStorage = std::make_shared<TStatusbarStorage>();
    auto pActionBarOptions = std::make_shared<zarno::config::TActionBarOptions>();
    auto pSidebarOptions = std::make_shared<zarno::config::TSidebarOptions>();
    auto pQuickLootBlackWhitelistStorage = std::make_shared<zarno::quickloot::TQuickLootBlackWhitelistStorage>();
    // The hunting session works on the same progress storage that is given to the manager below. A
    // second instance would let the two show different progress.
    auto pHuntingSessionStorage = std::make_shared<zarno::cyclopedia::THuntingSessionStorage>(pProgressStorage);
    auto pDamageInputStorage = std::make_shared<zarno::cyclopedia::TDamageInputStorage>();
    auto pImpactStorage = std::make_shared<zarno::cyclopedia::TImpactStorage>();
    // Needs the object info storage created above, and the item prices lent by the client.
    auto pGainWasteStorage = std::make_shared<zarno::cyclopedia::TGainWasteStorage>(
        m_pItemPriceStorage, m_pObjectAppearanceInstanceInfoStorage);
    // The premium state the client lent the item prices: the session is handed its own only once it is primary.
    auto pItemTrackingStorage = std::make_shared<zarno::cyclopedia::TItemTrackingStorage>(m_pAppearanceInstanceFactory,
        m_pItemPriceStorage ? m_pItemPriceStorage->premiumTimeStorage() : nullptr, m_pChatChannelStorage,
        m_pTextStorage, m_pClientOptions, m_pItemPriceStorage, getClockService());
    // The constructor takes sixteen pointers of different types. It comes after the storages it
    // receives, and before createProtocolMessageHandlers, which asks it for several of them.
    m_pCharacterConfigurationManager = std::make_shared<zarno::config::TCharacterConfigurationManager>(
        m_pZarnoFileSystemHelper, m_pItemPriceStorage, pItemTrackingStorage, m_pQuestLogStorage, pGainWasteStorage,
        pImpactStorage, pDamageInputStorage, pHuntingSessionStorage, pProgressStorage, pQuickLootBlackWhitelistStorage,
        pSidebarOptions, pActionBarOptions, pStatusbarStorage, pCyclopediaMapConfigurationStorage,
        m_pOutfitDialogStorage, pSkillWheelStorage);

    // The first connection to playerAdded: Qt calls receivers in the order they were connected, so
    // the session knows its player before the text storage, the map storage and the chat are told.
    QObject::connect(m_pCreatureStorage.get(), &zarno::creatures::TCreatureStorage::playerAdded, this,
        &TGameSessionBase::onPlayerCreatureAddedToCreatureStorage);
    m_pCharacterTradeStorage = std::make_shared<zarno::trade::TCharacterTradeStorage>();
    m_pPlayerTradeStorage = std::make_shared<zarno::trade::TPlayerTradeStorage>();
    // Reads what the player can sell from the inventory of the container storage and what it can
    // afford from the player data. The sidebar options are the same instance the manager has.
    m_pNPCTradeStorage = std::make_shared<zarno::trade::TNPCTradeStorage>(
        m_pPlayerData, m_pContainerStorage ? m_pContainerStorage->inventory() : nullptr, pSidebarOptions);
    m_pPartyHuntStorage = std::make_shared<zarno::cyclopedia::TPartyHuntStorage>();
    m_pMonsterRaceStorage = std::make_shared<zarno::cyclopedia::TMonsterRaceStorage>();
    m_pMonsterBonusEffectStorage = std::make_shared<zarno::cyclopedia::TMonsterBonusEffectStorage>();
    m_pCharacterInfoStorage = std::make_shared<zarno::cyclopedia::TCharacterInfoStorage>();
    // Takes the clock, as the prey storages do, because it deals with times that run on between
    // two server messages.
    m_pHousesStorage = std::make_shared<zarno::cyclopedia::THousesStorage>(getClockService());
    m_pImbuingStorage = std::make_shared<zarno::imbuing::TImbuingStorage>();
    m_pImbuementDurationsStorage = std::make_shared<zarno::imbuing::TImbuementDurationsStorage>();
    m_pPreyStorage = std::make_shared<zarno::prey::TPreyStorage>(getClockService());
    m_pPreyHuntingTaskStorage = std::make_shared<zarno::prey::TPreyHuntingTaskStorage>(getClockService());
    // After the session's own connection, so the text storage is told when getPlayerCreature
    // already returns the new player.
    QObject::connect(m_pCreatureStorage.get(), &zarno::creatures::TCreatureStorage::playerAdded, m_pTextStorage.get(),
        &zarno::chat::TTextStorage::onPlayerCreatureAddedToGameSession);
    // Gets its static map data later through setMapDataStorages; until then it works without.
    m_pCyclopediaMapStorage = std::make_shared<zarno::cyclopedia::TCyclopediaMapStorage>();
    QObject::connect(m_pCreatureStorage.get(), &zarno::creatures::TCreatureStorage::playerAdded,
        m_pCyclopediaMapStorage.get(), &zarno::cyclopedia::TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession);

    // A new session starts from the static spell values until its server sends its own.
    if (m_pSpellInfoStorage)
        m_pSpellInfoStorage->clearSpellModifications();
}

// Put in a method of its own; createStorages calls it, so the friends message handler finds the
// finished storage later.
void TGameSessionBase::createFriendsStorage()
{
    auto pInviteStorage = std::make_shared<zarno::friends::TFriendsInviteStorage>();
    auto pAccountSearchStorage = std::make_shared<zarno::friends::TFriendsAccountSearchStorage>();
    auto pFriendListStorage = std::make_shared<zarno::friends::TFriendsFriendListStorage>();
    // Moves its only references in, so from here the three parts are reached through the friends
    // storage and not through the session. Their order in the call differs from the order in which
    // they are made.
    m_pFriendsStorage = std::make_shared<zarno::friends::TFriendsStorage>(
        std::move(pFriendListStorage), std::move(pAccountSearchStorage), std::move(pInviteStorage));
}

// Creates the objects that turn server messages into data and signals. It relies on
// createStorages, since the pointers are taken as they are now. Nothing listens to the queue yet:
// connectProtocolMessageHandlers does that, and the handlers must not be recreated after it,
// because the connections hang on these very objects.
void TGameSessionBase::createProtocolMessageHandlers()
{
    // Whether everyone may inspect the character, at this moment: the server is told when the world is entered.
    const bool AllowAllToInspect
        = m_pClientOptions && m_pClientOptions->getBoolOption(zarno::config::inspectPlayerAllowAllEnabled);
    // The inspection setting goes in as a plain bool. A later change of the option does not reach
    // this handler through here.
    m_pPlayerProtocolMessageHandler = std::make_shared<TPlayerProtocolMessageHandler>(m_pPlayerData, m_pCreatureStorage,
        m_pCooldownStorage, m_pOutfitDialogStorage, getClockService(), AllowAllToInspect);
    // Shares the speed calculator with the world-map storage, so the constants of the login apply
    // to the movement on the map at once.
    m_pGameProtocolMessageHandler = std::make_shared<TGameProtocolMessageHandler>(
        m_pCreatureMovementSpeedCalculator, m_pAppearanceInstanceFactory, getClockService(), m_pSpellInfoStorage);

    // The session passes these signals on under its own interface, so outside code can listen to
    // the session without knowing the handlers.
    QObject::connect(m_pPlayerProtocolMessageHandler.get(), &TPlayerProtocolMessageHandler::worldEntered, this,
        &IGameSession::worldEntered);
    QObject::connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::loginSuccess, this,
        &IGameSession::gameLoginSuccessful);
    // The handler emits deadMessage before it asks for the death dialog, so receivers of the
    // session's signal act before the dialog is requested.
    QObject::connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::deadMessage, this,
        &IGameSession::deadMessage);
    QObject::connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::sessionEndInformation, this,
        &IGameSession::sessionEndInformation);
    // These two slots store their values. The handler emits both signals ahead of loginSuccess, so
    // the order of the connections here plays no part in that.
    QObject::connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::settingHintsFromServer, this,
        &TGameSessionBase::onSettingHintsFromServerChanged);
    QObject::connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::worldTypeReceived, this,
        &TGameSessionBase::onWorldTypeReceived);

    m_pServerModalDialogProtocolMessageHandler = std::make_shared<TServerModalDialogProtocolMessageHandler>();
    // Takes the factory and the clock because edited texts and lists come with an object to show.
    m_pEditTextProtocolMessageHandler
        = std::make_shared<TEditTextProtocolMessageHandler>(m_pAppearanceInstanceFactory, getClockService());
    m_pCharacterTradeProtocolMessageHandler
        = std::make_shared<zarno::trade::TCharacterTradeProtocolMessageHandler>(m_pCharacterTradeStorage);
    // Both this handler and the NPC trade handler below build appearances from records, so they
    // share the factory and the clock; the character trade above needs neither.
    m_pPlayerTradeProtocolMessageHandler = std::make_shared<zarno::trade::TPlayerTradeProtocolMessageHandler>(
        m_pPlayerTradeStorage, m_pAppearanceInstanceFactory, getClockService());
    m_pNPCTradeProtocolMessageHandler = std::make_shared<zarno::trade::TNPCTradeProtocolMessageHandler>(
        m_pNPCTradeStorage, m_pAppearanceInstanceFactory, getClockService());
    // Receives the object info storage that the gain and waste analysis also holds, so a name the
    // server sends is seen by both.
    m_pContainerProtocolMessageHandler = std::make_shared<zarno::container::TContainerProtocolMessageHandler>(
        m_pContainerStorage, m_pStashStorage, m_pObjectCountStorage, m_pDepotSearchDetailListStorage,
        m_pObjectAppearanceInstanceInfoStorage, m_pAppearanceInstanceFactory, getClockService());
    // A used-up object without a known name is asked of the server.
    if (const auto pGainWaste = m_pCharacterConfigurationManager->getGainWasteStorage()) {
        // The request leaves the analysis, goes through the container handler, and reaches the
        // server by sendGetObjectInfoMessage, which connectContainerSends joins to the queue.
        QObject::connect(pGainWaste.get(), &zarno::cyclopedia::TGainWasteStorage::requestGetObjectInfo,
            m_pContainerProtocolMessageHandler.get(),
            &zarno::container::TContainerProtocolMessageHandler::requestGetObjectInfo);
    }
    m_pMarketProtocolMessageHandler = std::make_shared<zarno::market::TMarketProtocolMessageHandler>(m_pMarketStorage);
    // Shares the market storage with the market handler, so the store finds the same item data.
    m_pStoreProtocolMessageHandler
        = std::make_shared<zarno::store::TStoreProtocolMessageHandler>(m_pStoreStorage, m_pMarketStorage);
    // Gets the context helper to turn an action's context into an object position, and the quick
    // loot lists of the character if there is a configuration.
    m_pManagedContainersProtocolMessageHandler
        = std::make_shared<zarno::quickloot::TManagedContainersProtocolMessageHandler>(m_pManagedContainerStorage,
            m_pCharacterConfigurationManager,
            m_pCharacterConfigurationManager ? m_pCharacterConfigurationManager->getQuickLootBlackWhitelistStorage()
                                             : nullptr,
            std::make_shared<zarno::protocol::TGameActionContextHelper>());
    // Two storages: one for the dialog and one for the running durations, which arrive as a
    // message of their own.
    m_pImbuingProtocolMessageHandler = std::make_shared<zarno::imbuing::TImbuingProtocolMessageHandler>(
        m_pImbuingStorage, m_pImbuementDurationsStorage, m_pAppearanceInstanceFactory, getClockService());
    // Uses the race, bonus effect, map, character info, house and party hunt storages from
    // createStorages. It may leave its handler empty, and the later steps allow for that.
    createCyclopediaProtocolMessageHandler();
    // This and the next call create the matching game action handlers as well, ahead of
    // createGameActionHandlers, which does not make them again.
    createExaltationHandlers();
    createPreyHandlers();
    m_pBlessingsProtocolMessageHandler = std::make_shared<TBlessingsProtocolMessageHandler>();
    // Reads its storage from the character configuration and shares the character info storage
    // with the cyclopedia.
    m_pSkillWheelProtocolMessageHandler = std::make_shared<zarno::skillwheel::TSkillWheelProtocolMessageHandler>(
        m_pCharacterConfigurationManager ? m_pCharacterConfigurationManager->getSkillWheelStorage() : nullptr,
        m_pCreatureStorage, m_pCharacterInfoStorage);
    // Shares the object info storage with the container handler, so names and details known for
    // one serve the other.
    m_pDailyRewardProtocolMessageHandler = std::make_shared<zarno::dailyreward::TDailyRewardProtocolMessageHandler>(
        m_pDailyRewardStorage, m_pAppearanceInstanceFactory, m_pObjectAppearanceInstanceInfoStorage);
    m_pPremiumProtocolMessageHandler = std::make_shared<TPremiumProtocolMessageHandler>();
    // These storages are made next to their handlers and not in createStorages, so code that runs
    // between the two steps must not ask for them.
    m_pBosstiaryStorage = std::make_shared<zarno::bossbestiary::TBosstiaryStorage>();
    m_pBossTrackerStorage = std::make_shared<zarno::bossbestiary::TBossTrackerStorage>();
    m_pCreatureTrackerStorage = std::make_shared<zarno::cyclopedia::TCreatureTrackerStorage>();
    // Shares the race storage with the cyclopedia handler; bosses and ordinary monsters are looked
    // up in one place.
    m_pBossBestiaryProtocolMessageHandler = std::make_shared<zarno::bossbestiary::TBossBestiaryProtocolMessageHandler>(
        m_pMonsterRaceStorage, m_pBossTrackerStorage, m_pBosstiaryStorage);
    m_pBestiaryTrackerProtocolMessageHandler
        = std::make_shared<zarno::cyclopedia::TBestiaryTrackerProtocolMessageHandler>(m_pCreatureTrackerStorage);
    m_pReportingStorage = std::make_shared<zarno::reporting::TReportingStorage>();
    m_pBugReportProtocolMessageHandler
        = std::make_shared<zarno::reporting::TBugReportProtocolMessageHandler>(m_pReportingStorage);
    m_pTeamFinderStorage = std::make_shared<zarno::teamfinder::TTeamFinderStorage>();
    m_pTeamFinderProtocolMessageHandler
        = std::make_shared<zarno::teamfinder::TTeamFinderProtocolMessageHandler>(m_pTeamFinderStorage);
    m_pNewsProtocolMessageHandler = std::make_shared<zarno::news::TNewsProtocolMessageHandler>();
    m_pHighscoresStorage = std::make_shared<zarno::highscores::THighscoresStorage>();
    m_pHighscoresProtocolMessageHandler
        = std::make_shared<zarno::highscores::THighscoresProtocolMessageHandler>(m_pHighscoresStorage);
    // Gets its own context helper, like the quick loot and gather-all handlers; since the helper
    // keeps no state, it does not matter how many there are.
    m_pRuleViolationProtocolMessageHandler = std::make_shared<zarno::reporting::TRuleViolationProtocolMessageHandler>(
        std::make_shared<zarno::protocol::TGameActionContextHelper>());
    // Works on the quest log storage of the constructor, the same one the character configuration
    // manager was given.
    m_pQuestLogProtocolMessageHandler
        = std::make_shared<zarno::questlog::TQuestLogProtocolMessageHandler>(m_pQuestLogStorage, getClockService());
    m_pScreenshotProtocolMessageHandler = std::make_shared<zarno::screenshot::TScreenshotProtocolMessageHandler>();
    // The server sends its numbered tutorial hints in normal play too, so every session turns them into actions.
    m_pTutorialProtocolMessageHandler = std::make_shared<zarno::tutorial::TTutorialProtocolMessageHandler>();
    m_pFriendsProtocolMessageHandler
        = std::make_shared<zarno::friends::TFriendsProtocolMessageHandler>(m_pFriendsStorage);

    // Made before the world-map handler, which receives it below. Reversing the two would hand
    // over an empty pointer.
    m_pCreatureProtocolMessageHandler = std::make_shared<zarno::creatures::TCreatureProtocolMessageHandler>(
        m_pWorldMapStorage, m_pCreatureStorage, m_pAppearanceInstanceFactory, getClockService());
    // The widest set of collaborators: the map, light, creatures and effects it fills, the
    // viewport, and the creature handler, because map records contain creatures too. The minimap
    // tile storage is not among them; setMapDataStorages supplies it.
    m_pWorldmapProtocolMessageHandler = std::make_shared<zarno::worldmap::TWorldmapProtocolMessageHandler>(
        m_pWorldMapStorage, m_pAmbientLightStorage, m_pCreatureStorage, m_pEffectStorage, m_pAppearanceInstanceFactory,
        getClockService(), m_pWorldMapViewport, m_pCreatureProtocolMessageHandler);
    // Effects go into the effect storage and their sounds into the sound storage, both of which
    // the next-frame updater advances.
    m_pEffectProtocolMessageHandler = std::make_shared<zarno::effects::TEffectProtocolMessageHandler>(m_pEffectStorage,
        m_pWorldMapStorage, m_pSoundStorage, m_pAppearanceInstanceFactory, getClockService());
    m_pVipProtocolMessageHandler = std::make_shared<zarno::creatures::TVipProtocolMessageHandler>(m_pVipStorage);
    m_pExivaOptionsProtocolMessageHandler
        = std::make_shared<zarno::exivaoptions::TExivaOptionsProtocolMessageHandler>(m_pExivaOptionsStorage);
    // Passes the player reference as it stands now, which is still empty before the creature
    // storage has announced the player. The connection below supplies it then.
    m_pChatProtocolMessageHandler = std::make_shared<zarno::chat::TChatProtocolMessageHandler>(m_pItemPriceStorage,
        m_pEffectStorage, m_pTextStorage, m_pChatChannelStorage, getClockService(), m_pClientOptions,
        m_pZarnoUrlTools, m_pPlayerCreature);
    // The chat learns the player after the storages and, in a live session, the character's configuration.
    QObject::connect(m_pCreatureStorage.get(), &zarno::creatures::TCreatureStorage::playerAdded,
        m_pChatProtocolMessageHandler.get(), &zarno::chat::TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage);
    // Connected after the chat handler, so the handler already knows the player when the channel
    // storage reacts.
    QObject::connect(m_pCreatureStorage.get(), &zarno::creatures::TCreatureStorage::playerAdded,
        m_pChatChannelStorage.get(), &zarno::chat::TChatChannelStorage::onPlayerCreatureAddedToCreatureStorage);
    m_pUnjustifiedPointsProtocolMessageHandler
        = std::make_shared<zarno::creatures::TUnjustifiedPointsProtocolMessageHandler>(m_pUnjustifiedPointsStorage);
    m_pGatherAllProtocolMessageHandler = std::make_shared<zarno::input::TGatherAllProtocolMessageHandler>(
        std::make_shared<zarno::protocol::TGameActionContextHelper>());
    // Without sound the server's sound triggers are not handled.
    if (m_pSoundController) {
        m_pSoundProtocolMessageHandler = std::make_shared<zarno::sound::TSoundProtocolMessageHandler>(m_pSoundController);
    }
}

// Leaves the member empty if a collaborator is missing. The rest of the class copes with that:
// setMapDataStorages and connectCyclopediaMessages test the handler before they use it.
void TGameSessionBase::createCyclopediaProtocolMessageHandler()
{
    // The handler needs every collaborator; a session without the client's appearances or item prices has none.
    const auto& pCharacter = m_pCharacterConfigurationManager;
    // The manager is tested before its storages, so a session without one returns here and does
    // not dereference null. The storages created in createStorages are not in the list, since that
    // step has run by now.
    if (!m_pAppearanceInstanceFactory || !m_pAppearancesManager || !m_pItemPriceStorage || !pCharacter
        || !pCharacter->getItemTrackingStorage() || !pCharacter->getGainWasteStorage() || !pCharacter->getImpactStorage()
        || !pCharacter->getDamageInputStorage() || !pCharacter->getProgressStorage()
        || !pCharacter->getHuntingSessionStorage()) {
        return;
    }
    // The analysers come from the character's configuration and the remaining storages from the
    // session, so the same message can update a saved statistic and a view that lasts for this
    // session.
    m_pCyclopediaProtocolMessageHandler = std::make_shared<zarno::cyclopedia::TCyclopediaProtocolMessageHandler>(
        m_pAppearanceInstanceFactory, getClockService(), pCharacter->getItemTrackingStorage(), m_pItemPriceStorage,
        pCharacter->getGainWasteStorage(), pCharacter->getImpactStorage(), pCharacter->getDamageInputStorage(),
        pCharacter->getProgressStorage(), pCharacter->getHuntingSessionStorage(), m_pPartyHuntStorage,
        m_pMonsterRaceStorage, m_pMonsterBonusEffectStorage, m_pCyclopediaMapStorage, m_pCharacterInfoStorage,
        m_pHousesStorage, m_pAppearancesManager);
}

// Connects nothing when the handler could not be made. Several of these messages have other
// receivers too, which go on working in that case.
void TGameSessionBase::connectCyclopediaMessages()
{
    using zarno::cyclopedia::TCyclopediaProtocolMessageHandler;
    using zarno::protocol::TProtocolMessageQueue;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pHandler = m_pCyclopediaProtocolMessageHandler.get();
    if (!pHandler)
        return;
    using THandler = TCyclopediaProtocolMessageHandler;
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedKillTrackingMessage, pHandler,
        &THandler::handleKillTrackingMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedImpactTrackingMessage, pHandler,
        &THandler::handleImpactTrackingMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedMarketStatisticsMessage, pHandler,
        &THandler::handleMarketStatisticsMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedItemWastedMessage, pHandler, &THandler::handleItemWastedMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedItemLootedMessage, pHandler, &THandler::handleItemLootedMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedMonsterCyclopediaMessage, pHandler,
        &THandler::handleMonsterCyclopediaMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedMonsterCyclopediaMonstersMessage, pHandler,
        &THandler::handleMonsterCyclopediaMonstersMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedMonsterCyclopediaRaceMessage, pHandler,
        &THandler::handleMonsterCyclopediaRaceMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedMonsterCyclopediaNewDetailsMessage, pHandler,
        &THandler::handleMonsterCyclopediaNewDetailsMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedMonsterCyclopediaBonusEffectsMessage, pHandler,
        &THandler::handleMonsterCyclopediaBonusEffectsMessage);
    // Shared with the player, NPC trade, prey, daily reward, exaltation and skill wheel handlers;
    // each is told of every balance and picks what concerns it.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedResourceBalanceMessage, pHandler,
        &THandler::handleResourceBalanceMessage);
    // The minimap handler listens to this message as well, once setMapDataStorages has made it.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCyclopediaMapDataMessage, pHandler,
        &THandler::handleCyclopediaMapMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCyclopediaCharacterInfoMessage, pHandler,
        &THandler::handleCyclopediaCharacterInfoMessage);
    // Third in line for a death, after the NPC trade and the imbuing handler, whose connections
    // are made earlier.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedDeadMessage, pHandler, &THandler::handleDeadMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCyclopediaStaticHouseDataMessage, pHandler,
        &THandler::handleCyclopediaStaticHouseDataMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCyclopediaCurrentHouseDataMessage, pHandler,
        &THandler::handleCyclopediaCurrentHouseDataMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCyclopediaHouseActionResultMessage, pHandler,
        &THandler::handleCyclopediaHouseActionResulMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedPartyHuntAnalyserMessage, pHandler,
        &THandler::handlePartyHuntAnalyserMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedXpChangedMessage, pHandler, &THandler::handleXpChangedMessage);
}

// Needs the storages, and has to run before createSoundProviders and createGameActionHandlers: the
// object sounds use the world-map render provider, and the action handlers use the picker and the
// battle list provider.
void TGameSessionBase::createRenderProviders()
{
    // Comes first, as the world-map provider, the picker and the battle list provider below
    // receive it.
    m_pRenderVolumeProvider =
        std::make_shared<zarno::renderer::TRenderVolumeProvider>(m_pWorldMapViewport, m_pWorldMapStorage);
    // The hunting analysers belong to the character's configuration; a session without one skips them.
    const auto& pCharacter = m_pCharacterConfigurationManager;
    // Collects what changes with time and is advanced by one call per frame. Where there is no
    // character configuration, null stands in for its analysers.
    m_pNextFrameUpdater = std::make_shared<zarno::renderer::TNextFrameUpdater>(m_pWorldMapStorage, m_pEffectStorage,
        m_pTextStorage, m_pCooldownStorage, m_pAmbientLightStorage,
        pCharacter ? pCharacter->getItemTrackingStorage() : nullptr,
        pCharacter ? pCharacter->getGainWasteStorage() : nullptr, pCharacter ? pCharacter->getImpactStorage() : nullptr,
        pCharacter ? pCharacter->getDamageInputStorage() : nullptr,
        pCharacter ? pCharacter->getProgressStorage() : nullptr,
        pCharacter ? pCharacter->getHuntingSessionStorage() : nullptr, m_pSoundStorage);
    // Takes the appearance tracker from the factory if there is one. The HUD provider and the
    // picker below depend on this provider, so it cannot move down.
    m_pWorldMapRenderProvider = std::make_shared<zarno::worldmap::TWorldMapRenderProvider>(m_pRenderVolumeProvider,
        m_pWorldMapStorage, m_pCreatureStorage, m_pAmbientLightStorage, m_pEffectStorage, m_pClientOptions,
        m_pAppearanceInstanceFactory ? m_pAppearanceInstanceFactory->tracker() : nullptr);
    // Receives the world-map provider, so names and bars can be placed over the creatures as that
    // frame shows them.
    m_pCreatureHUDRenderProvider = std::make_shared<zarno::worldmap::TCreatureHUDRenderProvider>(m_pWorldMapStorage,
        m_pCreatureStorage, m_pWorldMapViewport, m_pWorldMapRenderProvider, m_pPlayerData, m_pClientOptions);
    m_pNumericalEffectRenderProvider
        = std::make_shared<zarno::effects::TNumericalEffectRenderProvider>(m_pEffectStorage, m_pWorldMapStorage);
    m_pTextOverlayRenderProvider = std::make_shared<zarno::chat::TTextOverlayRenderProvider>(m_pTextStorage);
    // Needs both the volume and the render provider, since a mouse position has to be matched with
    // what is drawn there.
    m_pWorldMapPicker = std::make_shared<zarno::worldmap::TWorldMapPicker>(
        m_pRenderVolumeProvider, m_pWorldMapRenderProvider, m_pWorldMapStorage);
    // Uses the render volume to know the visible part of the map, so it belongs after the first
    // statement of this method.
    m_pBattleListRenderProvider = std::make_shared<zarno::creatures::TBattleListRenderProvider>(
        m_pCreatureStorage, m_pRenderVolumeProvider, m_pClientOptions);
}

// Both members stay empty without sound, and their getters return null.
void TGameSessionBase::createSoundProviders()
{
    // Without a sound controller nobody would listen: the frame preparation then skips the object sounds.
    if (!m_pSoundController) {
        return;
    }
    // Needs createRenderProviders first. onPrepareNextFrameToRender updates this controller after
    // the world map, so it hears the objects of the current frame.
    m_pObjectSoundController = std::make_shared<zarno::sound::TObjectSoundController>(
        m_pWorldMapRenderProvider, m_pSoundController->metadataManager());
    // Reads the sound storage into which the effect handler writes.
    m_pGameSessionSoundProvider = std::make_shared<zarno::sound::TGameSessionSoundProvider>(m_pSoundStorage);
}

// Creates the receivers of player actions. It needs the protocol handlers, which some of them send
// through, and the render providers. It registers nothing: connectGameActionHandlers does that
// afterwards, and the prey and exaltation handlers it also needs were made with the protocol
// handlers.
void TGameSessionBase::createGameActionHandlers()
{
    // First, because createQuickLootGameActionHandler sets the loot options on one of these
    // providers.
    createGameActionProviders();
    // One context helper for the handlers that turn contexts into object positions; it keeps no state.
    const auto pContextHelper = std::make_shared<zarno::protocol::TGameActionContextHelper>();
    m_pGenericGameActionHandler = std::make_shared<zarno::input::TGenericGameActionHandler>(m_pContainerStorage,
        pContextHelper, m_pClientOptions, m_pCharacterConfigurationManager, m_pZarnoFileSystemHelper);
    // Takes the world-map render provider as well as the creature storage, which ties this step to
    // createRenderProviders.
    m_pCreaturesGameActionHandler = std::make_shared<zarno::creatures::TCreaturesGameActionHandler>(
        m_pCreatureStorage, m_pZarnoClipboardHelper, m_pWorldMapRenderProvider, m_pClientOptions);
    m_pPlayerGameActionHandler = std::make_shared<TPlayerGameActionHandler>(m_pCreatureStorage, m_pPlayerData);
    m_pContainerGameActionHandler = std::make_shared<zarno::container::TContainerGameActionHandler>(m_pClientOptions,
        m_pContainerStorage, m_pObjectAppearanceInstanceInfoStorage, pContextHelper, m_pAppearancesManager);
    m_pWorldMapGameActionHandler = std::make_shared<zarno::worldmap::TWorldMapGameActionHandler>(pContextHelper);
    m_pUseWithGameActionHandler = std::make_shared<zarno::input::TUseWithGameActionHandler>(pContextHelper);
    // Knows no black and white list at this point; setWhiteBlacklist supplies it.
    m_pChatGameActionHandler = std::make_shared<zarno::chat::TChatGameActionHandler>(
        m_pChatChannelStorage, m_pTextStorage, m_pClientOptions, getClockService());
    m_pVipGameActionHandler = std::make_shared<zarno::creatures::TVipGameActionHandler>(m_pVipStorage);
    m_pPlayerTradeGameActionHandler
        = std::make_shared<zarno::trade::TPlayerTradeGameActionHandler>(m_pCreatureStorage, pContextHelper);
    // Has no queue connection of its own: it works through the store's protocol handler, whose
    // send signals connectStoreSends joins to the queue. The prey, market and gather-all handlers
    // are also built around their protocol handlers.
    m_pStoreGameActionHandler
        = std::make_shared<zarno::store::TStoreGameActionHandler>(m_pStoreProtocolMessageHandler);
    // Receives the battle list provider so that actions on the list refer to the creatures in the
    // order shown.
    m_pBattleListGameActionHandler = std::make_shared<zarno::creatures::TBattleListGameActionHandler>(
        m_pCharacterConfigurationManager ? m_pCharacterConfigurationManager->getSidebarOptions() : nullptr,
        m_pCreatureStorage, m_pBattleListRenderProvider);
    m_pDailyRewardGameActionHandler = std::make_shared<zarno::dailyreward::TDailyRewardGameActionHandler>(
        m_pDailyRewardProtocolMessageHandler, m_pDailyRewardStorage, m_pPlayerData);
    m_pQuestLogGameActionHandler = std::make_shared<zarno::questlog::TQuestLogGameActionHandler>(m_pQuestLogStorage);
    // After the providers and the managed container handler, both of which it uses.
    createQuickLootGameActionHandler();
    m_pExivaOptionsGameActionHandler = std::make_shared<zarno::exivaoptions::TExivaOptionsGameActionHandler>(
        m_pExivaOptionsProtocolMessageHandler, m_pExivaOptionsStorage);
    m_pMarketGameActionHandler
        = std::make_shared<zarno::market::TMarketGameActionHandler>(m_pMarketProtocolMessageHandler);
    m_pGatherAllGameActionHandler
        = std::make_shared<zarno::input::TGatherAllGameActionHandler>(m_pGatherAllProtocolMessageHandler);
    // Gets the player if it is known by now. The connection below tells it when the player is
    // added later, so either order of events works.
    m_pSkillWheelGameActionHandler = std::make_shared<zarno::skillwheel::TSkillWheelGameActionHandler>(
        m_pSkillWheelProtocolMessageHandler, m_pPlayerData, m_pPlayerCreature);
    QObject::connect(m_pCreatureStorage.get(), &zarno::creatures::TCreatureStorage::playerAdded,
        m_pSkillWheelGameActionHandler.get(),
        &zarno::skillwheel::TSkillWheelGameActionHandler::onPlayerCreatureAddedToCreatureStorage);
}

// Built from the inside out: the chat, party and inspect providers feed the general object
// provider, and the battle list, world map and container providers are built on that. An earlier
// position for one of the latter would give it an empty pointer.
void TGameSessionBase::createGameActionProviders()
{
    // The providers live as long as the session; the ignore list and the loot options are handed in later.
    const auto pQuickLootList = m_pCharacterConfigurationManager
        ? m_pCharacterConfigurationManager->getQuickLootBlackWhitelistStorage()
        : nullptr;
    // Used twice below: inside the object provider and by the chat provider. One ignore list set
    // on it therefore reaches both kinds of menu.
    m_pGenericChatGameActionProvider
        = std::make_shared<zarno::input::TGenericChatGameActionProvider>(m_pChatChannelStorage, m_pVipStorage);
    m_pPartyGameActionProvider
        = std::make_shared<zarno::creatures::TPartyGameActionProvider>(m_pCreatureStorage, m_pPlayerData);
    m_pInspectPlayerGameActionProvider
        = std::make_shared<zarno::creatures::TInspectPlayerGameActionProvider>(m_pCreatureStorage, m_pClientOptions);
    // The shared base of the menus for creatures and objects. Its quick loot list may be null, and
    // its loot options follow in createQuickLootGameActionHandler.
    m_pGenericObjectGameActionProvider = std::make_shared<zarno::input::TGenericObjectGameActionProvider>(
        m_pCreatureStorage, m_pGenericChatGameActionProvider, m_pPartyGameActionProvider,
        m_pInspectPlayerGameActionProvider, pQuickLootList);
    m_pBattleListGameActionProvider
        = std::make_shared<zarno::creatures::TBattleListGameActionProvider>(m_pGenericObjectGameActionProvider);
    // Needs the picker of createRenderProviders to find what lies under the mouse.
    m_pWorldMapGameActionProvider = std::make_shared<zarno::worldmap::TWorldMapGameActionProvider>(
        m_pWorldMapPicker, m_pGenericObjectGameActionProvider);
    m_pContainerGameActionProvider = std::make_shared<zarno::container::TContainerGameActionProvider>(
        m_pContainerStorage, m_pDepotSearchDetailListStorage, m_pStashStorage, pQuickLootList,
        m_pGenericObjectGameActionProvider, m_pAppearancesManager);
    m_pChatGameActionProvider = std::make_shared<zarno::chat::TChatGameActionProvider>(
        m_pChatChannelStorage, m_pGenericChatGameActionProvider, m_pClientOptions);
    // Its premium state is not known yet; setPremiumTimeStorage passes it on later.
    m_pVipWidgetGameActionProvider
        = std::make_shared<zarno::creatures::TVipWidgetGameActionProvider>(m_pVipStorage, m_pExivaOptionsStorage);
    // The login may have been handled already, in which case onWorldTypeReceived found no provider
    // to tell. If it comes later, that slot repeats this call with the real value.
    m_pVipWidgetGameActionProvider->setWorldType(m_WorldType);
}

// Creates the handler for quick loot actions and ties the loot options of the object menus to the
// fallback setting the server keeps.
void TGameSessionBase::createQuickLootGameActionHandler()
{
    const auto pList = m_pCharacterConfigurationManager
        ? m_pCharacterConfigurationManager->getQuickLootBlackWhitelistStorage()
        : nullptr;
    m_pQuickLootGameActionHandler = std::make_shared<zarno::quickloot::TQuickLootGameActionHandler>(
        m_pManagedContainersProtocolMessageHandler, pList, m_pClientOptions);
    // Single objects of an opened corpse are offered for quick loot while the server keeps the main backpack as
    // the fallback container: the fallback the player set is what the object provider asks about.
    m_pQuickLootOptions = std::make_shared<zarno::quickloot::TQuickLootOptions>();
    if (const auto* pStorage = m_pManagedContainerStorage.get()) {
        // Takes the present value once; the connection below covers the changes after that.
        m_pQuickLootOptions->setFallback(pStorage->useMainBackpackAsFallback());
        // The lambda holds the options weakly, so the connection does not keep them alive. If they
        // are gone when the setting changes, nothing happens.
        std::weak_ptr<zarno::quickloot::TQuickLootOptions> pWeakOptions = m_pQuickLootOptions;
        // The storage is both sender and context, so the connection ends with it and the plain
        // pointer in the lambda cannot outlive its target.
        QObject::connect(pStorage, &zarno::quickloot::TManagedContainerStorage::useMainBackpackAsFallbackChanged,
            pStorage, [pStorage, pWeakOptions]() {
                if (const auto pOptions = pWeakOptions.lock())
                    pOptions->setFallback(pStorage->useMainBackpackAsFallback());
            });
    }
    // The provider has to exist by now, which is why createGameActionProviders runs at the start
    // of createGameActionHandlers.
    m_pGenericObjectGameActionProvider->setLootOptions(m_pQuickLootOptions);
}

// Joins the queue's received signals to the handlers. Qt calls the receivers of a signal in the
// order of connection, so the order of the calls below is also the order in which handlers see a
// shared message. The login message, for example, reaches the creature, player, game, store and
// news handlers in turn. It has to run once, after initialize and createProtocolMessageHandlers: a
// second run would deliver messages twice.
void TGameSessionBase::connectProtocolMessageHandlers()
{
    using zarno::protocol::TProtocolMessageQueue;
    const auto* pQueue = m_pProtocolMessageQueue.get();

    // The first current player data ends the login ramp-up before the player handler sees it.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage, this,
        &TGameSessionBase::onMessageAtEndOfLoginRampUpReceived);
    connectEffectMessages();
    connectChatMessages();
    connectWorldMapMessages();
    // Ahead of the player messages: the speed of a creature is applied by the creature handler
    // before the player handler looks at the same message.
    connectCreatureMessages();
    connectVipAndUnjustifiedPointsMessages();
    connectPlayerMessages();
    // The one outgoing group among these calls. The other send groups have methods of their own,
    // which this method does not call.
    connectMovementSends();
    connectGameMessages();
    connectContainerMessages();
    connectMarketMessages();
    connectTradeMessages();
    // After the chat and the market, so that a text message of the server reaches the chat first,
    // then the market, then the rule violation handler.
    connectQuestLogDialogAndReportMessages();
    connectStoreMessages();
    connectNewsPremiumAndTutorialMessages();
    connectPreyMessages();
    connectImbuingAndBlessingsMessages();
    connectDailyRewardMessages();
    connectCyclopediaMessages();
    // Also connects the exiva options, which have no call of their own in this list.
    connectTrackerAndSocialMessages();
    connectBossBestiaryMessages();
    connectExaltationMessages();
    // Without sound the server's sound triggers reach nobody.
    if (const auto* pSound = m_pSoundProtocolMessageHandler.get()) {
        QObject::connect(pQueue, &TProtocolMessageQueue::receivedSoundTriggerMessage, pSound,
            &zarno::sound::TSoundProtocolMessageHandler::handleSoundTriggerMessage);
    }
    // Last of the receivers of a resource balance, after the player, NPC trade, prey, daily
    // reward, cyclopedia and exaltation handlers.
    connectSkillWheelMessages();
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedBugReportsAllowedMessage,
        m_pBugReportProtocolMessageHandler.get(),
        &zarno::reporting::TBugReportProtocolMessageHandler::handleBugReportsAllowedMessage);
}

// Joins the messages about the player's own character. Some are shared with other handlers, and
// this handler's place among them follows from the order in connectProtocolMessageHandlers.
void TGameSessionBase::connectPlayerMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TPlayer = TPlayerProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pPlayer = m_pPlayerProtocolMessageHandler.get();
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedPlayerDataBasicMessage, pPlayer,
        &TPlayer::handlePlayerDataBasicMessage);
    // The session itself was connected to this message first, so the end of the login ramp-up is
    // announced before the first data is processed here.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage, pPlayer,
        &TPlayer::handlePlayerDataCurrentMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedPlayerSkillsMessage, pPlayer, &TPlayer::handlePlayerSkillsMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedPlayerStateMessage, pPlayer, &TPlayer::handlePlayerStateMessage);
    // The creature handler receives this too, and earlier. This one is here for the player's own
    // speed among the creatures.
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedCreatureSpeedMessage, pPlayer, &TPlayer::handleCreatureSpeedMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedSnapBackMessage, pPlayer, &TPlayer::handleSnapBackMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedStopMessage, pPlayer, &TPlayer::handleStopMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedSetTacticsMessage, pPlayer, &TPlayer::handleSetTacticsMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedOutfitMessage, pPlayer, &TPlayer::handleOutfitMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedConfigureCreaturePodiumMessage, pPlayer,
        &TPlayer::handleConfigureCreaturePodiumMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedSpellDelayMessage, pPlayer, &TPlayer::handleSpellDelayMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedSpellGroupDelayMessage, pPlayer,
        &TPlayer::handleSpellGroupDelayMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedMultiUseDelayMessage, pPlayer, &TPlayer::handleMultiUseDelayMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedBlessingsMessage, pPlayer, &TPlayer::handleBlessingsMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedSwitchPresetMessage, pPlayer, &TPlayer::handleSwitchPresetMessage);
    // The player handler sees the login before the game handler does, so it has processed it when
    // the session's gameLoginSuccessful goes out.
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage, pPlayer, &TPlayer::handleLoginSuccessMessage);
    // First receiver of the balances: the trade and dialog handlers that follow find the player
    // data already up to date.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedResourceBalanceMessage, pPlayer,
        &TPlayer::handleResourceBalanceMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedHirelingNameChangeMessage, pPlayer,
        &TPlayer::handleHirelingNameChangeMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedPassiveAbilityDataMessage, pPlayer,
        &TPlayer::handlePassiveAbilityDataMessage);
}

// Wires steps, diagonal steps, paths, turns, stop and cancel to the queue. Since it is called from
// connectProtocolMessageHandlers, a separate call would connect these signals twice, and one key
// press would send two steps.
void TGameSessionBase::connectMovementSends()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TPlayer = TPlayerProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pPlayer = m_pPlayerProtocolMessageHandler.get();
    QObject::connect(pPlayer, &TPlayer::sendGoNorth, pQueue, &TProtocolMessageQueue::sendGoNorth);
    QObject::connect(pPlayer, &TPlayer::sendGoEast, pQueue, &TProtocolMessageQueue::sendGoEast);
    QObject::connect(pPlayer, &TPlayer::sendGoSouth, pQueue, &TProtocolMessageQueue::sendGoSouth);
    QObject::connect(pPlayer, &TPlayer::sendGoWest, pQueue, &TProtocolMessageQueue::sendGoWest);
    QObject::connect(pPlayer, &TPlayer::sendStop, pQueue, &TProtocolMessageQueue::sendStop);
    QObject::connect(pPlayer, &TPlayer::sendCancel, pQueue, &TProtocolMessageQueue::sendCancel);
    QObject::connect(pPlayer, &TPlayer::sendGoNorthEast, pQueue, &TProtocolMessageQueue::sendGoNorthEast);
    QObject::connect(pPlayer, &TPlayer::sendGoSouthEast, pQueue, &TProtocolMessageQueue::sendGoSouthEast);
    QObject::connect(pPlayer, &TPlayer::sendGoSouthWest, pQueue, &TProtocolMessageQueue::sendGoSouthWest);
    QObject::connect(pPlayer, &TPlayer::sendGoNorthWest, pQueue, &TProtocolMessageQueue::sendGoNorthWest);
    QObject::connect(pPlayer, &TPlayer::sendGoPath, pQueue, &TProtocolMessageQueue::sendGoPath);
    QObject::connect(pPlayer, &TPlayer::sendRotateNorth, pQueue, &TProtocolMessageQueue::sendRotateNorth);
    QObject::connect(pPlayer, &TPlayer::sendRotateEast, pQueue, &TProtocolMessageQueue::sendRotateEast);
    QObject::connect(pPlayer, &TPlayer::sendRotateSouth, pQueue, &TProtocolMessageQueue::sendRotateSouth);
    QObject::connect(pPlayer, &TPlayer::sendRotateWest, pQueue, &TProtocolMessageQueue::sendRotateWest);
}

// Joins session-wide messages. The outfit memorial goes to the same handler but is connected in
// connectTrackerAndSocialMessages.
void TGameSessionBase::connectGameMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TGame = TGameProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pGame = m_pGameProtocolMessageHandler.get();
    // During this call the handler emits the world type and the login signals. The store and news
    // handlers are connected later and have not seen the message at that point, so a receiver of
    // gameLoginSuccessful must not expect their data.
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage, pGame, &TGame::handleLoginSuccessMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedSessionEndInformationMessage, pGame,
        &TGame::handleSessionEndInformationMessage);
    // The creature handler is connected to the start of a recording before this one, so it runs
    // before the movement constants of the recording are set.
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedSessionDumpStartMessage, pGame, &TGame::handleSessionDumpStartMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedInspectionListMessage, pGame, &TGame::handleInspectionListMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedSpellDataModificationMessage, pGame,
        &TGame::handleSpellDataModificationMessage);
}

// Gathers three small groups that share no state: quest log, server dialogs with text editing, and
// rule violation reports.
void TGameSessionBase::connectQuestLogDialogAndReportMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    using TQuestLog = zarno::questlog::TQuestLogProtocolMessageHandler;
    const auto* pQuestLog = m_pQuestLogProtocolMessageHandler.get();
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedQuestLogMessage, pQuestLog, &TQuestLog::handleQuestLogMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedQuestLineMessage, pQuestLog, &TQuestLog::handleQuestLineMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedTrackedQuestflagsMessage, pQuestLog,
        &TQuestLog::handleTrackedQuestflagsMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedShowModalDialogMessage,
        m_pServerModalDialogProtocolMessageHandler.get(),
        &TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage);
    using TRuleViolation = zarno::reporting::TRuleViolationProtocolMessageHandler;
    const auto* pRuleViolation = m_pRuleViolationProtocolMessageHandler.get();
    // General server texts also go to the chat and the market. This handler is connected last of
    // the three.
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedMessageMessage, pRuleViolation, &TRuleViolation::handleMessageMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedTextForReportMessage, pRuleViolation,
        &TRuleViolation::handleTextForReportMessage);
    const auto* pEditText = m_pEditTextProtocolMessageHandler.get();
    using TEditText = TEditTextProtocolMessageHandler;
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedEditTextMessage, pEditText, &TEditText::handleEditTextMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedEditListMessage, pEditText, &TEditText::handleEditListMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedEditGuildMessageMessage, pEditText,
        &TEditText::handleEditGuildMessageMessage);
}

// The news and premium handlers share their messages with others: the login with the store, game,
// player and creature handlers, the basic player data with the player handler.
void TGameSessionBase::connectNewsPremiumAndTutorialMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    using zarno::news::TNewsProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pNews = m_pNewsProtocolMessageHandler.get();
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage, pNews,
        &TNewsProtocolMessageHandler::handleLoginSuccessMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedShowGameNewsMessage, pNews,
        &TNewsProtocolMessageHandler::handleShowGameNewsMessage);
    const auto* pPremium = m_pPremiumProtocolMessageHandler.get();
    // The player handler is connected to the basic data earlier, so the premium handler reacts
    // when the player data is already updated.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedPlayerDataBasicMessage, pPremium,
        &TPremiumProtocolMessageHandler::handlePlayerDataBasicMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedPremiumTriggerMessage, pPremium,
        &TPremiumProtocolMessageHandler::handlePremiumTriggerMessage);
    // Hints arrive in any session. The handler turns them into game actions, which reach the other
    // handlers through the router it is registered with as a publisher.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedTutorialHintMessage,
        m_pTutorialProtocolMessageHandler.get(),
        &zarno::tutorial::TTutorialProtocolMessageHandler::handleTutorialHintMessage);
}

// Collects features with one or two messages each. The handlers are used without a test, since
// createProtocolMessageHandlers makes them in every session.
void TGameSessionBase::connectTrackerAndSocialMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedBestiaryTrackerMessage,
        m_pBestiaryTrackerProtocolMessageHandler.get(),
        &zarno::cyclopedia::TBestiaryTrackerProtocolMessageHandler::handleBestiaryTrackerMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedUpdateManagedContainersMessage,
        m_pManagedContainersProtocolMessageHandler.get(),
        &zarno::quickloot::TManagedContainersProtocolMessageHandler::handleUpdateManagedContainersMessage);
    // Kept as a method with its own test for the handler, and called from here.
    connectExivaOptionsMessages();
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedFriendSystemDataMessage,
        m_pFriendsProtocolMessageHandler.get(),
        &zarno::friends::TFriendsProtocolMessageHandler::handleFriendSystemDataMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedScreenshotEventMessage,
        m_pScreenshotProtocolMessageHandler.get(),
        &zarno::screenshot::TScreenshotProtocolMessageHandler::handleScreenshotEventMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedHighscoresMessage,
        m_pHighscoresProtocolMessageHandler.get(),
        &zarno::highscores::THighscoresProtocolMessageHandler::handleHighscoresMessage);
    // The memorial is handled by the game handler, not by one of its own.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedOutfitMemorialMessage,
        m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::handleOutfitMemorialMessage);
    using TTeamFinder = zarno::teamfinder::TTeamFinderProtocolMessageHandler;
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedTeamFinderTeamLeaderMessage,
        m_pTeamFinderProtocolMessageHandler.get(), &TTeamFinder::handleTeamFinderTeamLeaderMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedTeamFinderTeamMemberMessage,
        m_pTeamFinderProtocolMessageHandler.get(), &TTeamFinder::handleTeamFinderTeamMemberMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCharacterTradeConfigurationMessage,
        m_pCharacterTradeProtocolMessageHandler.get(),
        &zarno::trade::TCharacterTradeProtocolMessageHandler::handleCharacterTradeConfigurationMessage);
}

// Outgoing requests of three handlers. connectProtocolMessageHandlers does not include this step;
// as long as it has not been called, read news, highscore queries and imbuement tracking do not
// reach the queue.
void TGameSessionBase::connectNewsHighscoresAndImbuementTrackingSends()
{
    using zarno::protocol::TProtocolMessageQueue;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    QObject::connect(m_pNewsProtocolMessageHandler.get(),
        &zarno::news::TNewsProtocolMessageHandler::sendMarkGameNewsAsRead, pQueue,
        &TProtocolMessageQueue::sendMarkGameNewsAsRead);
    QObject::connect(m_pHighscoresProtocolMessageHandler.get(),
        &zarno::highscores::THighscoresProtocolMessageHandler::sendHighscoresMessage, pQueue,
        &TProtocolMessageQueue::sendHighscoresMessage);
    QObject::connect(m_pImbuingProtocolMessageHandler.get(),
        &zarno::imbuing::TImbuingProtocolMessageHandler::sendTrackImbuementsMessage, pQueue,
        &TProtocolMessageQueue::sendTrackImbuementsMessage);
}

// Joins the reward wall, its history and the resting area to the daily reward handler.
void TGameSessionBase::connectDailyRewardMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TDailyReward = zarno::dailyreward::TDailyRewardProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pDailyReward = m_pDailyRewardProtocolMessageHandler.get();
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedRestingAreaStateMessage, pDailyReward,
        &TDailyReward::handleRestingAreaStateMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedOpenRewardWallMessage, pDailyReward,
        &TDailyReward::handleOpenRewardWallMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCloseRewardWallMessage, pDailyReward,
        &TDailyReward::handleCloseRewardWallMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedResourceBalanceMessage, pDailyReward,
        &TDailyReward::handleResourceBalanceMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedDailyRewardBasicMessage, pDailyReward,
        &TDailyReward::handleDailyRewardBasicMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedDailyRewardHistoryMessage, pDailyReward,
        &TDailyReward::handleDailyRewardHistoryMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedDailyRewardCollectionStateMessage, pDailyReward,
        &TDailyReward::handleDailyRewardCollectionStateMessage);
    // Dialog texts are offered to several handlers in turn: container, prey, imbuing, daily
    // reward, boss bestiary and exaltation. A new receiver has to cope with texts meant for
    // another one.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedShowMessageDialogMessage, pDailyReward,
        &TDailyReward::handleShowMessageDialogMessage);
}

// Joins the boss tracker, the bosstiary and the boss slots to one handler, which fills the two
// boss storages and the shared race storage.
void TGameSessionBase::connectBossBestiaryMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TBossBestiary = zarno::bossbestiary::TBossBestiaryProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pBosses = m_pBossBestiaryProtocolMessageHandler.get();
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedBossTrackingMessage, pBosses,
        &TBossBestiary::handleBossTrackingMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedBosstiaryHighlightMessage, pBosses,
        &TBossBestiary::handleBosstiaryHighlightMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedBosstiaryStaticDataMessage, pBosses,
        &TBossBestiary::handleBosstiaryStaticDataMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedBosstiaryMessage, pBosses, &TBossBestiary::handleBosstiaryMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedBossSlotsMessage, pBosses, &TBossBestiary::handleBossSlotsMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedShowMessageDialogMessage, pBosses,
        &TBossBestiary::handleShowMessageDialogMessage);
}

// NPC trade and trade between players have separate handlers and storages. The trading of
// characters is connected in connectTrackerAndSocialMessages.
void TGameSessionBase::connectTradeMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    using TNPCTrade = zarno::trade::TNPCTradeProtocolMessageHandler;
    const auto* pNPCTrade = m_pNPCTradeProtocolMessageHandler.get();
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedNPCOfferMessage, pNPCTrade, &TNPCTrade::handleNPCOfferMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedPlayerGoodsMessage, pNPCTrade, &TNPCTrade::handlePlayerGoodsMessage);
    // The player handler gets the balance earlier, so the player data the NPC trade storage holds
    // is up to date when this handler runs.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedResourceBalanceMessage, pNPCTrade,
        &TNPCTrade::handleResourceBalanceMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedCloseNPCTradeMessage, pNPCTrade, &TNPCTrade::handleCloseNPCTradeMessage);
    // First of the receivers of a death connected here; imbuing and cyclopedia follow.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedDeadMessage, pNPCTrade, &TNPCTrade::handleDeadMessage);
    using TPlayerTrade = zarno::trade::TPlayerTradeProtocolMessageHandler;
    const auto* pPlayerTrade = m_pPlayerTradeProtocolMessageHandler.get();
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedOwnOfferMessage, pPlayerTrade, &TPlayerTrade::handleOwnOfferMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCounterOfferMessage, pPlayerTrade,
        &TPlayerTrade::handleCounterOfferMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedCloseTradeMessage, pPlayerTrade, &TPlayerTrade::handleCloseTradeMessage);
}

// The blessings dialog is a single message, so it shares this method with the imbuing.
void TGameSessionBase::connectImbuingAndBlessingsMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TImbuing = zarno::imbuing::TImbuingProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pImbuing = m_pImbuingProtocolMessageHandler.get();
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedImbuingDialogRefreshMessage, pImbuing,
        &TImbuing::handleImbuingDialogRefreshMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedShowMessageDialogMessage, pImbuing,
        &TImbuing::handleShowMessageDialogMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCloseImbuingDialogMessage, pImbuing,
        &TImbuing::handleCloseImbuingDialogMessage);
    // An open imbuing dialog cannot outlast the character's death, so the handler is told of it as
    // well.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedDeadMessage, pImbuing, &TImbuing::handleDeadMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedImbuementDurationsMessage, pImbuing,
        &TImbuing::handleImbuementDurationsMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedBlessingsDialogMessage,
        m_pBlessingsProtocolMessageHandler.get(), &TBlessingsProtocolMessageHandler::handleBlessingsDialogMessage);
}

// The counterpart to the boss and bestiary tracker messages. The two handlers are tested
// separately, so one can be connected without the other.
void TGameSessionBase::connectBossBestiarySends()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TBossBestiary = zarno::bossbestiary::TBossBestiaryProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    if (const auto* pBosses = m_pBossBestiaryProtocolMessageHandler.get()) {
        QObject::connect(pBosses, &TBossBestiary::sendOpenBosstiary, pQueue, &TProtocolMessageQueue::sendOpenBosstiary);
        QObject::connect(pBosses, &TBossBestiary::sendOpenBossSlots, pQueue, &TProtocolMessageQueue::sendOpenBossSlots);
        QObject::connect(pBosses, &TBossBestiary::sendEditBossSlot, pQueue, &TProtocolMessageQueue::sendEditBossSlot);
    }
    if (const auto* pTracker = m_pBestiaryTrackerProtocolMessageHandler.get()) {
        // The bestiary tracker is a handler of its own, although its messages sit next to those of
        // the bosses.
        QObject::connect(pTracker, &zarno::cyclopedia::TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace,
            pQueue, &TProtocolMessageQueue::sendTrackBestiaryRace);
    }
}

// Carries the choices made in the imbuing dialog to the server. The request to track durations is
// connected in connectNewsHighscoresAndImbuementTrackingSends.
void TGameSessionBase::connectImbuingSends()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TImbuing = zarno::imbuing::TImbuingProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pImbuing = m_pImbuingProtocolMessageHandler.get();
    // Returns without effect if a step of the creation has not run yet. The call then has to be
    // repeated later, as nothing else makes these connections.
    if (!pImbuing || !pQueue)
        return;
    QObject::connect(pImbuing, &TImbuing::sendApplyImbuement, pQueue, &TProtocolMessageQueue::sendApplyImbuement);
    QObject::connect(
        pImbuing, &TImbuing::sendApplyClearingCharm, pQueue, &TProtocolMessageQueue::sendApplyClearingCharm);
    QObject::connect(
        pImbuing, &TImbuing::sendCloseImbuingDialog, pQueue, &TProtocolMessageQueue::sendCloseImbuingDialog);
}

// The action handler is built on the protocol handler, so the latter comes first. Both are made
// while the protocol handlers are created; connectGameActionHandlers registers the action handler
// with the router.
void TGameSessionBase::createPreyHandlers()
{
    m_pPreyProtocolMessageHandler = std::make_shared<zarno::prey::TPreyProtocolMessageHandler>(
        m_pPreyStorage, m_pPreyHuntingTaskStorage, m_pAppearanceInstanceFactory);
    m_pPreyGameActionHandler = std::make_shared<zarno::prey::TPreyGameActionHandler>(m_pPreyProtocolMessageHandler);
}

// Covers prey and hunting tasks, which share one protocol handler but have a storage each.
void TGameSessionBase::connectPreyMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TPrey = zarno::prey::TPreyProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pPrey = m_pPreyProtocolMessageHandler.get();
    if (!pPrey || !pQueue)
        return;
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedPreyTimeLeftMessage, pPrey, &TPrey::handlePreyTimeLeftMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedPreyDataMessage, pPrey, &TPrey::handlePreyDataMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedPreyPricesMessage, pPrey, &TPrey::handlePreyPricesMessage);
    // Between the NPC trade and the daily reward in the order of receivers of a balance.
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedResourceBalanceMessage, pPrey, &TPrey::handleResourceBalanceMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedShowMessageDialogMessage, pPrey,
        &TPrey::handleShowMessageDialogMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedPreyHuntingTaskBaseDataMessage, pPrey,
        &TPrey::handlePreyHuntingTaskBaseDataMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedPreyHuntingTaskDataMessage, pPrey,
        &TPrey::handlePreyHuntingTaskDataMessage);
}

// Prey and hunting task actions leave by two signals. Without this call the action handler still
// works on the protocol handler, but its requests go no further.
void TGameSessionBase::connectPreySends()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TPrey = zarno::prey::TPreyProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pPrey = m_pPreyProtocolMessageHandler.get();
    if (!pPrey || !pQueue)
        return;
    QObject::connect(pPrey, &TPrey::sendPreyAction, pQueue, &TProtocolMessageQueue::sendPreyAction);
    QObject::connect(
        pPrey, &TPrey::sendPreyHuntingTaskAction, pQueue, &TProtocolMessageQueue::sendPreyHuntingTaskAction);
}

// Order matters: the action handler takes the protocol handler and the storage. The storage comes
// from createStorages.
void TGameSessionBase::createExaltationHandlers()
{
    m_pExaltationProtocolMessageHandler
        = std::make_shared<zarno::exaltation::TExaltationProtocolMessageHandler>(m_pExaltationStorage);
    m_pExaltationGameActionHandler = std::make_shared<zarno::exaltation::TExaltationGameActionHandler>(
        m_pExaltationProtocolMessageHandler, m_pExaltationStorage);
}

// Joins the wheel itself, newly revealed gems and the balances. The handler is also registered as
// a publisher of game actions.
void TGameSessionBase::connectSkillWheelMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TSkillWheel = zarno::skillwheel::TSkillWheelProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pSkillWheel = m_pSkillWheelProtocolMessageHandler.get();
    if (!pSkillWheel || !pQueue)
        return;
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedSkillWheelMessage, pSkillWheel, &TSkillWheel::handleSkillWheelMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedGemAtelierGemRevealedMessage, pSkillWheel,
        &TSkillWheel::handleGemAtelierGemRevealedMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedResourceBalanceMessage, pSkillWheel,
        &TSkillWheel::handleResourceBalanceMessage);
}

// Joins the base data, the dialog, its results and its history to one handler that fills the
// exaltation storage.
void TGameSessionBase::connectExaltationMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TExaltation = zarno::exaltation::TExaltationProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pExaltation = m_pExaltationProtocolMessageHandler.get();
    if (!pExaltation || !pQueue)
        return;
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedResourceBalanceMessage, pExaltation,
        &TExaltation::handleResourceBalanceMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedExaltationBaseDataMessage, pExaltation,
        &TExaltation::handleExaltationBaseDataMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCloseExaltationDialogMessage, pExaltation,
        &TExaltation::handleCloseExaltationDialogMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedExaltationDialogRefreshMessage, pExaltation,
        &TExaltation::handleExaltationDialogRefreshMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedExaltationHistoryMessage, pExaltation,
        &TExaltation::handleExaltationHistoryMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedExaltationResultMessage, pExaltation,
        &TExaltation::handleExaltationResultMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedShowMessageDialogMessage, pExaltation,
        &TExaltation::handleShowMessageDialogMessage);
}

// The way back for the exaltation dialog: one signal for the actions and one for pages of the
// history.
void TGameSessionBase::connectExaltationSends()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TExaltation = zarno::exaltation::TExaltationProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pExaltation = m_pExaltationProtocolMessageHandler.get();
    if (!pExaltation || !pQueue)
        return;
    QObject::connect(
        pExaltation, &TExaltation::sendExaltationAction, pQueue, &TProtocolMessageQueue::sendExaltationAction);
    QObject::connect(pExaltation, &TExaltation::sendOpenExaltationHistory, pQueue,
        &TProtocolMessageQueue::sendOpenExaltationHistory);
}

// Joins inventory, containers, stash and depot search to one handler with a storage for each area.
void TGameSessionBase::connectContainerMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TContainer = zarno::container::TContainerProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pContainer = m_pContainerProtocolMessageHandler.get();
    if (!pContainer)
        return;
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedSetInventoryMessage, pContainer, &TContainer::handleSetInventoryMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedDeleteInventoryMessage, pContainer,
        &TContainer::handleDeleteInventoryMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedPlayerInventoryMessage, pContainer,
        &TContainer::handlePlayerInventoryMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedContainerMessage, pContainer, &TContainer::handleContainerMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCloseContainerMessage, pContainer,
        &TContainer::handleCloseContainerMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedChangeInContainerMessage, pContainer,
        &TContainer::handleChangeInContainerMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedDeleteInContainerMessage, pContainer,
        &TContainer::handleDeleteInContainerMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCreateInContainerMessage, pContainer,
        &TContainer::handleCreateInContainerMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedObjectInfoMessage, pContainer, &TContainer::handleObjectInfoMessage);
    // The stash has its own storage but arrives through the container handler like the rest.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedStashMessage, pContainer, &TContainer::handleStashMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedShowMessageDialogMessage, pContainer,
        &TContainer::handleShowMessageDialogMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedSpecialContainersAvailableMessage, pContainer,
        &TContainer::handleSpecialContainersAvailableMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedDepotSearchResultMessage, pContainer,
        &TContainer::handleDepotSearchResultMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedDepotSearchDetailListMessage, pContainer,
        &TContainer::handleDepotSearchDetailListMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCloseDepotSearchMessage, pContainer,
        &TContainer::handleCloseDepotSearchMessage);
}

// Two sources send container requests: the protocol handler for closing, going up, paging and
// object names, and the action handler for what the player does with objects. The action handler
// is younger, so this step belongs after createGameActionHandlers.
void TGameSessionBase::connectContainerSends()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TContainer = zarno::container::TContainerProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pContainer = m_pContainerProtocolMessageHandler.get();
    if (!pContainer || !pQueue)
        return;
    QObject::connect(
        pContainer, &TContainer::sendCloseContainerMessage, pQueue, &TProtocolMessageQueue::sendCloseContainer);
    QObject::connect(pContainer, &TContainer::sendUpContainerMessage, pQueue, &TProtocolMessageQueue::sendUpContainer);
    QObject::connect(
        pContainer, &TContainer::sendSeekInContainerMessage, pQueue, &TProtocolMessageQueue::sendSeekInContainer);
    // Ends the path on which the gain and waste analysis asks for the name of a used-up object.
    QObject::connect(
        pContainer, &TContainer::sendGetObjectInfoMessage, pQueue, &TProtocolMessageQueue::sendGetObjectInfo);

    using TActions = zarno::container::TContainerGameActionHandler;
    const auto* pActions = m_pContainerGameActionHandler.get();
    // Without the action handler the four connections above remain in place. A second call to add
    // the rest would double those four.
    if (!pActions)
        return;
    QObject::connect(pActions, &TActions::sendMoveObject, pQueue, &TProtocolMessageQueue::sendMoveObject);
    QObject::connect(pActions, &TActions::sendEquipObject, pQueue, &TProtocolMessageQueue::sendEquipObject);
    QObject::connect(pActions, &TActions::sendStashAction, pQueue, &TProtocolMessageQueue::sendStashAction);
    QObject::connect(pActions, &TActions::sendOpenDepotSearch, pQueue, &TProtocolMessageQueue::sendOpenDepotSearch);
    QObject::connect(pActions, &TActions::sendCloseDepotSearch, pQueue, &TProtocolMessageQueue::sendCloseDepotSearch);
    QObject::connect(pActions, &TActions::sendDepotSearchType, pQueue, &TProtocolMessageQueue::sendDepotSearchType);
    QObject::connect(
        pActions, &TActions::sendOpenParentContainer, pQueue, &TProtocolMessageQueue::sendOpenParentContainer);
    QObject::connect(
        pActions, &TActions::sendDepotSearchRetrieve, pQueue, &TProtocolMessageQueue::sendDepotSearchRetrieve);
}

// The server's answers for the market: entering, leaving, details and the offers of an item.
void TGameSessionBase::connectMarketMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TMarket = zarno::market::TMarketProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pMarket = m_pMarketProtocolMessageHandler.get();
    if (!pMarket || !pQueue)
        return;
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedMarketEnterMessage, pMarket, &TMarket::handleMarketEnterMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedMarketLeaveMessage, pMarket, &TMarket::handleMarketLeaveMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedMarketDetailMessage, pMarket, &TMarket::handleMarketDetailMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedMarketBrowseMessage, pMarket, &TMarket::handleMarketBrowseMessage);
    // The chat is connected to these texts before the market, so it shows them whether or not the
    // market uses them.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedMessageMessage, pMarket, &TMarket::handleMessageMessage);
}

// Joins categories, offers, purchases, balances and the transaction history to the store handler.
void TGameSessionBase::connectStoreMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TStore = zarno::store::TStoreProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pStore = m_pStoreProtocolMessageHandler.get();
    if (!pStore || !pQueue)
        return;
    // The store is told of a login after the game handler, thus after the session has passed
    // gameLoginSuccessful on.
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage, pStore, &TStore::handleLoginSuccessMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedStoreCategoriesMessage, pStore, &TStore::handleStoreCategoriesMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedStoreOffersMessage, pStore, &TStore::handleStoreOffersMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedRequestPurchaseDataMessage, pStore,
        &TStore::handleRequestPurchaseDataMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedCreditBalanceMessage, pStore, &TStore::handleCreditBalanceMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedUpdatingShopBalanceMessage, pStore,
        &TStore::handleUpdatingShopBalanceMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedTransactionHistoryMessage, pStore,
        &TStore::handleTransactionHistoryMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedStoreSuccessMessage, pStore, &TStore::handleStoreSuccessMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedStoreErrorMessage, pStore, &TStore::handleStoreErrorMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedSetStoreButtonDeeplinkMessage, pStore,
        &TStore::handleSetStoreButtonDeeplinkMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedStoreButtonIndicatorsMessage, pStore,
        &TStore::handleStoreButtonIndicatorsMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedOfferDescriptionMessage, pStore,
        &TStore::handleOfferDescriptionMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedTransactionDetailsMessage, pStore,
        &TStore::handleTransactionDetailsMessage);
}

// The store action handler has no connection to the queue; its requests leave through the protocol
// handler's signals joined here.
void TGameSessionBase::connectStoreSends()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TStore = zarno::store::TStoreProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pStore = m_pStoreProtocolMessageHandler.get();
    if (!pStore || !pQueue)
        return;
    QObject::connect(
        pStore, &TStore::sendRequestStoreCategories, pQueue, &TProtocolMessageQueue::sendRequestStoreCategories);
    QObject::connect(pStore, &TStore::sendRequestStoreOffers, pQueue, &TProtocolMessageQueue::sendRequestStoreOffers);
    // A doubled connection would send a purchase twice, so this method must run once per handler
    // and queue.
    QObject::connect(pStore, &TStore::sendBuyStoreOffer, pQueue, &TProtocolMessageQueue::sendBuyStoreOffer);
    QObject::connect(
        pStore, &TStore::sendOpenTransactionHistory, pQueue, &TProtocolMessageQueue::sendOpenTransactionHistory);
    QObject::connect(
        pStore, &TStore::sendGetTransactionHistory, pQueue, &TProtocolMessageQueue::sendGetTransactionHistory);
    QObject::connect(pStore, &TStore::sendTransferCurrency, pQueue, &TProtocolMessageQueue::sendTransferCurrency);
    QObject::connect(pStore, &TStore::sendStoreEvent, pQueue, &TProtocolMessageQueue::sendStoreEvent);
    QObject::connect(pStore, &TStore::sendGetOfferDescription, pQueue, &TProtocolMessageQueue::sendGetOfferDescription);
    // The two ends have different names: the handler requests details, while the queue's slot
    // opens them.
    QObject::connect(
        pStore, &TStore::sendRequestTransactionDetails, pQueue, &TProtocolMessageQueue::sendOpenTransactionDetails);
}

// Creating, accepting and cancelling offers pass through here. As with the store, a repeated call
// would send each request twice.
void TGameSessionBase::connectMarketSends()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TMarket = zarno::market::TMarketProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pMarket = m_pMarketProtocolMessageHandler.get();
    if (!pMarket || !pQueue)
        return;
    QObject::connect(pMarket, &TMarket::sendMarketLeave, pQueue, &TProtocolMessageQueue::sendMarketLeave);
    QObject::connect(pMarket, &TMarket::sendMarketBrowse, pQueue, &TProtocolMessageQueue::sendMarketBrowse);
    QObject::connect(pMarket, &TMarket::sendMarketCancel, pQueue, &TProtocolMessageQueue::sendMarketCancel);
    QObject::connect(pMarket, &TMarket::sendMarketAccept, pQueue, &TProtocolMessageQueue::sendMarketAccept);
    QObject::connect(pMarket, &TMarket::sendMarketCreate, pQueue, &TProtocolMessageQueue::sendMarketCreate);
}

// Both the quick loot itself and the settings for containers and lists go through the managed
// containers handler, which the quick loot action handler uses.
void TGameSessionBase::connectQuickLootSends()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TManaged = zarno::quickloot::TManagedContainersProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pManaged = m_pManagedContainersProtocolMessageHandler.get();
    if (!pManaged || !pQueue)
        return;
    QObject::connect(pManaged, &TManaged::sendQuickLoot, pQueue, &TProtocolMessageQueue::sendQuickLoot);
    QObject::connect(pManaged, &TManaged::sendManagedContainer, pQueue, &TProtocolMessageQueue::sendManagedContainer);
    QObject::connect(
        pManaged, &TManaged::sendQuickLootBlackWhitelist, pQueue, &TProtocolMessageQueue::sendQuickLootBlackWhitelist);
}

// Joins two handlers that share nothing; each is tested by itself, so one missing does not stop
// the other.
void TGameSessionBase::connectVipAndUnjustifiedPointsMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    using TVip = zarno::creatures::TVipProtocolMessageHandler;
    if (const auto* pVip = m_pVipProtocolMessageHandler.get()) {
        // Contacts, their online status and their groups are separate messages for one storage,
        // which also publishes game actions through the router.
        QObject::connect(pQueue, &TProtocolMessageQueue::receivedBuddyDataMessage, pVip, &TVip::handleBuddyData);
        QObject::connect(
            pQueue, &TProtocolMessageQueue::receivedBuddyStatusChangeMessage, pVip, &TVip::handleBuddyStatusChange);
        QObject::connect(
            pQueue, &TProtocolMessageQueue::receivedBuddyGroupDataMessage, pVip, &TVip::handleBuddyGroupData);
    }
    using TPoints = zarno::creatures::TUnjustifiedPointsProtocolMessageHandler;
    if (const auto* pPoints = m_pUnjustifiedPointsProtocolMessageHandler.get()) {
        QObject::connect(pQueue, &TProtocolMessageQueue::receivedUnjustifiedPointsMessage, pPoints,
            &TPoints::handleUnjustifiedPoints);
        QObject::connect(
            pQueue, &TProtocolMessageQueue::receivedPvpSituationsMessage, pPoints, &TPoints::handlePvpSituations);
    }
}

// Called from connectTrackerAndSocialMessages, so it needs no call of its own; another one would
// deliver both messages twice.
void TGameSessionBase::connectExivaOptionsMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TExiva = zarno::exivaoptions::TExivaOptionsProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pExiva = m_pExivaOptionsProtocolMessageHandler.get();
    if (!pQueue || !pExiva)
        return;
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedUpdateExivaOptionsMessage, pExiva,
        &TExiva::handleUpdateExivaOptionsMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedExivaSuppressedMessage, pExiva, &TExiva::handleExivaSuppressedMessage);
}

// The way back for changed options. The action handler passes them to this protocol handler, which
// was given to it when it was made.
void TGameSessionBase::connectExivaOptionsSends()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TExiva = zarno::exivaoptions::TExivaOptionsProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pExiva = m_pExivaOptionsProtocolMessageHandler.get();
    if (!pQueue || !pExiva)
        return;
    QObject::connect(pExiva, &TExiva::sendSetExivaOptions, pQueue, &TProtocolMessageQueue::sendSetExivaOptions);
}

// Joins the session's action handlers and publishers to the router. It comes after
// createGameActionHandlers, and after createProtocolMessageHandlers for the prey and exaltation
// handlers. The pointers are taken now, so a handler replaced later would have to be registered
// again. Registering one twice would make it act twice on each action.
void TGameSessionBase::connectGameActionHandlers()
{
    // Every action reaches the session's handlers in this order, published ones included.
    TGameActionRouter& Router = *m_pGameActionRouter;
    // The sequence of these calls is the order of delivery, from the creature handler to the
    // gather-all handler. An exception in one of them is logged by the router, and the next one
    // still gets the action.
    Router.registerGameActionHandler(m_pCreaturesGameActionHandler);
    Router.registerGameActionHandler(m_pPlayerGameActionHandler);
    Router.registerGameActionHandler(m_pGenericGameActionHandler);
    Router.registerGameActionHandler(m_pContainerGameActionHandler);
    Router.registerGameActionHandler(m_pWorldMapGameActionHandler);
    Router.registerGameActionHandler(m_pUseWithGameActionHandler);
    Router.registerGameActionHandler(m_pChatGameActionHandler);
    Router.registerGameActionHandler(m_pVipGameActionHandler);
    Router.registerGameActionHandler(m_pPlayerTradeGameActionHandler);
    Router.registerGameActionHandler(m_pStoreGameActionHandler);
    // Not made in createGameActionHandlers but in createPreyHandlers; the exaltation handler below
    // likewise comes from its own method.
    Router.registerGameActionHandler(m_pPreyGameActionHandler);
    Router.registerGameActionHandler(m_pBattleListGameActionHandler);
    Router.registerGameActionHandler(m_pDailyRewardGameActionHandler);
    Router.registerGameActionHandler(m_pQuestLogGameActionHandler);
    Router.registerGameActionHandler(m_pQuickLootGameActionHandler);
    Router.registerGameActionHandler(m_pExivaOptionsGameActionHandler);
    Router.registerGameActionHandler(m_pMarketGameActionHandler);
    Router.registerGameActionHandler(m_pExaltationGameActionHandler);
    Router.registerGameActionHandler(m_pSkillWheelGameActionHandler);
    Router.registerGameActionHandler(m_pGatherAllGameActionHandler);

    // Publishers are the sources of actions, and their order has no influence on delivery. Many
    // handlers appear in both lists, since they answer one action by publishing another. Such a
    // handler also receives what it publishes, so it must not react to an action by publishing the
    // same one again.
    Router.registerGameActionPublisher(m_pGenericGameActionHandler);
    Router.registerGameActionPublisher(m_pUseWithGameActionHandler);
    Router.registerGameActionPublisher(m_pPlayerGameActionHandler);
    Router.registerGameActionPublisher(m_pCreaturesGameActionHandler);
    // Storages and the player data can publish too: what matters is a publishGameAction signal,
    // not the role of the class.
    Router.registerGameActionPublisher(m_pVipStorage);
    Router.registerGameActionPublisher(m_pPlayerTradeGameActionHandler);
    // Protocol handlers publish when a server message calls for an action in the client, such as a
    // tutorial hint or a screenshot event.
    Router.registerGameActionPublisher(m_pPlayerProtocolMessageHandler);
    Router.registerGameActionPublisher(m_pTutorialProtocolMessageHandler);
    Router.registerGameActionPublisher(m_pChatGameActionHandler);
    Router.registerGameActionPublisher(m_pBattleListGameActionHandler);
    Router.registerGameActionPublisher(m_pDailyRewardProtocolMessageHandler);
    Router.registerGameActionPublisher(m_pDailyRewardGameActionHandler);
    Router.registerGameActionPublisher(m_pCharacterConfigurationManager);
    Router.registerGameActionPublisher(m_pQuickLootGameActionHandler);
    Router.registerGameActionPublisher(m_pExivaOptionsProtocolMessageHandler);
    Router.registerGameActionPublisher(m_pExivaOptionsGameActionHandler);
    Router.registerGameActionPublisher(m_pScreenshotProtocolMessageHandler);
    Router.registerGameActionPublisher(m_pPlayerData);
    Router.registerGameActionPublisher(m_pContainerGameActionHandler);
    Router.registerGameActionPublisher(m_pRuleViolationProtocolMessageHandler);
    Router.registerGameActionPublisher(m_pExaltationProtocolMessageHandler);
    Router.registerGameActionPublisher(m_pChatProtocolMessageHandler);
    Router.registerGameActionPublisher(m_pBossBestiaryProtocolMessageHandler);
    Router.registerGameActionPublisher(m_pWorldmapProtocolMessageHandler);
    // A render provider among the publishers. It is made in createRenderProviders, which therefore
    // also has to come before this method.
    Router.registerGameActionPublisher(m_pBattleListRenderProvider);
    Router.registerGameActionPublisher(m_pEffectStorage);
    Router.registerGameActionPublisher(m_pSkillWheelProtocolMessageHandler);
    Router.registerGameActionPublisher(m_pSkillWheelGameActionHandler);
}

// Joins spoken texts, server texts and channel events to the chat handler, which writes them into
// the channel and text storages.
void TGameSessionBase::connectChatMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TChat = zarno::chat::TChatProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pChat = m_pChatProtocolMessageHandler.get();
    if (!pChat || !pQueue)
        return;
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedTalkMessage, pChat, &TChat::handleTalkMessage);
    // First of the three receivers of server texts, ahead of the market and the rule violation
    // handler.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedMessageMessage, pChat, &TChat::handleMessageMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedOpenChannelMessage, pChat, &TChat::handleOpenChannelMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedOpenOwnChannelMessage, pChat, &TChat::handleOpenOwnChannelMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedCloseChannelMessage, pChat, &TChat::handleCloseChannelMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedChannelsMessage, pChat, &TChat::handleChannelsMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedPrivateChannelMessage, pChat, &TChat::handlePrivateChannelMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedChannelEventMessage, pChat, &TChat::handleChannelEventMessage);
}

// Outgoing chat comes from the action handler, not from the protocol handler as in the store or
// the market. The step therefore needs createGameActionHandlers.
void TGameSessionBase::connectChatSends()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TChatActions = zarno::chat::TChatGameActionHandler;
    const auto* pActions = m_pChatGameActionHandler.get();
    const auto* pQueue = m_pProtocolMessageQueue.get();
    if (!pActions || !pQueue)
        return;
    QObject::connect(pActions, &TChatActions::sendGetChanneList, pQueue, &TProtocolMessageQueue::sendGetChanneList);
    QObject::connect(pActions, &TChatActions::sendJoinChannel, pQueue, &TProtocolMessageQueue::sendJoinChannel);
    QObject::connect(pActions, &TChatActions::sendOpenChannel, pQueue, &TProtocolMessageQueue::sendOpenChannel);
    QObject::connect(pActions, &TChatActions::sendPrivateChannel, pQueue, &TProtocolMessageQueue::sendPrivateChannel);
    QObject::connect(
        pActions, &TChatActions::sendCloseNPCChannel, pQueue, &TProtocolMessageQueue::sendCloseNPCChannel);
    QObject::connect(pActions, &TChatActions::sendLeaveChannel, pQueue, &TProtocolMessageQueue::sendLeaveChannel);
    QObject::connect(
        pActions, &TChatActions::sendInviteToChannel, pQueue, &TProtocolMessageQueue::sendInviteToChannel);
    QObject::connect(
        pActions, &TChatActions::sendExcludeFromChannel, pQueue, &TProtocolMessageQueue::sendExcludeFromChannel);
    QObject::connect(pActions, &TChatActions::sendGuildMessage, pQueue, &TProtocolMessageQueue::sendGuildMessage);
    QObject::connect(pActions, &TChatActions::sendTalkMessage, pQueue, &TProtocolMessageQueue::sendTalkMessage);
}

// Additions, removals, edits and groups leave directly from the action handler. The changed list
// comes back as messages for the VIP protocol handler.
void TGameSessionBase::connectVipSends()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TVipActions = zarno::creatures::TVipGameActionHandler;
    const auto* pActions = m_pVipGameActionHandler.get();
    const auto* pQueue = m_pProtocolMessageQueue.get();
    if (!pActions || !pQueue)
        return;
    QObject::connect(pActions, &TVipActions::sendAddBuddy, pQueue, &TProtocolMessageQueue::sendAddBuddy);
    QObject::connect(pActions, &TVipActions::sendRemoveBuddy, pQueue, &TProtocolMessageQueue::sendRemoveBuddy);
    QObject::connect(pActions, &TVipActions::sendEditBuddy, pQueue, &TProtocolMessageQueue::sendEditBuddy);
    QObject::connect(pActions, &TVipActions::sendBuddyGroup, pQueue, &TProtocolMessageQueue::sendBuddyGroup);
}

// Attack, follow, look, inspection and the party actions leave from the creature action handler.
// It has to exist already; otherwise the method returns without connecting anything.
void TGameSessionBase::connectCreatureSends()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TCreatureActions = zarno::creatures::TCreaturesGameActionHandler;
    const auto* pActions = m_pCreaturesGameActionHandler.get();
    const auto* pQueue = m_pProtocolMessageQueue.get();
    if (!pActions || !pQueue)
        return;
    QObject::connect(pActions, &TCreatureActions::sendAttack, pQueue, &TProtocolMessageQueue::sendAttack);
    QObject::connect(pActions, &TCreatureActions::sendFollow, pQueue, &TProtocolMessageQueue::sendFollow);
    QObject::connect(
        pActions, &TCreatureActions::sendLookAtCreature, pQueue, &TProtocolMessageQueue::sendLookAtCreature);
    QObject::connect(pActions, &TCreatureActions::sendInspectPlayer, pQueue, &TProtocolMessageQueue::sendInspectPlayer);
    QObject::connect(pActions, &TCreatureActions::sendInviteToParty, pQueue, &TProtocolMessageQueue::sendInviteToParty);
    QObject::connect(pActions, &TCreatureActions::sendJoinParty, pQueue, &TProtocolMessageQueue::sendJoinParty);
    QObject::connect(
        pActions, &TCreatureActions::sendRevokeInvitation, pQueue, &TProtocolMessageQueue::sendRevokeInvitation);
    QObject::connect(
        pActions, &TCreatureActions::sendPassLeadership, pQueue, &TProtocolMessageQueue::sendPassLeadership);
    QObject::connect(pActions, &TCreatureActions::sendLeaveParty, pQueue, &TProtocolMessageQueue::sendLeaveParty);
    QObject::connect(
        pActions, &TCreatureActions::sendShareExperience, pQueue, &TProtocolMessageQueue::sendShareExperience);
    QObject::connect(pActions, &TCreatureActions::sendGreet, pQueue, &TProtocolMessageQueue::sendGreet);
    QObject::connect(
        pActions, &TCreatureActions::sendJoinAggression, pQueue, &TProtocolMessageQueue::sendJoinAggression);
}

// Connected first of the handler groups. The effect handler writes into the effect and sound
// storages, and the frame preparation shows the result.
void TGameSessionBase::connectEffectMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TEffects = zarno::effects::TEffectProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pEffects = m_pEffectProtocolMessageHandler.get();
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedGraphicalEffectsMessage, pEffects,
        &TEffects::handleGraphicalEffectsMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedRemoveGraphicalEffectMessage, pEffects,
        &TEffects::handleRemoveGraphicalEffectMessage);
}

// Joins the records that build and change the map to one handler, in the order the queue emits
// them. They describe changes to the map as it stands, so no second connection may be made: a
// created object would be added twice.
void TGameSessionBase::connectWorldMapMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TMap = zarno::worldmap::TWorldmapProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pMap = m_pWorldmapProtocolMessageHandler.get();
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedFullMapMessage, pMap, &TMap::handleFullMapMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedLeftColumnMessage, pMap, &TMap::handleLeftColumnMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedRightColumnMessage, pMap, &TMap::handleRightColumnMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedTopRowMessage, pMap, &TMap::handleTopRowMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedBottomRowMessage, pMap, &TMap::handleBottomRowMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedTopFloorMessage, pMap, &TMap::handleTopFloorMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedBottomFloorMessage, pMap, &TMap::handleBottomFloorMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedFieldDataMessage, pMap, &TMap::handleFieldDataMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCreateOnMapMessage, pMap, &TMap::handleCreateOnMapMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedChangeOnMapMessage, pMap, &TMap::handleChangeOnMapMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedDeleteOnMapMessage, pMap, &TMap::handleDeleteOnMapMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedAmbientLightMessage, pMap, &TMap::handleAmbientLightMessage);
    // Time and ambient light are handled with the map, since the handler holds the ambient light
    // storage.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedZarnoTimeMessage, pMap, &TMap::handleZarnoTimeMessage);
}

// Joins the messages about single creatures. Creatures inside map records take another way: the
// world-map handler holds this handler and can pass them to it.
void TGameSessionBase::connectCreatureMessages()
{
    using zarno::protocol::TProtocolMessageQueue;
    using TCreatures = zarno::creatures::TCreatureProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    auto* pCreatures = m_pCreatureProtocolMessageHandler.get();
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedMoveCreatureMessage, pCreatures,
        &TCreatures::handleMoveCreatureMessage);
    // The first handler to see the login, before the player handler and before the game handler
    // has set the speed constants.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage, pCreatures,
        &TCreatures::handleLoginSuccessMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedSessionDumpStartMessage, pCreatures,
        &TCreatures::handleSessionDumpStartMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCreatureUpdateMessage, pCreatures,
        &TCreatures::handleCreatureUpdateMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCreatureOutfitMessage, pCreatures,
        &TCreatures::handleCreatureOutfitMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCreatureHealthMessage, pCreatures,
        &TCreatures::handleCreatureHealthMessage);
    // The player handler is connected to the same message later, so the creature on the map has
    // its new speed by then.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCreatureSpeedMessage, pCreatures,
        &TCreatures::handleCreatureSpeedMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCreatureSkullMessage, pCreatures,
        &TCreatures::handleCreatureSkullMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCreaturePartyMessage, pCreatures,
        &TCreatures::handleCreaturePartyMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedInspectionStateMessage, pCreatures,
        &TCreatures::handleInspectionStateMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCreatureUnpassMessage, pCreatures,
        &TCreatures::handleCreatureUnpassMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCreatureMarksMessage, pCreatures,
        &TCreatures::handleCreatureMarksMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCreatureDataMessage, pCreatures,
        &TCreatures::handleCreatureDataMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedCreatureLightMessage, pCreatures,
        &TCreatures::handleCreatureLightMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedClearTargetMessage, pCreatures, &TCreatures::handleClearTargetMessage);
}

} // namespace zarno::game
