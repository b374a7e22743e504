#pragma once

#include "container/TContainerSlotInformation.h"
#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"

#include <QObject>

namespace zarno::container {

// The live state of one inventory slot in QML.
class TContainerSlotQmlInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint slotID READ slotID NOTIFY slotIDChanged)
    Q_PROPERTY(uint objectID READ objectID NOTIFY appearanceChanged)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY appearanceChanged)
    Q_PROPERTY(uint upgradeTier READ upgradeTier NOTIFY appearanceChanged)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType NOTIFY
            appearanceChanged)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection NOTIFY appearanceChanged)
    Q_PROPERTY(uint decoItemObjectID READ decoItemObjectID NOTIFY appearanceChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool acceptsDrop READ acceptsDrop NOTIFY acceptsDropChanged)
    Q_PROPERTY(bool isUpdatable READ isUpdatable NOTIFY isUpdatableChanged)
    Q_PROPERTY(QString backgroundImage READ backgroundImage NOTIFY backgroundImageChanged)
    // The marker id type is a plain int, which QML reads as a number.
    Q_PROPERTY(int tutorialMarkerID READ tutorialMarkerID NOTIFY tutorialMarkerIDChanged)
    Q_PROPERTY(QString managedContainerTooltip READ managedContainerTooltip NOTIFY managedContainerTooltipChanged)

public:
    using TQmlObjectInfo = zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

    TContainerSlotQmlInformation();
    ~TContainerSlotQmlInformation() override;

    uint slotID() const { return static_cast<uint>(m_Information.SlotId); }
    // 0 without object.
    uint objectID() const;
    // A cumulative object's count, otherwise 1, also without object.
    uint objectCount() const;
    uint upgradeTier() const;
    TQmlObjectInfo::ELiquidType liquidType() const;
    TQmlObjectInfo::EHookDirection hookDirection() const;
    // The object a decoration kit unpacks to, otherwise 0.
    uint decoItemObjectID() const;
    QString text() const { return m_Information.Text; }
    bool acceptsDrop() const { return m_Information.AcceptsDrop; }
    bool isUpdatable() const { return m_Information.IsUpdatable; }
    QString backgroundImage() const { return m_BackgroundImage; }
    zarno::tutorial::TTutorialMarkerID tutorialMarkerID() const { return m_Information.TutorialMarkerId; }
    QString managedContainerTooltip() const { return m_Information.ManagedContainerTooltip; }
    bool showExpire() const { return m_ShowExpire; }
    bool showExpireWhenUnused() const { return m_ShowExpireWhenUnused; }

    // Stores the record and announces what changed, the text first.
    void setSlotInformation(const TContainerSlotInformation& Information);
    void setBackgroundImage(const QString& Image);
    // A wear-out or expiring object shows its charges or time only while this is on.
    void setShowExpire(bool ShowExpire);
    // Renders the text of a wear-out or expiring object again for the new flag.
    void setShowExpireWhenUnused(bool ShowExpireWhenUnused);
    // Advances the object; an expiring object shown with its time gets its new remaining time.
    void updateWithTimestamp(qint64 Timestamp);

Q_SIGNALS:
    void slotIDChanged();
    void textChanged();
    void appearanceChanged();
    void acceptsDropChanged();
    void backgroundImageChanged();
    void isUpdatableChanged();
    void tutorialMarkerIDChanged();
    void managedContainerTooltipChanged();

private:
    void refreshExpireText();

    TContainerSlotInformation m_Information;
    bool m_ShowExpire = false;
    bool m_ShowExpireWhenUnused = false;
    QString m_BackgroundImage;
};

} // namespace zarno::container
