/*
 * These tests feed hand-built actions to a TGenericGameActionHandler and check what comes out:
 * protobuf messages and follow-up actions emitted as Qt signals, changed client options, written
 * files and log text. Handler and receivers share one thread, so signals arrive during the call
 * and results can be checked right after it. The fixture's handler works on a container storage
 * and an options object that the tests also hold, which lets them prepare state beforehand and
 * read it back. Its last two collaborators are null, so the tests for resetting the hunting
 * session and for saving files build their own handler.
 */
#include "config/EClientOption.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "container/TContainer.h"
#include "container/TContainerStorage.h"
#include "cyclopedia/analysers/TDamageInputStorage.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/objects/TGameActionBrowseField.h"
#include "gameactions/actions/objects/TGameActionLook.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionMoveUp.h"
#include "gameactions/actions/objects/TGameActionOpen.h"
#include "gameactions/actions/objects/TGameActionOpenInNewWindow.h"
#include "gameactions/actions/client/TGameActionQuitGame.h"
#include "gameactions/actions/features/TGameActionRequestResourceBalance.h"
#include "gameactions/actions/client/TGameActionSaveTextToFile.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionSmartClick.h"
#include "gameactions/actions/objects/TGameActionUnwrap.h"
#include "gameactions/actions/objects/TGameActionUse.h"
#include "gameactions/actions/objects/TGameActionWrap.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "actionhandlers/handlers/TGenericGameActionHandler.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/TLogCapture.h"
#include "support/TTemporaryBaseDirectory.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/actions/client/TGameActionSaveJsonDocumentToFile.h"
#include <QJsonObject>

namespace {

using namespace zarno::input;
using zarno::protobuf::protocol::GameclientMessageUseObject;
using zarno::worldmap::TWorldMapCoordinate;

class GenericGameActionHandlerTest : public ::testing::Test
{
protected:
    // QSignalSpy stores signal arguments as QVariant, so the pointer type has to be known to the
    // meta type system before a spy on publishGameAction can record it. Registering again for each
    // test just yields the same type id.
    GenericGameActionHandlerTest() { qRegisterMetaType<std::shared_ptr<IGameAction>>(); }

    void handle(const std::shared_ptr<IGameAction>& pAction) { Handler.handleGameAction(pAction); }

    // Runs the actions in order and returns every use message emitted meanwhile, in order of
    // emission. An action that emits nothing leaves no gap, so callers must check the size before
    // they match messages to actions by index.
    std::vector<GameclientMessageUseObject> usesOf(const std::vector<std::shared_ptr<IGameAction>>& Actions)
    {
        std::vector<GameclientMessageUseObject> Messages;
        const auto Connection = QObject::connect(&Handler, &TGenericGameActionHandler::sendUseObject,
            [&Messages](GameclientMessageUseObject Message) { Messages.push_back(Message); });
        for (const auto& pAction : Actions) {
            handle(pAction);
        }
        // The lambda refers to the local vector while Handler lives on as a fixture member.
        // Without the disconnect, a later use action would write into a destroyed vector.
        QObject::disconnect(Connection);
        return Messages;
    }

    bool option(zarno::config::EClientOption Id) const { return pOptions->getBoolOption(Id); }

    std::shared_ptr<IGameActionContext> pInContainer3 = std::make_shared<TLocationContainerWithSlotGameActionContext>(3, 7);
    std::shared_ptr<IGameActionContext> pOnMap = std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
        TWorldMapCoordinate(32000, 31000, 7), 2);
    std::shared_ptr<IGameActionContext> pObject = std::make_shared<TObjectApperanceTypeGameActionContext>(3031);
    std::shared_ptr<zarno::container::TContainerStorage> pContainers
        = std::make_shared<zarno::container::TContainerStorage>();
    std::shared_ptr<zarno::config::TClientOptions> pOptions = std::make_shared<zarno::config::TClientOptions>();
    // Members are initialised in the order of declaration, and this initialiser copies pContainers
    // and pOptions. Both must therefore stay declared above Handler.
    TGenericGameActionHandler Handler { pContainers, std::make_shared<zarno::protocol::TGameActionContextHelper>(),
        pOptions, nullptr, nullptr };
};

