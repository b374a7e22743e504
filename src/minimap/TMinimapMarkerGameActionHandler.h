#pragma once

#include "gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace zarno::minimap {

class TMinimapMarkerStorage;

// Carries out the deletion of a minimap marker, wherever in the client it was asked for.
class TMinimapMarkerGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TMinimapMarkerGameActionHandler(std::shared_ptr<TMinimapMarkerStorage> pMinimapMarkerStorage);
    ~TMinimapMarkerGameActionHandler() override;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TMinimapMarkerStorage> m_pMinimapMarkerStorage;
};

} // namespace zarno::minimap
