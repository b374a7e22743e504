#pragma once

#include "input/TGameActionSimple.h"

#include <QString>

namespace zarno::input {

// Open the survey web page.
class TGameActionOpenSurveyUrl : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 179;

    explicit TGameActionOpenSurveyUrl(const QString& Url)
        : gameactions::TGameActionSimple(Type)
        , m_Url(Url)
    {
    }

    const QString& url() const { return m_Url; }

private:
    QString m_Url;
};

} // namespace zarno::input
