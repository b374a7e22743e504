#pragma once

#include <QIdentityProxyModel>
#include <QModelIndex>
#include <QString>
#include <QVariant>

namespace zarno::qmlcomponents {

// Shows a native model unchanged and lets QML read whole rows of it as maps from role name to value.
class THelperProxyModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    explicit THelperProxyModel(QObject* pParent = nullptr);
    ~THelperProxyModel() override;

    // The row of a source index as a map; invalid for an index the proxy does not show.
    Q_INVOKABLE QVariant sourceItemData(QModelIndex pSourceModelIndex) const;
    Q_INVOKABLE QVariant sourceDataByName(QModelIndex pSourceModelIndex, QString RoleName) const;
    Q_INVOKABLE QVariant sourceItemDataByRowIndex(int RowIndex) const;
};

} // namespace zarno::qmlcomponents
