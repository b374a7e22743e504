/*
 * Tests the controller behind the outfit dialog by feeding it offers through a fake session and
 * reading back its models, its QML items, the stored presets and the game actions it publishes. A
 * test fills a TSelectOutfitDialogData and the session puts it into its storage and emits the
 * signal that opens the dialog. The test then confirms, clicks or edits and checks what came out.
 * The fixture shares one stack controller, clipboard, session and list of published actions
 * between its helpers and the test body. Looks come from a generated appearances file, so each
 * number of patterns and layers is known exactly.
 */
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "gamewindow/outfits/TCustomizeCharacterSortProxyModel.h"
#include "gamewindow/outfits/TOutfitPresetsModel.h"
#include "gamewindow/outfits/TSelectOutfitDialogController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "client/RegisterQmlTypes.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gameactions/actions/features/TGameActionSetHirelingOutfit.h"
#include "gameactions/actions/objects/TGameActionSetShowOffSocketConfiguration.h"
#include "gameactions/actions/player/TGameActionSetPlayerOutfit.h"
#include "player/dialogs/TOutfitDialogStorage.h"
#include "player/dialogs/TSelectOutfitDialogData.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "qmlcomponents/appearance/TOutfitColorQmlType.h"
#include "qmlcomponents/appearance/TOutfitPresetQmlType.h"
#include "shared/platform/TClipboardHelper.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "support/AppearanceRendererFilters.h"
#include "support/EventLoop.h"
#include "support/NextFrame.h"
#include "support/PointerMoves.h"
#include "support/TIdleGameSession.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QCborArray>
#include <QCborValue>
#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using zarno::game::TSelectOutfitDialogData;
using zarno::gamewindow::TCustomiseCharacterModel;
using zarno::gamewindow::TSelectOutfitDialogController;
using EOutfitType = zarno::qmlcomponents::TZarnoEnumsQmlType::EOutfitType;
namespace file = zarno::protobuf::appearances;
using assetgen::TAppearancesFileBuilder;

// Outfit look types of the fixture, by their number of vertical patterns and colour layers.
constexpr quint16 OnePatternOutfit = 10;
// With two vertical patterns there is room for the base look and the first add-on.
constexpr quint16 TwoPatternOutfit = 11;
// With three vertical patterns both add-ons can be drawn, so an add-on mask of 3 survives whole.
constexpr quint16 ThreePatternOutfit = 12;
// One vertical pattern and two layers: it can be coloured but has no room for an add-on.
constexpr quint16 ColouredOutfit = 13;
// This id is left out of the generated file on purpose; the factory below answers for it before
// the file's types are asked.
constexpr quint16 GrouplessOutfit = 14;

// Outfit types as the file builder writes them; one look type has neither frame group 0 nor 1, which no loaded
// file can produce, so the factory hands it out itself.
class TOutfitDialogFactory : public zarno::appearances::TAppearanceInstanceFactory
{
public:
    // The base class is built first, from the static manager(), and m_Groupless is filled
    // afterwards. Nothing may ask this factory for type 14 before this body has run.
    TOutfitDialogFactory()
        : TAppearanceInstanceFactory(manager())
    {
        m_Groupless.id = GrouplessOutfit;
        m_Groupless.kind = zarno::appearances::EAppearanceKind::OUTFIT;
        // The type gets a single frame group with default content, so it is a registered outfit
        // and not an unknown one; the lookup of the group the dialog wants is what fails.
        m_Groupless.addFrameGroup(zarno::appearances::EFrameGroup::OUTFIT_MOVING, {});
    }

    // The kind is ignored for id 14, so a mount with that id would get the groupless type too. The
    // returned reference points into this factory for that id, so it must not outlive the factory.
    const zarno::appearances::TAppearanceType& appearanceType(
        zarno::appearances::EAppearanceKind Kind, quint16 TypeId) const override
    {
        return TypeId == GrouplessOutfit ? m_Groupless : TAppearanceInstanceFactory::appearanceType(Kind, TypeId);
    }

private:
    // Static because it runs as an argument of the base constructor, when no member of the derived
    // class exists yet.
    static std::shared_ptr<zarno::appearances::TAppearancesManager> manager()
    {
        TAppearancesFileBuilder Builder = TAppearancesFileBuilder::standard();
        // Only the pattern and layer counts vary; the other dimensions of the idle frame group
        // stay at 1. For example, addOutfit(ColouredOutfit, 1, 2) gives one vertical pattern and
        // two layers.
        const auto addOutfit = [&](quint16 Id, quint32 Patterns, quint32 Layers) {
            TAppearancesFileBuilder::addFrameGroup(
                Builder.addOutfit(Id), file::FIXED_FRAME_GROUP_OUTFIT_IDLE, 1, Patterns, 1, Layers, 1);
        };
        addOutfit(OnePatternOutfit, 1, 1);
        addOutfit(TwoPatternOutfit, 2, 1);
        addOutfit(ThreePatternOutfit, 3, 1);
        addOutfit(ColouredOutfit, 1, 2);
        // The plain looks that the other lists name.
        for (quint16 Id = 20; Id < 100; ++Id) {
            // Together with the four looks above, the ids 20 to 99 are what this fixture adds to
            // the file. A test that needs a look with no add-ons and no colour mask can take any
            // of them, while an id such as 4000 is unknown to the assets.
            addOutfit(Id, 1, 1);
        }
        return Builder.load();
    }

    // Held by value, because appearanceType() hands out a reference to it.
    zarno::appearances::TAppearanceType m_Groupless;
};

// A clipboard in memory.
class TRecordingClipboard : public ::shared::TClipboardHelper
{
public:
    void setText(const QString& Text) override { m_Text = Text; }
    QString text() override { return m_Text; }

    // Public so that a test can place raw text here without going through the encoding of
    // copyToClipboard(), and can see whether a copy changed it.
    QString m_Text;
};

// A session whose player handler opens the outfit dialog.
class TOutfitDialogSession : public testsupport::TIdleGameSession
{
public:
    // The handler gets the same storage that offer() writes to and storage() returns. The
    // remaining collaborators are null, so this session can be used for opening the dialog but not
    // for handling messages that need them.
    TOutfitDialogSession()
    {
        m_pPlayerProtocolMessageHandler = std::make_shared<zarno::game::TPlayerProtocolMessageHandler>(
            nullptr, nullptr, nullptr, m_pOutfitDialogStorage, nullptr, false);
    }

    // Gives tests the preset lists and their change signals, the same object the dialog works on
    // once this session is set.
    zarno::game::TOutfitDialogStorage& storage() const { return *m_pOutfitDialogStorage; }

