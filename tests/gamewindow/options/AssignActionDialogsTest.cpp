/*
 * Tests the dialogs that assign a spell, text, passive ability, object or hotkey to an action
 * button. The first group runs the controllers without a QML engine, calls what the view would
 * call and watches the request signals. Object picks arrive as game actions: opening the dialog
 * publishes the start of a target selection, and a later target-selected action supplies the
 * object. The second group gives the controllers a real engine and window and inspects the items
 * they create. An appearance store defined here supplies object types with chosen flags.
 */
#include "TActionBarTestTexts.h"
#include "TPassiveAbilityTestStorage.h"
#include "TSpellListTestStorage.h"

#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "gamewindow/options/TAssignObjectActionDialogController.h"
#include "gamewindow/options/TAssignPassiveAbilityActionDialogController.h"
#include "gamewindow/options/TAssignSpellActionDialogController.h"
#include "gamewindow/options/TAssignTextActionDialogController.h"
#include "gamewindow/options/TRecordKeyboardShortcutDialogController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionUseWith.h"
#include "gameactions/actions/player/TGameActionStartTargetSelection.h"
#include "gameactions/actions/player/TGameActionTargetSelected.h"
#include "gameactions/contexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "player/TPassiveAbilityInfoStorage.h"
#include "player/TSpellInfoStorage.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/AppearanceRendererFilters.h"
#include "support/DisabledControlLook.h"
#include "support/EventLoop.h"
#include "support/TStagedViewTest.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>

namespace {

using zarno::config::EHotkeyUseObjectType;
using zarno::gamewindow::TAssignObjectActionDialogController;

// The object kinds the assign dialog tells apart.
class TAssignDialogAppearances : public zarno::appearances::TAppearancesManager
{
public:
    // The ids start at 300 because the tests read a typeId of 0 as no object picked.
    enum : quint16 { Plain = 300, Stack, Wearable, MultiUse, Flask, Backpack, Quiver, Belt, Arrow, RingA, RingB, Stone };

    // Each type sets the few flags that matter for its case, on top of the defaults from add().
    // The two rings name each other as counterpart; the enumerator is enough for that, so RingA
    // can refer to RingB before it is added.
    TAssignDialogAppearances()
    {
        using T = zarno::appearances::TAppearanceType;
        add(Plain, [](T&) {});
        add(Stack, [](T& Type) { Type.cumulative = true; });
        add(Wearable, [](T& Type) { wear(Type, 4); });
        add(MultiUse, [](T& Type) { Type.multiUse = true; });
        add(Flask, [](T& Type) { Type.liquidContainer = true; });
        add(Backpack, [](T& Type) { wear(Type, 3); Type.container = true; });
        add(Quiver, [](T& Type) { wear(Type, 11); Type.container = true; });
        add(Belt, [](T& Type) { wear(Type, 7); Type.container = true; });
        add(Arrow, [](T& Type) { Type.ammo = true; Type.cumulative = true; });
        add(RingA, [](T& Type) { wear(Type, 9); Type.hasExpireCounterpart = true; Type.expireCounterpartId = RingB; });
        add(RingB, [](T& Type) { wear(Type, 9); Type.hasExpireCounterpart = true; Type.expireCounterpartId = RingA; });
        add(Stone, [](T& Type) { Type.take = false; });
    }
    // The kind is ignored, since the store holds a single set of types. An id that was not added
    // makes at() throw std::out_of_range, so hasAppearanceType has to be asked first where the id
    // is in doubt.
    const zarno::appearances::TAppearanceType& appearanceType(
        zarno::appearances::EAppearanceKind, const quint16& Id) const override
    {
        return m_Types.at(Id);
    }
    bool hasAppearanceType(zarno::appearances::EAppearanceKind, const quint16& Id) const override
    {
        return m_Types.count(Id) > 0;
    }

private:
    static void wear(zarno::appearances::TAppearanceType& Type, quint16 Slot)
    {
        Type.hasClothesSlot = true;
        Type.clothesSlot = Slot;
    }
    // The callback runs after the defaults, which is how Stone can take back the take flag. The
    // frame groups are completed last, on the finished type, and the result of that call is what
    // gets stored.
    void add(quint16 Id, const std::function<void(zarno::appearances::TAppearanceType&)>& Flag)
    {
        zarno::appearances::TAppearanceType Type;
        Type.id = Id;
        Type.take = true;
        Flag(Type);
        m_Types[Id] = Type.completeFrameGroups();
    }
    std::map<quint16, zarno::appearances::TAppearanceType> m_Types;
};

class AssignActionDialogsTest : public ::testing::Test
{
protected:
    // Spies on the published actions need the type, also when a test runs alone.
    void SetUp() override { qRegisterMetaType<std::shared_ptr<zarno::input::IGameAction>>(); }
    // Plays the part of the user clicking an object in the game: the dialog receives the same kind
    // of action that ends a target selection. Whether it accepts the object depends on its having
    // started a selection before.
    void pick(const std::shared_ptr<zarno::input::IGameActionContext>& pObject)
    {
        m_Object.handleGameAction(std::make_shared<zarno::input::TGameActionTargetSelected>(nullptr, pObject));
    }
    std::shared_ptr<zarno::input::IGameActionContext> plain(quint16 TypeId)
    {
        return std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(TypeId);
    }

