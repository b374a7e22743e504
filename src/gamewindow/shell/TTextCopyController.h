#pragma once

#include "input/IGameAction.h"

#include <QObject>

#include <memory>

namespace zarno::gamewindow {

// The process's one text-copy controller, published to the QML documents as "zarnoTextCopyController". The client
// core creates it and installs it with setInstance.
class TTextCopyController : public QObject
{
    Q_OBJECT

public:
    TTextCopyController();
    ~TTextCopyController() override;

    static std::shared_ptr<TTextCopyController> instance();
    static void setInstance(std::shared_ptr<TTextCopyController> pInstance);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
};

} // namespace zarno::gamewindow
