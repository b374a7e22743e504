import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The damage input analyser: the damage the character took in all and at worst within a second, a graph over time,
// the split by damage type and by source, and for a clicked source its own split by type.
ZarnoSidebarWidget {
    id: damageInput

    readonly property var controller: widgetController
    readonly property string unknownText: qsTrId("dummy_unknown")

    caption: qsTrId("damageinput_caption_short")
    iconSource: "/images/skin/classic/icon-defensiveanalyser-widget.png"
    minContentHeight: 50
    initialContentHeight: 220

    function setPointingHand(on) {
        if (typeof zarnoMouseCursorController !== "undefined" && zarnoMouseCursorController)
            zarnoMouseCursorController.setPointingHand(on)
    }

    extraHeaderButtons: [
        ZarnoIconButton {
            objectName: "optionsButton"
            sourceUp: "/images/skin/classic/button-contextmenu-12x12-idle.png"
            sourceDown: "/images/skin/classic/button-contextmenu-12x12-pressed.png"
            tooltip: qsTrId("damageinput_options_tooltip")
            onClicked: if (damageInput.controller) damageInput.controller.onShowContextMenu()
        }
    ]

    // A row of a type list: the type's icon with its name as tooltip, and the damage with its share.
    component TypeRow: Item {
        property string typeImage: ""
        property string typeName: ""
        property string damageText: ""
        property string percentageText: ""
        width: parent ? parent.width : 0
        height: typeText.implicitHeight
        Image {
            id: typeIcon
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 12
            height: 12
            source: typeImage
            MouseArea {
                id: typeHover
                anchors.fill: parent
                hoverEnabled: true
                Tooltip {
                    anchors.fill: parent
                    text: typeName
                }
            }
        }
        ZarnoText {
            id: typeText
            anchors { left: typeIcon.right; leftMargin: 4; right: parent.right; verticalCenter: parent.verticalCenter }
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: qsTrId("damageinput_damage_with_percentage").arg(damageText).arg(percentageText)
        }
    }

    component ValueRow: Item {
        property string label: ""
        property string value: ""
        width: parent ? parent.width : 0
        height: rowLabel.implicitHeight
        ZarnoText {
            id: rowLabel
            anchors.left: parent.left
            text: label
        }
        ZarnoText {
            anchors { left: rowLabel.right; leftMargin: 4; right: parent.right }
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: value
        }
    }

    lenshelpCaption: qsTrId("damageinput_caption")
    lenshelpContent: qsTrId("damageinput_lenshelp")

    Flickable {
        id: scroller
        objectName: "damageInputScroller"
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

            ZarnoText {
                objectName: "summaryCaption"
                color: ZarnoStyle.captionTextColor
                text: qsTrId("damageinput_summary_caption")
            }
            ValueRow {
                objectName: "totalRow"
                label: qsTrId("damageinput_total")
                value: damageInput.controller ? damageInput.controller.totalDamageString : damageInput.unknownText
            }
            ValueRow {
                objectName: "maximumRow"
                label: qsTrId("damageinput_maximum")
                value: damageInput.controller ? damageInput.controller.maxDpsTakenString : damageInput.unknownText
            }

            Column {
                objectName: "graphArea"
                width: parent.width
                spacing: 2
                visible: damageInput.controller ? damageInput.controller.showDamageGraph : false
                ZarnoHorizontalSeparator { width: parent.width }
                ZarnoGraph {
                    objectName: "damageGraph"
                    width: parent.width
                    xLabel: qsTrId("minutes")
                    yLabel: qsTrId("damageinput_graph_damage_label")
                    xMin: damageInput.controller && damageInput.controller.showSessionValues ? -60 : -4
                    xMax: 0
                    yMin: 0
                    yMax: damageInput.controller ? damageInput.controller.damageTakenGraphMaxY : 1
                    values: damageInput.controller ? damageInput.controller.damageGraphModel : []
                }
            }

            Column {
                objectName: "damageTypesArea"
                width: parent.width
                spacing: 2
                visible: damageInput.controller ? damageInput.controller.showDamageTypeList : false
                ZarnoHorizontalSeparator { width: parent.width }
                ZarnoText {
                    color: ZarnoStyle.captionTextColor
                    text: qsTrId("damageinput_damagetype_caption")
                }
                ZarnoText {
                    objectName: "damageTypesNoData"
                    visible: damageTypes.count === 0
                    text: qsTrId("damageinput_nodata")
                }
                ListView {
                    id: damageTypes
                    objectName: "damageTypes"
                    width: parent.width
                    height: contentHeight
                    interactive: false
                    model: damageInput.controller ? damageInput.controller.damageTypesModel : null
                    delegate: TypeRow {
                        width: damageTypes.width
                        typeImage: model.typeImage
                        typeName: model.typeName
                        damageText: model.damageValueString
                        percentageText: model.percentageFromTotalString
                    }
                }
            }

            Column {
                objectName: "damageSourcesArea"
                width: parent.width
                spacing: 2
                visible: damageInput.controller ? damageInput.controller.showDamageSourceList : false
                ZarnoHorizontalSeparator { width: parent.width }
                ZarnoText {
                    color: ZarnoStyle.captionTextColor
                    text: qsTrId("damageinput_damagesource_caption")
                }
                ZarnoText {
                    objectName: "damageSourcesNoData"
                    visible: damageSources.count === 0
                    text: qsTrId("damageinput_nodata")
                }
                ListView {
                    id: damageSources
                    objectName: "damageSources"
                    width: parent.width
                    height: contentHeight
                    interactive: false
                    model: damageInput.controller ? damageInput.controller.damageSourcesModel : null
                    delegate: Item {
                        width: damageSources.width
                        height: sourceName.implicitHeight
                        ZarnoText {
                            id: sourceName
                            anchors { left: parent.left; right: sourceShare.left; rightMargin: 4 }
                            elide: Text.ElideRight
                            text: model.sourceName
                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: true
                                acceptedButtons: Qt.LeftButton
                                onContainsMouseChanged: damageInput.setPointingHand(containsMouse)
                                onClicked: if (damageInput.controller)
                                    damageInput.controller.onDamageSourceDetailsRequested(model.sourceName)
                                // Toggles once for a double click, which takes the place of the second click.
                                onDoubleClicked: {}
                            }
                        }
                        ZarnoText {
                            id: sourceShare
                            anchors.right: parent.right
                            horizontalAlignment: Text.AlignRight
                            text: qsTrId("damageinput_damage_percentage_only").arg(model.percentageFromTotalString)
                            MouseArea {
                                id: shareHover
                                anchors.fill: parent
                                hoverEnabled: true
                                Tooltip {
                                    anchors.fill: parent
                                    text: qsTrId("damageinput_damage_absolute").arg(model.damageValueString)
                                }
                            }
                        }
                    }
                }
            }

            Column {
                objectName: "detailArea"
                width: parent.width
                spacing: 2
                visible: (damageInput.controller ? damageInput.controller.showDamageSourceList : false)
                         && detailTypes.count > 0
                ZarnoHorizontalSeparator { width: parent.width }
                ZarnoText {
                    objectName: "detailCaption"
                    width: parent.width
                    elide: Text.ElideRight
                    color: ZarnoStyle.captionTextColor
                    text: damageInput.controller ? damageInput.controller.detailedDamageSource : ""
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton
                        onClicked: if (damageInput.controller) damageInput.controller.onDamageSourceDetailsRequested("")
                        // The caption goes with the detail: a double click lets go once, and the source below keeps it.
                        onDoubleClicked: {}
                    }
                }
                ListView {
                    id: detailTypes
                    objectName: "detailTypes"
                    width: parent.width
                    height: contentHeight
                    interactive: false
                    model: damageInput.controller ? damageInput.controller.damageTypesFromSourceModel : null
                    delegate: TypeRow {
                        width: detailTypes.width
                        typeImage: model.typeImage
                        typeName: model.typeName
                        damageText: model.damageValueString
                        percentageText: model.percentageFromTotalString
                    }
                }
            }
        }
    }

    // The analyser does not follow a drag of the pointer; the wheel scrolls it.
    ZarnoWheelArea {
        objectName: "damageInputWheelArea"
        anchors.fill: scroller
        flickable: scroller
    }
}
