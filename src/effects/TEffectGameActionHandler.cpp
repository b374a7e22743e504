/*
 * Turns two kinds of game action into changes of the effect storage. The add action names a map
 * field through its context, for which the factory makes two marker effects that go into the
 * storage; the remove action clears all markers there. Other actions are ignored, so the slot can
 * be connected to a general stream of actions.
 */
#include "effects/TEffectGameActionHandler.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TTutorialFieldEffectInstance.h"
#include "effects/TEffectStorage.h"
#include "gameactions/actions/client/TGameActionAddGUITutorialMarker.h"
#include "gameactions/actions/client/TGameActionRemoveAllTutorialMarkers.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"

namespace zarno::effects {

// Both pointers must be non-null, as handleGameAction dereferences them directly.
TEffectGameActionHandler::TEffectGameActionHandler(std::shared_ptr<TEffectStorage> pEffectStorage,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
    : m_pEffectStorage(std::move(pEffectStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
}

TEffectGameActionHandler::~TEffectGameActionHandler() = default;

void TEffectGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    using namespace zarno::input;
    if (!pGameAction)
        return;
    if (pGameAction->type() == TGameActionRemoveAllTutorialMarkers::Type) {
        m_pEffectStorage->removeAllTutorialMarkerEffects();
        return;
    }
    if (pGameAction->type() != TGameActionAddGUITutorialMarker::Type)
        return;
    const auto* pMarker = dynamic_cast<const TGameActionAddGUITutorialMarker*>(pGameAction.get());
    // If the cast fails the context is null, the two casts below then match nothing, and the
    // action ends without a marker.
    const auto* pContext = pMarker ? pMarker->context().get() : nullptr;
    zarno::worldmap::TWorldMapCoordinate Field;
    if (const auto* pPlain = dynamic_cast<const TLocationWorldMapCoordinateContext*>(pContext))
        Field = pPlain->coordinate();
    else if (const auto* pStacked = dynamic_cast<const TLocationWorldMapCoordinateWithStackPositionContext*>(pContext))
        Field = pStacked->coordinate();
    else
        return;
    // The upper marker first, then the one beneath it.
    for (const qint32 Variant : { 1, 0 }) {
        // Each variant stands alone: when the factory returns null for one, the other is still
        // added.
        if (const auto pEffect = m_pAppearanceInstanceFactory->createTutorialFieldEffect(Variant, Field))
            m_pEffectStorage->addTutorialMarkerEffect(pEffect);
    }
}

} // namespace zarno::effects