    // Plays the part of an arriving server message. The dialog has reacted by the time this
    // returns, as the tests check its state on the next line without running the event loop.
    void offer(const TSelectOutfitDialogData& Data)
    {
        // The data must be in the storage before the signal, since the signal carries no argument
        // and a listener has to fetch the offer from there. A copy is stored, so a test may offer
        // the same Data twice or change it afterwards.
        m_pOutfitDialogStorage->setSelectOutfitDialogData(std::make_shared<TSelectOutfitDialogData>(Data));
        Q_EMIT m_pPlayerProtocolMessageHandler->showSelectOutfitDialog();
    }
};

// Builds one row of an offer. The enum is stored as a plain integer in the entry.
TSelectOutfitDialogData::TEntry entry(quint16 LookType, const char* Name, EOutfitType Type, quint8 Addons = 0)
{
    TSelectOutfitDialogData::TEntry Entry;
    Entry.LookType = LookType;
    Entry.Name = QString::fromUtf8(Name);
    Entry.Type = static_cast<qint32>(Type);
    Entry.Addons = Addons;
    // The offer id is derived from the look so that a test can predict it: look 23 sold by the
    // store gets 523, while a look of any other type gets 0.
    Entry.StoreOffer = Type == EOutfitType::OutfitTypeStoreSold ? 500 + LookType : 0;
    return Entry;
}

// The real document in an off-screen window, over a session of the test.
class OutfitDialogTest : public ::testing::Test
{
protected:
    // The order matters: the stack instance is set before the controller is created, and the
    // session comes last, when the clipboard and the listener for published actions are already in
    // place.
    OutfitDialogTest()
    {
        // A function-local static runs its initialiser once per process, so the QML types are
        // registered for the first test and not again for the following ones.
        static const bool Ready = [] {
            zarno::qmlcomponents::registerQmlTypes();
            return true;
        }();
        Q_UNUSED(Ready);
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
        m_Window.resize(1000, 700);
        m_pDialog = std::make_unique<TSelectOutfitDialogController>(
            std::make_shared<TOutfitDialogFactory>(), &m_Engine, m_Window.contentItem(), nullptr, nullptr);
        m_pDialog->setClipboardHelper(m_pClipboard);
        // Actions are collected in the order they are published, so a test can check both their
        // number and, by index, which step caused which.
        QObject::connect(m_pDialog.get(), &TSelectOutfitDialogController::publishGameAction,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(pAction); });
        m_pDialog->setGameSession(m_pSession);
    }
    ~OutfitDialogTest() override
    {
        // The dialog goes first, while the stack instance, window and engine it was built with
        // still exist. Pending events are then run before the members are destroyed, so that they
        // do not outlive the engine and the window.
        m_pDialog.reset();
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
        testsupport::processEventsFor(0);
    }

    // Reads the ids through the proxy, so the result has the order and the filtering a view would
    // see, unlike listModel().items(), which is the unfiltered source.
    static std::vector<quint16> rowIDs(const zarno::gamewindow::TCustomizeCharacterSortProxyModel& Proxy)
    {
        std::vector<quint16> IDs;
        for (int Row = 0; Row < Proxy.rowCount(); ++Row) {
            IDs.push_back(static_cast<quint16>(Proxy.index(Row, 0).data(TCustomiseCharacterModel::OutfitIDRole).toUInt()));
        }
        return IDs;
    }

    // Uses the preset type's own serialiser, so the JSON has the keys the dialog expects and
    // whatever is not set here keeps the type's defaults. An id of 0 stands for a part the preset
    // does not name.
    static QJsonObject preset(const QString& Name, int Outfit, int Mount, int Summon)
    {
        zarno::qmlcomponents::TOutfitPresetQmlType Preset;
        Preset.setName(Name);
        Preset.setOutfitID(Outfit);
        Preset.setMountID(Mount);
        Preset.setSummonID(Summon);
        return Preset.toJsonObject();
    }

    // Opens the dialog in the given mode with look 10 as the one owned outfit and also the one
    // owned mount. Mode is a plain int so that tests can walk through mode numbers as well as pass
    // the enum.
    void offerMode(int Mode)
    {
        TSelectOutfitDialogData Data;
        Data.Mode = Mode;
        Data.Outfits = { entry(OnePatternOutfit, "Wayfarer", EOutfitType::OutfitTypeOwned) };
        Data.Mounts = { entry(OnePatternOutfit, "Marsh Strider", EOutfitType::OutfitTypeOwned) };
        m_pSession->offer(Data);
    }

    // Engine and window are declared before the dialog, so they are constructed earlier and
    // destroyed later than it.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    std::shared_ptr<TRecordingClipboard> m_pClipboard = std::make_shared<TRecordingClipboard>();
    std::shared_ptr<TOutfitDialogSession> m_pSession = std::make_shared<TOutfitDialogSession>();
    // Held in a unique_ptr so that the destructor can drop it early and a test can replace it with
    // one built with other options.
    std::unique_ptr<TSelectOutfitDialogController> m_pDialog;
    // Shared ownership keeps each action alive for inspection after the dialog that published it
    // has closed.
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

// Checks the state between setting the session and the first offer, when the getters must answer
// with defaults although no offer data exists.
TEST_F(OutfitDialogTest, BeforeTheFirstOpeningTheDialogKnowsNoOffer)
{
    EXPECT_EQ(m_pDialog->dialogMode(), TSelectOutfitDialogController::SelectOutfit);
    EXPECT_EQ(m_pDialog->direction(), TSelectOutfitDialogController::ELookDirection::SOUTH);
    EXPECT_FALSE(m_pDialog->showOutfit());
    EXPECT_FALSE(m_pDialog->showSocket());
    EXPECT_FALSE(m_pDialog->isMounted());
    const QVariantList Colors = m_pDialog->hsvColors();
    // The offered indices run from 0 to 132, which makes 133 entries.
    ASSERT_EQ(Colors.size(), 133) << "black, index 133, is not offered";
    EXPECT_EQ(Colors.front().value<QColor>(), QColor(Qt::white));

    // The spy starts before the first call, so setting the value the dialog already has must add
    // nothing, and the one real change must add exactly one signal.
    QSignalSpy Shown(m_pDialog.get(), &TSelectOutfitDialogController::showChanged);
    m_pDialog->setShowFloor(true);
    EXPECT_EQ(Shown.count(), 0) << "the floor shows from the start";
    m_pDialog->setShowFloor(false);
    EXPECT_EQ(Shown.count(), 1);
}

