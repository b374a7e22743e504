#pragma once

#include <QColor>

// The colours of the QML style that controllers put into rich texts, by the style's names. Texts take them through
// QColor::name(): a number sign and six lower-case hexadecimal digits.
namespace zarno::gamewindow::stylecolors {

inline const QColor White5 { 0xC0, 0xC0, 0xC0 };
inline const QColor Red2 { 0xD3, 0x3C, 0x3C };
inline const QColor Green1 { 0x44, 0xAD, 0x25 };
inline const QColor Grey3 { 0x70, 0x70, 0x70 };
inline const QColor Black3 { 0x3F, 0x3F, 0x3F };

} // namespace zarno::gamewindow::stylecolors
