#include "support/TFakeBrowser.h"

#include <QDesktopServices>

namespace testsupport {

TFakeBrowser::TFakeBrowser(const QStringList& Schemes)
    : m_Schemes(Schemes)
{
    for (const QString& Scheme : m_Schemes) {
        QDesktopServices::setUrlHandler(Scheme, this, "open");
    }
}

TFakeBrowser::~TFakeBrowser()
{
    for (const QString& Scheme : m_Schemes) {
        QDesktopServices::unsetUrlHandler(Scheme);
    }
}

} // namespace testsupport
