/*
 * Tests the stash dialog's controller against fake appearances, prices, click actions and a fake
 * session. Object counts put into the session's stash storage make the controller rebuild its
 * content, which the tests read back after changing a filter, an option or the counts. Most tests
 * use the fixture's controller, which has no QML engine. The ones about scrolling, keys and text
 * widths build their own controller inside a real window and find the QML items by name.
 * Controllers on one session share its storage, so closing the dialog empties the counts there
 * too.
 */
#include "TWidgetTestSession.h"

#include "appearances/TAppearanceMarketProperties.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TNpcTradeData.h"
#include "client/RegisterQmlTypes.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "container/TContainerGameActionProvider.h"
#include "container/TQMLItemSlotData.h"
#include "container/TStashStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gamewindow/container/TStashDialogController.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "player/dialogs/TTraderStorage.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "shared/net/ImageUrls.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"
#include "support/WindowTyping.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <map>

namespace {

using zarno::gamewindow::TStashDialogController;

// Market types: a mana draught (potions, 10), a Sapphire (valuables, 15) and a coin that shows as another picture;
// for a grid taller than the dialog, Ropes more types of rope (tools, 19) from type 20000 on.
class TStashAppearances : public zarno::appearances::TAppearancesManager
{
public:
    // Rope names are padded to three digits, so number 7 is "rope 007" with type 20007 and the
    // order by name equals the order by type. Without an argument no ropes are added.
    explicit TStashAppearances(int Ropes = 0)
    {
        add(4460, QStringLiteral("mana draught"), 10, 0);
        add(4420, QStringLiteral("Sapphire"), 15, 0);
        add(4430, QStringLiteral("crystal token"), 15, 4431);
        for (int Rope = 0; Rope < Ropes; ++Rope) {
            add(quint16(20000 + Rope), QStringLiteral("rope %1").arg(Rope, 3, 10, QLatin1Char('0')), 19, 0);
        }
    }
    // The kind is ignored. An id that was not added makes at() throw std::out_of_range, 4431
    // included, which exists only as the picture of 4430. The reference stays valid because the
    // map's entries do not move.
    const zarno::appearances::TAppearanceType& appearanceType(
        zarno::appearances::EAppearanceKind, const quint16& Id) const override
    {
        return m_Types.at(Id);
    }
    bool hasAppearanceType(zarno::appearances::EAppearanceKind, const quint16& Id) const override
    {
        return m_Types.count(Id) != 0;
    }

private:
    // ShowAs is 0 for a type that is shown as itself. Adding the same Id again replaces the
    // earlier type.
    void add(quint16 Id, const QString& Name, int Category, quint16 ShowAs)
    {
        zarno::appearances::TAppearanceType Type;
        Type.id = Id;
        Type.name = Name;
        Type.marketProperties = std::make_shared<zarno::appearances::TAppearanceMarketProperties>();
        Type.marketProperties->category = static_cast<zarno::appearances::EObjectCategory>(Category);
        Type.marketProperties->showAsObjectId = ShowAs;
        m_Types[Id] = Type;
    }
    std::map<quint16, zarno::appearances::TAppearanceType> m_Types;
};

// Remembers the type each click asked about and offers one look action.
class TStashActions : public zarno::container::TContainerGameActionProvider
{
public:
    TStashActions()
        : TContainerGameActionProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    // Answers with a single look action whatever the type is. The fixture's mouse scheme binds the
    // left button to the same action, so a left click has one match to publish.
    TActions stashTypeActions(quint16 ObjectTypeId, qint32) const override
    {
        askedTypes.push_back(ObjectTypeId);
        return { std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_Look) };
    }
    // Mutable because the const override above writes to it; it keeps the types in click order.
    mutable std::vector<quint16> askedTypes;
};

// The Sapphire is worth a loot value of tier 3; nothing else has one.
class TStashPrices : public zarno::cyclopedia::TItemPriceStorage
{
public:
    TStashPrices()
        : TItemPriceStorage(nullptr, nullptr)
    {
    }
    // Answers without calling the base class, which was constructed with null pointers. The 3 is
    // the tier that the loot-value test passes to the picture URLs.
    int getLootValueTier(quint16 TypeId) override { return TypeId == 4420 ? 3 : 0; }
};

