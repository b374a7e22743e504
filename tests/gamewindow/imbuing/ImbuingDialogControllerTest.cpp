/*
 * Takes the imbuing dialog controller through its whole life with a real view: opening,
 * refreshing, choosing, asking, sending and closing. Data is put into the session's storage, and a
 * signal of the protocol handler then makes the controller open or refresh the dialog. Answers to
 * the confirmation questions come back out as handler signals, which the test session records for
 * the tests to count. The fixture also collects the QML engine's warnings and fails a test that
 * caused one. The last test loads the tracker's imbuement layout alone, without the controller.
 */
#include "ClientStageDir.h"
#include "assetgen/TAppearancesFileBuilder.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "gamewindow/imbuing/ImbuementTimeTexts.h"
#include "gamewindow/imbuing/TImbuingDialogController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "imbuing/TImbuingStorage.h"
#include "imbuing/TQmlAstralSource.h"
#include "imbuing/TQmlExistingImbuement.h"
#include "imbuing/TQmlImbuementData.h"
#include "imbuing/TQmlImbuementSlots.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/TPlayerData.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "client/RegisterQmlTypes.h"
#include "shared/images/ImageStrips.h"
#include "shared/text/RichTextMarkup.h"
#include "support/TIdleGameSession.h"
#include "support/DisabledControlLook.h"
#include "support/TManualClock.h"
#include "support/TStagedViewTest.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSignalSpy>
#include <QTranslator>

#include <vector>

using zarno::gamewindow::TImbuingDialogController;
using zarno::gamewindow::TMessageDialogButton;
using zarno::imbuing::TAstralSourceAmount;
using zarno::imbuing::TImbuementData;
using zarno::imbuing::TImbuementSlot;
using zarno::imbuing::TImbuingProtocolMessageHandler;
using zarno::imbuing::TImbuingStorage;
namespace protocol = zarno::protobuf::protocol;

namespace {

// The two sources use object ids of the generated appearances file that the controller's instance
// factory is loaded from.
constexpr quint16 GlowDust = assetgen::TAppearancesFileBuilder::CumulativeObject;
constexpr quint16 EmberShard = assetgen::TAppearancesFileBuilder::PlainObject;

// The requests that leave for the server, as the handler sends them.
struct TImbuingSends
{
    std::vector<protocol::GameclientMessageApplyImbuement> applied;
    std::vector<protocol::GameclientMessageApplyClearingCharm> cleared;
    // Only counted: the tests need to know that a close was sent, and how often.
    int closed = 0;
};

// A session with the imbuing storage and handler, the player's gold and nothing else.
class TImbuingSession : public testsupport::TIdleGameSession
{
public:
    TImbuingSession()
    {
        // The storage comes first because the handler takes it in its constructor. The three null
        // arguments are dependencies these tests do without.
        m_pImbuingStorage = std::make_shared<TImbuingStorage>();
        m_pImbuingProtocolMessageHandler
            = std::make_shared<TImbuingProtocolMessageHandler>(m_pImbuingStorage, nullptr, nullptr, nullptr);
        m_pPlayerData = std::make_shared<zarno::game::TPlayerData>();
        // More than the 7,000,000,000 that the dearest imbuement with protection costs, so gold
        // does not stand in the way of an imbue in these tests. The amount does not fit into 32
        // bits.
        m_pPlayerData->setBankGoldBalance(10000000000LL);
        using THandler = TImbuingProtocolMessageHandler;
        // The three lambdas write into this session's own record, so with two sessions alive a
        // test can tell which of them the dialog sent through.
        QObject::connect(m_pImbuingProtocolMessageHandler.get(), &THandler::sendApplyImbuement,
            [this](const protocol::GameclientMessageApplyImbuement& M) { sends.applied.push_back(M); });
        QObject::connect(m_pImbuingProtocolMessageHandler.get(), &THandler::sendApplyClearingCharm,
            [this](const protocol::GameclientMessageApplyClearingCharm& M) { sends.cleared.push_back(M); });
        QObject::connect(m_pImbuingProtocolMessageHandler.get(), &THandler::sendCloseImbuingDialog,
            [this](const protocol::GameclientMessageCloseImbuingDialog&) { ++sends.closed; });
    }

    // The references from these getters are good only while the session lives.
    TImbuingStorage& storage() const { return *m_pImbuingStorage; }
    TImbuingProtocolMessageHandler& handler() const { return *m_pImbuingProtocolMessageHandler; }
    zarno::game::TPlayerData& playerData() const { return *m_pPlayerData; }

