#pragma once

#include "gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace zarno::gamewindow {

// The process's one text-copy controller, published to the QML documents as "zarnoTextCopyController". The client
// core creates it and installs it with setInstance. The module's text fields hand it their text item on Control+C
// and Control+X; the selection goes to the clipboard as a game action, and never out of a password field.
class TTextCopyController : public QObject
{
    Q_OBJECT

public:
    TTextCopyController();
    ~TTextCopyController() override;

    static std::shared_ptr<TTextCopyController> instance();
    static void setInstance(std::shared_ptr<TTextCopyController> pInstance);

    // Publishes the selected text when there is a selection and the item echoes normally.
    Q_INVOKABLE void copyFromTextInputQmlItemIfPossible(QObject* pTextInput);
    // As the copy, when the item is also writable; the selection is removed and deselected first.
    Q_INVOKABLE void cutFromTextInputQmlItemIfPossible(QObject* pTextInput);

Q_SIGNALS:
    // Carries a zarno::input::TGameActionCopyTextToClipboard.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
};

} // namespace zarno::gamewindow
