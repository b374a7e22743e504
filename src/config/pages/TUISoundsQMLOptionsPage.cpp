/*
 * Copies the interface-sound options between TClientOptions and the page through two tables, one
 * for the switches and one for the volume. Both methods walk both tables, so adding a row is
 * enough for an option to be loaded and stored.
 */
#include "config/pages/TUISoundsQMLOptionsPage.h"

#include "config/TClientOptions.h"

namespace zarno::config {

const TOptionPageQMLWrapperBase::TBoolRows<TUISoundsQMLOptionsPage>& TUISoundsQMLOptionsPage::boolRows()
{
    using P = TUISoundsQMLOptionsPage;
    static const TBoolRows<P> Rows = {
        { soundUiInteractionsEnabled, &P::m_UiInteractionsEnabled },
        { soundPartyEnabled, &P::m_PartyEnabled },
        { soundVipEnabled, &P::m_VipEnabled },
        { ChatEnabled, &P::m_ChatEnabled },
        { PartyMessagesEnabled, &P::m_PartyMessagesEnabled },
        { GuildMessagesEnabled, &P::m_GuildMessagesEnabled },
        { PrivateMessagesWithoutTabEnabled, &P::m_PrivateMessagesWithoutTabEnabled },
        { PrivateMessagesEnabled, &P::m_PrivateMessagesEnabled },
        { NpcMessageseEnabled, &P::m_NpcMessageseEnabled },
        { GlobalMessagesEnabled, &P::m_GlobalMessagesEnabled },
        { TeamFinderMessagesEnabled, &P::m_TeamFinderMessagesEnabled },
        { RaidMessagesEnabled, &P::m_RaidMessagesEnabled },
        { SystemMessagesEnabled, &P::m_SystemMessagesEnabled },
    };
    return Rows;
}

// Kept apart from the switches because the member pointer type differs; the base class casts these
// values between the int of the options and the uint of the page.
const TOptionPageQMLWrapperBase::TUIntRows<TUISoundsQMLOptionsPage>& TUISoundsQMLOptionsPage::uintRows()
{
    using P = TUISoundsQMLOptionsPage;
    static const TUIntRows<P> Rows = {
        { soundUiVolume, &P::m_UiVolume },
    };
    return Rows;
}

void TUISoundsQMLOptionsPage::readFromClientOptions(const TClientOptions& Options)
{
    readBoolRows(Options, *this, boolRows());
    readUIntRows(Options, *this, uintRows());
    // Follows both loops, so the volume and the switches are current when QML reads them again.
    Q_EMIT changed();
}

void TUISoundsQMLOptionsPage::writeToClientOptions(TClientOptions& Options)
{
    writeBoolRows(Options, *this, boolRows());
    writeUIntRows(Options, *this, uintRows());
}

} // namespace zarno::config