// Hands the controller the fakes through the session's getters. The members are public and keep
// their derived types, so a test can fill the stash or read askedTypes on the same objects the
// controller uses.
class TStashSession : public gamewindowtest::TWidgetTestSession
{
public:
    std::shared_ptr<zarno::container::TStashStorage> getStashStorage() const override { return pStash; }
    std::shared_ptr<zarno::container::TContainerGameActionProvider> getContainerGameActionProvider() const override
    {
        return pActions;
    }
    std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> getItemPriceStorage() const override { return pPrices; }

    std::shared_ptr<zarno::container::TStashStorage> pStash = std::make_shared<zarno::container::TStashStorage>();
    std::shared_ptr<TStashActions> pActions = std::make_shared<TStashActions>();
    std::shared_ptr<TStashPrices> pPrices = std::make_shared<TStashPrices>();
};

// A type that its traders buy for some gold.
zarno::appearances::TAppearanceType stashBoughtType(quint16 Id, const std::vector<const char*>& Traders)
{
    zarno::appearances::TAppearanceType Type;
    Type.id = Id;
    // Created even when Traders is empty, which gives a type with an empty trade list rather than
    // a null one.
    Type.npcTradeData = std::make_shared<std::vector<zarno::appearances::TNpcTradeData>>();
    for (const char* pTrader : Traders) {
        zarno::appearances::TNpcTradeData Trade;
        Trade.npcName = QString::fromLatin1(pTrader);
        // The same price for each trader: the filter test looks at who buys a type, not at how
        // much is paid.
        Trade.buyPrice = 100;
        Type.npcTradeData->push_back(Trade);
    }
    return Type;
}

// The English texts of the trader filter, whose first entry is longer than the box's least width.
class TStashFilterTexts : public QTranslator
{
public:
    // For qtTrId the source text is the id itself. Ids without an English text here come back
    // unchanged, as they would with no translator installed.
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        const QLatin1String Id(SourceText);
        return Id == QLatin1String("stash_no_trader_filter") ? QStringLiteral("Bought by any trader or none")
            : Id == QLatin1String("bought_by")               ? QStringLiteral("Bought by")
                                                             : QString(Id);
    }
    // The base class counts as empty while no translation file is loaded, and installTranslator
    // announces a language change only for a translator that is not empty.
    bool isEmpty() const override { return false; }
};

// GoogleTest builds a new fixture for each test, so filters, options, traders and counts start
// fresh. The controller here has no engine and no parent item; tests that need visible items build
// another one on the same session.
class StashDialogTest : public ::testing::Test
{
protected:
    // Runs once per suite before its first test, because the dialog's QML can only load once its
    // types are registered. The derived English suite inherits it, so the registration runs for
    // that suite as well.
    static void SetUpTestSuite()
    {
        zarno::qmlcomponents::registerQmlTypes();
    }

    StashDialogTest()
    {
        // Without a binding for the left button, slotClicked would find no action to publish.
        m_pMouse->registerControlScheme(1, { { 8, Qt::LeftButton, 0, { zarno::input::GAMEACTION_Look } } });
        m_Controller.setGameSession(m_pSession);
    }

    // Replaces the whole stash instead of adding to it: a type left out of Counts is gone
    // afterwards.
    void stash(const zarno::container::TObjectCountStorage::TObjectCounts& Counts)
    {
        m_pSession->pStash->setObjectCounts(Counts);
    }
    // Lists the own type ids in display order, not the ids of the pictures. The unchecked cast
    // relies on each content entry being a TQMLItemSlotData.
    std::vector<int> shownTypes() const
    {
        std::vector<int> Types;
        for (QObject* pEntry : m_Controller.stashContent())
            Types.push_back(static_cast<zarno::container::TQMLItemSlotData*>(pEntry)->typeID());
        return Types;
    }

    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouse
        = std::make_shared<zarno::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<TStashSession> m_pSession = std::make_shared<TStashSession>();
    std::shared_ptr<zarno::game::TTraderStorage> m_pTraders = std::make_shared<zarno::game::TTraderStorage>();
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    // Declared last because members are initialised in declaration order, and this initialiser
    // reads m_pMouse, m_pTraders and m_pOptions.
    TStashDialogController m_Controller { m_pMouse, std::make_shared<TStashAppearances>(), m_pTraders, m_pOptions,
        nullptr, nullptr };
};

