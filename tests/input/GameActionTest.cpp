/*
 * Exercises game actions and movement intents as objects: the type number they answer, the data
 * they hand back, how a list of actions is filtered and captioned, and when two intents are equal.
 * Several actions are built with null contexts, because the questions asked of them need no
 * location or object. Two tests reach beyond local objects: one walks the hotkey action table, and
 * one listens to the sound service while a chat message action is being built. The listener is
 * removed again before its local storage goes away. The movement tests work through base class
 * pointers and also check that an action answers the kind of the intent it wraps.
 */
#include "gameactions/EGameActionType.h"
#include "gameactions/GameActionCaptions.h"
#include "gameactions/GameActionSelection.h"
#include "input/keyboard/HotkeyActionTable.h"
#include "actionhandlers/movement/TMovementIntentDirection.h"
#include "chat/TGameActionSendChatMessageToNpc.h"
#include "creatures/TGameActionRequestVipDataUpdate.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/client/TGameActionTakeManualScreenshot.h"
#include "gameactions/actions/objects/TGameActionLook.h"
#include "gameactions/actions/objects/TGameActionQuickLoot.h"
#include "gameactions/actions/objects/TGameActionUse.h"
#include "gameactions/actions/objects/TGameActionWrap.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"
#include "gameactions/actions/player/TGameActionSetSharedExperience.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "gameactions/movement/TMovementIntentRotate.h"
#include "gameactions/movement/TMovementIntentStop.h"
#include "gameactions/movement/TMovementIntentTargetCoordinate.h"
#include "qmlcomponents/services/TSoundHelperService.h"
#include "gameactions/sound/TGameActionSoundTrigger.h"

#include <gtest/gtest.h>

