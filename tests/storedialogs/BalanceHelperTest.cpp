#include "TStoreDialogsFixture.h"

#include "exaltation/TExaltationStorage.h"
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"
#include "player/TPlayerData.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyStorage.h"
#include "store/TQmlStoreBalance.h"
#include "store/TStoreStorage.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using storedialogstest::TStoreDialogsFixture;
using zarno::gamewindow::TStoreAndResourceBalanceHelperController;

class BalanceHelperTest : public TStoreDialogsFixture
{
protected:
    // The player data reports its changes once per event-loop turn.
    void giveGold(qint64 Bank, qint64 Inventory)
    {
        m_pSession->pPlayer->setBankGoldBalance(Bank);
        m_pSession->pPlayer->setInventoryGoldBalance(Inventory);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return m_Balance.bankGoldBalance() == static_cast<qulonglong>(Bank)
                && m_Balance.inventoryGoldBalance() == static_cast<qulonglong>(Inventory);
        }));
    }

    // The shared balance view of that type over m_Balance; null with the document's error reported.
    std::unique_ptr<QQuickItem> balanceView(const char* pType)
    {
        QQmlComponent Document(&m_Engine);
        Document.setData(
            QStringLiteral("import com.halvorn.qmlcomponents 1.0\nZarnoCurrentBalanceView { balanceType: \"%1\" }")
                .arg(QLatin1String(pType))
                .toUtf8(),
            QUrl());
        std::unique_ptr<QQuickItem> pView(qobject_cast<QQuickItem*>(Document.create()));
        EXPECT_NE(pView, nullptr) << pType << ": " << Document.errorString().toStdString();
        return pView;
    }

    TStoreAndResourceBalanceHelperController m_Balance { nullptr };
};

TEST_F(BalanceHelperTest, PricesAreComparedWithBankAndInventoryGold)
{
    m_Balance.connectToGameSession(m_pSession);
    EXPECT_TRUE(m_Balance.canAffordWithTotalGoldBalance(-5)) << "a negative price costs nothing";
    EXPECT_TRUE(m_Balance.canAffordWithTotalGoldBalance(0));
    EXPECT_FALSE(m_Balance.canAffordWithTotalGoldBalance(1));

    ASSERT_NO_FATAL_FAILURE(giveGold(100, 50));
    const struct
    {
        int price;
        bool affordable;
    } Rows[] = { { 150, true }, { 151, false }, { -5, true } };
    for (const auto& Row : Rows) {
        EXPECT_EQ(m_Balance.canAffordWithTotalGoldBalance(Row.price), Row.affordable) << Row.price;
    }
    EXPECT_EQ(m_Balance.totalGoldBalance(), 150u);

    // Beyond 32 bits nothing is narrowed.
    ASSERT_NO_FATAL_FAILURE(giveGold((qint64(1) << 32) + 7, 0));
    EXPECT_TRUE(m_Balance.canAffordWithTotalGoldBalance(2147483647));
}

TEST_F(BalanceHelperTest, GoldTextsGroupThousandsWithCommas)
{
    m_Balance.connectToGameSession(m_pSession);
    ASSERT_NO_FATAL_FAILURE(giveGold(1234567, 1000));
    EXPECT_EQ(m_Balance.bankGoldBalanceString(), "1,234,567");
    EXPECT_EQ(m_Balance.inventoryGoldBalanceString(), "1,000");
    EXPECT_EQ(m_Balance.totalGoldBalanceString(), "1,235,567");
}

