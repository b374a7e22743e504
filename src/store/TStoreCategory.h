#pragma once

#include <QString>

#include <vector>

namespace zarno::store {

// A store category with its subcategories, in the order the server sent them.
struct TStoreCategory
{
    QString name;
    std::vector<TStoreCategory> subcategories;
};

} // namespace zarno::store
