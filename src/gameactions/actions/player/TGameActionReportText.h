#pragma once

#include "gameactions/actions/player/TGameActionReportCharacter.h"

#include <QString>

namespace zarno::input {

// Report a text.
class TGameActionReportText : public TGameActionReportCharacter
{
public:
    static constexpr int Type = 152;

    // TextIdentifier: the server's number of the text (an edited text's identifier), 0 when it has none.
    TGameActionReportText(const QString& CharacterName, quint32 TextIdentifier, const QString& ReportedText)
        : TGameActionReportCharacter(Type, CharacterName)
        , m_TextIdentifier(TextIdentifier)
        , m_ReportedText(ReportedText)
    {
    }

    quint32 textIdentifier() const { return m_TextIdentifier; }
    const QString& reportedText() const { return m_ReportedText; }

private:
    quint32 m_TextIdentifier = 0;
    QString m_ReportedText;
};

} // namespace zarno::input
