import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The exaltation forge: four tabs, the page of the active tab, the player's gold and forge balances and a close
// button. Escape closes the forge like the button.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property var balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                    ? storeAndResourceBalanceHelper : null
    readonly property var tabs: [
        { tab: ExaltationForgeDialogController.Fusion, caption: qsTrId("exaltation_forge_fusion_tab_caption"),
          icon: "/images/icon-fusion.png", page: "qrc:/qml/ExaltationForgeFusionPage.qml" },
        { tab: ExaltationForgeDialogController.Transfer, caption: qsTrId("exaltation_forge_transfer_tab_caption"),
          icon: "/images/icon-transfer.png", page: "qrc:/qml/ExaltationForgeTransferPage.qml" },
        { tab: ExaltationForgeDialogController.Conversion, caption: qsTrId("exaltation_forge_conversion_tab_caption"),
          icon: "/images/icon-conversion.png", page: "qrc:/qml/ExaltationForgeConversionPage.qml" },
        { tab: ExaltationForgeDialogController.History, caption: qsTrId("history"),
          icon: "/images/icon-history.png", page: "qrc:/qml/ExaltationForgeHistoryPage.qml" }
    ]

    width: 500
    caption: qsTrId("exaltation_forge_dialog_caption")
    onCancelPressedFunction: close
    onReturnPressedFunction: ignoreReturn

    function close() { if (controller) controller.requestClose() }
    function ignoreReturn() { }
    function pageUrl(tab) {
        for (var i = 0; i < tabs.length; ++i) {
            if (tabs[i].tab === tab)
                return tabs[i].page
        }
        return ""
    }
    function pageController(tab) {
        if (!controller)
            return null
        switch (tab) {
        case ExaltationForgeDialogController.Fusion: return controller.fusionController
        case ExaltationForgeDialogController.Transfer: return controller.transferController
        case ExaltationForgeDialogController.Conversion: return controller.conversionController
        case ExaltationForgeDialogController.History: return controller.historyController
        }
        return null
    }
    // The old page lets go of its controller before the next page is loaded.
    function showTab() {
        if (pageLoader.item)
            pageLoader.item.controller = null
        pageLoader.source = pageUrl(controller ? controller.dialogTab : 0)
    }

    Connections {
        target: dialog.controller
        function onDialogTabChanged() { dialog.showTab() }
    }
    onControllerChanged: showTab()

    component BalanceView: Row {
        property string name: ""
        property int typeId: 0
        property string amount: ""
        objectName: name
        spacing: ZarnoStyle.marginRelated
        SingleObjecAppearanceInstanceRenderer {
            width: 16
            height: 16
            smoothTextureFiltering: dialog.controller ? dialog.controller.smoothTextureFiltering : false
            typeid: parent.typeId
            cumulativeCount: 100
        }
        ZarnoText {
            anchors.verticalCenter: parent.verticalCenter
            text: parent.amount
            textFormat: Text.PlainText
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        Row {
            objectName: "tabBar"
            spacing: 2
            Repeater {
                model: dialog.tabs
                delegate: Rectangle {
                    objectName: "tab" + index
                    readonly property bool active: dialog.controller !== null
                                                   && dialog.controller.dialogTab === modelData.tab
                    width: (dialog.width - 2 * ZarnoStyle.marginRelated - 6) / 4
                    height: 24
                    color: active ? ZarnoStyle.dialogBackgroundColor : ZarnoStyle.captionBackgroundColor
                    border.color: ZarnoStyle.dialogBorderColor
                    Row {
                        anchors.centerIn: parent
                        spacing: ZarnoStyle.marginRelated
                        Image { source: modelData.icon; width: 20; height: 20 }
                        ZarnoTabCaption {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.caption
                            color: active ? ZarnoStyle.captionTextColor : ZarnoStyle.textColor
                        }
                    }
                    ZarnoTabMouseArea {
                        id: tabMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: if (dialog.controller) dialog.controller.requestTabSwitch(modelData.tab)
                        Tooltip {
                            anchors.fill: parent
                            text: modelData.caption
                        }
                    }
                }
            }
        }

        Loader {
            id: pageLoader
            objectName: "pageLoader"
            Layout.fillWidth: true
            Layout.preferredHeight: 313
            onLoaded: {
                if (item.readOnlyMode !== undefined)
                    item.readOnlyMode = Qt.binding(function() { return dialog.controller ? dialog.controller.readOnlyMode : true })
                if (item.smoothTextureFiltering !== undefined)
                    item.smoothTextureFiltering = Qt.binding(function() {
                        return dialog.controller ? dialog.controller.smoothTextureFiltering : false })
                item.controller = dialog.pageController(dialog.controller ? dialog.controller.dialogTab : 0)
            }
        }

        ZarnoHorizontalSeparator { Layout.fillWidth: true }

        RowLayout {
            Layout.fillWidth: true
            spacing: ZarnoStyle.marginUnrelated
            BalanceView {
                name: "GoldCoin"
                typeId: ZarnoStyle.goldCoinId
                amount: dialog.balances ? TextHelper.formatNumberWithThousandSeparators(dialog.balances.totalGoldBalance) : "0"
            }
            BalanceView {
                name: "Dust"
                typeId: ZarnoStyle.exaltedDustId
                amount: dialog.balances ? dialog.balances.exaltedDustBalance + "/" + dialog.balances.exaltedDustMaximum
                                        : "0/0"
            }
            BalanceView {
                name: "Slivers"
                typeId: ZarnoStyle.exaltedslivertId
                amount: dialog.balances ? TextHelper.formatNumberWithThousandSeparators(dialog.balances.exaltedSliversCount) : "0"
            }
            BalanceView {
                name: "ExaltedCore"
                typeId: ZarnoStyle.exaltedCoreId
                amount: dialog.balances ? TextHelper.formatNumberWithThousandSeparators(dialog.balances.exaltedCoreCount) : "0"
            }
            Item { Layout.fillWidth: true }
            ZarnoButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: dialog.close()
            }
        }
    }
}
