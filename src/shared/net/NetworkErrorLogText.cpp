#include "shared/net/NetworkErrorLogText.h"

#include <QDebug>

namespace zarno::shared {

QString networkErrorTextForLog(const QString& ErrorText)
{
    QString Logged;
    // QDebug quotes the text and escapes its line breaks and other control characters.
    QDebug(&Logged).nospace() << ErrorText.left(LoggedNetworkErrorLength);
    if (ErrorText.size() > LoggedNetworkErrorLength) {
        Logged += QStringLiteral(" cut from %1 characters").arg(ErrorText.size());
    }
    return Logged;
}

} // namespace zarno::shared
