import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// The options dialog: the categories on the left, the page of the chosen one on the right, OK, Apply and Cancel.
ZarnoDialogFrameWithCaption {
    id: dialog

    property var controller: null
    readonly property int category: controller ? controller.dialogCategory : OptionsMenuDialogController.NoCategoryInitialState
    readonly property bool advanced: controller ? controller.showAdvancedOptions : false

    function pageDocument(category) {
        switch (category) {
        case OptionsMenuDialogController.Basic: return "qrc:/qml/OptionsPageBasic.qml"
        case OptionsMenuDialogController.Controls: return "qrc:/qml/OptionsPageControls.qml"
        case OptionsMenuDialogController.DefaultHotkeys:
        case OptionsMenuDialogController.ActionButtonsHotkeys:
        case OptionsMenuDialogController.CustomHotkeys: return "qrc:/qml/OptionsPageHotkeys.qml"
        case OptionsMenuDialogController.Interface: return "qrc:/qml/OptionsPageInterface.qml"
        case OptionsMenuDialogController.HUD: return "qrc:/qml/OptionsPageHud.qml"
        case OptionsMenuDialogController.Console: return "qrc:/qml/OptionsPageConsole.qml"
        case OptionsMenuDialogController.GameWindow: return "qrc:/qml/OptionsPageGameWindow.qml"
        case OptionsMenuDialogController.ActionBars: return "qrc:/qml/OptionsPageActionBars.qml"
        case OptionsMenuDialogController.Graphics: return "qrc:/qml/OptionsPageGraphics.qml"
        case OptionsMenuDialogController.Effects: return "qrc:/qml/OptionsPageEffects.qml"
        case OptionsMenuDialogController.Misc: return "qrc:/qml/OptionsPageMisc.qml"
        case OptionsMenuDialogController.Gameplay: return "qrc:/qml/OptionsPageGameplay.qml"
        case OptionsMenuDialogController.Help: return "qrc:/qml/OptionsPageHelp.qml"
        case OptionsMenuDialogController.Screenshots: return "qrc:/qml/OptionsPageScreenshots.qml"
        case OptionsMenuDialogController.ButtonBar: return "qrc:/qml/OptionsPageButtonBar.qml"
        case OptionsMenuDialogController.Sound: return "qrc:/qml/OptionsPageSound.qml"
        case OptionsMenuDialogController.BattleSounds: return "qrc:/qml/OptionsPageBattleSounds.qml"
        case OptionsMenuDialogController.UISounds: return "qrc:/qml/OptionsPageUISounds.qml"
        default: return ""
        }
    }

    // Each group is one frame of entries: [category, text identifier].
    readonly property var basicGroups: [
        [[OptionsMenuDialogController.Basic, "optionsmenu_basic_options"]],
        [[OptionsMenuDialogController.DefaultHotkeys, "optionsmenu_default_hotkeys_basic_name"]],
        [[OptionsMenuDialogController.ButtonBar, "optionsmenu_button_bar"]],
        [[OptionsMenuDialogController.Help, "optionsmenu_help"]]
    ]
    readonly property var advancedGroups: [
        [[OptionsMenuDialogController.Controls, "optionsmenu_controls"],
         [OptionsMenuDialogController.DefaultHotkeys, "optionsmenu_default_hotkeys"],
         [OptionsMenuDialogController.ActionButtonsHotkeys, "optionsmenu_action_buttons_hotkeys"],
         [OptionsMenuDialogController.CustomHotkeys, "optionsmenu_individual_hotkeys"]],
        [[OptionsMenuDialogController.Interface, "optionsmenu_interface"],
         [OptionsMenuDialogController.HUD, "optionsmenu_hud"],
         [OptionsMenuDialogController.Console, "optionsmenu_console"],
         [OptionsMenuDialogController.GameWindow, "optionsmenu_game_window"],
         [OptionsMenuDialogController.ActionBars, "optionsmenu_action_bars"],
         [OptionsMenuDialogController.ButtonBar, "optionsmenu_button_bar"]],
        [[OptionsMenuDialogController.Graphics, "optionsmenu_graphics"],
         [OptionsMenuDialogController.Effects, "optionsmenu_effects"]],
        [[OptionsMenuDialogController.Sound, "optionsmenu_sound"],
         [OptionsMenuDialogController.BattleSounds, "optionsmenu_battle_sounds"],
         [OptionsMenuDialogController.UISounds, "optionsmenu_ui_sounds"]],
        [[OptionsMenuDialogController.Misc, "optionsmenu_misc"],
         [OptionsMenuDialogController.Gameplay, "optionsmenu_gameplay"],
         [OptionsMenuDialogController.Screenshots, "optionsmenu_screenshots"],
         [OptionsMenuDialogController.Help, "optionsmenu_help"]]
    ]

    caption: qsTrId("options")
    width: 685
    height: 442 + ZarnoStyle.captionHeight + buttonRow.height + 3 * ZarnoStyle.marginUnrelated
    anchors.centerIn: parent
    focus: true

    Keys.onEscapePressed: DialogKeys.answer(event, function() { if (controller) controller.cancelButtonClicked() })

    Column {
        id: menu
        objectName: "categoryMenu"
        anchors { left: parent.left; top: parent.top }
        width: 160
        spacing: ZarnoStyle.marginRelated

        Repeater {
            model: dialog.advanced ? dialog.advancedGroups : dialog.basicGroups
            delegate: Rectangle {
                width: menu.width
                height: groupColumn.implicitHeight + 4
                color: "transparent"
                border.color: ZarnoStyle.dialogBorderColor
                Column {
                    id: groupColumn
                    anchors { fill: parent; margins: 2 }
                    Repeater {
                        model: modelData
                        delegate: Item {
                            objectName: "category_" + modelData[0]
                            width: groupColumn.width
                            height: 18
                            // The highlight comes and goes rather than the row's colour turning transparent: a row
                            // that was chosen once was then drawn black on the scene graph.
                            Rectangle {
                                objectName: "categoryHighlight"
                                anchors.fill: parent
                                visible: modelData[0] === dialog.category
                                color: ZarnoStyle.selectionBackgroundColor
                            }
                            ZarnoText {
                                anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
                                text: qsTrId(modelData[1])
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: if (dialog.controller) dialog.controller.setDialogCategory(modelData[0])
                            }
                        }
                    }
                }
            }
        }
    }

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        anchors { left: menu.right; right: parent.right; top: parent.top; leftMargin: ZarnoStyle.marginUnrelated }
        height: 442
        source: dialog.pageDocument(dialog.category)
        onLoaded: item.controller = Qt.binding(function() { return dialog.controller })
    }

    RowLayout {
        id: buttonRow
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        spacing: ZarnoStyle.marginRelated
        ZarnoCheckBox {
            id: advancedCheckBox
            objectName: "advancedCheckBox"
            text: qsTrId("optionsmenu_show_advanced_options")
            checked: dialog.advanced
            onToggled: {
                if (dialog.controller) dialog.controller.setShowAdvancedOptions(checked)
                checked = Qt.binding(function() { return dialog.advanced })
            }
            contentItem: Text {
                text: advancedCheckBox.text
                color: ZarnoStyle.textColor
                font.pixelSize: ZarnoStyle.fontPixelSize
                font.family: "Verdana"
                leftPadding: advancedCheckBox.indicator.width + advancedCheckBox.spacing
                verticalAlignment: Text.AlignVCenter
            }
        }
        // The buttons stand at the right edge of the frame, whatever the box's words take.
        Item { Layout.fillWidth: true; height: 1 }
        DialogTextButton {
            objectName: "okButton"; text: qsTrId("ok")
            onClicked: if (dialog.controller) dialog.controller.okButtonClicked()
        }
        DialogTextButton {
            objectName: "applyButton"; text: qsTrId("apply")
            onClicked: if (dialog.controller) dialog.controller.applyButtonClicked()
        }
        DialogTextButton {
            objectName: "cancelButton"; text: qsTrId("cancel")
            onClicked: if (dialog.controller) dialog.controller.cancelButtonClicked()
        }
    }
}
