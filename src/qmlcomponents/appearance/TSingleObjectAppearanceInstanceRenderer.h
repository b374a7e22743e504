/*
 * Declares the QML item whose properties hold no values of their own: getters and setters work on
 * the info object in m_pInfo. The overrides plug that object into the base class, one by naming it
 * as the sole info and the other by building its picture. Sprite commands and camera belong to the
 * item and are replaced or moved on a rebuild.
 */
#pragma once

#include "qmlcomponents/appearance/TAppearanceInstanceRendererBase.h"
#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"
#include "shared/TQtConnectionManager.h"

namespace zarno::qmlcomponents {

// "SingleObjecAppearanceInstanceRenderer": one object whose type and details are plain properties (container
// slots, the icon of a dragged object). A 32 x 32 object sits at its field position; larger ones are centred and
// scaled down to fit.
class TSingleObjectAppearanceInstanceRenderer : public TAppearanceInstanceRendererBase
{
    Q_OBJECT
    Q_PROPERTY(int typeid READ typeID WRITE setTypeID NOTIFY propertyChanged)
    Q_PROPERTY(int cumulativeCount READ cumulativeCount WRITE setCumulativeCount NOTIFY propertyChanged)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType WRITE
            setLiquidType NOTIFY propertyChanged)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection WRITE setHookDirection NOTIFY propertyChanged)
    Q_PROPERTY(uint decoItemObjectID READ decoItemObjectID WRITE setDecoItemObjectID NOTIFY propertyChanged)

public:
    explicit TSingleObjectAppearanceInstanceRenderer(QQuickItem* pParent = nullptr);
    ~TSingleObjectAppearanceInstanceRenderer() override;

    int typeID() const;
    void setTypeID(int TypeID);
    int cumulativeCount() const;
    void setCumulativeCount(int Count);
    TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType() const;
    void setLiquidType(TObjectAppearanceInstanceInfoQmlType::ELiquidType LiquidType);
    TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection() const;
    void setHookDirection(TObjectAppearanceInstanceInfoQmlType::EHookDirection HookDirection);
    uint decoItemObjectID() const;
    void setDecoItemObjectID(uint ObjectID);

    // The reference is valid as long as the renderer lives.
    const TObjectAppearanceInstanceInfoQmlType& info() const { return *m_pInfo; }
    // Null until componentComplete has run, so callers must check it.
    const zarno::renderer::TWorldMapCamera* camera() const { return m_pCamera.get(); }

Q_SIGNALS:
    // Shared by the five properties, so a change to one makes QML read the others again too.
    void propertyChanged();

protected:
    void componentComplete() override;
    // Hands out a plain pointer; ownership stays with m_pInfo.
    std::vector<TAppearanceInstanceInfoQmlType*> collectAppearanceInstanceInfos() override;
    void rebuildScenegraphDrawCommands() override;

private:
    ::shared::TQtConnectionManager m_Connections;
    // Set in the constructor and not replaced later, so the accessors use it without a null check.
    std::unique_ptr<TObjectAppearanceInstanceInfoQmlType> m_pInfo;
    // Owns the commands of the current picture; a rebuild clears them, so pointers to them must
    // not be kept across one.
    std::vector<std::unique_ptr<zarno::renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>> m_SpriteCommands;
    std::unique_ptr<zarno::renderer::TWorldMapCamera> m_pCamera;
};

} // namespace zarno::qmlcomponents
