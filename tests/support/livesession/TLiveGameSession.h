#pragma once

#include "support/EventLoop.h"

#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace zarno::appearances {
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace zarno::appearances
namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class TGameserverGameSession;
class TGameserverGameSessionMetaInfo;
} // namespace zarno::game
namespace zarno::input {
class TKeyboardShortcutHandler;
}

namespace testsupport {

class TManualClock;

// A live game session as the tests drive it: on a manual clock, with real options, initialised for one character on
// one world. Without addresses it is never connected, and what it sends waits in its protocol queue; at the fake game
// server's two addresses it connects when asked and logs in by itself.
class TLiveGameSession
{
public:
    // What the session is made with: a missing clock or missing options are made new, the session goes without the
    // other parts.
    struct TParts
    {
        std::shared_ptr<TManualClock> pClock;
        std::shared_ptr<zarno::config::TClientOptions> pOptions;
        std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager;
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory;
        std::shared_ptr<zarno::input::TKeyboardShortcutHandler> pKeyboardShortcutHandler;
    };

    // Who logs in where; without addresses for a session that is never connected.
    struct TLogin
    {
        QString characterName = QStringLiteral("Orrin Vale");
        QString worldName = QStringLiteral("Brackenmoor");
        QString sessionKey;
        QUrl protectedUrl;
        QUrl unprotectedUrl;
    };

    explicit TLiveGameSession(const TParts& Parts = TParts());
    ~TLiveGameSession();

    // The description a session is initialised with: the login, under the fake login decoder's key.
    static std::shared_ptr<zarno::game::TGameserverGameSessionMetaInfo> description(const TLogin& Login);
    // For the tests' character on its world, or for the given login.
    void initialize();
    void initialize(const TLogin& Login);
    // Moves the clock on by StepMilliseconds, updates the session and lets the event loop run, until Condition holds;
    // false after TimeoutMs.
    bool updateUntil(
        const std::function<bool()>& Condition, int TimeoutMs = PatientWaitMs, qint64 StepMilliseconds = 50);

    std::shared_ptr<TManualClock> pClock;
    std::shared_ptr<zarno::config::TClientOptions> pOptions;
    std::shared_ptr<zarno::game::TGameserverGameSession> pSession;
};

// A live session, initialised for the tests' character on its world and not connected: its requests reach the
// protocol queue, where the tests read them. The second form knows the standard object types, for messages that
// name objects.
std::shared_ptr<zarno::game::TGameserverGameSession> makeLiveGameSession();
std::shared_ptr<zarno::game::TGameserverGameSession> makeLiveGameSessionWithObjects();

} // namespace testsupport
