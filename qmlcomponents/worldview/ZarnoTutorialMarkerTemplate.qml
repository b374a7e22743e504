import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0

// One tutorial marker over a map field; its controller sets the marker number, position and size.
ZarnoTutorialMarker {
}
