/*
 * Sets up a game session for tests that needs no more than a clock from outside and can record
 * which handlers a message or game action reaches. When a receiver log is given, the session's
 * handlers are swapped for subclasses that write their name to that one shared log, so the log
 * shows the receivers in the order they were called. Protocol handlers are swapped just before
 * they are connected, game-action handlers just after the base class has created its own. Without
 * a log the session keeps the handlers of the base class.
 */
#include "TTestGameSession.h"

#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "chat/TChatProtocolMessageHandler.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "worldmap/TCreatureProtocolMessageHandler.h"
#include "creatures/TCreatureStorage.h"
#include "worldmap/TCreaturesGameActionHandler.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "dailyreward/TDailyRewardProtocolMessageHandler.h"
#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "actionhandlers/handlers/TGatherAllGameActionHandler.h"
#include "actionhandlers/handlers/TGenericGameActionHandler.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "news/TNewsProtocolMessageHandler.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"

namespace gametest {

namespace {

using namespace zarno::protobuf::protocol;

// What every recording handler adds to the handler it stands in for: the log it writes its name to.
struct TLogging
{
    // Can be const because it changes the log pointed to, not the pointer. pLog is null until
    // recording sets it, so a handler must not log from its constructor.
    void log(const char* Name) const { pLog->push_back(Name); }
    std::shared_ptr<TReceiverLog> pLog;
};

// Builds the handler from the forwarded arguments and attaches the log afterwards, which lets the
// subclasses inherit their constructors unchanged. Every handler made with the same pLog writes to
// the same list. The result converts to the base class pointer that the session's members hold.
template <typename THandler, typename... TArgs>
std::shared_ptr<THandler> recording(const std::shared_ptr<TReceiverLog>& pLog, TArgs&&... Args)
{
    auto pHandler = std::make_shared<THandler>(std::forward<TArgs>(Args)...);
    pHandler->pLog = pLog;
    return pHandler;
}

// These overrides replace the base class's work: the message is noted and dropped, so the creature
// storage is not updated from it. Messages that are not overridden still run the base class's
// code. The same pattern holds for the protocol handlers below, apart from the game handler's
// login.
class TRecordingCreatureHandler : public zarno::creatures::TCreatureProtocolMessageHandler, public TLogging
{
public:
    using TCreatureProtocolMessageHandler::TCreatureProtocolMessageHandler;
    void handleLoginSuccessMessage(GameserverMessageLoginSuccess) override { log("creature"); }
    void handleSessionDumpStartMessage(GameserverMessageSessionDumpStart) override { log("creature"); }
    void handleCreatureSpeedMessage(GameserverMessageCreatureSpeed) override { log("creature"); }
};

// Shares the login and creature speed messages with the creature handler, so one speed message can
// leave both "creature" and "player" in the log.
class TRecordingPlayerHandler : public zarno::game::TPlayerProtocolMessageHandler, public TLogging
{
public:
    using TPlayerProtocolMessageHandler::TPlayerProtocolMessageHandler;
    void handlePlayerDataCurrentMessage(GameserverMessagePlayerDataCurrent) override { log("player"); }
    void handleLoginSuccessMessage(GameserverMessageLoginSuccess) override { log("player"); }
    void handleCreatureSpeedMessage(GameserverMessageCreatureSpeed) override { log("player"); }
    void handleResourceBalanceMessage(GameserverMessageResourceBalance) override { log("player"); }
};

// Also does the game handler's own work, so the session still hears of the login.
class TRecordingGameHandler : public zarno::game::TGameProtocolMessageHandler, public TLogging
{
public:
    using TGameProtocolMessageHandler::TGameProtocolMessageHandler;
    void handleLoginSuccessMessage(GameserverMessageLoginSuccess Message) override
    {
        // Logged before the base call, so "game" stands ahead of whatever that call sets off.
        log("game");
        TGameProtocolMessageHandler::handleLoginSuccessMessage(std::move(Message));
    }
    // Unlike the login, this message isn't passed on to the base class.
    void handleSessionDumpStartMessage(GameserverMessageSessionDumpStart) override { log("game"); }
};

class TRecordingStoreHandler : public zarno::store::TStoreProtocolMessageHandler, public TLogging
{
public:
    using TStoreProtocolMessageHandler::TStoreProtocolMessageHandler;
    // Login has five recorders in total: creature, player, game, store and news.
    void handleLoginSuccessMessage(GameserverMessageLoginSuccess) override { log("store"); }
};

// Inherits no constructor, since it is built without arguments.
class TRecordingNewsHandler : public zarno::news::TNewsProtocolMessageHandler, public TLogging
{
public:
    void handleLoginSuccessMessage(GameserverMessageLoginSuccess) override { log("news"); }
};

class TRecordingChatHandler : public zarno::chat::TChatProtocolMessageHandler, public TLogging
{
public:
    using TChatProtocolMessageHandler::TChatProtocolMessageHandler;
    // One of three recorders for this message, with market and rule violation. A test can read
    // from the log which of them got it and in which order.
    void handleMessageMessage(GameserverMessageMessage) override { log("chat"); }
};

class TRecordingMarketHandler : public zarno::market::TMarketProtocolMessageHandler, public TLogging
{
public:
    using TMarketProtocolMessageHandler::TMarketProtocolMessageHandler;
    void handleMessageMessage(GameserverMessageMessage) override { log("market"); }
};

class TRecordingRuleViolationHandler : public zarno::reporting::TRuleViolationProtocolMessageHandler, public TLogging
{
public:
    using TRuleViolationProtocolMessageHandler::TRuleViolationProtocolMessageHandler;
    void handleMessageMessage(GameserverMessageMessage) override { log("rule violation"); }
};

class TRecordingNPCTradeHandler : public zarno::trade::TNPCTradeProtocolMessageHandler, public TLogging
{
public:
    using TNPCTradeProtocolMessageHandler::TNPCTradeProtocolMessageHandler;
    // The resource balance has seven recorders: player, NPC trade, prey, daily reward, cyclopedia,
    // exaltation and skill wheel. A new one needs a name of its own, or the log can't tell it from
    // the others.
    void handleResourceBalanceMessage(GameserverMessageResourceBalance) override { log("NPC trade"); }
};

class TRecordingPreyHandler : public zarno::prey::TPreyProtocolMessageHandler, public TLogging
{
public:
    using TPreyProtocolMessageHandler::TPreyProtocolMessageHandler;
    void handleResourceBalanceMessage(GameserverMessageResourceBalance) override { log("prey"); }
    // The message dialog has six recorders: prey, daily reward, exaltation, container, imbuing and
    // boss bestiary.
    void handleShowMessageDialogMessage(GameserverMessageShowMessageDialog) override { log("prey"); }
};

// Logs both the balance and the dialog under one name, so the log tells the receiver but not the
// kind of message.
class TRecordingDailyRewardHandler : public zarno::dailyreward::TDailyRewardProtocolMessageHandler, public TLogging
{
public:
    using TDailyRewardProtocolMessageHandler::TDailyRewardProtocolMessageHandler;
    void handleResourceBalanceMessage(GameserverMessageResourceBalance) override { log("daily reward"); }
    void handleShowMessageDialogMessage(GameserverMessageShowMessageDialog) override { log("daily reward"); }
};

class TRecordingCyclopediaHandler : public zarno::cyclopedia::TCyclopediaProtocolMessageHandler, public TLogging
{
public:
    using TCyclopediaProtocolMessageHandler::TCyclopediaProtocolMessageHandler;
    void handleResourceBalanceMessage(GameserverMessageResourceBalance) override { log("cyclopedia"); }
};

class TRecordingExaltationHandler : public zarno::exaltation::TExaltationProtocolMessageHandler, public TLogging
{
public:
    using TExaltationProtocolMessageHandler::TExaltationProtocolMessageHandler;
    void handleResourceBalanceMessage(GameserverMessageResourceBalance) override { log("exaltation"); }
    void handleShowMessageDialogMessage(GameserverMessageShowMessageDialog) override { log("exaltation"); }
};

class TRecordingSkillWheelHandler : public zarno::skillwheel::TSkillWheelProtocolMessageHandler, public TLogging
{
public:
    using TSkillWheelProtocolMessageHandler::TSkillWheelProtocolMessageHandler;
    void handleResourceBalanceMessage(GameserverMessageResourceBalance) override { log("skill wheel"); }
};

class TRecordingContainerHandler : public zarno::container::TContainerProtocolMessageHandler, public TLogging
{
public:
    using TContainerProtocolMessageHandler::TContainerProtocolMessageHandler;
    void handleShowMessageDialogMessage(GameserverMessageShowMessageDialog) override { log("container"); }
};

class TRecordingImbuingHandler : public zarno::imbuing::TImbuingProtocolMessageHandler, public TLogging
{
public:
    using TImbuingProtocolMessageHandler::TImbuingProtocolMessageHandler;
    void handleShowMessageDialogMessage(GameserverMessageShowMessageDialog) override { log("imbuing"); }
};

class TRecordingBossBestiaryHandler : public zarno::bossbestiary::TBossBestiaryProtocolMessageHandler, public TLogging
{
public:
    using TBossBestiaryProtocolMessageHandler::TBossBestiaryProtocolMessageHandler;
    void handleShowMessageDialogMessage(GameserverMessageShowMessageDialog) override { log("boss bestiary"); }
};

// The game-action handlers log every action they are handed and then do their own work.
class TRecordingCreaturesActions : public zarno::creatures::TCreaturesGameActionHandler, public TLogging
{
public:
    using TCreaturesGameActionHandler::TCreaturesGameActionHandler;
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction) override
    {
        // Logged first, so the entry comes before those of other handlers that the base call may
        // reach. The action is moved into that call and can't be used after it.
        log("creatures");
        TCreaturesGameActionHandler::handleGameAction(std::move(pGameAction));
    }
};

class TRecordingGenericActions : public zarno::input::TGenericGameActionHandler, public TLogging
{
public:
    using TGenericGameActionHandler::TGenericGameActionHandler;
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction) override
    {
        log("generic");
        TGenericGameActionHandler::handleGameAction(std::move(pGameAction));
    }
};

