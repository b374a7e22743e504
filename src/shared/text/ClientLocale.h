#pragma once

#include <QLocale>

// The client's locale: English as written in the United Kingdom, whatever the machine's own. Dates and numbers of the
// default locale follow it, and Qt's controls lay out left to right as the views are drawn; the client's start-up and
// every test program apply it the same way, so that a test sees what a player sees.
namespace zarno::shared {

QLocale clientLocale();
// Makes the client's locale the process's default locale.
void applyClientLocale();

} // namespace zarno::shared
