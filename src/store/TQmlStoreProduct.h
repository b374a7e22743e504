/*
 * Declares the QML view of one product in an offer, pairing its name with an embedded
 * visualisation object.
 */
#pragma once

#include "store/TQmlStoreVisualisation.h"
#include "store/TStoreProduct.h"

#include <QObject>
#include <QString>

namespace zarno::store {

// One thing a store offer contains, for QML.
class TQmlStoreProduct : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QObject* visualisation READ visualisation CONSTANT)

public:
    explicit TQmlStoreProduct(const TStoreProduct& Product, QObject* pParent = nullptr);
    ~TQmlStoreProduct() override;

    QString name() const;
    QObject* visualisation();

private:
    QString m_Name;
    // Held by value, so it needs no parent and is destroyed with the product.
    TQmlStoreVisualisation m_Visualisation;
};

} // namespace zarno::store