namespace {

using namespace zarno::input;
using zarno::worldmap::TWorldMapCoordinate;

// The expected types are written as plain numbers, not as enumerators, so a renumbered enumeration
// shows up here even when classes and enumerators still agree with each other.
TEST(GameAction, OneClassServesSeveralTypesThatHandlersTellApartByType)
{
    // Both actions get the same creature id, so the type passed to the constructor is the only
    // thing that sets them apart.
    const TGameActionCreature Attack(GAMEACTION_Attack, 0x10000042);
    const TGameActionCreature Follow(GAMEACTION_Follow, 0x10000042);
    EXPECT_EQ(Attack.type(), 33);
    EXPECT_EQ(Follow.type(), 35);
    EXPECT_EQ(Attack.creatureId(), Follow.creatureId());
    // Because the class is the same, a dynamic cast or typeid can't separate an attack from a
    // follow. Code receiving a TGameActionCreature has to look at type() before acting on the
    // creature id.
    EXPECT_EQ(typeid(Attack), typeid(Follow));

    // A subclass of a fixed-type action answers its own type.
    const TGameActionWrap Wrap(nullptr, nullptr);
    EXPECT_EQ(Wrap.type(), 20);
    // The cast binds a reference to the existing object and makes no copy. Answering 20 through
    // the base class shows that type() is dispatched virtually; otherwise a wrapped object would
    // be routed as an ordinary use.
    EXPECT_EQ(static_cast<const TGameActionUse&>(Wrap).type(), 20);
}

// Reads back through vipData() what went in through the constructor, checking a number and a
// string so that both kinds of field are covered.
TEST(GameAction, ActionsKeepTheDataTheyWereMadeWith)
{
    // Only the two fields checked below are set; the others keep whatever TVipData gives them and
    // play no part in the test.
    zarno::creatures::TVipData Entry;
    Entry.CharacterID = 77;
    Entry.Name = QStringLiteral("Mirella");
    const TGameActionRequestVipDataUpdate Update(Entry);
    EXPECT_EQ(Update.type(), 126);
    EXPECT_EQ(Update.vipData().CharacterID, 77u);
    EXPECT_EQ(Update.vipData().Name, QStringLiteral("Mirella"));
}

// Checks the flag over the real hotkey table instead of a hand-picked list, so a hotkey added to
// that table is covered without a change here.
TEST(GameAction, OnlyAManualScreenshotBypassesShortcutSuspension)
{
    // Asks the class directly, so the positive case is checked even if the table were to hold no
    // entry of that name.
    EXPECT_TRUE(TGameActionTakeManualScreenshot().bypassesShortcutSuspension());
    // Counts the entries really examined. Without it an empty table would run no check in the loop
    // and the test would pass.
    int Checked = 0;
    for (const auto& [Name, pAction] : *hotkeyActionTable()) {
        // An entry of the table may have a name but no action. Such entries are skipped and don't
        // count towards the minimum, and calling through the null pointer is avoided.
        if (!pAction)
            continue;
        ++Checked;
        // The expected value is worked out from the key: true for exactly "TakeScreenshot", false
        // for any other name, including one that differs only in case. The name is printed because
        // every entry fails at the same place.
        EXPECT_EQ(pAction->bypassesShortcutSuspension(), Name == QStringLiteral("TakeScreenshot"))
            << Name.toStdString();
    }
    // At least 501 entries must have had an action. A large cut in the hotkey table, or many
    // entries losing their action, fails here even though each remaining entry answers correctly.
    EXPECT_GT(Checked, 500);
    // The automatic screenshot stays subject to suspension, so the exemption belongs to the manual
    // one and not to screenshots in general.
    EXPECT_FALSE(gameactions::TGameActionSimple(GAMEACTION_TakeAutomaticScreenshot).bypassesShortcutSuspension());
}

// The list of ids decides both what is selected and in which order. The order of the offered
// actions matters only for choosing among several of the same type.
TEST(GameAction, SelectionByTypeKeepsTheOrderOfTheIds)
{
    // By index: 0 is null, 1 is a look, 2 is a use and 3 is a second look. The null comes first,
    // so the selection has to step over it before it reaches any usable action.
    const std::vector<std::shared_ptr<IGameAction>> Offered
        = { nullptr, std::make_shared<TGameActionLook>(nullptr, nullptr),
              std::make_shared<TGameActionUse>(nullptr, nullptr), std::make_shared<TGameActionLook>(nullptr, nullptr) };
    // Use picks index 2, Open finds nothing and leaves no gap, and Look picks index 1, not index
    // 3. The result is therefore { use, first look }, the reverse of the order in which those two
    // were offered.
    const auto Selected = selectGameActionsByType(Offered, { GAMEACTION_Use, GAMEACTION_Open, GAMEACTION_Look });
    // Has to stop the test on failure, because the next checks index elements 0 and 1 and would
    // read past the end of a shorter result.
    ASSERT_EQ(Selected.size(), 2u);
    // Compares pointers, so the selection must hand back the offered object itself and not an
    // equal copy.
    EXPECT_EQ(Selected[0], Offered[2]);
    EXPECT_EQ(Selected[1], Offered[1]) << "the first offered action of a type";
}

// The caption depends on more than the class: on the type for TGameActionCreature, on the kind of
// location for TGameActionQuickLoot, and on the constructor flag for
// TGameActionSetSharedExperience. A type without a caption yields a text containing its number.
TEST(GameAction, ContextMenuCaptions)
{
    // Both quick loot rows with a location use this one field, so their different captions come
    // from the class of the location and not from the coordinate.
    const TWorldMapCoordinate Field(32000, 32000, 7);
    // Filled by position. The label and the expected caption are both plain strings, and only
    // their place in the row tells them apart.
    struct Case
    {
        const char* name;
        // Must not be null, since the loop dereferences it without a check.
        std::shared_ptr<IGameAction> action;
        // The text id expected back, not the translated text shown to the player.
        const char* caption;
    };
    // Quick loot on a field with a stack position gives "context_loot_all", while a bare field and
    // a null location both give "context_loot". Looking at a thing and looking at a creature are
    // different classes with different types but share one caption. The last two rows show the
    // fallback: GAMEACTION_CreatureEntry becomes "Unknown Game Action (37)" and
    // GAMEACTION_StopPlayer "Unknown Game Action (188)", the number being the type.
    const Case Cases[] = {
        { "look at a thing", std::make_shared<TGameActionLook>(nullptr, nullptr), "context_look" },
        { "look at a creature", std::make_shared<TGameActionCreature>(GAMEACTION_LookAtCreature, 1), "context_look" },
        { "copy a creature name", std::make_shared<TGameActionCreature>(GAMEACTION_CopyCreatureName, 1),
            "context_copy_name" },
        { "loot a corpse on a field",
            std::make_shared<TGameActionQuickLoot>(
                std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(Field, 1), nullptr),
            "context_loot_all" },
        { "loot from a bare field",
            std::make_shared<TGameActionQuickLoot>(
                std::make_shared<TLocationWorldMapCoordinateContext>(Field), nullptr),
            "context_loot" },
        { "loot without a location", std::make_shared<TGameActionQuickLoot>(nullptr, nullptr), "context_loot" },
        { "shared experience on", std::make_shared<TGameActionSetSharedExperience>(true), "context_shared_exp_on" },
        { "shared experience off", std::make_shared<TGameActionSetSharedExperience>(false), "context_shared_exp_off" },
        { "the creature entry", std::make_shared<TGameActionCreature>(GAMEACTION_CreatureEntry, 1),
            "Unknown Game Action (37)" },
        { "an id without caption", std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_StopPlayer),
            "Unknown Game Action (188)" },
    };
    // The expected caption is a narrow string and is converted to a QString for the comparison, so
    // entries in the table have to stay within Latin-1.
    for (const Case& C : Cases)
        EXPECT_EQ(contextMenuCaptionTextId(*C.action), QString::fromLatin1(C.caption)) << C.name;
}

