/*
 * Copies the misc options between TClientOptions and the page, entirely through one table that
 * both directions share, so an option missing from it is neither loaded nor stored.
 */
#include "config/pages/TMiscQMLOptionsPage.h"

#include "config/TClientOptions.h"

namespace zarno::config {

const TOptionPageQMLWrapperBase::TBoolRows<TMiscQMLOptionsPage>& TMiscQMLOptionsPage::boolRows()
{
    using P = TMiscQMLOptionsPage;
    static const TBoolRows<P> Rows = {
        { storeAskBeforeBuyingProducts, &P::m_AskBeforeBuyingStoreProducts },
        { stashAskBeforeStowContainerContent, &P::m_AskBeforeStowContainerContent },
        { sessionRemainLoggedIn, &P::m_StayLoggedInByDefault },
        { connectionStabilityOptimizationEnabled, &P::m_OptimizeConnectionStability },
        { quickLogin, &P::m_QuickLogin },
    };
    return Rows;
}

void TMiscQMLOptionsPage::readFromClientOptions(const TClientOptions& Options)
{
    readBoolRows(Options, *this, boolRows());
    // The table loop assigns members directly, which emits nothing, so QML learns of the new
    // values only here.
    Q_EMIT changed();
}

void TMiscQMLOptionsPage::writeToClientOptions(TClientOptions& Options)
{
    writeBoolRows(Options, *this, boolRows());
}

} // namespace zarno::config
