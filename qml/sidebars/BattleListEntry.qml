import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.0
import com.halvorn.qmlcomponents 1.0

// One creature of a battle list: its outfit inside its coloured frames, its name, its status icons and its health
// bar; in a party view also its mana bar, and both bars in grey while it is too far away to share experience.
Item {
    id: entry

    property bool partyView: false
    readonly property int creatureId: model.creatureID
    readonly property int outfitSize: height - 2
    readonly property bool sharesExperience: !partyView || model.isInSharedXPDistance
    readonly property color farBarColor: "#707070"

    Item {
        id: picture
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: entry.outfitSize
        height: entry.outfitSize

        AppearanceInstanceRenderer {
            objectName: "creatureOutfit"
            anchors.fill: parent
            anchors.margins: 1
            center: true
            shrinkToFit: true
            animated: false
            // An invisible creature is listed with the look the appearances give invisibility.
            showInvisibleOutfits: true
            // A creature that looks like an object shows that object alone.
            appearanceInstances: model.creatureOutfitIsObject ? [objectLook] : [outfitLook]

            OutfitAppearanceInstance {
                id: outfitLook
                typeid: model.creatureOutfitIsObject ? 0 : model.creatureOutfitId
                headColor: model.creatureHeadColor
                torsoColor: model.creatureTorsoColor
                legsColor: model.creatureLegsColor
                detailColor: model.creatureDetailColor
                firstAddOn: model.creatureFirstAddOn
                secondAddOn: model.creatureSecondAddOn
            }
            ObjectAppearanceInstance {
                id: objectLook
                typeid: model.creatureOutfitIsObject ? model.creatureOutfitId : 0
            }
        }
        // One one-pixel frame per mark, the outermost first, each inset by its place.
        Repeater {
            model: frameColorsOuterToInner
            Rectangle {
                anchors.fill: parent
                anchors.margins: index
                color: "transparent"
                border.width: 1
                border.color: modelData
            }
        }
    }

    Text {
        id: nameText
        objectName: "creatureName"
        anchors { left: picture.right; right: icons.left; top: parent.top; leftMargin: 3 }
        text: model.creatureName
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: ZarnoStyle.fontPixelSize
        font.family: "Verdana"
        color: model.isTemporarySelected ? "#F7F7F7" : (model.isInViewport ? "#C0C0C0" : "#808080")
        style: model.isFiendishMonster ? Text.Outline : Text.Normal
        styleColor: "#5A0000"
        // The glow is a shader effect; the software scene graph keeps the plain outline.
        layer.enabled: model.isFiendishMonster && !GlobalConstants.isSoftwareRenderer
        layer.effect: Glow { radius: 3; samples: 7; color: "#C03030"; spread: 0.3 }

        // The name comes from the server: shown as typed, never as markup. The list's mouse area lies above the rows
        // and takes their hover, so the list shows and hides the full name itself.
        Tooltip {
            id: nameTooltip
            objectName: "creatureNameTooltip"
            anchors.fill: parent
            autoShow: false
            text: (nameText.truncated) ? TextHelper.plainTextAsRichText(model.creatureName) : ""
            useRichText: true
        }
    }

    // Whether a point of the row lies on its name cut short.
    function isOnCutName(pointX, pointY) {
        var point = mapToItem(nameText, pointX, pointY)
        return nameText.truncated && nameText.contains(point)
    }
    function showFullName() {
        nameTooltip.showTooltip()
    }
    function hideFullName() {
        nameTooltip.hideTooltip()
    }

    Row {
        id: icons
        objectName: "statusIcons"
        anchors { right: parent.right; top: parent.top; rightMargin: 2 }
        spacing: 1
        Repeater {
            model: statusIcons
            Image { source: modelData; width: 11; height: 11 }
        }
    }

    Column {
        anchors { left: picture.right; right: parent.right; bottom: parent.bottom; leftMargin: 3; rightMargin: 2;
                  bottomMargin: 2 }
        spacing: 1
        SlimProgressbar {
            objectName: "healthBar"
            width: parent.width
            value: entry.sharesExperience ? model.healthProgressbarPercent : 1
            barColor: entry.sharesExperience ? model.healthProgressbarColor : entry.farBarColor
        }
        SlimProgressbar {
            objectName: "manaBar"
            width: parent.width
            visible: entry.partyView && model.showMana
            value: entry.sharesExperience ? model.manaProgressbarPercent : 1
            barColor: entry.sharesExperience ? "blue" : entry.farBarColor
        }
    }

    ZarnoTutorialMarker {
        objectName: "tutorialMarker"
        anchors.fill: parent
        visible: model.tutorialMarkerID !== 0
        markerID: model.tutorialMarkerID
    }
}