// Owned first, then golden, token and store-sold, each by look type; filters narrow and an opening clears them.
TEST_F(OutfitDialogTest, ListsSortByAvailabilityAndFilterByNameAndOwnership)
{
    // The rows are offered out of order so that neither the offer's order nor the look type alone
    // gives the expected result: look 20 is the lowest id but belongs behind all owned, golden and
    // token looks.
    TSelectOutfitDialogData Data;
    Data.Outfits = {
        entry(40, "Tide Caller", EOutfitType::OutfitTypeStoreSold),
        entry(31, "Gilded Wanderer", EOutfitType::OutfitTypeUnavailableGoldenOutfit),
        entry(22, "A Bard", EOutfitType::OutfitTypeOwned),
        entry(33, "Token Keeper", EOutfitType::OutfitTypeUnavailableTokenOutfit),
        entry(21, "Abbot", EOutfitType::OutfitTypeOwned),
        entry(20, "ABACUS SAGE", EOutfitType::OutfitTypeStoreSold),
    };
    m_pSession->offer(Data);
    auto& Outfits = m_pDialog->outfitsProxy();
    // Availability decides first and the look type breaks ties: 21 and 22 are owned, 31 is golden,
    // 33 is a token look, and 20 and 40 are sold by the store.
    EXPECT_EQ(rowIDs(Outfits), (std::vector<quint16> { 21, 22, 31, 33, 20, 40 }));
    EXPECT_TRUE(m_pDialog->isDialogOnStack());

    Outfits.setOutfitNameFilter(QStringLiteral("ab"));
    EXPECT_EQ(rowIDs(Outfits), (std::vector<quint16> { 21, 20 })) << "case ignored; \"A Bard\" has a blank between";
    // The two filters combine: of the name matches 21 and 20, look 20 is not owned and drops out.
    Outfits.setShowOnlyOwnOutfits(true);
    EXPECT_EQ(rowIDs(Outfits), (std::vector<quint16> { 21 })) << "a store-sold match never shows";
    // The count is taken over the whole list and not over the filtered rows: 21 and 22 are owned
    // although just 21 is showing.
    EXPECT_EQ(Outfits.numberOfOwnedOutfits(), 2);

    // The same data is offered again while both filters are set, so a return to six rows can come
    // only from the reset on opening.
    m_pSession->offer(Data);
    EXPECT_TRUE(Outfits.outfitNameFilter().isEmpty());
    EXPECT_FALSE(Outfits.showOnlyOwnOutfits());
    EXPECT_EQ(Outfits.rowCount(), 6);
}

TEST_F(OutfitDialogTest, GenderPairsNameTheOtherLookAndOwnBoth)
{
    TSelectOutfitDialogData Data;
    // Each pair holds the male look first and the female look second, as the expected genders
    // below show.
    Data.GenderPairs = { { 50, 51 }, { 60, 61 } };
    Data.Outfits = { entry(51, "Ranger", EOutfitType::OutfitTypeOwned), entry(60, "Herald", EOutfitType::OutfitTypeOwned),
        entry(70, "Hermit", EOutfitType::OutfitTypeStoreSold) };
    m_pSession->offer(Data);
    const auto& Items = m_pDialog->outfitsProxy().listModel().items();
    // An assertion and not an expectation, because the loop indexes Expected by the position in
    // Items and a longer list would read past its three cases.
    ASSERT_EQ(Items.size(), 3u);
    struct TCase
    {
        quint16 OtherGender;
        TSelectOutfitDialogController::EOutfitGender Gender;
    };
    // Look 51 is the second of its pair, so it is female and its counterpart is 50. Look 60 comes
    // first in its pair, so it is male with 61. Look 70 is in no pair and names itself as its
    // counterpart.
    const TCase Expected[] = { { 50, TSelectOutfitDialogController::OutfitGenderFemale },
        { 61, TSelectOutfitDialogController::OutfitGenderMale }, { 70, TSelectOutfitDialogController::OutfitGenderUnknown } };
    for (size_t Index = 0; Index < Items.size(); ++Index) {
        SCOPED_TRACE(Items[Index].OutfitID);
        EXPECT_EQ(Items[Index].OtherGenderOutfitID, Expected[Index].OtherGender);
        EXPECT_EQ(Items[Index].Gender, Expected[Index].Gender);
    }
    // Owning one look of a pair counts as owning both, which gives four ids from two owned
    // entries. The store-sold 70 stays out.
    EXPECT_EQ(m_pDialog->ownedOutfitIDs(), (std::unordered_set<quint16> { 50, 51, 60, 61 }));
}

// Vertical patterns are the base look and one per add-on; layers beyond the first are the colour mask.
TEST_F(OutfitDialogTest, AnOutfitKeepsTheAddOnsAndColoursItsLookCanShow)
{
    // Add-ons are a bit mask, 1 for the first and 2 for the second. The first three looks are
    // offered with 3, so the differences in the result come from the number of patterns alone.
    TSelectOutfitDialogData Data;
    Data.Outfits = { entry(OnePatternOutfit, "One", EOutfitType::OutfitTypeOwned, 3),
        entry(TwoPatternOutfit, "Two", EOutfitType::OutfitTypeOwned, 3),
        entry(ThreePatternOutfit, "Three", EOutfitType::OutfitTypeOwned, 3),
        entry(ColouredOutfit, "Coloured", EOutfitType::OutfitTypeOwned, 2) };
    m_pSession->offer(Data);
    const auto& Items = m_pDialog->outfitsProxy().listModel().items();
    ASSERT_EQ(Items.size(), 4u);
    EXPECT_EQ(Items[0].AddOns, 0);
    // Two patterns leave room for one add-on, so the mask 3 is cut to its lowest bit, 1.
    EXPECT_EQ(Items[1].AddOns, 1);
    EXPECT_EQ(Items[2].AddOns, 3);
    // The mask 2 asks for the second add-on, but one pattern is only the base look, so nothing
    // remains. The extra layer does not count as an add-on.
    EXPECT_EQ(Items[3].AddOns, 0);
    // Extra patterns do not make a look colourable; this one has three patterns but a single
    // layer.
    EXPECT_FALSE(Items[2].CanBeColorized);
    EXPECT_TRUE(Items[3].CanBeColorized);
}

TEST_F(OutfitDialogTest, ALookWithoutItsFrameGroupsLeavesTheDialogClosed)
{
    // The capture must exist before the offer, as the message is logged while the dialog tries to
    // open.
    testsupport::TLogCapture Log;
    TSelectOutfitDialogData Data;
    Data.Outfits = { entry(GrouplessOutfit, "Shade", EOutfitType::OutfitTypeOwned) };
    m_pSession->offer(Data);
    EXPECT_TRUE(Log.contains(QStringLiteral("invalid frame group requested"))) << Log.messages().join('\n').toStdString();
    // The failure has to end cleanly for the caller: offer() returns normally, nothing is left on
    // the stack and no item was kept.
    EXPECT_FALSE(m_pDialog->isDialogOnStack());
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
}

