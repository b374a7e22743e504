#pragma once

#include "config/EClientOption.h"

#include <QObject>

namespace zarno::gamewindow {

// Manages the action bars of one place of the game window (bottom, left, right).
class TActionBarManager : public QObject
{
    Q_OBJECT

public:
    // The bar id of a show-bar option: bottom bars 1 to 3, left bars 4 to 6, right bars 7 to 9. Throws
    // std::invalid_argument for any other option, a fault of the caller's set-up.
    static quint8 actionBarIdForClientOption(zarno::config::EClientOption Option);
};

} // namespace zarno::gamewindow
