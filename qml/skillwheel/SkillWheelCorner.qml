import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// One outer corner of the skill wheel: the backdrop of the large perk's stage over the backdrop of its socket, the
// large perk's icon with an arc of its progress to the next stage, and the vessel with its selection marker, gem and
// bezel.
Item {
    id: cornerItem

    property int quarter: 0
    property var corner: null
    property point largePerkCentre: Qt.point(0, 0)
    property point vesselCentre: Qt.point(0, 0)
    property bool vesselSelected: false

    readonly property int level: corner ? corner.level : 0
    readonly property bool socketEnabled: corner !== null && corner.socketBezelSource.toString() !== ""

    // The socket's backdrop lies between the large perk and the vessel. Its picture is 96 pixels wide, but so near
    // the wheel's top and bottom edge it is drawn only as large as fits whole inside the wheel: the page has no room
    // above or below the wheel (the tab bar and the buttons lie there), and a picture cut at the edge would show a
    // straight side.
    readonly property point socketCentre: Qt.point((largePerkCentre.x + vesselCentre.x) / 2,
                                                   (largePerkCentre.y + vesselCentre.y) / 2)
    readonly property real socketSide: Math.max(0, Math.min(96, 2 * Math.min(socketCentre.x, width - socketCentre.x,
                                                                             socketCentre.y, height - socketCentre.y)))

    anchors.fill: parent

    // The pictures of one quarter, by its postfix.
    function frontBackdrop(stage) {
        var fronts = [
            [ "/images/skillwheel/backdrop_skillwheel_largebonus_front0_TL.png",
              "/images/skillwheel/backdrop_skillwheel_largebonus_front1_TL.png",
              "/images/skillwheel/backdrop_skillwheel_largebonus_front2_TL.png",
              "/images/skillwheel/backdrop_skillwheel_largebonus_front3_TL.png" ],
            [ "/images/skillwheel/backdrop_skillwheel_largebonus_front0_TR.png",
              "/images/skillwheel/backdrop_skillwheel_largebonus_front1_TR.png",
              "/images/skillwheel/backdrop_skillwheel_largebonus_front2_TR.png",
              "/images/skillwheel/backdrop_skillwheel_largebonus_front3_TR.png" ],
            [ "/images/skillwheel/backdrop_skillwheel_largebonus_front0_BL.png",
              "/images/skillwheel/backdrop_skillwheel_largebonus_front1_BL.png",
              "/images/skillwheel/backdrop_skillwheel_largebonus_front2_BL.png",
              "/images/skillwheel/backdrop_skillwheel_largebonus_front3_BL.png" ],
            [ "/images/skillwheel/backdrop_skillwheel_largebonus_front0_BR.png",
              "/images/skillwheel/backdrop_skillwheel_largebonus_front1_BR.png",
              "/images/skillwheel/backdrop_skillwheel_largebonus_front2_BR.png",
              "/images/skillwheel/backdrop_skillwheel_largebonus_front3_BR.png" ]
        ]
        return fronts[quarter][stage >= 0 && stage <= 3 ? stage : 0]
    }
    function socketBackdrop(enabled) {
        var enabledBackdrops = [ "/images/skillwheel/backdrop_skillwheel_largebonus_socketenabled_TL.png",
                                 "/images/skillwheel/backdrop_skillwheel_largebonus_socketenabled_TR.png",
                                 "/images/skillwheel/backdrop_skillwheel_largebonus_socketenabled_BL.png",
                                 "/images/skillwheel/backdrop_skillwheel_largebonus_socketenabled_BR.png" ]
        var disabledBackdrops = [ "/images/skillwheel/backdrop_skillwheel_largebonus_socketdisabled_TL.png",
                                  "/images/skillwheel/backdrop_skillwheel_largebonus_socketdisabled_TR.png",
                                  "/images/skillwheel/backdrop_skillwheel_largebonus_socketdisabled_BL.png",
                                  "/images/skillwheel/backdrop_skillwheel_largebonus_socketdisabled_BR.png" ]
        return (enabled ? enabledBackdrops : disabledBackdrops)[quarter]
    }

    Image {
        objectName: "socketBackdrop"
        width: cornerItem.socketSide
        height: cornerItem.socketSide
        x: cornerItem.socketCentre.x - width / 2
        y: cornerItem.socketCentre.y - height / 2
        source: cornerItem.socketBackdrop(cornerItem.socketEnabled)
    }
    Image {
        objectName: "levelBackdrop"
        width: 72
        height: 72
        x: cornerItem.largePerkCentre.x - width / 2
        y: cornerItem.largePerkCentre.y - height / 2
        source: cornerItem.frontBackdrop(cornerItem.level)
    }
    Image {
        objectName: "largePerkIcon"
        width: 32
        height: 32
        x: cornerItem.largePerkCentre.x - width / 2
        y: cornerItem.largePerkCentre.y - height / 2
        source: cornerItem.corner ? "image://icons-skillwheel-largeperks/" + cornerItem.corner.largePerkId : ""
        visible: cornerItem.corner !== null
    }
    // The progress to the next stage, from the top clockwise.
    Canvas {
        objectName: "progressArc"
        readonly property real fill: cornerItem.corner ? cornerItem.corner.fillPercent : 0
        x: cornerItem.largePerkCentre.x - 27
        y: cornerItem.largePerkCentre.y - 27
        width: 54
        height: 54
        onFillChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.clearRect(0, 0, width, height)
            if (fill <= 0)
                return
            ctx.beginPath()
            ctx.arc(27, 27, 25, -Math.PI / 2, -Math.PI / 2 + fill * 2 * Math.PI, false)
            ctx.lineWidth = 3
            ctx.strokeStyle = ZarnoStyle.skillWheelFillColors[cornerItem.quarter]
            ctx.stroke()
        }
    }
    Item {
        objectName: "vessel"
        width: 34
        height: 34
        x: cornerItem.vesselCentre.x - width / 2
        y: cornerItem.vesselCentre.y - height / 2
        Image {
            anchors.fill: parent
            source: "/images/skillwheel/marker_skillwheelsocket.png"
            visible: cornerItem.vesselSelected
        }
        Image {
            objectName: "vesselGem"
            anchors.centerIn: parent
            width: 32
            height: 32
            source: cornerItem.corner ? cornerItem.corner.gemImageSource : ""
            visible: source.toString() !== ""
        }
        Image {
            objectName: "vesselBezel"
            anchors.centerIn: parent
            width: 32
            height: 32
            source: cornerItem.corner ? cornerItem.corner.socketBezelSource : ""
            visible: cornerItem.socketEnabled
        }
    }
}