// An outfit the assets do not know is the factory's placeholder: one plain look, no add-ons, no colours.
TEST_F(OutfitDialogTest, AnOutfitTheAssetsDoNotKnowOpensAsAPlainLook)
{
    // Both ids lie outside the ranges the fixture generates, so the factory has no type for them.
    constexpr quint16 UnknownOutfit = 4000;
    constexpr quint16 UnknownMount = 4001;
    testsupport::TLogCapture Log;
    TSelectOutfitDialogData Data;
    // The unknown look is also the one being worn, so the placeholder has to work for the current
    // outfit as well as for a row in the list.
    Data.CurrentOutfit.LookType = UnknownOutfit;
    Data.CurrentOutfit.Addons = 3;
    Data.Outfits = { entry(UnknownOutfit, "Stranger", EOutfitType::OutfitTypeOwned, 3),
        entry(TwoPatternOutfit, "Two", EOutfitType::OutfitTypeOwned, 3) };
    Data.Mounts = { entry(UnknownMount, "Unseen Steed", EOutfitType::OutfitTypeOwned) };
    m_pSession->offer(Data);
    ASSERT_TRUE(m_pDialog->isDialogOnStack()) << Log.messages().join('\n').toStdString();
    EXPECT_NE(m_pDialog->dialogItem(), nullptr);
    const auto& Outfits = m_pDialog->outfitsProxy().listModel().items();
    ASSERT_EQ(Outfits.size(), 2u);
    EXPECT_EQ(Outfits[0].OutfitID, UnknownOutfit);
    // The offered mask 3 is reduced to what the placeholder's single pattern can show.
    EXPECT_EQ(Outfits[0].AddOns, 0);
    EXPECT_FALSE(Outfits[0].CanBeColorized);
    EXPECT_EQ(Outfits[1].AddOns, 1) << "the known look keeps what it can show";
    const auto& Mounts = m_pDialog->mountsProxy().listModel().items();
    ASSERT_EQ(Mounts.size(), 1u);
    EXPECT_FALSE(Mounts[0].CanBeColorized);
    EXPECT_FALSE(Log.contains(QStringLiteral("could not open"))) << Log.messages().join('\n').toStdString();
}

// Runs one confirmation per mode with the same look, so the mode is the one thing that can change
// the published action.
TEST_F(OutfitDialogTest, ConfirmingPublishesTheActionOfItsModeAndCloses)
{
    struct TCase
    {
        int Mode;
        int ExpectedType;
    };
    // An expected type of 0 is this table's mark for no action at all. Modes 0, 3 and 6 publish
    // one action of the given type; modes 1, 2, 4 and 5 just close the dialog.
    const TCase Cases[] = { { 0, 103 }, { 1, 0 }, { 2, 0 }, { 3, 104 }, { 4, 0 }, { 5, 0 }, { 6, 106 } };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Mode);
        // The list grows across the cases, so it is emptied before each one; otherwise the action
        // of mode 0 would make the check of mode 1 fail.
        m_Published.clear();
        offerMode(Case.Mode);
        ASSERT_TRUE(m_pDialog->isDialogOnStack());
        zarno::qmlcomponents::TOutfitPresetQmlType Look;
        Look.setOutfitID(OnePatternOutfit);
        Look.setOutfitSecondAddOn(true);
        Look.setMountID(OnePatternOutfit);
        Look.outfitColor()->setTorsoColorIndex(7);
        // The look lives on the test's stack, so the dialog may read it during this call but must
        // not keep the pointer.
        m_pDialog->setCharacterConfiguration(&Look, 3, true, false);
        EXPECT_FALSE(m_pDialog->isDialogOnStack());
        if (Case.ExpectedType == 0) {
            EXPECT_TRUE(m_Published.empty());
            continue;
        }
        ASSERT_EQ(m_Published.size(), 1u);
        EXPECT_EQ(m_Published[0]->type(), Case.ExpectedType);
    }
}

TEST_F(OutfitDialogTest, TheConfirmedLookTravelsAsTheServerExpectsIt)
{
    zarno::qmlcomponents::TOutfitPresetQmlType Look;
    Look.setOutfitID(OnePatternOutfit);
    Look.setOutfitSecondAddOn(true);
    Look.outfitColor()->setTorsoColorIndex(7);
    // Mount 88 is not in the offer, which has just look 10. It still appears in the action, so the
    // confirmed look is taken as handed in and not checked against the offered lists.
    Look.setMountID(88);
    Look.setSummonID(5);

    offerMode(TSelectOutfitDialogController::SelectOutfit);
    m_pDialog->setRandomMount(true);
    m_pDialog->setCharacterConfiguration(&Look, 0, false, false);
    ASSERT_EQ(m_Published.size(), 1u);
    // The action is published through its interface; the cast both proves the concrete type and
    // gives access to its fields.
    const auto pOwn = std::dynamic_pointer_cast<zarno::input::TGameActionSetPlayerOutfit>(m_Published[0]);
    ASSERT_NE(pOwn, nullptr);
    EXPECT_EQ(pOwn->addons(), 2) << "the second add-on alone";
    // Each colour index takes one byte of the packed value and the torso is in the second lowest,
    // so index 7 becomes 1792 while the other three stay 0.
    EXPECT_EQ(pOwn->colors(), 7U << 8U);
    EXPECT_EQ(pOwn->mountLookType(), 88) << "the own mount travels even when not mounted";
    EXPECT_FALSE(pOwn->mounted());
    EXPECT_EQ(pOwn->summonLookType(), 5);
    EXPECT_TRUE(pOwn->randomMount());

    // Position, value and object id identify the socket; the dialog has to carry them unchanged
    // from the offer into the action.
    TSelectOutfitDialogData Socket;
    Socket.Mode = TSelectOutfitDialogController::ConfigureShowOffSocket;
    Socket.Socket.Position = zarno::worldmap::TWorldMapCoordinate(100, 200, 7);
    Socket.Socket.Value = 2;
    Socket.Socket.ObjectTypeId = 4321;
    // The first confirmation closed the dialog, so a new offer is needed to open it again in the
    // socket mode.
    m_pSession->offer(Socket);
    m_pDialog->setCharacterConfiguration(&Look, 1, true, false);
    // The list was not cleared, so the socket's action is the second one, at index 1.
    ASSERT_EQ(m_Published.size(), 2u);
    const auto pSocket = std::dynamic_pointer_cast<zarno::input::TGameActionSetShowOffSocketConfiguration>(m_Published[1]);
    ASSERT_NE(pSocket, nullptr);
    // The same Look with mount 88 is confirmed here, so the difference from the player's own
    // outfit comes from the mode: a player's mount is sent regardless, a socket's only when
    // mounted.
    EXPECT_EQ(pSocket->mountLookType(), 0) << "not mounted: no mount on the socket";
    EXPECT_EQ(pSocket->socketCoordinate(), Socket.Socket.Position);
    EXPECT_EQ(pSocket->socketValue(), 2);
    EXPECT_EQ(pSocket->socketObjectTypeId(), 4321);
    EXPECT_EQ(pSocket->lookDirection(), 1);
    EXPECT_TRUE(pSocket->showSocket());
}