    gamewindowtest::TActionBarTestTexts m_Texts;
    zarno::game::TSpellInfoStorage m_Spells;
    zarno::game::TPassiveAbilityInfoStorage m_Abilities;
    // No engine and no parent item are given, so these tests exercise the controller's logic and
    // signals without a view.
    TAssignObjectActionDialogController m_Object { 1, nullptr, nullptr };
};

TEST_F(AssignActionDialogsTest, SpellTextAndAbilityDialogsReportOnlyRealChoices)
{
    zarno::gamewindow::TAssignSpellActionDialogController Spell(&m_Spells, 4, nullptr, nullptr);
    std::vector<QString> SpellRequests;
    QObject::connect(&Spell, &zarno::gamewindow::TAssignSpellActionDialogController::requestAssignSpell,
        [&](zarno::gamewindow::TActionButtonID, zarno::game::ESpell, QString Parameters) {
            SpellRequests.push_back(Parameters);
        });
    QSignalSpy Closed(&Spell, &zarno::gamewindow::TAssignSpellActionDialogController::dialogClosed);
    // Spell 0 stands for no spell. OK then closes the dialog, but the request signal must stay
    // silent, or the button would be assigned a spell that does not exist.
    Spell.openWithAction(7, 0, QString());
    Spell.onOkClicked(QStringLiteral("ignored"));
    EXPECT_TRUE(SpellRequests.empty()) << "OK with spell 0 assigns nothing";
    EXPECT_GE(Closed.count(), 1);
    EXPECT_EQ(Spell.buttonName(), "actionbar_button_identifier(4|07)");

    // The real storage must hold at least one spell here, as its first entry is dereferenced
    // unchecked.
    const zarno::game::ESpell Some = m_Spells.begin()->enumId;
    Spell.openWithAction(7, Some, QStringLiteral("Aldo"));
    Spell.spellSelected(Some);
    EXPECT_EQ(Spell.spellParameters(), "Aldo") << "the same spell keeps its parameters";
    // Apply sends the parameters handed over by the view, Bree, and not the Aldo the dialog was
    // opened with.
    Spell.onApplyClicked(QStringLiteral("Bree"));
    EXPECT_EQ(SpellRequests, std::vector<QString> { QStringLiteral("Bree") });

    zarno::gamewindow::TAssignTextActionDialogController Text(255, nullptr, nullptr);
    Text.setShowActionBarTarget(false);
    Text.openForButton(3);
    EXPECT_TRUE(Text.sendAutomatically()) << "a new text is sent automatically";
    EXPECT_EQ(Text.buttonName(), "actionbar_button_identifier(255|03)");

    zarno::gamewindow::TAssignPassiveAbilityActionDialogController Ability(&m_Abilities, 1, nullptr, nullptr);
    // Both lambdas write into one list, which shows the order of the two signals; two separate
    // spies would give just their counts. From opening to Apply there must be one change and then
    // one request.
    std::vector<QString> Order;
    QObject::connect(&Ability, &zarno::gamewindow::TAssignPassiveAbilityActionDialogController::selectedPassiveAbilityChanged,
        [&] { Order.push_back(QStringLiteral("changed")); });
    QObject::connect(&Ability, &zarno::gamewindow::TAssignPassiveAbilityActionDialogController::requestAssignPassiveAbility,
        [&] { Order.push_back(QStringLiteral("request")); });
    Ability.openForButton(2);
    Ability.onApplyClicked();
    EXPECT_EQ(Order, (std::vector<QString> { QStringLiteral("changed"), QStringLiteral("request") }));
}

TEST_F(AssignActionDialogsTest, PickedObjectsGetTheirIdentityAndDefaultUse)
{
    // The factory has to be in place before the first pick, because the default use and the other
    // answers are derived from the flags of the picked type.
    m_Object.setAppearanceInstanceFactory(std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
        std::make_shared<TAssignDialogAppearances>()));
    QSignalSpy Published(&m_Object, &TAssignObjectActionDialogController::publishGameAction);
    ASSERT_TRUE(Published.isValid());
    // Nothing has been opened yet, so the dialog is not waiting and has to ignore the object.
    pick(plain(TAssignDialogAppearances::Plain));
    EXPECT_EQ(m_Object.objectTypeID().typeId, 0) << "no selection was started";

