#pragma once

#include "imbuing/TImbuedObjectInformation.h"
#include "shared/TMilliseconds.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

#include <QHash>

namespace zarno::gamewindow {

// The imbued objects of the imbuement tracker: each object's slot roles and its up to three imbuements, whose
// remaining times the model counts down itself between two reports of the server, a whole second at a time.
class TImbuedObjectsModel : public ::shared::TSimpleVectorAbstractListModel<zarno::imbuing::TImbuedObjectInformation>
{
    Q_OBJECT

public:
    // 257 to 267 are the object roles of the slot grids; then the row's own roles and three of five per imbuement.
    enum ERole {
        InventoryPositionRole = Qt::UserRole + 12,
        SlotCountRole,
        Imbuement1NameRole,
        Imbuement1IconIDRole,
        Imbuement1RemainingTimeStringRole,
        Imbuement1RemainingTimeMsRole,
        Imbuement1VisualizationRole,
    };
    static constexpr int ImbuementRoleStride = 5;
    static constexpr int ImbuementSlots = 3;
    // The role of an imbuement field for slot 1, 2 or 3.
    static int imbuementRole(int Slot, ERole Slot1Role) { return Slot1Role + (Slot - 1) * ImbuementRoleStride; }

    explicit TImbuedObjectsModel(QObject* pParent = nullptr);
    ~TImbuedObjectsModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::imbuing::TImbuedObjectInformation& Item, int Role) const override;

    void setRows(const std::vector<zarno::imbuing::TImbuedObjectInformation>& Rows) { setItems(Rows); }
    // Once a whole second passed since the last step, takes the whole time since then off every running imbuement
    // and tells each changed row's time roles.
    void updateRemainingTimes(::shared::TMilliseconds Now);
    ::shared::TMilliseconds lastUpdateTime() const { return m_LastUpdateTime; }

private:
    ::shared::TMilliseconds m_LastUpdateTime = 0;
};

} // namespace zarno::gamewindow
