#pragma once

#include "gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace zarno::appearances {
class TAppearanceInstanceFactory;
}

namespace zarno::effects {

class TEffectStorage;

// The tutorial's markers on map fields: a pair of marker effects per field, all taken away at once.
class TEffectGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TEffectGameActionHandler(std::shared_ptr<TEffectStorage> pEffectStorage,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);
    ~TEffectGameActionHandler() override;

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TEffectStorage> m_pEffectStorage;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
};

} // namespace zarno::effects