    m_Object.openForButton(5);
    ASSERT_EQ(Published.count(), 1);
    EXPECT_EQ(Published.at(0).at(0).value<std::shared_ptr<zarno::input::IGameAction>>()->type(),
        zarno::input::GAMEACTION_StartTargetSelection);

    using A = TAssignDialogAppearances;
    struct TCase
    {
        const char* name;
        std::shared_ptr<zarno::input::IGameActionContext> pContext;
        // Kind 1 is identified by its liquid, kind 2 by a count, and kind 0 needs no detail. The
        // value in detail is compared with liquidType for kind 1 and with count otherwise.
        qint32 kind;
        quint8 detail;
        EHotkeyUseObjectType use;
        bool equipable;
        bool smart;
    };
    // The flags decide in combination. A worn object is equipable and defaults to Equip, but a
    // container defaults to Use, and of the containers just the one in slot 7 can be equipped. The
    // arrow has no slot and is equipable as ammunition. Smart mode needs an expire counterpart.
    // The ring must stay last, because the checks after the loop expect RingB to be the current
    // object.
    const TCase Cases[] = {
        { "stack", plain(A::Stack), 2, 1, EHotkeyUseObjectType::Use, false, false },
        { "flask", std::make_shared<zarno::input::TLiquidObjectApperanceTypeGameActionContext>(A::Flask, 5), 1, 5,
            EHotkeyUseObjectType::Use, false, false },
        { "wearable", plain(A::Wearable), 0, 0, EHotkeyUseObjectType::Equip, true, false },
        { "multi-use", plain(A::MultiUse), 0, 0, EHotkeyUseObjectType::SelectUseTarget, false, false },
        { "backpack", plain(A::Backpack), 0, 0, EHotkeyUseObjectType::Use, false, false },
        { "quiver", plain(A::Quiver), 0, 0, EHotkeyUseObjectType::Use, false, false },
        { "belt", plain(A::Belt), 0, 0, EHotkeyUseObjectType::Use, true, false },
        { "arrow", plain(A::Arrow), 2, 1, EHotkeyUseObjectType::Use, true, false },
        { "ring", plain(A::RingB), 0, 0, EHotkeyUseObjectType::Equip, true, true },
    };
    for (const TCase& Case : Cases) {
        // No end of the selection is sent between the rounds, so the dialog goes on waiting and
        // each pick replaces the one before.
        pick(Case.pContext);
        const auto& Identity = m_Object.objectTypeID();
        EXPECT_EQ(Identity.kind, Case.kind) << Case.name;
        EXPECT_EQ(Case.kind == 1 ? Identity.liquidType : Identity.count, Case.detail) << Case.name;
        EXPECT_EQ(m_Object.useType(), Case.use) << Case.name;
        EXPECT_EQ(m_Object.canBeEquiped(), Case.equipable) << Case.name;
        EXPECT_EQ(m_Object.canHaveSmartMode(), Case.smart) << Case.name;
    }

    // An object that cannot be carried is refused on the status line.
    const int Before = Published.count();
    // The refusal publishes one action, the message, and leaves the previous object in place
    // instead of clearing it.
    pick(plain(A::Stone));
    ASSERT_EQ(Published.count(), Before + 1);
    EXPECT_EQ(m_Object.objectTypeID().typeId, A::RingB);

    // OK sends what the view chose; the end of the selection ends the waiting.
    std::vector<std::pair<EHotkeyUseObjectType, bool>> Requests;
    QObject::connect(&m_Object, &TAssignObjectActionDialogController::requestAssignObject,
        [&](zarno::gamewindow::TActionButtonID, zarno::appearances::TObjectAppearanceInstanceTypeID,
            EHotkeyUseObjectType Use, bool Smart) { Requests.emplace_back(Use, Smart); });
    // The view passes the use as a number; 4 comes out as Equip in the request, together with the
    // smart flag.
    m_Object.onOkClicked(4, true);
    ASSERT_EQ(Requests.size(), 1u);
    EXPECT_EQ(Requests.at(0).first, EHotkeyUseObjectType::Equip);
    EXPECT_TRUE(Requests.at(0).second);
    // Until this action arrives the dialog counts its selection as active, even after OK.
    m_Object.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_TargetSelectionFinished));
    EXPECT_FALSE(m_Object.isTargetSelectionActive());
}

