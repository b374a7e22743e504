import QtQuick 2.15

// A sunken frame with a one-pixel border; its content fills the inside.
BorderImage {
    id: frame

    default property alias content: inside.data

    source: "/images/1pixel-down-frame.png"
    border { left: 1; top: 1; right: 1; bottom: 1 }

    Item {
        id: inside
        anchors.fill: parent
    }
}
