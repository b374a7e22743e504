/*
 * Checks how inventory gems become what the atelier shows: the list model's roles, the filtering
 * proxy on top of it, and the socket object. Rows come from setItems, but their values need
 * setWheelData as well, which brings the edited wheel, the server's sockets and the gem objects.
 * The proxy reads everything through the list model, so one change to the source reaches both. No
 * session or view is involved.
 */
#include "SkillWheelTextsEnvironment.h"

#include "appearances/TAppearanceType.h"
#include "skillwheel/TInventoryGemListModel.h"
#include "skillwheel/TInventoryGemSortFilterProxyModel.h"
#include "skillwheel/TQmlSocketedGem.h"
#include "skillwheel/rules/TSkillWheel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <optional>
#include <vector>

namespace {

using ::skillwheel::gems::TInventoryGem;
using zarno::skillwheel::TInventoryGemListModel;
using zarno::skillwheel::TInventoryGemSortFilterProxyModel;

// Picks the gem objects below and also enters the gem image number, as 12 x vocation.
constexpr int Sorcerer = 2;

zarno::appearances::TAppearanceType gemObjectType(quint16 Id, const char* pName, quint32 Quality, quint32 Vocation)
{
    zarno::appearances::TAppearanceType Type;
    Type.id = Id;
    Type.name = QString::fromUtf8(pName);
    Type.skillWheelGem = zarno::appearances::TAppearanceType::TSkillWheelGem { Quality, Vocation };
    return Type;
}

// Fills the first Level vessel tiles of the quarter, path rule or not: only the vessel level matters here.
::skillwheel::TSkillWheel wheelWithVessel(int Vocation, int Quarter, int Level)
{
    ::skillwheel::TSkillWheel Wheel(Vocation);
    int Filled = 0;
    // Stops as soon as Level tiles are filled, so level 0 leaves the vessel closed. A quarter with
    // fewer matching tiles than Level would give a lower level without any error.
    for (unsigned Tile = 0; Tile < 36 && Filled < Level; ++Tile) {
        if (Wheel.configuration().getMediumPerk(Tile, 0) == 37 + Quarter) {
            // A tile counts towards the vessel only when full, hence the tile's own maximum
            // instead of a fixed number.
            Wheel.grid().setPoints(Tile, Wheel.configuration().getMaxPoints(Tile));
            ++Filled;
        }
    }
    return Wheel;
}

// Takes the base class so that it reads the list model and the proxy alike; the proxy passes the
// role on to its source. A row that doesn't exist gives 0.
int gemIdAt(const QAbstractItemModel& Model, int Row)
{
    return Model.index(Row, 0).data(TInventoryGemListModel::GemIdRole).toInt();
}

class GemInventoryModelsTest : public SkillWheelTextsTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base class only leaves that function. The macro makes this one
        // stop too, so no test goes on without its texts.
        ASSERT_NO_FATAL_FAILURE(SkillWheelTextsTest::SetUp());
        m_Proxy.setSourceModel(&m_Gems);
    }

    // 1: hit points and mana, regular, affinity 2; 2: resistances, lesser, affinity 2; 3: greater with dodge,
    // affinity 0, locked.
    const std::vector<TInventoryGem> m_Inventory { { 1, false, 2, 31, 32, std::nullopt },
        { 2, false, 2, 7, std::nullopt, std::nullopt }, { 3, true, 0, 31, 30, 0 } };
    // The crag gem is a decoy: regular like the vortex gem, but of vocation 0, so a lookup by
    // quality alone could return the wrong name. There is no greater object, which leaves gem 3
    // without a name.
    const zarno::skillwheel::TGemObjectTypes m_Types { gemObjectType(4001, "lesser vortex gem", 0, Sorcerer),
        gemObjectType(4002, "regular vortex gem", 1, Sorcerer), gemObjectType(4003, "regular crag gem", 1, 0) };
    // Declared before the proxy and therefore destroyed after it, so the proxy never outlives its
    // source model.
    TInventoryGemListModel m_Gems;
    TInventoryGemSortFilterProxyModel m_Proxy;
};

