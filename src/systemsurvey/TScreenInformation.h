#pragma once

namespace systemsurvey {

struct TScreenInformation
{
    int Width = 0; // pixels
    int Height = 0;
    bool IsPrimary = false;
    int RefreshRate = 0; // hertz, truncated
};

} // namespace systemsurvey
