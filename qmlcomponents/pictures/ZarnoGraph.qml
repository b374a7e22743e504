import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// A line graph of points (QVector2D, x and y in data units) inside the x range xMin to xMax and the y range yMin to
// yMax, with the axis labels under and beside the plot.
Item {
    id: graph

    property string xLabel: ""
    property string yLabel: ""
    property real xMin: -60
    property real xMax: 0
    property real yMin: 0
    property real yMax: 1
    property var values: []

    implicitHeight: 80

    ZarnoText {
        id: yLabelText
        objectName: "graphYLabel"
        anchors { left: parent.left; top: parent.top }
        font.pixelSize: ZarnoStyle.fontPixelSize - 2
        text: graph.yLabel
    }
    ZarnoText {
        objectName: "graphYMax"
        anchors { right: parent.right; top: parent.top }
        font.pixelSize: ZarnoStyle.fontPixelSize - 2
        text: Math.round(graph.yMax)
    }
    Canvas {
        id: plot
        objectName: "graphPlot"
        anchors { left: parent.left; right: parent.right; top: yLabelText.bottom; bottom: xLabelText.top; margins: 1 }
        onPaint: {
            var context = getContext("2d")
            context.clearRect(0, 0, width, height)
            context.strokeStyle = ZarnoStyle.dialogBorderColor
            context.strokeRect(0, 0, width, height)
            var xSpan = graph.xMax - graph.xMin
            var ySpan = graph.yMax - graph.yMin
            if (!graph.values || graph.values.length === 0 || xSpan <= 0 || ySpan <= 0)
                return
            context.strokeStyle = ZarnoStyle.captionTextColor
            context.beginPath()
            for (var i = 0; i < graph.values.length; ++i) {
                var x = (graph.values[i].x - graph.xMin) / xSpan * width
                var y = height - (graph.values[i].y - graph.yMin) / ySpan * height
                if (i === 0)
                    context.moveTo(x, y)
                else
                    context.lineTo(x, y)
            }
            context.stroke()
        }
    }
    ZarnoText {
        id: xLabelText
        objectName: "graphXLabel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        font.pixelSize: ZarnoStyle.fontPixelSize - 2
        text: graph.xLabel
    }

    onValuesChanged: plot.requestPaint()
    onYMaxChanged: plot.requestPaint()
    onXMinChanged: plot.requestPaint()
}
