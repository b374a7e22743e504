import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The store's home page: the rotating banners and the recently added offers.
Item {
    id: page

    property var controller: null
    property Item parentFocusItem: null
    property Item initialFocusItem: null
    readonly property var banners: controller ? controller.featuredOffers : []
    readonly property int bannerIndex: controller ? controller.featuredOfferIndex : -1
    readonly property var cursor: typeof zarnoMouseCursorController !== "undefined" ? zarnoMouseCursorController : null

    implicitWidth: 580
    implicitHeight: 450

    Timer {
        id: bannerTimer
        objectName: "bannerTimer"
        interval: page.controller && page.controller.displayTimePerFeature > 0 ? page.controller.displayTimePerFeature
                                                                                : 1000
        repeat: true
        running: page.controller !== null && !bannerHover.containsMouse
        onTriggered: if (page.controller) page.controller.getNextFeaturedOffer()
    }

    Rectangle {
        id: bannerArea
        objectName: "bannerArea"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 200
        color: "transparent"
        border.color: ZarnoStyle.dialogBorderColor

        Image {
            id: banner
            objectName: "banner"
            anchors.fill: parent
            anchors.margins: 1
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            source: page.bannerIndex >= 0 && page.bannerIndex < page.banners.length ? page.banners[page.bannerIndex] : ""
        }
        Image {
            anchors.centerIn: parent
            visible: banner.status !== Image.Ready
            source: "/images/dynamic/dynamic-image-loading.png"
        }
        MouseArea {
            id: bannerHover
            anchors.fill: parent
            hoverEnabled: true
            onContainsMouseChanged: if (page.cursor) page.cursor.setPointingHand(containsMouse)
            onClicked: if (page.controller) page.controller.onFeaturedOfferClicked()
            // Opens once for a double click, which takes the place of the second click.
            onDoubleClicked: {}
        }
        ZarnoIconButton {
            objectName: "previousBanner"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 4 }
            visible: banner.status === Image.Ready && page.banners.length > 1
            iconSource: "/images/skin/classic/icon-left-arrow.png"
            onClicked: {
                bannerTimer.restart()
                if (page.controller)
                    page.controller.getPreviousFeaturedOffer()
            }
        }
        ZarnoIconButton {
            objectName: "nextBanner"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 4 }
            visible: banner.status === Image.Ready && page.banners.length > 1
            iconSource: "/images/skin/classic/icon-right-arrow.png"
            onClicked: {
                bannerTimer.restart()
                if (page.controller)
                    page.controller.getNextFeaturedOffer()
            }
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: bannerArea.bottom; bottom: parent.bottom; topMargin: 4 }
        color: "transparent"
        border.color: ZarnoStyle.dialogBorderColor

        ZarnoText {
            objectName: "recentlyAddedCaption"
            x: 4
            y: 2
            font.bold: true
            text: qsTrId("store_recently_added")
        }

        GridView {
            id: recentOffers
            objectName: "recentOffers"
            anchors.fill: parent
            anchors.topMargin: 18
            anchors.leftMargin: 4
            clip: true
            cellWidth: 250
            cellHeight: 78
            ScrollBar.vertical: ZarnoScrollBar {}
            model: page.controller ? page.controller.availableOffers : []
            delegate: StoreOfferDisplay {
                offer: modelData
                dynamicallyLoadedImageManager: page.controller ? page.controller.dynamicallyLoadedImageManager : null
                smoothTextureFiltering: page.controller ? page.controller.smoothTextureFiltering : false
                // The flag's sale tooltip takes the hover from the area beneath it; the offer stays lit there.
                highlighted: offerHover.containsMouse || flagPointerOver
                // Beneath the offer's content: above it, it would take the flag's hover and its tooltip.
                MouseArea {
                    id: offerHover
                    objectName: "offerHover"
                    anchors.fill: parent
                    z: -1
                    hoverEnabled: true
                    onClicked: {
                        var Quantities = modelData.quantities
                        if (page.controller && Quantities.length > 0)
                            page.controller.requestJumpToOfferWithID(Quantities[0].offerID)
                    }
                    // Opens once for a double click, which takes the place of the second click.
                    onDoubleClicked: {}
                }
            }
        }
    }
}