TEST_F(StashDialogTest, AnEmptyStashOffersOnlyAll)
{
    // The single entry is "all"; a category appears only while the stash holds something of it.
    EXPECT_EQ(m_Controller.categoryFilterModel().size(), 1);
    EXPECT_TRUE(m_Controller.stashContent().isEmpty());
    EXPECT_EQ(m_Controller.traderFilterModel().value(0), qtTrId("stash_no_trader_filter"));
}

TEST_F(StashDialogTest, TheSelectedCategoryFollowsOrFallsBackToAll)
{
    stash({ { { 4460, 0 }, 20 }, { { 4420, 0 }, 3 } });
    ASSERT_EQ(m_Controller.categoryFilterModel().size(), 3);
    // "Potions" sorts before "Valuables".
    m_Controller.setCategoryFilterIndex(2);
    EXPECT_EQ(shownTypes(), (std::vector<int> { 4420 }));

    // The rows shrink from all, potions, valuables to all, valuables, so the selected valuables
    // move from row 2 to row 1.
    stash({ { { 4420, 0 }, 3 } });
    EXPECT_EQ(m_Controller.categoryFilterIndex(), 1) << "the category stays selected at its new place";
    // The rows are now all, potions. A selection kept by number would stay at 1 and show the same
    // draught, so only the index tells the fallback apart from that.
    stash({ { { 4460, 0 }, 20 } });
    EXPECT_EQ(m_Controller.categoryFilterIndex(), 0) << "a vanished category falls back to all";
    EXPECT_EQ(shownTypes(), (std::vector<int> { 4460 }));
}

TEST_F(StashDialogTest, TheNameFilterIgnoresCase)
{
    stash({ { { 4460, 0 }, 20 }, { { 4420, 0 }, 3 } });
    // Created after the stash is filled, so the rebuild for the counts is not in the tally.
    QSignalSpy Rebuilt(&m_Controller, &TStashDialogController::displaydStashContentChanged);
    m_Controller.setNameFilter("sapph");
    EXPECT_EQ(shownTypes(), (std::vector<int> { 4420 }));
    m_Controller.setNameFilter("sapph");
    EXPECT_EQ(Rebuilt.count(), 1) << "the same filter again rebuilds nothing";
}

TEST_F(StashDialogTest, FreeSlotsAndClosing)
{
    m_pSession->pStash->setRemainingDepotStashSlots(12);
    EXPECT_EQ(m_Controller.freeSlots(), 12u);
    EXPECT_FALSE(m_Controller.hasUnlimitedSize());
    // 65535, the largest 16-bit value, stands for no limit and is not an ordinary number of free
    // slots.
    m_pSession->pStash->setRemainingDepotStashSlots(65535);
    EXPECT_TRUE(m_Controller.hasUnlimitedSize());

    stash({ { { 4460, 0 }, 20 } });
    m_Controller.closeDialog();
    EXPECT_TRUE(m_pSession->pStash->objectCounts().empty()) << "the client keeps no stash counts while closed";
    EXPECT_TRUE(m_Controller.stashContent().isEmpty());
    // Opening again does not bring the old content back: the counts were cleared on closing and
    // have to be set anew.
    m_Controller.showDialog();
    EXPECT_TRUE(m_Controller.stashContent().isEmpty());
}

TEST_F(StashDialogTest, AShowAsTypeShowsTheOtherPictureButClicksWithItsOwn)
{
    stash({ { { 4430, 0 }, 2 } });
    ASSERT_EQ(m_Controller.stashContent().size(), 1);
    const auto* pEntry = static_cast<zarno::container::TQMLItemSlotData*>(m_Controller.stashContent().at(0));
    EXPECT_EQ(pEntry->typeID(), 4430);
    EXPECT_EQ(pEntry->displayTypeID(), 4431);

    QSignalSpy Published(&m_Controller, &TStashDialogController::publishGameAction);
    // The click passes the own type 4430, not the shown 4431. The controller asks the action
    // provider about that type and publishes the one action that fits the left button.
    m_Controller.slotClicked(pEntry->typeID(), Qt::LeftButton, 0);
    EXPECT_EQ(m_pSession->pActions->askedTypes, (std::vector<quint16> { 4430 }));
    EXPECT_EQ(Published.count(), 1);
}

