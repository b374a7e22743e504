#pragma once

#include <QQuickItem>
#include <qqml.h>

namespace zarno::minimap {

// The zoomable minimap of the cyclopedia and house dialogs. Of its behaviour only the start state exists so far:
// it takes hover events, draws its own contents and scales from its top-left corner.
class TMinimapQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit TMinimapQuickItem(QQuickItem* pParent = nullptr);
    ~TMinimapQuickItem() override;

    float scaleFactor() const { return m_ScaleFactor; }

private:
    float m_ScaleFactor = 1.0F;
};

} // namespace zarno::minimap

// Native code puts pointers to the item into QVariant values.
QML_DECLARE_TYPE(zarno::minimap::TMinimapQuickItem)
