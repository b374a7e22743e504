#pragma once

#include "input/TGameActionSimple.h"

#include <QString>

namespace zarno::input {

// Report a typing error in a text.
class TGameActionReportTypo : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 170;

    explicit TGameActionReportTypo(const QString& Text)
        : gameactions::TGameActionSimple(Type)
        , m_Text(Text)
    {
    }

    const QString& text() const { return m_Text; }

private:
    QString m_Text;
};

} // namespace zarno::input