TEST_F(StashDialogTest, AMarketBrowseClosesTheStash)
{
    stash({ { { 4460, 0 }, 20 } });
    // The counter-check: an action other than the market browse leaves the stash open and its
    // counts in place.
    m_Controller.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_DepotSearchRetrieve));
    EXPECT_FALSE(m_pSession->pStash->objectCounts().empty());
    m_Controller.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_MarketBrowse));
    EXPECT_TRUE(m_pSession->pStash->objectCounts().empty());
}

// Row 0 of the trader box shows every type; a further row shows only what the trader named in that row buys, by
// the same position in the trader names.
TEST_F(StashDialogTest, TheTraderFilterShowsWhatTheTraderOfTheRowBuys)
{
    // 4430 has two buyers, so it has to turn up in the rows of both Zadu and Valindara.
    m_pTraders->addObjectTypes({ stashBoughtType(4420, { "Tamru" }), stashBoughtType(4460, { "Zadu" }),
        stashBoughtType(4430, { "Zadu", "Valindara" }) });
    stash({ { { 4460, 0 }, 20 }, { { 4420, 0 }, 3 }, { { 4430, 0 }, 2 } });
    // Finds the row by its full text, so the test does not depend on how the traders are ordered.
    // An unknown name gives -1, which the assertion in the loop catches.
    const auto rowOf = [this](const char* pTrader) {
        return m_Controller.traderFilterModel().indexOf(QStringLiteral("%1 %2").arg(qtTrId("bought_by"), pTrader));
    };
    struct TRow
    {
        const char* pName;
        int row;
        std::vector<int> shown;
    };
    // The rows are looked up while this array is built, so the traders have to be added before it.
    // The first row's order is by name regardless of case: crystal token, mana draught, Sapphire.
    // A case-sensitive order would put the capital S first. Talila buys none of the added types
    // and still needs a row, with empty content.
    const TRow Rows[] = {
        { "no trader filter", 0, { 4430, 4460, 4420 } },
        { "Tamru", rowOf("Tamru"), { 4420 } },
        { "Zadu", rowOf("Zadu"), { 4430, 4460 } },
        { "Valindara", rowOf("Valindara"), { 4430 } },
        { "Talila buys none of them", rowOf("Talila"), {} },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        ASSERT_GE(Row.row, 0);
        m_Controller.setTraderFilterIndex(Row.row);
        EXPECT_EQ(shownTypes(), Row.shown);
    }
}

// The loot-value mark follows the colouring style: a glowing border under the object, a coloured edge over it, or
// nothing; a type without a loot-value tier has no mark in any style.
TEST_F(StashDialogTest, LootValueMarksFollowTheColouringStyle)
{
    struct TRow
    {
        const char* pName;
        int style;
        QString under;
        QString over;
    };
    // Style 1 fills only the picture under the object, style 2 only the one over it, and style 0
    // neither. The 3 is the Sapphire's tier from TStashPrices.
    const TRow Rows[] = {
        { "glowing border", 1, zarno::shared::containerSlotGlowingBorderUrl(3), QString() },
        { "coloured edge", 2, QString(), zarno::shared::containerSlotColorEdgeUrl(3) },
        { "no colouring", 0, QString(), QString() },
    };
    // Gives the Sapphire the counts 1, 2 and 3 in turn, so each pass sets counts that differ from
    // the last ones.
    int Count = 0;
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        m_pOptions->setIntOption(zarno::config::colorizeLootStyle, Row.style);
        // New counts rebuild the content; the style alone does not.
        stash({ { { 4460, 0 }, 20 }, { { 4420, 0 }, ++Count } });
        ASSERT_EQ(shownTypes(), (std::vector<int> { 4460, 4420 }));
        // The order asserted above makes entry 0 the draught and entry 1 the Sapphire. Both are
        // fetched again on each pass because the content has been rebuilt.
        const auto* pDraught = static_cast<zarno::container::TQMLItemSlotData*>(m_Controller.stashContent().at(0));
        const auto* pSapphire = static_cast<zarno::container::TQMLItemSlotData*>(m_Controller.stashContent().at(1));
        EXPECT_EQ(pSapphire->lootvalueImageSourceUnderItem(), Row.under);
        EXPECT_EQ(pSapphire->lootvalueImageSourceOverItem(), Row.over);
        EXPECT_TRUE(pDraught->lootvalueImageSourceUnderItem().isEmpty());
        EXPECT_TRUE(pDraught->lootvalueImageSourceOverItem().isEmpty());
    }
    // The URL counts from zero: tier 3 ends in 2.
    EXPECT_TRUE(zarno::shared::containerSlotGlowingBorderUrl(3).endsWith(QStringLiteral("/2")))
        << zarno::shared::containerSlotGlowingBorderUrl(3).toStdString();
}

