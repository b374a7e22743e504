/*
 * Declares the list model for a HUD's further icons, which adds its roles to a base class template
 * made for the entry type.
 */
#pragma once

#include "shared/models/TPartialUpdateVectorAbstractListModel.h"
#include "worldmap/overlays/TQmlCreatureOtherIconEntry.h"

namespace zarno::worldmap {

// The further icons of one creature's heads-up display, one row per picture.
class TCreatureOtherIconModel : public ::shared::TPartialUpdateVectorAbstractListModel<TQmlCreatureOtherIconEntry,
                                    TQmlCreatureOtherIconEntryImageLess, TQmlCreatureOtherIconEntryImageEqual>
{
public:
    enum ERole {
        // Starts above Qt::UserRole, so the numbers don't clash with Qt's built-in roles; the next
        // two count on from here.
        ImageRole = Qt::UserRole + 1,
        ValueRole,
        ShowValueRole,
    };

    explicit TCreatureOtherIconModel(QObject* pParent = nullptr);
    ~TCreatureOtherIconModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const TQmlCreatureOtherIconEntry& Item, int Role) const override;
};

} // namespace zarno::worldmap
