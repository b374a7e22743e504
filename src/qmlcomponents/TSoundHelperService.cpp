/*
 * Turns a requested sound into a published game action carrying the sound's integer value, through
 * one shared instance created on first use.
 */
#include "qmlcomponents/TSoundHelperService.h"

#include "input/TGameActionSoundTrigger.h"

namespace zarno::qmlcomponents {

std::shared_ptr<TSoundHelperService> TSoundHelperService::instance()
{
    static const std::shared_ptr<TSoundHelperService> pInstance(new TSoundHelperService());
    return pInstance;
}

void TSoundHelperService::playSound(ESound Sound)
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSoundTrigger>(static_cast<qint32>(Sound)));
}

} // namespace zarno::qmlcomponents