    // Adds up over a test; a test that loops clears the list it counts.
    TImbuingSends sends;
};

// Makes an imbuement that costs gold and two sources. The id doubles as the icon id, so the
// expected picture of an occupied slot can be read off it: id 21 gives imbuement-icons/21.
TImbuementData imbuement(quint32 Id, const QString& Name, const QString& Category, quint32 SuccessPercent = 60)
{
    TImbuementData Imbuement(Id);
    Imbuement.name = Name;
    Imbuement.description = QStringLiteral("About %1.").arg(Name);
    Imbuement.category = Category;
    Imbuement.iconId = Id;
    // In seconds, 20 hours; a slot with 18,000 left is therefore at a quarter.
    Imbuement.totalDuration = 72000;
    // Each price fits into 32 unsigned bits, but their sum of 7,000,000,000 does not, so adding
    // them needs a wider type.
    Imbuement.goldCost = 4000000000u;
    Imbuement.protectionGoldCost = 3000000000u;
    // Dividing by 100.0 gives a fraction that a double often cannot hold exactly, which the
    // question about the chance depends on.
    Imbuement.successRate = SuccessPercent / 100.0;
    // Ten of the first and two of the second are needed; a test on owned amounts checks against
    // these numbers.
    Imbuement.astralSources = { TAstralSourceAmount { GlowDust, 10, QStringLiteral("glow dust") },
        TAstralSourceAmount { EmberShard, 2, QStringLiteral("ember shard") } };
    return Imbuement;
}

// A slot with an imbuement in it.
TImbuementSlot occupiedSlot(const TImbuementData& Imbuement, quint64 Remaining, quint32 ClearingCost)
{
    TImbuementSlot Slot;
    Slot.imbuement = Imbuement;
    Slot.remainingDuration = Remaining;
    Slot.clearingGoldCost = ClearingCost;
    // Has to be cleared, since a slot left at its defaults counts as free; the tests use
    // TImbuementSlot() for that.
    Slot.isEmpty = false;
    return Slot;
}

// Owns the engine, the window and a controller with its view. Tests reach the dialog through
// open() and read it back through current(), viewItem() and question().
class ImbuingDialogControllerTest : public testsupport::TStagedViewTest
{
protected:
    void SetUp() override
    {
        // The stack is a static instance the dialog is put on, so it is set before a test can open
        // one and taken back in TearDown().
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
        zarno::shared::registerImageProviders(m_Engine);
        // From here on the engine's warnings land in m_Warnings, and TearDown() checks that there
        // are none.
        collectWarnings(m_Engine, m_Warnings);
        // The view's QML refers to this name, so it has to be in the root context before a dialog
        // is opened. The engine gets a pointer only; the fixture owns the object.
        m_Engine.rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &m_Balance);
        m_Balance.connectToGameSession(m_pSession);
        m_Window.resize(800, 700);
        // The session and the premium time are wired last, when what the view needs is in place.
        m_Controller.setGameSession(m_pSession);
        m_Controller.setPremiumTimeStorage(m_pPremium);
    }

    void TearDown() override
    {
        m_Controller.closeDialog();
        // Closing may leave objects marked with deleteLater(), and no event loop runs here to
        // delete them. Sending these events now brings the view's destruction, and any warning
        // from it, ahead of the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
        // Runs for every test of this fixture, so a test can pass its own checks and still fail
        // for a QML warning.
        EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join('\n').toStdString();
    }

    // The server opens the dialog: the handler's request after the data arrived.
    void open(QList<TImbuementSlot> Slots, QList<TImbuementData> Available, QList<TAstralSourceAmount> Owned = {})
    {
        // The data goes into the storage before the signal, as the controller reads it when the
        // signal arrives. Called with the dialog already open, the same two steps refresh it.
        m_pSession->storage().setImbuingData(assetgen::TAppearancesFileBuilder::PlainObject, std::nullopt,
            std::move(Slots), std::move(Available), std::move(Owned));
        Q_EMIT m_pSession->handler().requestShowOrRefreshImbuingDialog();
    }

    // Only for use while the dialog has data: after closing, the controller returns null here. The
    // check is an EXPECT because ASSERT needs a function without a return value.
    zarno::imbuing::TQmlImbuementData& current() const
    {
        auto* pCurrent = qobject_cast<zarno::imbuing::TQmlImbuementData*>(m_Controller.currentImbuementData());
        EXPECT_NE(pCurrent, nullptr);
        return *pCurrent;
    }

    // Returns null both without a dialog and for a name that is not in the view, so callers assert
    // the result before they use it.
    QQuickItem* viewItem(const char* pName) const
    {
        return m_Controller.dialogItem() ? m_Controller.dialogItem()->findChild<QQuickItem*>(pName) : nullptr;
    }

    // Reads the question from the open message dialog; an empty text means that none is open.
    QString question(const zarno::gamewindow::TMessageDialogController& Dialog) const
    {
        return Dialog.dialogItem() ? Dialog.dialogItem()->property("message").toString() : QString();
    }

