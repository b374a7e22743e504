import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// One line of the hit point and mana panel: a symbol, the bar and the current value in the column on the right.
Item {
    id: energyBar

    property int currentValue: 0
    property int maximumValue: 0
    property color barColor: "#c00000"
    property string symbolText: ""

    // More than the maximum fills the bar, nothing to fill (maximum 0 or less) leaves it empty.
    readonly property real fillFraction: maximumValue > 0 ? Math.max(0, Math.min(1, currentValue / maximumValue)) : 0

    width: parent ? parent.width : 0
    height: 12

    Rectangle {
        id: symbol
        objectName: "energyBarSymbol"
        width: energyBar.height; height: energyBar.height
        color: energyBar.barColor
        ZarnoText {
            anchors.centerIn: parent
            font.pixelSize: 9
            color: ZarnoStyle.barTextColor
            text: energyBar.symbolText
        }
    }

    Rectangle {
        id: track
        objectName: "energyBarTrack"
        anchors { left: symbol.right; leftMargin: 2; right: valueText.left; rightMargin: 2 }
        height: energyBar.height
        color: "#202020"
        border.color: "#505050"

        Rectangle {
            objectName: "energyBarFill"
            width: Math.round(track.width * energyBar.fillFraction)
            height: parent.height
            color: energyBar.barColor
        }
    }

    ZarnoText {
        id: valueText
        objectName: "energyBarValue"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: ZarnoStyle.sideBarPanelRightSideWith
        horizontalAlignment: Text.AlignRight
        text: energyBar.currentValue
    }
}
