#include "TCyclopediaTabFixture.h"

#include "gamewindow/rewards/TBlessingsDialogController.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/premium/TBlessingsProtocolMessageHandler.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "player/premium/TQmlBlessingDialogData.h"
#include "protocol/types/TStoreOpenParameters.h"
#include "shared/images/ImageStrips.h"
#include "support/DisabledControlLook.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using cyclopediatabstest::TCyclopediaTabTestSession;
using zarno::gamewindow::TBlessingsDialogController;

// Two of nine blessings without charges, the others with some, and a history of a gain and a loss whose text looks
// like markup.
zarno::game::TBlessingDialogData blessingsFixture()
{
    zarno::game::TBlessingDialogData Data;
    for (const qint32 Id : { 1, 2, 4, 8, 16, 32, 64, 128, 256 }) {
        const quint8 Charges = (Id == 2 || Id == 256) ? 0 : static_cast<quint8>(Id % 5 + 1);
        Data.Blessings.push_back({ Id, Charges, static_cast<quint8>(Charges > 1 ? 1 : 0) });
    }
    Data.History.push_back({ 1780000000, 3, QStringLiteral("Bought at the <b>shrine</b>") });
    Data.History.push_back({ 1780003600, 0, QStringLiteral("Lost at the ford") });
    Data.PromotionLossReduction = 30;
    Data.PveDeath = 10;
    Data.IsPromoted = true;
    return Data;
}

// Every item under pItem, the delegates of list views included (they have no object parent).
std::vector<const QQuickItem*> visualDescendants(const QQuickItem* pItem)
{
    std::vector<const QQuickItem*> Found;
    for (const QQuickItem* pChild : pItem->childItems()) {
        Found.push_back(pChild);
        const auto Below = visualDescendants(pChild);
        Found.insert(Found.end(), Below.begin(), Below.end());
    }
    return Found;
}

class BlessingsDialogTest : public cyclopediatabstest::TCyclopediaTabFixture
{
protected:
    BlessingsDialogTest()
    {
        zarno::shared::registerImageProviders(m_Engine);
        m_Dialog.connectToGameSession(m_pSession);
        m_Dialog.setPremiumTimeStorage(m_pPremium);
        QObject::connect(&m_Dialog, &TBlessingsDialogController::publishGameAction, &m_Dialog,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(std::move(pAction)); });
    }

    void openFromServer()
    {
        Q_EMIT m_pSession->getBlessingsProtocolMessageHandler()->requestBlessingsDialog(blessingsFixture());
    }
    zarno::game::TQmlBlessingDialogData* data() const
    {
        return qobject_cast<zarno::game::TQmlBlessingDialogData*>(m_Dialog.blessingsData());
    }

    std::shared_ptr<TCyclopediaTabTestSession> m_pSession = std::make_shared<TCyclopediaTabTestSession>();
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremium
        = std::make_shared<zarno::game::TPremiumTimeStorage>(std::make_shared<testsupport::TManualClock>());
    TBlessingsDialogController m_Dialog { &m_Engine, m_Window.contentItem() };
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

TEST_F(BlessingsDialogTest, TheServersDialogOpensTheViewWithTheCharges)
{
    testsupport::TLogCapture Log;
    openFromServer();
    ASSERT_NE(m_Dialog.dialogItem(), nullptr);
    EXPECT_EQ(qmlContext(m_Dialog.dialogItem())->baseUrl().toString(), "qrc:/qml/BlessingsDialog.qml");
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->blessingsWithCharges().size(), 8) << "the adventurer's blessing is not shown";
    EXPECT_FALSE(data()->isPremium());
    for (QQuickItem* pButton : m_Dialog.dialogItem()->findChildren<QQuickItem*>("storeButton")) {
        EXPECT_EQ(pButton->isVisible(),
            pButton->parentItem()->parentItem()->objectName() == "blessing2"
                || pButton->parentItem()->parentItem()->objectName() == "blessing256");
    }

    // The history takes the place of the other frames; its texts from the server are never markup.
    ASSERT_TRUE(QMetaObject::invokeMethod(m_Dialog.dialogItem(), "toggleHistory"));
    EXPECT_FALSE(m_Dialog.dialogItem()->findChild<QQuickItem*>("overview")->isVisible());
    int Descriptions = 0;
    for (const QQuickItem* pText : visualDescendants(m_Dialog.dialogItem())) {
        if (pText->property("text").toString().startsWith("Bought at the")) {
            EXPECT_EQ(pText->property("textFormat").toInt(), 0) << "plain text";
            ++Descriptions;
        }
    }
    EXPECT_EQ(Descriptions, 1);
    EXPECT_TRUE(Log.messages().filter("qml", Qt::CaseInsensitive).isEmpty()) << Log.messages().join('\n').toStdString();

    // A second dialog from the server replaces the first.
    QSignalSpy Closed(&m_Dialog, &TBlessingsDialogController::dialogClosed);
    openFromServer();
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_NE(m_Dialog.dialogItem(), nullptr);
}

