#pragma once

#include <QQuickItem>
#include <QString>
#include <QUrl>

namespace testsupport {

// The picture a store-button glow shows: the number of its "image://store-button-animation/" frame, -1 while it shows
// none and -2 for any other picture.
inline int storeButtonGlowFrame(const QQuickItem& Glow)
{
    const QString Source = Glow.property("source").toUrl().toString();
    if (!Glow.isVisible() || Source.isEmpty()) {
        return -1;
    }
    const QString Prefix = QStringLiteral("image://store-button-animation/");
    return Source.startsWith(Prefix) ? Source.mid(Prefix.size()).toInt() : -2;
}

} // namespace testsupport
