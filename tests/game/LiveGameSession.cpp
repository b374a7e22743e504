/*
 * Builds a game session on default options and a manual clock and initialises it with a fixed
 * character and world and the fake login decoder's RSA modulus. Both public functions go through
 * makeLiveSession and differ only in the instance factory: one passes null, the other a factory
 * over the standard generated appearances.
 */
#include "LiveGameSession.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "config/TClientOptions.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TManualClock.h"

namespace gametest {

namespace {

std::shared_ptr<zarno::game::TGameserverGameSession> makeLiveSession(
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory)
{
    const auto pSession = std::make_shared<zarno::game::TGameserverGameSession>(nullptr, nullptr, std::move(pFactory),
        std::make_shared<zarno::config::TClientOptions>(), nullptr, nullptr,
        std::make_shared<testsupport::TManualClock>(), nullptr, nullptr, nullptr, nullptr, nullptr);
    auto pDescription = std::make_shared<zarno::game::TGameserverGameSessionMetaInfo>();
    // The modulus has to be in the description before initialize runs, because initialize throws
    // when the key does not pass its validation.
    pDescription->GameServerRsaModulusHex = testsupport::TFakeLoginDecoder::instance().modulusHex();
    pDescription->LoginRequestData.CharacterLoginData.CharacterName = QStringLiteral("Orrin Vale");
    pDescription->LoginRequestData.CharacterLoginData.WorldName = QStringLiteral("Brackenmoor");
    pSession->initialize(pDescription);
    return pSession;
}

} // namespace

std::shared_ptr<zarno::game::TGameserverGameSession> makeLiveGameSession()
{
    return makeLiveSession(nullptr);
}

std::shared_ptr<zarno::game::TGameserverGameSession> makeLiveGameSessionWithObjects()
{
    return makeLiveSession(std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
        assetgen::TAppearancesFileBuilder::standard().load()));
}

} // namespace gametest
