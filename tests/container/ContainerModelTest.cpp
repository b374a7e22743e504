/*
 * Checks how a TContainer derives its pages, caption and filter state from its properties, and how
 * its shown objects and total change when objects are inserted, replaced or removed. The helpers
 * supply a paginated container with id 3 and a row of distinct objects. Tests take slices of that
 * row, so an object's position in it doubles as its index in the whole container and shows which
 * one ended up in which slot. One test goes through TContainerStorage, where a delete can bring
 * along the object that moves into the page.
 */
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "container/TContainer.h"
#include "container/TContainerStorage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using zarno::container::TContainer;

namespace {

// Objects stays empty, so a test can claim any total without creating that many objects, and adds
// the shown ones itself where they matter. The id is fixed at 3, which the storage test uses for
// its lookup.
TContainer::TProperties pagedContainer(quint32 Capacity, quint32 TotalObjectCount, quint32 FirstIndex)
{
    TContainer::TProperties Properties;
    Properties.Id = 3;
    Properties.Capacity = Capacity;
    Properties.IsPaginated = true;
    Properties.TotalObjectCount = TotalObjectCount;
    Properties.FirstIndex = FirstIndex;
    return Properties;
}

// Distinct objects of placeholder types: the tests only follow which object lies where. The factory outlives them.
std::vector<TContainer::TObject> distinctObjects(size_t Count)
{
    // Static, so it is built on the first call and shared by all later ones.
    static zarno::appearances::TAppearanceInstanceFactory Factory(
        std::make_shared<zarno::appearances::TAppearancesManager>());
    std::vector<TContainer::TObject> Objects;
    for (size_t Index = 0; Index < Count; ++Index) {
        Objects.push_back(Factory.createObject(static_cast<quint16>(100 + Index),
            zarno::worldmap::TWorldMapCoordinate(), zarno::appearances::TAnimationInfo()));
    }
    return Objects;
}

} // namespace

TEST(ContainerModel, PagesFollowCapacityTotalAndFirstIndex)
{
    struct TCase
    {
        const char* pWhat;
        bool IsPaginated;
        quint32 Capacity;
        quint32 Total;
        quint32 FirstIndex;
        quint32 Pages;
        quint32 Page;
        // Equals FirstIndex where there is no further page, so going forward from there stays in
        // place.
        quint32 Next;
        // FirstIndex less one Capacity, but not below 0: 30 gives 10, while 5 gives 0.
        quint32 Previous;
        bool IsFirst;
        bool IsLast;
    };
    // Take 45 objects at 20 a page. That makes 3 pages, and index 40 lies on page 40 / 20 + 1 = 3.
    // The next page would start at 60, past the end, so the index stays at 40, and the previous
    // one starts at 20. Without pagination, page and page count are both 0, and such a container
    // counts as being on its last page but not on its first.
    const TCase Cases[] = {
        { "41 objects need a third page", true, 20, 41, 0, 3, 1, 20, 0, true, false },
        { "45 objects, on the last page", true, 20, 45, 40, 3, 3, 40, 20, false, true },
        { "the middle page", true, 20, 45, 20, 3, 2, 40, 0, false, false },
        { "an empty container has one page", true, 20, 0, 0, 1, 1, 0, 0, true, true },
        { "exactly one full page", true, 20, 20, 0, 1, 1, 0, 0, true, true },
        { "without pages: page 0 of 0, its index stays", false, 20, 45, 0, 0, 0, 0, 0, false, true },
        // The plain difference would wrap to about four billion and be sent as a page request.
        { "without pages below one page's length", false, 20, 45, 5, 0, 0, 5, 0, false, true },
        { "without pages further on", false, 20, 45, 30, 0, 0, 30, 10, false, true },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.pWhat);
        auto Properties = pagedContainer(Case.Capacity, Case.Total, Case.FirstIndex);
        // The helper always turns pagination on, so the rows without pages have to switch it off
        // here.
        Properties.IsPaginated = Case.IsPaginated;
        const TContainer Container(Properties);
        EXPECT_EQ(Container.numberOfPages(), Case.Pages);
        EXPECT_EQ(Container.currentPage(), Case.Page);
        EXPECT_EQ(Container.nextPageFirstIndex(), Case.Next);
        EXPECT_EQ(Container.previousPageFirstIndex(), Case.Previous);
        EXPECT_EQ(Container.isFirstPage(), Case.IsFirst);
        EXPECT_EQ(Container.isLastPage(), Case.IsLast);
    }
}

