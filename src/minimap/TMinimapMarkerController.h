#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QQuickItem;

namespace zarno::qmlcomponents {
class TQmlIncubatorWithCallbackOnReady;
}

namespace zarno::minimap {

class TMinimapMarkerQmlRenderInfo;

// One marker's QML item over the minimap, from its asynchronous creation until the overlay drops the marker.
class TMinimapMarkerController : public QObject
{
public:
    TMinimapMarkerController(
        std::shared_ptr<zarno::qmlcomponents::TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem* pParentItem);
    ~TMinimapMarkerController() override;

    // Takes the item once it is ready and moves it onto the marker's point.
    void updateItem();

    const std::shared_ptr<TMinimapMarkerQmlRenderInfo>& info() const { return m_pInfo; }
    void setScreenPosition(int X, int Y);
    QQuickItem* item() const { return m_pItem.data(); }

private:
    std::shared_ptr<zarno::qmlcomponents::TQmlIncubatorWithCallbackOnReady> m_pIncubator;
    QPointer<QQuickItem> m_pParentItem;
    std::shared_ptr<TMinimapMarkerQmlRenderInfo> m_pInfo;
    int m_ScreenX = 0;
    int m_ScreenY = 0;
    QPointer<QQuickItem> m_pItem;
};

} // namespace zarno::minimap
