#pragma once

#include <QList>

#include <cstdint>
#include <utility>

namespace zarno::config {

// Which widgets are open in which sidebar. A widget is (widget type, instance); the instance tells apart
// battle lists and containers, of which several can be open.
struct TSidebarWidgetsManagerOptions
{
    using TOpenWidget = std::pair<int32_t, int32_t>;

    QList<QList<TOpenWidget>> openWidgetsOrderPerSidebar { { TOpenWidget(1, 254) } };
    uint8_t leftSidebarCount = 0;

    void appendOpenWidget(int32_t WidgetType, int32_t Instance)
    {
        if (openWidgetsOrderPerSidebar.isEmpty()) {
            openWidgetsOrderPerSidebar.append(QList<TOpenWidget>());
        }
        openWidgetsOrderPerSidebar.first().append(TOpenWidget(WidgetType, Instance));
    }

    bool operator==(const TSidebarWidgetsManagerOptions& Other) const
    {
        return openWidgetsOrderPerSidebar == Other.openWidgetsOrderPerSidebar
            && leftSidebarCount == Other.leftSidebarCount;
    }
    bool operator!=(const TSidebarWidgetsManagerOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
