import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0

// A thin line across a dialog between its content and its buttons.
Rectangle {
    implicitHeight: 1
    color: ZarnoStyle.dialogBorderColor
}
