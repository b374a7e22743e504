/*
 * Copies the console settings between the client options and the page's members through one table
 * that serves both directions.
 */
#include "config/pages/TConsoleQMLOptionsPage.h"

#include "config/TClientOptions.h"

namespace zarno::config {

const TOptionPageQMLWrapperBase::TBoolRows<TConsoleQMLOptionsPage>& TConsoleQMLOptionsPage::boolRows()
{
    using P = TConsoleQMLOptionsPage;
    // Built on the first call and shared by all page objects. A row ties an option to a member by
    // pairing, not by name: consoleShowStatusMessagesOwn goes with m_ShowStatusMessages. An option
    // without a row would be neither loaded nor stored.
    static const TBoolRows<P> Rows = {
        { consoleShowInfoMessages, &P::m_ShowInfoMessages },
        { consoleShowEventMessages, &P::m_ShowEventMessages },
        { consoleShowStatusMessagesOwn, &P::m_ShowStatusMessages },
        { consoleShowStatusMessagesOfOthers, &P::m_ShowStatusMessagesOfOthers },
        { consoleShowTimestamps, &P::m_ShowTimestamps },
        { consoleShowTimestampsSeconds, &P::m_ShowTimestampsSeconds },
        { consoleShowLevels, &P::m_ShowLevels },
        { openNewPrivateMessagesInNewTab, &P::m_OpenNewPrivateMessagesInNewTab },
    };
    return Rows;
}

void TConsoleQMLOptionsPage::readFromClientOptions(const TClientOptions& Options)
{
    readBoolRows(Options, *this, boolRows());
    Q_EMIT changed();
}

void TConsoleQMLOptionsPage::writeToClientOptions(TClientOptions& Options)
{
    writeBoolRows(Options, *this, boolRows());
}

} // namespace zarno::config
