#include "systemsurvey/TOpenGLValueRetriever.h"

#include "systemsurvey/SystemSurveyLogging.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

namespace systemsurvey {

TOpenGLInformation TOpenGLValueRetriever::getOpenGLInformation()
{
    TOpenGLInformation Information;
    QOpenGLContext Context;
    Context.setFormat(QSurfaceFormat::defaultFormat());
    const bool Created = Context.create();
    QOffscreenSurface Surface;
    Surface.setFormat(Context.format());
    Surface.create();
    if (Created && Context.makeCurrent(&Surface)) {
        QOpenGLFunctions* pFunctions = Context.functions();
        Information.Version = QString::fromLatin1(reinterpret_cast<const char*>(pFunctions->glGetString(GL_VERSION)));
        pFunctions->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &Information.MaxTextureSize);
        Context.doneCurrent();
    } else {
        qCCritical(lcSystemSurvey) << "TOpenGLValueRetriever::getOpenGLInformation: Failed to create a GL context.";
    }
    Surface.destroy();
    return Information;
}

} // namespace systemsurvey
