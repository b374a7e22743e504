import QtQuick 2.15

// The glow that sweeps over a lit button: "sweeps" times picture 0 for "firstFrameDuration", pictures 1 to 3 for 50 ms
// each, 4 to 9 for 20 ms each and no picture for 50 ms; then no picture for "pauseDuration"; over and over while
// "running". The picture is worked out from the time in the cycle, so that each shows for its own whole time
// whatever the rate at which the animation clock ticks. A glow that "runsToEnd" plays its cycle to the end once
// "running" ends; any other goes out at once and starts from the beginning when it runs again.
Image {
    id: glow

    property bool running: false
    property bool runsToEnd: false
    property int firstFrameDuration: 5000
    property int sweeps: 3
    property int pauseDuration: 30000
    readonly property int sweepLength: firstFrameDuration + 3 * 50 + 6 * 20 + 50
    readonly property int cycleLength: sweeps * sweepLength + pauseDuration
    // Where the running cycle stands, in milliseconds; at its end (and before the first) no picture shows.
    property real cycleTime: cycleLength
    readonly property int frame: frameAt(cycleTime)

    visible: frame >= 0 && (running || runsToEnd)
    source: visible ? "image://store-button-animation/" + frame : ""

    function frameAt(time) {
        if (time >= sweeps * sweepLength)
            return -1
        var inSweep = time % sweepLength
        if (inSweep < firstFrameDuration)
            return 0
        if (inSweep < firstFrameDuration + 150)
            return 1 + Math.floor((inSweep - firstFrameDuration) / 50)
        if (inSweep < firstFrameDuration + 270)
            return 4 + Math.floor((inSweep - firstFrameDuration - 150) / 20)
        return -1
    }

    NumberAnimation {
        objectName: "glowAnimation"
        target: glow
        property: "cycleTime"
        from: 0
        to: glow.cycleLength
        duration: glow.cycleLength
        loops: Animation.Infinite
        alwaysRunToEnd: glow.runsToEnd
        running: glow.running
    }
}
