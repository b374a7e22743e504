#include "AnalyserFixtures.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/overlaytexts/TTextStorage.h"
#include "config/TClientOptions.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "gameactions/actions/client/TGameActionTakeAutomaticScreenshot.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QTranslator>

#include <vector>

using zarno::cyclopedia::TDroppedLoot;
using zarno::cyclopedia::TItemTrackingStorage;
using zarno::cyclopedia::TTrackedItem;
using namespace analyserfixtures;

namespace {

constexpr qint64 KillTime = 500000;

// The loot lines the tracker writes into the chat.
class TRecordingChannels : public zarno::chat::TChatChannelStorage
{
public:
    TRecordingChannels()
        : zarno::chat::TChatChannelStorage(100, nullptr)
    {
    }
    void addLootEntry(const QDateTime& Time, const QColor& Color, const QString& Text) override
    {
        times.push_back(Time);
        colors.push_back(Color);
        texts.push_back(Text);
    }
    std::vector<QDateTime> times;
    std::vector<QColor> colors;
    QStringList texts;
};

// The notice's English text, so that its arguments show.
class TNoticeTranslator : public QTranslator
{
public:
    QString translate(const char*, const char* pSourceText, const char*, int) const override
    {
        return qstrcmp(pSourceText, "loottracker_itemdrop_notification") == 0
            ? QStringLiteral("Tracked loot: %1 from %2.")
            : QString();
    }
};

class ItemTrackingStorageTest : public ::testing::Test
{
protected:
    ItemTrackingStorageTest()
    {
        m_pClock->setMilliseconds(1765000000000);
        m_pOptions->setColorizeLootStyle(0);
        QCoreApplication::installTranslator(&m_Translator);
    }
    ~ItemTrackingStorageTest() override { QCoreApplication::removeTranslator(&m_Translator); }
    // A storage over the fixture's collaborators; the colour option is read when it is made.
    std::unique_ptr<TItemTrackingStorage> makeStorage()
    {
        return std::make_unique<TItemTrackingStorage>(
            m_pFactory, m_pPremium, m_pChannels, m_pTexts, m_pOptions, m_pPrices, m_pClock);
    }
    TDroppedLoot drop(quint16 Type, const QUuid& Kill, qint64 Time = KillTime, quint8 Count = 0,
        const QString& CreatureName = QStringLiteral("Vellup Mirefiddler"))
    {
        const std::shared_ptr<zarno::appearances::TAppearanceInstance> pObject = Count == 0
            ? std::static_pointer_cast<zarno::appearances::TAppearanceInstance>(
                m_pFactory->createObject(Type, zarno::worldmap::TWorldMapCoordinate(), {}))
            : m_pFactory->createCumulativeObject(Type, Count, {});
        return TDroppedLoot(1765000000, CreatureName, Kill, pObject, Time, nullptr);
    }
    static std::vector<quint16> order(const TItemTrackingStorage& Storage)
    {
        std::vector<quint16> Types;
        for (const auto& Item : Storage.trackedItems()) {
            Types.push_back(Item.objectType);
        }
        return Types;
    }

    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearances = pricedAppearances();
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pFactory
        = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(m_pAppearances);
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremium
        = std::make_shared<zarno::game::TPremiumTimeStorage>(m_pClock);
    std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> m_pPrices
        = std::make_shared<zarno::cyclopedia::TItemPriceStorage>(m_pAppearances, m_pPremium);
    std::shared_ptr<TRecordingChannels> m_pChannels = std::make_shared<TRecordingChannels>();
    std::shared_ptr<zarno::chat::TTextStorage> m_pTexts = std::make_shared<zarno::chat::TTextStorage>(m_pClock, 10, 9);
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    TNoticeTranslator m_Translator;
};

} // namespace