// A pick is the dialog's object only while the selection it started is the running one: a use-with hotkey pressed
// meanwhile starts its own, whose pick is the rune's target.
TEST_F(AssignActionDialogsTest, OnlyThePickOfItsOwnSelectionBecomesTheObject)
{
    using zarno::input::IGameAction;
    // What happens between the start of the dialog's selection and the pick. The pick itself is
    // the same in each case, so this step alone decides whether it is taken.
    enum class EBetween { Nothing, OtherSelectionStarted, SelectionFinished };
    struct TCase
    {
        const char* name;
        EBetween between;
        bool taken;
    };
    const TCase Cases[] = {
        { "its own pick", EBetween::Nothing, true },
        { "a pick after a use-with started its selection", EBetween::OtherSelectionStarted, false },
        { "a pick after the selection finished", EBetween::SelectionFinished, false },
    };
    for (const TCase& Case : Cases) {
        TAssignObjectActionDialogController Dialog(1, nullptr, nullptr);
        Dialog.setAppearanceInstanceFactory(std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
            std::make_shared<TAssignDialogAppearances>()));
        // As through the router: the dialog sees its own start too.
        QObject::connect(&Dialog, &TAssignObjectActionDialogController::publishGameAction, &Dialog,
            &TAssignObjectActionDialogController::handleGameAction);
        // The start published here returns to handleGameAction at once, because sender and
        // receiver live in the same thread. The dialog must recognise it as its own; were it taken
        // for a foreign start, the first case would lose its pick.
        Dialog.openForButton(5);
        if (Case.between == EBetween::OtherSelectionStarted) {
            // The start action carries the use-with it was made for, so the dialog can see that
            // this selection belongs to something else.
            const auto pRune = std::make_shared<zarno::input::TGameActionUseWith>(nullptr, nullptr);
            Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionStartTargetSelection>(pRune));
        } else if (Case.between == EBetween::SelectionFinished) {
            Dialog.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
                zarno::input::GAMEACTION_TargetSelectionFinished));
        }
        Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionTargetSelected>(
            nullptr, plain(TAssignDialogAppearances::Wearable)));
        // A typeId of 0 means the pick was left alone. Taking it in the second case would turn the
        // target meant for the rune into the button's object.
        EXPECT_EQ(Dialog.objectTypeID().typeId, Case.taken ? TAssignDialogAppearances::Wearable : 0) << Case.name;
    }
}

TEST_F(AssignActionDialogsTest, ShortcutRecorderRefusesModifiersAloneAndReservedKeys)
{
    zarno::gamewindow::TRecordKeyboardShortcutDialogController Recorder(nullptr, nullptr, nullptr);
    QSignalSpy Selected(&Recorder, &zarno::gamewindow::TRecordKeyboardShortcutDialogController::keySequenceSelected);
    // F2 is the hotkey the button has now and F3 one that is already in use. The second flag
    // limits the recorder to single keys; it is off here and on in the second half.
    Recorder.showDialog(true, false, QKeySequence(QStringLiteral("F2")), QStringLiteral("bar"), { QKeySequence(QStringLiteral("F3")) });
    EXPECT_EQ(Recorder.keySequenceText(), "F2");

    // A modifier alone also wipes the F2 shown before, so the recorder does not go on offering a
    // key that was not pressed last.
    Recorder.onKeySequenceEntered(QKeySequence(Qt::CTRL));
    EXPECT_EQ(Recorder.keySequenceText(), "") << "Control alone records nothing";
    Recorder.onKeySequenceEntered(QKeySequence(Qt::Key_Left));
    EXPECT_TRUE(Recorder.keySequenceHardcoded()) << "the left arrow is reserved: OK is off";
    Recorder.onKeySequenceEntered(QKeySequence(QStringLiteral("F3")));
    EXPECT_TRUE(Recorder.keySequenceOccupied());
    // An occupied key is reported but not refused: OK still hands out F3. That differs from the
    // reserved arrow key above, which switches OK off.
    Recorder.onOkButtonClicked();
    ASSERT_EQ(Selected.count(), 1);
    EXPECT_EQ(Selected.at(0).at(0).value<QKeySequence>(), QKeySequence(QStringLiteral("F3")));

    Recorder.showDialog(true, true, QKeySequence(), QString(), {});
    // In single-key mode the modifier is dropped and the key kept, so Ctrl+F5 is recorded as F5.
    Recorder.onKeySequenceEntered(QKeySequence(Qt::CTRL | Qt::Key_F5));
    EXPECT_EQ(Recorder.keySequence(), QKeySequence(Qt::Key_F5)) << "single keys only";
    Recorder.onClearButtonClicked();
    // The spy has been counting since the first half, so Clear is the second signal, at index 1.
    // It selects an empty sequence, which is how a hotkey is removed.
    ASSERT_EQ(Selected.count(), 2);
    EXPECT_TRUE(Selected.at(1).at(0).value<QKeySequence>().isEmpty());
}

} // namespace

