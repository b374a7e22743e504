#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QString>
#include <QtGlobal>

namespace zarno::input {

// Open the web page of a survey: its handler joins the configured survey address, the survey's identifier and
// the invitation token.
class TGameActionOpenSurveyUrl : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 179;

    TGameActionOpenSurveyUrl(quint32 SurveyId, const QString& Token)
        : gameactions::TGameActionSimple(Type)
        , m_SurveyId(SurveyId)
        , m_Token(Token)
    {
    }

    quint32 surveyId() const { return m_SurveyId; }
    const QString& token() const { return m_Token; }

private:
    quint32 m_SurveyId;
    QString m_Token;
};

} // namespace zarno::input
