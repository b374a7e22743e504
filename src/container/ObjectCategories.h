#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <set>

class QObject;

namespace zarno::gamewindow {

class TQmlObjectCategory;

// The translated name of a market category; unknown numbers read "market_category_unknown".
QString marketCategoryName(int Category);

// The 25 categories the market offers, in its fixed order. The objects are shared for the whole run and made on
// the first call.
QList<QObject*> allObjectCategories();
// The market's categories with gold and unsorted placed by name and without the coins category (23), for the
// depot search and the cyclopedia's item information.
QList<QObject*> objectCategoryListSortedByName();
// New objects for the given categories, sorted by name ignoring case, after a new "all" entry (255).
QList<std::shared_ptr<TQmlObjectCategory>> objectCategoryFilterList(const std::set<int>& Categories);
// The trader names sorted by code units (so case-sensitive), after the translated "all traders" entry.
QStringList traderFilterList(const std::set<QString>& Traders);

} // namespace zarno::gamewindow