    // Declared before the engine and so destroyed after it, which keeps the list valid for
    // warnings during the engine's end.
    QStringList m_Warnings;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    std::shared_ptr<TImbuingSession> m_pSession = std::make_shared<TImbuingSession>();
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremium
        = std::make_shared<zarno::game::TPremiumTimeStorage>(nullptr);
    zarno::gamewindow::TStoreAndResourceBalanceHelperController m_Balance { nullptr };
    // Declared last and so destroyed first, while the engine, the window and the session it works
    // with still exist. The test's generated appearances stand in for the client's assets.
    TImbuingDialogController m_Controller { std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
                                                assetgen::TAppearancesFileBuilder::standard().load()),
        nullptr, &m_Engine, m_Window.contentItem() };
};

// Casts the controller's slots to their real type and keeps their order. The list holds the
// controller's own objects, not copies, so two lists can be compared to see whether the objects
// stayed the same.
QList<zarno::imbuing::TQmlImbuementSlots*> slotObjects(const TImbuingDialogController& Controller)
{
    QList<zarno::imbuing::TQmlImbuementSlots*> Slots;
    for (QObject* pSlot : Controller.imbuementSlots()) {
        Slots.append(qobject_cast<zarno::imbuing::TQmlImbuementSlots*>(pSlot));
    }
    return Slots;
}

} // namespace

TEST_F(ImbuingDialogControllerTest, TwoSlotsShowThreeButtonsTheThirdLockedAndTheObjectsStay)
{
    const TImbuementData Ward = imbuement(21, "Ember Ward", "Warding");
    // The object has a free and an occupied slot, and no third one.
    open({ TImbuementSlot(), occupiedSlot(Ward, 600, 100) }, { Ward });
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    EXPECT_TRUE(m_Controller.isDialogOnStack());
    EXPECT_EQ(m_Controller.imbuedItemObjectID(), assetgen::TAppearancesFileBuilder::PlainObject);

    const auto Slots = slotObjects(m_Controller);
    // Three buttons are shown whatever the object has; the missing slot appears as a locked one.
    ASSERT_EQ(Slots.size(), 3);
    // One row for each button: free and selected, occupied and locked. The occupied one shows the
    // icon of its imbuement, whose id is 21.
    const struct
    {
        bool Active;
        bool Available;
        QString Image;
    } Expected[] = {
        { true, true, "/images/imbuing/imbuing-slot-empty.png" },
        { false, true, "image://imbuement-icons/21" },
        { false, false, "/images/imbuing/imbuing-slot-locked.png" },
    };
    for (int Position = 0; Position < 3; ++Position) {
        SCOPED_TRACE(Position);
        EXPECT_EQ(Slots[Position]->slotId(), uint(Position));
        EXPECT_EQ(Slots[Position]->isActiveInUi(), Expected[Position].Active);
        EXPECT_EQ(Slots[Position]->isAvailableForImbuement(), Expected[Position].Available);
        EXPECT_EQ(Slots[Position]->imageSource(), Expected[Position].Image);
    }

    // The locked position, asked for directly, falls back to the first slot.
    m_Controller.requestSelectImbuementSlot(2);
    // The selection does not stay on a position the object lacks, so the first button is the
    // active one and the locked one is not.
    EXPECT_EQ(m_Controller.selectedSlot(), 0);
    EXPECT_TRUE(Slots[0]->isActiveInUi());
    EXPECT_FALSE(Slots[2]->isActiveInUi());

    // Further refreshes reuse the same three objects.
    open({ TImbuementSlot(), occupiedSlot(Ward, 500, 100) }, { Ward });
    open({ TImbuementSlot(), occupiedSlot(Ward, 400, 100) }, { Ward });
    // Compares pointers, so it fails if a refresh creates new objects, even with equal content.
    // Slots was taken before the two refreshes.
    EXPECT_EQ(slotObjects(m_Controller), Slots);
}

