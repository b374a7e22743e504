/*
 * Declares a dialog controller with one read-only text for its view and one slot for its button.
 */
#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QString>

#include <memory>

namespace zarno::config {
// The declaration is enough here: a shared_ptr can be held and released without the full type,
// since it carries its own deleter.
class TClientOptions;
}

namespace zarno::gamewindow {

// Welcomes a returning player after the login.
class TReturnerRewardDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString dialogText READ dialogText CONSTANT)

public:
    TReturnerRewardDialogController(
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<zarno::config::TClientOptions> pClientOptions);

    QString dialogText() const;
    void createDialogItem() override;

public Q_SLOTS:
    void onContinueClicked();

private:
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
};

} // namespace zarno::gamewindow
