#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QQuickItem;

namespace gallerytest {

// A fault the checks find on purpose in one view: the picture's name ("*" for every view), a part of the fault's
// line that names the item, and why that is how the view must look.
struct TAllowedFault
{
    const char* view;
    const char* item;
    const char* reason;
};

// The faults a player sees in a picture, read from the shown items below Root, one line each naming the item:
// - an item that draws and reaches outside the dialog frame or sidebar widget it stands in: what the player sees of
//   it, and in a sidebar widget also what the widget cuts off at its sides (what a scrolling view holds beyond its
//   edge does not count, nor the rows a widget cuts off at its bottom: the player scrolls or makes it taller), and an
//   item that a scrolling view cuts at a side it does not scroll to;
// - two texts of one frame drawn over each other, or a check box's or radio button's indicator over its words;
// - a text in one of the default style's text colours, which is dark on the dark dialogs.
QStringList viewFaults(const QQuickItem* pRoot);

// The faults of View that no entry of Allowed names.
QStringList unexpectedFaults(const QString& View, const QStringList& Faults, const std::vector<TAllowedFault>& Allowed);

} // namespace gallerytest
