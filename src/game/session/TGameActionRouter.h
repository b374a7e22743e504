#pragma once

#include "game/session/TInternalGameActionRouter.h"
#include "gameactions/IGameAction.h"

#include <QObject>

#include <exception>
#include <memory>

namespace zarno::game {

// Delivers every published game action to the handlers connected to it. The client core owns one for handlers
// that outlive sessions, each game session one for its own; publishers and handlers connect to the internal router.
class TGameActionRouter : public QObject
{
    Q_OBJECT

public:
    TGameActionRouter();
    ~TGameActionRouter() override;

    const std::shared_ptr<TInternalGameActionRouter>& getInternalRouter() const { return m_pInternalRouter; }

    // Connects the object's publishGameAction to this router's side.
    template <typename T> void registerGameActionPublisher(T* pPublisher)
    {
        QObject::connect(pPublisher, &T::publishGameAction, m_pInternalRouter.get(),
            &TInternalGameActionRouter::handleGameActionInternal);
    }
    template <typename T> void registerGameActionPublisher(const std::shared_ptr<T>& pPublisher)
    {
        registerGameActionPublisher(pPublisher.get());
    }

    // Lets the object see every action this router delivers; handleGameAction need not be a Qt slot, and a virtual
    // one reaches the object's override. A handler that throws is logged and the delivery goes on with the next
    // one: nothing thrown leaves through Qt's signal.
    template <typename T> void registerGameActionHandler(T* pHandler)
    {
        QObject::connect(m_pInternalRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, pHandler,
            [pHandler](const std::shared_ptr<zarno::input::IGameAction>& pGameAction) {
                try {
                    pHandler->handleGameAction(pGameAction);
                } catch (const std::exception& Exception) {
                    reportHandlerFailure(pGameAction, Exception.what());
                } catch (...) {
                    reportHandlerFailure(pGameAction, "unknown exception");
                }
            });
    }
    template <typename T> void registerGameActionHandler(const std::shared_ptr<T>& pHandler)
    {
        registerGameActionHandler(pHandler.get());
    }

    static void reportHandlerFailure(const std::shared_ptr<zarno::input::IGameAction>& pGameAction, const char* What);

private Q_SLOTS:
    void handleGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction);

private:
    std::shared_ptr<TInternalGameActionRouter> m_pInternalRouter;
};

} // namespace zarno::game
