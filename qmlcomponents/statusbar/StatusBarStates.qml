import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The row of player state icons of the status bar.
Row {
    id: states

    property QtObject statusController: null

    spacing: 1

    Repeater {
        model: states.statusController ? states.statusController.playerStates : []
        delegate: Image {
            width: 11; height: 11
            source: modelData.imageSource
            MouseArea {
                anchors.fill: parent
                // A state's tooltip is rich text (the server's words in it escaped).
                Tooltip { anchors.fill: parent; text: modelData.tooltip; useRichText: true }
            }
        }
    }
}
