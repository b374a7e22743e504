import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// One skill line of the status bar: icon, value and progress bar.
Item {
    id: skill

    property QtObject entry: null

    height: 14

    Image {
        id: icon
        width: 12; height: 12
        anchors.verticalCenter: parent.verticalCenter
        source: skill.entry ? skill.entry.iconSource : ""
        MouseArea {
            anchors.fill: parent
            // The skill's name may hold a short form after U+009C ("Experience", "XP"): a tooltip names the long one.
            Tooltip {
                objectName: "skillIconTooltip"
                anchors.fill: parent
                text: skill.entry ? skill.entry.iconTooltip.split("\u009c")[0] : ""
            }
        }
    }
    ZarnoText {
        id: value
        objectName: "skillValue"
        anchors { left: icon.right; leftMargin: 2; verticalCenter: parent.verticalCenter }
        // At least a column's width, so that short values line up; a longer value widens it and the bar gives way.
        width: Math.max(28, implicitWidth)
        text: skill.entry ? skill.entry.valueString : ""
        color: !skill.entry ? ZarnoStyle.textColor
             : skill.entry.valueStringColor === SkillsWidgetEntryData.MODIFIER_POSITIVE ? ZarnoStyle.skillValueAboveBaseColor
             : skill.entry.valueStringColor === SkillsWidgetEntryData.MODIFIER_NEGATIVE ? ZarnoStyle.modifierNegativeColor
             : skill.entry.valueStringColor === SkillsWidgetEntryData.MODIFIER_ZERO ? ZarnoStyle.dimmedTextColor
             : ZarnoStyle.textColor
    }
    Rectangle {
        anchors { left: value.right; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 2 }
        height: 4
        color: "#202020"
        Rectangle {
            width: parent.width * (skill.entry ? skill.entry.progressBarValue : 0)
            height: parent.height
            color: skill.entry ? skill.entry.progressBarColor : "transparent"
        }
        MouseArea {
            anchors.fill: parent
            Tooltip { anchors.fill: parent; text: skill.entry ? skill.entry.tooltip : "" }
        }
    }
}
