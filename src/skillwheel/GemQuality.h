#pragma once

namespace skillwheel::gems {
struct TInventoryGem;
}

namespace zarno::gamewindow {

// The gem's quality as a value of EGemQuality of the QML enumerations: Greater with a second basic and a supreme
// modifier, Regular with a second basic modifier only, else Lesser.
int qualityOfGem(const ::skillwheel::gems::TInventoryGem& Gem);

} // namespace zarno::gamewindow