// The sound is published while the action is being constructed: between connecting and
// disconnecting, the test does nothing but build the message. Making such an action therefore
// already has an effect, even if it is never handed to a handler.
TEST(GameAction, SendingAChatMessagePlaysTheSendSound)
{
    // Filled by the listener through a reference. Collecting all ids, instead of remembering the
    // last one, lets the final check notice a sound that is played twice.
    std::vector<int> Sounds;
    // Connected before the action is built, or the signal would be missed. A functor connected
    // without a context object runs directly within the emission, so the ids are already in Sounds
    // when the constructor returns. The connection handle is kept because it is what allows a
    // lambda to be disconnected again.
    const auto Connection = QObject::connect(zarno::qmlcomponents::TSoundHelperService::instance().get(),
        &zarno::qmlcomponents::TSoundHelperService::publishGameAction, [&Sounds](std::shared_ptr<IGameAction> pAction) {
            // The signal carries the general interface, so the listener has to find out which
            // action arrived. Any other class gives a null pointer here and fails the next check.
            const auto pTrigger = std::dynamic_pointer_cast<TGameActionSoundTrigger>(pAction);
            // Inside the lambda a failed ASSERT returns from the lambda only. The test body goes
            // on, and Sounds then lacks an entry, which the comparison further down also reports.
            ASSERT_TRUE(pTrigger);
            // Given a pointer, boost::get answers null when the variant holds another alternative,
            // where the reference form would throw through the signal emission. The result points
            // into the trigger, which pTrigger keeps alive for the rest of the lambda.
            const auto* pSound = boost::get<zarno::sound::TNumericSound>(&pTrigger->soundTriggerData());
            ASSERT_NE(pSound, nullptr);
            Sounds.push_back(pSound->numericSoundEffectId);
        });
    // This declaration is the step under test. The object is also kept in a variable so that its
    // type, text, speaker name and level can be read afterwards.
    const TGameActionSendChatMessageToNpc Message(QStringLiteral("hi"), QStringLiteral("Ardel"), 3);
    // The lambda holds a reference to the local Sounds, and the service is reached through a
    // shared instance, so a connection left in place could be called by a later sound after this
    // test has returned and would then write to a destroyed vector.
    QObject::disconnect(Connection);
    // Comparing whole vectors demands exactly one sound with id 2784: none, a second one or a
    // different one all fail.
    EXPECT_EQ(Sounds, std::vector<int> { 2784 });
    EXPECT_EQ(Message.type(), 199);
    EXPECT_EQ(Message.message(), QStringLiteral("hi"));
    EXPECT_EQ(Message.speakerName(), QStringLiteral("Ardel"));
    EXPECT_EQ(Message.speakerLevel(), 3);
}

