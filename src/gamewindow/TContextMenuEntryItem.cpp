/*
 * Holds one menu entry's text and check mark and turns the view's pick into a signal.
 */
#include "gamewindow/TContextMenuEntryItem.h"

#include "gamewindow/GamewindowLogging.h"

namespace zarno::gamewindow {

TContextMenuEntryItem::TContextMenuEntryItem(
    const QString& Text, const QString& ShortcutString, bool IsSeparator, QObject* pParent)
    : QObject(pParent)
    , m_Text(Text)
    , m_ShortcutString(ShortcutString)
    , m_IsSeparator(IsSeparator)
{
}

void TContextMenuEntryItem::setChecked(bool Checked)
{
    // Setting the same value again emits nothing, so a slot that writes the value back does not
    // start a loop.
    if (Checked != m_Checked) {
        m_Checked = Checked;
        Q_EMIT toggled(Checked);
    }
}

void TContextMenuEntryItem::trigger()
{
    // Called from QML: a receiver's failure ends here.
    try {
        // Directly connected receivers run inside this emit, which is why a std::exception from
        // one of them reaches the catch below.
        Q_EMIT triggered();
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Context menu entry failed:" << Error.what();
    }
}

} // namespace zarno::gamewindow
