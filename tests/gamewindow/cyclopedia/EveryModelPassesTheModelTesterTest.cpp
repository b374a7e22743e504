/*
 * Drives list models, and the sorting or filtering proxies over them, through a fixed series of
 * row counts while Qt's model tester listens to their signals. Each entry of one table builds its
 * own models and hands a helper a callback that brings the model to a requested count, often
 * changing filters, sort keys or timers as well. The helper attaches the testers first and then
 * calls the callback once per count, so a wrong begin/end notification shows at the change that
 * caused it. There are no value assertions: a row passes when the testers stay quiet. Row data is
 * computed from index and count, which makes ids, order and ties differ between passes in a
 * repeatable way.
 */
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/channels/TClientChatEntryFactory.h"
#include "config/TClientOptions.h"
#include "creatures/TVipStorage.h"
#include "gamewindow/analysers/TBossTrackerModel.h"
#include "gamewindow/analysers/TBossTrackerSortProxyModel.h"
#include "gamewindow/analysers/TCreatureTrackerSortProxyModel.h"
#include "gamewindow/characterinfo/THouseItemModel.h"
#include "gamewindow/characterinfo/TSimpleNameAndCountModel.h"
#include "gamewindow/characterinfo/TTitlesSortProxyModel.h"
#include "gamewindow/chat/TChatChannelController.h"
#include "gamewindow/chat/TChatChannelTabController.h"
#include "gamewindow/container/TAppearanceInstanceListModel.h"
#include "gamewindow/container/TAppearanceTypeListModelSortFilterProxy.h"
#include "gamewindow/imbuing/TImbuedObjectsSortFilterProxyModel.h"
#include "gamewindow/items/TItemHighlightsAbstractListModel.h"
#include "gamewindow/items/TItemHighlightsSortProxyModel.h"
#include "gamewindow/items/TItemSummaryModelSortFilterProxy.h"
#include "gamewindow/items/TTextualHighlightsAbstractListModel.h"
#include "gamewindow/items/TTextualHighlightsSortProxyModel.h"
#include "gamewindow/login/TWorldSelectionSortProxyModel.h"
#include "gamewindow/outfits/TCustomizeCharacterSortProxyModel.h"
#include "gamewindow/outfits/TOutfitMountSummonSkinsListDataModelSortFilterProxy.h"
#include "gamewindow/outfits/TOutfitPresetsModel.h"
#include "gamewindow/outfits/TOutfitsMountsSummonSkinsModel.h"
#include "gamewindow/teamfinder/TActivitiesSortProxyModel.h"
#include "gamewindow/teamfinder/TTeamMembersSortProxyModel.h"
#include "gamewindow/teamfinder/TTeamsListSortProxyModel.h"
#include "gamewindow/trade/TCharacterTradeNotificationsAbstractListModel.h"
#include "gamewindow/trade/TDuePaymentModel.h"
#include "gamewindow/vip/TVipWidgetDataModel.h"
#include "gamewindow/vip/TVipWidgetDataModelSortFilterProxy.h"
#include "player/TPlayerData.h"
#include "support/TManualClock.h"
#include "teamfinder/TTeamfinderActivityNameResolver.h"
#include "worldmap/overlays/TCreatureOtherIconModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QColor>

#include "gamewindow/analysers/DamageListModels.h"
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace zarno::gamewindow;

