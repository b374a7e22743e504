/*
 * Fills the entry's two members from the constructor arguments; no setter exists, which suits the
 * CONSTANT properties.
 */
#include "gamewindow/houses/THousSortOption.h"

namespace zarno::gamewindow {

THousSortOption::THousSortOption(
    QString Text, zarno::qmlcomponents::TZarnoEnumsQmlType::EHousSortOrder SortOrder, QObject* pParent)
    : QObject(pParent)
    , m_Text(std::move(Text))
    , m_SortOrder(SortOrder)
{
}

THousSortOption::~THousSortOption() = default;

} // namespace zarno::gamewindow
