#pragma once

#include "shared/TQtConnectionManager.h"

#include <QObject>
#include <QStringList>

class QAbstractItemModel;

namespace zarno::qmlcomponents {

class TQmlDynamicAbstractListModel;

// Makes list models and proxies for QML (singleton "AbstractItemModelHelper"); the script engine owns what it
// makes.
class TAbstractItemModelHelper : public QObject
{
    Q_OBJECT

public:
    explicit TAbstractItemModelHelper(QObject* pParent = nullptr);
    ~TAbstractItemModelHelper() override;

    // A row-reading proxy that dies with the model.
    Q_INVOKABLE QObject* wrapInHelperProxyModel(QAbstractItemModel* pAbstractItemModel);
    Q_INVOKABLE QObject* createDynamicAbstractListModel(QStringList Columns);
    // The proxy hangs under the model; a parentless model is owned by the proxy instead, so that the two never
    // parent each other.
    Q_INVOKABLE QObject* createSortProxyModel(zarno::qmlcomponents::TQmlDynamicAbstractListModel* pAbstractListModel);

private:
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace zarno::qmlcomponents