// Qt's model tester stops the program at the first broken rule; each row attaches it before any data arrives, so
// the empty state is checked too, then fills, replaces, shrinks and empties the model.
void checkedThroughItsLife(QAbstractItemModel& Model, const std::function<void(int Rows)>& Fill)
{
    // The tester stays connected to the model's signals until this function returns, so the model
    // must outlive the call and each change made by Fill is checked as it happens.
    QAbstractItemModelTester Tester(&Model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The steps are: fill with 3, grow to 5, replace 5 by 5, shrink to 2, empty, and refill from
    // empty with 1. Many callbacks choose a filter or mode by Count % 2 or Count == 5, so changing
    // these numbers also changes which of those branches run.
    for (const int Rows : { 3, 5, 5, 2, 0, 1 }) {
        Fill(Rows);
    }
}

// A model with a proxy over it: both are checked at once.
void checkedWithItsProxy(
    QAbstractItemModel& Source, QAbstractItemModel& Proxy, const std::function<void(int Rows)>& Fill)
{
    // The proxy must already have Source as its source model, because nothing here connects the
    // two. This tester is made before the one for the source and outlives it, so it covers the
    // whole run.
    QAbstractItemModelTester ProxyTester(&Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Fill may change the proxy's filter or sorting as well as the source rows, since both testers
    // are attached while it runs.
    checkedThroughItsLife(Source, Fill);
}

// Callers write the row type out, as in rowsOf<WorldData>, because T cannot be deduced from a
// lambda through std::function. A Count of 0 gives an empty vector.
template <typename T> std::vector<T> rowsOf(int Count, const std::function<T(int)>& Row)
{
    std::vector<T> Rows;
    for (int Index = 0; Index < Count; ++Index) {
        Rows.push_back(Row(Index));
    }
    return Rows;
}

// The ids for indexes 0 to 4 are 3000, 3007, 3003, 3010 and 3006: distinct but out of order, while
// the names ascend. Index 0 gives the id 3000 that the highlight row below puts in its selected
// set.
THighlightItem highlightItem(int Index)
{
    return { static_cast<quint16>(3000 + (Index * 7) % 11), 0, QStringLiteral("Item %1").arg(Index), {}, 1 };
}

// The numbers for indexes 0 to 4 are 0, 5, 3, 1 and 6, so they are unique but unsorted. The
// category is the same for each row and cannot tell two of them apart.
TTextualHighlight textualHighlight(int Index)
{
    return { {}, QStringLiteral("Category"), static_cast<quint32>((Index * 5) % 7),
        QStringLiteral("Text %1").arg(Index) };
}

// The name suffixes for indexes 0 to 4 are 0, 3, 1, 4 and 2, so source order differs from name
// order. The region alternates, starting with NA.
WorldData world(int Index)
{
    WorldData World;
    World.name = QStringLiteral("Vandreth-%1").arg((Index * 3) % 5);
    World.region = Index % 2 ? QStringLiteral("EUR") : QStringLiteral("NA");
    World.pvpType = QStringLiteral("Open PvP");
    return World;
}

// Even indexes give outfits (130, 132, 134) and odd ones mounts (361, 363), so two rows or more
// hold both kinds. Names repeat within a kind, which leaves the id as the difference between such
// entries.
TOutfitMountSummonSkinEntry outfitOrMount(int Index)
{
    if (Index % 2 == 0) {
        zarno::cyclopedia::TCharacterInfoPlayerOutfitData Outfit;
        Outfit.id = static_cast<quint16>(130 + Index);
        Outfit.name = QStringLiteral("Wayfarer");
        return Outfit;
    }
    zarno::cyclopedia::TCharacterInfoMountData Mount;
    Mount.id = static_cast<quint16>(360 + Index);
    Mount.name = QStringLiteral("Dune Strider");
    return Mount;
}

// One test runs the whole table. A new model is covered by adding a row whose callback can reach
// each count in checkedThroughItsLife, including 0 and a repeated count.
TEST(EveryModelPassesTheModelTester, ThroughEmptyFilledReplacedShrunkAndClearedStates)
{
    struct TRow
    {
        const char* name;
        // Builds the models, runs them through a helper and lets them go again. The lambdas
        // capture nothing, so a row cannot depend on objects made by another row.
        std::function<void()> check;
    };
    const TRow Rows[] = {
        { "world selection with its sorting proxy",
            [] {
                TWorldSelectionSortProxyModel Proxy;
                // The proxy hands out its own source model, so the two are already connected when
                // the testers attach.
                checkedWithItsProxy(Proxy.worldModel(), Proxy,
                    [&](int Count) { Proxy.worldModel().setItems(rowsOf<WorldData>(Count, world)); });
            } },
        { "item highlights with their sorting proxy, both modes",
            [] {
                for (const int Mode : { 0, 1 }) {
                    // The selected set is shared with the proxy and filled before the proxy is
                    // made. Each mode gets a fresh set and a fresh proxy.
                    auto pSelected = std::make_shared<TItemHighlightsSortProxyModel::TSelectedItems>();
                    pSelected->insert({ 3000, 0 });
                    TItemHighlightsSortProxyModel Proxy(Mode, pSelected);
                    checkedWithItsProxy(*Proxy.itemsModel(), Proxy, [&](int Count) {
                        // Rows go in through the proxy here, while the source tester watches the
                        // model that itemsModel() returns.
                        Proxy.loadRows(rowsOf<THighlightItem>(Count, highlightItem));
                        // The filter is set for counts 3, 5 and 1 and cleared for 2 and 0. It
                        // changes after the rows are loaded, so the proxy has to filter rows it
                        // already holds, and the next load meets the filter left by this pass.
                        Proxy.setFilterString(Count % 2 ? QStringLiteral("item") : QString());
                    });
                }
            } },
        { "textual highlights with their sorting proxy, both modes",
            [] {
                for (const int Mode : { 0, 1 }) {
                    auto pSelected = std::make_shared<TTextualHighlightsSortProxyModel::TSelectedHighlights>();
                    pSelected->insert(2);
                    TTextualHighlightsSortProxyModel Proxy(Mode, pSelected);
                    // Same pattern as the item highlights: load through the proxy, then switch the
                    // filter on for odd counts and off for even ones.
                    checkedWithItsProxy(*Proxy.highlightsModel(), Proxy, [&](int Count) {
                        Proxy.loadRows(rowsOf<TTextualHighlight>(Count, textualHighlight));
                        Proxy.setFilterString(Count % 2 ? QStringLiteral("text") : QString());
                    });
                }
            } },
        { "outfits, mounts and summon skins with their filter proxy",
            [] {
                TOutfitMountSummonSkinsListDataModelSortFilterProxy Proxy;
                auto& Model = Proxy.outfitsModel();
                checkedWithItsProxy(Model, Proxy, [&](int Count) {
                    Model.setItems(rowsOf<TOutfitMountSummonSkinEntry>(Count, outfitOrMount));
                    // Odd counts ask for mounts and even ones for outfits. The last pass, with
                    // Count 1, asks for mounts while the single entry is an outfit, so rows in the
                    // source need not mean rows in the proxy.
                    Proxy.setTypeFilter(Count % 2 ? TOutfitMountSummonSkinsListDataModelSortFilterProxy::Mounts
                                                  : TOutfitMountSummonSkinsListDataModelSortFilterProxy::Outfits);
                });
            } },
        { "character item summary with its place and name proxy, and the store purchase lists",
            [] {
                TItemSummaryModelSortFilterProxy Proxy(std::make_shared<zarno::config::TClientOptions>());
                // Sorting is switched on before the proxy tester attaches and before any rows
                // exist, so the rows arrive at a proxy that already has a sort column.
                Proxy.sort(0);
                checkedWithItsProxy(Proxy.itemSummaryModel(), Proxy, [&](int Count) {
                    Proxy.itemSummaryModel().setItems(rowsOf<zarno::cyclopedia::TItemInformation>(Count, [](int Index) {
                        zarno::cyclopedia::TItemInformation Item;
                        // With five rows the suffixes are 0, 1, 2, 0 and 1, so some names are tied
                        // in the sort. Odd rows also have an inventory amount of 1, while even
                        // rows have only the depot amount.
                        Item.name = QStringLiteral("Reed Lantern %1").arg(Index % 3);
                        Item.inventoryAmount = static_cast<quint32>(Index % 2);
                        Item.depotAmount = 1;
                        return Item;
                    }));
                    // The depot is shown for odd counts only. At Count 2 it is switched off while
                    // row 0 has nothing but a depot amount and row 1 has an inventory amount too.
                    Proxy.setShowDepot(Count % 2 == 1);
                    // The name filter is active for both passes with five rows, where rows 1 and 4
                    // are named \"Reed Lantern 1\". The second of them therefore replaces the rows
                    // under a filter that is already set.
                    Proxy.updateNameFilter(Count == 5 ? QStringLiteral("lantern 1") : QString());
                });
                // This list and the house items below have no proxy, so the helper with a single
                // tester is enough.
                TSimpleNameAndCountModel Blessings;
                checkedThroughItsLife(Blessings, [&](int Count) {
                    Blessings.setItems(rowsOf<zarno::cyclopedia::TNameAndCount>(
                        Count, [](int Index) { return zarno::cyclopedia::TNameAndCount { QString::number(Index), Index }; }));
                });
                THouseItemModel HouseItems;
                checkedThroughItsLife(HouseItems, [&](int Count) {
                    HouseItems.setItems(rowsOf<zarno::cyclopedia::THouseItem>(Count, [](int Index) {
                        return zarno::cyclopedia::THouseItem { static_cast<quint16>(3100 + Index), QStringLiteral("bench"), 1 };
                    }));
                });
            } },
        { "character titles with their sorting proxy",
            [] {
                TTitlesSortProxyModel Proxy;
                Proxy.sort(0);
                checkedWithItsProxy(Proxy.titlesModel(), Proxy, [&](int Count) {
                    Proxy.titlesModel().setItems(rowsOf<zarno::cyclopedia::TCharacterTitle>(Count, [](int Index) {
                        // Names run backwards, from Title 4 at index 0 to Title 0 at index 4,
                        // against the rising ids. The two flags are true for indexes divisible by
                        // 2 and by 3, so the first four rows cover their four combinations.
                        return zarno::cyclopedia::TCharacterTitle { static_cast<quint8>(Index + 1),
                            QStringLiteral("Title %1").arg(4 - Index), QString(), Index % 2 == 0, Index % 3 == 0 };
                    }));
                    Proxy.setTitleFilter(Count % 2 ? TTitlesSortProxyModel::ShowLockedTitles : TTitlesSortProxyModel::ShowAllTitles);
                });
            } },
        { "outfit dialog lists with their proxy, filtered and not, and the presets",
            [] {
                TCustomizeCharacterSortProxyModel Proxy;
                checkedWithItsProxy(Proxy.listModel(), Proxy, [&](int Count) {
                    Proxy.listModel().setItems(rowsOf<TCustomiseCharacterOutfitData>(Count, [](int Index) {
                        TCustomiseCharacterOutfitData Row;
                        // Ids fall from 100 to 96 while names rise, so the two orders disagree.
                        // The type is a cast of Index % 4: five rows use the values 0 to 3 and
                        // then 0 again.
                        Row.OutfitID = static_cast<quint16>(100 - Index);
                        Row.Name = QStringLiteral("Look %1").arg(Index);
                        Row.Type = static_cast<TCustomiseCharacterOutfitData::EOutfitType>(Index % 4);
                        return Row;
                    }));
                    // At five rows both filters are on together. At 3 and 1 only the ownership
                    // filter is on, and at 2 and 0 neither is.
                    Proxy.setShowOnlyOwnOutfits(Count % 2 == 1);
                    Proxy.setOutfitNameFilter(Count == 5 ? QStringLiteral("look 1") : QString());
                });
                TOutfitPresetsModel Presets;
                checkedThroughItsLife(Presets, [&](int Count) {
                    Presets.setItems(rowsOf<QJsonObject>(
                        Count, [](int Index) { return QJsonObject { { "name", QString::number(Index) } }; }));
                });
            } },
        { "titles proxy over a list",
            [] {
                TDuePaymentModel Model;
                TTitlesSortProxyModel Proxy;
                // This proxy is given a source from outside, of another row type than the titles
                // above. It has to be connected before the helper runs, and the model is declared
                // first so that the proxy is destroyed before it.
                Proxy.setSourceModel(&Model);
                checkedWithItsProxy(Model, Proxy, [&](int Count) {
                    Model.setItems(rowsOf<zarno::trade::TDuePaymentInformation>(Count, [](int Index) {
                        return zarno::trade::TDuePaymentInformation { "Osric", 100u * Index, 0 };
                    }));
                });
            } },
        { "character trade notifications",
            [] {
                TCharacterTradeNotificationsAbstractListModel Model;
                checkedThroughItsLife(Model, [&](int Count) {
                    Model.setItems(rowsOf<TCharacterTradeNotification>(
                        Count, [](int Index) { return TCharacterTradeNotification { QString::number(Index) }; }));
                });
            } },
        { "damage lists of the damage analysers with their proxies",
            [] {
                TSortedDamageTypedModel Types;
                checkedWithItsProxy(Types.listModel(), Types, [&](int Count) {
                    // Count is captured so that the amounts change between passes: the first row
                    // has 30 with three rows and 50 with five. Within a pass the amounts fall (50,
                    // 40, 30, 20, 10) while the type values jump (0, 5, 10, 2, 7).
                    Types.listModel().setItems(rowsOf<TDamageWithType>(Count, [Count](int Index) {
                        return TDamageWithType { (Index * 5) % 13, static_cast<quint32>(10 * (Count - Index)), 0.1 };
                    }));
                });
                TSortedDamageSourceModel Sources;
                checkedWithItsProxy(Sources.listModel(), Sources, [&](int Count) {
                    // Here the amounts rise with the index, from 5 to 9 with five rows, the
                    // reverse of the list above. The name numbers are 0, 3, 6, 2 and 5.
                    Sources.listModel().setItems(rowsOf<TDamageWithSource>(Count, [Count](int Index) {
                        return TDamageWithSource { QStringLiteral("Source %1").arg((Index * 3) % 7),
                            static_cast<quint32>(Count + Index), 0.2 };
                    }));
                });
                TSortedTypedDamageModel Typed;
                checkedWithItsProxy(Typed.listModel(), Typed, [&](int Count) {
                    Typed.listModel().setItems(rowsOf<TTypedDamage>(Count, [Count](int Index) {
                        // The first amount is 0 in each filled pass, because Index is a factor.
                        // Five rows give 0, 5, 10, 15 and 20.
                        return TTypedDamage { Index, static_cast<quint64>(Count * Index), 0.3 };
                    }));
                });
            } },
        { "boss, creature and imbued-object trackers with their proxies",
            [] {
                TBossTrackerSortProxyModel Bosses;
                auto& BossModel = Bosses.bossTrackerModel();
                checkedWithItsProxy(BossModel, Bosses, [&](int Count) {
                    BossModel.setItems(rowsOf<zarno::bossbestiary::TBossTrackingEntry>(Count, [Count](int Index) {
                        zarno::bossbestiary::TBossTrackingEntry Row;
                        // Odd counts give the ids 101, 106, 111 and so on, even counts 100 and
                        // 105. Going from 3 to 5 keeps the first three bosses, while going from 5
                        // to 2 shares no id with the pass before.
                        Row.raceId = static_cast<quint16>(100 + 5 * Index + Count % 2);
                        Row.name = QStringLiteral("Ember Shade %1").arg(Index % 3);
                        Row.cooldownEnd = static_cast<quint32>(Index * 3);
                        return Row;
                    }));
                    // The sort key changes only after the new rows are in, so they first arrive
                    // under the key of the previous pass and are then sorted again.
                    Bosses.setSortKey(Count % 2 == 0 ? TBossTrackerSortProxyModel::Name
                                                     : TBossTrackerSortProxyModel::RemainingCooldown);
                    // This filter follows Count % 3, so it is set at 3 and 0 and cleared at 5, 2
                    // and 1. That makes it change at other steps than the sort key.
                    Bosses.setNameFilter(Count % 3 == 0 ? QStringLiteral("shade 1") : QString());
                    // The time follows Count and so also runs backwards: 3000, 5000, 5000, 2000,
                    // 0, 1000.
                    BossModel.setCurrentTime(Count * 1000);
                });
                TCreatureTrackerSortProxyModel Creatures;
                auto& CreatureModel = Creatures.creatureTrackerModel();
                checkedWithItsProxy(CreatureModel, Creatures, [&](int Count) {
                    CreatureModel.setItems(rowsOf<zarno::cyclopedia::TCreatureTrackerEntry>(Count, [](int Index) {
                        zarno::cyclopedia::TCreatureTrackerEntry Row;
                        // Race ids fall from 40 to 28 in steps of 3, against the rising kill
                        // counts 0, 7, 14, 21 and 28.
                        Row.raceID = static_cast<quint16>(40 - 3 * Index);
                        Row.name = QStringLiteral("Quarrel Toad %1").arg(Index % 3);
                        Row.currentKills = static_cast<quint32>(Index * 7);
                        Row.killsForDetails3 = 20;
                        return Row;
                    }));
                    QHash<quint16, quint32> Cooldowns;
                    // The key is the race id of the last row: 34 for three rows, 28 for five, 37
                    // for two. qMax keeps the index from going below 0 when the list is empty,
                    // where the key becomes 40 and matches no row.
                    Cooldowns.insert(static_cast<quint16>(40 - 3 * qMax(Count - 1, 0)), 9U);
                    CreatureModel.applyBossCooldowns(Cooldowns);
                    // The criteria for the six passes are 0, 2, 2, 2, 0 and 1, so each of the
                    // three values is used. The order below is 1 for odd counts and 0 for even
                    // ones.
                    Creatures.setSortCriterion(Count % 3);
                    Creatures.setSortOrder(Count % 2);
                    CreatureModel.updateWithTimestamp(Count * 2000);
                });
                TImbuedObjectsSortFilterProxyModel Imbued;
                auto& ImbuedModel = Imbued.imbuedObjectsModel();
                checkedWithItsProxy(ImbuedModel, Imbued, [&](int Count) {
                    ImbuedModel.setRows(rowsOf<zarno::imbuing::TImbuedObjectInformation>(Count, [](int Index) {
                        zarno::imbuing::TImbuedObjectInformation Row;
                        Row.inventoryPosition = static_cast<quint32>(Index + 1);
                        zarno::imbuing::TImbuementSlotInformation Slot;
                        Slot.isUsed = Index % 2 == 0;
                        Slot.running = true;
                        // Remaining times are 0, 1500, 3000, 4500 and 6000, so the first slot
                        // starts with none left although it is marked as running.
                        Slot.remainingTimeMs = static_cast<quint64>(Index) * 1500U;
                        Row.imbuements.append(Slot);
                        return Row;
                    }));
                    // The argument is 4000 for three rows and 6000 for five, and still 1000 for
                    // the empty list, so the update also runs without rows.
                    ImbuedModel.updateRemainingTimes(Count * 1000 + 1000);
                });
            } },
        { "chat tabs through new storages, moves and removals",
            [] {
                const auto pClock = std::make_shared<testsupport::TManualClock>();
                TChatChannelTabController Tabs;
                // Kept outside the callback so that the storage lives on between passes. Each
                // filled pass replaces it, which drops this reference to the old storage before
                // the tabs are given the new one.
                std::shared_ptr<zarno::chat::TChatChannelStorage> pStorage;
                checkedThroughItsLife(Tabs, [&](int Count) {
                    // Taking the storage away is how this model is emptied. The return is needed
                    // because the steps below work on a storage and its tabs. The last pass then
                    // attaches a new storage to a controller that has none.
                    if (Count == 0) {
                        Tabs.setChannelStorage(nullptr);
                        return;
                    }
                    pStorage = std::make_shared<zarno::chat::TChatChannelStorage>(
                        5, std::make_shared<zarno::chat::TClientChatEntryFactory>(pClock));
                    // The storage is attached before the channels are opened, so their tabs are
                    // added while the testers are listening rather than all at once on attaching.
                    Tabs.setChannelStorage(pStorage);
                    for (int Id = 1; Id <= Count; ++Id) {
                        pStorage->openChannelById(static_cast<quint16>(Id), QStringLiteral("Channel %1").arg(Id),
                            false, {}, {}, pClock->dateTime);
                    }
                    // The first tab goes to the end and back again, which tests moves in both
                    // directions and leaves the order as it was. The row count is read anew for
                    // each call.
                    Tabs.moveTab(0, Tabs.rowCount() - 1);
                    Tabs.moveTab(Tabs.rowCount() - 1, 0);
                    // The identifier comes from the channel itself, so no id is assumed. The
                    // removal can be repeated in each filled pass because the storage is a new one
                    // every time.
                    pStorage->removeChannel(pStorage->serverLogChannel()->identifier());
                });
            } },
        { "chat lines of a channel with a short backlog, detached and attached again",
            [] {
                const auto pClock = std::make_shared<testsupport::TManualClock>();
                // One storage serves all passes of this row. The passes with five lines add more
                // than the 3 given here.
                const auto pStorage = std::make_shared<zarno::chat::TChatChannelStorage>(
                    3, std::make_shared<zarno::chat::TClientChatEntryFactory>(pClock));
                TChatChannelController View(nullptr, nullptr, 0);
                View.setChannel(pStorage->serverLogChannel());
                checkedThroughItsLife(View, [&](int Count) {
                    // Emptying means detaching the channel. Attaching the same channel again at
                    // once makes the view take up lines that were there before, not only lines
                    // added while it listens.
                    if (Count == 0) {
                        View.setChannel(nullptr);
                        View.setChannel(pStorage->serverLogChannel());
                        return;
                    }
                    // Count is the number of lines added in this pass, not the number the channel
                    // ends up with, because earlier lines are not cleared here.
                    for (int Line = 0; Line < Count; ++Line) {
                        pStorage->addServerLogEntry(
                            pClock->dateTime, QColor(240, 240, 240), QStringLiteral("line %1").arg(Line));
                    }
                    // The whole text is selected at the end of a pass, so the lines of the next
                    // pass arrive while a selection exists.
                    View.selectAll();
                    // The width depends on Count (203, 205, 205, 202, 201), so it changes in each
                    // of these passes except the second one with five lines.
                    View.setChatWidth(200 + Count);
                });
            } },
        { "object slots with padding rows, above and below their minimum",
            [] {
                TAppearanceInstanceListModel Model(std::make_shared<zarno::config::TClientOptions>(), 4, false);
                checkedThroughItsLife(Model, [&](int Count) {
                    // Instances point at their type, which outlives them here.
                    static const zarno::appearances::TAppearanceType SlotType = [] {
                        zarno::appearances::TAppearanceType Type;
                        Type.id = 100;
                        return Type.completeFrameGroups();
                    }();
                    // The index is not used: the rows are separate instances that share one type.
                    Model.setItems(rowsOf<TAppearanceInstanceListModel::TObjectPointer>(Count, [](int) {
                        return std::make_shared<zarno::appearances::TObjectAppearanceInstance>(
                            SlotType, zarno::appearances::TAnimationInfo());
                    }));
                    // Counts 3 and 5 lie above their minimum of 2, while 2 and 0 lie below 4 and 1
                    // lies below 2. The minimum is set after the items, so the two rows first meet
                    // the old minimum of 2 and then have it raised to 4.
                    Model.setMinimumRowCount(Count % 2 ? 2 : 4);
                });
            } },
        { "object types with their sort filter proxy, tiers updated in place",
            [] {
                TAppearanceTypeListModelSortFilterProxy Proxy(
                    true, true, false, std::make_shared<zarno::config::TClientOptions>());
                Proxy.setAcceptAllWithoutFilter(true);
                // Only the player data is supplied; the other three arguments are null in this
                // row.
                Proxy.connectToStorages(std::make_shared<zarno::game::TPlayerData>(), nullptr, nullptr, nullptr);
                checkedWithItsProxy(Proxy.model(), Proxy, [&](int Count) {
                    Proxy.model().setItems(
                        rowsOf<zarno::appearances::TUpgradeableAppearanceType>(Count, [Count](int Index) {
                            zarno::appearances::TUpgradeableAppearanceType Entry;
                            // Multiplying by Count reorders the ids per pass: 200, 203, 206 for
                            // three rows and 200, 205, 203, 201, 206 for five. They stay unique
                            // within a pass, because the factors used have no divisor in common
                            // with 7.
                            Entry.id = static_cast<quint16>(200 + (Index * Count) % 7);
                            Entry.name = QStringLiteral("Type %1").arg(Entry.id);
                            // Only odd rows get a tier: index 1 gets 1 and index 3 gets 0. Even
                            // rows keep the default, so rows with and without a tier set stand
                            // side by side.
                            if (Index % 2) {
                                Entry.upgradeTier = static_cast<quint8>(Index % 3);
                            }
                            return Entry;
                        }));
                    // The text filter is set at five rows, where the names run from Type 200 to
                    // Type 206 and so share the filter's text. The last argument is true only at
                    // two rows, after that text has been cleared.
                    Proxy.setFilter(Count == 5 ? QStringLiteral("type 20") : QString(),
                        TAppearanceTypeFilterOptions(), Count == 2);
                });
            } },
        { "team-finder activities with their filtering proxy",
            [] {
                TActivitiesSortProxyModel Proxy;
                checkedWithItsProxy(Proxy.activities(), Proxy, [&](int Count) {
                    Proxy.setActivities(rowsOf<TActivity>(Count, [Count](int Index) {
                        // Five rows give quests 0, 5, 10, 15 and 20, so the filter text \"quest
                        // 1\" below is aimed at two of them, 10 and 15.
                        return TActivity { zarno::teamfinder::TQuestTeamActivity { quint32(Index * Count) },
                            QStringLiteral("Quest"), QStringLiteral("Quest %1").arg(Index * Count), QString() };
                    }));
                    Proxy.setNameFilter(Count == 5 ? QStringLiteral("quest 1") : QString());
                });
            } },
        { "team members updated in place with their sorting proxy",
            [] {
                TTeamMembersSortProxyModel Proxy;
                checkedWithItsProxy(Proxy.members(), Proxy, [&](int Count) {
                    Proxy.setMembers(rowsOf<zarno::teamfinder::TTeamMember>(Count, [Count](int Index) {
                        // Ids are 1, 4, 7 and so on for odd counts and 0, 3 for even ones. From 3
                        // to 5 rows the members 1, 4 and 7 stay but their last value changes from
                        // 3, 4, 0 to 0, 1, 2, which calls for an update in place.
                        return zarno::teamfinder::TTeamMember { quint32(Index * 3 + Count % 2),
                            QStringLiteral("Member %1").arg(Index), 20, 1, (Index + Count) % 5 };
                    }));
                    // Names end at Count - 1, so the new leader is not in the current list. The
                    // next pass can contain that name: Member 3, set at three rows, is a row of
                    // the following five until the leader changes again.
                    Proxy.members().setLeaderName(QStringLiteral("Member %1").arg(Count));
                });
            } },
        { "team list updated in place with its filtering proxy",
            [] {
                TTeamsListSortProxyModel Proxy;
                // The resolver is set before the first teams arrive and before the testers attach.
                Proxy.teams().setResolver(std::make_shared<zarno::teamfinder::TTeamfinderActivityNameResolver>(nullptr));
                checkedWithItsProxy(Proxy.teams(), Proxy, [&](int Count) {
                    Proxy.teams().setItems(rowsOf<zarno::teamfinder::TTeamData>(Count, [Count](int Index) {
                        zarno::teamfinder::TTeamData Team;
                        // The parity of Count shifts the ids: 1, 3, 5, 7, 9 for odd counts and 0,
                        // 2 for even ones. Teams therefore survive from 3 to 5 rows with a changed
                        // status, and are all replaced at 2.
                        Team.teamId = static_cast<quint16>(Index * 2 + Count % 2);
                        Team.leaderName = QStringLiteral("Leader %1").arg(Index);
                        Team.parameters.minimumLevel = static_cast<quint16>(Index * 10);
                        Team.status = (Index + Count) % 5;
                        return Team;
                    }));
                    Proxy.teamsUpdated();
                    // The level is passed as text. 25 lies between the minimum levels 20 and 30,
                    // so the five teams fall on both sides of it.
                    Proxy.setFilterLevel(Count == 5 ? QStringLiteral("25") : QString());
                });
            } },
        { "VIP rows grouped and sorted, states changed in place and VIPs removed one by one",
            [] {
                TVipWidgetDataModel Model;
                TVipWidgetDataModelSortFilterProxy Proxy;
                // Source, grouping and sort criterion are set before the testers attach, so the
                // rows arrive at a proxy that is already grouped and sorted.
                Proxy.setSourceModel(&Model);
                Proxy.setShowGroups(true);
                Proxy.selectSortCriterion(EVipSortCriterion::ByStatus);
                // One storage is kept for all passes and never cleared, so Count is the number of
                // VIPs added or updated in a pass, not the number of rows.
                auto pStorage = std::make_shared<zarno::creatures::TVipStorage>();
                checkedWithItsProxy(Model, Proxy, [&](int Count) {
                    // At Count 5 the model has no storage while the VIPs change, and gets all
                    // changes at once when the storage is set again at the end. At the other
                    // counts it is attached during the changes.
                    Model.setVipStorage(Count == 5 ? nullptr : pStorage);
                    pStorage->setGroups({ { 1, QStringLiteral("Hunters"), true }, { 2, QStringLiteral("Crafters"), true } }, 3);
                    for (int Index = 0; Index < Count; ++Index) {
                        // Ids rise while names fall: with three VIPs, id 1 is Vip 3 and id 3 is
                        // Vip 1. The group list has Index % 3 entries of one value, so index 0 has
                        // no group, index 1 has group 2, and index 2 has group 1 twice. Round
                        // brackets matter there, as braces would make a list of two elements.
                        pStorage->addOrUpdateVip(quint32(Index + 1), QStringLiteral("Vip %1").arg(Count - Index),
                            QString(), quint8(Index), false, zarno::creatures::EVipState(Index % 6),
                            std::vector<uint8_t>(size_t(Index % 3), uint8_t(Index % 2 + 1)));
                    }
                    pStorage->setVipState(1, zarno::creatures::EVipState::Online);
                    // Removes the VIP added last in this pass, for example id 3 of 1 to 3. At
                    // Count 0 the id is 0, which the loop above never adds.
                    pStorage->removeVip(quint32(Count));
                    Model.setVipStorage(pStorage);
                });
            } },
        { "creature icons updated in place",
            [] {
                zarno::worldmap::TCreatureOtherIconModel Model;
                checkedThroughItsLife(Model, [&](int Count) {
                    Model.setItems(rowsOf<zarno::worldmap::TQmlCreatureOtherIconEntry>(Count, [Count](int Index) {
                        // The names icon-0, icon-2 and so on do not depend on Count, but the
                        // number beside them does. icon-0 goes from 3 to 5 between the first two
                        // passes, so a kept row has to report changed data.
                        return zarno::worldmap::TQmlCreatureOtherIconEntry { QStringLiteral("icon-%1").arg(Index * 2),
                            Count, Index % 2 == 0 };
                    }));
                });
            } },
    };
    // Rows run in table order within one process. A broken model rule ends that process, so the
    // rows after it are not reached in that run.
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.name);
        Row.check();
    }
}

} // namespace
