/*
 * Spreads overlapping speech bubbles by repeated small moves. Each bubble first gets a fixed
 * region of allowed corners and is clamped into the area. Every pass then measures all pairs, sums
 * their pushes and an overlap energy, and moves each bubble by at most one pixel per axis. The
 * passes end once the energy stops falling.
 */
#include "worldmap/overlays/SpeechBubbleLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarno::worldmap {

namespace {

// Sum of the pushes on one bubble during a pass. Overlap sizes weigh the neighbours against each
// other, but only the final sign steers the step: -5 and +3 give -2, one pixel left.
struct TSpeechBubblePush
{
    double x = 0.0;
    double y = 0.0;
};

// The top-left corners a bubble may take: around its preferred place, inside the area.
QRectF speechBubbleRegion(const TSpeechBubbleLayoutArea& Area, const QRectF& Rectangle)
{
    const double X = Rectangle.x();
    const double Y = Rectangle.y();
    const double W = Rectangle.width();
    const double H = Rectangle.height();
    // A bubble 100 wide at x 200 in an area 800 wide may move between 150 and 250; at x 780 both
    // limits become 700. One wider than the area gets 0 for both.
    const double Left = std::max(0.0, std::min(X - W / 2, Area.width - W));
    const double Top = std::max(0.0, std::min(Y - H / 2, Area.height - H));
    const double Right = std::max(0.0, std::min(X + W / 2, Area.width - W));
    const double Bottom = std::max(0.0, std::min(Y + H / 2, Area.height - H));
    return QRectF(QPointF(Left, Top), QPointF(Right, Bottom));
}

void clampSpeechBubbleIntoArea(const TSpeechBubbleLayoutArea& Area, QRectF& Rectangle)
{
    // Right and bottom come first so that left and top win: a bubble larger than the area ends at
    // 0 and shows its beginning.
    if (Rectangle.x() + Rectangle.width() > Area.width) {
        Rectangle.moveLeft(Area.width - Rectangle.width());
    }
    if (Rectangle.y() + Rectangle.height() > Area.height) {
        Rectangle.moveTop(Area.height - Rectangle.height());
    }
    if (Rectangle.x() < 0) {
        Rectangle.moveLeft(0);
    }
    if (Rectangle.y() < 0) {
        Rectangle.moveTop(0);
    }
}

// Adds the pair's overlap to the energy and pushes the two bubbles away from each other.
double pushSpeechBubblesApart(
    const QRectF& First, const QRectF& Second, TSpeechBubblePush& FirstPush, TSpeechBubblePush& SecondPush)
{
    const QRectF Overlap = First.intersected(Second);
    const double OverlapWidth = Overlap.width();
    const double OverlapHeight = Overlap.height();
    // Bubbles that merely touch do not count. Past this check both sizes are positive, so the
    // diagonal used as a divisor below cannot be zero.
    if (!(OverlapWidth > 0 && OverlapHeight > 0)) {
        return 0.0;
    }
    const double Dx = First.center().x() - Second.center().x();
    const double Dy = First.center().y() - Second.center().y();
    const double Distance = std::sqrt(Dx * Dx + Dy * Dy);
    const double Diagonal = std::sqrt(First.width() * First.width() + First.height() * First.height());
    // The overlap area is weighted by closeness: factor 2 on the same centre, 1 at one diagonal's
    // distance. Two 60 by 80 bubbles with centres 50 apart horizontally overlap by 10 by 80,
    // giving about 1.41 * 800 = 1131.
    const double Energy = std::pow(0.5, Distance / Diagonal - 1) * OverlapWidth * OverlapHeight;

    // Bubbles on the very same centre would never separate: the earlier one goes up and left, the later down and
    // right.
    const double DirectionX = (Dx == 0 && Dy == 0) ? -1.0 : Dx;
    const double DirectionY = (Dx == 0 && Dy == 0) ? -1.0 : Dy;
    // Centres level on just one axis give no push on that axis; the other one separates the pair.
    if (DirectionX < 0) {
        FirstPush.x -= OverlapWidth;
        SecondPush.x += OverlapWidth;
    } else if (DirectionX > 0) {
        FirstPush.x += OverlapWidth;
        SecondPush.x -= OverlapWidth;
    }
    if (DirectionY < 0) {
        FirstPush.y -= OverlapHeight;
        SecondPush.y += OverlapHeight;
    } else if (DirectionY > 0) {
        FirstPush.y += OverlapHeight;
        SecondPush.y -= OverlapHeight;
    }
    return Energy;
}

// Moves one pixel in the direction of the push, stopping at the region's edge; a zero push leaves
// that axis alone.
void stepSpeechBubble(const QRectF& Region, const TSpeechBubblePush& Push, QRectF& Rectangle)
{
    if (Push.x < 0) {
        Rectangle.moveLeft(std::max(Region.left(), Rectangle.x() - 1));
    } else if (Push.x > 0) {
        Rectangle.moveLeft(std::min(Region.left() + Region.width(), Rectangle.x() + 1));
    }
    if (Push.y < 0) {
        Rectangle.moveTop(std::max(Region.top(), Rectangle.y() - 1));
    } else if (Push.y > 0) {
        Rectangle.moveTop(std::min(Region.top() + Region.height(), Rectangle.y() + 1));
    }
}

} // namespace

void layoutSpeechBubbles(const TSpeechBubbleLayoutArea& Area, std::vector<TSpeechBubbleLayoutRecord>& Records)
{
    std::vector<QRectF> Regions;
    Regions.reserve(Records.size());
    for (TSpeechBubbleLayoutRecord& Record : Records) {
        // The region must be taken before the clamp, since it is centred on the preferred place,
        // not on the corrected one.
        Regions.push_back(speechBubbleRegion(Area, Record.rectangle));
        clampSpeechBubbleIntoArea(Area, Record.rectangle);
    }

    double PreviousEnergy = std::numeric_limits<double>::infinity();
    std::vector<TSpeechBubblePush> Pushes(Records.size());
    for (;;) {
        double Energy = 0.0;
        // Pushes belong to one pass; without the reset, old ones would keep steering bubbles that
        // are already apart.
        std::fill(Pushes.begin(), Pushes.end(), TSpeechBubblePush {});
        for (std::size_t First = 0; First < Records.size(); ++First) {
            for (std::size_t Second = First + 1; Second < Records.size(); ++Second) {
                Energy += pushSpeechBubblesApart(
                    Records[First].rectangle, Records[Second].rectangle, Pushes[First], Pushes[Second]);
            }
        }
        // Moving starts only after all pairs are measured, so every push in a pass rests on the
        // same positions.
        for (std::size_t Index = 0; Index < Records.size(); ++Index) {
            stepSpeechBubble(Regions[Index], Pushes[Index], Records[Index].rectangle);
        }
        // The moves of the last pass stay, even though its overlap was no smaller.
        if (!(Energy < PreviousEnergy)) {
            break;
        }
        PreviousEnergy = Energy;
    }
}

} // namespace zarno::worldmap
