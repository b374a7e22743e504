#pragma once

#include <QObject>

namespace zarno::qmlcomponents {

// The one object through which tooltip areas close each other, so that at most one tooltip is open.
class TTooltipAreaGlobal : public QObject
{
    Q_OBJECT

public:
    // The process-wide instance; it has no parent and lives until the program ends.
    static TTooltipAreaGlobal& instance();

Q_SIGNALS:
    void closeTooltips();

private:
    TTooltipAreaGlobal() = default;
};

} // namespace zarno::qmlcomponents
