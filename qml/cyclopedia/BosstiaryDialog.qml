import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The bosstiary tab of the cyclopedia: the filter box and the grade legend, a page of boss cells with their kills,
// unlock grades and tracking switch, and the paging row. Boss names come from the static data: plain text.
Item {
    id: page

    property var controller: null

    implicitWidth: 780
    implicitHeight: 560

    component Caption: ZarnoText { font.bold: true; color: ZarnoStyle.captionTextColor }

    // A grade with its stars; they light once the kills reach the grade's requirement.
    component GradeStars: Row {
        id: grade
        property int stars: 1
        property string starSource: ""
        property bool lit: true
        spacing: 1
        Repeater {
            model: grade.stars
            Image {
                width: 12
                height: 12
                source: grade.lit ? grade.starSource : "/images/cyclopedia/icon-star-unlit.png"
            }
        }
    }

    // The kills against the three requirements as three bars. The requirements come from the server: each bar
    // divides by at least 1 and stays within its frame, whatever the figures.
    component BossProgress: Column {
        id: progress
        property int kills: 0
        property int prowess: 0
        property int expertise: 0
        property int mastery: 0
        function fill(from, to) {
            var span = Math.max(to - from, 1)
            return Math.min(Math.max(kills - from, 0), span) / span
        }
        spacing: 2
        ZarnoText {
            objectName: "killCount"
            anchors.horizontalCenter: parent.horizontalCenter
            text: progress.kills + " / " + progress.mastery
        }
        Row {
            spacing: 1
            Repeater {
                model: [
                    { from: 0, to: progress.prowess, stars: 1, star: "/images/cyclopedia/icon-star-bronze.png" },
                    { from: progress.prowess, to: progress.expertise, stars: 2, star: "/images/cyclopedia/icon-star-silver.png" },
                    { from: progress.expertise, to: progress.mastery, stars: 3, star: "/images/cyclopedia/icon-star-gold.png" }
                ]
                Column {
                    spacing: 1
                    SlimProgressbar {
                        width: 46
                        height: 5
                        barColor: "#40a040"
                        value: progress.fill(modelData.from, modelData.to)
                    }
                    GradeStars {
                        anchors.horizontalCenter: parent.horizontalCenter
                        stars: modelData.stars
                        starSource: modelData.star
                        lit: progress.kills >= modelData.to
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: ZarnoStyle.dialogBackgroundColor
    }

    // The filter box: rarities, kill progress and the name search, then the legend of the grades.
    Column {
        id: filterBox
        objectName: "filterBox"
        x: ZarnoStyle.marginUnrelated
        y: ZarnoStyle.marginUnrelated
        width: 150
        spacing: 2

        Repeater {
            model: [
                { property: "showBaneBosses", text: "bosstiary_bane", icon: "/images/icon-bosstiary-bane.png", tooltip: "baneTooltip" },
                { property: "showArchfoeBosses", text: "bosstiary_archfoe", icon: "/images/icon-bosstiary-archfoe.png", tooltip: "archfoeTooltip" },
                { property: "showNemesisBosses", text: "bosstiary_nemesis", icon: "/images/icon-bosstiary-nemesis.png", tooltip: "nemesisTooltip" }
            ]
            Row {
                spacing: 2
                ZarnoCheckBox {
                    objectName: modelData.property
                    target: page.controller
                    propertyName: modelData.property
                    text: qsTrId(modelData.text)
                    helpText: page.controller ? page.controller[modelData.tooltip] : ""
                }
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: modelData.icon
                }
            }
        }
        Repeater {
            model: [
                { property: "showNoKillBosses", text: "bosstiary_no_kills" },
                { property: "showFewKillsBosses", text: "bosstiary_few_kills" },
                { property: "showProwessBosses", text: "bosstiary_prowess" },
                { property: "showExpertiseBosses", text: "bosstiary_expertise" },
                { property: "showMasteryBosses", text: "bosstiary_mastery" }
            ]
            ZarnoCheckBox {
                objectName: modelData.property
                target: page.controller
                propertyName: modelData.property
                text: qsTrId(modelData.text)
            }
        }
        ZarnoTextField {
            id: searchField
            objectName: "searchField"
            width: parent.width
            height: 19
            text: page.controller ? page.controller.searchString : ""
            onTextEdited: if (page.controller) page.controller.searchString = text
        }

        Item { width: 1; height: ZarnoStyle.marginUnrelated }
        Repeater {
            model: [
                { text: "bosstiary_prowess", stars: 1, star: "/images/cyclopedia/icon-star-bronze.png", tooltip: "bosstiary_prowess_explanation_tooltip" },
                { text: "bosstiary_expertise", stars: 2, star: "/images/cyclopedia/icon-star-silver.png", tooltip: "bosstiary_expertise_explanation_tooltip" },
                { text: "bosstiary_mastery", stars: 3, star: "/images/cyclopedia/icon-star-gold.png", tooltip: "bosstiary_mastery_explanation_tooltip" }
            ]
            Row {
                objectName: "legend" + index
                spacing: 4
                GradeStars {
                    anchors.verticalCenter: parent.verticalCenter
                    stars: modelData.stars
                    starSource: modelData.star
                }
                ZarnoText {
                    text: qsTrId(modelData.text)
                    MouseArea {
                        id: legendHover
                        anchors.fill: parent
                        hoverEnabled: true
                        Tooltip {
                            anchors.fill: parent
                            text: qsTrId(modelData.tooltip)
                        }
                    }
                }
            }
        }
    }

    // One page of bosses.
    Grid {
        id: bossGrid
        objectName: "bossGrid"
        anchors { left: filterBox.right; leftMargin: ZarnoStyle.marginUnrelated; top: parent.top; topMargin: ZarnoStyle.marginUnrelated }
        columns: 4
        spacing: ZarnoStyle.marginRelated

        Repeater {
            model: page.controller ? page.controller.bosses : null
            delegate: Rectangle {
                objectName: "bossCell" + index
                width: 159
                height: 151
                color: ZarnoStyle.captionBackgroundColor
                border.color: ZarnoStyle.dialogBorderColor

                Caption {
                    objectName: "bossName"
                    anchors { left: parent.left; right: rarityIcon.left; top: parent.top; margins: 4 }
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: model.kills > 0 ? model.name : qsTrId("bosstiary_unknown_boss_name")
                }
                Image {
                    id: rarityIcon
                    objectName: "rarityIcon"
                    anchors { right: parent.right; top: parent.top; margins: 4 }
                    source: model.bossRaritySource
                    MouseArea {
                        id: rarityHover
                        anchors.fill: parent
                        hoverEnabled: true
                        Tooltip {
                            anchors.fill: parent
                            text: model.bossRarityTooltip
                        }
                    }
                }
                Item {
                    id: look
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
                    width: 64
                    height: 64
                    RaceAppearanceInstanceRenderer {
                        anchors.fill: parent
                        visible: model.kills > 0
                        raceID: model.kills > 0 ? model.bossRaceId : 0
                    }
                    // A boss never defeated is drawn as unknown.
                    ZarnoText {
                        objectName: "unknownLook"
                        anchors.centerIn: parent
                        visible: model.kills <= 0
                        font.pixelSize: 32
                        text: "?"
                    }
                }
                BossProgress {
                    objectName: "unlockProgress"
                    anchors { horizontalCenter: parent.horizontalCenter; top: look.bottom; topMargin: 2 }
                    kills: model.kills
                    prowess: model.killsForProwess
                    expertise: model.killsForExpertise
                    mastery: model.killsForMastery
                }
                ZarnoCheckBox {
                    id: trackBox
                    objectName: "trackBox"
                    anchors { left: parent.left; bottom: parent.bottom; margins: 2 }
                    text: qsTrId("bosstiary_track_boss_checkbox")
                    checked: model.tracked
                    enabled: model.tracked || (page.controller !== null && page.controller.canTrackMoreBosses)
                    contentItem: ZarnoText {
                        leftPadding: trackBox.indicator.width + trackBox.spacing
                        verticalAlignment: Text.AlignVCenter
                        opacity: trackBox.enabled ? 1 : 0.5
                        text: trackBox.text
                    }
                    onToggled: {
                        if (page.controller)
                            page.controller.requestToggleBosstiaryTracking(model.bossRaceId, !model.tracked)
                        // The switch follows the server's next list.
                        checked = Qt.binding(function() { return model.tracked })
                    }
                    helpText: model.tracked
                          ? qsTrId("bosstiary_untrack_boss_tooltip")
                          : qsTrId("bosstiary_track_boss_tooltip")
                }
            }
        }
    }

    // The paging row.
    Row {
        objectName: "pagingRow"
        anchors { horizontalCenter: bossGrid.horizontalCenter; bottom: parent.bottom; bottomMargin: ZarnoStyle.marginUnrelated }
        spacing: ZarnoStyle.marginRelated
        ZarnoButton {
            objectName: "previousPage"
            text: "<"
            enabled: page.controller !== null && page.controller.currentPage > 1
            onClicked: page.controller.requestPreviousPage()
        }
        ZarnoText {
            objectName: "pageText"
            anchors.verticalCenter: parent.verticalCenter
            text: page.controller ? qsTrId("count_slash_total").arg(page.controller.currentPage).arg(page.controller.numberOfPages) : ""
        }
        ZarnoButton {
            objectName: "nextPage"
            text: ">"
            enabled: page.controller !== null && page.controller.currentPage < page.controller.numberOfPages
            onClicked: page.controller.requestNextPage()
        }
    }
}
