#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QString>

namespace zarno::input {

// Load the minimap tile images of a directory as the default tiles.
class TGameActionLoadDefaultMinimapTilesFromResources : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 308;

    explicit TGameActionLoadDefaultMinimapTilesFromResources(const QString& Directory)
        : gameactions::TGameActionSimple(Type)
        , m_Directory(Directory)
    {
    }

    const QString& directory() const { return m_Directory; }

private:
    QString m_Directory;
};

} // namespace zarno::input