TEST_F(OutfitDialogTest, TheStoreButtonClosesAndOpensTheOffer)
{
    offerMode(TSelectOutfitDialogController::SelectOutfit);
    m_pDialog->onClickedOpenStoreOffer(640);
    EXPECT_FALSE(m_pDialog->isDialogOnStack());
    // A single action means that leaving through the store does not also publish the outfit that
    // was selected.
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pStore = std::dynamic_pointer_cast<zarno::input::TGameActionOpenStore>(m_Published[0]);
    ASSERT_NE(pStore, nullptr);
    EXPECT_EQ(pStore->parameters().kind, 4);
    EXPECT_EQ(pStore->parameters().offerId, 640u);
    EXPECT_EQ(pStore->parameters().categoryKind, -1);
}

TEST_F(OutfitDialogTest, TheOfferedLookIsNormalisedIntoThePalette)
{
    TSelectOutfitDialogData Data;
    // The fields are look type, head, torso, legs, detail and add-ons in that order, so 200 is the
    // head and 2 at the end is the second add-on.
    Data.CurrentOutfit = { OnePatternOutfit, 200, 12, 133, 0, 2 };
    Data.CurrentMount = { 77, 1, 2, 3, 4, 0 };
    Data.CurrentSummon = 9;
    m_pSession->offer(Data);
    // The preset returned is a new object that the caller owns, hence the unique_ptr.
    const std::unique_ptr<zarno::qmlcomponents::TOutfitPresetQmlType> pLook(m_pDialog->selectedOutfitPreset());
    EXPECT_EQ(pLook->outfitID(), OnePatternOutfit);
    EXPECT_EQ(pLook->outfitColor()->headColorIndex(), 0) << "outside the palette is white";
    EXPECT_EQ(pLook->outfitColor()->torsoColorIndex(), 12);
    // Index 133 is kept here although the dialog does not offer it as a choice; only values beyond
    // it, like 200, are replaced.
    EXPECT_EQ(pLook->outfitColor()->legsColorIndex(), 133);
    EXPECT_FALSE(pLook->outfitFirstAddOn());
    EXPECT_TRUE(pLook->outfitSecondAddOn());
    EXPECT_EQ(pLook->mountID(), 77);
    EXPECT_EQ(pLook->mountColor()->detailColorIndex(), 4);
    EXPECT_EQ(pLook->summonID(), 9);
}

TEST_F(OutfitDialogTest, ColoursAndPresetsRoundTripThroughTheClipboardAndStrangeTextGivesNothing)
{
    // The four parts get different indices so that a swap of two parts on the way through the text
    // would show. 132 is the last index on offer.
    zarno::qmlcomponents::TOutfitColorQmlType Colors;
    Colors.setHeadColorIndex(5);
    Colors.setTorsoColorIndex(6);
    Colors.setLegsColorIndex(7);
    Colors.setDetailColorIndex(132);
    m_pDialog->copyToClipboard(&Colors);
    // What comes back depends on the text, a set of colours or a whole preset, so the caller gets
    // a QObject to cast and to own.
    const std::unique_ptr<QObject> pPasted(m_pDialog->createFromClipboard());
    const auto* pColors = qobject_cast<zarno::qmlcomponents::TOutfitColorQmlType*>(pPasted.get());
    ASSERT_NE(pColors, nullptr);
    EXPECT_EQ(pColors->headColorIndex(), 5);
    EXPECT_EQ(pColors->torsoColorIndex(), 6);
    EXPECT_EQ(pColors->legsColorIndex(), 7);
    EXPECT_EQ(pColors->detailColorIndex(), 132);

    zarno::qmlcomponents::TOutfitPresetQmlType Preset;
    Preset.setName(QStringLiteral("Parade"));
    Preset.setOutfitID(ThreePatternOutfit);
    m_pDialog->copyToClipboard(&Preset);
    const std::unique_ptr<QObject> pPastedPreset(m_pDialog->createFromClipboard());
    const auto* pPreset = qobject_cast<zarno::qmlcomponents::TOutfitPresetQmlType*>(pPastedPreset.get());
    ASSERT_NE(pPreset, nullptr);
    EXPECT_EQ(pPreset->name(), QStringLiteral("Parade"));

    // This text is valid base64 and valid CBOR, but it holds an array and not a map with keys, so
    // it passes the decoding and has to be refused by its shape.
    const QString CborArray = QString::fromLatin1(QCborValue(QCborArray::fromVariantList({ 1, 2 })).toCbor().toBase64());
    // All four colour keys are present and valid, so the padding of 20000 characters is the one
    // thing that can have this text refused.
    const QString Oversized = m_pClipboard->textFromJsonObject(
        { { "head", 1 }, { "torso", 1 }, { "legs", 1 }, { "detail", 1 }, { "padding", QString(20000, 'x') } });
    for (const QString& Text : { QStringLiteral("not base64 at all!"), CborArray, Oversized, QString() }) {
        SCOPED_TRACE(Text.left(20).toStdString());
        m_pClipboard->m_Text = Text;
        EXPECT_EQ(m_pDialog->createFromClipboard(), nullptr);
    }
    // Copying null must return before it touches the clipboard, so the last text of the loop is
    // still there afterwards.
    m_pDialog->copyToClipboard(nullptr);
    EXPECT_TRUE(m_pClipboard->m_Text.isEmpty()) << "nothing to copy leaves the clipboard alone";
}

