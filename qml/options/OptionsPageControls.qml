import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The controls page: mouse scheme, keyboard delay, rotation keys and dragging stacks.
ZarnoOptionsPage {
    id: page
    optionsSet: controller ? controller.controlsOptions : null

    Row {
        spacing: ZarnoStyle.marginRelated
        ZarnoComboBox {
            objectName: "controlSchemeIndex"
            text: qsTrId("optionsmenu_mouse_preset")
            helpText: qsTrId("optionsmenu_mouse_preset_help")
            model: page.optionsSet ? page.optionsSet.controlSchemeListModel : []
            target: page.optionsSet
            propertyName: "controlSchemeIndex"
        }
        ZarnoComboBox {
            objectName: "lootSchemeIndex"
            // Beside the scheme box, not beside its label above it.
            anchors.bottom: parent.bottom
            visible: !page.optionsSet || page.optionsSet.controlSchemeIndex === 0
            model: page.optionsSet ? page.optionsSet.lootSchemeListModel : []
            target: page.optionsSet
            propertyName: "lootSchemeIndex"
        }
    }
    ZarnoFrame {
        ZarnoCheckBox {
            objectName: "useDefaultKeyboardDelay"
            target: page.optionsSet
            propertyName: "useDefaultKeyboardDelay"
            text: qsTrId("optionsmenu_use_default_keyboarddelay").arg(page.optionsSet ? page.optionsSet.defaultKeyboardDelayMillis : 250)
            helpText: qsTrId("optionsmenu_keyboarddelay_tooltip")
        }
        ZarnoSlider {
            objectName: "keyboardDelayMillis"
            target: page.optionsSet
            propertyName: "keyboardDelayMillis"
            text: qsTrId("optionsmenu_keyboarddelay")
            unit: "ms"
            from: 0
            to: 1000
            enabled: !(!!page.optionsSet && page.optionsSet.useDefaultKeyboardDelay)
        }
        ZarnoText {
            objectName: "keyboardDelayWarning"
            readonly property bool critical: page.optionsSet && page.optionsSet.keyboardDelayMillis < 50
            text: "?"
            color: critical ? "red" : "orange"
            // A help mark: it answers at once, as the house help mark does.
            Tooltip {
                anchors.fill: parent
                text: parent.critical ? qsTrId("optionsmenu_use_keyboarddelay_critical")
                                      : qsTrId("optionsmenu_use_keyboarddelay_warning")
                delayInMs: ZarnoStyle.guiHelpTooltipDelayInMs
                maxWidth: ZarnoStyle.restrictedTooltipWidth
            }
        }
    }
    ZarnoFrame {
        helpText: qsTrId("optionsmenu_keys_for_rotation_tooltip")
        ZarnoText { text: qsTrId("optionsmenu_keys_for_rotation_caption") }
        ZarnoCheckBox {
            objectName: "rotateWithCtrl"
            target: page.optionsSet
            propertyName: "rotateWithCtrl"
            text: qsTrId("optionsmenu_rotation_key_ctrl")
        }
        ZarnoCheckBox {
            objectName: "rotateWithShift"
            target: page.optionsSet
            propertyName: "rotateWithShift"
            text: qsTrId("optionsmenu_rotation_key_shift")
        }
        ZarnoCheckBox {
            objectName: "rotateWithAlt"
            target: page.optionsSet
            propertyName: "rotateWithAlt"
            text: qsTrId("optionsmenu_rotation_key_alt")
        }
    }
    ZarnoMenuOptionCheckBox {
        objectName: "ctrlToDragStacks"
        target: page.optionsSet
        propertyName: "ctrlToDragStacks"
        text: qsTrId("optionsmenu_drag_and_drop_default_action_is_ask_for_amount")
        helpText: qsTrId("optionsmenu_drag_and_drop_default_action_is_ask_for_amount_help")
    }
}
