import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A team-finder status as its picture with a tooltip; nothing for a character that is not in the team.
Item {
    id: statusItem

    property int status: ZarnoEnums.TeamFinderStatusNotInTeam

    readonly property string imageSource: status === ZarnoEnums.TeamFinderStatusRequest ? "/images/icon-pending.png"
        : status === ZarnoEnums.TeamFinderStatusInvited ? "/images/icon-invite.png"
        : status === ZarnoEnums.TeamFinderStatusAccepted ? "/images/icon-yes.png"
        : status === ZarnoEnums.TeamFinderStatusRejected ? "/images/icon-no.png" : ""
    readonly property string tooltipText: status === ZarnoEnums.TeamFinderStatusRequest ? qsTrId("teamfinder_state_pending")
        : status === ZarnoEnums.TeamFinderStatusInvited ? qsTrId("teamfinder_state_invited")
        : status === ZarnoEnums.TeamFinderStatusAccepted ? qsTrId("teamfinder_state_accepted")
        : status === ZarnoEnums.TeamFinderStatusRejected ? qsTrId("teamfinder_state_rejected") : ""

    implicitWidth: 16
    implicitHeight: 16

    Image {
        objectName: "statusImage"
        anchors.centerIn: parent
        visible: statusItem.imageSource !== ""
        source: statusItem.imageSource
    }
    MouseArea {
        id: statusHover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        Tooltip { anchors.fill: parent; text: statusItem.tooltipText }
    }
}