// The grid keeps its place while the stash changes under it (the player takes one object out, and the refresh
// announces the category again), and goes to the top when the player picks another category.
TEST_F(StashDialogTest, TheGridKeepsItsPlaceUntilThePlayerChangesAFilter)
{
    // Engine and Window are declared before Dialog so that they are destroyed after it; the
    // dialog's item lives in both.
    QQmlEngine Engine;
    QQuickWindow Window;
    Window.resize(800, 600);
    Window.show();
    TStashDialogController Dialog { m_pMouse, std::make_shared<TStashAppearances>(200), m_pTraders, m_pOptions, &Engine,
        Window.contentItem() };
    Dialog.setGameSession(m_pSession);
    // Kept in a variable so that the later refresh can repeat all 200 entries with a single count
    // changed.
    zarno::container::TObjectCountStorage::TObjectCounts Counts;
    for (quint16 Rope = 0; Rope < 200; ++Rope) {
        Counts[{ quint16(20000 + Rope), 0 }] = 5;
    }
    stash(Counts);
    Dialog.showDialog();
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    QQuickItem* pGrid = zarno::qmlcomponents::findDescendantItem(Dialog.dialogItem(), QStringLiteral("stashGrid"));
    QQuickItem* pCategories
        = zarno::qmlcomponents::findDescendantItem(Dialog.dialogItem(), QStringLiteral("categoryFilter"));
    ASSERT_NE(pGrid, nullptr);
    ASSERT_NE(pCategories, nullptr);
    // The grid has no height until the window has laid it out, and the comparison with the content
    // height below would mean nothing before that.
    ASSERT_TRUE(testsupport::waitUntil([pGrid] { return pGrid->height() > 0; }));
    QMetaObject::invokeMethod(pGrid, "forceLayout");
    // The content has to reach more than 150 beyond the visible part, or the grid could not stay
    // scrolled by 150.
    ASSERT_GT(pGrid->property("contentHeight").toReal(), pGrid->height() + 150);
    // Lets pending events run first, so a late jump of the grid is seen. The position is measured
    // from originY, because a grid view may move its origin when its model changes.
    const auto scrolled = [pGrid] {
        testsupport::processEventsFor(0);
        return pGrid->property("contentY").toReal() - pGrid->property("originY").toReal();
    };

    pGrid->setProperty("contentY", pGrid->property("originY").toReal() + 150);
    // Rope 007 goes from 5 to 4, so the number of entries is unchanged and the old position still
    // makes sense.
    Counts[{ 20007, 0 }] = 4;
    stash(Counts);
    EXPECT_EQ(scrolled(), 150.0) << "a new count keeps the grid where the player looks";

    ASSERT_EQ(Dialog.categoryFilterModel().size(), 2);
    // Emits the box's signal as a pick by the player would. Row 1 is the ropes' only category and
    // holds all of them, so the content stays the same and only the change of filter can move the
    // grid to the top.
    QMetaObject::invokeMethod(pCategories, "activated", Q_ARG(int, 1));
    EXPECT_EQ(Dialog.categoryFilterIndex(), 1);
    EXPECT_EQ(scrolled(), 0.0) << "the player's filter shows the grid from the top";
}

