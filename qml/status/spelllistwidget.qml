import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The spells, filtered as the player chose, and the details of the selected one.
ZarnoSidebarWidget {
    id: spellListWidget

    readonly property var controller: widgetController
    readonly property var proxy: controller ? controller.spellListModel : null
    property int detailRevision: 0

    function detail(roleName) {
        // Read again whenever the proxy's data changes.
        var unused = detailRevision
        if (!proxy || list.currentIndex < 0)
            return ""
        return proxy.getDataWithRoleName(list.currentIndex, roleName)
    }

    caption: qsTrId("spelllist_caption")
    initialContentHeight: 250
    minContentHeight: ZarnoStyle.widgetWithScrollBarMinContentHeight + separator.height + details.height

    // In the header: the list fills the content from its top.
    extraHeaderButtons: ZarnoButton {
        objectName: "configureButton"
        width: ZarnoStyle.widgetHeaderLineHeight; height: width
        text: "..."
        tooltip: qsTrId("spelllist_configure_tooltip")
        onClicked: if (spellListWidget.controller) spellListWidget.controller.onShowContextMenu()
    }

    Connections {
        target: spellListWidget.proxy
        ignoreUnknownSignals: true
        function onDataChanged() { spellListWidget.detailRevision++ }
        function onLayoutChanged() { spellListWidget.detailRevision++ }
        function onModelReset() { spellListWidget.detailRevision++ }
    }

    SpellListView {
        id: list
        objectName: "spellList"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: separator.top }
        model: spellListWidget.proxy
        dragParent: controller ? controller.gameWindowQuickItem : null
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: if (controller) controller.onShowContextMenu()
        }
    }

    Rectangle {
        id: separator
        anchors { left: parent.left; right: parent.right; bottom: details.top }
        height: 1
        color: ZarnoStyle.dialogBorderColor
    }

    Column {
        id: details
        objectName: "details"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 }
        spacing: 1
        ZarnoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: spellListWidget.detail("name")
        }
        ZarnoText {
            width: parent.width
            height: 26
            wrapMode: Text.Wrap
            text: qsTrId("actionbar_tooltip_label_formula") + ": " + spellListWidget.detail("formulaRaw")
        }
        // Label (with its tooltip, if any) and value of the selected spell, in the detail view's order.
        Repeater {
            model: [
                [ "vocation", "", "allowedVocations" ],
                [ "spelllist_label_spell_group", "spelllist_tooltip_spell_group", "groups" ],
                [ "spelllist_label_spell_type", "", "type" ],
                [ "spelllist_label_damage_type", "", "damagetype" ],
                [ "cooldown", "spelllist_tooltip_spell_cooldown", "cooldowns" ],
                [ "spelllist_label_spell_mana_soulpoints", "spelllist_tooltip_spell_mana_soulpoints", "" ],
                [ "spelllist_label_spell_min_level", "", "minimumCasterLevel" ],
                [ "spelllist_label_spell_premium", "", "premiumOnly" ]
            ]
            delegate: ZarnoText {
                width: details.width
                elide: Text.ElideRight
                text: qsTrId(modelData[0]) + ": " + (modelData[2] !== "" ? spellListWidget.detail(modelData[2])
                      : spellListWidget.detail("manaCost") + " / " + spellListWidget.detail("soulPointsCost"))
                MouseArea {
                    id: labelHover
                    anchors.fill: parent
                    hoverEnabled: modelData[1] !== ""
                    Tooltip {
                        anchors.fill: parent
                        text: modelData[1] !== "" ? qsTrId(modelData[1]) : ""
                    }
                }
            }
        }
        Row {
            spacing: 2
            ZarnoText {
                objectName: "goldPrice"
                text: qsTrId("spelllist_label_spell_price") + ": " + spellListWidget.detail("goldPrice")
            }
            Image {
                objectName: "goldCoin"
                anchors.verticalCenter: parent.verticalCenter
                source: "/images/icon-goldcoin.png"
                MouseArea {
                    id: coinHover
                    anchors.fill: parent
                    hoverEnabled: true
                    Tooltip {
                        anchors.fill: parent
                        text: qsTrId("currency_view_gold_tooltip")
                    }
                }
            }
        }
    }

    lenshelpCaption: qsTrId("spelllistwidget_lenshelp_caption")
    lenshelpContent: qsTrId("spelllistwidget_lenshelp")
}
