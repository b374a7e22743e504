#pragma once

#include "client/TGameClient.h"

#include <QCoreApplication>
#include <QEvent>

#include <memory>
#include <utility>

namespace testsupport {

// The real client core as the login and end-to-end tests start it, without the launcher's main. Tests derive from it
// and replace the seams they need (audio device, asset loading, first start, launcher).
class TTestGameClient : public zarno::client::TGameClient
{
public:
    TTestGameClient(QQmlEngine* pEngine, QQuickItem* pPlaceholder,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pHelper,
        std::shared_ptr<zarno::config::TClientOptions> pOptions, std::shared_ptr<zarno::config::TZarnoConfig> pConfig)
        : TGameClient(pEngine, pPlaceholder, std::move(pHelper), std::move(pOptions), std::move(pConfig), nullptr)
    {
    }
    // The session and the asset loader go while the whole client still exists, and what they leave for deletion
    // goes with them, not in a later test's events. A client whose assembly failed has no session, and no storages
    // to take one from.
    ~TTestGameClient() override
    {
        if (primaryGameSession()) {
            changePrimaryGameSession(nullptr);
        }
        m_pAssetAsyncLoader.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace testsupport
