import QtQuick 2.5
import QtQml 2.2
import QtQuick.Window 2.2
import QtGraphicalEffects 1.0
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The client's one main window. The game client builds the whole game interface inside the
// item "placeholder"; until then the window shows the title picture and a waiting box.
Window {
    id: clientWindow

    property int numberOfSidebars: 1
    property int leftAndRightStatusActionBarWidth: 0

    visible: true
    flags: Qt.Window | Qt.WindowFullscreenButtonHint
    color: "#041020"
    minimumWidth: Math.max(ZarnoStyle.clientMinWidth,
                           ZarnoStyle.mapWindowMinWidth + 2 * (ZarnoStyle.mapWindowMargins + 1)
                           + numberOfSidebars * ZarnoStyle.sidebarWidth + leftAndRightStatusActionBarWidth)
    minimumHeight: ZarnoStyle.clientMinHeight
    title: gamewindowContainer.windowTitleExtension !== ""
           ? gamewindowContainer.windowTitle + " - " + gamewindowContainer.windowTitleExtension
           : gamewindowContainer.windowTitle

    Component.onCompleted: {
        width = minimumWidth
        height = minimumHeight
    }
    onMinimumWidthChanged: {
        if (minimumWidth > width)
            width = minimumWidth
    }

    Image {
        id: backgroundImage
        objectName: "backgroundImage"
        anchors.centerIn: parent
        height: parent.height
        width: sourceSize.height > 0 ? parent.height * sourceSize.width / sourceSize.height : parent.width
        fillMode: Image.PreserveAspectCrop
        smooth: true
        visible: gamewindowContainer.backgroundImageVisible
        source: visible ? "/images/title.jpg" : ""
    }

    Item {
        id: waitingArea
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.height / 2
        visible: gamewindowContainer.children.length === 0

        ZarnoDialogFrameWithCaption {
            id: waitingBox
            objectName: "waitingBox"
            width: 250
            height: 60
            anchors.centerIn: parent
            caption: qsTrId("startscreen_please_wait_caption")

            property int dots: 0

            ZarnoText {
                anchors.centerIn: parent
                text: qsTrId("startscreen_please_wait_description") + ".".repeat(waitingBox.dots)
            }

            Timer {
                interval: 750
                repeat: true
                running: waitingArea.visible
                onTriggered: waitingBox.dots = (waitingBox.dots + 1) % 4
            }
        }
    }

    Item {
        id: gamewindowContainer
        objectName: "placeholder"
        anchors.fill: parent

        property string windowTitle: "Zarno"
        property string windowTitleExtension: ""
        property bool backgroundImageVisible: true
        property bool backgroundImageSmooth: false
    }

    // Created at start so that the effect shaders exist before any screen-capture tool hooks the driver;
    // some drivers crash when an effect shader is first created later. The application shows it once the first
    // frame is on screen, so that the title picture does not wait for its shaders. Without a source it still draws
    // a few pixels around itself, so it stands outside the window's area. The software scene graph has no shaders.
    Loader {
        objectName: "startupGlow"
        x: -32
        y: -32
        width: 1
        height: 1
        visible: false
        active: !GlobalConstants.isSoftwareRenderer
        sourceComponent: Glow { }
    }
}