// Which list a save reaches depends on the mode of the last offer. The spies tell apart a refresh
// of either list and a real change made by the user.
TEST_F(OutfitDialogTest, SavingAPresetGoesToTheListOfTheMode)
{
    auto& Storage = m_pSession->storage();
    QSignalSpy Character(&Storage, &zarno::game::TOutfitDialogStorage::customizeCharacterPresetsChanged);
    QSignalSpy Socket(&Storage, &zarno::game::TOutfitDialogStorage::configureShowOffSocketPresetsChanged);
    QSignalSpy Changed(&Storage, &zarno::game::TOutfitDialogStorage::configurationChangedFromUserInput);

    // An index of -1 appends.
    m_pDialog->outfitPresetsSaveIndex(preset("First", 0, 0, 0), -1);
    EXPECT_EQ(Storage.CharacterPresets.size(), 1) << "before any offer the character's list is the one";
    offerMode(TSelectOutfitDialogController::SelectOutfit);
    m_pDialog->outfitPresetsSaveIndex(preset("Second", 0, 0, 0), -1);
    // The list holds two presets here, so index 2 is one past the end: nothing is stored, but the
    // change signal of the list still goes out.
    m_pDialog->outfitPresetsSaveIndex(preset("Ignored", 0, 0, 0), 2);
    EXPECT_EQ(Storage.CharacterPresets.size(), 2);
    EXPECT_EQ(Storage.ShowOffSocketPresets.size(), 0);
    // Two appends and one refresh make three signals, while the next check counts just the two
    // appends as user changes.
    EXPECT_EQ(Character.count(), 3) << "an index equal to the length only refreshes";
    EXPECT_EQ(Changed.count(), 2);
    // An index inside the list replaces that preset in place and leaves the length at 2.
    m_pDialog->outfitPresetsSaveIndex(preset("Replaced", 0, 0, 0), 0);
    EXPECT_EQ(Storage.CharacterPresets.at(0).toObject().value("name").toString(), QStringLiteral("Replaced"));

    offerMode(TSelectOutfitDialogController::ConfigureShowOffSocket);
    m_pDialog->outfitPresetsSaveIndex(preset("Socket", 0, 0, 0), -1);
    EXPECT_EQ(Storage.ShowOffSocketPresets.size(), 1);
    EXPECT_EQ(Socket.count(), 1);
    EXPECT_EQ(m_pDialog->outfitPresetsModel().rowCount(), 1);

    // The counts start again from zero, so any signal caused by the try mode would show.
    Character.clear();
    Socket.clear();
    offerMode(TSelectOutfitDialogController::TryOutfit);
    m_pDialog->outfitPresetsSaveIndex(preset("Trial", 0, 0, 0), -1);
    m_pDialog->outfitPresetsDeleteIndex(0);
    EXPECT_EQ(Character.count() + Socket.count(), 0);
    // The delete at index 0 would have hit an existing preset, so a length of 2 shows that the try
    // mode ignores it and does not fall back to the character's list.
    EXPECT_EQ(Storage.CharacterPresets.size(), 2);
    EXPECT_EQ(m_pDialog->outfitPresetsModel().rowCount(), 0) << "a try mode has no presets";
}

TEST_F(OutfitDialogTest, PresetsAreMarkedOwnedOnlyWhenEverythingTheyNameIsOwned)
{
    auto& Storage = m_pSession->storage();
    // The list is assigned directly, which the dialog sees at the next offer. Look 10 is owned as
    // outfit and mount; 99 is no offered mount; the last object has a number where a name belongs,
    // which makes it invalid.
    Storage.CharacterPresets = QJsonArray { preset("Bare", 0, 0, 0), preset("Own", OnePatternOutfit, 0, 0),
        preset("Foreign mount", OnePatternOutfit, 99, 0), QJsonObject { { "name", 3 } } };
    offerMode(TSelectOutfitDialogController::SelectOutfit);
    const auto& Model = m_pDialog->outfitPresetsModel();
    ASSERT_EQ(Model.rowCount(), 4);
    // A preset that names nothing counts as owned, since nothing in it is missing. One missing
    // part is enough for false, and an invalid preset is false as well.
    const bool Expected[] = { true, true, false, false };
    for (int Row = 0; Row < 4; ++Row) {
        SCOPED_TRACE(Row);
        EXPECT_EQ(Model.index(Row).data(zarno::gamewindow::TOutfitPresetsModel::EverythingOwnedRole).toBool(),
            Expected[Row]);
    }
    EXPECT_FALSE(Model.index(3).data(zarno::gamewindow::TOutfitPresetsModel::JsonDataRole).toJsonObject().contains(
        "everythingOwned"))
        << "an invalid preset is shown as it is";
}

TEST_F(OutfitDialogTest, DeletingAndRenamingChangeOnlyTheirPreset)
{
    auto& Storage = m_pSession->storage();
    Storage.CharacterPresets = QJsonArray { preset("One", 0, 0, 0), preset("Two", 0, 0, 0), preset("Three", 0, 0, 0) };
    offerMode(TSelectOutfitDialogController::SelectOutfit);
    // Unlike in a save, -1 has no special meaning here. Both -1 and 3 are outside a list of three
    // and change nothing, so just the delete at index 0 takes effect.
    m_pDialog->outfitPresetsDeleteIndex(-1);
    m_pDialog->outfitPresetsDeleteIndex(3);
    m_pDialog->outfitPresetsDeleteIndex(0);
    ASSERT_EQ(Storage.CharacterPresets.size(), 2);
    EXPECT_EQ(Storage.CharacterPresets.at(0).toObject().value("name").toString(), QStringLiteral("Two"));
    EXPECT_EQ(Storage.CharacterPresets.at(1).toObject().value("name").toString(), QStringLiteral("Three"));

    // After the delete the former third preset sits at index 1, so the rename dialog must open
    // with the name found there now.
    m_pDialog->outfitPresetsRenameIndex(1);
    EXPECT_EQ(m_pDialog->presetRenameDialog().enteredText(), QStringLiteral("Three"));
    m_pDialog->presetRenameDialog().onOkClicked(QString());
    EXPECT_EQ(Storage.CharacterPresets.at(1).toObject().value("name").toString(), QString());
    // Reading a missing key also gives an empty string, so the check above alone could not tell an
    // empty name from a removed one.
    EXPECT_TRUE(Storage.CharacterPresets.at(1).toObject().contains("name"));
}

