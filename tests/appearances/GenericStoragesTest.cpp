/*
 * Checks how appearance instances are kept up to date and how their spritesheets are counted. The
 * storages manager passes a time to each storage, the storage updates its instances and emits one
 * signal if a picture changed. The tracker counts live instances per type and live types per
 * sheet, and asks for sheets by signal. Signal spies do the counting, so each must exist before
 * the calls it is to observe.
 */
#include "assetgen/TAppearancesFileBuilder.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TAppearanceInstanceGenericStorage.h"
#include "appearances/instances/TAppearanceInstanceGenericStoragesManager.h"
#include "appearances/instances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TObjectAppearanceInstance.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace zarno::appearances;
using assetgen::TAppearancesFileBuilder;
using zarno::worldmap::TWorldMapCoordinate;

// An instance that reports whether its picture changed as the test says, and counts its updates.
class TScriptedInstance : public TObjectAppearanceInstance
{
public:
    TScriptedInstance(const TAppearanceType& Type, bool Changes)
        : TObjectAppearanceInstance(Type, TAnimationInfo{})
        , changes(Changes)
    {
    }
    // A return value of true tells the storage that the picture changed. The counter rises either
    // way, which exposes an instance that was passed over.
    bool update(const qint64&) override
    {
        ++updates;
        return changes;
    }
    bool changes = false;
    int updates = 0;
};

TEST(GenericStorages, OneChangeAmongFiveEmitsOnceAndEveryInstanceAdvances)
{
    const auto pFactory = std::make_shared<TAppearanceInstanceFactory>(TAppearancesFileBuilder::standard().load());
    TAppearanceInstanceGenericStoragesManager Manager(pFactory);
    auto pStorage = std::make_shared<TAppearanceInstanceGenericStorage>(pFactory);
    Manager.addStorage(pStorage);
    std::vector<std::shared_ptr<TScriptedInstance>> Instances;
    for (int Index = 0; Index < 5; ++Index) {
        // Only the third of five instances reports a change. A storage that stopped at the first
        // change would leave the last two with no update.
        Instances.push_back(std::make_shared<TScriptedInstance>(
            pFactory->appearanceType(EAppearanceKind::OBJECT, TAppearancesFileBuilder::PlainObject), Index == 2));
        pStorage->addAppearanceInstance(Instances.back());
    }
    pStorage->addAppearanceInstance(Instances.front());
    EXPECT_EQ(pStorage->appearanceInstances().size(), 5u) << "the same identifier replaces its entry";

    QSignalSpy Updated(pStorage.get(), &TAppearanceInstanceGenericStorage::appearancesUpdated);
    Manager.updateAppearanceInstances(100);
    EXPECT_EQ(Updated.count(), 1);
    for (const auto& pInstance : Instances) {
        EXPECT_EQ(pInstance->updates, 1);
    }

    // The third instance would still report a change, so the missing signal is due to this switch
    // alone.
    pStorage->animated = false;
    Manager.updateAppearanceInstances(200);
    EXPECT_EQ(Updated.count(), 1) << "a still renderer's storage is left alone";

    // The switch is on again, but the four instances that remain all report no change.
    pStorage->removeAppearanceInstance(Instances[2]);
    pStorage->animated = true;
    Manager.updateAppearanceInstances(300);
    EXPECT_EQ(Updated.count(), 1) << "nothing left that changes";

    // The test holds the storage's only owning pointer, since the manager doesn't keep it alive.
    // The entry is checked for after one more update.
    pStorage.reset();
    Manager.updateAppearanceInstances(400);
    EXPECT_EQ(Manager.storageCount(), 0u) << "a renderer that went is dropped";
}

TEST(InstanceTracker, SharedSheetsAreCountedPerLiveTypeAndStrayReleasesOnlyWarn)
{
    const auto pManager = TAppearancesFileBuilder::standard().load();
    TAppearanceInstanceFactory Factory(pManager);
    const auto pTracker = Factory.tracker();
    QSignalSpy Requests(pTracker.get(), &TAppearanceInstanceTracker::loadSpritesheetWithID);
    // Both instances are kept in variables although nothing reads them: letting one go would end
    // its type's life and lower the sheet count.
    const auto pPlain = Factory.createObject(TAppearancesFileBuilder::PlainObject, TWorldMapCoordinate(), {});
    const auto pFloor = Factory.createObject(TAppearancesFileBuilder::FloorObject, TWorldMapCoordinate(), {});
    EXPECT_EQ(Requests.count(), 2) << "each type asks for the small sheet once";
    EXPECT_EQ(pTracker->spritesheetCount("sheet-small.png"), 2);

    // No instance of this type is alive. The count stays at 0 instead of turning negative, and the
    // sheet count of the two live types is untouched.
    pTracker->decreaseInstanceCount({TAppearancesFileBuilder::ExpireObject, EAppearanceKind::OBJECT});
    EXPECT_EQ(pTracker->instanceCount({TAppearancesFileBuilder::ExpireObject, EAppearanceKind::OBJECT}), 0);
    EXPECT_EQ(pTracker->spritesheetCount("sheet-small.png"), 2);

    std::set<TAppearanceType::ID> Types{{TAppearancesFileBuilder::PlainObject, EAppearanceKind::OBJECT},
        {TAppearancesFileBuilder::MaskedOutfit, EAppearanceKind::OUTFIT}};
    // The object needs the small sheet and the outfit both large ones, so 2 + 3 = 5 requests. The
    // small sheet is asked for again although live types already use it.
    pTracker->requestSpritesheets(Types);
    EXPECT_EQ(Requests.count(), 5) << "three distinct sheets, each once";
}

} // namespace
