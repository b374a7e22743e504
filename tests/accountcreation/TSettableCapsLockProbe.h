#pragma once

#include "shared/platform/ICapsLockProbe.h"

// Caps Lock as the test says.
class TSettableCapsLockProbe : public zarno::shared::ICapsLockProbe
{
public:
    bool isCapsLockOn() const override { return on; }

    bool on = false;
};
