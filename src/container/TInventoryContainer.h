#pragma once

#include "gameactions/tutorial/TTutorialMarkerID.h"

#include <QObject>

#include <map>
#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::container {

// The objects in the player's inventory slots 1 to 11 and the tutorial markers on them. Slots 1 to 10 are the ones
// worn; 11 is the store inbox.
class TInventoryContainer : public QObject
{
    Q_OBJECT

public:
    using TObject = std::shared_ptr<zarno::appearances::TAppearanceInstance>;

    static constexpr quint32 FirstInventorySlot = 1;
    static constexpr quint32 LastInventorySlot = 11;
    static constexpr quint32 LastWornSlot = 10;

    TInventoryContainer();
    ~TInventoryContainer() override;

    // Ignored for a slot outside 1 to 11; emits inventoryChanged when the slot gets another pointer.
    virtual void setObject(quint32 Slot, const TObject& pObject);
    virtual TObject object(quint32 Slot) const;
    virtual bool isInventorySlot(quint32 Slot) const;
    // The pieces of the type over all slots: a stack counts its pieces, anything else one. At most 255.
    virtual quint8 countOfType(quint16 TypeId) const;
    // The first worn object of the type decides; for a type with upgrade classes its tier must be the one asked.
    virtual bool isWearing(quint16 TypeId, bool HasTier, quint8 Tier) const;
    // Both emit inventoryChanged, also when nothing changed.
    virtual void setTutorialMarker(zarno::tutorial::TTutorialMarkerID Marker, quint32 Slot);
    virtual zarno::tutorial::TTutorialMarkerID tutorialMarker(quint32 Slot) const;
    virtual void clearTutorialMarkers();

Q_SIGNALS:
    void inventoryChanged();

private:
    std::map<quint32, TObject> m_Objects;
    std::map<quint32, zarno::tutorial::TTutorialMarkerID> m_TutorialMarkers;
};

} // namespace zarno::container
