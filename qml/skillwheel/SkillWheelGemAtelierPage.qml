import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The gem atelier tab: the four vessel sockets, the selected gem with its socket, domain and destroy buttons, the
// unrevealed gems with their reveal buttons, and the filtered, paged grid of the revealed gems. Buttons the player
// cannot use are disabled and say why in their tooltips.
Item {
    id: page

    property var controller: null
    property bool isPremium: false
    readonly property var gems: controller ? controller.gemInventory : null
    readonly property var gemFilter: gems ? gems.sourceModel : null
    readonly property var balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                    ? storeAndResourceBalanceHelper : null
    readonly property bool canBeChanged: controller ? controller.canBeChanged : false
    // The selected row's roles, refreshed whenever the selection or the rows change.
    property var selectedRow: null
    // The filter's rows over all pages, kept as the filter's rows come and go.
    property int filteredGemCount: 0
    readonly property int selectedGemId: selectedRow ? selectedRow.gemId : -1

    implicitWidth: 780
    implicitHeight: 540

    function canAfford(cost) {
        if (!balances)
            return false
        // Read so that every binding asking here follows the balance; the comparison itself is made in 64 bits.
        const balanceNow = balances.totalGoldBalance
        return balances.canAffordWithTotalGoldBalance(cost)
    }
    function domainName(affinity) {
        switch (affinity) {
        case 0: return qsTrId("skill_wheel_domain_name_topleft")
        case 1: return qsTrId("skill_wheel_domain_name_topright")
        case 2: return qsTrId("skill_wheel_domain_name_bottomleft")
        case 3: return qsTrId("skill_wheel_domain_name_bottomright")
        }
        return qsTrId("skill_wheel_atelier_domain_affinity_filter_all")
    }
    function refreshSelectedRow() {
        const index = controller ? controller.selectedGemIndex : null
        if (!gems || !index || !index.valid) {
            selectedRow = null
            return
        }
        const row = gems.rowData(gems.index(index.row, 0))
        selectedRow = row.gemId !== undefined ? row : null
    }
    function selectRow(row) {
        if (controller && gems && row >= 0 && row < gems.rowCount())
            controller.selectedGemIndex = gems.index(row, 0)
    }
    // Rows came or the selection went: the first gem of the page is selected.
    function keepASelection() {
        if (controller && gems && gems.rowCount() > 0 && !controller.selectedGemIndex.valid)
            selectRow(0)
        refreshSelectedRow()
    }
    function rowValue(name, fallback) {
        return selectedRow && selectedRow[name] !== undefined ? selectedRow[name] : fallback
    }
    function reasons(list) {
        return list.filter(function(text) { return text !== "" }).join("\n")
    }

    Connections {
        target: page.controller
        function onSelectedGemIndexChanged() { page.keepASelection() }
    }
    Connections {
        target: page.gems
        function onRowsInserted() { page.selectRow(0); page.refreshSelectedRow() }
        function onRowsRemoved() { page.keepASelection() }
        function onModelReset() { page.keepASelection() }
        function onLayoutChanged() { page.keepASelection() }
        function onDataChanged() { page.refreshSelectedRow() }
    }
    Connections {
        target: page.gemFilter
        function onRowsInserted() { page.countFilteredGems() }
        function onRowsRemoved() { page.countFilteredGems() }
        function onModelReset() { page.countFilteredGems() }
        function onLayoutChanged() { page.countFilteredGems() }
    }
    function countFilteredGems() {
        filteredGemCount = gemFilter ? gemFilter.rowCount() : 0
    }
    onGemsChanged: { countFilteredGems(); keepASelection() }
    onGemFilterChanged: countFilteredGems()

    Rectangle {
        anchors.fill: parent
        color: "#262626"
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: ZarnoStyle.marginRelated
        columns: 2
        columnSpacing: ZarnoStyle.marginUnrelated
        rowSpacing: ZarnoStyle.marginRelated

        // Left column: sockets, details, reveal.
        ColumnLayout {
            Layout.preferredWidth: 330
            Layout.fillHeight: true
            spacing: ZarnoStyle.marginRelated

            ZarnoText { font.bold: true; text: qsTrId("skill_wheel_atelier_sockets_caption") }
            ZarnoFrame {
                objectName: "socketsPanel"
                Layout.fillWidth: true
                Grid {
                    columns: 2
                    spacing: ZarnoStyle.marginRelated
                    anchors.horizontalCenter: parent.horizontalCenter
                    Repeater {
                        model: [ { quarter: 0, name: "topLeftSocket" }, { quarter: 1, name: "topRightSocket" },
                                 { quarter: 2, name: "bottomLeftSocket" }, { quarter: 3, name: "bottomRightSocket" } ]
                        delegate: SkillWheelGemSocket {
                            objectName: modelData.name
                            socket: page.controller ? page.controller[modelData.name] : null
                            selected: gemId >= 0 && gemId === page.selectedGemId
                            onGemClicked: function(clickedGemId) {
                                page.controller.selectGem(clickedGemId)
                                if (page.gemFilter)
                                    page.gemFilter.filterDomainAffinity = modelData.quarter
                            }
                        }
                    }
                }
            }

            ZarnoText { font.bold: true; text: qsTrId("skill_wheel_atelier_gemdetails_caption") }
            ZarnoFrame {
                objectName: "gemDetailsPanel"
                Layout.fillWidth: true

                ZarnoText {
                    objectName: "noGemSelection"
                    visible: page.selectedRow === null
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTrId("skill_wheel_atelier_no_gem_selection")
                }
                Row {
                    visible: page.selectedRow !== null
                    spacing: ZarnoStyle.marginRelated
                    Image {
                        objectName: "selectedGemPicture"
                        width: 32
                        height: 32
                        source: page.selectedRow ? page.selectedRow.gemImageSource : ""
                    }
                    Column {
                        spacing: 2
                        ZarnoText {
                            objectName: "selectedGemName"
                            textFormat: Text.PlainText
                            text: page.selectedRow ? page.selectedRow.gemName : ""
                        }
                        Row {
                            spacing: 4
                            ZarnoText { text: qsTrId("skill_wheel_atelier_domain_affinity") }
                            Image {
                                width: 16
                                height: 16
                                source: page.selectedRow ? page.selectedRow.domainAffinitySource : ""
                            }
                        }
                    }
                }
                Repeater {
                    model: page.selectedRow ? [1, 2, 3] : []
                    delegate: Row {
                        readonly property string prefix: "mod" + modelData
                        readonly property string effect: page.rowValue(prefix + "EffectString", "")
                        readonly property bool active: page.rowValue(prefix + "Active", false) === true
                        objectName: prefix + "Details"
                        visible: effect !== ""
                        spacing: 4
                        Image {
                            opacity: parent.active ? 1 : 0.5
                            width: 16
                            height: 16
                            source: page.rowValue(parent.prefix + "ImageSource", "")
                        }
                        ZarnoText {
                            width: 270
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            color: parent.active ? ZarnoStyle.textColor : ZarnoStyle.dimmedTextColor
                            text: parent.effect + (parent.active ? "" : " " + qsTrId("skill_wheel_atelier_mod_inactive"))
                        }
                    }
                }
                Flow {
                    objectName: "gemButtons"
                    width: parent.width
                    visible: page.selectedRow !== null
                    spacing: ZarnoStyle.marginRelated
                    readonly property var gem: page.selectedRow
                    readonly property bool socketed: gem ? gem.isSocketed : false
                    readonly property bool lastOfDomain: gem ? gem.isLastOfDomainAffinity : true
                    readonly property bool destroyable: gem ? gem.canBeDestroyed : false
                    readonly property bool locked: gem ? gem.isLocked : false
                    readonly property int cost: page.controller ? page.controller.changeAffinityCost : 0
                    readonly property bool affordable: page.canAfford(cost)
                    // Shared by the domain and destroy buttons, each with its own texts.
                    function blockers(prefix, withMoney) {
                        if (lastOfDomain)
                            return qsTrId(prefix + "_last_gem")
                        return page.reasons([
                            page.isPremium ? "" : qsTrId(prefix + "_not_premium"),
                            page.canBeChanged ? "" : qsTrId(prefix + "_not_in_temple"),
                            socketed ? qsTrId(prefix === "skill_wheel_atelier_destroy" ? "skill_wheel_atelier_destroy_still_socketed"
                                                                                       : "skill_wheel_atelier_change_affinity_gem_socketed")
                                     : (destroyable ? "" : qsTrId(prefix + "_changes_not_applied")),
                            locked ? qsTrId(prefix + "_still_locked") : "",
                            withMoney && !affordable ? qsTrId(prefix + "_insufficient_money").arg(TextHelper.formatNumberWithThousandSeparators(cost)) : ""
                        ])
                    }

                    TooltipButton {
                        objectName: "socketButton"
                        text: parent.socketed ? qsTrId("skill_wheel_atelier_unsocket") : qsTrId("skill_wheel_atelier_socket")
                        allowed: page.isPremium && page.canBeChanged
                        tooltip: page.reasons([page.isPremium ? "" : qsTrId("skill_wheel_atelier_socket_not_premium"),
                                               page.canBeChanged ? "" : qsTrId("skill_wheel_atelier_socket_not_in_temple")])
                        onClicked: page.controller.socketOrUnsocketGem(page.selectedGemId)
                    }
                    TooltipButton {
                        objectName: "changeAffinityButton"
                        readonly property string blocked: parent.blockers("skill_wheel_atelier_change_affinity", true)
                        text: qsTrId("skill_wheel_atelier_change_affinity") + " (" + TextHelper.formatNumberWithThousandSeparators(parent.cost) + ")"
                        allowed: blocked === ""
                        tooltip: allowed ? qsTrId("skill_wheel_atelier_change_affinity_tooltip").arg(TextHelper.formatNumberWithThousandSeparators(parent.cost))
                                         : blocked
                        onClicked: page.controller.changeAffinityOfGem(page.selectedGemId)
                    }
                    TooltipButton {
                        objectName: "destroyButton"
                        readonly property string blocked: parent.blockers("skill_wheel_atelier_destroy", false)
                        text: qsTrId("skill_wheel_atelier_destroy")
                        allowed: blocked === ""
                        tooltip: blocked
                        onClicked: page.controller.destroyGem(page.selectedGemId)
                    }
                }
            }

            RowLayout {
                ZarnoText { font.bold: true; text: qsTrId("skill_wheel_atelier_relevation_caption") }
                ZarnoHelpIcon { helpText: qsTrId("skill_wheel_atelier_reveal_tooltip") }
            }
            ZarnoFrame {
                objectName: "revealPanel"
                Layout.fillWidth: true
                Repeater {
                    model: [
                        { quality: ZarnoEnums.Lesser, name: "Lesser" },
                        { quality: ZarnoEnums.Regular, name: "Regular" },
                        { quality: ZarnoEnums.Greater, name: "Greater" }
                    ]
                    delegate: Row {
                        objectName: "reveal" + modelData.name
                        readonly property int count: page.controller ? page.controller["unrevealed" + modelData.name + "Gems"] : 0
                        readonly property int cost: page.controller ? page.controller["reveal" + modelData.name + "GemCost"] : 0
                        readonly property bool roomLeft: page.controller
                                                         ? page.controller.gemsInInventory < page.controller.maxRevealedGems : false
                        spacing: ZarnoStyle.marginRelated
                        SingleObjecAppearanceInstanceRenderer {
                            width: 32
                            height: 32
                            typeid: page.controller ? page.controller["unrevealed" + modelData.name + "GemAppearanceType"] : 0
                        }
                        ZarnoText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 170
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: qsTrId("skill_wheel_atelier_reveal_name_count")
                                  .arg(page.controller ? page.controller["unrevealed" + modelData.name + "GemName"] : "")
                                  .arg(count)
                        }
                        TooltipButton {
                            objectName: "revealButton"
                            // On the line of the name and count beside it.
                            anchors.verticalCenter: parent.verticalCenter
                            readonly property string blocked: page.reasons([
                                page.canAfford(parent.cost) ? "" : qsTrId("skill_wheel_atelier_reveal_insufficient_money").arg(TextHelper.formatNumberWithThousandSeparators(parent.cost)),
                                parent.count > 0 ? "" : qsTrId("skill_wheel_atelier_reveal_no_unrevealed_gems"),
                                parent.roomLeft ? "" : qsTrId("skill_wheel_atelier_reveal_too_many_gems")
                                                       .arg(page.controller ? page.controller.maxRevealedGems : 0),
                                page.isPremium ? "" : qsTrId("skill_wheel_atelier_reveal_not_premium"),
                                page.canBeChanged ? "" : qsTrId("skill_wheel_atelier_reveal_not_in_temple")
                            ])
                            text: qsTrId("skill_wheel_atelier_reveal")
                            allowed: blocked === ""
                            tooltip: blocked
                            onClicked: page.controller.revealGem(modelData.quality)
                        }
                    }
                }
            }
            Item { Layout.fillHeight: true }
        }

        // Right column: filters, paging and the grid of revealed gems.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: ZarnoStyle.marginRelated

            ZarnoTextField {
                objectName: "gemSearchField"
                Layout.fillWidth: true
                text: page.gemFilter ? page.gemFilter.filterModName : ""
                onTextEdited: if (page.gemFilter) page.gemFilter.filterModName = text
            }
            ZarnoComboBox {
                objectName: "affinityFilter"
                // The first entry stands for -1, any value.
                fallbackIndex: (page.gemFilter ? page.gemFilter.filterDomainAffinity : -1) + 1
                model: [ qsTrId("skill_wheel_atelier_domain_affinity_filter_all"), qsTrId("skill_wheel_domain_name_topleft"),
                         qsTrId("skill_wheel_domain_name_topright"), qsTrId("skill_wheel_domain_name_bottomleft"),
                         qsTrId("skill_wheel_domain_name_bottomright") ]
                onActivated: function(index) { if (page.gemFilter) page.gemFilter.filterDomainAffinity = index - 1 }
            }
            ZarnoComboBox {
                objectName: "qualityFilter"
                // The first entry stands for -1, any value.
                fallbackIndex: (page.gemFilter ? page.gemFilter.filterGemQuality : -1) + 1
                model: [ qsTrId("skill_wheel_atelier_gem_quality_filter_all"), qsTrId("skill_wheel_atelier_gem_quality_filter_lesser"),
                         qsTrId("skill_wheel_atelier_gem_quality_filter_regular"), qsTrId("skill_wheel_atelier_gem_quality_filter_greater") ]
                onActivated: function(index) { if (page.gemFilter) page.gemFilter.filterGemQuality = index - 1 }
            }
            ZarnoCheckBox {
                objectName: "lockedOnlyFilter"
                target: page.gemFilter
                propertyName: "showLockedOnly"
                text: qsTrId("skill_wheel_atelier_gem_show_locked_only")
            }
            RowLayout {
                ZarnoButton {
                    objectName: "previousPageButton"
                    text: "<"
                    implicitWidth: 30
                    enabled: page.gems ? page.gems.hasPreviousPage : false
                    onClicked: page.gems.currentPage = page.gems.currentPage - 1
                }
                ZarnoText {
                    objectName: "pageCountText"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("skill_wheel_atelier_page_count_total")
                          .arg(page.gems ? page.gems.currentPage : 1)
                          .arg(page.gems ? Math.max(1, page.gems.numberOfPages) : 1)
                          .arg(page.filteredGemCount)
                }
                ZarnoButton {
                    objectName: "nextPageButton"
                    text: ">"
                    implicitWidth: 30
                    enabled: page.gems ? page.gems.hasNextPage : false
                    onClicked: page.gems.currentPage = page.gems.currentPage + 1
                }
            }
            GridView {
                id: gemGrid
                objectName: "gemGrid"
                Layout.preferredWidth: 5 * cellWidth
                Layout.preferredHeight: 3 * cellHeight
                cellWidth: 84
                cellHeight: 104
                interactive: false
                model: page.gems
                delegate: Rectangle {
                    id: gemCell
                    objectName: "gemCard" + model.gemId
                    // The gem the details describe: on the selection colour in a light frame, as a chosen list row.
                    readonly property bool chosen: model.gemId === page.selectedGemId
                    width: gemGrid.cellWidth - 4
                    height: gemGrid.cellHeight - 4
                    color: chosen ? ZarnoStyle.selectionBackgroundColor : "#202020"
                    border.color: chosen ? ZarnoStyle.captionTextColor : ZarnoStyle.dialogBorderColor
                    border.width: chosen ? 2 : 1
                    MouseArea {
                        anchors.fill: parent
                        onClicked: page.selectRow(index)
                    }
                    TooltipButton {
                        objectName: "lockToggle"
                        anchors { top: parent.top; left: parent.left; margins: 2 }
                        implicitWidth: 22
                        implicitHeight: 18
                        text: model.isLocked ? "\u25A0" : "\u25A1"
                        allowed: page.canBeChanged
                        tooltip: page.canBeChanged ? qsTrId("skill_wheel_atelier_lock_button_tooltip")
                                                   : qsTrId("skill_wheel_atelier_lock_not_in_temple")
                        onClicked: page.controller.toggleGemLock(model.gemId)
                    }
                    Image {
                        objectName: "domainBadge"
                        anchors { top: parent.top; right: parent.right; margins: 2 }
                        width: 16
                        height: 16
                        visible: model.isSocketed === true
                        source: model.domainAffinitySource !== undefined ? model.domainAffinitySource : ""
                    }
                    Image {
                        id: gemPicture
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
                        width: 32
                        height: 32
                        source: model.gemImageSource !== undefined ? model.gemImageSource : ""
                        MouseArea {
                            id: pictureHover
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: page.selectRow(index)
                            Tooltip {
                                anchors.fill: parent
                                text: model.gemName !== undefined ? model.gemName : ""
                            }
                        }
                    }
                    Row {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                        spacing: 4
                        Repeater {
                            model: [1, 2, 3]
                            delegate: Image {
                                readonly property var cellModel: gemCell.cellData
                                width: 16
                                height: 16
                                source: cellModel["mod" + modelData + "ImageSource"] !== undefined
                                        ? cellModel["mod" + modelData + "ImageSource"] : ""
                                visible: source.toString() !== ""
                                opacity: cellModel["mod" + modelData + "Active"] === true ? 1 : 0.4
                                MouseArea {
                                    anchors.fill: parent
                                    Tooltip {
                                        anchors.fill: parent
                                        text: parent.parent.cellModel["mod" + modelData + "EffectString"] !== undefined
                                              ? parent.parent.cellModel["mod" + modelData + "EffectString"] : ""
                                    }
                                }
                            }
                        }
                    }
                    readonly property var cellData: ({
                        mod1ImageSource: model.mod1ImageSource, mod1Active: model.mod1Active, mod1EffectString: model.mod1EffectString,
                        mod2ImageSource: model.mod2ImageSource, mod2Active: model.mod2Active, mod2EffectString: model.mod2EffectString,
                        mod3ImageSource: model.mod3ImageSource, mod3Active: model.mod3Active, mod3EffectString: model.mod3EffectString
                    })
                }
            }
            Item { Layout.fillHeight: true }
        }
    }

    // A button whose tooltip also shows while it is disabled, where it says why.
    // The wrapper itself stays enabled, so that its hover area still sees the pointer.
    component TooltipButton: Item {
        id: tooltipButton
        property string text: ""
        property string tooltip: ""
        property bool allowed: true
        signal clicked()
        implicitWidth: innerButton.implicitWidth
        implicitHeight: innerButton.implicitHeight
        ZarnoButton {
            id: innerButton
            anchors.fill: parent
            text: tooltipButton.text
            enabled: tooltipButton.allowed
            onClicked: tooltipButton.clicked()
        }
        Tooltip {
            anchors.fill: parent
            text: tooltipButton.tooltip
        }
    }
}
