#pragma once

#include "effects/TNumericEffectItem.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

class QQmlIncubator;
class QQuickItem;

namespace zarno::worldmap {

// The rising numbers of one map field: holds them for the field's QML item, which reads them by index, and keeps
// the item on the field's anchor point. The item is hidden at once and deleted later when the controller goes.
class TNumericEffecstItemController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemsChanged)

public:
    TNumericEffecstItemController(std::unique_ptr<QQmlIncubator> pIncubator, QQuickItem* pOuterParent);
    ~TNumericEffecstItemController() override;

    // "" outside the list.
    Q_INVOKABLE QString getTextForIndex(int Index) const;
    // An invalid colour outside the list.
    Q_INVOKABLE QColor getColorForIndex(int Index) const;
    // 0.0 outside the list.
    Q_INVOKABLE double getEffectPercentForIndex(int Index) const;
    int itemCount() const;

    // Stores the anchor point and moves a taken item there; the items set next tell it to refresh.
    void setPosition(const QPoint& Position);
    QPoint position() const { return m_Position; }
    void setItems(const std::vector<zarno::effects::TNumericEffectItem>& Items);
    // Takes the incubated item when it is ready and shows it at the anchor point inside the outer parent.
    void takeItemWhenReady();
    QQuickItem* item() const { return m_pItem; }

Q_SIGNALS:
    void itemsChanged();

private:
    const zarno::effects::TNumericEffectItem* entry(int Index) const;

    QPoint m_Position;
    std::unique_ptr<QQmlIncubator> m_pIncubator;
    QQuickItem* m_pOuterParent = nullptr;
    std::vector<zarno::effects::TNumericEffectItem> m_Items;
    QQuickItem* m_pItem = nullptr;
};

} // namespace zarno::worldmap