TEST(ContainerModel, TheNameAndTheTotalDecideCaptionBrowseFieldAndMorePages)
{
    struct TCase
    {
        const char* pName;
        quint32 Total;
        const char* pCaption;
        bool IsBrowseField;
        bool HasPossiblyMorePages;
    };
    // The names show that the browse field is recognised whatever its case, but only by the full
    // name: one more letter makes it an ordinary container. The totals straddle the limit: 65534
    // is taken as exact, while 65535 and above may hide further pages.
    const TCase Cases[] = {
        { "browse field", 3, "Browse Field", true, false },
        { "Browse Field", 65535, "Browse Field", true, true },
        { "bag of the marsh", 65534, "Bag Of The Marsh", false, false },
        { "browse fields", 70000, "Browse Fields", false, true },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        auto Properties = pagedContainer(20, Case.Total, 0);
        Properties.Name = QString::fromLatin1(Case.pName);
        const TContainer Container(Properties);
        // The name is returned exactly as given; only the caption capitalises its words.
        EXPECT_EQ(Container.name(), QString::fromLatin1(Case.pName));
        EXPECT_EQ(Container.caption(), QString::fromLatin1(Case.pCaption));
        EXPECT_EQ(Container.isBrowseField(), Case.IsBrowseField);
        EXPECT_EQ(Container.hasPossiblyMorePages(), Case.HasPossiblyMorePages);
    }
}

TEST(ContainerModel, RemovingAndInsertingKeepThePageAndCountTheWholeContainer)
{
    // Twenty objects fill the page, and Objects[20] is kept aside as the one to insert.
    const auto Objects = distinctObjects(21);
    auto Properties = pagedContainer(20, 30, 0);
    Properties.Objects.assign(Objects.begin(), Objects.begin() + 20);
    TContainer Container(Properties);

    // Index 25 lies on the second page: nothing shown goes, the total still drops.
    Container.removeObject(25);
    EXPECT_EQ(Container.numberOfShownObjects(), 20u);
    EXPECT_EQ(Container.totalObjectCount(), 29u);

    // Inserting into the full page pushes its last object off.
    Container.insertObject(2, Objects[20]);
    EXPECT_EQ(Container.numberOfShownObjects(), 20u);
    EXPECT_EQ(Container.totalObjectCount(), 30u);
    // The page now reads 0, 1, 20, 2, 3 up to 18. Object 19 was pushed off, but the total counts
    // it and goes from 29 back to 30.
    EXPECT_EQ(Container.object(2), Objects[20]);
    EXPECT_EQ(Container.object(3), Objects[2]);
    EXPECT_EQ(Container.object(19), Objects[18]);

    // A shown object goes and the ones after it move up.
    Container.removeObject(0);
    EXPECT_EQ(Container.numberOfShownObjects(), 19u);
    EXPECT_EQ(Container.object(0), Objects[1]);
    // The last slot stays empty although the total of 29 says that more objects exist. The
    // container does not know the objects of other pages, so it cannot fill the gap by itself.
    EXPECT_EQ(Container.object(19), nullptr);
    EXPECT_EQ(Container.totalObjectCount(), 29u);
}

