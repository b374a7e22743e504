#pragma once

#include <QRect>
#include <QString>

namespace zarno::config {

// The last placement of the main window.
struct TClientWindowOptions
{
    QString screenName;
    QRect geometry; // in the normal (not maximised) state; null until the window was placed once
    bool isMaximized = false;
    bool isBorderless = false;

    bool operator==(const TClientWindowOptions& Other) const
    {
        return screenName == Other.screenName && geometry == Other.geometry && isMaximized == Other.isMaximized
            && isBorderless == Other.isBorderless;
    }
    bool operator!=(const TClientWindowOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
