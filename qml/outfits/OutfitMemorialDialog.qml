import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The owners of the golden and token outfits by grade, with their prices. The figures are read once, when the
// view is made; character names come from the server and show as plain text.
ZarnoDialog {
    id: dialog

    property var controller: null
    property bool tokenTab: false

    caption: qsTrId("outfitmemorial_caption")
    width: 420
    onCancelPressedFunction: close
    onReturnPressedFunction: close

    function close() { if (controller) controller.requestClose() }

    // One grade: its price line, one line per owner and an empty line; nothing for a grade without owners.
    function gradeText(priceLine, owners) {
        if (!owners || owners.length === 0)
            return ""
        var text = priceLine + "\n"
        for (var i = 0; i < owners.length; ++i)
            text += qsTrId("outfitmemorial_list_entry").arg(owners[i]) + "\n"
        return text + "\n"
    }
    // Prices read as every other price of the client does, with thousands separators.
    function price(amount) { return TextHelper.formatNumberWithThousandSeparators(amount) }
    function goldenText() {
        var c = controller
        if (!c)
            return ""
        if (c.fullGoldenOutfitOwners.length + c.oneAddonGoldenOutfitOwners.length + c.baseGoldenOutfitOwners.length === 0)
            return qsTrId("outfitmemorial_goldenoutfit_noowner")
        return qsTrId("outfitmemorial_goldenoutfit_header") + "\n\n"
            + gradeText(qsTrId("outfitmemorial_goldenoutfit_fulloutfit").arg(price(c.fullGoldenOutfitCost)),
                        c.fullGoldenOutfitOwners)
            + gradeText(qsTrId("outfitmemorial_goldenoutfit_oneaddonoutfit").arg(price(c.oneAddonGoldenOutfitCost)),
                        c.oneAddonGoldenOutfitOwners)
            + gradeText(qsTrId("outfitmemorial_goldenoutfit_baseoutfit").arg(price(c.baseGoldenOutfitCost)),
                        c.baseGoldenOutfitOwners)
    }
    function tokenText() {
        var c = controller
        if (!c)
            return ""
        if (c.fullTokenOutfitOwners.length + c.oneAddonTokenOutfitOwners.length + c.baseTokenOutfitOwners.length === 0)
            return qsTrId("outfitmemorial_tokenoutfit_noowner")
        return qsTrId("outfitmemorial_tokenoutfit_header") + "\n\n"
            + gradeText(qsTrId("outfitmemorial_tokenoutfit_fulloutfit")
                        .arg(price(c.fullTokenOutfitSilverToken)).arg(price(c.fullTokenOutfitGoldToken)), c.fullTokenOutfitOwners)
            + gradeText(qsTrId("outfitmemorial_tokenoutfit_oneaddonoutfit")
                        .arg(price(c.oneAddonTokenOutfitSilverToken)).arg(price(c.oneAddonTokenOutfitGoldToken)),
                        c.oneAddonTokenOutfitOwners)
            + gradeText(qsTrId("outfitmemorial_tokenoutfit_baseoutfit")
                        .arg(price(c.baseTokenOutfitSilverToken)).arg(price(c.baseTokenOutfitGoldToken)), c.baseTokenOutfitOwners)
    }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        Row {
            spacing: 2
            ZarnoButton {
                objectName: "goldenTab"
                text: qsTrId("outfitmemorial_tab_goldenoutfit")
                checkable: true
                // One tab is on: a click on it keeps it on.
                autoExclusive: true
                checked: !dialog.tokenTab
                onClicked: dialog.tokenTab = false
            }
            ZarnoButton {
                objectName: "tokenTab"
                text: qsTrId("outfitmemorial_tab_tokenoutfit")
                checkable: true
                autoExclusive: true
                checked: dialog.tokenTab
                onClicked: dialog.tokenTab = true
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 260
            color: ZarnoStyle.captionBackgroundColor
            border.color: ZarnoStyle.dialogBorderColor
            Flickable {
                id: flick
                anchors { fill: parent; margins: 3 }
                clip: true
                contentHeight: memorialText.paintedHeight
                ZarnoTextArea {
                    id: memorialText
                    objectName: "memorialText"
                    width: flick.width
                    padding: 0
                    leftPadding: 0
                    readOnly: true
                    wrapMode: TextEdit.Wrap
                    text: dialog.tokenTab ? dialog.tokenText() : dialog.goldenText()
                }
            }
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        ZarnoButton {
            objectName: "closeButton"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("close")
            onClicked: dialog.close()
        }
    }
}
