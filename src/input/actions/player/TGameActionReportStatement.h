/*
 * Adds the reported text to the character report action; the base class receives type number 148
 * and the character name, so only the text is stored here.
 */
#pragma once

#include "input/actions/player/TGameActionReportCharacter.h"

#include <QString>

namespace zarno::input {

// Report a statement of a character.
class TGameActionReportStatement : public TGameActionReportCharacter
{
public:
    static constexpr int Type = 148;

    TGameActionReportStatement(const QString& CharacterName, const QString& ReportedText)
        : TGameActionReportCharacter(Type, CharacterName)
        , m_ReportedText(ReportedText)
    {
    }

    const QString& reportedText() const { return m_ReportedText; }

private:
    QString m_ReportedText;
};

} // namespace zarno::input
