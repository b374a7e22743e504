import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The premium advertisement: a caption with a minimize or maximize button and, expanded, one row per feature
// message the panelController lists (its image beside its wrapped text).
ZarnoSidebarPanel {
    id: premiumPanel

    readonly property bool maximized: panelController ? panelController.isMaximized : false
    readonly property bool highlighted: panelController ? panelController.highlightMaximizeButton : false
    readonly property var messages: panelController ? panelController.premiumMessages : []

    Column {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        Item {
            width: parent.width
            height: toggleButton.height

            Text {
                anchors { left: parent.left; right: toggleButton.left; verticalCenter: parent.verticalCenter }
                text: qsTrId("premium_features_caption")
                color: ZarnoStyle.captionTextColor
                font.pixelSize: ZarnoStyle.fontPixelSize
                elide: Text.ElideRight
            }

            ZarnoButton {
                id: toggleButton
                objectName: "premiumPanelToggleButton"
                anchors.right: parent.right
                implicitWidth: height
                text: premiumPanel.maximized ? "-" : "+"
                buttonColor: (!premiumPanel.maximized && premiumPanel.highlighted) ? "#b08a2e"
                                                                                    : ZarnoStyle.captionBackgroundColor
                tooltip: premiumPanel.maximized ? qsTrId("hide_premium_features_tooltip")
                                                : qsTrId("show_premium_features_tooltip")
                onClicked: {
                    if (premiumPanel.maximized)
                        premiumPanel.panelController.minimizePanel()
                    else
                        premiumPanel.panelController.maximizePanel()
                }
            }
        }

        Column {
            objectName: "premiumMessageColumn"
            width: parent.width
            visible: premiumPanel.maximized
            spacing: ZarnoStyle.marginRelated

            Repeater {
                model: premiumPanel.messages
                delegate: Column {
                    width: parent ? parent.width : 0
                    spacing: ZarnoStyle.marginRelated

                    Rectangle {
                        width: parent.width
                        height: 1
                        visible: index > 0
                        color: ZarnoStyle.dialogBorderColor
                    }

                    Row {
                        width: parent.width
                        spacing: ZarnoStyle.marginRelated

                        Image {
                            id: featureImage
                            source: modelData ? modelData.imageUrl : ""
                        }
                        Text {
                            width: parent.width - featureImage.width - parent.spacing
                            text: modelData ? modelData.message : ""
                            color: ZarnoStyle.textColor
                            font.pixelSize: ZarnoStyle.fontPixelSize
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }
    }
}
