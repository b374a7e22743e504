#include "container/TContainerSlotQmlInformation.h"

namespace zarno::container {

TContainerSlotQmlInformation::TContainerSlotQmlInformation() = default;

TContainerSlotQmlInformation::~TContainerSlotQmlInformation() = default;

void TContainerSlotQmlInformation::setBackgroundImage(const QString& Image)
{
    if (m_BackgroundImage != Image) {
        m_BackgroundImage = Image;
        Q_EMIT backgroundImageChanged();
    }
}

void TContainerSlotQmlInformation::update(const TContainerSlotInformation& Information)
{
    const TContainerSlotInformation Old = m_Information;
    m_Information = Information;
    if (Old.SlotId != Information.SlotId) {
        Q_EMIT slotIDChanged();
    }
    if (Old.Text != Information.Text) {
        Q_EMIT textChanged();
    }
    if (Old.ObjectTypeId != Information.ObjectTypeId || Old.ObjectCount != Information.ObjectCount
        || Old.UpgradeTier != Information.UpgradeTier || Old.HasObject != Information.HasObject) {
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

void TContainerSlotQmlInformation::setShowExpire(bool ShowExpire)
{
    m_ShowExpire = ShowExpire;
    if (!ShowExpire && !m_Information.Text.isEmpty()) {
        m_Information.Text.clear();
        Q_EMIT textChanged();
    }
}

void TContainerSlotQmlInformation::setShowExpireWhenUnused(bool ShowExpireWhenUnused)
{
    m_ShowExpireWhenUnused = ShowExpireWhenUnused;
}

} // namespace zarno::container
