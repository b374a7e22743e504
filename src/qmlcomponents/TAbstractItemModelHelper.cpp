/*
 * Creates models and proxies for scripts and marks each as owned by JavaScript before returning
 * it. The garbage collector deletes such an object only while it has no QObject parent, so the
 * parent decides its lifetime: a proxy placed under a model stays until that model is deleted, a
 * parentless object goes once no script refers to it.
 */
#include "qmlcomponents/TAbstractItemModelHelper.h"

#include "qmlcomponents/THelperProxyModel.h"
#include "qmlcomponents/TQmlDynamicAbstractListModel.h"
#include "qmlcomponents/TQmlSortFilterProxyModel.h"

#include <QQmlEngine>

namespace zarno::qmlcomponents {

TAbstractItemModelHelper::TAbstractItemModelHelper(QObject* pParent)
    : QObject(pParent)
{
}

TAbstractItemModelHelper::~TAbstractItemModelHelper() = default;

QObject* TAbstractItemModelHelper::wrapInHelperProxyModel(QAbstractItemModel* pAbstractItemModel)
{
    auto* pProxy = new THelperProxyModel(pAbstractItemModel);
    pProxy->setSourceModel(pAbstractItemModel);
    QQmlEngine::setObjectOwnership(pProxy, QQmlEngine::JavaScriptOwnership);
    return pProxy;
}

QObject* TAbstractItemModelHelper::createDynamicAbstractListModel(QStringList Columns)
{
    auto* pModel = new TQmlDynamicAbstractListModel();
    pModel->setColumns(Columns);
    QQmlEngine::setObjectOwnership(pModel, QQmlEngine::JavaScriptOwnership);
    return pModel;
}

QObject* TAbstractItemModelHelper::createSortProxyModel(TQmlDynamicAbstractListModel* pAbstractListModel)
{
    auto* pProxy = new TQmlSortFilterProxyModel();
    pProxy->setSourceModelObject(pAbstractListModel);
    // The call above may have made the proxy the parent of the model. Parenting the proxy to the
    // model as well would close a cycle, so the result of that call is tested first.
    if (pAbstractListModel != nullptr && pAbstractListModel->parent() != pProxy) {
        pProxy->setParent(pAbstractListModel);
    }
    QQmlEngine::setObjectOwnership(pProxy, QQmlEngine::JavaScriptOwnership);
    return pProxy;
}

} // namespace zarno::qmlcomponents
