#pragma once

#include "container/TObjectCountStorage.h"

namespace zarno::container {

// The supply stash: the counts of the stashed object types and how many stash slots are still free.
class TStashStorage : public TObjectCountStorage
{
    Q_OBJECT

public:
    // The free-slot number of a stash without a limit.
    static constexpr quint16 UnlimitedSlots = 0xFFFF;

    TStashStorage();
    ~TStashStorage() override;

    // Emits remainingDepotStashSlotsChanged when the number differs.
    virtual void setRemainingDepotStashSlots(quint16 RemainingSlots);
    virtual quint16 remainingSlots() const;
    virtual bool hasUnlimitedSize() const;

Q_SIGNALS:
    void remainingDepotStashSlotsChanged();

private:
    quint16 m_RemainingSlots = 0;
};

} // namespace zarno::container
