#pragma once

#include <QUrl>

#include <memory>

class QObject;
class QQmlEngine;
class QQuickItem;

namespace shared {
class IClockService;
}
namespace zarno::assets {
class TAssetManager;
}
namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class TPremiumTimeStorage;
}
namespace zarno::news {
class TNewsStorage;
}

namespace zarno::authentication {

class TAuthenticationProcessController;

// The login state machine with what it drives: the character selection and the login service's uploader (with
// its JSON helper and HTTP sender) for the given login URL.
std::shared_ptr<TAuthenticationProcessController> createAuthenticationProcessController(const QUrl& LoginUrl,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage,
    std::shared_ptr<zarno::news::TNewsStorage> pNewsStorage,
    std::shared_ptr<zarno::assets::TAssetManager> pAssetManager, std::shared_ptr<::shared::IClockService> pClock,
    QQmlEngine* pQmlEngine, QQuickItem* pDialogParentItem, QObject* pParent);

} // namespace zarno::authentication
