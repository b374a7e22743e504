import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A labelled slider over one numeric property of a page object. displayFactor maps the stored value to the shown
// one (a fraction shown as per cent), fallbackValue is shown while there is no page object.
Column {
    id: control

    property var target: null
    property string propertyName: ""
    property string text: ""
    property string unit: ""
    property string helpText: ""
    property real from: 0
    property real to: 100
    property real stepSize: 1
    property real displayFactor: 1
    property real fallbackValue: from
    property bool offAtMinimum: false
    readonly property alias value: slider.value
    property alias slider: slider

    function shownValue() {
        return control.target ? Math.round(control.target[control.propertyName] * control.displayFactor)
                              : control.fallbackValue
    }

    width: parent ? parent.width : implicitWidth
    spacing: 2

    ZarnoText {
        text: control.text + " "
              + (control.offAtMinimum && slider.value === control.from ? qsTrId("off") : slider.value + control.unit)
        opacity: control.enabled ? 1 : 0.5
    }
    ZarnoPlainSlider {
        id: slider
        width: parent.width
        from: control.from
        to: control.to
        stepSize: control.stepSize
        value: shownValue()
        onMoved: {
            if (control.target) {
                var Stored = slider.value / control.displayFactor
                if (control.target[control.propertyName] !== Stored)
                    control.target[control.propertyName] = Stored
            }
            slider.value = Qt.binding(shownValue)
        }
        Tooltip {
            anchors.fill: parent
            showWhileDisabled: true
            text: control.helpText
            maxWidth: ZarnoStyle.restrictedTooltipWidth
        }
    }
}
