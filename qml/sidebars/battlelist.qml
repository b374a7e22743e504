import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A battle list: the creatures around the player (or the party members, in a party view), one row each, filtered and
// ordered by the list's own options, with filter buttons and header buttons for a secondary list, the configuration
// menu and the filter buttons themselves.
ZarnoSidebarWidget {
    id: battleListWidget

    readonly property var controller: widgetController
    readonly property bool partyView: controller ? controller.isPartyView : false
    readonly property bool primary: controller ? controller.isPrimary : false
    readonly property bool premium: controller ? controller.hasPremiumStatus : false
    readonly property bool filtersShown: controller ? controller.filterButtonsVisible : false
    readonly property int filterButtonsHeight: 48
    // The filters' look is re-read whenever the options change.
    property int optionsRevision: 0

    signal currentlyHoveredCreatureChanged(int creatureId)
    signal creatureClicked(int creatureId, int mouseButton, int keyboardModifiers)
    signal creatureTargetSelected(int creatureId)

    caption: controller && controller.name !== "" ? controller.name
             : (partyView ? qsTrId("battlelist_party_caption") : qsTrId("battlelist_caption"))
    captionHighlighted: primary
    iconSource: primary ? "/images/skin/classic/icon-battlelist.png"
                        : (partyView ? "/images/skin/classic/icon-battlelist-party-widget.png"
                                     : "/images/skin/classic/icon-battlelist-secondary-widget.png")
    initialContentHeight: 200
    minContentHeight: (filtersShown ? filterButtonsHeight : 0) + ZarnoStyle.widgetWithScrollBarMinContentHeight

    Connections {
        target: battleListWidget.controller
        ignoreUnknownSignals: true
        function onOptionsChanged() { battleListWidget.optionsRevision++ }
    }

    extraHeaderButtons: [
        ZarnoIconButton {
            objectName: "openSecondaryButton"
            visible: !battleListWidget.partyView
            iconSource: "/images/skin/classic/icon-battlelist-secondary-widget.png"
            buttonColor: battleListWidget.premium ? "#1f1f1f" : "blue"
            tooltip: battleListWidget.premium ? qsTrId("battlelist_open_secondary")
                                              : qsTrId("battlelist_open_secondary") + " " + qsTrId("context_premium_feature")
            onClicked: if (battleListWidget.controller) battleListWidget.controller.requestOpenSecondaryBattleList()
        },
        ZarnoIconButton {
            objectName: "configureButton"
            iconSource: "/images/icon-menu.png"
            tooltip: qsTrId("battlelist_configure_tooltip")
            onClicked: if (battleListWidget.controller) battleListWidget.controller.onShowConfigurationMenu()
        },
        ZarnoIconButton {
            objectName: "filterButtonsButton"
            iconSource: "/images/skin/classic/icon-battlelist-players.png"
            checkable: true
            checked: battleListWidget.filtersShown
            enabled: battleListWidget.maximized
            tooltip: qsTrId("battlelist_configure_tooltip")
            onClicked: {
                checked = Qt.binding(function() { return battleListWidget.filtersShown })
                if (battleListWidget.controller)
                    battleListWidget.controller.onFilterButtonsVisibleClicked()
            }
        }
    ]

    // The filter keys in enumeration order: their picture postfixes and the texts of the creatures they hide.
    readonly property var filterKeys: [
        { key: 0, postfix: "players", text: "battlelist_configure_menuentry_players" },
        { key: 1, postfix: "knight", text: "battlelist_configure_menuentry_knights" },
        { key: 2, postfix: "paladin", text: "battlelist_configure_menuentry_paladins" },
        { key: 3, postfix: "druid", text: "battlelist_configure_menuentry_druids" },
        { key: 4, postfix: "sorcerer", text: "battlelist_configure_menuentry_sorcerers" },
        { key: 5, postfix: "npc", text: "battlelist_configure_menuentry_npcs" },
        { key: 6, postfix: "monster", text: "battlelist_configure_menuentry_monsters" },
        { key: 7, postfix: "skull", text: "battlelist_configure_menuentry_non_skulled_players" },
        { key: 8, postfix: "party", text: "battlelist_configure_menuentry_party_members" },
        { key: 9, postfix: "summon", text: "battlelist_configure_menuentry_player_summons" },
        { key: 10, postfix: "own-guild", text: "battlelist_configure_menuentry_own_guild" }
    ]
    readonly property var firstFilterRow: [0, 1, 2, 3, 4, 9]
    readonly property var secondFilterRow: [5, 6, 7, 8, 10]

    lenshelpCaption: battleListWidget.partyView ? qsTrId("battlelist_party_caption") : qsTrId("battlelist_caption")
    lenshelpContent: battleListWidget.partyView ? qsTrId("battlelist_party_lenshelp") : qsTrId("battlelist_lenshelp")

    Component {
        id: filterButton
        ZarnoIconButton {
            property var entry: null
            // Pressed while the key is off, that is while those creatures are shown.
            readonly property bool keyActive: battleListWidget.optionsRevision >= 0 && battleListWidget.controller !== null
                                           && entry !== null && battleListWidget.controller.isFilterActive(entry.key)
            objectName: entry ? "filterButton-" + entry.postfix : ""
            width: 24
            height: 20
            checkable: true
            checked: !keyActive
            iconSource: entry ? "/images/skin/classic/icon-battlelist-" + entry.postfix + ".png" : ""
            tooltip: entry ? (checked ? qsTrId("battlelist_configure_menuentry_prefix_hide")
                                      : qsTrId("battlelist_configure_menuentry_prefix_show")).arg(qsTrId(entry.text))
                           : ""
            onClicked: {
                checked = Qt.binding(function() { return !keyActive })
                if (battleListWidget.controller && entry)
                    battleListWidget.controller.toggleFilter(entry.key)
            }
        }
    }

    Column {
        id: filterRows
        objectName: "filterRows"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 2 }
        visible: battleListWidget.filtersShown
        height: visible ? battleListWidget.filterButtonsHeight - 4 : 0
        spacing: 2
        Row {
            spacing: 2
            Repeater {
                model: battleListWidget.firstFilterRow
                Loader {
                    sourceComponent: filterButton
                    onLoaded: item.entry = battleListWidget.filterKeys[modelData]
                }
            }
        }
        Row {
            spacing: 2
            visible: !battleListWidget.partyView
            Repeater {
                model: battleListWidget.secondFilterRow
                Loader {
                    sourceComponent: filterButton
                    onLoaded: item.entry = battleListWidget.filterKeys[modelData]
                }
            }
        }
    }

    ZarnoScrollView {
        id: scrollView
        anchors { left: parent.left; right: parent.right; top: filterRows.bottom; bottom: parent.bottom; margins: 2 }

        ListView {
            id: rows
            objectName: "battleListRows"
            property var currentModel: battleListWidget.controller ? battleListWidget.controller.battleListModel : null
            property real keptContentY: 0
            model: currentModel
            boundsBehavior: Flickable.StopAtBounds
            interactive: false
            delegate: BattleListEntry {
                width: rows.width
                height: battleListWidget.partyView ? 26 : 22
                partyView: battleListWidget.partyView
            }
            // A new model keeps the place the player scrolled to.
            onCurrentModelChanged: contentY = keptContentY
            onContentYChanged: keptContentY = contentY

            function creatureAt(x, y) {
                var entry = itemAt(x, y + contentY)
                return entry ? entry.creatureId : 0
            }
        }
    }

    ZarnoWheelArea {
        id: rowMouse
        objectName: "battleListMouseArea"
        flickable: rows
        anchors.fill: scrollView
        // The scroll bar stays the scroll bar's.
        anchors.rightMargin: scrollView.ScrollBar.vertical && scrollView.ScrollBar.vertical.visible
                             ? scrollView.ScrollBar.vertical.width : 0
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        property int hoveredCreature: 0
        // The buttons held since the first press; the built-in pressedButtons may miss a second button.
        property int heldButtons: 0
        property bool bothPressed: false

        // The row whose full name shows, or null.
        property var fullNameEntry: null

        function entryUnderMouse() {
            var point = mapToItem(rows, mouseX, mouseY)
            return rows.itemAt(point.x, point.y + rows.contentY)
        }
        function showFullNameUnderMouse() {
            var entry = containsMouse ? entryUnderMouse() : null
            if (!entry)
                return
            var point = mapToItem(entry, mouseX, mouseY)
            if (entry.isOnCutName(point.x, point.y)) {
                entry.showFullName()
                fullNameEntry = entry
            }
        }
        function hideFullName() {
            if (fullNameEntry)
                fullNameEntry.hideFullName()
            fullNameEntry = null
        }

        function creatureUnderMouse() {
            if (!containsMouse)
                return 0
            // The area's own position, which also holds where the mouse came in when it has not moved since.
            var point = mapToItem(rows, mouseX, mouseY)
            return rows.creatureAt(point.x, point.y)
        }

        onEntered: {
            hoverTimer.start()
            fullNameTimer.restart()
        }
        onPositionChanged: {
            hideFullName()
            fullNameTimer.restart()
        }
        onExited: {
            hoverTimer.stop()
            fullNameTimer.stop()
            hideFullName()
            if (hoveredCreature !== 0) {
                hoveredCreature = 0
                battleListWidget.currentlyHoveredCreatureChanged(0)
            }
        }
        onPressed: {
            fullNameTimer.stop()
            hideFullName()
            heldButtons |= mouse.button | pressedButtons
            if ((heldButtons & (Qt.LeftButton | Qt.RightButton)) === (Qt.LeftButton | Qt.RightButton))
                bothPressed = true
        }
        onReleased: {
            heldButtons &= ~mouse.button
            heldButtons &= pressedButtons | 0
            // Reported once no button is held any more.
            if (heldButtons !== 0)
                return
            var point = mapToItem(rows, mouse.x, mouse.y)
            var creature = rows.creatureAt(point.x, point.y)
            var both = bothPressed
            bothPressed = false
            if (creature !== 0) {
                if (both)
                    battleListWidget.creatureClicked(creature, Qt.MiddleButton, Qt.NoModifier)
                else
                    battleListWidget.creatureClicked(creature, mouse.button, mouse.modifiers)
            } else if (mouse.button === Qt.RightButton && !both && battleListWidget.controller) {
                battleListWidget.controller.onShowConfigurationMenu()
            }
        }
        onCanceled: {
            heldButtons = 0
            bothPressed = false
        }
        // The area's own wheel scrolls the rows; a name shown in full goes with them.
        onWheel: {
            fullNameTimer.stop()
            hideFullName()
        }

        // A name cut short shows in full once the pointer rests on it as long as a tooltip waits; named as the
        // tooltip areas' own rest timers.
        Timer {
            id: fullNameTimer
            objectName: "tooltipDelayTimer"
            interval: 500
            onTriggered: rowMouse.showFullNameUnderMouse()
        }

        Timer {
            id: hoverTimer
            interval: 50
            repeat: true
            onTriggered: {
                var creature = rowMouse.creatureUnderMouse()
                if (creature !== rowMouse.hoveredCreature) {
                    rowMouse.hoveredCreature = creature
                    battleListWidget.currentlyHoveredCreatureChanged(creature)
                }
            }
        }
    }

    // While a target selection runs, a click on a row picks that creature.
    ZarnoTargetSelection {
        objectName: "battleListTargetSelection"
        anchors.fill: scrollView
        onTargetSelected: function(selectedX, selectedY) {
            var point = mapToItem(rows, selectedX, selectedY)
            var creature = rows.creatureAt(point.x, point.y)
            if (creature !== 0)
                battleListWidget.creatureTargetSelected(creature)
        }
    }
}
