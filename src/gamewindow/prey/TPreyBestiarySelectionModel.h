#pragma once

#include "gamewindow/prey/TBestiarySelectionInfo.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// The races of a prey slot's bestiary selection, replaced as a whole whenever the slot changes.
class TPreyBestiarySelectionModel : public ::shared::TSimpleVectorAbstractListModel<TBestiarySelectionInfo>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole {
        IdRole = Qt::UserRole + 1,
        NameRole,
        IsHuntingTaskSelectedRole,
    };

    explicit TPreyBestiarySelectionModel(QObject* pParent = nullptr);
    ~TPreyBestiarySelectionModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const TBestiarySelectionInfo& Item, int Role) const override;
    // The rows in the slot's order.
    void setRows(const std::vector<TBestiarySelectionInfo>& Rows) { setItems(Rows); }

Q_SIGNALS:
    void rowCountChanged();
};

} // namespace zarno::gamewindow
