/*
 * Decides which imbued objects the tracker shows, by comparing the remaining time of each slot
 * with the switches in the tracker's options. It reads the rows through the source model's roles,
 * where a slot without an imbuement has no time left. A change of the options reaches it through
 * onOptionsChanged(), and the countdown through the source's dataChanged signals.
 */
#include "gamewindow/imbuing/TImbuedObjectsSortFilterProxyModel.h"
#include "config/widgets/TImbuementTrackerWidgetOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include <algorithm>

namespace zarno::gamewindow {

namespace {

// These bounds must agree with visualizationOfRemainingTime(), or a row would be filtered by
// another class than the one it displays.
constexpr qulonglong ImbuedOneHourMs = 3'600'000;
constexpr qulonglong ImbuedThreeHoursMs = 10'800'000;

} // namespace

TImbuedObjectsSortFilterProxyModel::TImbuedObjectsSortFilterProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setDynamicSortFilter(true);
    setSourceModel(&m_ImbuedObjectsModel);
    sort(0, Qt::AscendingOrder);
}

TImbuedObjectsSortFilterProxyModel::~TImbuedObjectsSortFilterProxyModel()
{
    // The source is a member and goes before the base: the proxy lets go of it first.
    setSourceModel(nullptr);
}

void TImbuedObjectsSortFilterProxyModel::setSidebarOptions(
    std::shared_ptr<zarno::config::TSidebarOptions> pSidebarOptions)
{
    // Only stores the options; the caller has to call onOptionsChanged() afterwards to have the
    // rows filtered by them.
    m_pSidebarOptions = std::move(pSidebarOptions);
}

void TImbuedObjectsSortFilterProxyModel::onOptionsChanged()
{
    invalidate();
}

bool TImbuedObjectsSortFilterProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Row = m_ImbuedObjectsModel.index(SourceRow, 0, SourceParent);
    // Without options (a widget bound to no session) every switch counts as on, as a fresh character's are.
    const zarno::config::TImbuementTrackerWidgetOptions Options = m_pSidebarOptions
        ? m_pSidebarOptions->getImbuementTrackerWidgetOptions()
        : zarno::config::TImbuementTrackerWidgetOptions();
    // Capped because the model has roles for three slots only. An object with no slots skips the
    // loop and is hidden whatever the switches say.
    const int Slots
        = std::min(Row.data(TImbuedObjectsModel::SlotCountRole).toInt(), TImbuedObjectsModel::ImbuementSlots);
    for (int Slot = 1; Slot <= Slots; ++Slot) {
        const qulonglong Remaining
            = Row.data(TImbuedObjectsModel::imbuementRole(Slot, TImbuedObjectsModel::Imbuement1RemainingTimeMsRole))
                  .toULongLong();
        // Exactly 0 is an empty slot and not almost gone, so a run-out imbuement falls under
        // showEmptySlots. With 1'800'000 ms left, showAlmostGone alone decides; 3'600'000 ms
        // already belongs to showUsed.
        if ((Options.showAlmostGone && Remaining > 0 && Remaining < ImbuedOneHourMs)
            || (Options.showUsed && Remaining >= ImbuedOneHourMs && Remaining < ImbuedThreeHoursMs)
            || (Options.showAlmostNew && Remaining >= ImbuedThreeHoursMs)
            || (Options.showEmptySlots && Remaining == 0)) {
            return true;
        }
    }
    return false;
}

} // namespace zarno::gamewindow
