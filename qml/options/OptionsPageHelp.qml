import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.0
import com.halvorn.qmlcomponents 1.0

// Help and the side tasks of the options: help pages, lens help and the help channel in the game, the about
// dialog, backups of the options and the minimap, and the import of older clients' data.
Item {
    id: page

    property var controller: null
    readonly property bool inGame: controller ? controller.isInGame : false

    FileDialog {
        id: archiveDialog
        property string purpose: ""
        folder: shortcuts.documents
        nameFilters: [qsTrId("optionsmenu_file_selection_zip"), qsTrId("optionsmenu_file_selection_all")]
        selectExisting: purpose === "import"
        onAccepted: {
            if (!page.controller) return
            if (purpose === "exportOptions") page.controller.requestExportAllOptions(fileUrl.toString())
            else if (purpose === "exportMinimap") page.controller.requestExportMinimap(fileUrl.toString())
            else if (purpose === "import") page.controller.requestImportAllOptions(fileUrl.toString())
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true

        Column {
            id: column
            width: parent.width
            spacing: ZarnoStyle.marginRelated

            ZarnoDialogFrameWithCaption {
                width: parent.width
                height: helpColumn.implicitHeight + ZarnoStyle.captionHeight + 2 * ZarnoStyle.marginRelated
                caption: qsTrId("optionsmenu_help")
                Column {
                    id: helpColumn
                    width: parent.width
                    spacing: ZarnoStyle.marginRelated
                    DialogTextButton {
                        objectName: "lenshelpButton"; visible: page.inGame
                        text: qsTrId("optionsmenu_lenshelp")
                        onClicked: if (page.controller) page.controller.activateLensehelp()
                    }
                    DialogTextButton {
                        objectName: "helpChannelButton"; visible: page.inGame
                        text: qsTrId("optionsmenu_help_channel")
                        onClicked: if (page.controller) page.controller.openHelpChannel()
                    }
                    DialogTextButton {
                        objectName: "compendiumButton"; visible: page.inGame
                        text: qsTrId("optionsmenu_compendium")
                        onClicked: if (page.controller) page.controller.showCompendium()
                    }
                    DialogTextButton {
                        objectName: "manualButton"; text: qsTrId("optionsmenu_manual")
                        onClicked: if (page.controller) page.controller.openManuelUrl()
                    }
                    DialogTextButton {
                        objectName: "faqButton"; text: qsTrId("optionsmenu_faq")
                        onClicked: if (page.controller) page.controller.openFaqUrl()
                    }
                    DialogTextButton {
                        objectName: "ruleViolationsButton"; text: qsTrId("optionsmenu_rule_violations")
                        onClicked: if (page.controller) page.controller.showRuleViolationsText()
                    }
                    DialogTextButton {
                        objectName: "aboutButton"; text: qsTrId("optionsmenu_about")
                        onClicked: if (page.controller) page.controller.showAboutDialog()
                    }
                }
            }

            ZarnoDialogFrameWithCaption {
                width: parent.width
                height: backupColumn.implicitHeight + ZarnoStyle.captionHeight + 2 * ZarnoStyle.marginRelated
                caption: qsTrId("optionsmenu_backup")
                Column {
                    id: backupColumn
                    width: parent.width
                    spacing: ZarnoStyle.marginRelated
                    DialogTextButton {
                        objectName: "exportOptionsButton"; text: qsTrId("optionsmenu_export_options")
                        onClicked: { archiveDialog.purpose = "exportOptions"; archiveDialog.open() }
                    }
                    DialogTextButton {
                        objectName: "importOptionsButton"; text: qsTrId("optionsmenu_import_options")
                        onClicked: { archiveDialog.purpose = "import"; archiveDialog.open() }
                    }
                    DialogTextButton {
                        objectName: "exportMinimapButton"; text: qsTrId("optionsmenu_export_minimap")
                        onClicked: { archiveDialog.purpose = "exportMinimap"; archiveDialog.open() }
                    }
                }
            }

            ZarnoDialogFrameWithCaption {
                width: parent.width
                height: importColumn.implicitHeight + ZarnoStyle.captionHeight + 2 * ZarnoStyle.marginRelated
                caption: qsTrId("optionsmenu_import_older_clients")
                Column {
                    id: importColumn
                    width: parent.width
                    spacing: ZarnoStyle.marginRelated
                    DialogTextButton {
                        objectName: "importStandaloneConfigButton"; text: qsTrId("optionsmenu_import_standalone_config")
                        onClicked: if (page.controller) page.controller.showImportStandaloneConfigDialog()
                    }
                    DialogTextButton {
                        objectName: "importStandaloneMinimapButton"; text: qsTrId("optionsmenu_import_standalone_minimap")
                        onClicked: if (page.controller) page.controller.showImportStandaloneMinimapDialog()
                    }
                    DialogTextButton {
                        objectName: "importFlashMinimapButton"; text: qsTrId("optionsmenu_import_flash_minimap")
                        onClicked: if (page.controller) page.controller.showImportFlashMinimapDialog()
                    }
                }
            }
        }
    }
}