// The server's data for another object without a slot replaces the open dialog's object: nothing of the previous
// object stays to be chosen or cleared.
TEST_F(ImbuingDialogControllerTest, DataWithoutASlotLeavesNothingOfThePreviousObjectInTheOpenDialog)
{
    const TImbuementData Ward = imbuement(21, "Ember Ward", "Warding");
    open({ occupiedSlot(Ward, 600, 100), TImbuementSlot() }, { Ward });
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    // The first slot is occupied and selected, so there is an imbuement to clear. Without it the
    // checks after the refresh would prove nothing.
    ASSERT_NE(m_Controller.existingImbuement(), nullptr);

    // Goes through the handler as a message instead of through open(), so the decoding and the
    // refresh it triggers are covered, too. No slot is added to the message.
    protocol::GameserverMessageImbuingDialogRefresh Slotless;
    Slotless.set_object_type(assetgen::TAppearancesFileBuilder::CumulativeObject);
    // The message owns the added imbuement; the reference fills it in place.
    auto& Offered = *Slotless.add_available_imbuements();
    Offered.set_id(22);
    Offered.set_name("Ash Edge");
    Offered.set_category("Ashen");
    m_pSession->handler().handleImbuingDialogRefreshMessage(Slotless);

    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    EXPECT_EQ(m_Controller.imbuedItemObjectID(), assetgen::TAppearancesFileBuilder::CumulativeObject);
    const auto Slots = slotObjects(m_Controller);
    // The three buttons remain although the new object has no slot; they are all locked.
    ASSERT_EQ(Slots.size(), 3);
    for (const auto* pSlot : Slots) {
        EXPECT_FALSE(pSlot->isAvailableForImbuement()) << pSlot->slotId();
        EXPECT_EQ(pSlot->imageSource(), "/images/imbuing/imbuing-slot-locked.png") << pSlot->slotId();
    }
    EXPECT_EQ(m_Controller.existingImbuement(), nullptr);
    // The boxes now hold the new offer alone; the Warding category of the previous object is gone.
    EXPECT_EQ(m_Controller.imbuementCategories(), QStringList({ "Ashen" }));
    EXPECT_EQ(current().name(), "Ash Edge");

    // Nothing to clear and no slot to imbue: no question is asked.
    m_Controller.requestClearImbuement();
    EXPECT_EQ(m_Controller.clearConfirmationDialog().dialogItem(), nullptr);
    m_Controller.requestImbue(false);
    EXPECT_EQ(m_Controller.imbueConfirmationDialog().dialogItem(), nullptr);
    EXPECT_TRUE(m_pSession->sends.cleared.empty());
    EXPECT_TRUE(m_pSession->sends.applied.empty());
}

TEST_F(ImbuingDialogControllerTest, CategoriesAreListedOnceAscendingAndPremiumImbuementsAreMarked)
{
    // Two imbuements share the category Vigour, one of them for premium only.
    TImbuementData Mending = imbuement(31, "Deep Mending", "Vigour");
    Mending.premiumOnly = true;
    open({ TImbuementSlot() },
        { imbuement(21, "Ember Ward", "Warding"), imbuement(30, "Light Mending", "Vigour"), Mending,
            imbuement(40, "Ash Edge", "Ashen") });

    // Vigour is listed once although two imbuements have it, and the order is alphabetical, not
    // that of the offer.
    EXPECT_EQ(m_Controller.imbuementCategories(), QStringList({ "Ashen", "Vigour", "Warding" }));
    m_Controller.requestSelectImbuementCategory(1);
    // Within a category the names keep the order of the offer: Light before Deep. The premium mark
    // is appended to the box's text only; the imbuement's own name below stays without it.
    EXPECT_EQ(m_Controller.imbuementNamesForCategory(),
        QStringList({ "Light Mending", "Deep Mending" + qtTrId("imbuing_premium_mark") }));
    EXPECT_EQ(current().name(), "Light Mending");
    m_Controller.requestSelectImbuement(1);
    EXPECT_EQ(current().name(), "Deep Mending");
    EXPECT_TRUE(current().premiumOnly());
    // An index beyond the categories takes the first one.
    m_Controller.requestSelectImbuementCategory(7);
    EXPECT_EQ(current().name(), "Ash Edge");
}

// A premium-only imbuement carries the premium mark: the blue store button without premium, the grey ticked mark
// with it, each picture drawn whole, so that the tick reads.
TEST_F(ImbuingDialogControllerTest, ThePremiumMarkIsDrawnWholeWithAndWithoutPremium)
{
    // The premium time as the client wires it: its changes reach the view.
    const auto pPremium
        = std::make_shared<zarno::game::TPremiumTimeStorage>(std::make_shared<testsupport::TManualClock>());
    // Replaces the fixture's storage, which was built with a null clock, before the dialog opens.
    m_Controller.setPremiumTimeStorage(pPremium);
    // One signal is passed on as the other, so the view reads the premium state again when it
    // changes.
    QObject::connect(pPremium.get(), &zarno::game::TPremiumTimeStorage::premiumTimeChanged, &m_Controller,
        &TImbuingDialogController::premiumStatusChanged);
    TImbuementData Mending = imbuement(31, "Deep Mending", "Vigour");
    Mending.premiumOnly = true;
    open({ TImbuementSlot() }, { Mending });
    // The dialog stays open through both rounds, so the second one also shows that the picture
    // follows a change.
    for (const bool Premium : { false, true }) {
        SCOPED_TRACE(Premium ? "premium" : "without premium");
        pPremium->setPremiumTime(Premium, 0);
        ASSERT_EQ(m_Controller.isPremium(), Premium);
        // Looked up in each round, as the mark is there with and without premium and only its
        // picture changes.
        const QQuickItem* pMark = viewItem("premiumButton");
        ASSERT_NE(pMark, nullptr);
        EXPECT_TRUE(pMark->isVisible());
        EXPECT_TRUE(pMark->property("source").toString().endsWith(
            Premium ? QLatin1String("imbuing-icon-premium.png") : QLatin1String("imbuing-icon-nopremium.png")));
        // Full opacity and at least 20 pixels in width: a faded or squeezed picture would still
        // count as visible.
        EXPECT_DOUBLE_EQ(testsupport::opacityUpTo(pMark), 1.0);
        EXPECT_GE(pMark->width(), 20.0);
    }
}

