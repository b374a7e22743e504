/*
 * Holds one node of the category tree and compares whole trees by recursion.
 */
#include "store/TQmlStoreCategory.h"

namespace zarno::store {

TQmlStoreCategory::TQmlStoreCategory(
    const QString& Name, const QStringList& ImageIdentifiers, const QList<QObject*>& Subcategories, QObject* pParent)
    : QObject(pParent)
    , m_Name(Name)
    , m_ImageIdentifiers(ImageIdentifiers)
    , m_Subcategories(Subcategories)
{
}

TQmlStoreCategory::~TQmlStoreCategory()
{
    // Each child deletes its own children in turn, so the whole subtree goes and pointers obtained
    // from subcategoryList() dangle afterwards.
    qDeleteAll(m_Subcategories);
}

QString TQmlStoreCategory::name() const
{
    return m_Name;
}

QStringList TQmlStoreCategory::imageIdentifiers() const
{
    return m_ImageIdentifiers;
}

QList<QObject*> TQmlStoreCategory::subcategoryList() const
{
    return m_Subcategories;
}

bool TQmlStoreCategory::isDifferentFrom(const TQmlStoreCategory* pOther) const
{
    // A null other counts as different. Comparing the sizes here keeps Index valid for both lists
    // in the loop.
    if (!pOther || m_Name != pOther->m_Name || m_ImageIdentifiers != pOther->m_ImageIdentifiers
        || m_Subcategories.size() != pOther->m_Subcategories.size()) {
        return true;
    }
    for (int Index = 0; Index < m_Subcategories.size(); ++Index) {
        const auto* pMine = qobject_cast<const TQmlStoreCategory*>(m_Subcategories.at(Index));
        const auto* pTheirs = qobject_cast<const TQmlStoreCategory*>(pOther->m_Subcategories.at(Index));
        // A child of another type casts to null: mine is caught here, theirs by the null test
        // inside the recursive call.
        if (!pMine || pMine->isDifferentFrom(pTheirs)) {
            return true;
        }
    }
    return false;
}

} // namespace zarno::store
