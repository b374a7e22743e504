#pragma once

#include "tutorial/TSessiondumpHintBase.h"
#include "gameactions/tutorial/TTutorialMarkerID.h"

class QJsonObject;

namespace zarno::input {
class TGameActionAddHintAtTutorialMarker;
}

namespace zarno::tutorial {

// A hint that asks the player to do one thing (walk, move, attack, use ...) and holds the replay until it is done:
// when due it shows its markers, texts and trails; once the player did the expected action, taking it again clears
// every marker and finishes it.
class TSessiondumpHintCondition : public TSessiondumpHintBase
{
public:
    static constexpr qint32 NotShown = 0;
    static constexpr qint32 WaitingForPlayer = 1;
    static constexpr qint32 Fulfilled = 2;

    explicit TSessiondumpHintCondition(std::shared_ptr<zarno::input::IGameAction> pConditionGameAction);
    ~TSessiondumpHintCondition() override;

    // Not shown: the actions to show (then waiting). Fulfilled: one remove-all-markers action (then finished).
    // Waiting: nothing.
    std::vector<std::shared_ptr<zarno::input::IGameAction>> takeGameActionsToPublish() override;
    // While waiting, an action that matches the expected one fulfils the condition; otherwise nothing happens.
    virtual void checkGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction);
    virtual std::shared_ptr<zarno::input::IGameAction> getConditionGameAction() const;
    virtual std::vector<std::shared_ptr<zarno::input::IGameAction>> getGameActionsToPublish() const;
    virtual void addGameActionToPublish(const std::shared_ptr<zarno::input::IGameAction>& pGameAction);
    qint32 getConditionState() const { return m_ConditionState; }

    // The condition a "CONDITION" hint object describes; empty for a "conditiontype" this client does not know.
    // Throws std::invalid_argument "Invalid sessiondump hint json object" for a missing or mistyped key. Takes
    // marker numbers from the run's counter.
    static std::shared_ptr<TSessiondumpHintCondition> createFromJsonObject(const QJsonObject& HintObject);

    static std::shared_ptr<TSessiondumpHintCondition> createAutowalkHintFromJsonObject(const QJsonObject& Data);
    static std::shared_ptr<TSessiondumpHintCondition> createMoveHintFromJsonObject(const QJsonObject& Data);
    // GameActionType 33 (attack) or 70 (greet); any other throws std::invalid_argument.
    static std::shared_ptr<TSessiondumpHintCondition> createAttackOrGreetHintFromJsonObject(
        const QJsonObject& Data, int GameActionType);
    // GameActionType 3 (use) or 27 (open in a new window); any other throws std::invalid_argument.
    static std::shared_ptr<TSessiondumpHintCondition> createUseHintFromJsonObject(
        const QJsonObject& Data, int GameActionType);
    static std::shared_ptr<TSessiondumpHintCondition> createTalkHintFromJsonObject(const QJsonObject& Data);
    static std::shared_ptr<TSessiondumpHintCondition> createUseWithHintFromJsonObject(const QJsonObject& Data);
    static std::shared_ptr<TSessiondumpHintCondition> createActionButtonTriggeredHintFromJsonObject(
        const QJsonObject& Data);

    // Appends the "texthint" at FirstMarker and then the "destinationtexthint" at SecondMarker; a marker of 0 or a
    // value that is no object adds nothing.
    static void addTextHintsFromJsonObject(const QJsonObject& Data, TSessiondumpHintCondition& Condition,
        TTutorialMarkerID FirstMarker, TTutorialMarkerID SecondMarker);
    // The text box a text-hint object describes, at no marker yet.
    static std::shared_ptr<zarno::input::TGameActionAddHintAtTutorialMarker> createTextHintFromJsonObject(
        const QJsonObject& TextHint);
    // Whether the performed action is the expected one; missing actions never match.
    static bool gameActionsMatch(const std::shared_ptr<zarno::input::IGameAction>& pExpected,
        const std::shared_ptr<zarno::input::IGameAction>& pPerformed);

private:
    std::shared_ptr<zarno::input::IGameAction> m_pConditionGameAction;
    qint32 m_ConditionState = NotShown;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_GameActionsToPublish;
};

} // namespace zarno::tutorial
