#pragma once

#include <QString>

namespace zarno::gamewindow {

// One rule the report dialog offers for a kind of report: its caption, an example and the protocol's reason.
struct TRuleViolationReason
{
    QString name;
    QString description;
    int reasonId = -1;
};

} // namespace zarno::gamewindow
