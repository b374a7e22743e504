#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QQuickItem;

namespace gallerytest {

// The kinds of fault a player sees in a picture.
enum class EViewFault {
    // An item that draws and reaches outside the dialog, sidebar panel or sidebar widget it stands in: what the
    // player sees of it or can scroll to (what a scrolling view holds beyond its edge does not count, nor the rows a
    // sidebar widget cuts off at its bottom: the player makes it taller).
    OutsideFrame,
    // An item that a scrolling view cuts at a side it does not scroll to: the player never sees the rest.
    CutAtSide,
    // An item that a clipping item of a dialog or sidebar panel cuts, though it does not scroll.
    CutByContainer,
    // Two texts of one frame drawn over each other.
    OverlappingTexts,
    // A check box's or radio button's indicator drawn over its words or over another item of its frame.
    IndicatorOverItem,
    // A text in one of the default style's text colours, which is dark on the dark dialogs.
    DefaultStyleColour,
    // An enabled text (a combo box's value while the box is enabled) whose colour, blended by its opacity, reads under
    // 4.5:1 against what is drawn behind it (3:1 for large words and the placeholder of a field a label names).
    LowContrast,
    // A scrolling view whose content is taller or wider than itself without a scroll bar at rest.
    NoScrollBar,
    // A text cut short: elided without a tooltip of the whole text, or wider than its box on one line.
    CutText,
    // Texts side by side in one list row, row positioner or row layout that do not share a vertical centre.
    MisalignedRow,
    // A checked push button painted like an unchecked one of its kind: the player cannot see which is on.
    CheckedLooksUnchecked,
    // An object drawn in less than two thirds of its renderer's box and away from its centre.
    ObjectInACorner,
    // A text of a list row cut short, tooltip or not, while another text of its row has the room it lacks to spare:
    // the row's columns are not as wide as what they hold.
    CutBesideRoom,
    // Words on a picture in a window that could not be drawn: nobody can tell whether the player reads them.
    NoPicture,
    // The labelled combo boxes of one dialog or sidebar panel that start their lines at different places: the boxes
    // of a page stand in one column, as its other controls do.
    ComboBoxOutOfColumn,
    // An enabled control under another item of its frame that takes the press meant for it: the player sees it but
    // cannot press it.
    CoveredControl,
    // A text of a long and a short form (parted by U+009C) anywhere but in an elided plain-text label, the one place
    // that picks the form that fits: a tooltip, lens help, field, rich text or label that does not elide shows both
    // forms with a box between them, or the long one whatever its room.
    BothLengthForms,
    // A name from outside drawn as markup: a text or tooltip that draws a picture's tag (a planted name's) as rich
    // text, so that the name is not shown as written and the picture's address is fetched.
    NameAsMarkup,
    // Markup shown as words: a plain text or tooltip whose words hold a tag or an escape code (rich text of the
    // client's own, or an escaped text, in a view that does not say it is rich).
    MarkupAsWords,
    // A dialog wider or taller than the smallest window the game allows: there part of it lies outside the window,
    // however the player drags it.
    LargerThanSmallestWindow,
    // A button's picture drawn at another size than its own though the button holds it whole: a padding that squeezes
    // it, or a place that stretches it, blurs its marks.
    IconOffItsSize,
    // Controls side by side in one row positioner or row layout at different heights that are not centred on each
    // other: their edges stand apart on the line.
    UnevenControlRow,
    // Words of a list's row drawn under the handle of the list's scroll bar, which shows at rest: the handle covers
    // them.
    TextUnderScrollHandle,
};

// The smallest size of the game window.
constexpr int SmallestWindowWidth = 1024;
constexpr int SmallestWindowHeight = 700;

struct TViewFault
{
    EViewFault kind;
    // One line that names the items and says what is wrong.
    QString line;
};

// A fault the checks find on purpose in one view: the picture's name ("*" for every view), its kind, a part of its
// line that names the item and, where not null, a part that names the other item, and why that is how the view must
// look.
struct TAllowedFault
{
    const char* view;
    EViewFault kind;
    const char* item;
    const char* otherItem;
    const char* reason;
};

// The faults a player sees in a picture, read from the shown items below Root.
std::vector<TViewFault> viewFaults(const QQuickItem* pRoot);

// The lines of the faults of View that no entry of Allowed names.
QStringList unexpectedFaults(
    const QString& View, const std::vector<TViewFault>& Faults, const std::vector<TAllowedFault>& Allowed);

} // namespace gallerytest
