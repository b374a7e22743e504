/*
 * Turns a context menu's entries into plain string lists, in entry order and with a caller-chosen
 * marker for separators, so a whole menu can be compared at once; a lookup by text gives access to
 * a single entry.
 */
#include "MenuEntries.h"

#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"

namespace gamewindowtest {

QStringList menuEntryTexts(const zarno::gamewindow::TContextMenuController& Menu, const QString& Separator)
{
    QStringList Texts;
    for (const auto* pEntry : Menu.entries()) {
        Texts.append(pEntry->isSeparator() ? Separator : pEntry->text());
    }
    return Texts;
}

QStringList menuEntryTextsWithHints(const zarno::gamewindow::TContextMenuController& Menu, const QString& Separator)
{
    QStringList Texts;
    for (const auto* pEntry : Menu.entries()) {
        const QString Hint = pEntry->shortcutString();
        // The separator test comes first, so a separator never shows a hint. "Copy" with "Ctrl+C"
        // gives "Copy|Ctrl+C"; without a hint, just "Copy".
        Texts.append(pEntry->isSeparator() ? Separator : Hint.isEmpty() ? pEntry->text() : pEntry->text() + '|' + Hint);
    }
    return Texts;
}

zarno::gamewindow::TContextMenuEntryItem* menuEntryReading(
    const zarno::gamewindow::TContextMenuController& Menu, const QString& Text)
{
    for (auto* pEntry : Menu.entries()) {
        // Exact, case-sensitive match without any hint suffix; with duplicate texts the first
        // entry wins.
        if (pEntry->text() == Text) {
            return pEntry;
        }
    }
    // Callers must handle null when no text matches.
    return nullptr;
}

} // namespace gamewindowtest
