#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QPoint>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
}
namespace zarno::input {
class IGameAction;
class IObjectGameActionProvider;
} // namespace zarno::input

namespace zarno::worldmap {

class TWorldMapPicker;
class TWorldMapStorage;

// The game actions a click on a point of the world view can mean, in the order the mouse table and the context
// menu pick from: walking, looking, using, looting, moving, the smart click, the creature under the pointer. Keeps
// nothing between calls.
class TWorldMapGameActionProvider
{
public:
    using TActions = std::vector<std::shared_ptr<zarno::input::IGameAction>>;

    TWorldMapGameActionProvider(std::shared_ptr<TWorldMapPicker> pPicker,
        std::shared_ptr<zarno::input::IObjectGameActionProvider> pObjectActionProvider);
    virtual ~TWorldMapGameActionProvider();

    // Pixel is in world pixels.
    virtual TActions getGameActions(const QPoint& Pixel) const;

    // The object the action would touch, for the hover highlight; null when there is none. Valid while the field
    // holds the object: meant for an immediate hand-over to the render provider.
    const zarno::appearances::TAppearanceInstance* highlightObjectForGameAction(
        const std::shared_ptr<zarno::input::IGameAction>& pGameAction, const TWorldMapStorage& Storage) const;

private:
    TActions objectActions(const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pObject,
        const TWorldMapCoordinate& Coordinate, quint8 StackPosition) const;
    TActions creatureActions(qint32 CreatureId) const;
    const zarno::appearances::TAppearanceInstance* creaturePlaceholder(qint32 CreatureId) const;

    std::shared_ptr<TWorldMapPicker> m_pPicker;
    std::shared_ptr<zarno::input::IObjectGameActionProvider> m_pObjectActionProvider;
};

} // namespace zarno::worldmap