TEST_F(BalanceHelperTest, ChangesArePublishedOnlyWhenAValueChanged)
{
    m_Balance.connectToGameSession(m_pSession);
    QSignalSpy Gold(&m_Balance, &TStoreAndResourceBalanceHelperController::goldBalanceChanged);
    QSignalSpy Wildcards(&m_Balance, &TStoreAndResourceBalanceHelperController::preyWildcardsChanged);
    QSignalSpy Tokens(&m_Balance, &TStoreAndResourceBalanceHelperController::preyHuntingTaskTokensChanged);
    QSignalSpy Forge(&m_Balance, &TStoreAndResourceBalanceHelperController::exaltedCurrencyBalanceChanged);

    ASSERT_NO_FATAL_FAILURE(giveGold(10, 0));
    EXPECT_EQ(Gold.count(), 1);
    // A change of another value of the player data is no gold change.
    m_pSession->pPlayer->setLevel(12);
    m_pSession->pPlayer->setBankGoldBalance(10);
    QTest::qWait(20);
    EXPECT_EQ(Gold.count(), 1);
    // The guild bank and its gold come together: one change.
    m_pSession->pPlayer->setGuildBankGoldBalance(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Balance.hasGuildBankGoldBalance(); }));
    EXPECT_EQ(Gold.count(), 2);

    m_pSession->pPrey->setPreyWildcardAmount(4);
    m_pSession->pPrey->setPreyWildcardAmount(4);
    m_pSession->pTasks->setPreyHuntingTaskTokensAmount(9);
    m_pSession->pForge->setSliverCount(12);
    m_pSession->pForge->setCurrentDustLimit(m_pSession->pForge->currentDustLimit());
    EXPECT_EQ(Wildcards.count(), 1);
    EXPECT_EQ(Tokens.count(), 1);
    EXPECT_EQ(Forge.count(), 1);
    EXPECT_EQ(m_Balance.preyWildcards(), 4);
    EXPECT_EQ(m_Balance.preyHuntingTaskTokens(), 9);
    EXPECT_EQ(m_Balance.exaltedSliversCount(), 12);
}

// Without a session the gold, prey and forge balances read as nothing, the dust limit as its default of 100, and
// every view hears of it; the next session's values come at once.
TEST_F(BalanceHelperTest, ASessionChangeRereadsEveryBalance)
{
    m_pSession->pPrey->setPreyWildcardAmount(3);
    m_pSession->pForge->setDustBalance(40);
    m_pSession->pForge->setCurrentDustLimit(160);
    m_Balance.connectToGameSession(m_pSession);
    ASSERT_NO_FATAL_FAILURE(giveGold(500, 20));
    EXPECT_EQ(m_Balance.preyWildcards(), 3);
    EXPECT_EQ(m_Balance.exaltedDustBalance(), 40);
    EXPECT_EQ(m_Balance.exaltedDustMaximum(), 160);

    QSignalSpy Wildcards(&m_Balance, &TStoreAndResourceBalanceHelperController::preyWildcardsChanged);
    QSignalSpy Tokens(&m_Balance, &TStoreAndResourceBalanceHelperController::preyHuntingTaskTokensChanged);
    m_Balance.connectToGameSession(nullptr);
    EXPECT_EQ(m_Balance.totalGoldBalance(), 0u);
    EXPECT_EQ(m_Balance.preyWildcards(), 0);
    EXPECT_EQ(m_Balance.exaltedDustBalance(), 0);
    EXPECT_EQ(m_Balance.exaltedDustMaximum(), 100);
    EXPECT_EQ(Wildcards.count(), 1);
    EXPECT_EQ(Tokens.count(), 1) << "told even though the tokens were 0 already";

    // The old session's storages no longer reach the helper.
    m_pSession->pPrey->setPreyWildcardAmount(8);
    EXPECT_EQ(m_Balance.preyWildcards(), 0);
    m_Balance.connectToGameSession(m_pSession);
    EXPECT_EQ(m_Balance.preyWildcards(), 8);
    EXPECT_EQ(m_Balance.totalGoldBalance(), 520u);
}

// The coin balance reads "updating" with nothing until a balance differs from that; a change of the reserved coins
// or of the updating flag alone is not published again.
TEST_F(BalanceHelperTest, TheCoinBalanceIsPublishedOnlyWhenTotalConfirmedOrValidityChange)
{
    const auto* pInitial = qobject_cast<zarno::store::TQmlStoreBalance*>(m_Balance.storeBalance());
    ASSERT_NE(pInitial, nullptr);
    EXPECT_TRUE(pInitial->isUpdating());
    EXPECT_FALSE(pInitial->isValid());

    m_Balance.connectToGameSession(m_pSession);
    QSignalSpy Published(&m_Balance, &TStoreAndResourceBalanceHelperController::storeBalanceChanged);
    auto& Store = *m_pSession->pStore;
    Store.setBalance({ 1250, 300, 0, true });
    ASSERT_EQ(Published.count(), 1);
    const auto* pBalance = qobject_cast<zarno::store::TQmlStoreBalance*>(m_Balance.storeBalance());
    EXPECT_EQ(pBalance->totalBalanceString(), "1,250");
    EXPECT_FALSE(pBalance->isUpdating());

    Store.setBalance({ 1250, 300, 200, true });
    Store.setBalanceUpdating(true);
    EXPECT_EQ(Published.count(), 1);
    Store.setBalance({ 1250, 250, 200, true });
    EXPECT_EQ(Published.count(), 2);
    EXPECT_TRUE(qobject_cast<zarno::store::TQmlStoreBalance*>(m_Balance.storeBalance())->isUpdating());
}