// The preset buttons act on the preset as the list holds it at the click on the button: Overwrite keeps a name
// given since the row was picked, and Apply puts on the look that Overwrite stored.
TEST_F(OutfitDialogTest, PresetButtonsReadTheSelectedPresetAsItIsNow)
{
    auto& Storage = m_pSession->storage();
    Storage.CharacterPresets = QJsonArray { preset("One", 21, 0, 0), preset("Two", 22, 0, 0) };
    TSelectOutfitDialogData Data;
    Data.CurrentOutfit.LookType = 21;
    Data.Outfits = { entry(21, "Wayfarer", EOutfitType::OutfitTypeOwned),
        entry(22, "Drifter", EOutfitType::OutfitTypeOwned), entry(23, "Lantern Keeper", EOutfitType::OutfitTypeOwned) };
    // The window has to be exposed before the clicks, as they are delivered through it to the item
    // under the pointer.
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    m_pSession->offer(Data);
    QQuickItem* pDialog = m_pDialog->dialogItem();
    ASSERT_NE(pDialog, nullptr);
    pDialog->setProperty("currentTab", QStringLiteral("presets"));
    // Items are looked up by name at each use, so no pointer to a row is kept across a change that
    // may rebuild the list.
    const auto part = [pDialog](const char* pName) {
        return zarno::qmlcomponents::findItemOrDescendant(pDialog, QString::fromLatin1(pName));
    };
    // An assertion inside a lambda leaves just the lambda, which is why the calls are wrapped in
    // ASSERT_NO_FATAL_FAILURE. The click goes to the item's centre, converted to window
    // coordinates.
    const auto click = [this](QQuickItem* pItem) {
        ASSERT_NE(pItem, nullptr);
        testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
            pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
        testsupport::processEventsFor(0);
    };
    // Calls the document's own function by name, with each argument passed as a QVariant as
    // functions written in QML expect. It changes the look worn without needing the outfit tab to
    // be showing.
    const auto wear = [pDialog](int LookType) {
        QMetaObject::invokeMethod(pDialog, "chooseRow", Q_ARG(QVariant, QStringLiteral("outfits")),
            Q_ARG(QVariant, LookType), Q_ARG(QVariant, false), Q_ARG(QVariant, false));
    };
    const auto storedName = [&Storage] { return Storage.CharacterPresets.at(0).toObject().value("name").toString(); };
    // The rows appear some time after the tab is switched, so the test waits for one before it
    // clicks.
    ASSERT_TRUE(testsupport::waitUntil([&] { return part("presetRow") != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(click(part("presetRow")));

    // The rename happens after the row was picked. Buttons that worked on a copy taken at the pick
    // would still hold the name One and look 21.
    m_pDialog->outfitPresetsRenameIndex(0);
    m_pDialog->presetRenameDialog().onOkClicked(QStringLiteral("Renamed"));
    ASSERT_EQ(storedName(), QStringLiteral("Renamed"));
    wear(22);
    ASSERT_NO_FATAL_FAILURE(click(part("presetOverwriteButton")));
    EXPECT_EQ(storedName(), QStringLiteral("Renamed")) << "Overwrite keeps the name the preset has now";

    // Look 23 is put on so that Apply has something to change. The final look then tells the
    // outcomes apart: 22 is the stored preset, 21 would be a stale copy and 23 would mean Apply
    // did nothing.
    wear(23);
    ASSERT_NO_FATAL_FAILURE(click(part("presetApplyButton")));
    ASSERT_NO_FATAL_FAILURE(click(part("okButton")));
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pOwn = std::dynamic_pointer_cast<zarno::input::TGameActionSetPlayerOutfit>(m_Published[0]);
    ASSERT_NE(pOwn, nullptr);
    EXPECT_EQ(pOwn->lookType(), 22) << "Apply puts on the look Overwrite stored";
}

// A new primary session closes the dialog; the old session's offers no longer open it.
TEST_F(OutfitDialogTest, ASessionChangeClosesTheDialogAndListensToTheNewSession)
{
    offerMode(TSelectOutfitDialogController::SelectOutfit);
    ASSERT_TRUE(m_pDialog->isDialogOnStack());
    // The new session has its own storage and handler, so offers made through m_pSession and
    // through pNext are independent of each other.
    const auto pNext = std::make_shared<TOutfitDialogSession>();
    m_pDialog->setGameSession(pNext);
    EXPECT_FALSE(m_pDialog->isDialogOnStack());
    // This offer still goes to the old session, which the test keeps alive; staying closed shows
    // that the dialog dropped its connection to it.
    offerMode(TSelectOutfitDialogController::SelectOutfit);
    EXPECT_FALSE(m_pDialog->isDialogOnStack());
    TSelectOutfitDialogData Data;
    // Even an offer with no outfits or mounts opens the dialog.
    pNext->offer(Data);
    EXPECT_TRUE(m_pDialog->isDialogOnStack());
    ASSERT_NE(m_pDialog->dialogItem(), nullptr) << "the real document loads";
    EXPECT_TRUE(m_pDialog->dialogItem()->findChild<QQuickItem*>("okButton")->isVisible());
}

// The list as a player sees it: an owned look is drawn in full and can be chosen, a look the store sells is named in
// a dimmer colour with a button to its offer.
TEST_F(OutfitDialogTest, AnOwnedLookIsChosenByAClickAndAStoreLookOffersItsOffer)
{
    // Look 21 is worn, 22 is owned but not worn, and 23 is for sale, so choosing 22 is a visible
    // change and 23 can serve as the contrast.
    TSelectOutfitDialogData Data;
    Data.CurrentOutfit.LookType = 21;
    Data.Outfits = { entry(21, "Wayfarer", EOutfitType::OutfitTypeOwned), entry(22, "Drifter", EOutfitType::OutfitTypeOwned),
        entry(23, "Lantern Keeper", EOutfitType::OutfitTypeStoreSold) };
    m_Window.show();
    m_pSession->offer(Data);
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    // A list's rows are items of the visual tree only.
    const auto row = [&](quint16 Id) {
        return zarno::qmlcomponents::findItemOrDescendant(m_pDialog->dialogItem(), QStringLiteral("lookRow%1").arg(Id));
    };
    // The rows are created after the dialog opens, and the checks below dereference them without a
    // test for null.
    ASSERT_TRUE(testsupport::waitUntil([&] { return row(22) != nullptr && row(23) != nullptr; }));
    const auto child = [&](QQuickItem* pRow, const char* pName) {
        return zarno::qmlcomponents::findItemOrDescendant(pRow, QString::fromLatin1(pName));
    };

    // Compares the lightness of the two names and not fixed colours, so the test holds when the
    // palette of the document changes.
    const auto lightness
        = [&](quint16 Id) { return child(row(Id), "lookName")->property("color").value<QColor>().lightness(); };
    EXPECT_TRUE(child(row(22), "lookChooser")->property("enabled").toBool());
    EXPECT_FALSE(child(row(22), "storeButton")->isVisible());
    EXPECT_LT(lightness(23), lightness(22));
    EXPECT_FALSE(child(row(23), "lookChooser")->property("enabled").toBool());
    EXPECT_TRUE(child(row(23), "storeButton")->isVisible());

    // X is measured from the item's left edge, so a row can be clicked near its start, away from
    // its middle, while a button is clicked at its centre.
    const auto click = [this](QQuickItem* pItem, qreal X) {
        testsupport::heldClick(
            &m_Window, Qt::LeftButton, Qt::NoModifier, pItem->mapToScene(QPointF(X, pItem->height() / 2)).toPoint());
        testsupport::processEventsFor(0);
    };
    click(row(22), 10);
    click(m_pDialog->dialogItem()->findChild<QQuickItem*>("okButton"), 10);
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pOwn = std::dynamic_pointer_cast<zarno::input::TGameActionSetPlayerOutfit>(m_Published[0]);
    ASSERT_NE(pOwn, nullptr);
    EXPECT_EQ(pOwn->lookType(), 22) << "the clicked look is the one confirmed";

    m_Published.clear();
    // Confirming closed the dialog, so it is offered again and the rows are awaited and looked up
    // anew; items from the first opening must not be reused.
    m_pSession->offer(Data);
    ASSERT_TRUE(testsupport::waitUntil([&] { return row(23) != nullptr; }));
    QQuickItem* pStoreButton = child(row(23), "storeButton");
    ASSERT_NO_FATAL_FAILURE(click(pStoreButton, pStoreButton->width() / 2));
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pStore = std::dynamic_pointer_cast<zarno::input::TGameActionOpenStore>(m_Published[0]);
    ASSERT_NE(pStore, nullptr);
    // entry() gives a store-sold look the offer id 500 plus its look type, here 500 + 23.
    EXPECT_EQ(pStore->parameters().offerId, 523u);
}

// The colour parts, Copy and the palette are there only for a look with a colour layer, the one of the tab's list;
// Paste stays, as it also takes a whole preset.
TEST_F(OutfitDialogTest, OnlyALookWithAColourLayerOffersItsColourParts)
{
    // The worn outfit has one layer and the mount has two, so the two tabs start in opposite
    // states, and the choices below then reverse each of them.
    TSelectOutfitDialogData Data;
    Data.CurrentOutfit.LookType = OnePatternOutfit;
    Data.CurrentMount.LookType = ColouredOutfit;
    Data.Outfits = { entry(OnePatternOutfit, "Wayfarer", EOutfitType::OutfitTypeOwned),
        entry(ColouredOutfit, "Tidewalker", EOutfitType::OutfitTypeOwned) };
    Data.Mounts = { entry(ColouredOutfit, "Marsh Strider", EOutfitType::OutfitTypeOwned),
        entry(TwoPatternOutfit, "Dune Hopper", EOutfitType::OutfitTypeOwned) };
    m_Window.show();
    m_pSession->offer(Data);
    QQuickItem* pDialog = m_pDialog->dialogItem();
    ASSERT_NE(pDialog, nullptr);
    const auto item = [&](const QString& Name) { return zarno::qmlcomponents::findItemOrDescendant(pDialog, Name); };
    // Checks the whole group at once, so a control that fails to follow the others is found in
    // either state.
    const auto expectColourParts = [&](bool Live) {
        for (int Part = 0; Part < 4; ++Part) {
            QQuickItem* pPart = item(QStringLiteral("colorPart%1").arg(Part));
            ASSERT_NE(pPart, nullptr);
            EXPECT_EQ(pPart->isEnabled(), Live) << "colour part " << Part;
            // Head, the part being coloured, is on only while there is something to colour.
            EXPECT_EQ(pPart->property("checked").toBool(), Live && Part == 0) << "colour part " << Part;
        }
        EXPECT_EQ(item(QStringLiteral("copyColorsButton"))->isEnabled(), Live);
        EXPECT_EQ(item(QStringLiteral("palette"))->isVisible(), Live);
        EXPECT_TRUE(item(QStringLiteral("pasteColorsButton"))->isEnabled());
    };
    // The lookup is repeated inside the wait and stores the row it found, so pRow is set once the
    // wait succeeds.
    const auto chooseLook = [&](quint16 Id) {
        QQuickItem* pRow = nullptr;
        ASSERT_TRUE(
            testsupport::waitUntil([&] { return (pRow = item(QStringLiteral("lookRow%1").arg(Id))) != nullptr; }));
        // A list the tab has just shown lays its rows out for its next frame: the row is clicked where it is drawn.
        ASSERT_TRUE(testsupport::renderNextFrame(m_Window));
        testsupport::heldClick(
            &m_Window, Qt::LeftButton, Qt::NoModifier, pRow->mapToScene(QPointF(10, pRow->height() / 2)).toPoint());
        testsupport::processEventsFor(0);
    };
    {
        SCOPED_TRACE("the look worn has a single layer");
        ASSERT_NO_FATAL_FAILURE(expectColourParts(false));
    }
    {
        SCOPED_TRACE("a look with a colour layer chosen in the list");
        ASSERT_NO_FATAL_FAILURE(chooseLook(ColouredOutfit));
        ASSERT_NO_FATAL_FAILURE(expectColourParts(true));
    }
    // The chosen outfit still has its colour layer after this switch, so when the last step turns
    // the parts off, it must be the mount that decides.
    pDialog->setProperty("currentTab", QStringLiteral("mounts"));
    {
        SCOPED_TRACE("the mount ridden has a colour layer");
        ASSERT_NO_FATAL_FAILURE(expectColourParts(true));
    }
    {
        SCOPED_TRACE("a mount of a single layer chosen in the list");
        // This mount has two vertical patterns but one layer; patterns alone do not bring the
        // colour parts back.
        ASSERT_NO_FATAL_FAILURE(chooseLook(TwoPatternOutfit));
        ASSERT_NO_FATAL_FAILURE(expectColourParts(false));
    }
}

} // namespace

// The preview is fitted into its square; with antialiasing on it is filtered smoothly.
TEST_F(OutfitDialogTest, WithAntialiasingThePreviewIsFilteredSmoothly)
{
    auto pOptions = std::make_shared<zarno::config::TClientOptions>();
    pOptions->setIntOption(zarno::config::EClientOption::antialiasingMode, 1);
    // Options are passed at construction, so the fixture's dialog is replaced. The new one has
    // neither the recording clipboard nor the connection that fills m_Published, so this test can
    // use neither.
    m_pDialog = std::make_unique<TSelectOutfitDialogController>(
        std::make_shared<TOutfitDialogFactory>(), &m_Engine, m_Window.contentItem(), nullptr, pOptions);
    // The replacement has to be given the session itself; the fixture set it on the dialog that is
    // now gone.
    m_pDialog->setGameSession(m_pSession);
    offerMode(0);
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    const testsupport::TRendererFilters Filters = testsupport::rendererFiltersOf(m_pDialog->dialogItem());
    // Without at least one renderer the next check would pass with nothing examined.
    EXPECT_GT(Filters.renderers, 0);
    // The list names each renderer that is not filtered smoothly, so a failure shows which one it
    // is.
    EXPECT_TRUE(Filters.blocky.isEmpty()) << Filters.blocky.join(", ").toStdString();
}