class TRecordingGatherAllActions : public zarno::input::TGatherAllGameActionHandler, public TLogging
{
public:
    using TGatherAllGameActionHandler::TGatherAllGameActionHandler;
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction) override
    {
        log("gather all");
        TGatherAllGameActionHandler::handleGameAction(std::move(pGameAction));
    }
};

} // namespace

// The base class gets null for eleven of its twelve arguments; only the clock is real. The log may
// be null too, and that is what turns recording off.
TTestGameSession::TTestGameSession(
    std::shared_ptr<::shared::IClockService> pClockService, std::shared_ptr<TReceiverLog> pReceiverLog)
    : zarno::game::TGameSessionBase(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, std::move(pClockService),
        nullptr, nullptr, nullptr, nullptr, nullptr)
    , m_pReceiverLog(std::move(pReceiverLog))
{
}

// The order matters. Storages come before handlers, because the recording handlers are built from
// them, and each group of handlers is created before it is connected. The game-action handlers
// come last, since one of them takes a protocol message handler as its argument.
void TTestGameSession::initialize(const std::shared_ptr<zarno::game::TGameSessionMetaInfo>& pMetaInfo)
{
    zarno::game::TGameSessionBase::initialize(pMetaInfo);
    createStorages(pMetaInfo);
    createProtocolMessageHandlers();
    connectProtocolMessageHandlers();
    createRenderProviders();
    createSoundProviders();
    createGameActionHandlers();
    connectGameActionHandlers();
}

