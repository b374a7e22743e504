import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The VIP list: the player's VIPs with icon and online state, in sections by group while groups are shown. Right
// clicks open the menus of a VIP, a group or the list; a double click opens a private message. Names and group
// names come from the server and show as plain text.
ZarnoSidebarWidget {
    id: vipWidget
    objectName: "vipWidget"

    property var vipModel: null
    readonly property bool groupsShown: vipModel ? vipModel.showGroups : false

    caption: qsTrId("vip_caption")
    iconSource: "/images/skin/classic/icon-vip-widget.png"
    initialContentHeight: 200
    minContentHeight: ZarnoStyle.widgetWithScrollBarMinContentHeight

    // The style of a name by the VIP's state; a fresh login shows highlighted for a second.
    function nameStyle(state, highlighted) {
        if (highlighted)
            return "VipHighlight"
        switch (state) {
        case 0: case 5: return "VipOffline"
        case 2: return "VipPending"
        case 3: return "VipExerciseWeaponTraining"
        default: return "VipOnline"
        }
    }
    function stateText(state) {
        switch (state) {
        case 0: case 5: return qsTrId("vip_offline")
        case 1: case 4: return qsTrId("vip_online")
        case 2: return qsTrId("vip_pending")
        case 3: return qsTrId("vip_exerciseweapon_training")
        default: return qsTrId("dummy_unknown")
        }
    }
    // One pass over the template, so that a "%" in a name is never read as a place of its own; the values are
    // escaped and the tooltip drawn as rich text, so that a name is shown as the server spelled it.
    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
    }
    function entryTooltip(name, state) {
        var values = { "1": escaped(name), "2": escaped(stateText(state)) }
        return escaped(qsTrId("vip_entry_tooltip")).replace(/%([12])/g, function(match, number) { return values[number] })
    }

    extraHeaderButtons: [
        ZarnoIconButton {
            objectName: "configureButton"
            iconSource: "/images/icon-menu.png"
            tooltip: qsTrId("vip_configure_tooltip")
            onClicked: if (vipWidget.widgetController) vipWidget.widgetController.onWidgetClicked(Qt.RightButton, Qt.NoModifier)
        }
    ]

    lenshelpCaption: qsTrId("vip_caption")
    lenshelpContent: qsTrId("vip_widget_lenshelp")

    // Beneath the list: a right click on its empty part opens the list's menu.
    MouseArea {
        objectName: "vipListBackground"
        anchors.fill: scrollView
        acceptedButtons: Qt.RightButton
        onClicked: if (vipWidget.widgetController) vipWidget.widgetController.onWidgetClicked(mouse.button, mouse.modifiers)
    }

    ZarnoScrollView {
        id: scrollView
        anchors { fill: parent; margins: 2 }

        ListView {
            id: rows
            objectName: "vipRows"
            model: vipWidget.vipModel
            spacing: 3
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            footer: Item { width: 1; height: ZarnoStyle.vipListBottomMargin }

            section.property: vipWidget.groupsShown ? "groupName" : ""
            section.criteria: ViewSection.FullString
            section.delegate: Column {
                objectName: "vipGroupHeader"
                width: rows.width
                ZarnoText {
                    width: parent.width
                    text: section !== "" ? section : qsTrId("vip_ungrouped_group_name")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    styleType: "VipGroup"
                    font.bold: textStyle ? textStyle.bold : false
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.RightButton
                        onClicked: if (vipWidget.widgetController)
                                       vipWidget.widgetController.onVipOrGroupClicked("", section, mouse.button, mouse.modifiers)
                    }
                }
                ZarnoHorizontalSeparator { width: parent.width }
            }

            delegate: Item {
                objectName: "vipRow"
                width: rows.width
                height: 14
                Image {
                    id: icon
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    width: 12
                    height: 12
                    source: "image://vip-icons/" + model.vipIconId
                }
                ZarnoText {
                    objectName: "vipName"
                    anchors { left: icon.right; leftMargin: 3; right: parent.right; verticalCenter: parent.verticalCenter }
                    text: model.vipName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    styleType: vipWidget.nameStyle(model.vipState, model.vipHighlighted)
                    font.bold: textStyle ? textStyle.bold : false
                }
                Tooltip {
                    objectName: "vipTooltip"
                    anchors.fill: parent
                    useRichText: true
                    text: vipWidget.entryTooltip(model.vipName, model.vipState)
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: if (mouse.button === Qt.RightButton && vipWidget.widgetController)
                                   vipWidget.widgetController.onVipOrGroupClicked(model.vipName, "", mouse.button, mouse.modifiers)
                    onDoubleClicked: if (mouse.button === Qt.LeftButton && vipWidget.widgetController)
                                         vipWidget.widgetController.onVipDoubleClicked(model.vipName)
                }
            }
        }
    }

    // Over the list, where the scroll view would take the wheel from an area beneath it: the rows are clicked, not
    // dragged, and the wheel scrolls them.
    ZarnoWheelArea {
        objectName: "vipWheelArea"
        anchors.fill: scrollView
        flickable: rows
    }
}
