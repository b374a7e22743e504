#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QString>

namespace zarno::input {

// Report a typing error in a text, with who said it.
class TGameActionReportTypo : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 170;

    TGameActionReportTypo(const QString& SpeakerName, const QString& Text)
        : gameactions::TGameActionSimple(Type)
        , m_SpeakerName(SpeakerName)
        , m_Text(Text)
    {
    }

    const QString& speakerName() const { return m_SpeakerName; }
    const QString& text() const { return m_Text; }

private:
    QString m_SpeakerName;
    QString m_Text;
};

} // namespace zarno::input
