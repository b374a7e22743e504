/*
 * Maps each notification to two named roles for QML and reports changes in the number of rows. The
 * base template supplies the rows, and itemData answers for one of them at a time.
 */
#include "gamewindow/trade/TCharacterTradeNotificationsAbstractListModel.h"

namespace zarno::gamewindow {

namespace {

enum ENotificationRole { NotificationRole = Qt::UserRole + 1, StatusRole };

} // namespace

TCharacterTradeNotificationsAbstractListModel::TCharacterTradeNotificationsAbstractListModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // The count property names rowCountChanged as its notify signal, so QML bindings on count are
    // evaluated again after these insertions and removals.
    connect(
        this, &QAbstractItemModel::rowsInserted, this, &TCharacterTradeNotificationsAbstractListModel::rowCountChanged);
    connect(
        this, &QAbstractItemModel::rowsRemoved, this, &TCharacterTradeNotificationsAbstractListModel::rowCountChanged);
}

TCharacterTradeNotificationsAbstractListModel::~TCharacterTradeNotificationsAbstractListModel() = default;

QHash<int, QByteArray> TCharacterTradeNotificationsAbstractListModel::roleNames() const
{
    return { { NotificationRole, "notification" }, { StatusRole, "status" } };
}

QVariant TCharacterTradeNotificationsAbstractListModel::itemData(
    const TCharacterTradeNotification& Item, int Role) const
{
    switch (Role) {
    case NotificationRole:
        return Item.Text;
    // The status leaves as a plain int, so QML compares it with the enum's numeric value.
    case StatusRole:
        return static_cast<int>(Item.Status);
    default:
        return QVariant();
    }
}

} // namespace zarno::gamewindow
