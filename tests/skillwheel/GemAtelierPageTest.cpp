/*
 * Drives the gem atelier's page controller, alone and under its QML view, against a session that
 * has a real wheel storage and message handler but no server. The fixture fills the storage with
 * 19 gems, a test hands over a wheel through giveWheel, and page() builds the controller on first
 * use. Requests travel from the controller through the handler's signal into the session's sent
 * list, while socket changes stay in the wheel being edited, so the tests look in both places.
 * Warnings of the QML engine are gathered throughout and fail a test in TearDown.
 */
#include "ClientStageDir.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "gamewindow/skillwheel/TGemAtelierPageController.h"
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"
#include "player/TPlayerData.h"
#include "protobuf/gameclient_progression.pb.h"
#include "client/RegisterQmlTypes.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "shared/images/ImageStrips.h"
#include "skillwheel/TQmlSocketedGem.h"
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"
#include "skillwheel/TSkillWheelStorage.h"
#include "support/TIdleGameSession.h"
#include "support/TStagedViewTest.h"
#include "support/ViewRows.h"

#include "StyleColour.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <optional>
#include <vector>

namespace {

namespace protocol = zarno::protobuf::protocol;
using ::skillwheel::gems::TInventoryGem;
using zarno::gamewindow::TGemAtelierPageController;
using zarno::gamewindow::TMessageDialogButton;
using zarno::skillwheel::TSkillWheelStorage;

// Used for the wheel and for the catalogue's gem objects alike. The two must agree, since the page
// names unrevealed gems by the gem objects of the wheel's vocation.
constexpr int Druid = 3;

// The catalogue's gem objects: a lesser and a regular druid gem.
class TAtelierAppearances : public zarno::appearances::TAppearancesManager
{
public:
    std::vector<zarno::appearances::TAppearanceType> skillWheelGemAppearanceTypes() const override
    {
        std::vector<zarno::appearances::TAppearanceType> Types(2);
        Types[0].id = 5101;
        Types[0].name = QStringLiteral("lesser grove gem");
        // Quality first, then vocation: 0 is lesser and 1 regular. Quality 2, greater, is left out
        // on purpose: the price test expects an empty name and appearance 0 for it.
        Types[0].skillWheelGem = zarno::appearances::TAppearanceType::TSkillWheelGem { 0, Druid };
        Types[1].id = 5102;
        Types[1].name = QStringLiteral("regular grove gem");
        Types[1].skillWheelGem = zarno::appearances::TAppearanceType::TSkillWheelGem { 1, Druid };
        return Types;
    }
};

// What the atelier reaches through the session: the wheel storage, the wheel handler, the gem objects, the gold.
class TAtelierSession : public testsupport::TIdleGameSession
{
public:
    // Runs after the default member initialisers below, so pWheel and pHandler already exist here
    // although they are declared further down.
    TAtelierSession()
    {
        // The wheel storage is the only real collaborator the manager gets. It has to be the same
        // object the handler and the tests use, or a wheel set by a test would not reach the page.
        m_pCharacterConfigurationManager = std::make_shared<zarno::config::TCharacterConfigurationManager>(nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, pWheel);
        // Stands in for the connection to the server: whatever the handler would send is kept in
        // call order. Each session records its own messages, which lets a test tell which of two
        // sessions a request went to.
        QObject::connect(pHandler.get(), &zarno::skillwheel::TSkillWheelProtocolMessageHandler::sendGemAtelierAction,
            [this](const protocol::GameclientMessageGemAtelier& Message) { sent.push_back(Message); });
    }
    std::shared_ptr<zarno::skillwheel::TSkillWheelProtocolMessageHandler>
    getSkillWheelProtocolMessageHandler() const override
    {
        return pHandler;
    }
    std::shared_ptr<zarno::appearances::TAppearancesManager> getAppearancesManager() const override
    {
        return pAppearances;
    }
    std::shared_ptr<zarno::game::TPlayerData> getPlayerData() const override { return pPlayer; }