// Two intents are equal when they are of the same kind and carry the same values. Each row is
// compared through base class references, so the operators must consider the actual class and not
// only what the base knows.
TEST(MovementIntent, Equality)
{
    using zarno::creatures::MOVE_DIRECTION_EAST;
    using zarno::creatures::MOVE_DIRECTION_WEST;
    // Shared by the rows about targets, so that only the flag or the last coordinate number makes
    // them differ.
    const TWorldMapCoordinate Target(100, 200, 7);
    // Filled by position: label, the two intents, and whether they are expected to be equal.
    struct Case
    {
        const char* name;
        std::shared_ptr<TPlayerMovementIntent> first;
        std::shared_ptr<TPlayerMovementIntent> second;
        // Holds for either order, and its negation is the expected answer of the inequality
        // operator.
        bool equal;
    };
    // A turn and a walk both built from the number 2 must differ, so comparing the stored number
    // without the kind is not enough. For targets each part counts: (100, 200, 7) with true equals
    // the same with true, but differs from the same coordinate with false and from (100, 200, 8)
    // with true. Stops carry no value, so two of them are equal.
    const Case Cases[] = {
        { "two stops", std::make_shared<TMovementIntentStop>(), std::make_shared<TMovementIntentStop>(), true },
        { "a stop and a walk", std::make_shared<TMovementIntentStop>(),
            std::make_shared<TMovementIntentDirection>(MOVE_DIRECTION_EAST), false },
        { "walks east", std::make_shared<TMovementIntentDirection>(MOVE_DIRECTION_EAST),
            std::make_shared<TMovementIntentDirection>(MOVE_DIRECTION_EAST), true },
        { "walks east and west", std::make_shared<TMovementIntentDirection>(MOVE_DIRECTION_EAST),
            std::make_shared<TMovementIntentDirection>(MOVE_DIRECTION_WEST), false },
        { "a turn and a walk with the same number", std::make_shared<TMovementIntentRotate>(quint8(2)),
            std::make_shared<TMovementIntentDirection>(zarno::creatures::ECreatureMoveDirection(2)), false },
        { "turns", std::make_shared<TMovementIntentRotate>(quint8(1)),
            std::make_shared<TMovementIntentRotate>(quint8(3)), false },
        { "one target", std::make_shared<TMovementIntentTargetCoordinate>(Target, true),
            std::make_shared<TMovementIntentTargetCoordinate>(Target, true), true },
        { "one target, walking onto it or not", std::make_shared<TMovementIntentTargetCoordinate>(Target, true),
            std::make_shared<TMovementIntentTargetCoordinate>(Target, false), false },
        { "other floor", std::make_shared<TMovementIntentTargetCoordinate>(Target, true),
            std::make_shared<TMovementIntentTargetCoordinate>(TWorldMapCoordinate(100, 200, 8), true), false },
    };
    for (const Case& C : Cases) {
        // The pointers are dereferenced on purpose of comparing intents: each row makes two
        // separate objects, so comparing the pointers themselves would call even two stops
        // different.
        EXPECT_EQ(*C.first == *C.second, C.equal) << C.name;
        // With different classes on the two sides, such as a stop and a walk, the answer must not
        // depend on which one stands on the left.
        EXPECT_EQ(*C.second == *C.first, C.equal) << C.name << " (swapped)";
        // Keeps the inequality operator the exact opposite of equality, so that callers may use
        // either one.
        EXPECT_EQ(*C.first != *C.second, !C.equal) << C.name;
    }
}

// An action carrying an intent has one type, 41, for every kind of movement. What sort of movement
// it is can be read only from intentKind(), which has to follow the wrapped intent.
TEST(MovementIntent, TheActionAnswersTheKindOfItsIntent)
{
    // The helper returns the finished action with the intent inside it, and the checks below take
    // both apart again.
    const auto pAction = makeMovementIntentToCoordinate(TWorldMapCoordinate(5, 6, 7), 1);
    EXPECT_EQ(pAction->type(), 41);
    EXPECT_EQ(pAction->intentKind(), 0);
    // The line above fixes the number for a target coordinate; this one ties the action's answer
    // to the intent's own, so the two can't drift apart.
    EXPECT_EQ(pAction->intentKind(), pAction->intent()->kind());
    // A static cast does not check the class. It relies on the intent being a target coordinate,
    // which is what kind 0 stands for in the check above.
    const auto& Target = static_cast<const TMovementIntentTargetCoordinate&>(*pAction->intent());
    EXPECT_EQ(Target.target(), TWorldMapCoordinate(5, 6, 7));
    EXPECT_TRUE(Target.walkOntoDestination());

    // The element type is spelled out because the three pointers have different types and a bare
    // brace list could not be deduced. The temporary vector lives until the loop ends. Together
    // with the target coordinate above, this covers walking, turning and stopping, each compared
    // with its own kind() and not with a fixed number.
    for (const auto& pIntent : std::vector<std::shared_ptr<TPlayerMovementIntent>> {
             std::make_shared<TMovementIntentDirection>(zarno::creatures::MOVE_DIRECTION_SOUTH),
             std::make_shared<TMovementIntentRotate>(quint8(0)), std::make_shared<TMovementIntentStop>() })
        EXPECT_EQ(TGameActionPlayerMovementIntent(pIntent).intentKind(), pIntent->kind());
}

} // namespace
