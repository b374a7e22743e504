import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The social dialog: a tab bar over the five friends pages and the two team-finder pages, one page at a time
// under it, and the refresh, back and close buttons.
ZarnoDialog {
    id: dialog

    property var controller: null
    // The shown tab's own keyboard item takes the keyboard back whenever the dialog is on top again, for example when
    // a question over it closes.
    initialFocusItem: pageLoader.item && pageLoader.item.initialFocusItem ? pageLoader.item.initialFocusItem : null
    readonly property int activeTab: controller ? controller.dialogTab : SocialDialogController.NoTabInitialState
    readonly property var friendListController: controller ? controller.friendListController : null
    readonly property var invitesController: controller ? controller.invitesController : null
    readonly property var accountSearchController: controller ? controller.accountSearchController : null
    readonly property var badgesController: controller ? controller.badgesController : null
    readonly property var configurationController: controller ? controller.configurationController : null
    readonly property var joinTeamController: controller ? controller.joinTeamController : null
    readonly property var assembleTeamController: controller ? controller.assembleTeamController : null
    // The loaded page may keep the tab keys (Ctrl+Tab) for its own fields.
    readonly property bool tabShortcutsActive: !(pageLoader.item && pageLoader.item.needsTabNavigation === true)

    readonly property var tabs: [
        { tabId: SocialDialogController.JoinTeam, caption: qsTrId("social_jointeam_tab_caption"),
          tooltip: qsTrId("social_jointeam_tab_caption"), icon: "/images/social/icon-findpartygroup.png",
          document: "qrc:/qml/TeamJoinPage.qml" },
        { tabId: SocialDialogController.AssembleTeam, caption: qsTrId("social_assembleteam_tab_caption"),
          tooltip: qsTrId("social_assembleteam_tab_caption"), icon: "/images/social/icon-createpartygroup.png",
          document: "qrc:/qml/TeamAssemblePage.qml" },
        { tabId: SocialDialogController.FriendList, caption: qsTrId("social_friendlist_tab_caption"),
          tooltip: qsTrId("social_friendlist_tab_caption"), icon: "/images/social/icon-friends-friendlist.png",
          document: "qrc:/qml/FriendsFriendListPage.qml" },
        { tabId: SocialDialogController.Invites, caption: qsTrId("social_friendsinvites_tab_caption"),
          tooltip: qsTrId("social_friendsinvites_tab_tooltip"), icon: "/images/social/icon-friends-invites.png",
          document: "qrc:/qml/FriendsInvitesPage.qml" },
        { tabId: SocialDialogController.AccountSearch, caption: qsTrId("social_accountsearch_tab_caption"),
          tooltip: qsTrId("social_accountsearch_tab_tooltip"), icon: "/images/social/icon-friends-accountsearch.png",
          document: "qrc:/qml/FriendsAccountSearchPage.qml" },
        { tabId: SocialDialogController.Badges, caption: qsTrId("social_badges_tab_caption"),
          tooltip: qsTrId("social_badges_tab_caption"), icon: "/images/social/icon-friends-badges.png",
          document: "qrc:/qml/FriendsBadgesPage.qml" },
        { tabId: SocialDialogController.FriendsConfiguration, caption: qsTrId("social_friendsconfiguration_tab_caption"),
          tooltip: qsTrId("social_friendsconfiguration_tab_caption"),
          icon: "/images/social/icon-friends-configuration.png", document: "qrc:/qml/FriendsConfigurationPage.qml" }
    ]

    function pageControllerOf(tab) {
        switch (tab) {
        case SocialDialogController.FriendList: return friendListController
        case SocialDialogController.Invites: return invitesController
        case SocialDialogController.AccountSearch: return accountSearchController
        case SocialDialogController.Badges: return badgesController
        case SocialDialogController.FriendsConfiguration: return configurationController
        case SocialDialogController.JoinTeam: return joinTeamController
        case SocialDialogController.AssembleTeam: return assembleTeamController
        }
        return null
    }

    function documentOf(tab) {
        for (var index = 0; index < tabs.length; ++index) {
            if (tabs[index].tabId === tab)
                return tabs[index].document
        }
        return ""
    }

    function switchTab(step) {
        var current = 0
        for (var index = 0; index < tabs.length; ++index) {
            if (tabs[index].tabId === activeTab)
                current = index
        }
        var next = (current + step + tabs.length) % tabs.length
        if (controller)
            controller.requestTabSwitch(tabs[next].tabId)
    }

    // Return has nothing to confirm here; Esc closes.
    function ignoreReturn() { }
    function close() {
        if (controller)
            controller.requestClose()
    }

    // The old page lets go of its controller before the new page loads.
    function loadActivePage() {
        if (pageLoader.item)
            pageLoader.item.controller = null
        var document = documentOf(activeTab)
        pageLoader.source = document
    }

    caption: qsTrId("social_dialog_caption")
    width: 753
    onReturnPressedFunction: ignoreReturn
    onCancelPressedFunction: close

    onActiveTabChanged: loadActivePage()
    Component.onCompleted: loadActivePage()

    Shortcut {
        sequence: "Ctrl+Tab"
        enabled: dialog.tabShortcutsActive && dialog.activeTab !== SocialDialogController.NoTabInitialState
        onActivated: dialog.switchTab(1)
    }
    Shortcut {
        sequence: "Ctrl+Shift+Tab"
        enabled: dialog.tabShortcutsActive && dialog.activeTab !== SocialDialogController.NoTabInitialState
        onActivated: dialog.switchTab(-1)
    }

    Column {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        // The compact tab bar: an icon and a caption per tab.
        Row {
            id: tabBar
            objectName: "tabBar"
            width: parent.width
            spacing: 1
            Repeater {
                model: dialog.tabs
                delegate: Rectangle {
                    objectName: "tab" + modelData.tabId
                    readonly property bool active: modelData.tabId === dialog.activeTab
                    width: Math.floor((tabBar.width - (dialog.tabs.length - 1) * tabBar.spacing) / dialog.tabs.length)
                    height: 24
                    color: active ? ZarnoStyle.dialogBackgroundColor : ZarnoStyle.captionBackgroundColor
                    border.color: ZarnoStyle.dialogBorderColor
                    Row {
                        anchors.centerIn: parent
                        spacing: 3
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            source: modelData.icon
                        }
                        ZarnoText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, 80)
                            elide: Text.ElideRight
                            font.bold: true
                            text: modelData.caption
                            color: active ? ZarnoStyle.captionTextColor : ZarnoStyle.textColor
                        }
                    }
                    ZarnoTabMouseArea {
                        id: tabArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: if (dialog.controller) dialog.controller.requestTabSwitch(modelData.tabId)
                        Tooltip {
                            anchors.fill: parent
                            text: modelData.tooltip
                        }
                    }
                }
            }
        }

        Loader {
            id: pageLoader
            objectName: "pageLoader"
            width: parent.width
            height: 420
            onLoaded: {
                item.controller = Qt.binding(function() { return dialog.pageControllerOf(dialog.activeTab) })
                if (item.initialFocusItem) {
                    item.initialFocusItem.forceActiveFocus()
                }
            }
        }

        ZarnoHorizontalSeparator { width: parent.width }

        Row {
            anchors.right: parent.right
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "refreshButton"
                visible: dialog.controller ? dialog.controller.refreshButtonVisible : false
                enabled: dialog.controller ? dialog.controller.hasPremium : false
                text: qsTrId("refresh")
                tooltip: enabled ? "" : qsTrId("teamfinder_no_teams_no_premium")
                // A disabled button still tells why.
                hoverEnabled: true
                onClicked: dialog.controller.onRefreshButtonClicked()
            }
            ZarnoButton {
                objectName: "backButton"
                visible: dialog.controller ? dialog.controller.backButtonVisible : false
                text: qsTrId("back")
                onClicked: dialog.controller.signalBackButtonClicked()
            }
            ZarnoButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.requestClose()
            }
        }
    }
}
