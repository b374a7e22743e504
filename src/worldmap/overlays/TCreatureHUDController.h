#pragma once

#include "worldmap/overlays/TCreatureHUDData.h"

#include <QObject>
#include <QRectF>

#include <memory>

class QQmlIncubator;
class QQuickItem;

namespace zarno::worldmap {

class TCreatureHUDQmlRenderInfo;

// One creature's heads-up display: takes its QML item once incubated, feeds it the creature's record and keeps
// it on the creature's field. The item is hidden at once and deleted later when the controller goes.
class TCreatureHUDController : public QObject
{
    Q_OBJECT

public:
    // Runs the update at once when the incubator is ready already.
    TCreatureHUDController(std::shared_ptr<QQmlIncubator> pIncubator, QQuickItem* pParentItem);
    ~TCreatureHUDController() override;

    void setData(const TCreatureHUDData& Data) { m_Data = Data; }
    const TCreatureHUDData& data() const { return m_Data; }
    // The creature's field on the screen.
    void setFieldRect(const QRectF& FieldRect) { m_FieldRect = FieldRect; }
    QRectF fieldRect() const { return m_FieldRect; }
    void update();

    QQuickItem* item() const { return m_pItem; }
    const std::shared_ptr<TCreatureHUDQmlRenderInfo>& renderInfo() const { return m_pRenderInfo; }

private:
    void takeItem();
    void placeItem();

    std::shared_ptr<QQmlIncubator> m_pIncubator;
    QQuickItem* m_pParentItem = nullptr;
    std::shared_ptr<TCreatureHUDQmlRenderInfo> m_pRenderInfo;
    TCreatureHUDData m_Data;
    QRectF m_FieldRect;
    QQuickItem* m_pItem = nullptr;
    bool m_IsOnTop = false;
};

} // namespace zarno::worldmap
