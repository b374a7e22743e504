#pragma once

#include "container/TContainerSlotInformation.h"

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
    Q_PROPERTY(uint liquidType READ liquidType NOTIFY appearanceChanged)
    Q_PROPERTY(uint hookDirection READ hookDirection NOTIFY appearanceChanged)
    Q_PROPERTY(uint decoItemObjectID READ decoItemObjectID NOTIFY appearanceChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool acceptsDrop READ acceptsDrop NOTIFY acceptsDropChanged)
    Q_PROPERTY(bool isUpdatable READ isUpdatable NOTIFY isUpdatableChanged)
    Q_PROPERTY(QString backgroundImage READ backgroundImage NOTIFY backgroundImageChanged)
    Q_PROPERTY(uint tutorialMarkerID READ tutorialMarkerID NOTIFY tutorialMarkerIDChanged)
    Q_PROPERTY(QString managedContainerTooltip READ managedContainerTooltip NOTIFY managedContainerTooltipChanged)

public:
    TContainerSlotQmlInformation();
    ~TContainerSlotQmlInformation() override;

    uint slotID() const { return static_cast<uint>(m_Information.SlotId); }
    uint objectID() const { return m_Information.ObjectTypeId; }
    uint objectCount() const { return m_Information.ObjectCount; }
    uint upgradeTier() const { return m_Information.UpgradeTier; }
    uint liquidType() const { return 0; }
    uint hookDirection() const { return 0; }
    uint decoItemObjectID() const { return 0; }
    QString text() const { return m_Information.Text; }
    bool acceptsDrop() const { return m_Information.AcceptsDrop; }
    bool isUpdatable() const { return m_Information.IsUpdatable; }
    QString backgroundImage() const { return m_BackgroundImage; }
    uint tutorialMarkerID() const { return m_Information.TutorialMarkerId; }
    QString managedContainerTooltip() const { return m_Information.ManagedContainerTooltip; }
    bool showExpire() const { return m_ShowExpire; }
    bool showExpireWhenUnused() const { return m_ShowExpireWhenUnused; }

    void setBackgroundImage(const QString& Image);
    // Announces what changed.
    void update(const TContainerSlotInformation& Information);
    // Switching it off clears the text, which then held an expiry time.
    void setShowExpire(bool ShowExpire);
    void setShowExpireWhenUnused(bool ShowExpireWhenUnused);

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
    TContainerSlotInformation m_Information;
    bool m_ShowExpire = false;
    bool m_ShowExpireWhenUnused = false;
    QString m_BackgroundImage;
};

} // namespace zarno::container