TEST_F(ImbuingDialogControllerTest, WithoutImbuementsBothBoxesHoldTheDashAndImbuingIsDisabled)
{
    open({ TImbuementSlot() }, {});

    // Each box holds one dash instead of being empty, so an index of 0 still has an entry to point
    // to.
    EXPECT_EQ(m_Controller.imbuementCategories(), QStringList({ "-" }));
    EXPECT_EQ(m_Controller.imbuementNamesForCategory(), QStringList({ "-" }));
    // A placeholder takes the place of the missing imbuement, so the current data is not null
    // while the dialog is open, and its description says why there is nothing to choose.
    EXPECT_TRUE(current().isDummyWhenNoImbuementAvailable());
    EXPECT_EQ(current().description(), qtTrId("imbuing_nothing_available"));
    QQuickItem* pImbue = viewItem("imbueButton");
    QQuickItem* pMaterials = viewItem("materialsRow");
    ASSERT_NE(pImbue, nullptr);
    ASSERT_NE(pMaterials, nullptr);
    EXPECT_FALSE(pImbue->isEnabled());
    EXPECT_EQ(pMaterials->opacity(), 0.0) << "the materials keep their space, unseen";

    // Nothing can be asked for the placeholder, even by hand.
    m_Controller.requestImbue(false);
    EXPECT_EQ(m_Controller.imbueConfirmationDialog().dialogItem(), nullptr);
}

TEST_F(ImbuingDialogControllerTest, ARefreshKeepsTheChosenImbuementWhileItIsOffered)
{
    const TImbuementData Ward = imbuement(21, "Ember Ward", "Warding");
    const TImbuementData Edge = imbuement(40, "Ash Edge", "Ashen");
    const TImbuementData Mending = imbuement(30, "Light Mending", "Vigour");
    open({ TImbuementSlot() }, { Ward, Edge, Mending });
    // Sorted, the categories are Ashen, Vigour and Warding, so index 2 is Warding with Ember Ward.
    m_Controller.requestSelectImbuementCategory(2);
    ASSERT_EQ(current().name(), "Ember Ward");

    // Ashen is gone and Warding moves from index 2 to 1. The choice has to follow the imbuement
    // and not its position.
    open({ TImbuementSlot() }, { Mending, Ward });
    EXPECT_EQ(current().name(), "Ember Ward") << "still offered";
    // Now the chosen one is gone, so the choice starts over: Ashen sorts first although its
    // imbuement comes second in the offer.
    open({ TImbuementSlot() }, { Mending, Edge });
    EXPECT_EQ(current().name(), "Ash Edge") << "the first of the first category";
}

TEST_F(ImbuingDialogControllerTest, AstralSourcesShowWhatIsOwnedAgainstWhatIsNeeded)
{
    TImbuementData Ward = imbuement(21, "Ember Ward", "Warding");
    // Only the first source is owned; the second is missing from the list altogether instead of
    // being there with 0.
    open({ TImbuementSlot() }, { Ward }, { TAstralSourceAmount { GlowDust, 12345, {} } });

    const QList<QObject*> Sources = current().astralSources();
    // Three entries, although the imbuement needs two sources; the third stays with an empty text.
    ASSERT_EQ(Sources.size(), 3);
    const auto* pDust = qobject_cast<zarno::imbuing::TQmlAstralSource*>(Sources[0]);
    const auto* pShard = qobject_cast<zarno::imbuing::TQmlAstralSource*>(Sources[1]);
    const auto* pUnused = qobject_cast<zarno::imbuing::TQmlAstralSource*>(Sources[2]);
    // The owned amount is shortened to whole thousands: 12,345 becomes 12k. The needed amount is
    // written out.
    EXPECT_EQ(pDust->resourceString(), "12k/10");
    EXPECT_TRUE(pDust->hasEnoughToImbue());
    EXPECT_EQ(pDust->objectID(), GlowDust);
    // A source that the server does not list counts as none owned.
    EXPECT_EQ(pShard->resourceString(), "0/2");
    EXPECT_FALSE(pShard->hasEnoughToImbue());
    EXPECT_TRUE(pUnused->resourceString().isEmpty());
    // One source in sufficient amount is not enough, and the button follows: it stays disabled.
    EXPECT_FALSE(current().enoughAstralSourcesForImbuement());
    ASSERT_NE(viewItem("imbueButton"), nullptr);
    EXPECT_FALSE(viewItem("imbueButton")->isEnabled());

    open({ TImbuementSlot() }, { Ward },
        { TAstralSourceAmount { GlowDust, 70000, {} }, TAstralSourceAmount { EmberShard, 2, {} } });
    // For an amount this large the text names 65k with a plus sign and not the 70k owned.
    EXPECT_EQ(qobject_cast<zarno::imbuing::TQmlAstralSource*>(current().astralSources()[0])->resourceString(),
        "65k+/10");
    // Two shards for two needed: an exact match suffices.
    EXPECT_TRUE(current().enoughAstralSourcesForImbuement());
    EXPECT_TRUE(viewItem("imbueButton")->isEnabled()) << "gold and sources suffice";
}

