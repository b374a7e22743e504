/*
 * Declares the page object through which QML edits the interface-sound options. QML writes
 * straight into the members, which form a working copy separate from the options object. Two
 * private tables, one for bool and one for uint members, drive loading and storing in the
 * overrides. A single signal reports changes of any property.
 */
#pragma once

#include "config/pages/TOptionPageQMLWrapperBase.h"

namespace zarno::config {

// The interface-sounds page: sounds of the interface, party and VIP notices and chat messages.
class TUISoundsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(uint uiVolume MEMBER m_UiVolume NOTIFY changed)
    Q_PROPERTY(bool uiInteractionsEnabled MEMBER m_UiInteractionsEnabled NOTIFY changed)
    Q_PROPERTY(bool partyEnabled MEMBER m_PartyEnabled NOTIFY changed)
    Q_PROPERTY(bool vipEnabled MEMBER m_VipEnabled NOTIFY changed)
    Q_PROPERTY(bool chatEnabled MEMBER m_ChatEnabled NOTIFY changed)
    Q_PROPERTY(bool partyMessagesEnabled MEMBER m_PartyMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool guildMessagesEnabled MEMBER m_GuildMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool privateMessagesWithoutTabEnabled MEMBER m_PrivateMessagesWithoutTabEnabled NOTIFY changed)
    Q_PROPERTY(bool privateMessagesEnabled MEMBER m_PrivateMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool npcMessageseEnabled MEMBER m_NpcMessageseEnabled NOTIFY changed)
    Q_PROPERTY(bool globalMessagesEnabled MEMBER m_GlobalMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool teamFinderMessagesEnabled MEMBER m_TeamFinderMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool raidMessagesEnabled MEMBER m_RaidMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool systemMessagesEnabled MEMBER m_SystemMessagesEnabled NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    // Must run before the page is shown or written, as the members otherwise still carry their
    // initial values.
    void readFromClientOptions(const TClientOptions& Options) override;
    void writeToClientOptions(TClientOptions& Options) override;

Q_SIGNALS:
    void changed();

private:
    // A new switch needs its row here as well as its property; without the row QML could edit it,
    // but the edit would not reach the options.
    static const TBoolRows<TUISoundsQMLOptionsPage>& boolRows();
    static const TUIntRows<TUISoundsQMLOptionsPage>& uintRows();

    // Neither the property nor the table limits the range, so a value set from QML is stored as
    // given.
    uint m_UiVolume = 0;
    bool m_UiInteractionsEnabled = false;
    bool m_PartyEnabled = false;
    bool m_VipEnabled = false;
    bool m_ChatEnabled = false;
    bool m_PartyMessagesEnabled = false;
    bool m_GuildMessagesEnabled = false;
    bool m_PrivateMessagesWithoutTabEnabled = false;
    bool m_PrivateMessagesEnabled = false;
    bool m_NpcMessageseEnabled = false;
    bool m_GlobalMessagesEnabled = false;
    bool m_TeamFinderMessagesEnabled = false;
    bool m_RaidMessagesEnabled = false;
    bool m_SystemMessagesEnabled = false;
};

} // namespace zarno::config
