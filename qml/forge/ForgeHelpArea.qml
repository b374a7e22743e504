import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The area below a forge page that explains what is hovered, or the page itself.
Rectangle {
    property alias text: helpText.text

    objectName: "helpArea"
    color: "#202020"
    border.color: ZarnoStyle.dialogBorderColor
    clip: true
    // The explanations are longer than the area: they scroll rather than end in an ellipsis.
    ZarnoScrollView {
        id: helpScroller
        anchors.fill: parent
        anchors.margins: ZarnoStyle.marginRelated
        contentWidth: availableWidth
        ZarnoText {
            id: helpText
            objectName: "helpText"
            width: helpScroller.availableWidth
            wrapMode: Text.Wrap
        }
    }
}
