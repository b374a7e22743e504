import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A labelled combo box over an index property of a page object. The label stands above the box, as a slider's does,
// so that the boxes of a page start at the page's left edge in one column with its other controls, however long
// their labels are.
Column {
    id: control

    property var target: null
    property string propertyName: ""
    property string text: ""
    property string helpText: ""
    property string labelToolTip: ""
    // Shown behind a question mark after the box; no mark while empty.
    property string helpMarkText: ""
    property alias model: combo.model
    property alias combo: combo
    readonly property alias label: label
    property int fallbackIndex: 0
    // Off for an index that the document computes and sets through its own call.
    property bool writesTarget: true
    signal activated(int index)

    function shownIndex() { return control.target ? control.target[control.propertyName] : control.fallbackIndex }

    spacing: 2

    // Disabled, the label dims as the box below it does.
    ZarnoText {
        id: label
        text: control.text
        visible: text !== ""
        opacity: control.enabled ? 1 : 0.5
        Tooltip {
            anchors.fill: parent
            showWhileDisabled: true
            text: control.labelToolTip
            maxWidth: ZarnoStyle.restrictedTooltipWidth
        }
    }
    // The box with its help mark behind it.
    Row {
        spacing: ZarnoStyle.marginRelated
        ZarnoPlainComboBox {
            id: combo
            width: 220
            currentIndex: shownIndex()
            onActivated: {
                if (control.writesTarget && control.target && control.propertyName !== "")
                    control.target[control.propertyName] = index
                control.activated(index)
                combo.currentIndex = Qt.binding(shownIndex)
            }
            Tooltip {
                anchors.fill: parent
                showWhileDisabled: true
                text: control.helpText
                maxWidth: ZarnoStyle.restrictedTooltipWidth
            }
        }
        ZarnoHelpIcon {
            anchors.verticalCenter: parent.verticalCenter
            helpText: control.helpMarkText
            visible: helpText !== ""
        }
    }
}
