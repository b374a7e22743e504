import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The skill-wheel dialog: the wheel and gem atelier tabs, the page of the active tab, and a row with the store
// button, the gold, the copy button, the current preset and, for the local player's real wheel, OK, Apply and
// Reset, then Cancel or Close. Return applies and closes for the local player; Escape closes.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property var wheelPage: controller ? controller.wheelPageController : null
    readonly property var balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                    ? storeAndResourceBalanceHelper : null
    readonly property bool localPlayer: wheelPage !== null && wheelPage.isLocalPlayer
    readonly property bool preview: wheelPage !== null && wheelPage.isPreview
    readonly property bool ownRealWheel: localPlayer && !preview
    readonly property bool premium: controller !== null && controller.isPremium
    readonly property bool wheelDirty: wheelPage !== null && wheelPage.isWheelDirty
    readonly property var tabs: [
        { tab: SkillWheelDialogController.Wheel, caption: qsTrId("skill_wheel_dialog_caption"),
          icon: "/images/icon-skillwheel-large.png", page: "qrc:/qml/SkillWheelPage.qml" },
        { tab: SkillWheelDialogController.GemAtelier, caption: qsTrId("skill_wheel_dialog_gem_atelier_tab_caption"),
          icon: "/images/skillwheel/icon-gematelier.png", page: "qrc:/qml/SkillWheelGemAtelierPage.qml" }
    ]

    width: 1000
    captionTextFormat: Text.PlainText
    caption: {
        var text = qsTrId("skill_wheel_dialog_caption")
        if (wheelPage !== null && !localPlayer && wheelPage.playerName !== "")
            return qsTrId("skill_wheel_dialog_caption_name_prefix").arg(wheelPage.playerName) + text
        if (localPlayer && preview)
            return text + qsTrId("skill_wheel_dialog_caption_preview_postfix")
        return text
    }
    onCancelPressedFunction: close
    onReturnPressedFunction: okIfOwnWheel

    function close() { if (controller) controller.requestClose() }
    function okIfOwnWheel() { if (controller && ownRealWheel) controller.onOkClicked() }
    function applyIfOwnWheel() { if (controller && ownRealWheel) controller.onApplyClicked() }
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
        if (tab === SkillWheelDialogController.Wheel)
            return controller.wheelPageController
        if (tab === SkillWheelDialogController.GemAtelier)
            return controller.gemAtelierPageController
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
                    // Another character's gems are not shown.
                    readonly property bool available: modelData.tab !== SkillWheelDialogController.GemAtelier
                                                      || dialog.localPlayer
                    width: 180
                    height: 24
                    color: active ? ZarnoStyle.dialogBackgroundColor : ZarnoStyle.captionBackgroundColor
                    border.color: ZarnoStyle.dialogBorderColor
                    opacity: available ? 1 : 0.5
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
                        onClicked: if (dialog.controller && parent.available) dialog.controller.requestTabSwitch(modelData.tab)
                        Tooltip {
                            anchors.fill: parent
                            text: parent.parent.available
                                  ? modelData.caption
                                  : qsTrId("skill_wheel_dialog_no_gem_atelier_tooltip")
                        }
                    }
                }
            }
        }

        Loader {
            id: pageLoader
            objectName: "pageLoader"
            Layout.fillWidth: true
            Layout.preferredHeight: 522
            onLoaded: {
                if (item.isPremium !== undefined)
                    item.isPremium = Qt.binding(function() { return dialog.premium })
                if (item.applyRequested !== undefined)
                    item.applyRequested.connect(dialog.applyIfOwnWheel)
                item.controller = dialog.pageController(dialog.controller ? dialog.controller.dialogTab : 0)
            }
        }

        ZarnoHorizontalSeparator { Layout.fillWidth: true }

        RowLayout {
            objectName: "buttonRow"
            Layout.fillWidth: true
            spacing: ZarnoStyle.marginRelated

            ZarnoIconButton {
                objectName: "storeButton"
                visible: dialog.localPlayer && !dialog.premium
                sourceUp: "/images/button-store-small-up.png"
                sourceDown: "/images/button-store-small-down.png"
                tooltipText: qsTrId("get_premium")
                onClicked: dialog.controller.getPremiumClicked()
            }
            Image { source: "/images/icon-goldcoin.png"; width: 12; height: 12 }
            ZarnoText {
                objectName: "goldBalance"
                text: TextHelper.formatNumberWithThousandSeparators(dialog.balances ? dialog.balances.totalGoldBalance : 0)
            }
            ZarnoIconButton {
                objectName: "copyButton"
                iconSource: "/images/skillwheel/icon-copy-to-clipboard.png"
                tooltipText: qsTrId("skill_wheel_dialog_copy_exportstring_to_clipboard_tooltip")
                onClicked: dialog.controller.requestCopyExportCodeToClipboarClicked()
            }
            ZarnoText {
                objectName: "currentPreset"
                visible: dialog.wheelPage !== null && dialog.wheelPage.currentPresetName !== ""
                textFormat: Text.PlainText
                text: qsTrId("skill_wheel_dialog_current_preset") + " "
                      + (dialog.wheelPage ? dialog.wheelPage.currentPresetName : "")
            }
            Item { Layout.fillWidth: true }
            ZarnoButton {
                objectName: "okButton"
                visible: dialog.ownRealWheel
                text: qsTrId("ok")
                enabled: dialog.wheelDirty
                tooltip: enabled ? "" : qsTrId("skill_wheel_dialog_no_changes")
                onClicked: dialog.controller.onOkClicked()
            }
            ZarnoButton {
                objectName: "applyButton"
                visible: dialog.ownRealWheel
                text: qsTrId("apply")
                enabled: dialog.wheelDirty
                tooltip: enabled ? qsTrId("skill_wheel_dialog_save_preset_tooltip") : qsTrId("skill_wheel_dialog_no_changes")
                onClicked: dialog.controller.onApplyClicked()
            }
            ZarnoButton {
                objectName: "resetButton"
                visible: dialog.ownRealWheel
                text: qsTrId("reset")
                enabled: dialog.wheelPage !== null && dialog.wheelPage.canBeDecreased
                tooltip: enabled ? "" : (dialog.localPlayer && !dialog.premium
                                         ? qsTrId("skill_wheel_dialog_no_change_because_no_premium")
                                         : qsTrId("skill_wheel_dialog_why_no_reduction"))
                onClicked: dialog.controller.onResetClicked()
            }
            ZarnoButton {
                objectName: "closeButton"
                text: dialog.wheelDirty ? qsTrId("cancel") : qsTrId("close")
                onClicked: dialog.close()
            }
        }
    }
}
