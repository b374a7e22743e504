/*
 * Models one page of a container and keeps it in step with single object changes. The constructor
 * takes over the server's properties; insertObject, removeObject and replaceObject then map a
 * container-wide index to a page slot through pageSlotOf, and the first two also adjust the total.
 * The page methods work from the first index, the capacity and the total on each call, so no page
 * number is stored. The current filter can be changed locally and is compared with the server's
 * value.
 */
#include "container/TContainer.h"

#include "shared/text/WordCapitalization.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zarno::container {

// Members initialize in declaration order, so m_Name must stay declared before m_Caption and
// m_IsBrowseField, which read it once Properties.Name has been moved from. The possibly-more-pages
// flag is settled here; later changes of the total leave it alone. Both filter values start equal,
// so isFilterChanged begins as false.
TContainer::TContainer(TProperties Properties)
    : m_Id(Properties.Id)
    , m_pContainerObject(std::move(Properties.pContainerObject))
    , m_Name(std::move(Properties.Name))
    , m_Caption(zarno::shared::capitalizeWords(m_Name))
    , m_Capacity(Properties.Capacity)
    , m_IsBrowseField(m_Name.compare(QLatin1String("Browse Field"), Qt::CaseInsensitive) == 0)
    , m_HasParent(Properties.HasParent)
    , m_IsSearchable(Properties.IsSearchable)
    , m_IsUpdatable(Properties.IsUpdatable)
    , m_IsPaginated(Properties.IsPaginated)
    , m_HasPossiblyMorePages(Properties.TotalObjectCount >= PossiblyMorePagesCount)
    , m_TotalObjectCount(Properties.TotalObjectCount)
    , m_FirstIndex(Properties.FirstIndex)
    , m_Objects(std::move(Properties.Objects))
    , m_pFilterOptions(std::move(Properties.pFilterOptions))
    , m_ServerFilter(Properties.ServerFilter)
    , m_CurrentFilter(Properties.ServerFilter)
{
}

TContainer::~TContainer() = default;

TContainerID TContainer::id() const
{
    return m_Id;
}

TContainer::TObject TContainer::containerObject() const
{
    return m_pContainerObject;
}

QString TContainer::name() const
{
    return m_Name;
}

QString TContainer::caption() const
{
    return m_Caption;
}

bool TContainer::isBrowseField() const
{
    return m_IsBrowseField;
}

quint32 TContainer::capacity() const
{
    return m_Capacity;
}

bool TContainer::hasParent() const
{
    return m_HasParent;
}

bool TContainer::isSearchable() const
{
    return m_IsSearchable;
}

bool TContainer::isUpdatable() const
{
    return m_IsUpdatable;
}

bool TContainer::isPaginated() const
{
    return m_IsPaginated;
}

bool TContainer::hasPossiblyMorePages() const
{
    return m_HasPossiblyMorePages;
}

quint32 TContainer::totalObjectCount() const
{
    return m_TotalObjectCount;
}

quint32 TContainer::firstIndex() const
{
    return m_FirstIndex;
}

std::vector<TContainer::TObject> TContainer::objects() const
{
    return m_Objects;
}

// Adds to the page's list only: unlike insertObject it neither trims to the capacity nor raises
// the total.
void TContainer::appendObject(const TObject& pObject)
{
    m_Objects.push_back(pObject);
}

void TContainer::replaceObject(quint32 Index, const TObject& pObject)
{
    const quint32 Slot = pageSlotOf(Index);
    if (Slot < m_Objects.size()) {
        m_Objects[Slot] = pObject;
    }
}

void TContainer::removeObject(quint32 Index)
{
    // 64 bits, so that a page near the end of the index range does not wrap.
    const bool IsOnPage = Index >= m_FirstIndex && quint64(Index) < quint64(m_FirstIndex) + m_Capacity;
    // With capacity 20, first index 20 and a full page, index 25 erases slot 5, index 3 drops the
    // first object and index 40 leaves the list as it is.
    const quint32 Slot = pageSlotOf(Index);
    if (IsOnPage && Slot < m_Objects.size()) {
        m_Objects.erase(m_Objects.begin() + Slot);
    } else if (Index < m_FirstIndex && !m_Objects.empty()) {
        // Every later object moves one index down: the page's first one now belongs to the page before, and the
        // server sends the one that moves into the last slot.
        m_Objects.erase(m_Objects.begin());
    }
    decrementTotalObjectCount();
}