namespace {
// Adds nothing to its base; the tests that build a real view get a suite name of their own through
// it.
class AssignObjectDialogViewTest : public testsupport::TStagedViewTest
{
};
} // namespace

// Editing a button whose spell or ability is the last of a long list: the list lights that row and shows it, and
// the arrow keys step from there.
TEST_F(AssignObjectDialogViewTest, TheListsOpenOnTheButtonsEntryAndStepFromIt)
{
    // Engine and window are declared ahead of the controllers and so are destroyed after them,
    // which keeps the engine and the parent item valid for as long as a controller uses them.
    QQmlEngine Engine;
    QQuickWindow Window;
    Window.resize(400, 400);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    zarno::game::TSpellInfoStorage Spells;
    // The game knows one passive ability: a longer list of the test's own.
    gamewindowtest::TPassiveAbilityTestStorage Abilities;
    // Ids 20 to 27 make eight rows, enough to pass the check for a list longer than its box.
    for (quint8 Id = 20; Id < 28; ++Id) {
        Abilities.add(Id, QStringLiteral("Steadiness %1").arg(Id), 14, { 1 });
    }
    zarno::gamewindow::TAssignSpellActionDialogController Spell(&Spells, 4, &Engine, Window.contentItem());
    // Shows spells whether or not a player knows them, so the list is not shortened by a filter
    // that has nothing to do with this test.
    Spell.setShowOnlyKnownSpells(false);
    zarno::gamewindow::TAssignPassiveAbilityActionDialogController Ability(
        &Abilities, 4, &Engine, Window.contentItem());
    const struct
    {
        const char* list;
        QAbstractItemModel* model;
        std::function<void(uint)> open;
        // The open and selectedRow functions hide which dialog is under test, so the same steps
        // run for both. selectedRow reads the controller and not the view, which lets the test
        // compare the two.
        std::function<uint()> selectedRow;
    } Cases[] = {
        { "spellList", qvariant_cast<QAbstractItemModel*>(Spell.spellListModel()),
            [&](uint Id) { Spell.openWithAction(7, static_cast<zarno::game::ESpell>(Id), QString()); },
            [&] { return Spell.spellListIndex(); } },
        { "passiveAbilityList", qvariant_cast<QAbstractItemModel*>(Ability.passiveAbilityListModel()),
            [&](uint Id) { Ability.openWithAction(7, static_cast<zarno::game::EPassiveAbility>(Id)); },
            [&] { return Ability.passiveAbilityListIndex(); } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.list);
        ASSERT_NE(Case.model, nullptr);
        const int Last = Case.model->rowCount() - 1;
        ASSERT_GE(Last, 4) << "a list longer than its box";
        // The role after Qt::UserRole carries the entry's id. The dialog is opened with the id of
        // the last row and has to find that row again by itself.
        Case.open(Case.model->index(Last, 0).data(Qt::UserRole + 1).toUInt());
        ASSERT_EQ(Case.selectedRow(), static_cast<uint>(Last));
        QQuickItem* pList = nullptr;
        // The view may need several turns of the event loop before the list exists and has a
        // height, so the search is repeated from the window's root each time.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            pList = zarno::qmlcomponents::findDescendantItem(Window.contentItem(), QString::fromLatin1(Case.list));
            return pList != nullptr && pList->height() > 0;
        }));
        testsupport::processEventsFor(0);
        EXPECT_EQ(pList->property("currentIndex").toInt(), Last);
        auto* pCurrent = pList->property("currentItem").value<QQuickItem*>();
        ASSERT_NE(pCurrent, nullptr);
        // The row's rectangle is expressed in the list's own coordinates: a top of at least 0 and
        // a bottom within the height mean that the whole row is in sight. Half a pixel is allowed
        // for fractional positions.
        const QRectF Shown = pCurrent->mapRectToItem(pList, QRectF(0, 0, pCurrent->width(), pCurrent->height()));
        EXPECT_GE(Shown.top(), 0.0);
        EXPECT_LE(Shown.bottom(), pList->height() + 0.5);

        QKeyEvent Up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        // Sent straight to the list, so the step does not depend on which item has the keyboard
        // focus. Controller and view must both land on Last - 1; if one moved alone, OK could
        // assign a row other than the lit one.
        QCoreApplication::sendEvent(pList, &Up);
        EXPECT_EQ(Case.selectedRow(), static_cast<uint>(Last - 1)) << "Up steps from the button's entry";
        EXPECT_EQ(pList->property("currentIndex").toInt(), Last - 1);
    }
}