TEST_F(ItemTrackingStorageTest, TrackingIsLimitedToFiveTypesAndFiftyWithPremium)
{
    auto pStorage = makeStorage();
    QSignalSpy Changed(pStorage.get(), &TItemTrackingStorage::configurationChangedFromUserInput);
    for (quint16 Index = 0; Index < 5; ++Index) {
        EXPECT_TRUE(pStorage->addTrackedItem(FirstPlainObject + Index, false, true));
    }
    EXPECT_FALSE(pStorage->addTrackedItem(FirstPlainObject + 5, false, true)) << "a sixth without premium";
    EXPECT_FALSE(pStorage->addTrackedItem(FirstPlainObject, false, true)) << "tracked already";
    EXPECT_EQ(Changed.count(), 5);
    EXPECT_EQ(pStorage->trackedItems().front().recordStart, 1765000000);

    m_pPremium->setPremiumTime(true, 0);
    EXPECT_FALSE(pStorage->addTrackedItem(9999, false, true)) << "a type the appearances do not know";
    for (quint16 Index = 5; Index < 50; ++Index) {
        EXPECT_TRUE(pStorage->addTrackedItem(FirstPlainObject + Index, false, false));
    }
    EXPECT_FALSE(pStorage->addTrackedItem(FirstPlainObject + 50, false, false)) << "a 51st with premium";
    EXPECT_EQ(pStorage->trackedItems().size(), 50u);
    EXPECT_EQ(Changed.count(), 5) << "not announced";

    EXPECT_TRUE(pStorage->removeTrackedItem(FirstPlainObject + 7));
    EXPECT_FALSE(pStorage->removeTrackedItem(FirstPlainObject + 7));
    EXPECT_EQ(Changed.count(), 6);
}

TEST_F(ItemTrackingStorageTest, SevenSavedItemsLoadWithoutPremiumButOnlyTheFirstFiveMatch)
{
    QJsonArray Items;
    for (int Index = 0; Index < 7; ++Index) {
        Items.append(QJsonObject { { "objectType", FirstPlainObject + Index }, { "recordStartTimestamp", 1700000000 },
            { "dropCount", Index } });
    }
    auto pStorage = makeStorage();
    pStorage->fromJson(QJsonObject { { "trackedItems", Items }, { "autoTrackAboveValue", 0 } });
    ASSERT_EQ(pStorage->trackedItems().size(), 7u);
    EXPECT_EQ(pStorage->trackedItems()[6].dropCount, 6);

    QSignalSpy Tracked(pStorage.get(), &TItemTrackingStorage::itemDropTracked);
    pStorage->addKillLoot({ drop(FirstPlainObject + 5, QUuid::createUuid()) });
    EXPECT_EQ(Tracked.count(), 0) << "the sixth is beyond the limit";
    pStorage->addKillLoot({ drop(FirstPlainObject + 4, QUuid::createUuid()) });
    EXPECT_EQ(Tracked.count(), 1);
    EXPECT_EQ(pStorage->toJson().value("trackedItems").toArray().size(), 7);
}

TEST_F(ItemTrackingStorageTest, ADropMovesItsTypeFirstFollowedByThoseBehindIt)
{
    auto pStorage = makeStorage();
    const quint16 A = FirstPlainObject, B = A + 1, C = A + 2, D = A + 3;
    for (const quint16 Type : { D, C, B, A }) {
        pStorage->addTrackedItem(Type, false, false);
    }
    ASSERT_EQ(order(*pStorage), (std::vector<quint16> { A, B, C, D }));
    pStorage->addKillLoot({ drop(C, QUuid::createUuid()) });
    EXPECT_EQ(order(*pStorage), (std::vector<quint16> { C, D, A, B }));
    EXPECT_EQ(pStorage->trackedItems().front().dropCount, 1);
}