TEST_F(ImbuingDialogControllerTest, TheImbueQuestionNamesTheChanceAndTheGoldAndSendsOnlyAfterYes)
{
    // The percentages are picked for their rounding. As doubles, 0.29, 0.57 and 0.58 times 100
    // come out just below 29, 57 and 58, so cutting off the decimals would show one less. With
    // protection the chance is 100 and both prices are added: 4,000,000,000 and 3,000,000,000.
    const struct
    {
        quint32 Percent;
        bool Protection;
        QString Chance;
        QString Gold;
    } Cases[] = {
        { 29, false, "29", "4,000,000,000" },
        { 57, false, "57", "4,000,000,000" },
        { 58, false, "58", "4,000,000,000" },
        { 58, true, "100", "7,000,000,000" },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Percent);
        // A hostile name for the text: its angle brackets must be escaped, and its %2 must not be
        // taken for the place of the chance.
        TImbuementData Ward = imbuement(21, "Ember <Ward> %2", "Warding", Case.Percent);
        // Without needed sources only the gold decides, so the question can be asked with nothing
        // owned.
        Ward.astralSources.clear();
        open({ TImbuementSlot() }, { Ward });
        m_Controller.requestImbue(Case.Protection);
        // One arg() call with three strings fills the places in a single pass and leaves the
        // name's %2 alone; a chain of calls would put the chance into the name.
        EXPECT_EQ(question(m_Controller.imbueConfirmationDialog()),
            qtTrId("imbuing_confirm_imbuing_text")
                .arg("<b>Ember &lt;Ward&gt; %2</b>", Case.Chance, Case.Gold));
        EXPECT_TRUE(m_pSession->sends.applied.empty());
        // Answers as the button would, without a click on the view. The flag is the same in both
        // kinds of answer.
        m_Controller.imbueConfirmationDialog().onDialogButtonClicked(TMessageDialogButton::YES, false);
        ASSERT_EQ(m_pSession->sends.applied.size(), 1u);
        EXPECT_EQ(m_pSession->sends.applied[0].slot(), 0u);
        EXPECT_EQ(m_pSession->sends.applied[0].imbuement_id(), 21u);
        EXPECT_EQ(m_pSession->sends.applied[0].use_protection_charm(), Case.Protection);
        EXPECT_EQ(m_Controller.imbueConfirmationDialog().dialogItem(), nullptr) << "the question closed itself";
        // Emptied so that the next case can expect exactly one request again.
        m_pSession->sends.applied.clear();
    }
}