// The parameters row is live only for a spell that takes parameters; otherwise its label fades with its field, as
// the house controls fade their words: a bright label beside a greyed field reads as a row to fill in.
TEST_F(AssignObjectDialogViewTest, TheParametersRowFadesWholeForASpellCastWithoutParameters)
{
    QQmlEngine Engine;
    QQuickWindow Window;
    Window.resize(400, 400);
    gamewindowtest::TSpellListTestStorage::TSpell Plain;
    Plain.Id = 1;
    Plain.Name = QStringLiteral("Gale Leap");
    // Copied from Plain, so the two spells differ in id, name and parameter hint alone, and the
    // hint is what makes the dialog ask for parameters.
    gamewindowtest::TSpellListTestStorage::TSpell Named = Plain;
    Named.Id = 2;
    Named.Name = QStringLiteral("Kindred Call");
    Named.ParameterHints = QStringLiteral("\"name");
    gamewindowtest::TSpellListTestStorage Spells({ Plain, Named });
    zarno::gamewindow::TAssignSpellActionDialogController Spell(&Spells, 4, &Engine, Window.contentItem());
    Spell.setShowOnlyKnownSpells(false);
    // The same dialog is opened twice, first for the spell without parameters, so the second round
    // also shows that the row comes back to life after it was faded.
    for (const auto& [Id, TakesParameters] : { std::pair { 1, false }, std::pair { 2, true } }) {
        SCOPED_TRACE(TakesParameters ? "a spell with parameters" : "a spell without");
        Spell.openWithAction(7, static_cast<zarno::game::ESpell>(Id), QString());
        ASSERT_EQ(Spell.spellNeedsParameters(), TakesParameters);
        for (const char* pPart : { "parametersLabel", "parameterField" }) {
            const QQuickItem* pItem
                = zarno::qmlcomponents::findDescendantItem(Window.contentItem(), QLatin1String(pPart));
            ASSERT_NE(pItem, nullptr) << pPart;
            EXPECT_EQ(pItem->isEnabled(), TakesParameters) << pPart;
            if (TakesParameters) {
                EXPECT_DOUBLE_EQ(testsupport::opacityUpTo(pItem), 1.0) << pPart << " is drawn dimmed";
            } else {
                // Any opacity up to one half passes, which leaves the exact amount of fading to
                // the controls.
                EXPECT_LE(testsupport::opacityUpTo(pItem), 0.5) << pPart << " is drawn bright";
            }
        }
    }
}

// The picked object is drawn at twice its size; with antialiasing on it is filtered smoothly.
TEST_F(AssignObjectDialogViewTest, WithAntialiasingThePickedObjectIsFilteredSmoothly)
{
    QQmlEngine Engine;
    QQuickWindow Window;
    TAssignObjectActionDialogController Dialog(1, &Engine, Window.contentItem());
    Dialog.setAppearanceInstanceFactory(
        std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(std::make_shared<TAssignDialogAppearances>()));
    // Set before the dialog opens and the object is picked, so the picked object's image has to
    // take up a setting made earlier.
    Dialog.setClientSettingSmoothFiltering(true);
    Dialog.openForButton(5);
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionTargetSelected>(nullptr,
        std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(TAssignDialogAppearances::Wearable)));
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    const testsupport::TRendererFilters Filters = testsupport::rendererFiltersOf(Dialog.dialogItem());
    // Checked ahead of the list of blocky renderers, because that list would also be empty if no
    // renderer had been found.
    EXPECT_EQ(Filters.renderers, 1);
    EXPECT_TRUE(Filters.blocky.isEmpty()) << Filters.blocky.join(", ").toStdString();
}
