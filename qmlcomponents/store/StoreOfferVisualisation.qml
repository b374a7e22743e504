import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The picture of an offer or a product: the store's own image, or the outfit, mount or object it sells, looking
// south; an outfit for both sexes shows the one of the sex to show.
Item {
    id: view

    property var visualisation: null
    property var dynamicallyLoadedImageManager: null
    property bool smoothTextureFiltering: false
    property int sourceImageSize: 64
    readonly property int kind: visualisation ? visualisation.visualisationType : -1

    implicitWidth: 64
    implicitHeight: 64

    DynamicallyLoadedImage {
        objectName: "storeImage"
        anchors.fill: parent
        visible: view.kind === TOfferVisualisation.VISUALISATION_IMAGE_IDENTIFIER
        dynamicallyLoadedImageManager: view.dynamicallyLoadedImageManager
        imageKey: visible && view.visualisation ? view.visualisation.imageIdentifier : ""
        sourceImageSize: view.sourceImageSize
        scaleUp: view.width > view.sourceImageSize
        smooth: view.smoothTextureFiltering
    }
    AppearanceInstanceRenderer {
        id: appearance
        objectName: "outfitRenderer"
        anchors.fill: parent
        visible: view.kind === TOfferVisualisation.VISUALISATION_OUTFIT
                 || view.kind === TOfferVisualisation.VISUALISATION_BOTH_GENDER_OUTFITS
                 || view.kind === TOfferVisualisation.VISUALISATION_MOUNT
        center: true
        shrinkToFit: true
        smoothTextureFiltering: view.smoothTextureFiltering
        appearanceInstances: [
            OutfitAppearanceInstance {
                typeid: !appearance.visible || !view.visualisation ? 0
                        : view.kind === TOfferVisualisation.VISUALISATION_BOTH_GENDER_OUTFITS
                          ? view.visualisation.appearanceTypeForGenderToShow
                          : view.visualisation.appearanceTypeID
                headColor: view.visualisation ? view.visualisation.headColor : "black"
                torsoColor: view.visualisation ? view.visualisation.torsoColor : "black"
                legsColor: view.visualisation ? view.visualisation.legsColor : "black"
                detailColor: view.visualisation ? view.visualisation.detailColor : "black"
                firstAddOn: view.visualisation ? view.visualisation.hasAddon1 : false
                secondAddOn: view.visualisation ? view.visualisation.hasAddon2 : false
            }
        ]
    }
    SingleObjecAppearanceInstanceRenderer {
        objectName: "objectRenderer"
        anchors.fill: parent
        // An object's field is 32 px: it fills the place in whole steps (a larger object shrinks back to fit).
        scaleFactor: Math.max(1, Math.floor(Math.min(width, height) / 32))
        visible: view.kind === TOfferVisualisation.VISUALISATION_OBJECT
        typeid: visible && view.visualisation ? view.visualisation.appearanceTypeID : 0
        smoothTextureFiltering: view.smoothTextureFiltering
    }
}
