/*
 * Keeps the record of one slot and offers it to QML as properties with change signals. A new
 * record enters through setSlotInformation, which compares it with the old one and signals the
 * differences. Properties derived from the object are not stored: they are read from it on each
 * call and share the signal appearanceChanged. The text arrives finished with the record, and
 * afterwards the two expire setters and updateWithTimestamp rewrite it in place from the object.
 * The expire flags lie outside the record, so a new record does not reset them.
 */
#include "container/TContainerSlotQmlInformation.h"

#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"
#include "appearances/instances/TExpireObjectAppearanceInstance.h"
#include "appearances/instances/TWearoutObjectAppearanceInstance.h"
#include "container/ContainerLogging.h"
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"

#include <stdexcept>

namespace zarno::container {

TContainerSlotQmlInformation::TContainerSlotQmlInformation() = default;

TContainerSlotQmlInformation::~TContainerSlotQmlInformation() = default;

uint TContainerSlotQmlInformation::objectID() const
{
    return zarno::qmlcomponents::getQmlTypeID(m_Information.pObject);
}

uint TContainerSlotQmlInformation::objectCount() const
{
    return zarno::qmlcomponents::getQmlCumulativeCount(m_Information.pObject);
}

uint TContainerSlotQmlInformation::upgradeTier() const
{
    return zarno::qmlcomponents::getQmlUpgradeTier(m_Information.pObject);
}

TContainerSlotQmlInformation::TQmlObjectInfo::ELiquidType TContainerSlotQmlInformation::liquidType() const
{
    // QML reads this property: an object with a liquid beyond the enumeration shows as empty.
    try {
        return zarno::qmlcomponents::getQmlLiquidType(m_Information.pObject);
    } catch (const std::invalid_argument& Error) {
        qCWarning(lcContainer) << "Slot" << m_Information.SlotId << "has no liquid to show:" << Error.what();
        return TQmlObjectInfo::EMPTY;
    }
}

TContainerSlotQmlInformation::TQmlObjectInfo::EHookDirection TContainerSlotQmlInformation::hookDirection() const
{
    // Handled like the liquid: a direction that cannot be mapped is logged and reads as NONE. Only
    // invalid_argument is caught; another exception would reach the caller.
    try {
        return zarno::qmlcomponents::getQmlHookDirection(m_Information.pObject);
    } catch (const std::invalid_argument& Error) {
        qCWarning(lcContainer) << "Slot" << m_Information.SlotId << "has no hook direction to show:" << Error.what();
        return TQmlObjectInfo::NONE;
    }
}

uint TContainerSlotQmlInformation::decoItemObjectID() const
{
    // A dynamic_cast of a null pointer gives null, so an empty slot and an object that is no kit
    // both end in 0.
    const auto* pKit
        = dynamic_cast<const zarno::appearances::TDecoItemKitAppearanceInstance*>(m_Information.pObject.get());
    return pKit != nullptr ? pKit->decorationObjectTypeId() : 0;
}

void TContainerSlotQmlInformation::setSlotInformation(const TContainerSlotInformation& Information)
{
    const TContainerSlotInformation Old = m_Information;
    // The whole record is stored before the first signal, so a handler that reads another property
    // already sees its new value. The text is taken as it comes and not rendered with this slot's
    // own flags; it follows the options the record was built with until a setter or an update
    // rewrites it.
    m_Information = Information;
    if (Old.Text != Information.Text) {
        Q_EMIT textChanged();
    }
    if (Old.SlotId != Information.SlotId) {
        Q_EMIT slotIDChanged();
    }
    // Compares pointers, not contents: the same object with a changed count raises no signal here,
    // while another instance with equal contents does.
    if (Old.pObject != Information.pObject) {
        Q_EMIT appearanceChanged();
    }
    if (Old.AcceptsDrop != Information.AcceptsDrop) {
        Q_EMIT acceptsDropChanged();
    }
    if (Old.IsUpdatable != Information.IsUpdatable) {
        Q_EMIT isUpdatableChanged();
    }
    if (Old.TutorialMarkerId != Information.TutorialMarkerId) {
        Q_EMIT tutorialMarkerIDChanged();
    }
    if (Old.ManagedContainerTooltip != Information.ManagedContainerTooltip) {
        Q_EMIT managedContainerTooltipChanged();
    }
}

void TContainerSlotQmlInformation::setBackgroundImage(const QString& Image)
{
    if (m_BackgroundImage != Image) {
        m_BackgroundImage = Image;
        Q_EMIT backgroundImageChanged();
    }
}

void TContainerSlotQmlInformation::setShowExpire(bool ShowExpire)
{
    if (m_ShowExpire == ShowExpire) {
        return;
    }
    m_ShowExpire = ShowExpire;
    // Without this a switched-off time would stay frozen in the slot until the next inventory change.
    const QString OldText = m_Information.Text;
    refreshExpireText();
    if (m_Information.Text != OldText) {
        Q_EMIT textChanged();
    }
}

void TContainerSlotQmlInformation::setShowExpireWhenUnused(bool ShowExpireWhenUnused)
{
    if (m_ShowExpireWhenUnused == ShowExpireWhenUnused) {
        return;
    }
    m_ShowExpireWhenUnused = ShowExpireWhenUnused;
    refreshExpireText();
    // Emitted without comparing the texts, unlike in setShowExpire, so a slot whose text stayed
    // the same signals as well.
    Q_EMIT textChanged();
}

void TContainerSlotQmlInformation::updateWithTimestamp(qint64 Timestamp)
{
    // The order of the conditions matters: update runs even while expiry is hidden, so the
    // object's own state keeps up with the time. With m_ShowExpire tested first, a hidden object
    // would no longer be advanced. The text is rendered again only if update returned true.
    if (m_Information.pObject && m_Information.pObject->update(Timestamp) && m_ShowExpire) {
        if (const auto* pExpire
            = dynamic_cast<const zarno::appearances::TExpireObjectAppearanceInstance*>(m_Information.pObject.get())) {
            m_Information.Text = pExpire->remainingTimeText(m_ShowExpireWhenUnused);
        }
    }
    // Emitted on each call, also for an empty slot or an unchanged text, so the caller's rate of
    // updates is also the rate at which text bindings are evaluated.
    Q_EMIT textChanged();
}

void TContainerSlotQmlInformation::refreshExpireText()
{
    // Only wear-out and expiring objects show charges or a time; while expiry is hidden they show nothing.
    const auto* pObject = m_Information.pObject.get();
    // An object of another type takes neither branch and keeps its text, so a stack's "25"
    // survives a switch of the flags. Without an object both casts give null and the text stays
    // too.
    if (const auto* pWearout = dynamic_cast<const zarno::appearances::TWearoutObjectAppearanceInstance*>(pObject)) {
        m_Information.Text = m_ShowExpire ? pWearout->amountText(m_ShowExpireWhenUnused) : QString();
    } else if (const auto* pExpire
        = dynamic_cast<const zarno::appearances::TExpireObjectAppearanceInstance*>(pObject)) {
        m_Information.Text = m_ShowExpire ? pExpire->remainingTimeText(m_ShowExpireWhenUnused) : QString();
    }
}

} // namespace zarno::container
