#pragma once

#include "gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace zarno::tutorial {

class TSessiondumpHintBase;
class TSessiondumpHints;

// Walks through the tutorial's hints as the replay advances: publishes the actions of hints that fall due, lets a
// skip pass over hints, and shows every game action of the session to a waiting condition.
class TSessiondumpHintsProcessor : public QObject
{
    Q_OBJECT

public:
    explicit TSessiondumpHintsProcessor(std::shared_ptr<TSessiondumpHints> pHints);
    ~TSessiondumpHintsProcessor() override;

    // The current hint becomes the first unfinished one.
    void selectNextHint();
    // The first unfinished hint as last selected; empty when none is left.
    std::shared_ptr<TSessiondumpHintBase> getCurrentHint() const;
    // Publishes the hints due at Now (milliseconds of replay progress), in list order, and stops at a hint that
    // stays unfinished (a condition that waits). Publishing can move the current hint, so it is read again after
    // every hint.
    void publishDueHints(qint64 Now);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TSessiondumpHints> m_pHints;
    std::shared_ptr<TSessiondumpHintBase> m_pCurrentHint;
};

} // namespace zarno::tutorial
