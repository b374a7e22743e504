/*
 * Binds two switches directly to QML and exposes the third, automatic chasing, through a getter
 * and setter that negate it.
 */
#pragma once

#include "config/pages/TOptionPageQMLWrapperBase.h"

namespace zarno::config {

// The gameplay page: inspection by other players, automatic chasing and quick loot.
class TGameplayQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool allowAllToInspectPlayer MEMBER m_AllowAllToInspectPlayer NOTIFY changed)
    Q_PROPERTY(bool quickLootAllCorpsesOnCoordinate MEMBER m_QuickLootAllCorpsesOnCoordinate NOTIFY changed)
    Q_PROPERTY(bool autoChaseOff READ autoChaseOff WRITE setAutoChaseOff NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void readFromClientOptions(const TClientOptions& Options) override;
    void writeToClientOptions(TClientOptions& Options) override;

    // The member keeps the polarity of the option, so the negation lives only in this getter and
    // its setter; both must change together.
    bool autoChaseOff() const { return !m_AutoChaseEnabled; }
    void setAutoChaseOff(bool Off);

Q_SIGNALS:
    void changed();

private:
    static const TBoolRows<TGameplayQMLOptionsPage>& boolRows();

    bool m_AllowAllToInspectPlayer = false;
    bool m_QuickLootAllCorpsesOnCoordinate = false;
    // Its initial false makes autoChaseOff() return true until the options are loaded.
    bool m_AutoChaseEnabled = false;
};

} // namespace zarno::config
