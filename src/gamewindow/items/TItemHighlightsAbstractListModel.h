/*
 * Declares the list model that holds the highlight rows and defines the roles by which QML and the
 * sorting proxy read them.
 */
#pragma once

#include "gamewindow/items/THighlightItem.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// Roles 257 "id", 258 "name", 259 "description", 260 "amount", 261 "upgradetier".
class TItemHighlightsAbstractListModel : public ::shared::TSimpleVectorAbstractListModel<THighlightItem>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    // Qt::UserRole is 256, so IdRole is 257. A new role belongs at the end, or the numbers after
    // it shift.
    enum ERole { IdRole = Qt::UserRole + 1, NameRole, DescriptionRole, AmountRole, UpgradeTierRole };

    explicit TItemHighlightsAbstractListModel(QObject* pParent = nullptr);
    ~TItemHighlightsAbstractListModel() override;

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const THighlightItem& Item, int Role) const override;

Q_SIGNALS:
    void rowCountChanged();
};

} // namespace zarno::gamewindow
