/*
 * Copies the application's current palette, replaces its two link colours and sets it again, so
 * the palette's other colours stay as they were.
 */
#include "qmlcomponents/services/ApplicationLook.h"

#include "qmlcomponents/services/TTextHelperQmlService.h"

#include <QGuiApplication>
#include <QPalette>

namespace zarno::qmlcomponents {

void applyClientLook()
{
    QPalette Palette = QGuiApplication::palette();
    Palette.setColor(QPalette::Link, TTextHelperQmlService::houseLinkColor());
    Palette.setColor(QPalette::LinkVisited, TTextHelperQmlService::houseLinkColor());
    QGuiApplication::setPalette(Palette);
}

} // namespace zarno::qmlcomponents
