#pragma once

#include "systemsurvey/TOpenGLInformation.h"

namespace systemsurvey {

// Asks a short-lived OpenGL context of the application's default format for its version and limits.
class TOpenGLValueRetriever
{
public:
    static TOpenGLInformation getOpenGLInformation();
};

} // namespace systemsurvey
