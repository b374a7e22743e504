/*
 * Builds the time texts of a hunting session export from one shared clock helper. The two display
 * texts pass through whole epoch seconds, while the file stamp formats the date and time directly.
 * If the session, its configuration manager or its store is absent, the start text becomes the
 * current time.
 */
#include "gamewindow/analysers/HuntingSessionTimeTexts.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "sessioninterface/IGameSession.h"
#include "shared/platform/IClockService.h"
#include "shared/text/DateTimeFormatting.h"

#include <QDateTime>

namespace zarno::gamewindow {

namespace {

QDateTime huntingSessionNow()
{
    const auto pClock = ::shared::IClockService::instance();
    return pClock ? pClock->currentDateTime() : QDateTime::currentDateTime();
}

QString huntingSessionTimeOfSeconds(qint64 Seconds)
{
    // The cast keeps the low 32 bits, so only seconds from 0 to 4294967295 pass unchanged.
    return zarno::shared::formatTimestamp(static_cast<quint32>(Seconds), true);
}

} // namespace

QString currentTimeText()
{
    return huntingSessionTimeOfSeconds(huntingSessionNow().toSecsSinceEpoch());
}

QString sessionStartTimeText(const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    const auto pConfiguration = pGameSession ? pGameSession->getCharacterConfigurationManager() : nullptr;
    const auto pStorage = pConfiguration ? pConfiguration->getHuntingSessionStorage() : nullptr;
    if (!pStorage) {
        return currentTimeText();
    }
    // The start is divided down to whole seconds: 1700000000999 becomes 1700000000.
    return huntingSessionTimeOfSeconds(pStorage->sessionStart() / 1000);
}

QString currentTimeFileStamp()
{
    // The pattern has no colon, which Windows forbids in file names.
    return zarno::shared::formatNumericDateTime(huntingSessionNow(), QStringLiteral("yyyy-MM-dd_HHmmss"));
}

} // namespace zarno::gamewindow
