import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A scroll view of the theme: a vertical scroll bar only while the content is taller than the view (none over an
// empty list), never a horizontal one. The bar takes its own column: content sized by availableWidth ends before it
// instead of running under it.
ScrollView {
    id: view

    clip: true
    rightPadding: ScrollBar.vertical.policy === ScrollBar.AlwaysOn ? ScrollBar.vertical.width : 0
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
    ScrollBar.vertical.policy: contentHeight > height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
}
