#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace zarno::store {

// A store category with its subcategories, in the order the server sent them. The name is unique in the whole tree.
struct TStoreCategory
{
    QString name;
    std::vector<TStoreCategory> subcategories;
    // 0 to 3; kept, shown nowhere.
    quint8 state = 0;
    QStringList imageIdentifiers;
    // Empty for a top-level category.
    QString parentName;
};

} // namespace zarno::store
