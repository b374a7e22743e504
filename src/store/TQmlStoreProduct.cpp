/*
 * Copies the name and builds the visualisation from the product's data, keeping no reference to
 * the product itself.
 */
#include "store/TQmlStoreProduct.h"

namespace zarno::store {

TQmlStoreProduct::TQmlStoreProduct(const TStoreProduct& Product, QObject* pParent)
    : QObject(pParent)
    , m_Name(Product.name)
    , m_Visualisation(Product.visualisation)
{
}

TQmlStoreProduct::~TQmlStoreProduct() = default;

QString TQmlStoreProduct::name() const
{
    return m_Name;
}

QObject* TQmlStoreProduct::visualisation()
{
    // Points into this object, so it must not outlive it.
    return &m_Visualisation;
}

} // namespace zarno::store