// Page 2 of 45 objects shows indexes 20 to 39. A delete moves every later object one index down, and the server
// sends the one that moves into the page's last slot: the page keeps 20 objects, each of its own index.
TEST(ContainerModel, ADeleteBeforeOnOrAfterThePageKeepsEachSlotsOwnObject)
{
    const auto Objects = distinctObjects(45);
    const struct
    {
        const char* name;
        quint32 index;
        // Whether the delete brings along Objects[40], the first object behind the page, which
        // moves into its last slot.
        bool withObject;
        quint32 firstShown; // the index the page's first slot shows afterwards
        quint32 skipped; // the deleted index, which no slot shows any more
    } Cases[] = {
        { "before the page", 5, true, 21, 5 },
        { "on the page", 25, true, 20, 25 },
        { "after the page, nothing moves into it", 41, false, 20, 41 },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        auto Properties = pagedContainer(20, 45, 20);
        // Slot 0 holds index 20 and slot 19 holds index 39, matching the FirstIndex of 20.
        Properties.Objects.assign(Objects.begin() + 20, Objects.begin() + 40);
        zarno::container::TContainerStorage Storage;
        Storage.addOrReplaceContainer(std::make_shared<TContainer>(Properties));
        Storage.removeObjectFromContainer(3, Case.index, Case.withObject ? Objects[40] : nullptr);

        std::vector<TContainer::TObject> Expected;
        // Collects twenty indexes in order, leaving out the deleted one. Deleting 5 gives 21 to
        // 40; deleting 25 gives 20 to 40 without 25; deleting 41 leaves 20 to 39.
        for (quint32 Index = Case.firstShown; Expected.size() < 20; ++Index) {
            if (Index != Case.skipped) {
                Expected.push_back(Objects[Index]);
            }
        }
        const auto pContainer = Storage.container(3);
        EXPECT_EQ(pContainer->objects(), Expected);
        // The total drops from 45 to 44 in each case, even when the deleted object was never on
        // this page.
        EXPECT_EQ(pContainer->totalObjectCount(), 44u);
    }
}

TEST(ContainerModel, IndexesOutsideTheShownObjectsStayWithinThem)
{
    const auto Objects = distinctObjects(4);
    auto Properties = pagedContainer(20, 1, 0);
    Properties.Objects = { Objects[0] };
    TContainer Container(Properties);

    // Slot 7 of the page is empty, so there is nothing to replace: the call must neither add the
    // object nor leave a gap before it.
    Container.replaceObject(7, Objects[1]);
    EXPECT_EQ(Container.objects(), (std::vector<TContainer::TObject> { Objects[0] }));
    // Beyond the first free slot the object joins the end.
    Container.insertObject(9, Objects[2]);
    // Only slot 0 was taken, so the object inserted at 9 lands in slot 1 and the shown objects
    // stay contiguous.
    EXPECT_EQ(Container.objects(), (std::vector<TContainer::TObject> { Objects[0], Objects[2] }));
    Container.replaceObject(21, Objects[3]);
    EXPECT_EQ(Container.object(1), Objects[3]) << "index 21 is slot 1 of a page of 20";

    // Repeated deletes at a total of 0 keep 0.
    TContainer Empty(pagedContainer(20, 0, 0));
    // The total is unsigned, so one step below 0 would turn it into 4294967295 and produce a huge
    // number of pages. Both ways of lowering it have to stop at 0.
    Empty.removeObject(0);
    Empty.decrementTotalObjectCount();
    EXPECT_EQ(Empty.totalObjectCount(), 0u);
}

TEST(ContainerModel, FilterOptionsAndMarkersAreKeptAsTheServerSentThem)
{
    auto Properties = pagedContainer(20, 0, 0);
    Properties.pFilterOptions = std::make_shared<TContainer::TFilterOptions>(
        TContainer::TFilterOptions { { 1, QStringLiteral("all") }, { 4, QStringLiteral("runes") } });
    // The server's filter is also the initial current filter, so nothing counts as changed until
    // setCurrentFilter picks another one.
    Properties.ServerFilter = 4;
    TContainer Container(Properties);
    EXPECT_TRUE(Container.isConfigurable());
    EXPECT_EQ(Container.currentFilter(), 4u);
    EXPECT_FALSE(Container.isFilterChanged());
    Container.setCurrentFilter(1);
    EXPECT_TRUE(Container.isFilterChanged());

    // The marker comes first and the index second: index 3 gets marker 12.
    Container.setTutorialMarker(12, 3);
    // A copy owns its markers but shares the filter options.
    TContainer Copy(Container);
    Copy.clearTutorialMarkers();
    EXPECT_EQ(Container.tutorialMarker(3), 12);
    // 0 stands for no marker. The original still returning 12 shows that clearing the copy did not
    // reach it.
    EXPECT_EQ(Copy.tutorialMarker(3), 0);
    EXPECT_EQ(Copy.filterOptions(), Container.filterOptions());

    // Without filter options there is nothing to choose from, so the container is not
    // configurable.
    EXPECT_FALSE(TContainer(pagedContainer(20, 0, 0)).isConfigurable());
}