// Return and Enter typed into the search field leave the stash open; Escape there closes it, as the close button
// does. Each key goes to the window, which hands it to the field clicked into.
TEST_F(StashDialogTest, OnlyEscapeInTheSearchFieldClosesTheStash)
{
    QQmlEngine Engine;
    QQuickWindow Window;
    Window.resize(800, 600);
    Window.show();
    // Keyboard focus goes to an active window, and the wait for activeFocusItem below depends on
    // it.
    Window.requestActivate();
    TStashDialogController Dialog { m_pMouse, std::make_shared<TStashAppearances>(), m_pTraders, m_pOptions, &Engine,
        Window.contentItem() };
    Dialog.setGameSession(m_pSession);
    const std::pair<Qt::Key, bool> Rows[]
        = { { Qt::Key_Return, false }, { Qt::Key_Enter, false }, { Qt::Key_Escape, true } };
    for (const auto& [Key, Closes] : Rows) {
        SCOPED_TRACE(Key);
        // Opened on each pass, since the one before ended with closeDialog; the search field is
        // therefore looked up again too.
        Dialog.showDialog();
        ASSERT_NE(Dialog.dialogItem(), nullptr);
        QQuickItem* pSearch
            = zarno::qmlcomponents::findDescendantItem(Dialog.dialogItem(), QStringLiteral("searchField"));
        ASSERT_NE(pSearch, nullptr);
        // Before the layout the field has no width, and its computed middle would not be where the
        // click has to land.
        ASSERT_TRUE(testsupport::waitUntil([pSearch] { return pSearch->width() > 0; }));
        testsupport::heldClick(&Window, Qt::LeftButton, Qt::NoModifier,
            pSearch->mapToScene(QPointF(pSearch->width() / 2, pSearch->height() / 2)).toPoint());
        // Typing before the field has the focus would send the keys elsewhere, and the row would
        // then say nothing about the search field.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Window.activeFocusItem() == pSearch; }));
        // The field holds text when the key arrives, so Escape has to close the dialog even then
        // and not merely empty the field.
        testsupport::typeIntoWindow(Window, QStringLiteral("rope"));

        QTest::keyClick(&Window, Key);
        EXPECT_EQ(Dialog.dialogItem() == nullptr, Closes);
        // After Escape the dialog is already closed, so closing has to work a second time as well.
        Dialog.closeDialog();
    }
}

// Installs the English texts around each test. The translator is a member and outlives TearDown,
// so it is still alive when the application lets go of it. The inherited m_Controller is
// constructed before SetUp runs, while the test below builds its dialog with the texts in place.
class StashDialogInEnglishTest : public StashDialogTest
{
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_English); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_English); }

    TStashFilterTexts m_English;
};

// Every entry of the trader filter reads whole in the box while the search field beside it keeps room to type.
TEST_F(StashDialogInEnglishTest, TheTraderFilterShowsEachOfItsEntriesWhole)
{
    QQmlEngine Engine;
    QQuickWindow Window;
    Window.resize(800, 600);
    Window.show();
    TStashDialogController Dialog { m_pMouse, std::make_shared<TStashAppearances>(), m_pTraders, m_pOptions, &Engine,
        Window.contentItem() };
    Dialog.setGameSession(m_pSession);
    Dialog.showDialog();
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    const QQuickItem* pWords
        = zarno::qmlcomponents::findDescendantItem(Dialog.dialogItem(), QStringLiteral("traderFilterText"));
    const QQuickItem* pSearch = zarno::qmlcomponents::findDescendantItem(Dialog.dialogItem(), QStringLiteral("searchField"));
    ASSERT_NE(pWords, nullptr);
    ASSERT_NE(pSearch, nullptr);
    // Makes sure the translator is in use; with bare ids the widths would be measured on other
    // texts.
    ASSERT_EQ(Dialog.traderFilterModel().value(0), QStringLiteral("Bought by any trader or none"));
    for (int Row = 0; Row < Dialog.traderFilterModel().size(); ++Row) {
        Dialog.setTraderFilterIndex(Row);
        // Grabbing the window renders a frame, so "truncated" is read for the row just selected
        // and not for the one before.
        Window.grabWindow();
        EXPECT_FALSE(pWords->property("truncated").toBool()) << qPrintable(Dialog.traderFilterModel().value(Row));
    }
    // Read before closing, while the field still exists: a trader box wide enough for its texts
    // must leave the field at least 120 wide.
    EXPECT_GE(pSearch->width(), 120.0);
    Dialog.closeDialog();
}

} // namespace
