#include "support/TScopedLoggingRules.h"

#include <QLoggingCategory>

namespace testsupport {

namespace {

// Qt cannot tell the rules in force, so the helpers remember the last ones they set.
QString s_RulesInForce;

void putInForce(const QString& Rules)
{
    s_RulesInForce = Rules;
    QLoggingCategory::setFilterRules(Rules);
}

} // namespace

TScopedLoggingRules::TScopedLoggingRules(const QString& Rules)
    : m_PreviousRules(s_RulesInForce)
{
    putInForce(Rules);
}

TScopedLoggingRules::~TScopedLoggingRules()
{
    putInForce(m_PreviousRules);
}

} // namespace testsupport
