import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// The account search tab: a character name in, the account behind it out, with its characters and the invite and
// blacklist buttons; or a found character's details. Everything about the account comes from the server and is
// shown as plain text.
Item {
    id: page

    property var controller: null
    property Item initialFocusItem: searchField

    implicitWidth: 733
    implicitHeight: 420
    readonly property bool loading: controller ? controller.showLoadingComponent : false
    readonly property bool canSearch: !loading && searchField.text.length >= 2
    readonly property var characterList: controller ? controller.accountCharacterList : null
    readonly property var badgeList: controller ? controller.accountBadgeList : null
    readonly property bool buttonsEnabled: controller ? (!controller.disableButtonsAfterClick && !controller.showLoadingComponent
        && !controller.showEmptyTab && !controller.showNoResultsFound && !controller.isFriendOrInvited
        && !controller.isOnBlacklist && controller.hasMainCharacter) : false
    // The VIP list's online and offline colours.
    readonly property color onlineColor: ZarnoStyle.textStyles["VipOnline"].color
    readonly property color offlineColor: ZarnoStyle.textStyles["VipOffline"].color

    // The character the player picked; every search brings a new list.
    KeyedChoice {
        id: chosenCharacter
        model: characterTable.model
        keyRoles: ["characterID"]
        view: characterTable
    }

    function search() {
        if (canSearch && controller)
            controller.onClickedSearchForCharacter(searchField.text)
    }

    Loader {
        anchors.fill: parent
        active: page.controller ? page.controller.showCharacterInfo : false
        visible: active
        source: "qrc:/qml/CharacterInfoDialog.qml"
        onLoaded: item.controller = Qt.binding(function() {
            return page.controller ? page.controller.characterInfoDialogController : null })
    }

    Column {
        anchors.fill: parent
        visible: !(page.controller && page.controller.showCharacterInfo)
        spacing: ZarnoStyle.marginRelated
        // The search field has the keyboard whenever the search shows again, also back from a character's details.
        onVisibleChanged: if (visible) searchField.forceActiveFocus()

        Rectangle {
            width: parent.width
            height: 42
            color: ZarnoStyle.captionBackgroundColor
            border.color: ZarnoStyle.dialogBorderColor
            Row {
                anchors.centerIn: parent
                spacing: ZarnoStyle.marginRelated
                ZarnoText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("friends_account_search_search_description")
                }
                ZarnoTextField {
                    id: searchField
                    objectName: "searchField"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200
                    maximumLength: ZarnoStyle.maxCharacterNameLength
                    placeholderText: qsTrId("type_to_search_placeholder")
                    focus: true
                    Keys.onReturnPressed: DialogKeys.answer(event, function() { page.search() })
                    Keys.onEnterPressed: DialogKeys.answer(event, function() { page.search() })
                }
                ZarnoIconButton {
                    objectName: "searchButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 22
                    enabled: page.canSearch
                    iconSource: "/images/icon-search.png"
                    onClicked: page.search()
                }
            }
        }

        // Empty, loading or nothing found.
        Rectangle {
            objectName: "placeholderFrame"
            width: parent.width
            height: parent.height - 42 - ZarnoStyle.marginRelated
            visible: page.controller ? (page.controller.showLoadingComponent || page.controller.showEmptyTab
                                        || page.controller.showNoResultsFound) : true
            color: ZarnoStyle.captionBackgroundColor
            border.color: ZarnoStyle.dialogBorderColor
            Image {
                anchors.centerIn: parent
                visible: page.loading
                source: "/images/dynamic/dynamic-image-loading.png"
            }
            ZarnoText {
                objectName: "placeholderText"
                anchors.centerIn: parent
                width: parent.width - 2 * ZarnoStyle.marginUnrelated
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                visible: !page.loading
                text: page.controller && page.controller.showNoResultsFound ? qsTrId("noresults")
                                                                           : qsTrId("friends_account_search_explanation")
            }
        }

        // The result.
        Column {
            width: parent.width
            visible: page.controller ? !(page.controller.showLoadingComponent || page.controller.showEmptyTab
                                         || page.controller.showNoResultsFound) : false
            spacing: ZarnoStyle.marginRelated

            Rectangle {
                objectName: "accountBox"
                width: parent.width
                height: 66
                visible: page.controller ? page.controller.showAccountInfo : false
                color: "transparent"
                border.color: ZarnoStyle.dialogBorderColor
                Column {
                    x: ZarnoStyle.marginRelated
                    y: ZarnoStyle.marginRelated
                    width: parent.width - 2 * ZarnoStyle.marginRelated
                    spacing: 2
                    Row {
                        spacing: ZarnoStyle.marginUnrelated
                        ZarnoText { text: qsTrId("friends_account_search_onlinestatus") }
                        ZarnoText {
                            text: page.controller && page.controller.isOnline
                                  ? qsTrId("friends_account_search_onlinestatus_online")
                                  : qsTrId("friends_account_search_onlinestatus_offline")
                            color: page.controller && page.controller.isOnline ? page.onlineColor : page.offlineColor
                        }
                        ZarnoText {
                            visible: !(page.controller && page.controller.isOnline)
                            text: qsTrId("friends_account_search_last_game_login")
                        }
                        ZarnoText {
                            visible: !(page.controller && page.controller.isOnline)
                            text: page.controller ? page.controller.lastGameLogin : ""
                        }
                        ZarnoText { text: qsTrId("friends_account_search_accountstatus") }
                        ZarnoText {
                            text: page.controller && page.controller.isPremium
                                  ? qsTrId("friends_account_search_accountstatus_premium")
                                  : qsTrId("friends_account_search_accountstatus_free")
                        }
                        ZarnoText {
                            visible: text !== ""
                            text: page.controller ? page.controller.loyaltyTitle : ""
                            textFormat: Text.PlainText
                        }
                    }
                    ListView {
                        objectName: "badgeRow"
                        width: Math.min(contentWidth, parent.width)
                        height: 34
                        orientation: ListView.Horizontal
                        clip: true
                        spacing: 2
                        boundsBehavior: Flickable.StopAtBounds
                        model: page.badgeList ? page.badgeList.accountBadgesModel : null
                        delegate: Image {
                            width: 32
                            height: 32
                            source: model.badgeIcon
                            MouseArea {
                                id: badgeArea
                                anchors.fill: parent
                                hoverEnabled: true
                                Tooltip {
                                    anchors.fill: parent
                                    text: TextHelper.plainTextAsRichText(model.badgeName)
                                    useRichText: true
                                }
                            }
                        }
                    }
                }
            }

            Row {
                x: 3
                spacing: 3
                ZarnoText { width: 400; font.bold: true; text: qsTrId("friends_account_search_tableview_column_characters") }
                ZarnoText { width: 50; font.bold: true; text: qsTrId("level") }
                ZarnoText { width: 100; font.bold: true; text: qsTrId("vocation") }
                ZarnoText { width: 100; font.bold: true; text: qsTrId("friends_account_search_tableview_column_world") }
            }

            Rectangle {
                width: parent.width
                height: page.height - 42 - 66 - 3 * ZarnoStyle.fontPixelSize - 5 * ZarnoStyle.marginRelated - 24
                color: ZarnoStyle.captionBackgroundColor
                border.color: ZarnoStyle.dialogBorderColor
                ListView {
                    id: characterTable
                    objectName: "characterTable"
                    anchors { fill: parent; margins: 1 }
                    clip: true
                    currentIndex: -1
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ZarnoScrollBar {}
                    model: page.characterList ? page.characterList.accountCharactersModel : null
                    delegate: Rectangle {
                        id: characterRow
                        readonly property var entryKey: chosenCharacter.keyOf(model)
                        readonly property var rowCharacterID: model.characterID
                        width: characterTable.width
                        height: 66
                        color: "transparent"
                        // The highlight comes and goes rather than the colour turning transparent: a row left after being
                        // chosen was drawn black.
                        Rectangle {
                            anchors.fill: parent
                            z: -1
                            visible: chosenCharacter.holds(model)
                            color: ZarnoStyle.selectionBackgroundColor
                        }
                        MouseArea { anchors.fill: parent; onClicked: chosenCharacter.pick(model, index) }
                        Row {
                            x: 2
                            height: parent.height
                            spacing: 3
                            Row {
                                width: 400
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: ZarnoStyle.marginRelated
                                AppearanceInstanceRenderer {
                                    objectName: "characterOutfit"
                                    width: 64
                                    height: 64
                                    animated: true
                                    center: true
                                    shrinkToFit: true
                                    appearanceInstances: [
                                        OutfitAppearanceInstance {
                                            typeid: model.outfitID
                                            headColor: model.headColor
                                            torsoColor: model.torsoColor
                                            legsColor: model.legsColor
                                            detailColor: model.detailColor
                                            firstAddOn: model.addon1
                                            secondAddOn: model.addon2
                                            moving: true
                                        }
                                    ]
                                    MouseArea {
                                        anchors.fill: parent
                                        onClicked: page.controller.openCyclopediaCharacterInfo(characterRow.rowCharacterID)
                                        // Opens once for a double click, which takes the place of the second click.
                                        onDoubleClicked: {}
                                    }
                                }
                                Column {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 400 - 64 - 22 - 2 * ZarnoStyle.marginRelated
                                    Row {
                                        spacing: 4
                                        ZarnoText {
                                            text: model.characterName
                                            textFormat: Text.PlainText
                                            color: model.isOnline ? page.onlineColor : ZarnoStyle.textColor
                                            font.bold: model.isOnline
                                            MouseArea {
                                                anchors.fill: parent
                                                onClicked: page.controller.openCyclopediaCharacterInfo(characterRow.rowCharacterID)
                                                // Opens once for a double click, which takes the place of the second click.
                                                onDoubleClicked: {}
                                            }
                                        }
                                        Image {
                                            visible: model.isMainCharacter
                                            source: "/images/maincharacter.png"
                                            MouseArea {
                                                id: mainArea
                                                anchors.fill: parent
                                                hoverEnabled: true
                                                Tooltip {
                                                    anchors.fill: parent
                                                    text: qsTrId("friends_account_search_tooltip_maincharacter")
                                                }
                                            }
                                        }
                                    }
                                    ZarnoText {
                                        objectName: "characterTitle"
                                        visible: text !== ""
                                        text: model.characterTitle
                                        textFormat: Text.PlainText
                                        // The house's caption style.
                                        font.bold: true
                                        color: ZarnoStyle.captionTextColor
                                        MouseArea {
                                            anchors.fill: parent
                                            onClicked: page.controller.openCyclopediaCharacterInfo(characterRow.rowCharacterID)
                                            // Opens once for a double click, which takes the place of the second click.
                                            onDoubleClicked: {}
                                        }
                                    }
                                }
                                ZarnoIconButton {
                                    anchors.verticalCenter: parent.verticalCenter
                                    iconSource: "/images/icon-displayresults.png"
                                    onClicked: page.controller.openCyclopediaCharacterInfo(characterRow.rowCharacterID)
                                }
                            }
                            ZarnoText { width: 50; anchors.verticalCenter: parent.verticalCenter; text: model.level }
                            ZarnoText { width: 100; anchors.verticalCenter: parent.verticalCenter; text: model.vocation; textFormat: Text.PlainText; elide: Text.ElideRight }
                            ZarnoText { width: 100; anchors.verticalCenter: parent.verticalCenter; text: model.world; textFormat: Text.PlainText; elide: Text.ElideRight }
                        }
                    }
                }
            }

            Row {
                anchors.right: parent.right
                spacing: ZarnoStyle.marginRelated
                ZarnoButton {
                    objectName: "inviteButton"
                    implicitWidth: 100
                    enabled: page.buttonsEnabled
                    text: qsTrId("friends_account_search_button_friendinvite")
                    tooltip: qsTrId("friends_account_search_button_friendinvite_tooltip")
                    onClicked: page.controller.onClickedInviteAsFriend()
                }
                ZarnoButton {
                    objectName: "blacklistButton"
                    implicitWidth: 100
                    enabled: page.buttonsEnabled
                    text: qsTrId("friends_account_search_button_blacklist")
                    onClicked: page.controller.onClickedSetOnBlacklist()
                }
            }
        }
    }
}
