#pragma once

#include <QColor>

class QObject;

namespace gamewindowtest {

// The house style's colour of that name as a view's binding reads it, in the QML context of pInView (any object of
// the view's document). A name the style lacks, or an object outside QML, fails the test and gives an invalid
// colour, so that a comparison with it cannot pass unnoticed.
QColor styleColour(QObject* pInView, const char* Name);

} // namespace gamewindowtest
