/*
 * Wraps a summary model that it owns and exposes five storage-place switches to QML. Rows are
 * loaded through itemSummaryModel(), followed by applyFilters(), while the switches and the name
 * text refilter by themselves.
 */
#pragma once

#include "gamewindow/items/TItemSummaryModel.h"

#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

// The item summary as the view lists it: rows held in one of the switched-on places whose names contain the
// filter text, ordered by name and then tier.
class TItemSummaryModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool showInventory READ showInventory WRITE setShowInventory NOTIFY filterChanged)
    Q_PROPERTY(bool showStash READ showStash WRITE setShowStash NOTIFY filterChanged)
    Q_PROPERTY(bool showDepot READ showDepot WRITE setShowDepot NOTIFY filterChanged)
    Q_PROPERTY(bool showInbox READ showInbox WRITE setShowInbox NOTIFY filterChanged)
    Q_PROPERTY(bool showStoreInbox READ showStoreInbox WRITE setShowStoreInbox NOTIFY filterChanged)

public:
    explicit TItemSummaryModelSortFilterProxy(std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TItemSummaryModelSortFilterProxy() override;

    // A mutable reference to the member, used to fill in rows; it must not outlive the proxy.
    TItemSummaryModel& itemSummaryModel() { return m_Model; }

    bool showInventory() const { return m_ShowInventory; }
    bool showStash() const { return m_ShowStash; }
    bool showDepot() const { return m_ShowDepot; }
    bool showInbox() const { return m_ShowInbox; }
    bool showStoreInbox() const { return m_ShowStoreInbox; }
    // Each setter passes its own member by reference, so the check for a change, the refiltering
    // and the signal are written once in setLocationSwitch.
    void setShowInventory(bool Show) { setLocationSwitch(m_ShowInventory, Show); }
    void setShowStash(bool Show) { setLocationSwitch(m_ShowStash, Show); }
    void setShowDepot(bool Show) { setLocationSwitch(m_ShowDepot, Show); }
    void setShowInbox(bool Show) { setLocationSwitch(m_ShowInbox, Show); }
    void setShowStoreInbox(bool Show) { setLocationSwitch(m_ShowStoreInbox, Show); }

    // Has no property and emits no filterChanged, so QML has to call it whenever the text changes.
    Q_INVOKABLE void updateNameFilter(QString NameFilter);
    // After the rows were replaced from outside.
    void applyFilters() { invalidateFilter(); }

Q_SIGNALS:
    // Shared by the five switches, so a change to one makes bindings on the others read again too.
    void filterChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    void setLocationSwitch(bool& Switch, bool Show);

    // Held by value, so it is gone before the base class destructor runs; the destructor body has
    // to detach it first.
    TItemSummaryModel m_Model;
    QString m_NameFilter;
    // Only the inventory starts switched on, so items held solely elsewhere stay hidden until
    // another switch is set.
    bool m_ShowInventory = true;
    bool m_ShowStash = false;
    bool m_ShowDepot = false;
    bool m_ShowInbox = false;
    bool m_ShowStoreInbox = false;
};

} // namespace zarno::gamewindow
