#pragma once

#include "gameactions/tutorial/TTutorialMarkerID.h"

#include <QQuickItem>

#include <vector>

namespace zarno::qmlcomponents {

// An invisible spot of the interface that the tutorial points at by its marker number. Every living marker is
// listed in tutorialMarkerItemRegistry.
class TTutorialMarkerQuickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int markerID READ markerID WRITE setMarkerID NOTIFY markerIDChanged)
    Q_PROPERTY(bool debugOverlayVisible READ debugOverlayVisible WRITE setDebugOverlayVisible NOTIFY
            debugOverlayVisibleChanged)

public:
    explicit TTutorialMarkerQuickItem(QQuickItem* pParent = nullptr);
    ~TTutorialMarkerQuickItem() override;

    zarno::tutorial::TTutorialMarkerID markerID() const { return m_MarkerID; }
    void setMarkerID(zarno::tutorial::TTutorialMarkerID MarkerID);
    bool debugOverlayVisible() const { return m_DebugOverlayVisible; }
    // The overlay itself is drawn by QML; the item only says whether it has contents.
    void setDebugOverlayVisible(bool Visible);

Q_SIGNALS:
    void markerIDChanged();
    void debugOverlayVisibleChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override;

private:
    zarno::tutorial::TTutorialMarkerID m_MarkerID = 0;
    bool m_DebugOverlayVisible = false;
};

// The living markers in the order they were created; not owning.
std::vector<TTutorialMarkerQuickItem*>& tutorialMarkerItemRegistry();

} // namespace zarno::qmlcomponents
