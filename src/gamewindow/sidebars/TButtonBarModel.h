#pragma once

#include "gamewindow/sidebars/EButtonBarAction.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// The buttons the bar's grid shows, in order; role 257 "buttonId" gives each row's button identifier.
class TButtonBarModel : public ::shared::TSimpleVectorAbstractListModel<EButtonBarAction>
{
    Q_OBJECT

public:
    static constexpr int ButtonIdRole = Qt::UserRole + 1;

    explicit TButtonBarModel(QObject* pParent = nullptr);
    ~TButtonBarModel() override;

    // A flat list: rows have no children, which views and model checkers rely on.
    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const EButtonBarAction& Item, int Role) const override;
};

} // namespace zarno::gamewindow