TEST_F(GemInventoryModelsTest, BothModelsKeepTheModelRulesThroughFillingFilteringAndClearing)
{
    // The testers listen to the models' signals and abort on the first breach of the item model
    // contract. They are attached while the models are empty, so each later fill, filter and reset
    // is watched; many of the checks here are theirs, not the EXPECT lines.
    QAbstractItemModelTester ListTester(&m_Gems, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester ProxyTester(&m_Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(m_Gems.rowCount(), 0);
    m_Gems.setItems(m_Inventory);
    EXPECT_EQ(m_Gems.rowCount(m_Gems.index(0)), 0) << "a list: no rows under a valid parent";
    m_Gems.setWheelData(wheelWithVessel(Sorcerer, 2, 2), {}, m_Types);
    m_Proxy.setFilterDomainAffinity(2);
    EXPECT_EQ(m_Proxy.rowCount(), 2);
    // The filters add up: gems 1 and 2 have affinity 2, but only gem 3 is locked, and it has
    // affinity 0, so nothing is left.
    m_Proxy.setShowLockedOnly(true);
    EXPECT_EQ(m_Proxy.rowCount(), 0);
    m_Proxy.resetFilters();
    EXPECT_EQ(m_Proxy.rowCount(), 3);
    m_Gems.setItems({ m_Inventory[2] });
    m_Gems.clearItems();
    EXPECT_EQ(m_Proxy.rowCount(), 0);
}

TEST_F(GemInventoryModelsTest, RowsReadAsInvalidUntilAWheelIsSetThenShowTheGemOfTheWheelsVocation)
{
    m_Gems.setItems(m_Inventory);
    // Walks the roles by number, so it relies on GemImageSourceRole being the first and
    // IsLockedRole the last. A role added outside that range would go unchecked.
    for (int Role = TInventoryGemListModel::GemImageSourceRole; Role <= TInventoryGemListModel::IsLockedRole; ++Role) {
        EXPECT_FALSE(m_Gems.index(0).data(Role).isValid()) << "role " << Role;
    }
    EXPECT_FALSE(m_Gems.index(7).data(TInventoryGemListModel::GemIdRole).isValid()) << "no row 7";

    QSignalSpy Changed(&m_Gems, &QAbstractItemModel::dataChanged);
    const auto Wheel = wheelWithVessel(Sorcerer, 2, 2);
    m_Gems.setWheelData(Wheel, {}, m_Types);
    EXPECT_EQ(Changed.count(), 1);
    // Setting equal wheel data must stay silent, or views would refresh all rows for nothing.
    m_Gems.setWheelData(Wheel, {}, m_Types);
    EXPECT_EQ(Changed.count(), 1) << "nothing differs";

    const QVariantMap Row = m_Gems.rowData(m_Gems.index(0));
    EXPECT_EQ(Row.value("gemImageSource").toUrl(), QUrl("image://icons-skillwheel-gemvariants/31"))
        << "regular 1 + 3 x affinity 2 + 12 x sorcerer 2";
    EXPECT_EQ(Row.value("domainAffinitySource").toUrl(), QUrl("image://icons-skillwheel-gem-domainaffinity/2"));
    EXPECT_EQ(Row.value("gemName").toString(), QStringLiteral("Regular Vortex Gem"));
    EXPECT_EQ(Row.value("mod1ImageSource").toUrl(), QUrl("image://icons-skillwheel-gem-basicmods/31"));
    EXPECT_EQ(Row.value("mod2EffectString").toString(), QStringLiteral("+300 Mana\n+100 Capacity"));
    EXPECT_EQ(Row.value("mod3ImageSource").toUrl(), QUrl());
    EXPECT_EQ(Row.value("mod3EffectString").toString(), QString());
    EXPECT_TRUE(Row.value("mod1Active").toBool());
    EXPECT_TRUE(Row.value("mod2Active").toBool());
    EXPECT_FALSE(Row.value("mod3Active").toBool()) << "vessel 2 is at level 2";
    EXPECT_EQ(Row.value("gemId").toInt(), 1);
    // One entry per role name; a new role in rowData means a new number here.
    EXPECT_EQ(Row.size(), 17);
    EXPECT_TRUE(m_Gems.rowData(QModelIndex()).isEmpty());
    EXPECT_EQ(
        m_Gems.index(1).data(TInventoryGemListModel::GemNameRole).toString(), QStringLiteral("Lesser Vortex Gem"));
    EXPECT_EQ(m_Gems.index(2).data(TInventoryGemListModel::GemNameRole).toString(), QString())
        << "no greater gem object";
    // The wheel filled only quarter 2. Gem 3 has affinity 0, so not even its first modifier works,
    // while gem 1 in the level 2 vessel has two active ones.
    EXPECT_FALSE(m_Gems.index(2).data(TInventoryGemListModel::Mod1ActiveRole).toBool()) << "vessel 0 is closed";
}

TEST_F(GemInventoryModelsTest, ASupremeModifierWithANameShowsTwoLinesAndUnknownModifiersGiveNoText)
{
    // Gem 5 has a supreme modifier with a name and an effect, gem 6 one with an effect only. Gem 7
    // has the unknown numbers 120 and 200, which must give empty texts instead of failing.
    m_Gems.setItems({ { 5, false, 1, 31, 30, 4 }, { 6, false, 1, 31, 30, 0 }, { 7, false, 1, 120, 30, 200 } });
    m_Gems.setWheelData(::skillwheel::TSkillWheel(Sorcerer), {}, m_Types);
    const QStringList Augmentation
        = m_Gems.index(0).data(TInventoryGemListModel::Mod3EffectStringRole).toString().split('\n');
    ASSERT_EQ(Augmentation.size(), 2);
    EXPECT_TRUE(Augmentation[0].startsWith(QStringLiteral("Aug. "))) << Augmentation[0].toStdString();
    EXPECT_EQ(
        m_Gems.index(1).data(TInventoryGemListModel::Mod3EffectStringRole).toString(), QStringLiteral("+0.25% Dodge"));
    EXPECT_EQ(m_Gems.index(2).data(TInventoryGemListModel::Mod1EffectStringRole).toString(), QString());
    EXPECT_EQ(m_Gems.index(2).data(TInventoryGemListModel::Mod3EffectStringRole).toString(), QString());
    // Only gem 6 mentions dodge. The filter also has to pass over gem 7, whose first and third
    // modifiers have no text.
    m_Proxy.setFilterModName(QStringLiteral("dodge"));
    EXPECT_EQ(m_Proxy.rowCount(), 1);
}

TEST_F(GemInventoryModelsTest, SocketsAndAffinitiesAreJudgedOnTheWholeInventory)
{
    // The two wheels differ on purpose: the edited one holds gem 2, the server's holds gem 1.
    // "Socketed" is judged by the edited wheel, "can be destroyed" by the server's, so a gem taken
    // out but not yet applied stays protected.
    auto Current = wheelWithVessel(Sorcerer, 2, 1);
    Current.gems().socketGem(m_Inventory[1]);
    ::skillwheel::gems::TGemSlots Server;
    Server.socketGem(m_Inventory[0]);
    m_Gems.setItems(m_Inventory);
    m_Gems.setWheelData(Current, Server, m_Types);

    const auto flag = [this](int Row, int Role) { return m_Gems.index(Row).data(Role).toBool(); };
    EXPECT_FALSE(flag(0, TInventoryGemListModel::IsSocketedRole)) << "taken out of the wheel being edited";
    EXPECT_FALSE(flag(0, TInventoryGemListModel::CanBeDestroyedRole)) << "still in the server's wheel";
    EXPECT_TRUE(flag(1, TInventoryGemListModel::IsSocketedRole));
    EXPECT_TRUE(flag(1, TInventoryGemListModel::CanBeDestroyedRole));
    EXPECT_TRUE(flag(2, TInventoryGemListModel::IsLastOfDomainAffinityRole));
    EXPECT_TRUE(flag(2, TInventoryGemListModel::IsLockedRole));

    // Quality 0 leaves gem 2 as the only visible row of affinity 2. Gem 1 is still in the
    // inventory, so gem 2 isn't the last of its domain; counting the proxy's rows would get this
    // wrong.
    m_Proxy.setFilterGemQuality(0);
    ASSERT_EQ(m_Proxy.rowCount(), 1);
    EXPECT_EQ(gemIdAt(m_Proxy, 0), 2);
    for (const int Row : { 0, 1 }) {
        EXPECT_FALSE(flag(Row, TInventoryGemListModel::IsLastOfDomainAffinityRole)) << "two gems of affinity 2";
    }
    EXPECT_FALSE(m_Proxy.rowData(m_Proxy.index(0, 0)).value("isLastOfDomainAffinity").toBool())
        << "also while the other is filtered out";
}

TEST_F(GemInventoryModelsTest, TheTextFilterLooksThroughEveryModifierTextAcrossLineBreaks)
{
    m_Gems.setItems(m_Inventory);
    m_Gems.setWheelData(::skillwheel::TSkillWheel(Sorcerer), {}, m_Types);
    // Modifier 32 reads "+300 Mana\n+100 Capacity", so "MANA +100" matches only if case is ignored
    // and the line break counts as a space. "hit points" finds gems 1 and 3 because both carry
    // modifier 31.
    const struct
    {
        const char* filter;
        std::vector<int> gems;
    } Rows[] = {
        { "mana", { 1 } },
        { "MANA +100", { 1 } },
        { "hit points", { 1, 3 } },
        { "resistance", { 2 } },
        { "dodge", { 3 } },
        { "nothing like this", {} },
        { "", { 1, 2, 3 } },
    };
    for (const auto& Row : Rows) {
        m_Proxy.setFilterModName(QString::fromUtf8(Row.filter));
        std::vector<int> Shown;
        for (int Index = 0; Index < m_Proxy.rowCount(); ++Index) {
            Shown.push_back(gemIdAt(m_Proxy, Index));
        }
        // Compares the order as well as the content: the proxy keeps the rows in the order of the
        // inventory.
        EXPECT_EQ(Shown, Row.gems) << Row.filter;
    }
}

TEST_F(GemInventoryModelsTest, AFilterSetToItsValueAgainChangesNothing)
{
    m_Gems.setItems(m_Inventory);
    QSignalSpy Filter(&m_Proxy, &TInventoryGemSortFilterProxyModel::filterChanged);
    // These four are the values a new proxy starts with, -1 meaning no restriction, so none of the
    // calls may signal.
    m_Proxy.setFilterGemQuality(-1);
    m_Proxy.setFilterDomainAffinity(-1);
    m_Proxy.setFilterModName(QString());
    m_Proxy.setShowLockedOnly(false);
    EXPECT_EQ(Filter.count(), 0);
    m_Proxy.setFilterGemQuality(1);
    m_Proxy.setFilterGemQuality(1);
    EXPECT_EQ(Filter.count(), 1);
    m_Proxy.resetFilters();
    EXPECT_EQ(Filter.count(), 2) << "one signal for the whole reset";
    EXPECT_EQ(m_Proxy.filterGemQuality(), -1);
}

TEST_F(GemInventoryModelsTest, ASocketShowsItsGemAndABezelThatTellsWhetherTheGemMatchesTheVessel)
{
    const TInventoryGem Regular { 9, false, 3, 31, 32, std::nullopt };
    const TInventoryGem Lesser { 8, false, 3, 31, std::nullopt, std::nullopt };
    const struct
    {
        const char* name;
        int level;
        std::optional<TInventoryGem> gem;
        int gemId;
        QString bezel;
    } Rows[] = {
        { "matching regular gem", 2, Regular, 9, "image://icons-skillwheel-sockets/11" },
        { "lesser gem in a level 2 vessel", 2, Lesser, 8, "image://icons-skillwheel-sockets/23" },
        { "empty socket", 1, std::nullopt, -1, "image://icons-skillwheel-sockets/22" },
        { "closed vessel", 0, Regular, 9, "" },
    };
    for (const auto& Row : Rows) {
        // Quarter 3, the row's vessel level, vocation 1 and the gem, if there is one. Without a
        // gem the id is -1, not 0.
        const zarno::skillwheel::TQmlSocketedGem Socket(3, Row.level, 1, Row.gem);
        EXPECT_EQ(Socket.gemId(), Row.gemId) << Row.name;
        EXPECT_EQ(Socket.socketBezelSource(), QUrl(Row.bezel)) << Row.name;
        // Whether there is a gem image depends on the gem alone. The closed vessel at level 0
        // still shows its gem, just as it still reports id 9.
        EXPECT_EQ(Socket.gemImageSource().isEmpty(), !Row.gem) << Row.name;
    }
    EXPECT_EQ(zarno::skillwheel::TQmlSocketedGem(3, 2, 1, Regular).gemImageSource(),
        QUrl("image://icons-skillwheel-gemvariants/22"))
        << "regular 1 + 3 x quarter 3 + 12 x paladin 1";
}

} // namespace