    // Must stay declared before pHandler, whose initialiser takes this pointer; members are
    // initialised in order of declaration.
    std::shared_ptr<TSkillWheelStorage> pWheel = std::make_shared<TSkillWheelStorage>();
    std::shared_ptr<zarno::skillwheel::TSkillWheelProtocolMessageHandler> pHandler
        = std::make_shared<zarno::skillwheel::TSkillWheelProtocolMessageHandler>(pWheel, nullptr, nullptr);
    std::shared_ptr<TAtelierAppearances> pAppearances = std::make_shared<TAtelierAppearances>();
    std::shared_ptr<zarno::game::TPlayerData> pPlayer = std::make_shared<zarno::game::TPlayerData>();
    std::vector<protocol::GameclientMessageGemAtelier> sent;
};

// The number of modifiers makes the quality: modifier 31 alone gives a lesser gem, 31 and 32
// together a regular one. The last field, the supreme modifier, is never set, so no greater gem
// comes from here. The texts of 31 and 32 speak of hit points and mana, which the text filter
// tests rely on.
TInventoryGem atelierGem(uint8_t Id, int32_t Affinity, bool Regular, bool Locked = false)
{
    return { Id, Locked, Affinity, 31, Regular ? std::optional<int32_t>(32) : std::nullopt, std::nullopt };
}

class GemAtelierPageTest : public testsupport::TStagedViewTest
{
protected:
    void SetUp() override
    {
        // The dialog stack is reached through a global instance, so it has to be in place before a
        // page opens its confirmation dialog. TearDown takes it away again so that nothing leaks
        // into the next test.
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
        zarno::shared::registerImageProviders(m_Engine);
        collectWarnings(m_Engine, m_Warnings);
        // The view's document finds the balance helper by this context name, so the property has
        // to be set before createView() runs.
        m_Engine.rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &m_Balance);
        m_Balance.connectToGameSession(m_pSession);
        m_Window.resize(900, 700);
        // 17 regular gems of the bottom-left domain, then a lesser top-left one and a locked regular top-right one.
        TSkillWheelStorage::TInventory Gems;
        // With 15 gems to a page, 17 gems of one domain and quality fill the first page and leave
        // two for the second: ids 1 to 15, then 16 and 17.
        for (uint8_t Id = 1; Id <= 17; ++Id) {
            Gems.push_back(atelierGem(Id, 2, true));
        }
        Gems.push_back(atelierGem(40, 0, false));
        Gems.push_back(atelierGem(41, 1, true, true));
        m_pSession->pWheel->setGemInventory(Gems);
    }