TEST_F(GenericGameActionHandlerTest, UseAndOpenSendTheirContainerIds)
{
    // Ids 0, 1 and 3 are taken, which makes 2 the lowest free one. The gap lets the test tell a
    // search for a free id, expected to give 2, from simply taking the number of containers or the
    // highest id plus one, which would give 3 or 4.
    for (const quint8 ContainerId : { 0, 1, 3 }) {
        pContainers->addOrReplaceContainer(
            std::make_shared<zarno::container::TContainer>(zarno::container::TContainer::TProperties { ContainerId }));
    }
    const auto Messages = usesOf({ std::make_shared<TGameActionOpen>(pInContainer3, pObject),
        std::make_shared<TGameActionOpen>(pOnMap, pObject), std::make_shared<TGameActionOpenInNewWindow>(pOnMap, pObject),
        std::make_shared<TGameActionUse>(pInContainer3, pObject), std::make_shared<TGameActionUse>(pOnMap, pObject) });
    ASSERT_EQ(Messages.size(), 5u);
    // Opening from inside container 3 reuses the id of that container, whereas opening from the
    // map gives 0 even though a container 0 is already stored. Only the open in a new window looks
    // for a free id.
    EXPECT_EQ(Messages[0].container_id(), 3u);
    EXPECT_EQ(Messages[1].container_id(), 0u);
    EXPECT_EQ(Messages[2].container_id(), 2u);
    // A plain use carries 255 wherever the object lies; the source container 3 shows up in the
    // position only, not in this field.
    EXPECT_EQ(Messages[3].container_id(), 255u);
    EXPECT_EQ(Messages[4].container_id(), 255u);
    // Position and identifier come from the contexts.
    EXPECT_EQ(Messages[0].position().container().container_id(), 3u);
    EXPECT_EQ(Messages[0].position().container().slot(), 7u);
    EXPECT_TRUE(Messages[1].position().has_worldmap());
    EXPECT_TRUE(Messages[1].has_object());
}

TEST_F(GenericGameActionHandlerTest, WrapAndUnwrapSendTheSameToggle)
{
    std::vector<std::string> Sent;
    QObject::connect(&Handler, &TGenericGameActionHandler::sendToggleWrapState,
        [&Sent](zarno::protobuf::protocol::GameclientMessageToggleWrapState Message) {
            // Generated protobuf messages have no equality operator, so the serialised bytes are
            // kept. Comparing them covers all fields at once.
            Sent.push_back(Message.SerializeAsString());
        });
    handle(std::make_shared<TGameActionWrap>(pOnMap, pObject));
    handle(std::make_shared<TGameActionUnwrap>(pOnMap, pObject));
    ASSERT_EQ(Sent.size(), 2u);
    EXPECT_EQ(Sent[0], Sent[1]);
    // Two messages without any field set would also be equal, so this makes sure that something
    // was filled in.
    EXPECT_FALSE(Sent[0].empty());
}

TEST_F(GenericGameActionHandlerTest, CreatureHudsCycleThroughFourStates)
{
    using namespace zarno::config;
    // A switch takes part in the cycle only if its kind has at least one thing to show. One show
    // option for each kind is set explicitly, so the cycle doesn't depend on the defaults.
    pOptions->setBoolOption(playerShowMana, true);
    pOptions->setBoolOption(creatureShowName, true);
    pOptions->setBoolOption(playerHudEnabled, true);
    pOptions->setBoolOption(creatureHudEnabled, true);
    // Each pair is player switch, then creature switch, as expected after one more toggle.
    // Starting from both on, the steps are: player off, then swapped, then both off, then both on
    // again. The order matters because every toggle starts from the state the previous one left.
    const std::pair<bool, bool> Expected[] = { { false, true }, { true, false }, { false, false }, { true, true } };
    for (const auto& State : Expected) {
        handle(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_ToggleCreatureHudsVisible));
        EXPECT_EQ(std::make_pair(option(playerHudEnabled), option(creatureHudEnabled)), State);
    }

    // Nothing to show on either kind: nothing changes.
    for (const auto Id : { playerShowName, playerShowHealth, playerShowMana, playerShowMarks, creatureShowName,
             creatureShowHealth, creatureShowMarks, creatueShowNpcIcon }) {
        pOptions->setBoolOption(Id, false);
    }
    handle(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_ToggleCreatureHudsVisible));
    // The cycle above ended with both switches on, so finding them on here means that the toggle
    // left them alone.
    EXPECT_TRUE(option(playerHudEnabled));
    EXPECT_TRUE(option(creatureHudEnabled));

    // Only the creatures have something to show: only their switch flips.
    pOptions->setBoolOption(creatueShowNpcIcon, true);
    handle(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_ToggleCreatureHudsVisible));
    EXPECT_TRUE(option(playerHudEnabled));
    EXPECT_FALSE(option(creatureHudEnabled));
}

