import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// One cost of a forge action: the paying object and the amount, red while the player cannot pay it.
Item {
    property int typeId: 0
    property string amount: ""
    property bool tooExpensive: false
    property bool smoothTextureFiltering: false
    implicitWidth: costRow.implicitWidth
    implicitHeight: costRow.implicitHeight
    Row {
        id: costRow
        spacing: ZarnoStyle.marginRelated
        SingleObjecAppearanceInstanceRenderer {
            width: 16
            height: 16
            typeid: costRow.parent.typeId
            smoothTextureFiltering: costRow.parent.smoothTextureFiltering
            cumulativeCount: 100
        }
        // The line is as wide as its words: an amount of a long and a short form (parted by U+009C) shows the long.
        ZarnoText {
            anchors.verticalCenter: parent.verticalCenter
            text: costRow.parent.amount.split("\u009c")[0]
            textFormat: Text.PlainText
            color: costRow.parent.tooExpensive ? ZarnoStyle.negativeTextColor : ZarnoStyle.textColor
        }
    }
}
