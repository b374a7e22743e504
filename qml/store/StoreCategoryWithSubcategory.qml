import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// One category of the store's navigation: its button, and its subcategories' buttons while one of them is the
// selected category. Category names come from the server: plain text.
Column {
    id: group

    property var controller: null
    property var category: null
    // The home page and the search result show fixed icons instead of the category's picture.
    property string fixedIcon: ""
    readonly property string selectedName: controller ? controller.selectedCategoryName : ""
    readonly property var subcategories: category ? category.subcategoryList : []
    readonly property bool subcategorySelected: {
        for (var Index = 0; Index < subcategories.length; ++Index) {
            if (subcategories[Index].name === selectedName)
                return true
        }
        return false
    }

    width: 180
    spacing: 1

    component CategoryButton: Rectangle {
        id: button
        property var entry: null
        property string icon: ""
        property int indent: 0
        readonly property bool selected: entry !== null && entry.name === group.selectedName
        width: group.width
        height: 22
        color: "transparent"
        // The highlight comes and goes rather than the colour turning transparent: a row left after being
        // chosen was drawn black. The chosen category stands in the selection colour, as the chosen row of every
        // other list does.
        Rectangle {
            objectName: "categoryHighlight"
            anchors.fill: parent
            z: -1
            visible: selected
            color: ZarnoStyle.selectionBackgroundColor
        }
        border.color: ZarnoStyle.dialogBorderColor
        Row {
            x: 4 + button.indent
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Image {
                visible: button.icon !== ""
                anchors.verticalCenter: parent.verticalCenter
                source: button.icon
            }
            DynamicallyLoadedImage {
                visible: button.icon === "" && button.entry !== null && button.entry.imageIdentifiers.length > 0
                anchors.verticalCenter: parent.verticalCenter
                width: 13
                height: 13
                dynamicallyLoadedImageManager: group.controller ? group.controller.dynamicallyLoadedImageManager : null
                imageKey: visible ? button.entry.imageIdentifiers[0] : ""
                sourceImageSize: tinySize13
            }
            ZarnoText {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.bold: button.selected
                color: button.selected ? ZarnoStyle.captionTextColor : ZarnoStyle.textColor
                text: button.entry ? button.entry.name : ""
            }
        }
        MouseArea {
            id: buttonArea
            anchors.fill: parent
            onClicked: if (group.controller && button.entry) group.controller.selectCategory(button.entry.name)
            // Opens once for a double click, which takes the place of the second click.
            onDoubleClicked: {}
            ZarnoPressSounds { pressed: buttonArea.pressed }
        }
    }

    CategoryButton {
        objectName: "categoryButton"
        entry: group.category
        icon: group.fixedIcon
    }
    Repeater {
        model: group.subcategorySelected ? group.subcategories : []
        delegate: CategoryButton {
            objectName: "subcategoryButton"
            entry: modelData
            indent: 12
        }
    }
}
