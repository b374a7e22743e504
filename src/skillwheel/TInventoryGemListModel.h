#pragma once

#include "shared/models/TSimpleVectorAbstractListModel.h"
#include "skillwheel/GemPresentation.h"
#include "skillwheel/TInventoryGem.h"
#include "skillwheel/rules/TGemSlots.h"
#include "skillwheel/rules/TSkillWheel.h"

#include <QHash>
#include <QVariantMap>

#include <optional>

namespace zarno::skillwheel {

// The revealed gems of the character, one row each, with the pictures, texts and flags of the atelier's grid.
// Everything depends on the wheel being edited: until one is set every role reads as invalid.
class TInventoryGemListModel : public ::shared::TSimpleVectorAbstractListModel<::skillwheel::gems::TInventoryGem>
{
    Q_OBJECT

public:
    enum ERole {
        GemImageSourceRole = Qt::UserRole + 1,
        DomainAffinitySourceRole,
        GemNameRole,
        Mod1ImageSourceRole,
        Mod1EffectStringRole,
        Mod1ActiveRole,
        Mod2ImageSourceRole,
        Mod2EffectStringRole,
        Mod2ActiveRole,
        Mod3ImageSourceRole,
        Mod3EffectStringRole,
        Mod3ActiveRole,
        IsSocketedRole,
        GemIdRole,
        CanBeDestroyedRole,
        IsLastOfDomainAffinityRole,
        IsLockedRole,
    };

    explicit TInventoryGemListModel(QObject* pParent = nullptr);
    ~TInventoryGemListModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const ::skillwheel::gems::TInventoryGem& Gem, int Role) const override;

    // Every role name mapped to the row's value; empty for an invalid index.
    Q_INVOKABLE QVariantMap rowData(const QModelIndex& Index) const;

    // The wheel being edited, the gem slots of the wheel the server holds and the gem objects of the catalogue;
    // the rows are announced changed only when one of them differs.
    void setWheelData(const ::skillwheel::TSkillWheel& Wheel, const ::skillwheel::gems::TGemSlots& ServerGemSlots,
        const TGemObjectTypes& GemObjectTypes);
    // The wheel's vocation, 0 without a wheel.
    int currentVocation() const;

private:
    int vesselLevelOf(int32_t Affinity) const;
    int countOfAffinity(int32_t Affinity) const;

    std::optional<::skillwheel::TSkillWheel> m_CurrentWheel;
    ::skillwheel::gems::TGemSlots m_ServerGemSlots;
    TGemObjectTypes m_GemObjectTypes;
};

} // namespace zarno::skillwheel
