#pragma once

#include <QString>
#include <QStringList>

namespace zarno::gamewindow {
class TContextMenuController;
class TContextMenuEntryItem;
} // namespace zarno::gamewindow

namespace gamewindowtest {

// The texts of the open menu's entries in their order, a separator as Separator.
QStringList menuEntryTexts(
    const zarno::gamewindow::TContextMenuController& Menu, const QString& Separator = QStringLiteral("-"));

// As menuEntryTexts, with each entry's key hint after a "|" where it shows one.
QStringList menuEntryTextsWithHints(
    const zarno::gamewindow::TContextMenuController& Menu, const QString& Separator = QStringLiteral("-"));

// The open menu's first entry that reads Text, or null.
zarno::gamewindow::TContextMenuEntryItem* menuEntryReading(
    const zarno::gamewindow::TContextMenuController& Menu, const QString& Text);

} // namespace gamewindowtest
