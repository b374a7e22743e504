/*
 * Answers a category's name and weapon test from its identifier alone, which is fixed at
 * construction.
 */
#include "container/TQmlObjectCategory.h"

#include "container/ObjectCategories.h"

namespace zarno::gamewindow {

TQmlObjectCategory::TQmlObjectCategory(int CategoryIdentifier)
    : m_CategoryIdentifier(CategoryIdentifier)
{
}

TQmlObjectCategory::~TQmlObjectCategory() = default;

QString TQmlObjectCategory::text() const
{
    return marketCategoryName(m_CategoryIdentifier);
}

bool TQmlObjectCategory::isHandWeaponCategory() const
{
    // The range includes both ends: 17 and 21 match, 22 does not, 29 does.
    return (m_CategoryIdentifier >= 17 && m_CategoryIdentifier <= 21) || m_CategoryIdentifier == 29;
}

} // namespace zarno::gamewindow
