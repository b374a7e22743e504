#pragma once

#include "shared/models/TSimpleVectorAbstractListModel.h"

#include <QJsonObject>

namespace zarno::gamewindow {

// The outfit presets of the outfit dialog's current mode, each marked whether the player owns all it names.
class TOutfitPresetsModel : public ::shared::TSimpleVectorAbstractListModel<QJsonObject>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole {
        JsonDataRole = 257,
        EverythingOwnedRole,
    };

    explicit TOutfitPresetsModel(QObject* pParent = nullptr);
    ~TOutfitPresetsModel() override;

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const QJsonObject& Item, int Role) const override;

Q_SIGNALS:
    void rowCountChanged();
};

} // namespace zarno::gamewindow
