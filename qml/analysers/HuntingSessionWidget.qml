import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The hunting session analyser: the session's length, experience, loot and supplies with their balance, damage and
// healing with their hourly rates, then the monsters killed and the items looted. Number texts hold shorter forms
// after U+009C: an elided text shows the longest that fits.
ZarnoSidebarWidget {
    id: huntingSession

    readonly property var controller: widgetController
    readonly property string unknownText: qsTrId("dummy_unknown")

    function value(name) {
        return controller ? controller[name] : unknownText
    }

    caption: qsTrId("huntinganalyser_caption")
    iconSource: "/images/skin/classic/icon-huntingsessionanalyser-widget.png"
    minContentHeight: ZarnoStyle.widgetWithScrollBarMinContentHeight
    initialContentHeight: 270

    extraHeaderButtons: [
        ZarnoIconButton {
            objectName: "optionsButton"
            sourceUp: "/images/skin/classic/button-contextmenu-12x12-idle.png"
            sourceDown: "/images/skin/classic/button-contextmenu-12x12-pressed.png"
            tooltip: qsTrId("huntinganalyser_options_tooltip")
            onClicked: if (huntingSession.controller) huntingSession.controller.requestConfigurationContextMenu()
        }
    ]

    lenshelpCaption: qsTrId("huntinganalyser_lenshelp_caption")
    lenshelpContent: qsTrId("huntinganalyser_lenshelp")

    Flickable {
        id: scroller
        objectName: "huntingSessionScroller"
        anchors { fill: parent; margins: 3 }
        interactive: false
        clip: true
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Column {
            id: column
            width: scroller.width - (scroller.contentHeight > scroller.height ? 10 : 0)
            spacing: 2

            Repeater {
                model: [
                    { name: "sessionLengthRow", label: "huntinganalyser_sessionlength", value: "sessionLengthString" },
                    { name: "baseXpGainRow", label: "huntinganalyser_base_xpgain", value: "baseAccumulatedXpString",
                      baseXp: true },
                    { name: "xpGainRow", label: "huntinganalyser_xpgain", value: "accumulatedXpString" },
                    { name: "baseXpPerHourRow", label: "huntinganalyser_base_xp_per_hour", value: "baseXpPerHourString",
                      baseXp: true },
                    { name: "xpPerHourRow", label: "huntinganalyser_xp_per_hour", value: "xpPerHourString" },
                    { name: "gainRow", label: "huntinganalyser_gain", value: "gainString", coin: true },
                    { name: "wasteRow", label: "huntinganalyser_waste", value: "wasteString", coin: true },
                    { name: "balanceRow", label: "huntinganalyser_gain_waste_sum", value: "gainWasteSumString",
                      coin: true, balance: true },
                    { name: "damageRow", label: "damage", value: "damageString" },
                    { name: "damagePerHourRow", label: "huntinganalyser_dph", value: "damagePerHourString" },
                    { name: "healingRow", label: "healing", value: "healingString" },
                    { name: "healingPerHourRow", label: "huntinganalyser_hph", value: "healingPerHourString" }
                ]
                Item {
                    objectName: modelData.name
                    width: column.width
                    height: rowLabel.implicitHeight
                    visible: modelData.baseXp !== true
                             || (huntingSession.controller ? huntingSession.controller.showBaseXp : false)
                    ZarnoText {
                        id: rowLabel
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        elide: Text.ElideRight
                        text: qsTrId(modelData.label) + ":"
                    }
                    ZarnoText {
                        objectName: "value"
                        anchors {
                            left: rowLabel.right; leftMargin: 4
                            right: coin.visible ? coin.left : parent.right; rightMargin: coin.visible ? 2 : 0
                            verticalCenter: parent.verticalCenter
                        }
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        color: modelData.balance !== true ? ZarnoStyle.textColor
                               : (huntingSession.controller && huntingSession.controller.gainWasteSum < 0
                                  ? ZarnoStyle.modifierNegativeColor : ZarnoStyle.modifierPositiveColor)
                        text: huntingSession.value(modelData.value)
                    }
                    Image {
                        id: coin
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        visible: modelData.coin === true
                        source: modelData.coin === true ? "/images/icon-goldcoin.png" : ""
                    }
                }
            }

            ZarnoHorizontalSeparator { width: column.width }
            ZarnoText {
                objectName: "killedMonstersCaption"
                color: ZarnoStyle.captionTextColor
                text: qsTrId("huntinganalyser_killed_monsters")
            }
            Repeater {
                objectName: "killedMonsters"
                model: huntingSession.controller && huntingSession.controller.killedMonsters.length > 0
                       ? huntingSession.controller.killedMonsters
                       : [ qsTrId("subentry_prefix").arg(qsTrId("huntinganalyser_no_kills")) ]
                ZarnoText {
                    width: column.width
                    elide: Text.ElideRight
                    text: modelData
                }
            }

            ZarnoHorizontalSeparator { width: column.width }
            ZarnoText {
                objectName: "lootedItemsCaption"
                color: ZarnoStyle.captionTextColor
                text: qsTrId("huntinganalyser_looted_items")
            }
            Repeater {
                objectName: "lootedItems"
                model: huntingSession.controller && huntingSession.controller.lootedItems.length > 0
                       ? huntingSession.controller.lootedItems
                       : [ qsTrId("subentry_prefix").arg(qsTrId("huntinganalyser_no_loot")) ]
                ZarnoText {
                    width: column.width
                    elide: Text.ElideRight
                    text: modelData
                }
            }
        }
    }

    // The analyser does not follow a drag of the pointer; the wheel scrolls it.
    ZarnoWheelArea {
        objectName: "huntingSessionWheelArea"
        anchors.fill: scroller
        flickable: scroller
    }
}
