/*
 * Listens to the shared sound helper's publishGameAction signal and copies the numeric sounds out
 * of the sound triggers that pass by, in the order they arrive. soundIds() reduces that list to
 * plain ids.
 */
#pragma once

#include "gameactions/IGameAction.h"
#include "gameactions/sound/TGameActionSoundTrigger.h"
#include "qmlcomponents/services/TSoundHelperService.h"

#include <QObject>

#include <memory>
#include <vector>

namespace testsupport {

// Records the numeric sounds published through the process-wide sound helper while it lives.
class TSoundHelperSpy : public QObject
{
public:
    TSoundHelperSpy()
    {
        // With the spy as context object Qt drops the connection when the spy is destroyed, so the
        // captured this is not used afterwards.
        connect(zarno::qmlcomponents::TSoundHelperService::instance().get(),
            &zarno::qmlcomponents::TSoundHelperService::publishGameAction, this,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) {
                const auto pTrigger = std::dynamic_pointer_cast<zarno::input::TGameActionSoundTrigger>(pAction);
                if (!pTrigger) {
                    return;
                }
                // The pointer form of boost::get answers null for another kind of sound, which is
                // skipped, where the reference form would throw.
                if (const auto* pSound = boost::get<zarno::sound::TNumericSound>(&pTrigger->soundTriggerData())) {
                    sounds.push_back(*pSound);
                }
            });
    }

    std::vector<int> soundIds() const
    {
        std::vector<int> Ids;
        for (const auto& Sound : sounds) {
            Ids.push_back(Sound.numericSoundEffectId);
        }
        return Ids;
    }

    std::vector<zarno::sound::TNumericSound> sounds;
};

} // namespace testsupport
