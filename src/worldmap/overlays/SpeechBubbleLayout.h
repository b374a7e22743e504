#pragma once

#include <QRectF>
#include <QtGlobal>

#include <vector>

namespace zarno::worldmap {

// The overlay item's size in pixels.
struct TSpeechBubbleLayoutArea
{
    double width = 0.0;
    double height = 0.0;
};

// One bubble to place: its controller's position in the overlay's list and its rectangle in overlay pixels.
struct TSpeechBubbleLayoutRecord
{
    qint32 index = 0;
    QRectF rectangle;
};

// Moves overlapping bubbles apart, one pixel per axis and pass, each inside the region around its preferred place
// and inside the area, for as long as the overlap keeps shrinking. Changes only the rectangles' x and y.
void layoutSpeechBubbles(const TSpeechBubbleLayoutArea& Area, std::vector<TSpeechBubbleLayoutRecord>& Records);

} // namespace zarno::worldmap
