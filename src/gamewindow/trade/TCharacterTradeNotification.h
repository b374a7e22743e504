#pragma once

#include "shared/TZarnoEnumsQmlType.h"

#include <QString>

namespace zarno::gamewindow {

// One line of the auction dialog's conditions or confirmations.
struct TCharacterTradeNotification
{
    QString Text;
    zarno::qmlcomponents::TZarnoEnumsQmlType::EYesNoWarning Status
        = zarno::qmlcomponents::TZarnoEnumsQmlType::EYesNoWarning::Yes;
};

} // namespace zarno::gamewindow