TEST_F(GenericGameActionHandlerTest, SoundMutesAndRestores)
{
    using namespace zarno::config;
    const auto Toggle = std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_ToggleSound);
    pOptions->setIntOption(soundMasterVolume, 40);
    // The stored volume differs from the current one on purpose. Muting must replace 70 with 40;
    // if the old value were kept, the second toggle would bring back 70 instead of 40.
    pOptions->setIntOption(soundMasterVolumeOld, 70);
    handle(Toggle);
    EXPECT_EQ(pOptions->getIntOption(soundMasterVolume), 0);
    EXPECT_EQ(pOptions->getIntOption(soundMasterVolumeOld), 40);
    handle(Toggle);
    EXPECT_EQ(pOptions->getIntOption(soundMasterVolume), 40);

    // With both values at 0 there is no volume to go back to, so the toggle has to leave the sound
    // at 0 and not invent a level.
    pOptions->setIntOption(soundMasterVolume, 0);
    pOptions->setIntOption(soundMasterVolumeOld, 0);
    handle(Toggle);
    EXPECT_EQ(pOptions->getIntOption(soundMasterVolume), 0);
}

TEST_F(GenericGameActionHandlerTest, FullScreenTwiceRestoresTheWindowOptions)
{
    zarno::config::TClientWindowOptions Window;
    Window.screenName = QStringLiteral("DP-2");
    Window.geometry = QRect(40, 30, 1280, 720);
    Window.isMaximized = true;
    pOptions->setClientWindowOptions(Window);
    // The spy is created after the options were set up, so that change isn't counted. The count of
    // 2 at the end then means exactly one notification for each toggle.
    QSignalSpy Changed(pOptions.get(), &zarno::config::TClientOptions::clientWindowOptionsChanged);

    handle(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_ToggleFullscreen));
    // The expected value is a copy with one flag changed, and the whole structure is compared.
    // Screen name, geometry and the maximised flag must therefore survive going full screen, or
    // the second toggle couldn't restore them.
    auto Borderless = Window;
    Borderless.isBorderless = true;
    EXPECT_EQ(pOptions->getClientWindowOptions(), Borderless);
    handle(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_ToggleFullscreen));
    EXPECT_EQ(pOptions->getClientWindowOptions(), Window);
    EXPECT_EQ(Changed.count(), 2);
}

TEST_F(GenericGameActionHandlerTest, MoveUpPublishesAMoveIntoTheParentContainer)
{
    QSignalSpy Published(&Handler, &TGenericGameActionHandler::publishGameAction);
    handle(std::make_shared<TGameActionMoveUp>(pInContainer3, pObject, 7));
    ASSERT_EQ(Published.count(), 1);
    // The signal carries the base pointer, so the first argument of the first emission is cast
    // down. The cast gives null if another kind of action was published, hence the assertion
    // before the pointer is used.
    const auto pMove = std::dynamic_pointer_cast<TGameActionMoveObject>(
        Published.at(0).at(0).value<std::shared_ptr<IGameAction>>());
    ASSERT_NE(pMove, nullptr);
    EXPECT_EQ(pMove->type(), GAMEACTION_MoveObject);
    // The expected amount is 255, not the 7 that was passed to the move up action.
    EXPECT_EQ(pMove->amount(), 255);
    // This and the next check compare pointers, so the published move must hold the very same
    // context objects, not equal copies.
    EXPECT_EQ(pMove->sourceLocationContext(), pInContainer3);
    EXPECT_EQ(pMove->objectContext(), pObject);
    EXPECT_FALSE(pMove->confirmed());
    const auto* pDestination
        = dynamic_cast<const TLocationContainerWithSlotGameActionContext*>(pMove->destinationLocationContext().get());
    ASSERT_NE(pDestination, nullptr);
    // The destination keeps the container id of the source and differs in the slot, 254 instead of
    // 7. This test adds no container to the storage, so the handler has to build the destination
    // without finding container 3 there.
    EXPECT_EQ(pDestination->containerId(), 3);
    EXPECT_EQ(pDestination->slot(), 254);
    EXPECT_FALSE(pDestination->monsterCorpse());
    EXPECT_FALSE(pDestination->browseField());
}