TEST_F(ImbuingDialogControllerTest, AnOccupiedSlotOffersClearingWhichIsSentOnlyAfterYes)
{
    TImbuementData Ward = imbuement(21, "Ember Ward", "Warding");
    TImbuementData Timeless = imbuement(22, "Still Ward", "Warding");
    // The case for a division by zero, kept for the third slot.
    Timeless.totalDuration = 0;
    open({ TImbuementSlot(), occupiedSlot(Ward, 18000, 15000), occupiedSlot(Timeless, 90, 20) }, { Ward });
    // The first slot is free and selected after opening, so there is nothing to clear until this
    // one is chosen.
    m_Controller.requestSelectImbuementSlot(1);

    auto* pExisting = qobject_cast<zarno::imbuing::TQmlExistingImbuement*>(m_Controller.existingImbuement());
    ASSERT_NE(pExisting, nullptr);
    // 18,000 of 72,000 seconds are a quarter, and 18,000 seconds are 5 hours and 0 minutes.
    EXPECT_DOUBLE_EQ(pExisting->remainingDurationPercentage(), 0.25);
    EXPECT_EQ(pExisting->remainingDuration(), qtTrId("time_hours_and_minutes_short").arg(5).arg(0));
    EXPECT_EQ(pExisting->clearingGoldCostString(), "15,000");
    EXPECT_EQ(m_Controller.imbuementCategories(), QStringList({ "Warding" }));
    EXPECT_EQ(m_Controller.imbuementNamesForCategory(), QStringList({ "Ember Ward" }));

    m_Controller.requestClearImbuement();
    EXPECT_EQ(question(m_Controller.clearConfirmationDialog()),
        qtTrId("imbuing_confirm_clearing_text").arg("15,000", "<b>Ember Ward</b>"));
    // No closes the question without a request, so it has to be asked again before Yes can be
    // answered.
    m_Controller.clearConfirmationDialog().onDialogButtonClicked(TMessageDialogButton::NO, false);
    EXPECT_TRUE(m_pSession->sends.cleared.empty());
    m_Controller.requestClearImbuement();
    m_Controller.clearConfirmationDialog().onDialogButtonClicked(TMessageDialogButton::YES, false);
    ASSERT_EQ(m_pSession->sends.cleared.size(), 1u);
    // The request names the selected slot, counted from 0.
    EXPECT_EQ(m_pSession->sends.cleared[0].slot(), 1u);

    // An imbuement without a total duration shows nothing left instead of dividing by zero.
    m_Controller.requestSelectImbuementSlot(2);
    pExisting = qobject_cast<zarno::imbuing::TQmlExistingImbuement*>(m_Controller.existingImbuement());
    ASSERT_NE(pExisting, nullptr);
    EXPECT_EQ(pExisting->remainingDurationPercentage(), 0.0);
}

TEST_F(ImbuingDialogControllerTest, AConfirmationForASlotThatIsGoneSendsNothing)
{
    const TImbuementData Ward = imbuement(21, "Ember Ward", "Warding");
    open({ TImbuementSlot(), occupiedSlot(Ward, 600, 100) }, { Ward });
    m_Controller.requestSelectImbuementSlot(1);
    // Asks about slot 1; the answer is held back until the data has changed.
    m_Controller.requestClearImbuement();
    // The server shrinks the object before the answer.
    m_pSession->storage().setImbuingData(
        assetgen::TAppearancesFileBuilder::PlainObject, std::nullopt, { TImbuementSlot() }, { Ward }, {});
    // The storage now has slot 0 alone, and the signal that open() sends for a refresh was left
    // out. The answer therefore has to be checked against the storage when it comes, not when the
    // question was asked.
    m_Controller.clearConfirmationDialog().onDialogButtonClicked(TMessageDialogButton::YES, false);
    EXPECT_TRUE(m_pSession->sends.cleared.empty());
}

TEST_F(ImbuingDialogControllerTest, ClosingTellsTheServerAndStartsAfreshNextTime)
{
    const TImbuementData Ward = imbuement(21, "Ember Ward", "Warding");
    open({ TImbuementSlot(), TImbuementSlot() }, { Ward });
    // Moves the selection off slot 0, so that the reset below can be seen.
    m_Controller.requestSelectImbuementSlot(1);
    QSignalSpy Closed(&m_Controller, &TImbuingDialogController::dialogClosed);

    // The close comes from the server's side here; the dialog takes the same way as when the
    // player closes it and sends its own message back.
    Q_EMIT m_pSession->handler().requestCloseImbuingDialog();
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_EQ(m_pSession->sends.closed, 1) << "also when the server closed it";
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    // The chosen data goes with the view: no slots, no current imbuement and the selection back at
    // 0, so the next opening does not start from old objects.
    EXPECT_TRUE(m_Controller.imbuementSlots().isEmpty());
    EXPECT_EQ(m_Controller.currentImbuementData(), nullptr);
    EXPECT_EQ(m_Controller.selectedSlot(), 0);

    // A closed dialog has nothing to tell.
    m_Controller.requestClose();
    // The count is still the one from before: a second close must not send another message.
    EXPECT_EQ(m_pSession->sends.closed, 1);
}

TEST_F(ImbuingDialogControllerTest, TheServersAnswerShowsAsPlainTextAndThePremiumButtonOpensTheStore)
{
    open({ TImbuementSlot() }, {});
    // The handler passes the server's text on by this signal; the markup in it has to reach the
    // player as characters.
    Q_EMIT m_pSession->handler().requestShowResultDialog(QStringLiteral("<b>Done</b>"));
    auto& Result = m_Controller.resultMessageDialog();
    ASSERT_NE(Result.dialogItem(), nullptr);
    EXPECT_EQ(Result.dialogItem()->property("caption").toString(), qtTrId("info"));
    EXPECT_EQ(question(Result), "<b>Done</b>");
    // The text is handed over unescaped, so it is the dialog's plain format that keeps the tags
    // from being formatted.
    EXPECT_EQ(Result.messageDialogTextFormat(), zarno::gamewindow::TMessageDialogController::PLAIN_TEXT);

    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
    // The controller does not open the store itself but publishes an action, which is caught here.
    QObject::connect(&m_Controller, &TImbuingDialogController::publishGameAction,
        [&Published](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Published.push_back(pAction); });
    m_Controller.requestOpenStoreWithPremiumCategory();
    ASSERT_EQ(Published.size(), 1u);
    // The action arrives as its interface, so the cast checks that it is the one for the store
    // before its parameters are read.
    const auto* pOpen = dynamic_cast<const zarno::input::TGameActionOpenStore*>(Published[0].get());
    ASSERT_NE(pOpen, nullptr);
    // Compared as a whole, so a field not set here has to have its default value in the published
    // action, too.
    zarno::store::TStoreOpenParameters PremiumTime;
    PremiumTime.kind = 1;
    PremiumTime.categoryKind = 0;
    PremiumTime.serviceKind = -1;
    EXPECT_EQ(pOpen->parameters(), PremiumTime);
}

