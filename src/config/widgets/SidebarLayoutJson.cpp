/*
 * Translates the sidebar layout records to JSON and back, with widget types and panels held as
 * numbers but stored as names. Two constant maps serve both directions: writers look a number up,
 * readers search for a name through findValue. Entries without a match are dropped either way,
 * while the sidebar around them keeps its place. Each reader fills a fresh record or list, so
 * nothing of an earlier layout carries over, and the functions may be called in any order.
 */
#include "config/widgets/SidebarLayoutJson.h"

#include "config/widgets/TSidebarPanelsOptions.h"
#include "config/widgets/TSidebarWidgetsManagerOptions.h"
#include "shared/json/JsonValueReaders.h"

#include <QJsonArray>

#include <cmath>
#include <map>

namespace zarno::config {

namespace {

// Numbers 2, 7 and 9 have no name here, so a widget of such a type is left out when writing. The
// names are stored data: after a rename, readOpenWidget would drop entries saved under the old
// name.
const std::map<int, QString>& widgetTypeNames()
{
    static const std::map<int, QString> Names { { 0, QStringLiteral("skills") }, { 1, QStringLiteral("battleList") },
        { 3, QStringLiteral("vip") }, { 4, QStringLiteral("unjustifiedPoints") }, { 5, QStringLiteral("prey") },
        { 6, QStringLiteral("spellList") }, { 8, QStringLiteral("container") }, { 10, QStringLiteral("questTracker") },
        { 11, QStringLiteral("bestiaryTracker") }, { 12, QStringLiteral("bosstiaryTracker") },
        { 13, QStringLiteral("bossCooldowns") }, { 14, QStringLiteral("lootTracker") },
        { 15, QStringLiteral("xpAnalyser") }, { 16, QStringLiteral("lootAnalyser") },
        { 17, QStringLiteral("wasteAnalyser") }, { 18, QStringLiteral("impactAnalyser") },
        { 19, QStringLiteral("damageInputAnalyser") }, { 20, QStringLiteral("huntingSessionAnalyser") },
        { 21, QStringLiteral("analyticsSelector") }, { 22, QStringLiteral("partyHuntAnalyser") },
        { 23, QStringLiteral("imbuementTracker") } };
    return Names;
}

const std::map<int, QString>& panelNames()
{
    static const std::map<int, QString> Names { { 0, QStringLiteral("minimap") },
        { 1, QStringLiteral("inventoryStatus") }, { 2, QStringLiteral("hitpointManabar") },
        { 3, QStringLiteral("buttons") } };
    return Names;
}

// Linear search from name to number, exact and case-sensitive. Value is written only on a match,
// so check the result before using it.
bool findValue(const std::map<int, QString>& Names, const QString& Name, int& Value)
{
    for (const auto& [Key, KeyName] : Names) {
        if (KeyName == Name) {
            Value = Key;
            return true;
        }
    }
    return false;
}

// Battle lists and containers can be open several times; only they carry an instance.
bool hasInstance(int WidgetType)
{
    return WidgetType == 1 || WidgetType == 8;
}

// Assigns Widget only once the whole entry is accepted; on false it is untouched and the caller
// skips the entry.
bool readOpenWidget(const QJsonValue& Value, TSidebarWidgetsManagerOptions::TOpenWidget& Widget)
{
    if (!Value.isObject()) {
        return false;
    }
    const QJsonObject Object = Value.toObject();
    int Type = 0;
    if (!Object.value(QStringLiteral("type")).isString()
        || !findValue(widgetTypeNames(), Object.value(QStringLiteral("type")).toString(), Type)) {
        return false;
    }
    int Instance = 0;
    if (hasInstance(Type)) {
        const QJsonValue InstanceValue = Object.value(QStringLiteral("instance"));
        // The instance must be a whole number: 2 passes, while 2.5 or a text "2" refuses the whole
        // entry. Types without an instance ignore a stored one and get 0.
        if (!InstanceValue.isDouble() || std::trunc(InstanceValue.toDouble()) != InstanceValue.toDouble()) {
            return false;
        }
        Instance = ::shared::jsonValueToInt(InstanceValue);
    }
    Widget = { Type, Instance };
    return true;
}

} // namespace

QJsonObject sidebarWidgetsLayoutToJson(const TSidebarWidgetsManagerOptions& Layout)
{
    QJsonArray Sidebars;
    for (const auto& Sidebar : Layout.openWidgetsOrderPerSidebar) {
        QJsonArray Widgets;
        for (const auto& [Type, Instance] : Sidebar) {
            const auto It = widgetTypeNames().find(Type);
            if (It == widgetTypeNames().end()) {
                continue;
            }
            QJsonObject Widget { { QStringLiteral("type"), It->second } };
            if (hasInstance(Type)) {
                Widget.insert(QStringLiteral("instance"), Instance);
            }
            Widgets.append(Widget);
        }
        // Appended even when empty, because the position in the array is what identifies the
        // sidebar.
        Sidebars.append(Widgets);
    }
    return QJsonObject { { QStringLiteral("openWidgetsOrderPerSidebar"), Sidebars },
        { QStringLiteral("leftSidebarCount"), Layout.leftSidebarCount } };
}

TSidebarWidgetsManagerOptions sidebarWidgetsLayoutFromJson(const QJsonObject& Object)
{
    TSidebarWidgetsManagerOptions Layout;
    // Drops whatever a new record starts with, so that the sidebars come from Object alone.
    Layout.openWidgetsOrderPerSidebar.clear();
    const QJsonArray Sidebars = ::shared::jsonGetArray(Object, QStringLiteral("openWidgetsOrderPerSidebar"));
    for (const QJsonValue& SidebarValue : Sidebars) {
        QList<TSidebarWidgetsManagerOptions::TOpenWidget> Sidebar;
        // A value that is not an array yields no widgets, but its empty sidebar is still appended
        // and later ones keep their index.
        for (const QJsonValue& WidgetValue : SidebarValue.toArray()) {
            TSidebarWidgetsManagerOptions::TOpenWidget Widget;
            if (readOpenWidget(WidgetValue, Widget)) {
                Sidebar.append(Widget);
            }
        }
        Layout.openWidgetsOrderPerSidebar.append(Sidebar);
    }
    // The upper bound 253 fits in 8 bits, so the cast loses nothing.
    Layout.leftSidebarCount
        = static_cast<uint8_t>(::shared::jsonGetIntClamped(Object, QStringLiteral("leftSidebarCount"), 0, 253, 0));
    return Layout;
}

QJsonObject sidebarPanelsOrderToJson(const QList<uint32_t>& PanelsOrder)
{
    QJsonArray Panels;
    for (const uint32_t Panel : PanelsOrder) {
        const auto It = panelNames().find(static_cast<int>(Panel));
        if (Panel <= 3 && It != panelNames().end()) {
            Panels.append(It->second);
        }
    }
    return QJsonObject { { QStringLiteral("panelsOrder"), Panels } };
}

// Keeps the stored order and any repeats. Panels that are not named are not added, so the list may
// come back short or empty.
QList<uint32_t> sidebarPanelsOrderFromJson(const QJsonObject& Object)
{
    QList<uint32_t> PanelsOrder;
    for (const QJsonValue& Value : ::shared::jsonGetArray(Object, QStringLiteral("panelsOrder"))) {
        int Panel = 0;
        if (Value.isString() && findValue(panelNames(), Value.toString(), Panel)) {
            PanelsOrder.append(static_cast<uint32_t>(Panel));
        }
    }
    return PanelsOrder;
}

// Zoom is stored as a whole number. A float 0.7 lies slightly below 0.7 and gives 69.9999988 after
// the multiplication; adding 0.5 and flooring yields 70, where plain truncation would yield 69.
QJsonObject sidebarPanelsOptionsToJson(const TSidebarPanelsOptions& Options)
{
    // Hundredths, halves rounded upward.
    const int Zoom = static_cast<int>(std::floor(static_cast<double>(Options.minimapZoomLevel) * 100.0 + 0.5));
    return QJsonObject { { QStringLiteral("minimapZoomLevel"), Zoom },
        { QStringLiteral("controlButtonsVisible"), Options.controlButtonsVisible },
        { QStringLiteral("minimizeInventory"), Options.minimizeInventory },
        { QStringLiteral("combatMode"), Options.combatMode },
        { QStringLiteral("chaseModeEnabled"), Options.chaseModeEnabled } };
}

TSidebarPanelsOptions sidebarPanelsOptionsFromJson(const QJsonObject& Object)
{
    TSidebarPanelsOptions Options;
    // Undoes the factor of 100: a stored 150 becomes 1.5, and the bounds correspond to -1.0 and
    // 2.0. The divisor is a double because an integer division would lose the fraction.
    Options.minimapZoomLevel = static_cast<float>(
        ::shared::jsonGetIntClamped(Object, QStringLiteral("minimapZoomLevel"), -100, 200, 0) / 100.0);
    Options.controlButtonsVisible = ::shared::jsonGetBool(Object, QStringLiteral("controlButtonsVisible"), false);
    Options.minimizeInventory = ::shared::jsonGetBool(Object, QStringLiteral("minimizeInventory"), false);
    Options.combatMode = ::shared::jsonGetIntClamped(Object, QStringLiteral("combatMode"), 1, 3, 1);
    Options.chaseModeEnabled = ::shared::jsonGetBool(Object, QStringLiteral("chaseModeEnabled"), true);
    return Options;
}

} // namespace zarno::config
