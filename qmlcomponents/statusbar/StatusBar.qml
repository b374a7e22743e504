import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The status bar above or below the map: health and mana, the experience line with its store button, the chosen
// skills in two columns (an odd one out on a row of its own) and, in the default and parallel styles, the state
// icons. A right click anywhere on it opens its configuration menu.
Rectangle {
    id: statusBar

    property QtObject statusController: null
    readonly property bool statesBelow: statusController
                                        && (statusController.dialogStyle === StatusBarController.Default
                                            || statusController.dialogStyle === StatusBarController.Parallel)

    implicitHeight: content.implicitHeight + 4
    color: ZarnoStyle.dialogBackgroundColor
    // Redrawn only when a value changes, not with every frame of the map beside it.
    layer.enabled: ZarnoStyle.uiCachingEnabled

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: if (statusBar.statusController) statusBar.statusController.requestContextMenu()
    }

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 2 }
        spacing: 2

        Loader {
            width: parent.width
            source: statusBar.statusController && statusBar.statusController.dialogStyle === StatusBarController.Parallel
                    ? "StatusBarHealthManaParallel.qml" : "StatusBarHealthMana.qml"
            onLoaded: item.statusController = Qt.binding(function() { return statusBar.statusController })
        }

        Row {
            objectName: "experienceLine"
            visible: statusBar.statusController ? statusBar.statusController.xpSkill !== null : false
            width: parent.width
            spacing: 2
            ZarnoText {
                text: statusBar.statusController && statusBar.statusController.xpSkill
                      ? statusBar.statusController.xpSkill.additionalValueString : ""
            }
            StatusBarSkill {
                width: parent.width - 60
                entry: statusBar.statusController ? statusBar.statusController.xpSkill : null
            }
            ZarnoButton {
                objectName: "storeXpBoostButton"
                width: 16; height: 14
                text: "+"
                onClicked: statusBar.statusController.onClickedOpenStoreXPBoost()
            }
        }

        Grid {
            objectName: "skillGrid"
            width: parent.width
            columns: 2
            columnSpacing: 4
            Repeater {
                model: statusBar.statusController ? statusBar.statusController.skillList : []
                delegate: StatusBarSkill { width: (content.width - 4) / 2; entry: modelData }
            }
        }

        StatusBarSkill {
            objectName: "remainingSkill"
            visible: entry !== null
            width: parent.width
            entry: statusBar.statusController ? statusBar.statusController.remainingSkill : null
        }

        StatusBarStates {
            visible: statusBar.statesBelow
            statusController: statusBar.statusController
        }
    }
}