TEST_F(ImbuingDialogControllerTest, ANewSessionClosesTheDialogAndTheOldOneNoLongerReachesIt)
{
    open({ TImbuementSlot() }, {});
    // Keeps the old session reachable by name for the checks below.
    const auto pOld = m_pSession;
    m_Controller.setGameSession(std::make_shared<TImbuingSession>());
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    // The close message leaves through the old session, so the dialog has to be closed before the
    // controller lets go of it.
    EXPECT_EQ(pOld->sends.closed, 1);
    // If the old handler were still connected, this signal would open the dialog again.
    Q_EMIT pOld->handler().requestShowOrRefreshImbuingDialog();
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
}

// One imbuement of the tracker: a running one shows its icon and time, a free slot neither. The server's name
// shows in the tooltip as typed, its markup and its place markers too. The time's label picks between its long and
// compact form; the tooltip shows the long one.
TEST_F(ImbuingDialogControllerTest, TheTrackersImbuementLayoutShowsARunningImbuementAndAFreeSlot)
{
    QQmlComponent Component(&m_Engine, QUrl(QStringLiteral("qrc:/qmlcomponents/ImbuementInfoLayout.qml")));
    ASSERT_TRUE(Component.isReady()) << Component.errorString().toStdString();
    // Markup and three place markers, one pair without a space between: each has to appear in the
    // tooltip as it stands, whatever the text around it is put together with.
    const QString Name = QStringLiteral("Ember <b>Ward</b> %1%2 %3");
    // 65,000 ms are one minute and five seconds, below the one-hour limit of the last class.
    const QString Time = zarno::gamewindow::formatRemainingTimeText(65000);
    // Takes the part before the first U+009C, which is the long form.
    const QString LongTime = Time.section(QChar(0x9C), 0, 0);
    // Without a separator section() would return the whole text, and the test could not tell the
    // long form from the pair.
    ASSERT_NE(LongTime, Time);
    const QString RunningToolTip
        = zarno::shared::plainTextAsRichText(Name + "\n\n" + qtTrId("imbuing_time_remaining") + " " + LongTime);
    const struct
    {
        int IconId;
        bool Used;
        QString ToolTip;
    } Cases[] = { { 9, true, RunningToolTip }, { 0, false, qtTrId("imbuement_tracker_empty_slot") } };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.IconId);
        // The values are set while the layout is created, so its bindings do not first run without
        // them. The free slot gets the same name and time as the running one, to show that icon 0
        // alone hides them.
        std::unique_ptr<QObject> pLayout(Component.createWithInitialProperties(
            { { "iconID", Case.IconId }, { "name", Name }, { "remainingTime", Time }, { "visualization", 2 } }));
        ASSERT_NE(pLayout, nullptr);
        auto* pItem = qobject_cast<QQuickItem*>(pLayout.get());
        // Sets the visual parent only; the pointer still owns the layout and deletes it at the end
        // of the round.
        pItem->setParentItem(m_Window.contentItem());
        auto* pTime = pItem->findChild<QQuickItem*>("remainingTime");
        auto* pIcon = pItem->findChild<QQuickItem*>("imbuementIcon");
        ASSERT_NE(pTime, nullptr);
        ASSERT_NE(pIcon, nullptr);
        EXPECT_EQ(pTime->isVisible(), Case.Used);
        EXPECT_EQ(pIcon->isVisible(), Case.Used);
        // The label holds both forms, also in the free slot, where it is just not visible.
        EXPECT_EQ(pTime->property("text").toString(), Time);
        EXPECT_EQ(pTime->property("timeStyle").toString(), "RemainingTimeAlmostGone");
        EXPECT_EQ(pIcon->property("source").toUrl().toString(), Case.Used ? "image://imbuement-icons/9" : "");
        EXPECT_EQ(pItem->property("toolTipText").toString().toStdString(), Case.ToolTip.toStdString());
    }
}
