import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0
import "outfitdialog.js" as OutfitDialog

// A creature podium: which creature's look it shows, whether the podium itself shows, and the look direction.
// Names come from the server and show as plain text.
ZarnoDialog {
    id: dialog

    property var controller: null
    property bool clientSettingSmoothFiltering: false
    readonly property var preview: controller ? controller.outfitPreset : null

    caption: qsTrId("podium_caption")
    width: 460
    initialFocusItem: searchField
    onCancelPressedFunction: cancel
    onReturnPressedFunction: accept

    function accept() { if (controller) controller.onOkClicked() }
    function cancel() { if (controller) controller.onCancelClicked() }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            spacing: ZarnoStyle.marginUnrelated

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: ZarnoStyle.marginRelated
                Rectangle {
                    objectName: "preview"
                    Layout.preferredWidth: 128
                    Layout.preferredHeight: 128
                    color: dialog.controller && dialog.controller.showFloor ? "#4b5e3a" : ZarnoStyle.captionBackgroundColor
                    border.color: ZarnoStyle.dialogBorderColor
                    SingleObjecAppearanceInstanceRenderer {
                        objectName: "podiumObject"
                        anchors.centerIn: parent
                        width: 64
                        height: 64
                        scaleFactor: 2
                        smoothTextureFiltering: dialog.clientSettingSmoothFiltering
                        visible: dialog.controller ? dialog.controller.showSocket : false
                        typeid: dialog.controller ? dialog.controller.socketTypeID : 0
                    }
                    SingleObjecAppearanceInstanceRenderer {
                        anchors.centerIn: parent
                        width: 64
                        height: 64
                        scaleFactor: 2
                        smoothTextureFiltering: dialog.clientSettingSmoothFiltering
                        visible: dialog.preview !== null && dialog.preview.isObjectOutfit
                                 && (dialog.controller ? dialog.controller.showOutfit : false)
                        typeid: dialog.preview && dialog.preview.isObjectOutfit ? dialog.preview.outfitID : 0
                    }
                    // The creature stands on the podium at the podium's scale.
                    AppearanceInstanceRenderer {
                        anchors.fill: parent
                        center: true
                        shrinkToFit: true
                        smoothTextureFiltering: dialog.clientSettingSmoothFiltering
                        scaleFactor: 2
                        visible: dialog.controller ? dialog.controller.showOutfit : false
                        appearanceInstances: [
                            OutfitAppearanceInstance {
                                typeid: dialog.preview && !dialog.preview.isObjectOutfit ? dialog.preview.outfitID : 0
                                headColor: dialog.preview ? dialog.preview.outfitColor.headColor : "white"
                                torsoColor: dialog.preview ? dialog.preview.outfitColor.torsoColor : "white"
                                legsColor: dialog.preview ? dialog.preview.outfitColor.legsColor : "white"
                                detailColor: dialog.preview ? dialog.preview.outfitColor.detailColor : "white"
                                firstAddOn: dialog.preview ? dialog.preview.outfitFirstAddOn : false
                                secondAddOn: dialog.preview ? dialog.preview.outfitSecondAddOn : false
                                lookDirection: dialog.controller ? dialog.controller.direction : 2
                            }
                        ]
                    }
                }
                Row {
                    spacing: 2
                    Repeater {
                        model: OutfitDialog.directionOrder
                        delegate: ZarnoButton {
                            objectName: "direction" + modelData
                            implicitWidth: 30
                            text: OutfitDialog.directionName(modelData)
                            checkable: true
                            // One direction is on: a click on it keeps it on.
                            autoExclusive: true
                            checked: dialog.controller ? dialog.controller.direction === modelData : modelData === 2
                            onClicked: if (dialog.controller) dialog.controller.direction = modelData
                        }
                    }
                }
                ZarnoCheckBox {
                    objectName: "showOutfitCheckBox"
                    text: qsTrId("podium_show_outfit"); target: dialog.controller; propertyName: "showOutfit"
                }
                ZarnoCheckBox {
                    objectName: "showSocketCheckBox"
                    text: qsTrId("podium_show_podium"); target: dialog.controller; propertyName: "showSocket"
                }
                ZarnoCheckBox {
                    text: qsTrId("outfitdialog_show_floor"); target: dialog.controller; propertyName: "showFloor"
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: ZarnoStyle.marginRelated
                ZarnoTextField {
                    id: searchField
                    objectName: "searchField"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("outfitdialog_search")
                    onTextChanged: if (dialog.controller) dialog.controller.bossSkinsModel.outfitNameFilter = text
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 220
                    color: ZarnoStyle.captionBackgroundColor
                    border.color: ZarnoStyle.dialogBorderColor
                    ListView {
                        id: skinList
                        objectName: "skinList"
                        anchors { fill: parent; margins: 1 }
                        clip: true
                        model: dialog.controller ? dialog.controller.bossSkinsModel : null
                        delegate: Rectangle {
                            width: skinList.width
                            height: 20
                            color: dialog.controller && race === dialog.controller.chosenRace && race !== 0
                                   ? ZarnoStyle.selectionBackgroundColor : "transparent"
                            Component.onCompleted: if (dialog.controller && outfitID === dialog.controller.chosenOutfit
                                                       && race === dialog.controller.chosenRace)
                                                       skinList.positionViewAtIndex(index, ListView.Contain)
                            ZarnoText {
                                anchors { left: parent.left; leftMargin: 3; verticalCenter: parent.verticalCenter }
                                text: outfitName
                                textFormat: Text.PlainText
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: if (dialog.controller) dialog.controller.onIndexChanged(index, race)
                            }
                        }
                    }
                }
            }
        }

        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        Row {
            Layout.alignment: Qt.AlignRight
            spacing: ZarnoStyle.marginRelated
            ZarnoButton { objectName: "okButton"; text: qsTrId("ok"); highlighted: true; onClicked: dialog.accept() }
            ZarnoButton { objectName: "cancelButton"; text: qsTrId("cancel"); onClicked: dialog.cancel() }
        }
    }
}
