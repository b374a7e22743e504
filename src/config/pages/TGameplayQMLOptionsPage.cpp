/*
 * Loads and stores the gameplay switches, two through the row table and automatic chasing by hand,
 * and offers QML the latter in negated form.
 */
#include "config/pages/TGameplayQMLOptionsPage.h"

#include "config/TClientOptions.h"

namespace zarno::config {

const TOptionPageQMLWrapperBase::TBoolRows<TGameplayQMLOptionsPage>& TGameplayQMLOptionsPage::boolRows()
{
    using P = TGameplayQMLOptionsPage;
    static const TBoolRows<P> Rows = {
        { inspectPlayerAllowAllEnabled, &P::m_AllowAllToInspectPlayer },
        { quickLootAllCorpsesOnCoordinateEnabled, &P::m_QuickLootAllCorpsesOnCoordinate },
    };
    return Rows;
}

void TGameplayQMLOptionsPage::readFromClientOptions(const TClientOptions& Options)
{
    readBoolRows(Options, *this, boolRows());
    // Has its counterpart in the write method; as no row covers this option, dropping either line
    // would break one direction.
    m_AutoChaseEnabled = Options.getBoolOption(autoChaseEnabled);
    Q_EMIT changed();
}

void TGameplayQMLOptionsPage::writeToClientOptions(TClientOptions& Options)
{
    writeBoolRows(Options, *this, boolRows());
    Options.setBoolOption(autoChaseEnabled, m_AutoChaseEnabled);
}

void TGameplayQMLOptionsPage::setAutoChaseOff(bool Off)
{
    // Compares in the negated sense: with chasing enabled, Off = true differs from false, so false
    // is stored and changed is sent.
    if (Off == autoChaseOff()) {
        return;
    }
    m_AutoChaseEnabled = !Off;
    Q_EMIT changed();
}

} // namespace zarno::config
