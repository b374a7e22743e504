#include "authentication/AuthenticationProcessFactory.h"

#include "authentication/TAuthenticationJsonDocumentHelper.h"
#include "authentication/TAuthenticationProcessController.h"
#include "authentication/TLoginRequestUploader.h"
#include "gamewindow/login/TCharacterSelectionController.h"
#include "player/premium/PremiumMessages.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"

namespace zarno::authentication {

namespace {

// The premium messages of the character selection.
constexpr int CharacterSelectionPremiumContext = 1;

} // namespace

std::shared_ptr<TAuthenticationProcessController> createAuthenticationProcessController(const QUrl& LoginUrl,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage,
    std::shared_ptr<zarno::news::TNewsStorage> pNewsStorage,
    std::shared_ptr<zarno::assets::TAssetManager> pAssetManager, std::shared_ptr<::shared::IClockService> pClock,
    QQmlEngine* pQmlEngine, QQuickItem* pDialogParentItem, QObject* pParent)
{
    auto pCharacterSelection = std::make_shared<zarno::gamewindow::TCharacterSelectionController>(pQmlEngine,
        pDialogParentItem, pClientOptions, zarno::game::createPremiumMessages(CharacterSelectionPremiumContext));
    auto pUploader
        = std::make_shared<TLoginRequestUploader>(LoginUrl, std::make_shared<TAuthenticationJsonDocumentHelper>(),
            std::make_shared<::shared::TJsonDocumentHttpPostSender>(), std::move(pClock), pClientOptions);
    return std::make_shared<TAuthenticationProcessController>(pQmlEngine, pDialogParentItem, pParent,
        std::move(pClientOptions), std::move(pPremiumTimeStorage), std::move(pNewsStorage),
        std::move(pCharacterSelection), std::move(pUploader), std::move(pAssetManager));
}

} // namespace zarno::authentication