TEST_F(BlessingsDialogTest, OnlyBlessingsOfTheStoreLeadThereAndClose)
{
    struct TRow
    {
        int BlessingId;
        int Offer;
    };
    const TRow Rows[] = { { 2, 12 }, { 4, 4 }, { 8, 5 }, { 16, 6 }, { 32, 7 }, { 64, 8 }, { 128, 9 }, { 256, 10 },
        { 1, 0 }, { 3, 0 }, { 0, 0 }, { 512, 0 } };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.BlessingId);
        openFromServer();
        m_Published.clear();
        m_Dialog.requestOpenStoreWithBlessingOffer(Row.BlessingId);
        if (Row.Offer == 0) {
            EXPECT_TRUE(m_Published.empty());
            EXPECT_NE(m_Dialog.dialogItem(), nullptr) << "stays open";
            continue;
        }
        ASSERT_EQ(m_Published.size(), 1u);
        const auto* pStore = dynamic_cast<const zarno::input::TGameActionOpenStore*>(m_Published[0].get());
        ASSERT_NE(pStore, nullptr);
        zarno::store::TStoreOpenParameters Expected;
        Expected.kind = 3;
        Expected.serviceKind = Row.Offer;
        EXPECT_TRUE(pStore->parameters() == Expected);
        EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
        EXPECT_EQ(m_Dialog.blessingsData(), nullptr);
    }

    openFromServer();
    m_Published.clear();
    m_Dialog.requestOpenStoreWithPremiumCategory();
    ASSERT_EQ(m_Published.size(), 1u);
    zarno::store::TStoreOpenParameters Premium;
    Premium.kind = 1;
    Premium.categoryKind = 0;
    EXPECT_TRUE(static_cast<const zarno::input::TGameActionOpenStore&>(*m_Published[0]).parameters() == Premium);
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
}

// The premium button leads to the store without premium; with premium it is checked and disabled and still shows its
// grey ticked picture whole, at its 20 pixels, so that a player reads the tick.
TEST_F(BlessingsDialogTest, WithPremiumThePremiumButtonShowsItsTickedPictureWhole)
{
    for (const bool Premium : { false, true }) {
        SCOPED_TRACE(Premium ? "premium" : "without premium");
        m_pPremium->setPremiumTime(Premium, 0);
        openFromServer();
        ASSERT_NE(m_Dialog.dialogItem(), nullptr);
        auto* pButton = m_Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("premiumButton"));
        ASSERT_NE(pButton, nullptr);
        EXPECT_EQ(pButton->isEnabled(), !Premium);
        EXPECT_EQ(pButton->property("checked").toBool(), Premium);
        const auto* pPicture = pButton->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(pPicture, nullptr);
        EXPECT_TRUE(pPicture->property("source").toString().endsWith(
            Premium ? QLatin1String("imbuing-icon-premium.png") : QLatin1String("imbuing-icon-nopremium.png")));
        EXPECT_DOUBLE_EQ(testsupport::opacityUpTo(pPicture), 1.0);
        EXPECT_GE(std::min(pPicture->width(), pPicture->height()), 20.0) << "the picture is shrunk";
        m_Dialog.requestClose();
    }
}

TEST_F(BlessingsDialogTest, PremiumChangesReachTheOpenDialogsDataAndASessionChangeClosesIt)
{
    m_pPremium->setPremiumTime(true, 0);
    m_pPremium->setPremiumTime(false, 0);
    EXPECT_EQ(m_Dialog.blessingsData(), nullptr) << "nothing while closed";

    openFromServer();
    auto* pData = data();
    ASSERT_NE(pData, nullptr);
    QSignalSpy Premium(pData, &zarno::game::TQmlBlessingDialogData::premiumStatusChanged);
    m_pPremium->setPremiumTime(true, 0);
    EXPECT_EQ(data(), pData) << "the same data object";
    EXPECT_TRUE(pData->isPremium());
    EXPECT_EQ(Premium.count(), 1);
    m_pPremium->setPremiumTime(true, 0);
    EXPECT_EQ(Premium.count(), 1) << "no change";

    // Without a storage the character counts as without premium.
    m_Dialog.setPremiumTimeStorage(nullptr);
    m_Dialog.onPremiumStatusChanged();
    EXPECT_FALSE(pData->isPremium());

    m_Dialog.connectToGameSession(std::make_shared<TCyclopediaTabTestSession>());
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.blessingsData(), nullptr);
    openFromServer();
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr) << "the old session's requests are no longer heard";
}

} // namespace
