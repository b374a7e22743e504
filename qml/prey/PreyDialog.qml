import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The prey dialog: the prey creatures and hunting-tasks tabs, the active tab's page, the player's gold, prey
// wildcards (with the way to the store) and, on the hunting-tasks tab, the hunting-task tokens. Tab and Shift+Tab
// cycle the tabs; Escape closes the dialog like the close button.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property var balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                    ? storeAndResourceBalanceHelper : null
    readonly property var tabs: [
        { tab: PreyDialogController.PreyCreatures, caption: qsTrId("prey_preyview_function"),
          icon: "/images/icon-prey-preycreature.png", page: "qrc:/qml/PreyPreyPage.qml" },
        { tab: PreyDialogController.HuntingTasks, caption: qsTrId("prey_huntingtask_function"),
          icon: "/images/icon-prey-preythuntingtask.png", page: "qrc:/qml/PreyHuntingTasksPage.qml" }
    ]
    readonly property int activeTab: controller ? controller.activeTab : PreyDialogController.NoTabInitialState

    width: 698
    caption: qsTrId("prey_caption")
    onCancelPressedFunction: close
    onReturnPressedFunction: ignoreReturn

    function close() { if (controller) controller.requestClose() }
    function ignoreReturn() { }
    function tabIndex(tab) {
        for (var i = 0; i < tabs.length; ++i) {
            if (tabs[i].tab === tab)
                return i
        }
        return -1
    }
    // Steps through the tabs, wrapping around at either end.
    function cycleTab(step) {
        if (!controller)
            return
        var index = tabIndex(activeTab)
        var next = index < 0 ? 0 : (index + step + tabs.length) % tabs.length
        controller.requestTabSwitch(tabs[next].tab)
    }
    // The old page lets go of its controller before the next one is loaded.
    function showTab() {
        if (pageLoader.item)
            pageLoader.item.controller = null
        var index = tabIndex(activeTab)
        pageLoader.source = index < 0 ? "" : tabs[index].page
    }

    Connections {
        target: dialog.controller
        function onActiveTabChanged() { dialog.showTab() }
    }
    onControllerChanged: showTab()

    Shortcut { sequence: "Tab"; onActivated: dialog.cycleTab(1) }
    Shortcut { sequences: ["Shift+Tab", "Backtab"]; onActivated: dialog.cycleTab(-1) }

    component BalanceView: Row {
        property string name: ""
        property alias icon: iconLoader.sourceComponent
        property string amount: ""
        objectName: name
        spacing: ZarnoStyle.marginRelated
        Loader { id: iconLoader; anchors.verticalCenter: parent.verticalCenter }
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
                    readonly property bool active: dialog.activeTab === modelData.tab
                    width: (dialog.width - 2 * ZarnoStyle.marginRelated - 2) / 2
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
                        anchors.fill: parent
                        onClicked: if (dialog.controller) dialog.controller.requestTabSwitch(modelData.tab)
                    }
                }
            }
        }

        Loader {
            id: pageLoader
            objectName: "pageLoader"
            Layout.fillWidth: true
            Layout.preferredHeight: 440
            onLoaded: {
                if (!dialog.controller)
                    return
                item.controller = dialog.activeTab === PreyDialogController.PreyCreatures
                        ? dialog.controller.preyPageController : dialog.controller.huntingTasksPageController
            }
        }

        ZarnoHorizontalSeparator { Layout.fillWidth: true }

        RowLayout {
            Layout.fillWidth: true
            spacing: ZarnoStyle.marginUnrelated
            BalanceView {
                name: "GoldCoin"
                icon: Component {
                    SingleObjecAppearanceInstanceRenderer { width: 16; height: 16; typeid: ZarnoStyle.goldCoinId; cumulativeCount: 100 }
                }
                amount: dialog.balances ? TextHelper.formatNumberWithThousandSeparators(dialog.balances.totalGoldBalance) : "0"
            }
            BalanceView {
                name: "PreyWildcards"
                icon: Component { Image { source: "/images/icon-preywildcard.png"; width: 16; height: 16 } }
                amount: dialog.balances ? TextHelper.formatNumberWithThousandSeparators(dialog.balances.preyWildcards) : "0"
            }
            ZarnoIconButton {
                objectName: "getMorePreyWildcards"
                width: 20
                height: 14
                iconSource: "/images/icon-store-16x10.png"
                tooltip: qsTrId("prey_get_more_prey_wildcards_tooltip")
                onClicked: if (dialog.controller) dialog.controller.getMorePreyWildcardsClicked()
            }
            BalanceView {
                name: "HuntingTaskTokens"
                visible: dialog.activeTab === PreyDialogController.HuntingTasks
                icon: Component { Image { source: "/images/preyhuntingtask-tokens.png"; width: 16; height: 16 } }
                amount: dialog.balances ? TextHelper.formatNumberWithThousandSeparators(dialog.balances.preyHuntingTaskTokens) : "0"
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
