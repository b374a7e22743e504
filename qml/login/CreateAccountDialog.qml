import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtWebEngine 1.10
import QtWebChannel 1.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// The account-creation form, the world selection and the interactive reCAPTCHA challenge. An invisible second web
// view runs the score page whose token goes with the create request. The controller checks every field with the
// service; this view only waits for the player to stop typing before it asks.
ZarnoDialog {
    id: dialog

    property var controller: null
    property int accountCreationStage: 0
    property bool showPasswordAsPlainText: false
    property var mostRecentlySelectedWorld: null
    property bool recaptchaV2ViewAvailable: false
    property bool recaptchaV3ViewAvailable: false
    property bool startButtonProcessing: false
    // The pointer is over a link of the form.
    property bool pointerOverLink: false
    readonly property bool capsLock: controller ? controller.capsLock : false
    readonly property bool startPlayingProcessing: startButtonProcessing
        || (controller ? controller.asyncStartPlayingInProgress : false)
    readonly property bool showRecaptchaV2: controller ? controller.showRecaptchaV2 : false
    readonly property bool isWorldSelected: controller ? controller.selectedWorld !== "" : false
    readonly property bool showPasswordRules: controller !== null && controller.passwordCriteria.length > 0
        && accountCreationStage === 0 && passwordField.activeFocus && passwordField.text !== ""
    readonly property string currentDisplay: showRecaptchaV2 ? "RecaptchaV2"
        : (accountCreationStage === 0 ? "FillForm" : "SelectWorld")

    // A line of the form: its label, field, mark and buttons share one vertical centre, as fields and radio buttons
    // are taller than the words beside them.
    component FormRow: RowLayout { spacing: ZarnoStyle.marginRelated }

    // The eye at the right end of both password fields: it shows or hides the two passwords together.
    component ShowPasswordButton: ZarnoIconButton {
        anchors.right: parent.right
        height: parent.height
        width: 24
        checkable: true
        checked: dialog.showPasswordAsPlainText
        iconSource: "/images/icon-viewers.png"
        tooltip: checked ? qsTrId("create_account_dialog_password_hide_tooltip")
                         : qsTrId("create_account_dialog_password_show_tooltip")
        onToggled: dialog.showPasswordAsPlainText = checked
    }

    // The links of the terms and of the challenge notice show the pointing hand while the pointer is over them; a
    // dialog that closes under the pointer gives it back.
    function setPointingHand(enabled) {
        pointerOverLink = enabled
        if (typeof zarnoMouseCursorController !== "undefined" && zarnoMouseCursorController)
            zarnoMouseCursorController.setPointingHand(enabled)
    }
    Component.onDestruction: if (pointerOverLink) setPointingHand(false)
    function markImage(valid) { return valid ? "qrc:/images/icon-yes.png" : "qrc:/images/icon-no.png" }
    function criterionTextId(key) { return "create_account_dialog_password_criterion_" + key.toLowerCase() }
    function goBackFromWorldSelection() {
        if (controller)
            controller.selectedWorld = mostRecentlySelectedWorld === null ? "" : mostRecentlySelectedWorld
        accountCreationStage = 0
    }
    function cancelPressed() {
        if (accountCreationStage === 1)
            goBackFromWorldSelection()
        else if (controller)
            controller.cancel()
    }
    function enterWorldSelection() {
        if (startPlayingProcessing)
            return
        mostRecentlySelectedWorld = controller.selectedWorld
        accountCreationStage = 1
        worldTable.selectSelectedWorld()
    }
    function startPlaying() {
        startButtonProcessing = true
        if (controller.asyncOperationInProgress)
            return
        if (controller.recaptchaDisabled) {
            controller.startPlaying(null, null)
            startButtonProcessing = false
        } else if (recaptchaV3ViewAvailable) {
            recaptchaV3View.runJavaScript("(function(){ return window.v3Token })()", function(token) {
                controller.startPlaying(null, token)
                dialog.startButtonProcessing = false
            })
            recaptchaV3View.runJavaScript("execCreateAccount()")
        }
    }

    caption: qsTrId("create_account_dialog_caption")
    width: 510
    movable: false
    initialFocusItem: emailField
    onCancelPressedFunction: cancelPressed

    Column {
        id: content
        x: ZarnoStyle.marginUnrelated
        width: dialog.width - 2 * ZarnoStyle.marginUnrelated - 2 * ZarnoStyle.marginRelated
        spacing: ZarnoStyle.marginRelated

        Row {
            objectName: "banner"
            visible: dialog.currentDisplay !== "RecaptchaV2"
            Image { source: "qrc:/images/bannerleft.png" }
            Image {
                source: controller && controller.accountDataValid ? "qrc:/images/banneraccountdatavalid.png"
                                                                  : "qrc:/images/banneraccountdatainvalid.png"
            }
            Image {
                source: controller && controller.allDataValid ? "qrc:/images/banneralldatavalid.png"
                                                              : "qrc:/images/banneralldatainvalid.png"
            }
            Image {
                source: controller && controller.characterDataValid ? "qrc:/images/bannercharacterdatavalid.png"
                                                                    : "qrc:/images/bannercharacterdatainvalid.png"
            }
            Image { source: "qrc:/images/bannerright.png" }
        }

        // The form, one form row a line.
        Column {
            objectName: "fillForm"
            visible: dialog.currentDisplay === "FillForm"
            width: parent.width
            spacing: ZarnoStyle.marginRelated

            ZarnoText { font.bold: true; text: qsTrId("create_account_caption") }
            FormRow {
                ZarnoText {
                    Layout.preferredWidth: ZarnoStyle.lableTextWidth
                    text: qsTrId("email_address")
                }
                ZarnoTextField {
                    id: emailField
                    objectName: "emailField"
                    maximumLength: ZarnoStyle.eMailAdressLength
                    allowSpaces: false
                    readOnly: dialog.startPlayingProcessing
                    text: controller ? controller.accountEmail : ""
                    onTextChanged: if (controller) controller.emailCheckDelay.restart()
                    ZarnoFieldHint {
                        objectName: "emailHint"
                        shown: !!(parent.activeFocus && parent.text !== "" && controller && !controller.eMailDataValid
                                  && dialog.currentDisplay === "FillForm")
                        text: qsTrId("email_address_gui_help_text")
                        useRichText: true
                    }
                }
                Image {
                    objectName: "emailMark"
                    source: dialog.markImage(controller && controller.eMailDataValid)
                }
                // The 500 ms delay (ZarnoStyle.textAsyncValidationDealy) runs on the controller's clock.
                Connections {
                    target: controller ? controller.emailCheckDelay : null
                    function onSettled() { controller.updateAccountEmail(emailField.text) }
                }
            }
            FormRow {
                ZarnoText {
                    Layout.preferredWidth: ZarnoStyle.lableTextWidth
                    text: qsTrId("password")
                }
                ZarnoTextField {
                    id: passwordField
                    objectName: "passwordField"
                    maximumLength: ZarnoStyle.passwordLength
                    echoMode: dialog.showPasswordAsPlainText ? TextInput.Normal : TextInput.Password
                    readOnly: dialog.startPlayingProcessing
                    text: controller ? controller.accountPassword : ""
                    onTextChanged: if (controller) controller.passwordCheckDelay.restart()
                    rightPadding: showButton.width
                    ZarnoFieldHint {
                        objectName: "passwordHint"
                        shown: parent.activeFocus && dialog.capsLock && dialog.currentDisplay === "FillForm"
                        text: qsTrId("caps_lock_warning")
                    }
                    ShowPasswordButton { id: showButton; objectName: "showPasswordButton" }
                }
                Image {
                    objectName: "passwordMark"
                    source: dialog.markImage(controller && controller.passwordValid)
                }
                ZarnoText {
                    text: controller ? controller.passwordStrength : ""
                    color: controller ? controller.passwordStrengthColor : "black"
                }
            }
            FormRow {
                ZarnoText {
                    Layout.preferredWidth: ZarnoStyle.lableTextWidth
                    text: qsTrId("repeat_password")
                }
                ZarnoTextField {
                    id: repeatField
                    objectName: "repeatField"
                    maximumLength: ZarnoStyle.passwordLength
                    echoMode: dialog.showPasswordAsPlainText ? TextInput.Normal : TextInput.Password
                    readOnly: dialog.startPlayingProcessing
                    rightPadding: repeatShowButton.width
                    text: controller ? controller.accountPasswordRepeat : ""
                    onTextChanged: if (controller) controller.passwordCheckDelay.restart()
                    readonly property bool differs: text !== "" && text !== passwordField.text
                    ZarnoFieldHint {
                        objectName: "repeatHint"
                        shown: parent.activeFocus && (dialog.capsLock || parent.differs)
                               && dialog.currentDisplay === "FillForm"
                        text: [dialog.capsLock ? qsTrId("caps_lock_warning") : "",
                            parent.differs ? qsTrId("create_account_dialog_passwords_differ_warning") : ""]
                            .filter(function(part) { return part !== "" }).join("<br><br>")
                        useRichText: true
                    }
                    ShowPasswordButton { id: repeatShowButton; objectName: "showRepeatButton" }
                }
                Image {
                    objectName: "repeatMark"
                    source: dialog.markImage(controller && controller.passwordValid && repeatField.text === passwordField.text)
                }
                Connections {
                    target: controller ? controller.passwordCheckDelay : null
                    function onSettled() { controller.updateAccountPasswords(passwordField.text, repeatField.text) }
                }
            }
            FormRow {
                ZarnoCheckBox {
                    objectName: "termsCheckBox"
                    enabled: !dialog.startPlayingProcessing
                    checked: controller ? controller.termsAndServicesAccepted : false
                    onCheckedChanged: {
                        if (controller && checked !== controller.termsAndServicesAccepted)
                            controller.setTermsAndServicesAccepted(checked)
                    }
                }
                ZarnoText {
                    objectName: "termsText"
                    Layout.preferredWidth: 300
                    wrapMode: Text.Wrap
                    textFormat: Text.RichText
                    text: qsTrId("create_account_dialog_terms_and_services_which_is_long_text")
                    onLinkActivated: if (dialog.controller) dialog.controller.openLink(link)
                    onLinkHovered: dialog.setPointingHand(link !== "")
                }
                Image {
                    source: dialog.markImage(controller && controller.termsAndServicesAccepted)
                }
            }

            ZarnoText { font.bold: true; text: qsTrId("create_account_dialog_create_character_caption") }
            FormRow {
                ZarnoText {
                    Layout.preferredWidth: ZarnoStyle.lableTextWidth
                    text: qsTrId("create_account_dialog_character_name_label")
                }
                ZarnoTextField {
                    id: nameField
                    objectName: "nameField"
                    maximumLength: ZarnoStyle.maxCharacterNameLength
                    allowSpaces: true
                    text: controller ? controller.characterName : ""
                    onTextChanged: if (controller && text !== controller.characterName) controller.nameCheckDelay.restart()
                    // The service names the problem; a name without a translation shows as the service's plain
                    // text, wrapped in a narrow column under the field.
                    ZarnoFieldHint {
                        objectName: "nameHint"
                        shown: !!(parent.activeFocus && controller && controller.characterNameError !== ""
                                  && dialog.currentDisplay === "FillForm")
                        text: controller ? TextHelper.plainTextAsRichText(qsTrId(controller.characterNameError)) : ""
                        maxWidth: ZarnoStyle.characterNameHintWidth
                        useRichText: true
                    }
                }
                Image {
                    objectName: "nameMark"
                    source: dialog.markImage(controller && controller.characterNameValid)
                }
                Connections {
                    target: controller ? controller.nameCheckDelay : null
                    function onSettled() { controller.updateCharacterName(nameField.text) }
                }
                ZarnoButton {
                    objectName: "suggestNameButton"
                    text: qsTrId("create_account_dialog_suggest_create_account_dialog_character_name_label")
                    onClicked: {
                        if (!controller.asyncOperationInProgress && !dialog.startPlayingProcessing)
                            controller.suggestCharacterName()
                    }
                }
            }
            FormRow {
                ZarnoText {
                    Layout.preferredWidth: ZarnoStyle.lableTextWidth
                    text: qsTrId("create_account_dialog_character_sex_label")
                }
                // The two choices take the place of a field, so that the mark stands under the other lines' marks.
                Row {
                    Layout.preferredWidth: Math.max(implicitWidth, ZarnoStyle.textFieldWidth)
                    spacing: ZarnoStyle.marginRelated
                    ZarnoRadioButton {
                        objectName: "maleButton"
                        text: qsTrId("male")
                        enabled: !dialog.startPlayingProcessing
                        checked: controller ? controller.characterSexMale : true
                        onToggled: if (checked) controller.characterSexMale = true
                    }
                    ZarnoRadioButton {
                        objectName: "femaleButton"
                        text: "female"
                        enabled: !dialog.startPlayingProcessing
                        checked: controller ? !controller.characterSexMale : false
                        onToggled: if (checked) controller.characterSexMale = false
                    }
                }
                Image {
                    objectName: "sexMark"
                    source: dialog.markImage(true)
                }
            }
            FormRow {
                ZarnoText {
                    Layout.preferredWidth: ZarnoStyle.lableTextWidth
                    text: qsTrId("create_account_dialog_character_world_label")
                }
                ZarnoText {
                    objectName: "worldText"
                    Layout.preferredWidth: ZarnoStyle.textFieldWidth
                    text: controller ? controller.selectedWorld + " (" + controller.selectedWorldRegion + ")" : ""
                }
                // Follows the selection; an empty world name is no selection.
                Image {
                    objectName: "worldMark"
                    source: dialog.markImage(dialog.isWorldSelected)
                }
                ZarnoButton {
                    objectName: "changeWorldButton"
                    text: qsTrId("create_account_dialog_change_world_label")
                    onClicked: dialog.enterWorldSelection()
                }
            }
            Row {
                spacing: ZarnoStyle.marginRelated
                ZarnoButton {
                    objectName: "alreadyRegisteredButton"
                    text: qsTrId("create_account_dialog_already_registered")
                    onClicked: dialog.cancelPressed()
                }
                Item {
                    width: startButton.width
                    height: startButton.height
                    ZarnoButton {
                        id: startButton
                        objectName: "startButton"
                        buttonColor: "#208020"
                        text: qsTrId("create_account_dialog_start_playing")
                        enabled: controller !== null && controller.allDataValid
                            && (controller.recaptchaDisabled || dialog.recaptchaV3ViewAvailable)
                        onClicked: dialog.startPlaying()
                    }
                    // While the form is complete: one sweep with picture 0 for 5000 ms, then no picture for 30,000 ms.
                    StoreButtonGlow {
                        objectName: "startButtonGlow"
                        anchors.fill: parent
                        running: controller !== null && controller.allDataValid
                        sweeps: 1
                        firstFrameDuration: 5000
                        pauseDuration: 30000
                    }
                }
            }
            ZarnoText {
                width: parent.width
                wrapMode: Text.Wrap
                // Styled, not rich: rich text in the small font draws its links' underline through the words.
                textFormat: Text.StyledText
                objectName: "challengeNotice"
                font.pixelSize: ZarnoStyle.fontPixelSize - 2
                text: qsTrId("create_account_dialog_google_recaptcha_text")
                onLinkActivated: if (dialog.controller) dialog.controller.openLink(link)
                onLinkHovered: dialog.setPointingHand(link !== "")
            }
        }

        // The world selection
        Column {
            objectName: "selectWorld"
            visible: dialog.currentDisplay === "SelectWorld"
            width: parent.width
            spacing: ZarnoStyle.marginRelated

            ZarnoText { font.bold: true; text: qsTrId("create_account_dialog_select_a_game_world") }
            FormRow {
                ZarnoText {
                    text: qsTrId("create_account_dialog_world_region_label")
                }
                ZarnoPlainComboBox {
                    objectName: "regionFilter"
                    model: controller ? controller.worldRegions : []
                    currentIndex: controller ? controller.selectedWorldRegionFilterIndex : 0
                    onActivated: { controller.updateWorldRegionFilter(index); reselectTimer.restart() }
                }
                ZarnoText {
                    text: qsTrId("create_account_dialog_pvp_type_label")
                }
                ZarnoPlainComboBox {
                    objectName: "pvpTypeFilter"
                    model: controller ? controller.worldPvPTypes : []
                    currentIndex: controller ? controller.selectedWorldPvPTypeFilterIndex : 0
                    onActivated: { controller.updateWorldPvPTypeFilter(index); reselectTimer.restart() }
                }
                Timer { id: reselectTimer; interval: 0; onTriggered: worldTable.selectSelectedWorld() }
            }
            Row {
                spacing: ZarnoStyle.marginUnrelated
                ListView {
                    id: worldTable
                    objectName: "worldTable"
                    width: 140
                    height: 200
                    clip: true
                    readonly property var helper: controller ? AbstractItemModelHelper.wrapInHelperProxyModel(controller.worldsModel) : null
                    model: helper
                    currentIndex: -1
                    function selectSelectedWorld() {
                        if (!helper || !controller)
                            return
                        for (var row = 0; row < count; ++row) {
                            if (helper.sourceItemDataByRowIndex(row)["WorldName"] === controller.selectedWorld) {
                                currentIndex = row
                                return
                            }
                        }
                        currentIndex = -1
                    }
                    onModelChanged: selectSelectedWorld()
                    onCountChanged: selectSelectedWorld()
                    Connections {
                        target: controller
                        function onAccountCreationDataChanged() {
                            if (!dialog.isWorldSelected)
                                worldTable.currentIndex = -1
                        }
                    }
                    delegate: Rectangle {
                        width: worldTable.width
                        height: 18
                        color: "transparent"
                        // The highlight comes and goes rather than the colour turning transparent: a row left after being
                        // chosen was drawn black. The chosen world wears the selection colour of the other lists.
                        Rectangle {
                            objectName: "worldHighlight"
                            anchors.fill: parent
                            z: -1
                            visible: parent.ListView.isCurrentItem
                            color: ZarnoStyle.selectionBackgroundColor
                        }
                        // A name wider than the table is cut with an ellipsis and shows in whole while hovered.
                        ZarnoText {
                            width: parent.width
                            elide: Text.ElideRight
                            text: model.WorldName
                            Tooltip { anchors.fill: parent; text: parent.truncated ? parent.text : "" }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                worldTable.currentIndex = index
                                controller.updateSelectedWorld(worldTable.helper.sourceItemDataByRowIndex(index)["WorldName"])
                            }
                        }
                    }
                }
                Column {
                    spacing: ZarnoStyle.marginRelated
                    ZarnoText { font.bold: true; text: controller ? controller.selectedWorld : "" }
                    ZarnoText {
                        visible: !dialog.isWorldSelected
                        text: qsTrId("create_account_dialog_select_a_world_text")
                    }
                    Grid {
                        visible: dialog.isWorldSelected
                        columns: 3
                        spacing: ZarnoStyle.marginRelated
                        verticalItemAlignment: Grid.AlignVCenter
                        ZarnoText {
                            objectName: "playersOnlineLabel"
                            text: qsTrId("create_account_dialog_players_online_label")
                        }
                        ZarnoText { text: controller ? controller.selectedWorldPlayersOnline : "" }
                        Item { width: 1; height: 1 }
                        ZarnoText { text: qsTrId("create_account_dialog_pvp_type_label") }
                        ZarnoText { text: controller ? controller.selectedWorldPvPType : "" }
                        ZarnoHelpIcon { helpText: controller ? controller.selectedWorldPvPTypeHelp : "" }
                        ZarnoText { text: qsTrId("create_account_dialog_world_region_label") }
                        ZarnoText { text: controller ? controller.selectedWorldRegion : "" }
                        Item { width: 1; height: 1 }
                        ZarnoText { text: qsTrId("create_account_dialog_creation_date_label") }
                        ZarnoText { text: controller ? controller.selectedWorldCreationDate : "" }
                        Item { width: 1; height: 1 }
                        ZarnoText { text: qsTrId("create_account_dialog_premium_only_label") }
                        ZarnoText { text: controller ? String(controller.selectedWorldPremiumOnly) : "" }
                        // The grid skips hidden items: the help icon of a premium-only world keeps its cell when
                        // hidden, so the transfer type stays on a row of its own.
                        Item {
                            width: premiumOnlyHelp.width
                            height: premiumOnlyHelp.height
                            ZarnoHelpIcon {
                                id: premiumOnlyHelp
                                objectName: "premiumOnlyHelp"
                                visible: controller ? controller.selectedWorldPremiumOnly : false
                                helpText: qsTrId("create_account_dialog_premium_only_help")
                            }
                        }
                        ZarnoText {
                            objectName: "transferTypeLabel"
                            text: qsTrId("create_account_dialog_transfer_type_label")
                        }
                        ZarnoText {
                            objectName: "transferTypeValue"
                            text: controller ? controller.selectedWorldTransferType : ""
                        }
                        ZarnoHelpIcon { helpText: qsTrId("create_account_dialog_transfer_types_help") }
                    }
                }
            }
            Row {
                spacing: ZarnoStyle.marginRelated
                ZarnoButton { objectName: "backButton"; text: qsTrId("back"); onClicked: dialog.goBackFromWorldSelection() }
                ZarnoButton {
                    objectName: "resetWorldButton"
                    text: qsTrId("create_account_dialog_reset_button_label")
                    onClicked: { controller.resetWorldSelection(); worldTable.selectSelectedWorld() }
                }
                ZarnoButton { objectName: "okButton"; text: qsTrId("ok"); onClicked: dialog.accountCreationStage = 0 }
            }
        }

        // The interactive challenge
        WebEngineView {
            id: recaptchaV2View
            objectName: "recaptchaV2View"
            visible: dialog.currentDisplay === "RecaptchaV2"
            width: 420
            height: visible ? 590 : 0
            url: controller && !controller.recaptchaDisabled && dialog.showRecaptchaV2 ? controller.recaptchaV2ContentUrl : ""
            profile: WebEngineProfile { httpCacheType: WebEngineProfile.NoCache }
            webChannel: WebChannel { id: recaptchaChannel }
            Keys.onEscapePressed: DialogKeys.answer(event, function() { dialog.cancelPressed() })
            onLoadingChanged: {
                if (loadRequest.status === WebEngineView.LoadSucceededStatus) {
                    recaptchaChannel.registerObject("callbackObject", callbackObject)
                    dialog.recaptchaV2ViewAvailable = true
                }
            }
            QtObject {
                id: callbackObject
                WebChannel.id: "callbackObject"
                function imnotarobotCallback(token) {
                    if (dialog.recaptchaV2ViewAvailable)
                        controller.startPlaying(token, null)
                }
            }
        }
    }

    // The score page: no size, shown while the challenge is not.
    WebEngineView {
        id: recaptchaV3View
        objectName: "recaptchaV3View"
        width: 0
        height: 0
        visible: !dialog.showRecaptchaV2
        url: controller && !controller.recaptchaDisabled ? controller.recaptchaV3ContentUrl : ""
        profile: WebEngineProfile { httpCacheType: WebEngineProfile.NoCache }
        onLoadingChanged: {
            if (loadRequest.status === WebEngineView.LoadSucceededStatus) {
                dialog.recaptchaV3ViewAvailable = true
            } else if (loadRequest.status === WebEngineView.LoadFailedStatus) {
                console.log("RecaptchaV3View loading failed. Status:", loadRequest.url, loadRequest.status,
                    loadRequest.errorCode, loadRequest.errorDomain, loadRequest.errorString)
            }
        }
    }

    // The password rules, moved into the window's content item so they may extend beyond the dialog.
    Rectangle {
        id: passwordRules
        objectName: "passwordRules"
        visible: dialog.showPasswordRules
        parent: controller && controller.tooltipContainer ? controller.tooltipContainer : dialog
        width: 220
        height: rulesColumn.implicitHeight + 2 * ZarnoStyle.tooltipBorderMargin
        color: ZarnoStyle.tooltipBackgroundColor
        z: 1000
        function place() {
            var point = dialog.mapToItem(parent, dialog.width - 50, 100)
            x = point.x
            y = point.y
        }
        onVisibleChanged: if (visible) place()
        Connections {
            target: dialog
            function onXChanged() { passwordRules.place() }
            function onYChanged() { passwordRules.place() }
        }
        Column {
            id: rulesColumn
            x: ZarnoStyle.tooltipBorderMargin
            y: ZarnoStyle.tooltipBorderMargin
            spacing: 2
            Text {
                textFormat: Text.RichText
                color: ZarnoStyle.tooltipTextColor
                text: qsTrId("create_account_dialog_password_rules")
            }
            Repeater {
                model: controller ? controller.passwordCriteria : []
                delegate: Row {
                    spacing: 4
                    Image { source: dialog.markImage(modelData.criterionMet) }
                    Text {
                        objectName: "passwordCriterion"
                        color: ZarnoStyle.tooltipTextColor
                        text: qsTrId(dialog.criterionTextId(modelData.criterionKey))
                    }
                }
            }
        }
    }
}
