#include "imbuing/TQmlImbuementSlots.h"

namespace zarno::imbuing {

namespace {

template <typename TValue>
bool assignImbuementSlotValue(TValue& Member, const TValue& Value)
{
    if (Member == Value) {
        return false;
    }
    Member = Value;
    return true;
}

} // namespace

TQmlImbuementSlots::TQmlImbuementSlots() = default;

TQmlImbuementSlots::~TQmlImbuementSlots() = default;

void TQmlImbuementSlots::setSlotId(uint SlotId)
{
    if (assignImbuementSlotValue(m_SlotId, SlotId)) {
        Q_EMIT changed();
    }
}

void TQmlImbuementSlots::setIsActiveInUi(bool IsActiveInUi)
{
    if (assignImbuementSlotValue(m_IsActiveInUi, IsActiveInUi)) {
        Q_EMIT changed();
    }
}

void TQmlImbuementSlots::setIsAvailableForImbuement(bool IsAvailableForImbuement)
{
    if (assignImbuementSlotValue(m_IsAvailableForImbuement, IsAvailableForImbuement)) {
        Q_EMIT changed();
    }
}

void TQmlImbuementSlots::setImageSource(const QString& ImageSource)
{
    if (assignImbuementSlotValue(m_ImageSource, ImageSource)) {
        Q_EMIT changed();
    }
}

} // namespace zarno::imbuing
