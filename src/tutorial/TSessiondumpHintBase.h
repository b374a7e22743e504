#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

namespace zarno::input {
class IGameAction;
}

namespace zarno::tutorial {

// One tutorial hint of a recording: it falls due at a moment of the replay and then publishes its game actions.
class TSessiondumpHintBase
{
public:
    // 1 condition, 2 skip-to, 3 switch channel, 4 tutorial progress.
    explicit TSessiondumpHintBase(qint32 HintType);
    virtual ~TSessiondumpHintBase();

    virtual qint32 getHintType() const;
    // Milliseconds of replay progress.
    virtual qint64 getTimestamp() const;
    virtual void setTimestamp(qint64 Timestamp);
    virtual bool isFinished() const;
    // There is no way back.
    virtual void setFinished();
    virtual std::vector<std::shared_ptr<zarno::input::IGameAction>> takeGameActionsToPublish() = 0;

private:
    qint64 m_Timestamp = 0;
    qint32 m_HintType;
    bool m_Finished = false;
};

} // namespace zarno::tutorial
