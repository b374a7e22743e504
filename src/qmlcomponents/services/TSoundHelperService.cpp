/*
 * Both playSound overloads end in the same publishGameAction signal, since the enum form packs its
 * value into trigger data and forwards it.
 */
#include "qmlcomponents/services/TSoundHelperService.h"

#include "gameactions/sound/TGameActionSoundTrigger.h"

namespace zarno::qmlcomponents {

std::shared_ptr<TSoundHelperService> TSoundHelperService::instance()
{
    // The constructor is private, so std::make_shared could not call it; the static is initialised
    // once even if threads race here.
    static const std::shared_ptr<TSoundHelperService> pInstance(new TSoundHelperService());
    return pInstance;
}

void TSoundHelperService::playSound(ESound Sound)
{
    zarno::sound::TNumericSound Numeric;
    Numeric.numericSoundEffectId = static_cast<zarno::sound::TSoundEffectID>(Sound);
    Numeric.source = 0;
    playSound(zarno::sound::TSoundTriggerData(Numeric));
}

void TSoundHelperService::playSound(zarno::sound::TSoundTriggerData Sound)
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSoundTrigger>(Sound));
}

} // namespace zarno::qmlcomponents
