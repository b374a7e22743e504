/*
 * List model that hands notification rows to QML by role name, together with a row count that QML
 * can bind to. Rows live in the base template, while this class adds the role names, the value of
 * each role and the signal behind the count.
 */
#pragma once

#include "gamewindow/trade/TCharacterTradeNotification.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// Roles 257 "notification" and 258 "status".
class TCharacterTradeNotificationsAbstractListModel
    : public ::shared::TSimpleVectorAbstractListModel<TCharacterTradeNotification>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    explicit TCharacterTradeNotificationsAbstractListModel(QObject* pParent = nullptr);
    ~TCharacterTradeNotificationsAbstractListModel() override;

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const TCharacterTradeNotification& Item, int Role) const override;

Q_SIGNALS:
    void rowCountChanged();
};

} // namespace zarno::gamewindow
