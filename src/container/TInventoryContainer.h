#pragma once

#include <QObject>

namespace zarno::container {

// The objects in the player's inventory slots. For now it announces changes of the inventory; the views then read
// the slots' display data from the container render provider.
class TInventoryContainer : public QObject
{
    Q_OBJECT

public:
    TInventoryContainer();
    ~TInventoryContainer() override;

Q_SIGNALS:
    void inventoryChanged();
};

} // namespace zarno::container
