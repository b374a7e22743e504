/*
 * Exposes eight console switches to QML as directly bound members. A change made in QML stays in
 * this object until writeToClientOptions is called, and readFromClientOptions replaces all eight,
 * discarding edits not yet written.
 */
#pragma once

#include "config/pages/TOptionPageQMLWrapperBase.h"

namespace zarno::config {

// The console page: which messages the console shows and how.
class TConsoleQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool showInfoMessages MEMBER m_ShowInfoMessages NOTIFY changed)
    Q_PROPERTY(bool showEventMessages MEMBER m_ShowEventMessages NOTIFY changed)
    Q_PROPERTY(bool showStatusMessages MEMBER m_ShowStatusMessages NOTIFY changed)
    Q_PROPERTY(bool showStatusMessagesOfOthers MEMBER m_ShowStatusMessagesOfOthers NOTIFY changed)
    Q_PROPERTY(bool showTimestamps MEMBER m_ShowTimestamps NOTIFY changed)
    Q_PROPERTY(bool showTimestampsSeconds MEMBER m_ShowTimestampsSeconds NOTIFY changed)
    Q_PROPERTY(bool showLevels MEMBER m_ShowLevels NOTIFY changed)
    Q_PROPERTY(bool openNewPrivateMessagesInNewTab MEMBER m_OpenNewPrivateMessagesInNewTab NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void readFromClientOptions(const TClientOptions& Options) override;
    void writeToClientOptions(TClientOptions& Options) override;

Q_SIGNALS:
    // Raised by a property write that alters a value and once at the end of a load, whether or not
    // the load altered anything.
    void changed();

private:
    static const TBoolRows<TConsoleQMLOptionsPage>& boolRows();

    bool m_ShowInfoMessages = false;
    bool m_ShowEventMessages = false;
    bool m_ShowStatusMessages = false;
    bool m_ShowStatusMessagesOfOthers = false;
    bool m_ShowTimestamps = false;
    // Independent of m_ShowTimestamps: the page stores both as they are and does not clear one
    // with the other.
    bool m_ShowTimestampsSeconds = false;
    bool m_ShowLevels = false;
    bool m_OpenNewPrivateMessagesInNewTab = false;
};

} // namespace zarno::config
