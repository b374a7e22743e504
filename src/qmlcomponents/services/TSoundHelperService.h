#pragma once

#include "gameactions/IGameAction.h"
#include "gameactions/sound/TSoundTriggerData.h"

#include <QObject>

#include <memory>

namespace zarno::qmlcomponents {

// The process-wide helper through which views and actions ask for user-interface sounds. It plays nothing
// itself: it publishes a sound-trigger action, which the client routes to the sound subsystem.
class TSoundHelperService : public QObject
{
    Q_OBJECT

public:
    // Sound identifiers of the sound catalogue.
    enum ESound {
        SCREENSHOT = 2773,
        BUTTON_PRESS = 2774,
        BUTTON_RELEASE = 2775,
        STORE_ANIMATION_RATTLING = 2780,
        STORE_ANIMATION_BUY = 2781,
        CHAT_MESSAGE_ARRIVED = 2782,
        PRIVATE_MESSAGE_IN_LOCAL_CHAT = 2783,
        SEND_CHAT_MESSAGE = 2784,
        OPEN_DIALOG_OR_WIDGET = 2785,
        VIP_LIST_LOGOUT = 2806,
        VIP_LIST_LOGIN = 2807,
    };
    Q_ENUM(ESound)

    // Created on first request, from native code or from QML; every request returns the same object, which
    // lives until the program ends.
    static std::shared_ptr<TSoundHelperService> instance();

    // An interface sound without a source.
    Q_INVOKABLE void playSound(zarno::qmlcomponents::TSoundHelperService::ESound Sound);
    Q_INVOKABLE void playSound(zarno::sound::TSoundTriggerData Sound);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    TSoundHelperService() = default;
};

} // namespace zarno::qmlcomponents
