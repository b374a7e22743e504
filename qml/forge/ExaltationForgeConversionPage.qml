import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The Conversion tab: dust into slivers, slivers into an exalted core and dust into a higher dust limit, and the
// hover text of what the pointer is over.
Item {
    id: page

    property var controller: null
    property bool readOnlyMode: true
    // The text of the panel or button under the pointer now; empty off the panels.
    readonly property string hoverText: dustPanel.hoverText || sliversPanel.hoverText || dustLimitPanel.hoverText
    readonly property var balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                    ? storeAndResourceBalanceHelper : null
    readonly property int dustBalance: balances ? balances.exaltedDustBalance : 0
    readonly property int sliverBalance: balances ? balances.exaltedSliversCount : 0
    readonly property bool maximumReached: !controller || controller.maxDustLimitReached

    implicitWidth: 488
    implicitHeight: 313

    function panelHover(text) {
        return readOnlyMode ? text + "\n" + qsTrId("exaltation_forge_readonly_mode_hover_area")
                                 .arg(qsTrId("exaltation_forge_conversion")) : text
    }
    // A panel is read-only in read-only mode and, for the dust limit, at its maximum: its button offers nothing then.
    function buttonHover(panelReadOnly, affordable, text, missing) {
        if (panelReadOnly)
            return qsTrId("exaltation_forge_readonly_mode_hover_button")
        return affordable ? text : missing
    }

    RowLayout {
        id: panels
        width: parent.width
        height: 220
        spacing: ZarnoStyle.marginRelated

        ExaltationForgeConversionPanel {
            id: dustPanel
            objectName: "convertDustPanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            caption: qsTrId("exaltation_forge_conversion_convert_dust")
            sourceTypeId: ZarnoStyle.exaltedDustId
            targetTypeId: ZarnoStyle.exaltedslivertId
            amount: page.controller ? page.controller.convertDustToSliversCost : 0
            balance: page.dustBalance
            readOnly: page.readOnlyMode
            actionText: qsTrId("exaltation_forge_conversion_convert_dust_action")
                        .arg(page.controller ? page.controller.convertDustToSliversResult : 0)
            onClicked: page.controller.convertDust()
            panelText: page.panelHover(qsTrId("exaltation_forge_conversion_convert_dust_panel_hover"))
            buttonText: page.buttonHover(readOnly, affordable,
                qsTrId("exaltation_forge_conversion_convert_dust_button_hover").arg(amount)
                    .arg(page.controller ? page.controller.convertDustToSliversResult : 0),
                qsTrId("exaltation_forge_conversion_convert_dust_button_missing_resources_hover"))
        }
        ExaltationForgeConversionPanel {
            id: sliversPanel
            objectName: "convertSliversPanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            caption: qsTrId("exaltation_forge_conversion_convert_slivers")
            sourceTypeId: ZarnoStyle.exaltedslivertId
            targetTypeId: ZarnoStyle.exaltedCoreId
            amount: page.controller ? page.controller.convertSliversToCoresCost : 0
            balance: page.sliverBalance
            readOnly: page.readOnlyMode
            actionText: qsTrId("exaltation_forge_conversion_convert_slivers_action")
                        .arg(page.controller ? page.controller.convertSliversToCoresResult : 1)
            onClicked: page.controller.convertSlivers()
            panelText: page.panelHover(qsTrId("exaltation_forge_conversion_convert_slivers_panel_hover"))
            buttonText: page.buttonHover(readOnly, affordable,
                qsTrId("exaltation_forge_conversion_convert_slivers_button_hover").arg(amount),
                qsTrId("exaltation_forge_conversion_convert_slivers_button_missing_resources_hover"))
        }
        ExaltationForgeConversionPanel {
            id: dustLimitPanel
            objectName: "increaseDustLimitPanel"
            readonly property int newLimit: page.controller ? page.controller.increaseDustLimitResult : 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            caption: qsTrId("exaltation_forge_conversion_increase_dust_limit")
            sourceTypeId: ZarnoStyle.exaltedDustId
            targetTypeId: ZarnoStyle.exaltedDustId
            wideButton: true
            amount: page.controller ? page.controller.increaseDustLimitCost : 0
            balance: page.dustBalance
            // At the maximum the panel only tells so.
            readOnly: page.readOnlyMode || page.maximumReached
            actionText: page.maximumReached ? qsTrId("exaltation_forge_conversion_increase_dust_limit_maximum_action")
                                            : qsTrId("exaltation_forge_conversion_increase_dust_limit_action")
                                              .arg(newLimit - 1).arg(newLimit)
            onClicked: page.controller.increaseDustLimit()
            panelText: page.panelHover(
                qsTrId("exaltation_forge_conversion_increase_dust_limit_panel_hover").arg(newLimit - 1))
            buttonText: page.buttonHover(readOnly, affordable,
                qsTrId("exaltation_forge_conversion_increase_dust_limit_button_hover").arg(amount).arg(newLimit - 1).arg(newLimit),
                qsTrId("exaltation_forge_conversion_increase_dust_limit_button_missing_resources_hover"))
        }
    }

    Rectangle {
        objectName: "hoverArea"
        anchors { left: parent.left; right: parent.right; top: panels.bottom; bottom: parent.bottom }
        anchors.topMargin: ZarnoStyle.marginRelated
        color: "#202020"
        border.color: ZarnoStyle.dialogBorderColor
        clip: true
        ZarnoText {
            anchors.fill: parent
            anchors.margins: ZarnoStyle.marginRelated
            wrapMode: Text.Wrap
            text: page.hoverText
        }
    }
}