TEST_F(ItemTrackingStorageTest, AKillWithTwoTrackedTypesGivesOneNoticeAndOneScreenshot)
{
    m_pOptions->setColorizeLootStyle(2);
    auto pStorage = makeStorage();
    pStorage->addTrackedItem(LanternObject, false, false);
    pStorage->addTrackedItem(ShardObject, false, false);
    QSignalSpy Tracked(pStorage.get(), &TItemTrackingStorage::itemDropTracked);
    QSignalSpy Drops(pStorage.get(), &TItemTrackingStorage::recentLootDropAddedOrRemoved);
    QSignalSpy Actions(pStorage.get(), &TItemTrackingStorage::publishGameAction);
    const QUuid Kill = QUuid::createUuid();
    pStorage->addKillLoot(
        { drop(LanternObject, Kill), drop(UnpricedObject, Kill), drop(ShardObject, Kill, KillTime, 7) });

    ASSERT_EQ(Tracked.count(), 2);
    EXPECT_EQ(Tracked.at(1).at(0).value<TTrackedItem>().dropCount, 7);
    EXPECT_EQ(Tracked.at(1).at(1).value<TDroppedLoot>().amount, 7);
    ASSERT_EQ(m_pChannels->texts.size(), 1);
    // Reversed: the last drop's name first; each name in its tier's colour, the separator in light grey.
    EXPECT_EQ(m_pChannels->texts[0],
        QStringLiteral(
            "Tracked loot: {#aaaaaa|amber shard}{#f0f0f0|, }{#aaaaaa|brass lantern} from Vellup Mirefiddler."));
    EXPECT_EQ(m_pChannels->colors[0], QColor(240, 180, 0));
    EXPECT_EQ(m_pChannels->times[0], m_pClock->dateTime);
    EXPECT_TRUE(m_pTexts->isStatusTextHtml());
    EXPECT_FALSE(m_pTexts->statusText().contains(QLatin1Char('{')));
    EXPECT_EQ(pStorage->getRecentDropsOfType(ShardObject).size(), 1u);

    ASSERT_TRUE(Actions.wait(1000));
    EXPECT_EQ(Actions.count(), 1);
    const auto pShot = std::dynamic_pointer_cast<zarno::input::TGameActionTakeAutomaticScreenshot>(
        Actions.at(0).at(0).value<std::shared_ptr<zarno::input::IGameAction>>());
    ASSERT_NE(pShot, nullptr);
    EXPECT_EQ(pShot->reason(), 52);
    EXPECT_EQ(Drops.count(), 1);
}

TEST_F(ItemTrackingStorageTest, TheStatusLineShowsTheCreaturesNameAsWritten)
{
    // The name comes from the server; the status line is rich text, with and without the loot's colours.
    const QString Creature = QStringLiteral("Vellup<b>a</b><img src=\"http://127.0.0.1:9/x\"> & kin");
    for (const int ColourStyle : { 0, 2 }) {
        m_pOptions->setColorizeLootStyle(ColourStyle);
        auto pStorage = makeStorage();
        pStorage->addTrackedItem(LanternObject, false, false);
        pStorage->addKillLoot({ drop(LanternObject, QUuid::createUuid(), KillTime, 0, Creature) });
        ASSERT_TRUE(m_pTexts->isStatusTextHtml()) << ColourStyle;
        EXPECT_EQ(QTextDocumentFragment::fromHtml(m_pTexts->statusText()).toPlainText(),
            QStringLiteral("Tracked loot: brass lantern from ") + Creature + QLatin1Char('.'))
            << ColourStyle;
        EXPECT_FALSE(m_pTexts->statusText().contains(QStringLiteral("<img"))) << ColourStyle;
    }
}

TEST_F(ItemTrackingStorageTest, AutomaticTypesAreNotSavedAndLeaveAMinuteAfterTheirLastDrop)
{
    m_pPremium->setPremiumTime(true, 0);
    m_pPrices->setWorldName(QStringLiteral("Varnholm"));
    m_pPrices->setMarketPrices({});
    auto pStorage = makeStorage();
    pStorage->setAutoTrackAboveValue(50);
    pStorage->addTrackedItem(BellObject, false, false);
    const QUuid Kill = QUuid::createUuid();
    pStorage->addKillLoot({ drop(LanternObject, Kill), drop(ShardObject, Kill, KillTime, 3),
        drop(GoldCoin, Kill, KillTime, 90), drop(CrystalCoin, Kill, KillTime, 1) });
    EXPECT_TRUE(pStorage->isTracked(LanternObject)) << "80 is above 50";
    EXPECT_FALSE(pStorage->isTracked(ShardObject)) << "20 is below 50";
    EXPECT_FALSE(pStorage->isTracked(GoldCoin)) << "gold is never tracked by itself";
    EXPECT_FALSE(pStorage->isTracked(CrystalCoin)) << "no type of its own to track";
    EXPECT_TRUE(pStorage->trackedItems().front().automatic);
    const QJsonArray Saved = pStorage->toJson().value("trackedItems").toArray();
    ASSERT_EQ(Saved.size(), 1);
    EXPECT_EQ(Saved[0].toObject().value("objectType").toInt(), BellObject);
    EXPECT_EQ(pStorage->toJson().value("autoTrackAboveValue").toInt(), 50);

    pStorage->update(KillTime + 60000);
    EXPECT_TRUE(pStorage->isTracked(LanternObject)) << "expiry is not yet passed";
    pStorage->update(KillTime + 60001);
    EXPECT_FALSE(pStorage->isTracked(LanternObject));
    EXPECT_TRUE(pStorage->isTracked(BellObject));
    EXPECT_TRUE(pStorage->recentDrops().empty());
}

