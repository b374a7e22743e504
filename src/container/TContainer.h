#pragma once

#include "container/TContainerID.h"
#include "gameactions/tutorial/TTutorialMarkerID.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::container {

// One open container window as the server showed it: its object and name, one page of its objects, the paging
// state, the view filter and the tutorial markers of the page's slots. An index counts within the whole container,
// a slot within the page. Copies share the objects and the filter options; the views never change either in place.
class TContainer
{
public:
    using TObject = std::shared_ptr<zarno::appearances::TAppearanceInstance>;
    using TFilterOptions = std::map<quint32, QString>;

    // What the server's container message tells; the caption, the browse-field flag and the possibly-more-pages
    // flag follow from it.
    struct TProperties
    {
        TContainerID Id = 0;
        TObject pContainerObject;
        QString Name;
        quint32 Capacity = 0;
        bool HasParent = false;
        bool IsSearchable = false;
        bool IsUpdatable = false;
        bool IsPaginated = false;
        quint32 TotalObjectCount = 0;
        quint32 FirstIndex = 0;
        std::vector<TObject> Objects;
        std::shared_ptr<TFilterOptions> pFilterOptions;
        quint32 ServerFilter = 0;
    };

    // The server counts up to this number of objects; a container that reaches it may hold more.
    static constexpr quint32 PossiblyMorePagesCount = 0xFFFF;

    explicit TContainer(TProperties Properties);
    TContainer(const TContainer&) = default;
    TContainer& operator=(const TContainer&) = default;
    virtual ~TContainer();

    virtual TContainerID id() const;
    virtual TObject containerObject() const;
    virtual QString name() const;
    virtual QString caption() const;
    virtual bool isBrowseField() const;
    virtual quint32 capacity() const;
    virtual bool hasParent() const;
    virtual bool isSearchable() const;
    virtual bool isUpdatable() const;
    virtual bool isPaginated() const;
    virtual bool hasPossiblyMorePages() const;
    virtual quint32 totalObjectCount() const;
    virtual quint32 firstIndex() const;
    virtual std::vector<TObject> objects() const;
    virtual void appendObject(const TObject& pObject);
    // Only a shown object is replaced; another index changes nothing.
    virtual void replaceObject(quint32 Index, const TObject& pObject);
    // Removes the shown object of the index, if any; the total goes down in every case.
    virtual void removeObject(quint32 Index);
    // Inserts at the index's slot (at the end when the slot lies beyond it), keeps at most a page, raises the total.
    virtual void insertObject(quint32 Index, const TObject& pObject);
    // Empty when the index's slot holds no shown object.
    virtual TObject object(quint32 Index) const;
    virtual quint32 pageSlotOf(quint32 Index) const;
    virtual quint32 nextPageFirstIndex() const;
    virtual quint32 previousPageFirstIndex() const;
    virtual quint32 numberOfPages() const;
    virtual quint32 currentPage() const;
    virtual bool isLastPage() const;
    virtual bool isFirstPage() const;
    virtual quint32 numberOfShownObjects() const;
    virtual void incrementTotalObjectCount();
    virtual void decrementTotalObjectCount();
    virtual bool isConfigurable() const;
    virtual bool hasFilterOptions() const;
    virtual std::shared_ptr<TFilterOptions> filterOptions() const;
    virtual void setCurrentFilter(quint32 Filter);
    virtual quint32 currentFilter() const;
    virtual bool isFilterChanged() const;
    virtual void setTutorialMarker(zarno::tutorial::TTutorialMarkerID Marker, quint32 Slot);
    virtual zarno::tutorial::TTutorialMarkerID tutorialMarker(quint32 Slot) const;
    virtual void clearTutorialMarkers();

private:
    TContainerID m_Id = 0;
    TObject m_pContainerObject;
    QString m_Name;
    QString m_Caption;
    quint32 m_Capacity = 0;
    bool m_IsBrowseField = false;
    bool m_HasParent = false;
    bool m_IsSearchable = false;
    bool m_IsUpdatable = false;
    bool m_IsPaginated = false;
    bool m_HasPossiblyMorePages = false;
    quint32 m_TotalObjectCount = 0;
    quint32 m_FirstIndex = 0;
    std::vector<TObject> m_Objects;
    std::map<quint32, zarno::tutorial::TTutorialMarkerID> m_TutorialMarkers;
    std::shared_ptr<TFilterOptions> m_pFilterOptions;
    quint32 m_ServerFilter = 0;
    quint32 m_CurrentFilter = 0;
};

} // namespace zarno::container
