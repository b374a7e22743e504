/*
 * Carries one web address under id 184; the address is stored as given, with no check, and has no
 * setter to change it later.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QString>

namespace zarno::input {

// Open a web page.
class TGameActionOpenUrl : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 184;

    explicit TGameActionOpenUrl(const QString& Url)
        : gameactions::TGameActionSimple(Type)
        , m_Url(Url)
    {
    }

    const QString& url() const { return m_Url; }

private:
    QString m_Url;
};

} // namespace zarno::input
