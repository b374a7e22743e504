/*
 * Moves the control settings between the client options and the page, and translates between
 * schemes and the list positions that QML combo boxes use. Plain values travel through the row
 * tables; the two schemes and the drag setting are copied one by one, so each needs a line in both
 * the read and the write method. Failed scheme lookups end here in a log entry.
 */
#include "config/pages/TControlsQMLOptionsPage.h"

#include "config/ConfigLogging.h"
#include "config/TClientOptions.h"

namespace zarno::config {

const TOptionPageQMLWrapperBase::TBoolRows<TControlsQMLOptionsPage>& TControlsQMLOptionsPage::boolRows()
{
    using P = TControlsQMLOptionsPage;
    // EClientOption:: is needed on the rotate options, because inside this class the bare names
    // find the getters such as rotateWithAlt().
    static const TBoolRows<P> Rows = {
        { keyboardDelayUseDefault, &P::m_UseDefaultKeyboardDelay },
        { EClientOption::rotateWithAlt, &P::m_RotateWithAlt },
        { EClientOption::rotateWithCtrl, &P::m_RotateWithCtrl },
        { EClientOption::rotateWithShift, &P::m_RotateWithShift },
    };
    return Rows;
}

const TOptionPageQMLWrapperBase::TUIntRows<TControlsQMLOptionsPage>& TControlsQMLOptionsPage::uintRows()
{
    using P = TControlsQMLOptionsPage;
    // The delay is copied whatever the use-default switch says, so a custom value is kept while
    // the default is in use.
    static const TUIntRows<P> Rows = {
        { keyboardDelayMs, &P::m_KeyboardDelayMillis },
    };
    return Rows;
}

void TControlsQMLOptionsPage::readFromClientOptions(const TClientOptions& Options)
{
    readBoolRows(Options, *this, boolRows());
    readUIntRows(Options, *this, uintRows());
    m_ControlScheme = Options.getControlScheme();
    m_LootScheme = Options.getLootScheme();
    m_DragAndDropDefaultActionIsMoveAll = Options.getBoolOption(dragAndDropDefaultActionIsMoveAll);
    Q_EMIT changed();
}

void TControlsQMLOptionsPage::writeToClientOptions(TClientOptions& Options)
{
    writeBoolRows(Options, *this, boolRows());
    writeUIntRows(Options, *this, uintRows());
    Options.setControlScheme(m_ControlScheme);
    Options.setLootScheme(m_LootScheme);
    Options.setBoolOption(dragAndDropDefaultActionIsMoveAll, m_DragAndDropDefaultActionIsMoveAll);
}

QStringList TControlsQMLOptionsPage::controlSchemeListModel() const
{
    // The qualified name reaches the free function; unqualified, the method would call itself
    // without end.
    return zarno::config::controlSchemeListModel();
}

QStringList TControlsQMLOptionsPage::lootSchemeListModel() const
{
    return zarno::config::lootSchemeListModel();
}

uint TControlsQMLOptionsPage::controlSchemeIndex() const
{
    try {
        return FindControlSchemeListModelIndex(m_ControlScheme);
    } catch (const std::exception& Error) {
        qCWarning(lcConfig) << "Control scheme without list entry:" << Error.what();
        // Position 0 is only what QML is shown. m_ControlScheme is left alone, so a later write
        // still stores the scheme that was held.
        return 0;
    }
}

void TControlsQMLOptionsPage::setControlSchemeIndex(uint Index)
{
    try {
        const EControlScheme Scheme = FindControlSchemeForListModelIndex(Index);
        // The signal is sent for a real change only; choosing the current entry again is silent.
        if (Scheme != m_ControlScheme) {
            m_ControlScheme = Scheme;
            Q_EMIT changed();
        }
    } catch (const std::exception& Error) {
        // The cast makes a reset readable in the log: -1 arrives as the uint 4294967295 and is
        // printed as -1 again.
        qCWarning(lcConfig) << "Ignoring control scheme position" << static_cast<int>(Index) << Error.what();
    }
}

uint TControlsQMLOptionsPage::lootSchemeIndex() const
{
    try {
        return FindLootSchemeListModelIndex(m_LootScheme);
    } catch (const std::exception& Error) {
        qCWarning(lcConfig) << "Loot scheme without list entry:" << Error.what();
        return 0;
    }
}

void TControlsQMLOptionsPage::setLootSchemeIndex(uint Index)
{
    try {
        const ELootScheme Scheme = FindLootSchemeForListModelIndex(Index);
        if (Scheme != m_LootScheme) {
            m_LootScheme = Scheme;
            Q_EMIT changed();
        }
    } catch (const std::exception& Error) {
        qCWarning(lcConfig) << "Ignoring loot scheme position" << static_cast<int>(Index) << Error.what();
    }
}

void TControlsQMLOptionsPage::setCtrlToDragStacks(bool CtrlToDragStacks)
{
    // Compared in the inverted sense of the property: with move-all held as true,
    // ctrlToDragStacks() is false, so passing true stores false and signals.
    if (CtrlToDragStacks == ctrlToDragStacks()) {
        return;
    }
    m_DragAndDropDefaultActionIsMoveAll = !CtrlToDragStacks;
    Q_EMIT changed();
}

} // namespace zarno::config
