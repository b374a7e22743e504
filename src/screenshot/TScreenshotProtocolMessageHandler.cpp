/*
 * Translates the event number of a server message through a fixed table and publishes the result
 * as an automatic screenshot action. A number outside the table raises an exception, and nothing
 * is published.
 */
#include "screenshot/TScreenshotProtocolMessageHandler.h"

#include "gameactions/actions/client/TGameActionTakeAutomaticScreenshot.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_container_trade_social_metatypes.h"
#include "screenshot/EScreenshotEvent.h"

#include <map>
#include <stdexcept>

namespace zarno::screenshot {

namespace {

// The server's events and the client's event types: the thirteen server events keep their numbers.
const std::map<int, EScreenshotEvent>& serverScreenshotEvents()
{
    static const std::map<int, EScreenshotEvent> Events = [] {
        std::map<int, EScreenshotEvent> Table;
        // Walks the numeric range between the two enum values, so it needs them to be consecutive
        // and equal to the client's constants 1 to 13.
        for (int Event = zarno::protobuf::protocol::SCREENSHOT_EVENT_ACHIEVEMENT;
             Event <= zarno::protobuf::protocol::SCREENSHOT_EVENT_GIFT_OF_LIFE; ++Event) {
            Table.emplace(Event, Event);
        }
        return Table;
    }();
    return Events;
}

} // namespace

TScreenshotProtocolMessageHandler::TScreenshotProtocolMessageHandler() = default;

TScreenshotProtocolMessageHandler::~TScreenshotProtocolMessageHandler() = default;

void TScreenshotProtocolMessageHandler::handleScreenshotEventMessage(
    zarno::protobuf::protocol::GameserverMessageScreenshotEvent ScreenshotEventMessage)
{
    const auto Found = serverScreenshotEvents().find(zarno::protobuf::protocol::rawEnumValue(ScreenshotEventMessage,
        ScreenshotEventMessage.has_event(), ScreenshotEventMessage.event(), ScreenshotEventMessage.kEventFieldNumber));
    // Unknown numbers must stop here: the manager treats an event without a table entry as
    // enabled, so a 14 let through would be saved under the label "Screenshot".
    if (Found == serverScreenshotEvents().end()) {
        throw std::runtime_error("unhandled enum value");
    }
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionTakeAutomaticScreenshot>(Found->second));
}

} // namespace zarno::screenshot

#include "moc_TScreenshotProtocolMessageHandler.cpp"
