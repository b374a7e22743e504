import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// What the server tells about inspected objects: per object its picture, name, imbuements and details. Names show
// as plain text; the details table is rich text whose server parts the controller escaped.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property var entries: controller ? controller.inspectObjectList : []

    caption: qsTrId("inspect_object_caption")
    width: 420
    onCancelPressedFunction: close
    onReturnPressedFunction: close

    function close() { if (controller) controller.okButtonClicked() }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(blocks.height, 460)
            contentHeight: blocks.height
            clip: true
            Column {
                id: blocks
                width: flick.width
                spacing: ZarnoStyle.marginUnrelated
                Repeater {
                    objectName: "entries"
                    model: dialog.entries
                    delegate: ColumnLayout {
                        width: blocks.width
                        spacing: ZarnoStyle.marginRelated
                        RowLayout {
                            spacing: ZarnoStyle.marginRelated
                            ObjectSlot {
                                Layout.preferredWidth: 34
                                Layout.preferredHeight: 34
                                color: ZarnoStyle.captionBackgroundColor
                                border.color: ZarnoStyle.dialogBorderColor
                                object.animated: true
                                object.smoothTextureFiltering: dialog.controller ? dialog.controller.clientSettingSmoothFiltering : false
                                object.typeid: modelData.appearanceID
                                object.cumulativeCount: modelData.objectCount
                                object.liquidType: modelData.liquidType
                                object.hookDirection: modelData.hookDirection
                                object.decoItemObjectID: modelData.decoItemObjectID
                                Image {
                                    objectName: "upgradeTier"
                                    anchors { right: parent.right; top: parent.top; margins: 1 }
                                    visible: modelData.objectUpgradeTier > 0
                                    source: modelData.objectUpgradeTier > 0 ? "image://upgrade-tiers/" + (modelData.objectUpgradeTier - 1) : ""
                                }
                            }
                            ZarnoText {
                                Layout.fillWidth: true
                                text: qsTrId("inspect_inspecting").arg(modelData.objectName)
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                            }
                            Repeater {
                                model: modelData.imbumentIcons
                                delegate: Rectangle {
                                    width: 34
                                    height: 34
                                    color: "transparent"
                                    border.color: ZarnoStyle.dialogBorderColor
                                    Image { anchors.centerIn: parent; source: modelData }
                                }
                            }
                        }
                        InspectDetailsBox {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 150
                            text: modelData.objectInformation
                        }
                    }
                }
            }
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        Row {
            Layout.alignment: Qt.AlignRight
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "copyButton"
                text: qsTrId("inspect_copy")
                tooltip: qsTrId("inspect_copy_information")
                onClicked: if (dialog.controller) dialog.controller.copyToClipboarClicked()
            }
            ZarnoButton { objectName: "closeButton"; text: qsTrId("close"); onClicked: dialog.close() }
        }
    }
}
