#pragma once

#include "gameactions/contexts/IGameActionContext.h"
#include <QString>

namespace zarno::input {

// A keyword of an NPC's answer in the chat.
class TLocationNPCChatKeywordGameActionContext : public IGameActionContext
{
public:
    static constexpr int ContextType = 7;

    explicit TLocationNPCChatKeywordGameActionContext(const QString& Keyword)
        : m_Keyword(Keyword)
    {
    }

    int contextType() const override { return ContextType; }
    const QString& keyword() const { return m_Keyword; }

private:
    QString m_Keyword;
};

} // namespace zarno::input