TEST_F(GenericGameActionHandlerTest, ResourceBalanceQuitAndSmartClick)
{
    std::vector<int> Resources;
    QObject::connect(&Handler, &TGenericGameActionHandler::sendRequestResourceBalance,
        [&Resources](zarno::protobuf::protocol::GameclientMessageRequestResourceBalance Message) {
            Resources.push_back(Message.resource_type());
        });
    handle(std::make_shared<TGameActionRequestResourceBalance>(83));
    EXPECT_EQ(Resources, std::vector<int> { 83 });
    try {
        // Calling the specific method directly lets the exception reach the test. Through
        // handleGameAction it would be caught on the way, as the check further down shows.
        Handler.handleRequestResourceBalanceAction(std::make_shared<TGameActionRequestResourceBalance>(99));
        FAIL() << "no exception";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "unhandled enum value");
    }
    // Through the router's slot the failure is logged, not thrown.
    testsupport::TLogCapture Log;
    EXPECT_NO_THROW(handle(std::make_shared<TGameActionRequestResourceBalance>(99)));
    // The single entry is the 83 from the start. Neither attempt with 99 may add one, so the value
    // has to be rejected before the signal is emitted.
    EXPECT_EQ(Resources.size(), 1u);

    QSignalSpy Quit(&Handler, &TGenericGameActionHandler::sendQuitGame);
    handle(std::make_shared<TGameActionQuitGame>(0));
    handle(std::make_shared<TGameActionQuitGame>(1));
    EXPECT_EQ(Quit.count(), 2);

    QSignalSpy Published(&Handler, &TGenericGameActionHandler::publishGameAction);
    const auto pLook = std::make_shared<TGameActionLook>(pOnMap, pObject);
    handle(std::make_shared<TGameActionSmartClick>(pLook));
    ASSERT_EQ(Published.count(), 1);
    // The smart click is only a wrapper: the action inside it must be published as the same
    // object, and the handler doesn't carry out the look itself.
    EXPECT_EQ(Published.at(0).at(0).value<std::shared_ptr<IGameAction>>(), pLook);
}

TEST_F(GenericGameActionHandlerTest, BrowseFieldNeedsAMapCoordinate)
{
    std::vector<quint32> Xs;
    QObject::connect(&Handler, &TGenericGameActionHandler::sendBrowseField,
        [&Xs](zarno::protobuf::protocol::GameclientMessageBrowseField Message) {
            Xs.push_back(Message.coordinate().x());
        });
    handle(std::make_shared<TGameActionBrowseField>(
        std::make_shared<TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(32100, 31900, 6))));
    // The capture begins after the accepted action, so the text found below belongs to the
    // rejected one.
    testsupport::TLogCapture Log;
    // pOnMap holds a map coordinate too, but in the context type that adds a stack position. That
    // type is not accepted here: no message is sent and the failure is logged, leaving 32100 as
    // the only entry.
    handle(std::make_shared<TGameActionBrowseField>(pOnMap));
    EXPECT_EQ(Xs, std::vector<quint32> { 32100 });
    EXPECT_TRUE(Log.contains("Browse field"));
}

TEST_F(GenericGameActionHandlerTest, ResettingTheHuntingSessionTouchesEveryAnalyserInOrder)
{
    auto pGainWaste = std::make_shared<zarno::cyclopedia::TGainWasteStorage>(nullptr, nullptr);
    auto pImpact = std::make_shared<zarno::cyclopedia::TImpactStorage>();
    auto pDamageInput = std::make_shared<zarno::cyclopedia::TDamageInputStorage>();
    auto pProgress = std::make_shared<zarno::cyclopedia::TProgressStorage>();
    // The hunting session storage is given the same progress storage that the manager receives
    // below, so one reset can reach it by two routes. The expected order lists "progress" twice.
    auto pHunting = std::make_shared<zarno::cyclopedia::THuntingSessionStorage>(pProgress);
    auto pTracking = std::make_shared<zarno::cyclopedia::TItemTrackingStorage>(
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The arguments are matched by position. Only the storages built above are filled in and all
    // other places are null, so the reset must get by without them.
    auto pManager = std::make_shared<zarno::config::TCharacterConfigurationManager>(nullptr, nullptr, pTracking,
        nullptr, pGainWaste, pImpact, pDamageInput, pHunting, pProgress, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr);
    TGenericGameActionHandler Resetter(pContainers, nullptr, pOptions, pManager, nullptr);

    QStringList Order;
    // Returns a slot that appends the given name to Order. Qt lets a functor take fewer arguments
    // than the signal has, so one recorder fits all these signals. Keeping only the pointer to the
    // name is fine because string literals live as long as the program.
    auto record = [&Order](const char* pName) { return [&Order, pName]() { Order << pName; }; };
    using namespace zarno::cyclopedia;
    QObject::connect(pGainWaste.get(), &TGainWasteStorage::lootedItemsChanged, record("looted"));
    QObject::connect(pGainWaste.get(), &TGainWasteStorage::wastedItemsMetricsChanged, record("wasted metrics"));
    QObject::connect(pImpact.get(), &TImpactStorage::graphValuesChanged, record("impact"));
    QObject::connect(pHunting.get(), &THuntingSessionStorage::experienceChanged, record("experience"));
    QObject::connect(pHunting.get(), &THuntingSessionStorage::killedMonstersChanged, record("killed"));
    QObject::connect(pProgress.get(), &TProgressStorage::experienceDataReset, record("progress"));
    QObject::connect(pTracking.get(), &TItemTrackingStorage::recentLootDropAddedOrRemoved, record("drops"));

    Resetter.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_ResetHuntingSession));
    // Comparing the whole list makes a missing, extra or reordered notification fail the test. The
    // outer parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(Order,
        (QStringList { "looted", "wasted metrics", "impact", "progress", "experience", "killed", "progress", "drops" }));
}

