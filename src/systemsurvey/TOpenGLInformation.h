#pragma once

#include <QString>

namespace systemsurvey {

struct TOpenGLInformation
{
    QString Version;
    int MaxTextureSize = 0; // 0 when unknown
};

} // namespace systemsurvey