    // The order matters: the page goes first, while engine, window and session still live, and
    // pending deleteLater() calls are carried out before the dialog stack instance is withdrawn.
    // The warnings are read last so that those raised during this cleanup count as well.
    void TearDown() override
    {
        m_Page.reset();
        m_Balance.connectToGameSession(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
        EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join('\n').toStdString();
    }

    // The server's wheel (druid, edit permission as given) and the same wheel being edited.
    void giveWheel(int EditPermission, const std::optional<TInventoryGem>& Socketed = std::nullopt)
    {
        ::skillwheel::TSkillWheel Wheel(Druid);
        // The gem goes in before the wheel is handed over twice, so the server's wheel and the
        // edited one start out equal. No points are spent, hence all vessels are closed even where
        // a gem is socketed.
        if (Socketed) {
            Wheel.gems().socketGem(*Socketed);
        }
        m_pSession->pWheel->setServerSkillWheel(EditPermission, QStringLiteral("Elowen Marsh"), true, 10, 0, {}, Wheel);
        m_pSession->pWheel->setCurrentSkillWheel(Wheel);
    }
    // Created on first use, so a test decides whether the wheel is set before or after the page
    // connects to the session. After m_Page.reset() the next call builds and connects a new
    // controller.
    TGemAtelierPageController& page()
    {
        if (!m_Page) {
            m_Page = std::make_unique<TGemAtelierPageController>(&m_Engine, m_Window.contentItem());
            m_Page->connectToGameSession(m_pSession);
        }
        return *m_Page;
    }
    // The page's view of a premium player over page(), in the window.
    std::unique_ptr<QObject> createView()
    {
        QQmlComponent Document(&m_Engine, QUrl(QStringLiteral("qrc:/qml/SkillWheelGemAtelierPage.qml")));
        // Creation in two steps lets isPremium be set before the document completes, so its
        // completion code already sees a premium player. The controller follows only once the
        // document is complete.
        std::unique_ptr<QObject> pView(Document.beginCreate(m_Engine.rootContext()));
        if (pView == nullptr) {
            ADD_FAILURE() << qPrintable(Document.errorString());
            return nullptr;
        }
        pView->setProperty("isPremium", true);
        Document.completeCreate();
        pView->setProperty("controller", QVariant::fromValue<QObject*>(&page()));
        auto* pItem = qobject_cast<QQuickItem*>(pView.get());
        if (pItem == nullptr) {
            ADD_FAILURE() << "the page's document is no item";
            return nullptr;
        }
        // This sets the visual parent only. The returned pointer still owns the view, so a test's
        // local variable destroys it before TearDown resets the page.
        pItem->setParentItem(m_Window.contentItem());
        return pView;
    }
    // Gives 0 while nothing is selected, because an invalid index yields an empty variant. No gem
    // of the fixture has id 0, so the two cases can't be confused.
    int selectedGemId()
    {
        return page().selectedGemIndex().data(zarno::skillwheel::TInventoryGemListModel::GemIdRole).toInt();
    }

    // Declared before the engine and so destroyed after it: the list is still there for a warning
    // raised while the engine goes down.
    QStringList m_Warnings;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    std::shared_ptr<TAtelierSession> m_pSession = std::make_shared<TAtelierSession>();
    zarno::gamewindow::TStoreAndResourceBalanceHelperController m_Balance { nullptr };
    std::unique_ptr<TGemAtelierPageController> m_Page;
};

// Selecting moves the domain and quality filters to those of the gem, but drops the text and
// locked-only filters only if they would hide it.
TEST_F(GemAtelierPageTest, SelectingAGemTurnsToItsPageAndClearsTheFiltersThatHideIt)
{
    giveWheel(1);
    page().showDialogTab();
    // Under domain 2 and quality 1 the 17 regular gems remain in id order. Gem 16 has position 15
    // counted from 0, and 15 / 15 gives the second page, 15 % 15 its row 0.
    page().selectGem(16);
    EXPECT_EQ(page().gemPaginationModel().currentPage(), 2) << "the 16th gem of its domain and quality";
    EXPECT_EQ(page().selectedGemIndex().row(), 0);
    EXPECT_EQ(selectedGemId(), 16);
    EXPECT_EQ(page().gemFilterModel().filterDomainAffinity(), 2);
    EXPECT_EQ(page().gemFilterModel().filterGemQuality(), 1);

    auto& Filter = page().gemFilterModel();
    // Both filters exclude gem 3: its modifiers say nothing of dodge, and it isn't locked. It sits
    // at position 2 of its domain, hence back on page 1.
    Filter.setFilterModName(QStringLiteral("dodge"));
    Filter.setShowLockedOnly(true);
    page().selectGem(3);
    EXPECT_EQ(Filter.filterModName(), QString()) << "the text filter hid the gem";
    EXPECT_FALSE(Filter.showLockedOnly()) << "so did the locked-only filter";
    EXPECT_EQ(page().gemPaginationModel().currentPage(), 1);
    EXPECT_EQ(selectedGemId(), 3);

    Filter.setFilterModName(QStringLiteral("hit points"));
    // Gem 41 carries modifier 31, whose text names hit points, so the text filter may stay. It
    // belongs to domain 1, so the domain filter still has to move away from 2.
    page().selectGem(41);
    EXPECT_EQ(Filter.filterModName(), QStringLiteral("hit points")) << "a filter that shows the gem stays";
    EXPECT_EQ(selectedGemId(), 41);
    page().selectGem(99);
    EXPECT_EQ(selectedGemId(), 41) << "an unknown gem changes nothing";

    // Leaving the tab puts back the unfiltered state, where -1 stands for every domain, so the
    // next visit doesn't start with leftovers of the last one.
    page().hideDialogTab();
    EXPECT_EQ(Filter.filterModName(), QString());
    EXPECT_EQ(Filter.filterDomainAffinity(), -1);
    EXPECT_EQ(page().gemPaginationModel().currentPage(), 1);
}

TEST_F(GemAtelierPageTest, SocketingReplacesTheGemOfTheDomainAndASecondCallEmptiesTheSlot)
{
    giveWheel(1, atelierGem(5, 2, true));
    page().showDialogTab();
    auto* pBottomLeft = qobject_cast<zarno::skillwheel::TQmlSocketedGem*>(page().bottomLeftSocket());
    ASSERT_NE(pBottomLeft, nullptr);
    EXPECT_EQ(pBottomLeft->gemId(), 5);

    // Gems 5 and 9 both have affinity 2 and a domain has one slot, so socketing 9 pushes out 5
    // without a separate unsocket step.
    page().socketOrUnsocketGem(9);
    EXPECT_EQ(m_pSession->pWheel->getCurrentSkillWheel()->gems().getSocketedGemId(2), std::optional<uint8_t>(9));
    // The socket is fetched again instead of going through pBottomLeft, so the check also holds if
    // the page puts a new socket object in place of the old one.
    EXPECT_EQ(qobject_cast<zarno::skillwheel::TQmlSocketedGem*>(page().bottomLeftSocket())->gemId(), 9)
        << "the sockets follow the wheel being edited";
    page().socketOrUnsocketGem(9);
    EXPECT_FALSE(m_pSession->pWheel->getCurrentSkillWheel()->gems().getSocketedGemId(2));
    EXPECT_EQ(m_pSession->pWheel->getServerSkillWheel()->gems().getSocketedGemId(2), std::optional<uint8_t>(5))
        << "the server's wheel changes only when applied";
    // Gem 77 is not in the inventory. The check below covers the whole test: socketing,
    // unsocketing and the ignored id all leave the sent list empty.
    page().socketOrUnsocketGem(77);
    EXPECT_TRUE(m_pSession->sent.empty()) << "sockets are never sent on their own";
}

TEST_F(GemAtelierPageTest, TheAffinityPriceFollowsTheSelectedGemsQualityAndTheUnrevealedGemsTheWheel)
{
    // These calls come before giveWheel on purpose: the page is connected to a session without a
    // wheel and must answer with placeholders instead of reading one.
    EXPECT_EQ(page().changeAffinityCost(), 0) << "nothing selected";
    EXPECT_EQ(page().unrevealedRegularGemName(), qtTrId("dummy_unknown")) << "no wheel yet";
    EXPECT_EQ(page().unrevealedRegularGemAppearanceType(), 0);

    giveWheel(1);
    page().showDialogTab();
    page().selectGem(2);
    EXPECT_EQ(page().changeAffinityCost(), 250000) << "two basic modifiers, no supreme";
    // Gem 40 has one basic modifier where gem 2 has two, and costs half: 125,000 against 250,000.
    page().selectGem(40);
    EXPECT_EQ(page().changeAffinityCost(), 125000);
    EXPECT_EQ(page().unrevealedRegularGemName(), QStringLiteral("Regular Grove Gem"));
    EXPECT_EQ(page().unrevealedLesserGemAppearanceType(), 5101);
    // A missing gem object and a missing wheel read differently: with a wheel but no greater
    // object the name is empty, while without a wheel it is the unknown text.
    EXPECT_EQ(page().unrevealedGreaterGemName(), QString()) << "no greater gem object in the catalogue";
    EXPECT_EQ(page().unrevealedGreaterGemAppearanceType(), 0);
    EXPECT_EQ(page().gemsInInventory(), 19);
    EXPECT_EQ(page().maxRevealedGems(), 225);
    EXPECT_EQ(page().revealGreaterGemCost(), 6000000);
}

TEST_F(GemAtelierPageTest, OnlyTheConfirmedDestructionIsSentForItsOwnGemAndSession)
{
    giveWheel(1);
    auto& Dialog = page().confirmationDialog();
    page().destroyGem(3);
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    EXPECT_EQ(Dialog.dialogItem()->property("caption").toString(),
        qtTrId("skill_wheel_atelier_destroy_confirm_dialog_title"));
    // The dialog's buttons are pressed by calling its handler, so no view is needed. After NO, the
    // request for gem 3 must be gone: the YES below answers only the question about gem 4.
    Dialog.onDialogButtonClicked(TMessageDialogButton::NO, false);
    page().destroyGem(4);
    Dialog.onDialogButtonClicked(TMessageDialogButton::YES, false);
    ASSERT_EQ(m_pSession->sent.size(), 1u);
    EXPECT_EQ(m_pSession->sent[0].action(), protocol::GEM_ATELIER_PLAYER_ACTION_DESTROY);
    EXPECT_EQ(m_pSession->sent[0].gem_index(), 4u);

    // Asked in one session, answered after the switch to another: the asking session destroys.
    page().destroyGem(5);
    // The other session has a storage and a sent list of its own, both empty. A destruction that
    // went to the wrong session would show up in pOther->sent.
    auto pOther = std::make_shared<TAtelierSession>();
    page().connectToGameSession(pOther);
    EXPECT_EQ(Dialog.dialogItem(), nullptr) << "a session change closes the question";
    page().destroyGem(6);
    page().connectToGameSession(m_pSession);
    // The question about gem 5 died with the session change and doesn't come back on return. This
    // YES therefore sends gem 7 alone, which brings the total from 1 to 2.
    page().destroyGem(7);
    Dialog.onDialogButtonClicked(TMessageDialogButton::YES, false);
    ASSERT_EQ(m_pSession->sent.size(), 2u);
    EXPECT_EQ(m_pSession->sent[1].gem_index(), 7u);
    EXPECT_TRUE(pOther->sent.empty());
}

// Given no gold, no unrevealed gem and no permission to change gems, when the player reveals, changes a domain or
// locks, then each step goes to the server at once, unasked: the view is what keeps the player from them.
TEST_F(GemAtelierPageTest, RevealDomainChangeAndLockGoAtOnceUnaskedAndAnUnknownQualityOrGemSendsNothing)
{
    // Permission 2 doesn't let the player change gems, as
    // OnlyFullEditPermissionLetsThePlayerChangeGems shows. The controller still forwards the three
    // steps below.
    giveWheel(2);
    m_pSession->pPlayer->setBankGoldBalance(0);
    auto& Dialog = page().confirmationDialog();
    page().revealGem(1);
    page().changeAffinityOfGem(40);
    page().toggleGemLock(41);
    // Qualities run from 0 to 2, so 3 has no message to go with, and gem 99 is not held. The count
    // of 3 below proves both that the valid calls were sent and that these were dropped.
    page().revealGem(3);
    page().changeAffinityOfGem(99);
    page().toggleGemLock(99);
    EXPECT_EQ(Dialog.dialogItem(), nullptr) << "nothing is asked or explained";
    ASSERT_EQ(m_pSession->sent.size(), 3u);
    EXPECT_EQ(m_pSession->sent[0].action(), protocol::GEM_ATELIER_PLAYER_ACTION_REVEAL);
    EXPECT_EQ(m_pSession->sent[0].quality(), protocol::GEM_QUALITY_REGULAR);
    EXPECT_EQ(m_pSession->sent[1].action(), protocol::GEM_ATELIER_PLAYER_ACTION_SWITCH_GEM_AFFINITY);
    EXPECT_EQ(m_pSession->sent[1].gem_index(), 40u);
    EXPECT_EQ(m_pSession->sent[2].action(), protocol::GEM_ATELIER_PLAYER_ACTION_TOGGLE_GEM_LOCK);
    EXPECT_EQ(m_pSession->sent[2].gem_index(), 41u);

    // Never connected to a session, so each call has to cope with there being no storage, handler
    // or player. The shared session's count stays at 3.
    TGemAtelierPageController Unwired(&m_Engine, m_Window.contentItem());
    Unwired.revealGem(0);
    Unwired.changeAffinityOfGem(40);
    Unwired.destroyGem(1);
    EXPECT_EQ(Unwired.confirmationDialog().dialogItem(), nullptr) << "no session, no question";
    EXPECT_EQ(m_pSession->sent.size(), 3u);
    EXPECT_EQ(Unwired.gemsInInventory(), 0);
    EXPECT_FALSE(Unwired.canBeChanged());
}

// Gem 40 is held; 99 is not, and 296 and -216 share only their low byte with 40.
TEST_F(GemAtelierPageTest, AGemTheInventoryDoesNotHoldIsIgnoredByEveryStep)
{
    giveWheel(1);
    page().showDialogTab();
    auto& Dialog = page().confirmationDialog();
    // The question about gem 3 is opened first, so the loop also shows that a refused id neither
    // replaces nor closes a question already open.
    page().destroyGem(3);
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    // Gem ids are one byte wide in the inventory, but the page takes an int. Narrowed before the
    // lookup, 296 - 256 and -216 + 256 would both become 40 and act on a gem the caller didn't
    // name.
    for (const int GemId : { 99, 296, -216 }) {
        SCOPED_TRACE(GemId);
        page().destroyGem(GemId);
        page().changeAffinityOfGem(GemId);
        page().toggleGemLock(GemId);
        page().socketOrUnsocketGem(GemId);
        EXPECT_TRUE(m_pSession->sent.empty());
        EXPECT_FALSE(m_pSession->pWheel->getCurrentSkillWheel()->gems().getSocketedGemId(0)) << "gem 40's domain";
    }
    Dialog.onDialogButtonClicked(TMessageDialogButton::YES, false);
    ASSERT_EQ(m_pSession->sent.size(), 1u) << "the open question stays the held gem's";
    EXPECT_EQ(m_pSession->sent[0].gem_index(), 3u);

    // A second controller whose dialog was never opened: here a refused id must not open one,
    // while above it had to leave an open one alone.
    TGemAtelierPageController Fresh(&m_Engine, m_Window.contentItem());
    Fresh.connectToGameSession(m_pSession);
    Fresh.destroyGem(99);
    EXPECT_EQ(Fresh.confirmationDialog().dialogItem(), nullptr) << "nothing to ask about";
}

// The permission is no rising scale: 1 allows changes, 0 and 2 do not, so a test for "at least 1"
// would be wrong.
TEST_F(GemAtelierPageTest, OnlyFullEditPermissionLetsThePlayerChangeGems)
{
    for (const int Permission : { 0, 1, 2 }) {
        // Dropping the page makes page() build a new one after the wheel is set, so each
        // permission is read by a controller that knew no earlier one.
        m_Page.reset();
        giveWheel(Permission);
        EXPECT_EQ(page().canBeChanged(), Permission == 1) << "permission " << Permission;
    }
}

// The page sends the paid steps unasked, so the view's buttons are what holds the player to the gold, the balance
// compared in 64 bits.
TEST_F(GemAtelierPageTest, ThePaidButtonsOfTheViewFollowTheGoldBalance)
{
    giveWheel(1);
    // Quality 2, one gem: a greater gem is waiting to be revealed, so gold alone decides its
    // button. Lesser gems stay at none for the last check.
    m_pSession->pWheel->setUnrevealedGems(2, 1);
    page().showDialogTab();
    const auto pView = createView();
    ASSERT_NE(pView, nullptr);
    auto* pItem = qobject_cast<QQuickItem*>(pView.get());
    // Done after the view is there, because the view selects the first row by itself. Gem 2 is
    // regular, which fixes the price of the domain change at 250,000.
    page().selectGem(2);
    // The reveal rows use the same object name for their buttons, so the search is narrowed to a
    // row first; an empty row name searches the whole page. An item that isn't found counts as not
    // allowed.
    const auto allowed = [pItem](const QString& Row, const QString& Button) {
        QQuickItem* pRow = Row.isEmpty() ? pItem : zarno::qmlcomponents::findDescendantItem(pItem, Row);
        QQuickItem* pButton = pRow != nullptr ? zarno::qmlcomponents::findDescendantItem(pRow, Button) : nullptr;
        return pButton != nullptr && pButton->property("allowed").toBool();
    };
    // The amounts sit on the edges: 249,999 is one short, and the exact price is enough. Cut to 32
    // bits, the last balance would read as 100 and wrongly forbid both steps.
    const struct
    {
        const char* name;
        qint64 gold;
        bool greaterReveal; // costs 6,000,000
        bool domainChange; // of a regular gem: 250,000
    } Cases[] = {
        { "short of both", 249999, false, false },
        { "the domain change only", 250000, false, true },
        { "both", 6000000, true, true },
        { "a balance beyond 32 bits", (qint64(1) << 32) + 100, true, true },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        m_pSession->pPlayer->setBankGoldBalance(Case.gold);
        // The player data reports its changes once per event-loop turn.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_Balance.bankGoldBalance() == quint64(Case.gold); }));
        EXPECT_EQ(allowed(QStringLiteral("revealGreater"), QStringLiteral("revealButton")), Case.greaterReveal);
        EXPECT_EQ(allowed(QString(), QStringLiteral("changeAffinityButton")), Case.domainChange);
    }
    EXPECT_FALSE(allowed(QStringLiteral("revealLesser"), QStringLiteral("revealButton")))
        << "no unrevealed lesser gem, whatever the gold";
}

// The gem the details describe stands out in the grid: its card on the selection colour in a light frame, the
// others plain, and the mark follows the selection.
TEST_F(GemAtelierPageTest, TheChosenGemsCardIsMarkedInTheSelectionColour)
{
    giveWheel(1);
    page().showDialogTab();
    const auto pView = createView();
    ASSERT_NE(pView, nullptr);
    auto* pItem = qobject_cast<QQuickItem*>(pView.get());
    QQuickItem* pGrid = zarno::qmlcomponents::findDescendantItem(pItem, QStringLiteral("gemGrid"));
    ASSERT_NE(pGrid, nullptr);
    // Read from the style the page itself uses, so a change of theme doesn't break the test.
    const QColor Selection = gamewindowtest::styleColour(pItem, "selectionBackgroundColor");
    // Both gems are on the first page, in rows 0 and 2. The second round shows that the mark
    // leaves row 0 when gem 3 is chosen, as every card is compared, not just the chosen one.
    for (const int Chosen : { 1, 3 }) {
        SCOPED_TRACE(Chosen);
        page().selectGem(Chosen);
        const int Rows = pGrid->property("count").toInt();
        ASSERT_EQ(Rows, 15) << "a full page";
        for (int Row = 0; Row < Rows; ++Row) {
            const QQuickItem* pCard = testsupport::viewRowItem(pGrid, Row);
            ASSERT_NE(pCard, nullptr) << "row " << Row;
            const bool IsChosen = pCard->objectName() == QStringLiteral("gemCard%1").arg(Chosen);
            EXPECT_EQ(pCard->property("color").value<QColor>() == Selection, IsChosen) << "row " << Row;
            EXPECT_EQ(pCard->property("border").value<QObject*>()->property("width").toInt(), IsChosen ? 2 : 1)
                << "row " << Row;
        }
    }
}

// The "without warnings" half of the name is checked in TearDown, which fails on whatever the
// engine reported while the document loaded and ran.
TEST_F(GemAtelierPageTest, TheAtelierPageLoadsWithoutWarningsAndSelectsTheFirstGem)
{
    giveWheel(1, atelierGem(5, 2, true));
    m_pSession->pWheel->setUnrevealedGems(0, 3);
    page().showDialogTab();
    const auto pView = createView();
    ASSERT_NE(pView, nullptr);
    auto* pItem = qobject_cast<QQuickItem*>(pView.get());
    EXPECT_EQ(selectedGemId(), 1) << "the view selects the first row";
    EXPECT_EQ(pView->property("selectedGemId").toInt(), 1);
    // All 19 gems count here because the view selects the first row without setting a filter,
    // unlike selectGem, which narrows to the gem's domain and quality.
    EXPECT_EQ(pView->property("filteredGemCount").toInt(), 19);

    page().selectGem(41);
    EXPECT_EQ(pView->property("selectedGemId").toInt(), 41) << "the view follows the selection";
    auto* pName = zarno::qmlcomponents::findDescendantItem(pItem, QStringLiteral("selectedGemName"));
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->property("text").toString(), QStringLiteral("Regular Grove Gem"));
    auto* pSocket = zarno::qmlcomponents::findDescendantItem(pItem, QStringLiteral("bottomLeftSocket"));
    ASSERT_NE(pSocket, nullptr);
    // The wheel has no points spent, so the vessel is inactive. The socket reports gem 5 all the
    // same: what it holds doesn't depend on the vessel being open.
    EXPECT_TRUE(pSocket->property("active").toBool() == false) << "the druid's vessels are closed";
    EXPECT_EQ(pSocket->property("gemId").toInt(), 5);
}

} // namespace