void TContainer::insertObject(quint32 Index, const TObject& pObject)
{
    // Clamped to the end, because inserting at a position beyond it is undefined behaviour.
    const size_t Slot = std::min<size_t>(pageSlotOf(Index), m_Objects.size());
    m_Objects.insert(m_Objects.begin() + static_cast<std::ptrdiff_t>(Slot), pObject);
    // A full page of 20 has grown to 21 here and loses its last object, which now belongs to the
    // next page.
    if (m_Objects.size() > m_Capacity) {
        m_Objects.resize(m_Capacity);
    }
    incrementTotalObjectCount();
}

TContainer::TObject TContainer::object(quint32 Index) const
{
    const quint32 Slot = pageSlotOf(Index);
    return Slot < m_Objects.size() ? m_Objects[Slot] : TObject();
}

// With capacity 20, index 45 gives slot 5. The slot matches the position in m_Objects when the
// page starts at a multiple of the capacity. Capacity 0 returns the index itself, since the modulo
// would divide by zero.
quint32 TContainer::pageSlotOf(quint32 Index) const
{
    return m_Capacity == 0 ? Index : Index % m_Capacity;
}

// Only computes an index; the shown page does not move. With 45 objects and capacity 20, start 20
// gives 40, and start 40, the last page, gives 40 again.
quint32 TContainer::nextPageFirstIndex() const
{
    return isLastPage() ? m_FirstIndex : m_FirstIndex + m_Capacity;
}

quint32 TContainer::previousPageFirstIndex() const
{
    // Below one page's length there is no earlier page; the plain difference would wrap around.
    if (isFirstPage() || m_FirstIndex < m_Capacity) {
        return 0;
    }
    return m_FirstIndex - m_Capacity;
}

quint32 TContainer::numberOfPages() const
{
    if (!m_IsPaginated) {
        return 0;
    }
    if (m_Capacity == 0) {
        return 1;
    }
    // Rounded up so that a partly filled page counts: 45 / 20 is 2.25 and gives 3 pages.
    const auto Pages = static_cast<quint32>(std::ceil(float(m_TotalObjectCount) / float(m_Capacity)));
    // An empty paginated container still has one page, in line with currentPage, which returns 1
    // at first index 0.
    return std::max<quint32>(Pages, 1);
}

quint32 TContainer::currentPage() const
{
    if (!m_IsPaginated) {
        return 0;
    }
    return m_Capacity == 0 ? 1 : m_FirstIndex / m_Capacity + 1;
}

// True for an unpaginated container, where both numbers are 0, so nextPageFirstIndex returns its
// current start.
bool TContainer::isLastPage() const
{
    return currentPage() == numberOfPages();
}

// False for an unpaginated container, whose current page is 0; previousPageFirstIndex then depends
// on its own comparison with the capacity.
bool TContainer::isFirstPage() const
{
    return currentPage() == 1;
}

quint32 TContainer::numberOfShownObjects() const
{
    return static_cast<quint32>(m_Objects.size());
}

void TContainer::incrementTotalObjectCount()
{
    ++m_TotalObjectCount;
}

void TContainer::decrementTotalObjectCount()
{
    // A repeated delete at 0 must not wrap to about four billion objects.
    if (m_TotalObjectCount > 0) {
        --m_TotalObjectCount;
    }
}

bool TContainer::isConfigurable() const
{
    return hasFilterOptions();
}

bool TContainer::hasFilterOptions() const
{
    // A null pointer and an empty map both mean no options; the null test has to come first.
    return m_pFilterOptions && !m_pFilterOptions->empty();
}

std::shared_ptr<TContainer::TFilterOptions> TContainer::filterOptions() const
{
    return m_pFilterOptions;
}

void TContainer::setCurrentFilter(quint32 Filter)
{
    m_CurrentFilter = Filter;
}

quint32 TContainer::currentFilter() const
{
    return m_CurrentFilter;
}

// No setter touches m_ServerFilter, so after a change this stays true until the current filter is
// set back to that value.
bool TContainer::isFilterChanged() const
{
    return m_CurrentFilter != m_ServerFilter;
}

// Markers belong to slots, not objects: inserting or removing objects does not move them. A second
// marker for a slot replaces the first.
void TContainer::setTutorialMarker(zarno::tutorial::TTutorialMarkerID Marker, quint32 Slot)
{
    m_TutorialMarkers[Slot] = Marker;
}

zarno::tutorial::TTutorialMarkerID TContainer::tutorialMarker(quint32 Slot) const
{
    const auto Found = m_TutorialMarkers.find(Slot);
    // 0 stands for no marker. operator[] would add an entry and cannot be used in a const method.
    return Found != m_TutorialMarkers.end() ? Found->second : 0;
}

void TContainer::clearTutorialMarkers()
{
    m_TutorialMarkers.clear();
}

} // namespace zarno::container
