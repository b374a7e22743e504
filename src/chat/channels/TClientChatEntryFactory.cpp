/*
 * Builds the client's own chat lines: each public method pairs a translated text with a color and
 * hands both to entryNow, which stamps the time and returns a plain entry. The text is looked up
 * during the call, so a finished entry keeps the language it was made in.
 */
#include "chat/channels/TClientChatEntryFactory.h"

#include "shared/platform/IClockService.h"

namespace zarno::chat {

namespace {

const QColor InformationColor(240, 240, 240);
const QColor ClosedColor(248, 96, 96);

} // namespace

TClientChatEntryFactory::TClientChatEntryFactory(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pClockService(std::move(pClockService))
{
}

TClientChatEntryFactory::~TClientChatEntryFactory() = default;

TChatEntry TClientChatEntryFactory::closedChannelEntry() const
{
    return entryNow(ClosedColor, qtTrId("chat_channel_closed_message"));
}

TChatEntry TClientChatEntryFactory::closedTeamFinderChannelEntry() const
{
    return entryNow(ClosedColor, qtTrId("chat_team_finder_channel_closed_message"));
}

TChatEntry TClientChatEntryFactory::helpChannelIntroductionEntry() const
{
    return entryNow(InformationColor, qtTrId("chat_help_channel_introduction"));
}

TChatEntry TClientChatEntryFactory::advertisingChannelIntroductionEntry() const
{
    return entryNow(InformationColor, qtTrId("chat_advertising_channel_introduction"));
}

TChatEntry TClientChatEntryFactory::entryNow(const QColor& Color, const QString& Text) const
{
    // Without a clock service the system's local time is used, so the entry still gets a valid
    // time.
    const QDateTime Now = m_pClockService ? m_pClockService->currentDateTime() : QDateTime::currentDateTime();
    return TChatEntry::plain(Now, Color, Text);
}

} // namespace zarno::chat