TEST_F(ItemTrackingStorageTest, WithoutMarketPricesAutomaticTrackingWaitsAndKeepsTheKillOrder)
{
    m_pPremium->setPremiumTime(true, 0);
    m_pPrices->setWorldName(QStringLiteral("Varnholm"));
    auto pStorage = makeStorage();
    pStorage->setAutoTrackAboveValue(50);
    QSignalSpy Requested(m_pPrices.get(), &zarno::cyclopedia::TItemPriceStorage::requestMarketStatistics);
    QSignalSpy Tracked(pStorage.get(), &TItemTrackingStorage::itemDropTracked);
    const QUuid First = QUuid::createUuid();
    const QUuid Second = QUuid::createUuid();
    pStorage->addKillLoot({ drop(LanternObject, First), drop(BellObject, First) });
    pStorage->addKillLoot({ drop(UnpricedObject, Second) });
    EXPECT_EQ(Tracked.count(), 0);
    EXPECT_EQ(Requested.count(), 1);
    EXPECT_EQ(pStorage->deferredDrops().size(), 3u);

    m_pPrices->setMarketPrices({ { UnpricedObject, 60 } });
    ASSERT_EQ(Tracked.count(), 3);
    EXPECT_EQ(Tracked.at(0).at(1).value<TDroppedLoot>().objectType, LanternObject);
    EXPECT_EQ(Tracked.at(1).at(1).value<TDroppedLoot>().objectType, BellObject);
    EXPECT_EQ(Tracked.at(2).at(1).value<TDroppedLoot>().killId, Second);
    EXPECT_TRUE(pStorage->deferredDrops().empty());
    EXPECT_EQ(m_pChannels->texts.size(), 2) << "one notice per kill";
}

TEST_F(ItemTrackingStorageTest, SavedItemsWithBadEntriesAreSkipped)
{
    auto pStorage = makeStorage();
    pStorage->setAutoTrackAboveValue(300);
    pStorage->fromJson(QJsonDocument::fromJson(R"({"trackedItems": [
        {"objectType": 400, "recordStartTimestamp": 1700000000, "dropCount": 3},
        {"objectType": 400, "recordStartTimestamp": 1700000001, "dropCount": 9},
        {"objectType": 401, "recordStartTimestamp": 1700000000},
        {"objectType": 9999, "recordStartTimestamp": 1700000000, "dropCount": 1},
        {"objectType": "403", "recordStartTimestamp": 1700000000, "dropCount": 1},
        {"objectType": 402, "recordStartTimestamp": "soon", "dropCount": 2.5},
        7
    ]})")
                           .object());
    ASSERT_EQ(order(*pStorage), (std::vector<quint16> { LanternObject, UnpricedObject }));
    EXPECT_EQ(pStorage->trackedItems()[0].dropCount, 3);
    EXPECT_EQ(pStorage->trackedItems()[1].recordStart, 0);
    EXPECT_EQ(pStorage->trackedItems()[1].dropCount, 0);
    EXPECT_EQ(pStorage->autoTrackAboveValue(), 300) << "kept without its key";

    pStorage->fromJson(QJsonObject { { "trackedItems", QJsonObject() }, { "autoTrackAboveValue", "high" } });
    EXPECT_TRUE(pStorage->trackedItems().empty());
    EXPECT_EQ(pStorage->autoTrackAboveValue(), 0);

    pStorage->addTrackedItem(BellObject, false, false);
    const QJsonObject Expected { { "trackedItems",
                                     QJsonArray { QJsonObject { { "objectType", BellObject },
                                         { "recordStartTimestamp", 1765000000 }, { "dropCount", 0 } } } },
        { "autoTrackAboveValue", 0 } };
    EXPECT_EQ(pStorage->toJson(), Expected);
}
