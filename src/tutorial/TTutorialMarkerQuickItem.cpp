/*
 * Lists each marker item from construction to destruction, so the helper service can find it by
 * number or switch its overlay. The setters signal only a real change, which spares QML needless
 * updates.
 */
#include "tutorial/TTutorialMarkerQuickItem.h"

#include "tutorial/TTutorialHelperQmlService.h"

#include <algorithm>

namespace zarno::qmlcomponents {

TTutorialMarkerQuickItem::TTutorialMarkerQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    tutorialMarkerItemRegistry().push_back(this);
    // The service tells only markers already listed, so one made while the overlay is on has to
    // fetch the state itself.
    if (TTutorialHelperQmlService::debugOverlayVisible()) {
        setDebugOverlayVisible(true);
    }
}

TTutorialMarkerQuickItem::~TTutorialMarkerQuickItem()
{
    auto& Registry = tutorialMarkerItemRegistry();
    // The registry holds plain pointers, so leaving it here keeps later searches from touching a
    // destroyed item.
    Registry.erase(std::remove(Registry.begin(), Registry.end(), this), Registry.end());
}

void TTutorialMarkerQuickItem::setMarkerID(zarno::tutorial::TTutorialMarkerID MarkerID)
{
    if (MarkerID != m_MarkerID) {
        m_MarkerID = MarkerID;
        Q_EMIT markerIDChanged();
    }
}

void TTutorialMarkerQuickItem::setDebugOverlayVisible(bool Visible)
{
    if (Visible != m_DebugOverlayVisible) {
        m_DebugOverlayVisible = Visible;
        setFlag(QQuickItem::ItemHasContents, Visible);
        Q_EMIT debugOverlayVisibleChanged();
    }
}

QSGNode* TTutorialMarkerQuickItem::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData*)
{
    return pOldNode;
}

std::vector<TTutorialMarkerQuickItem*>& tutorialMarkerItemRegistry()
{
    static std::vector<TTutorialMarkerQuickItem*> Registry;
    return Registry;
}

} // namespace zarno::qmlcomponents
