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
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            style: Text.Outline
                            styleColor: "black"
                            font.family: "Verdana"
                            font.pixelSize: ZarnoStyle.fontPixelSize
                            font.bold: true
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
            ZarnoCurrentBalanceView { objectName: "GoldCoin"; balanceType: "GoldCoin" }
            ZarnoCurrentBalanceView { objectName: "PreyWildcards"; balanceType: "PreyWildcards" }
            ZarnoIconButton {
                objectName: "getMorePreyWildcards"
                width: 20
                height: 14
                iconSource: "/images/icon-store-16x10.png"
                tooltip: qsTrId("prey_get_more_prey_wildcards_tooltip")
                onClicked: if (dialog.controller) dialog.controller.getMorePreyWildcardsClicked()
            }
            ZarnoCurrentBalanceView {
                objectName: "HuntingTaskTokens"
                visible: dialog.activeTab === PreyDialogController.HuntingTasks
                balanceType: "PreyHuntingTaskTokens"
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
