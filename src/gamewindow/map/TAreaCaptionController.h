#pragma once

#include "cyclopedia/map/TAreaData.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>

#include <memory>

class QQuickItem;

namespace zarno::qmlcomponents {

class TQmlIncubatorWithCallbackOnReady;

// One area caption over the cyclopedia map: the minimap renderer writes the members and calls updateCaptionItem;
// the controller takes its label once the incubation is ready and keeps it in place.
class TAreaCaptionController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption NOTIFY propertyChanged)
    Q_PROPERTY(int numberOfImminentRaids READ numberOfImminentRaids NOTIFY propertyChanged)
    Q_PROPERTY(QString captionColor READ captionColor NOTIFY propertyChanged)
    Q_PROPERTY(bool isImprovedRespawnActive READ isImprovedRespawnActive NOTIFY propertyChanged)

public:
    // The renderer item is the controller's QObject parent and the label's parent item.
    TAreaCaptionController(
        const std::shared_ptr<TQmlIncubatorWithCallbackOnReady>& pIncubator, QQuickItem* pParentItem);
    ~TAreaCaptionController() override;

    QString caption() const { return m_Caption; }
    int numberOfImminentRaids() const { return m_NumberOfImminentRaids; }
    QString captionColor() const { return m_CaptionColor.name(); }
    bool isImprovedRespawnActive() const { return m_ImprovedRespawnActive; }
    QQuickItem* labelItem() const { return m_pLabelItem; }

    Q_INVOKABLE void onHovered() { }
    Q_INVOKABLE void onClicked();

    // Takes the label when it is ready, then places it by the rectangle and gives it the opacity.
    void updateCaptionItem();

    std::shared_ptr<TQmlIncubatorWithCallbackOnReady> m_pIncubator;
    QQuickItem* m_pParentItem;
    QRect m_Rect;
    QQuickItem* m_pLabelItem = nullptr;
    float m_Opacity = 0.0F;
    zarno::cyclopedia::TAreaData m_AreaData;
    QString m_Caption;
    quint8 m_NumberOfImminentRaids = 0;
    QColor m_CaptionColor = QColor(Qt::transparent);
    bool m_ImprovedRespawnActive = false;

Q_SIGNALS:
    void propertyChanged();
    void clicked(zarno::cyclopedia::TAreaData AreaData);
};

} // namespace zarno::qmlcomponents
