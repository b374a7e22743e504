/*
 * Builds a game session from the parts a test supplies and drives it without real waiting for game
 * time. The order is construct, initialize() with a login, which description() turns into the
 * session's meta info, then updateUntil() to move clock, session and event loop on together. The
 * two free functions do the first two steps and hand out just the session.
 */
#include "support/livesession/TLiveGameSession.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "config/TClientOptions.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "support/EventLoop.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TManualClock.h"

#include <QElapsedTimer>

namespace testsupport {

// The session takes the members pClock and pOptions, not the given parts, so it gets the newly
// made ones too; this relies on both being declared before pSession.
TLiveGameSession::TLiveGameSession(const TParts& Parts)
    : pClock(Parts.pClock ? Parts.pClock : std::make_shared<TManualClock>())
    , pOptions(Parts.pOptions ? Parts.pOptions : std::make_shared<zarno::config::TClientOptions>())
    , pSession(std::make_shared<zarno::game::TGameserverGameSession>(nullptr, Parts.pAppearancesManager,
          Parts.pAppearanceInstanceFactory, pOptions, nullptr, nullptr, pClock, nullptr, nullptr,
          Parts.pKeyboardShortcutHandler, nullptr, nullptr))
{
}

TLiveGameSession::~TLiveGameSession() = default;

std::shared_ptr<zarno::game::TGameserverGameSessionMetaInfo> TLiveGameSession::description(const TLogin& Login)
{
    auto pMetaInfo = std::make_shared<zarno::game::TGameserverGameSessionMetaInfo>();
    pMetaInfo->GameServerRsaModulusHex = TFakeLoginDecoder::instance().modulusHex();
    pMetaInfo->LoginRequestData.SessionKey = Login.sessionKey;
    auto& Character = pMetaInfo->LoginRequestData.CharacterLoginData;
    Character.CharacterName = Login.characterName;
    Character.WorldName = Login.worldName;
    // An empty URL leaves address and port as the meta info was created with them. The two
    // addresses are independent of each other.
    if (!Login.protectedUrl.isEmpty()) {
        Character.ProtectedAddress = Login.protectedUrl.host();
        Character.ProtectedPort = Login.protectedUrl.port();
    }
    if (!Login.unprotectedUrl.isEmpty()) {
        Character.UnprotectedAddress = Login.unprotectedUrl.host();
        Character.UnprotectedPort = Login.unprotectedUrl.port();
    }
    return pMetaInfo;
}

void TLiveGameSession::initialize()
{
    initialize(TLogin());
}

void TLiveGameSession::initialize(const TLogin& Login)
{
    pSession->initialize(description(Login));
}

// The timeout runs on real time, the session on the manual clock: at the default step, 20 rounds
// move the session one second on, however long they really take. A condition that already holds
// answers true with no step made.
bool TLiveGameSession::updateUntil(const std::function<bool()>& Condition, int TimeoutMs, qint64 StepMilliseconds)
{
    QElapsedTimer Timer;
    Timer.start();
    while (!Condition()) {
        if (Timer.elapsed() > TimeoutMs) {
            return false;
        }
        pClock->advanceMilliseconds(StepMilliseconds);
        pSession->update();
        processEventsFor(5);
    }
    return true;
}

std::shared_ptr<zarno::game::TGameserverGameSession> makeLiveGameSession()
{
    TLiveGameSession Live;
    Live.initialize();
    // The session outlives the local Live through its shared pointer, but the caller gets no hold
    // on the clock; a test that has to move time uses TLiveGameSession itself.
    return Live.pSession;
}

std::shared_ptr<zarno::game::TGameserverGameSession> makeLiveGameSessionWithObjects()
{
    TLiveGameSession::TParts Parts;
    Parts.pAppearanceInstanceFactory = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
        assetgen::TAppearancesFileBuilder::standard().load());
    TLiveGameSession Live(Parts);
    Live.initialize();
    return Live.pSession;
}

} // namespace testsupport
