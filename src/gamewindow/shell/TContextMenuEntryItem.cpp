/*
 * Turns the view's pick of a row into signals, whose directly connected receivers run inside the
 * exception guard before the pick returns.
 */
#include "gamewindow/shell/TContextMenuEntryItem.h"

#include "gamewindow/GamewindowLogging.h"

#include <exception>

namespace zarno::gamewindow {

namespace {

// The view calls the picks: a receiver's failure ends here instead of in the QML engine.
template <typename TPick> void pickGuardedOfContextMenuEntry(TPick&& Pick)
{
    try {
        Pick();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Context menu entry failed:" << Error.what();
    } catch (...) {
        qCCritical(lcGamewindow) << "Context menu entry failed";
    }
}

} // namespace

TContextMenuEntryItem::TContextMenuEntryItem(
    const QString& Text, const QString& ShortcutString, bool IsSeparator, QObject* pParent)
    : QObject(pParent)
    , m_Text(Text)
    , m_ShortcutString(ShortcutString)
    , m_IsSeparator(IsSeparator)
{
}

void TContextMenuEntryItem::trigger()
{
    pickGuardedOfContextMenuEntry([this] { Q_EMIT triggered(); });
}

void TContextMenuEntryItem::toggleAndTrigger(bool Checked)
{
    pickGuardedOfContextMenuEntry([this, Checked] {
        // The toggled handlers run while the menu is still open, because triggered() is what
        // closes it. If one of them throws, triggered() is not emitted and the menu stays open.
        Q_EMIT toggled(Checked);
        Q_EMIT triggered();
    });
}

} // namespace zarno::gamewindow