// The shared balance view picks its amount by type; a guild bank amount shows only with a guild bank, coin amounts
// read "updating" before the first balance, and an unknown type shows nothing. An amount shows in its long form: the
// label does not pick among the shorter ones, and the dust's maximum follows the whole amount.
TEST_F(BalanceHelperTest, TheBalanceViewShowsTheAmountOfItsType)
{
    m_Engine.rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &m_Balance);
    m_pSession->pForge->setDustBalance(1200);
    m_pSession->pForge->setCurrentDustLimit(1600);
    m_pSession->pPrey->setPreyWildcardAmount(3);
    m_Balance.connectToGameSession(m_pSession);
    ASSERT_NO_FATAL_FAILURE(giveGold(1200000, 34567));
    const struct
    {
        const char* type;
        bool shown;
        const char* amount;
    } Rows[] = { { "GoldCoin", true, "1,234,567" }, { "BankGoldCoin", true, "1,200,000" },
        { "GuildBankGoldCoin", false, "" }, { "PreyWildcards", true, "3" }, { "Dust", true, "1,200/1600" },
        { "ZarnoCoin", true, "updating" }, { "ZarnoCoinTransferable", true, "updating" }, { "Silver", false, "" } };
    for (const auto& Row : Rows) {
        const auto pView = balanceView(Row.type);
        ASSERT_NE(pView, nullptr);
        auto* pItem = pView.get();
        EXPECT_EQ(pItem->isVisible(), Row.shown) << Row.type;
        if (Row.shown) {
            EXPECT_EQ(findItem(pItem, "amount")->property("text").toString(), QString::fromLatin1(Row.amount))
                << Row.type;
        }
    }
}

// Every coin amount, and the coin tooltip with it, reads "updating" before the first balance and while a balance
// updates, "-" for a balance that is not valid, and the amounts of a valid one.
TEST_F(BalanceHelperTest, CoinAmountsReadUpdatingBeforeTheFirstBalanceAndADashForOneNotValid)
{
    m_Engine.rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &m_Balance);
    m_Balance.connectToGameSession(m_pSession);
    const auto pShort = balanceView("ZarnoCoin");
    const auto pTransferable = balanceView("ZarnoCoinTransferable");
    const auto pLong = balanceView("ZarnoCoinLong");
    ASSERT_TRUE(pShort && pTransferable && pLong);
    const auto textOf = [](QQuickItem* pView, const char* pName) {
        return findItem(pView, QString::fromLatin1(pName))->property("text").toString();
    };

    auto& Store = *m_pSession->pStore;
    const struct
    {
        const char* what;
        std::function<void()> Arrange;
        const char* total;
        const char* transferable;
        const char* longTotal;
        const char* longConfirmed;
    } Rows[] = {
        { "before the first balance", [] {}, "updating", "updating", "updating ...", "updating ..." },
        { "a balance not valid",
            [&Store] {
                Store.setBalance({ 5, 0, 0, false });
            },
            "-", "-", "-", "-" },
        { "a valid balance",
            [&Store] {
                Store.setBalance({ 1250, 300, 0, true });
            },
            "1,250", "300", "1,250", "300" },
        { "a balance that updates",
            [&Store] {
                Store.setBalanceUpdating(true);
                Store.setBalance({ 1300, 300, 0, true });
            },
            "updating", "updating", "updating ...", "updating ..." },
    };
    for (const auto& Row : Rows) {
        Row.Arrange();
        EXPECT_EQ(textOf(pShort.get(), "amount"), QString::fromLatin1(Row.total)) << Row.what;
        EXPECT_EQ(textOf(pTransferable.get(), "amount"), QString::fromLatin1(Row.transferable)) << Row.what;
        EXPECT_EQ(textOf(pLong.get(), "longTotal"), QString::fromLatin1(Row.longTotal)) << Row.what;
        EXPECT_EQ(textOf(pLong.get(), "longConfirmed"), QString::fromLatin1(Row.longConfirmed)) << Row.what;
        EXPECT_EQ(textOf(pShort.get(), "amountTooltip"),
            QStringLiteral("Zarno Coins: %1\nof them transferable: %2").arg(Row.total, Row.transferable))
            << Row.what;
    }
}

} // namespace
