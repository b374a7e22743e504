#pragma once

#include "player/dialogs/TInspectObjectData.h"
#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::gamewindow {

// One inspected object as QML reads it: its name, its details as a table, its picture and its imbuements. The
// details come from the server, so they are escaped before they become rich text.
class TInspectObjectQMLData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString objectName READ inspectedObjectName CONSTANT)
    Q_PROPERTY(QString objectInformation READ objectInformation CONSTANT)
    Q_PROPERTY(QString textOnSprite READ textOnSprite CONSTANT)
    Q_PROPERTY(QStringList imbumentIcons READ imbumentIcons CONSTANT)
    Q_PROPERTY(QString backgroundImageUrl READ backgroundImageUrl CONSTANT)
    Q_PROPERTY(QString clipboardReadyText READ clipboardReadyText CONSTANT)
    Q_PROPERTY(uint appearanceID READ appearanceID CONSTANT)
    Q_PROPERTY(uint objectCount READ objectCount CONSTANT)
    Q_PROPERTY(uint objectUpgradeTier READ objectUpgradeTier CONSTANT)
    Q_PROPERTY(uint decoItemObjectID READ decoItemObjectID CONSTANT)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType CONSTANT)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection CONSTANT)
    Q_PROPERTY(QColor headColor READ headColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ torsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ legsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ detailColor CONSTANT)
    Q_PROPERTY(bool firstAddOn READ firstAddOn CONSTANT)
    Q_PROPERTY(bool secondAddOn READ secondAddOn CONSTANT)

public:
    using ELiquidType = zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType;
    using EHookDirection = zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection;

    // An empty entry of an equipment slot (99 for the inspected player's own entry).
    explicit TInspectObjectQMLData(int Slot);
    explicit TInspectObjectQMLData(const zarno::game::TInspectObjectData& Data);
    ~TInspectObjectQMLData() override;

    // Replaces the whole content.
    void setInspectObjectData(const zarno::game::TInspectObjectData& Data);

    // QObject has an objectName of its own; QML's "objectName" of an entry is the inspected object's name.
    QString inspectedObjectName() const { return m_ObjectName; }
    QString objectInformation() const { return m_ObjectInformation; }
    QString textOnSprite() const { return m_TextOnSprite; }
    QStringList imbumentIcons() const { return m_ImbuementIconUrls; }
    QString backgroundImageUrl() const;
    QString clipboardReadyText() const { return m_ClipboardText; }
    int slot() const { return m_Slot; }
    const std::shared_ptr<zarno::appearances::TAppearanceInstance>& appearance() const { return m_pAppearance; }
    uint appearanceID() const;
    uint objectCount() const;
    uint objectUpgradeTier() const;
    uint decoItemObjectID() const;
    ELiquidType liquidType() const;
    EHookDirection hookDirection() const;
    QColor headColor() const;
    QColor torsoColor() const;
    QColor legsColor() const;
    QColor detailColor() const;
    bool firstAddOn() const;
    bool secondAddOn() const;

private:
    QString m_ObjectName;
    QString m_ObjectInformation;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> m_pAppearance;
    QString m_TextOnSprite;
    QStringList m_ImbuementIconUrls;
    int m_Slot = 99;
    QString m_ClipboardText;
};

} // namespace zarno::gamewindow