TEST_F(GenericGameActionHandlerTest, SavingAFileThatCannotBeWrittenIsLogged)
{
    testsupport::TTemporaryBaseDirectory Base;
    auto pFiles = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
        Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    TGenericGameActionHandler Saver(pContainers, nullptr, pOptions, nullptr, pFiles);

    Saver.handleGameAction(std::make_shared<TGameActionSaveTextToFile>(
        QStringLiteral("loot 12"), Base.filePath(QStringLiteral("session.txt"))));
    QFile Saved(Base.filePath(QStringLiteral("session.txt")));
    ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(Saved.readAll(), QByteArray("loot 12"));

    testsupport::TLogCapture Log;
    // The directory "missing" is never created, so the write fails. Calling the method directly
    // shows that it handles the failure itself, unlike the resource balance method, which throws
    // and relies on handleGameAction to catch.
    EXPECT_NO_THROW(Saver.handleSaveTextToFile(std::make_shared<TGameActionSaveTextToFile>(
        QStringLiteral("x"), Base.filePath(QStringLiteral("missing/session.txt")))));
    EXPECT_TRUE(Log.contains("Saving a text failed"));
}

TEST_F(GenericGameActionHandlerTest, TheSavedNoticeIsPostedOnlyAfterTheFileWasWritten)
{
    testsupport::TTemporaryBaseDirectory Base;
    auto pFiles = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
        Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    TGenericGameActionHandler Saver(pContainers, nullptr, pOptions, nullptr, pFiles);
    std::vector<std::shared_ptr<TGameActionAddTextMessage>> Notices;
    QObject::connect(
        &Saver, &TGenericGameActionHandler::publishGameAction, [&Notices](std::shared_ptr<IGameAction> pAction) {
            // Published actions of another type are stored as null and not skipped. The checks for
            // an empty list thus catch any published action, and the entry is tested for null
            // before it is used.
            Notices.push_back(std::dynamic_pointer_cast<TGameActionAddTextMessage>(pAction));
        });
    const auto saveTo = [](const QString& Path, const QString& Notice) {
        auto pJson = std::make_shared<TGameActionSaveJsonDocumentToFile>(QJsonDocument(QJsonObject()), Path);
        pJson->setSavedNotice(Notice);
        return pJson;
    };

    testsupport::TLogCapture Log;
    // A notice is set, but the write fails because the directory doesn't exist. The failure must
    // be logged and nothing published, so the user isn't told of a file that was never saved.
    Saver.handleGameAction(saveTo(Base.filePath(QStringLiteral("missing/session.json")), QStringLiteral("Saved.")));
    EXPECT_TRUE(Notices.empty());
    EXPECT_TRUE(Log.contains("Saving a JSON document failed"));
    // The text action takes its own path through the handler, so the same rule is checked for it
    // separately.
    auto pText = std::make_shared<TGameActionSaveTextToFile>(QString(), Base.filePath(QStringLiteral("missing/a.txt")));
    pText->setSavedNotice(QStringLiteral("Saved."));
    Saver.handleGameAction(pText);
    EXPECT_TRUE(Notices.empty());

    // Here the write can succeed, but the notice is empty, and that must publish nothing. The next
    // save goes to the same path, so it also has to cope with a file that already exists.
    Saver.handleGameAction(saveTo(Base.filePath(QStringLiteral("session.json")), QString()));
    EXPECT_TRUE(Notices.empty());
    Saver.handleGameAction(saveTo(Base.filePath(QStringLiteral("session.json")), QStringLiteral("Saved there.")));
    // Of the four saves in this test only the last has both a writable path and a notice, so
    // exactly one message is expected in total.
    ASSERT_EQ(Notices.size(), 1U);
    ASSERT_NE(Notices[0], nullptr);
    EXPECT_EQ(Notices[0]->type(), GAMEACTION_AddSystemTextMessage);
    EXPECT_EQ(Notices[0]->text(), QStringLiteral("Saved there."));
    EXPECT_EQ(Notices[0]->color(), QColor(240, 240, 240));
}

} // namespace
