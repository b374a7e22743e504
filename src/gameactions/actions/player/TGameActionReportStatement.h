#pragma once

#include "gameactions/actions/player/TGameActionReportCharacter.h"

#include <QString>

namespace zarno::input {

// Report a statement of a character.
class TGameActionReportStatement : public TGameActionReportCharacter
{
public:
    static constexpr int Type = 148;

    TGameActionReportStatement(const QString& CharacterName, const QString& ReportedText, quint32 StatementId = 0)
        : TGameActionReportCharacter(Type, CharacterName)
        , m_ReportedText(ReportedText)
        , m_StatementId(StatementId)
    {
    }

    const QString& reportedText() const { return m_ReportedText; }
    // The server's id of the reported line; 0 when none is known.
    quint32 statementId() const { return m_StatementId; }

private:
    QString m_ReportedText;
    quint32 m_StatementId = 0;
};

} // namespace zarno::input
