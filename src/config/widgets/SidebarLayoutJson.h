#pragma once

#include <QJsonObject>
#include <QList>

#include <cstdint>

namespace zarno::config {

struct TSidebarPanelsOptions;
struct TSidebarWidgetsManagerOptions;

// JSON forms of the sidebar layout members of the "sidebars" store. Readers are lenient: bad content is skipped
// or falls back, never an error.
QJsonObject sidebarWidgetsLayoutToJson(const TSidebarWidgetsManagerOptions& Layout);
TSidebarWidgetsManagerOptions sidebarWidgetsLayoutFromJson(const QJsonObject& Object);
QJsonObject sidebarPanelsOrderToJson(const QList<uint32_t>& PanelsOrder);
QList<uint32_t> sidebarPanelsOrderFromJson(const QJsonObject& Object);
QJsonObject sidebarPanelsOptionsToJson(const TSidebarPanelsOptions& Options);
TSidebarPanelsOptions sidebarPanelsOptionsFromJson(const QJsonObject& Object);

} // namespace zarno::config