// Makes the creature the session's player. The storage learns the player's id before the creature
// is added, so it can already recognise it on arrival, and the added signal goes out only once the
// creature is stored. pCreature must not be null, and m_pCreatureStorage has to be set.
void TTestGameSession::addPlayerCreature(const std::shared_ptr<zarno::creatures::TCreature>& pCreature)
{
    m_pCreatureStorage->setPlayerID(pCreature->getID());
    m_pCreatureStorage->addCreature(pCreature);
    m_pCreatureStorage->emitPlayerAdded(pCreature);
}

void TTestGameSession::connectProtocolMessageHandlers()
{
    // A null log skips the whole swap.
    if (const auto& pLog = m_pReceiverLog) {
        const auto& pClock = m_pClockService;
        // Each assignment lets go of the handler the member held before. Swapping has to happen
        // ahead of the base call at the end, so that the recorders are the ones in place when the
        // connections are made. The nulls passed here and below are never touched by the
        // overrides, which only log; a message without an override runs the base class's code with
        // them.
        m_pCreatureProtocolMessageHandler
            = recording<TRecordingCreatureHandler>(pLog, m_pWorldMapStorage, m_pCreatureStorage, nullptr, pClock);
        m_pPlayerProtocolMessageHandler = recording<TRecordingPlayerHandler>(
            pLog, m_pPlayerData, m_pCreatureStorage, m_pCooldownStorage, m_pOutfitDialogStorage, pClock, false);
        m_pGameProtocolMessageHandler
            = recording<TRecordingGameHandler>(pLog, m_pCreatureMovementSpeedCalculator, nullptr, pClock, nullptr);
        m_pStoreProtocolMessageHandler = recording<TRecordingStoreHandler>(pLog, m_pStoreStorage, m_pMarketStorage);
        m_pNewsProtocolMessageHandler = recording<TRecordingNewsHandler>(pLog);
        // The arguments follow the constructors of the base handlers, so a change to one of those
        // has to be repeated in its call here.
        m_pChatProtocolMessageHandler = recording<TRecordingChatHandler>(pLog, nullptr, m_pEffectStorage,
            m_pTextStorage, m_pChatChannelStorage, pClock, nullptr, nullptr, m_pPlayerCreature);
        m_pMarketProtocolMessageHandler = recording<TRecordingMarketHandler>(pLog, m_pMarketStorage);
        // This handler gets a context helper of its own, not one shared with the generic
        // game-action handler below.
        m_pRuleViolationProtocolMessageHandler = recording<TRecordingRuleViolationHandler>(
            pLog, std::make_shared<zarno::protocol::TGameActionContextHelper>());
        m_pNPCTradeProtocolMessageHandler
            = recording<TRecordingNPCTradeHandler>(pLog, m_pNPCTradeStorage, nullptr, pClock);
        m_pPreyProtocolMessageHandler
            = recording<TRecordingPreyHandler>(pLog, m_pPreyStorage, m_pPreyHuntingTaskStorage, nullptr);
        m_pDailyRewardProtocolMessageHandler = recording<TRecordingDailyRewardHandler>(
            pLog, m_pDailyRewardStorage, nullptr, m_pObjectAppearanceInstanceInfoStorage);
        // Without the client's appearances the session makes no cyclopedia handler of its own.
        m_pCyclopediaProtocolMessageHandler = recording<TRecordingCyclopediaHandler>(pLog, nullptr, pClock, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, m_pPartyHuntStorage, m_pMonsterRaceStorage,
            m_pMonsterBonusEffectStorage, m_pCyclopediaMapStorage, m_pCharacterInfoStorage, m_pHousesStorage, nullptr);
        m_pExaltationProtocolMessageHandler = recording<TRecordingExaltationHandler>(pLog, m_pExaltationStorage);
        m_pSkillWheelProtocolMessageHandler
            = recording<TRecordingSkillWheelHandler>(pLog, nullptr, m_pCreatureStorage, m_pCharacterInfoStorage);
        m_pContainerProtocolMessageHandler
            = recording<TRecordingContainerHandler>(pLog, m_pContainerStorage, m_pStashStorage, m_pObjectCountStorage,
                m_pDepotSearchDetailListStorage, m_pObjectAppearanceInstanceInfoStorage, nullptr, pClock);
        m_pImbuingProtocolMessageHandler = recording<TRecordingImbuingHandler>(
            pLog, m_pImbuingStorage, m_pImbuementDurationsStorage, nullptr, pClock);
        m_pBossBestiaryProtocolMessageHandler = recording<TRecordingBossBestiaryHandler>(
            pLog, m_pMonsterRaceStorage, m_pBossTrackerStorage, m_pBosstiaryStorage);
    }
    // Runs with or without a log, and connects the recorders in the first case and the session's
    // usual handlers in the second.
    zarno::game::TGameSessionBase::connectProtocolMessageHandlers();
}

void TTestGameSession::createGameActionHandlers()
{
    // Here the base call comes first, the other way round from connectProtocolMessageHandlers:
    // this method is the one that creates the handlers, so a recorder put in earlier could be
    // overwritten.
    zarno::game::TGameSessionBase::createGameActionHandlers();
    if (const auto& pLog = m_pReceiverLog) {
        // These recorders still do the real work, so what they are built with matters beyond
        // logging: an action that reaches the base class runs with the nulls given here.
        m_pCreaturesGameActionHandler
            = recording<TRecordingCreaturesActions>(pLog, m_pCreatureStorage, nullptr, nullptr, nullptr);
        m_pGenericGameActionHandler = recording<TRecordingGenericActions>(pLog, m_pContainerStorage,
            std::make_shared<zarno::protocol::TGameActionContextHelper>(), nullptr, m_pCharacterConfigurationManager,
            nullptr);
        // Takes the gather-all protocol handler as the session made it, because that one is not
        // swapped for a recorder. It has to exist by now, which the order in initialize sees to.
        m_pGatherAllGameActionHandler = recording<TRecordingGatherAllActions>(pLog, m_pGatherAllProtocolMessageHandler);
    }
}

} // namespace gametest
