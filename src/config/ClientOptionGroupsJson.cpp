/*
 * Converts four option structs to and from JSON objects, in pairs of functions that must use the
 * same member names. Button types are stored as text: a type is its index in ButtonNames, so
 * writing looks up the name by index and reading searches for the index by name. Reordering that
 * table changes what each type number means, and renaming an entry makes the reader drop it from
 * the lists of existing files.
 */
#include "config/ClientOptionGroupsJson.h"

#include "shared/json/JsonValueReaders.h"

#include <QJsonArray>

#include <array>

namespace zarno::config {

namespace {

// Names as stored in files, misspellings included.
const std::array<const char*, TButtonBarOptions::ButtonTypeCount> ButtonNames = {
    "skillsWidget",
    "battleListWidget",
    "partyWidget",
    "vipWidget",
    "spellListWidget",
    "skillWheelDialog",
    "questDialog",
    "questTrackerWidget",
    "unjustifiedPoinsWidget",
    "preyDialog",
    "preyWidget",
    "rewardWallDialog",
    "analyticsSelectorWidget",
    "compendiumDialog",
    "cyclopediaDialog",
    "bosstiaryDialog",
    "bossslotsDialog",
    "bosstiaryTrackerWidget",
    "bestiaryTrackerWidget",
    "imbuementTrackerWidget",
    "exaltationForgeDialog",
    "friendsDialog",
    "lenshelpFunction",
    "highscoresDialog",
};

// The search is exact and case-sensitive: "questDialog" gives 6. An unknown name gives -1, as does
// an element that is no string, which toString turns into an empty one.
int buttonTypeFromName(const QString& Name)
{
    for (size_t Type = 0; Type < ButtonNames.size(); ++Type) {
        if (Name == QLatin1String(ButtonNames[Type])) {
            return static_cast<int>(Type);
        }
    }
    return -1;
}

QJsonArray buttonListToJson(const std::vector<int>& Buttons)
{
    QJsonArray Array;
    for (int Type : Buttons) {
        const QString Name = buttonBarButtonName(Type);
        // An out-of-range type has an empty name and is left out, so the array can be shorter than
        // the list.
        if (!Name.isEmpty()) {
            Array.append(Name);
        }
    }
    return Array;
}

std::vector<int> buttonListFromJson(const QJsonArray& Array)
{
    std::vector<int> Buttons;
    for (const QJsonValue& Element : Array) {
        const int Type = buttonTypeFromName(Element.toString());
        if (Type >= 0) {
            Buttons.push_back(Type);
        }
    }
    return Buttons;
}

QJsonArray namesToJson(const std::vector<QString>& Names)
{
    QJsonArray Array;
    for (const QString& Name : Names) {
        Array.append(Name);
    }
    return Array;
}

// Keeps one entry per element, in order and with duplicates; unlike buttonListFromJson it drops
// nothing.
std::vector<QString> namesFromJson(const QJsonArray& Array)
{
    std::vector<QString> Names;
    for (const QJsonValue& Element : Array) {
        Names.push_back(Element.toString());
    }
    return Names;
}

} // namespace

QString buttonBarButtonName(int ButtonType)
{
    // This check keeps the array access below in bounds, as operator[] does not test its index.
    if (ButtonType < 0 || ButtonType >= TButtonBarOptions::ButtonTypeCount) {
        return QString();
    }
    return QString::fromLatin1(ButtonNames[static_cast<size_t>(ButtonType)]);
}

QJsonObject buttonBarOptionsToJson(const TButtonBarOptions& Options)
{
    return QJsonObject { { QStringLiteral("enabledButtons"), buttonListToJson(Options.enabledButtons) },
        { QStringLiteral("disabledButtons"), buttonListToJson(Options.disabledButtons) } };
}

TButtonBarOptions buttonBarOptionsFromJson(const QJsonObject& Object)
{
    TButtonBarOptions Options;
    Options.enabledButtons = buttonListFromJson(::shared::jsonGetArray(Object, QStringLiteral("enabledButtons")));
    Options.disabledButtons = buttonListFromJson(::shared::jsonGetArray(Object, QStringLiteral("disabledButtons")));
    // Runs last, once both lists hold what was read.
    Options.complete();
    return Options;
}

QJsonObject chatOptionsToJson(const TChatOptions& Options)
{
    QJsonArray Channels;
    for (uint16_t Channel : Options.openChannels) {
        // The channel widens to int here, so 65535 is stored as 65535 and not as a negative
        // number.
        Channels.append(Channel);
    }
    return QJsonObject { { QStringLiteral("openChannels"), Channels },
        { QStringLiteral("chatModeOn"), Options.chatModeOn },
        { QStringLiteral("lootChannelOpen"), Options.lootChannelOpen } };
}

TChatOptions chatOptionsFromJson(const QJsonObject& Object)
{
    TChatOptions Options;
    for (const QJsonValue& Element : ::shared::jsonGetArray(Object, QStringLiteral("openChannels"))) {
        // The mask keeps the low 16 bits: 65537 becomes channel 1, and -1 becomes 65535.
        Options.openChannels.push_back(static_cast<uint16_t>(::shared::jsonValueToInt(Element) & 0xFFFF));
    }
    Options.chatModeOn = ::shared::jsonGetBool(Object, QStringLiteral("chatModeOn"), true);
    Options.lootChannelOpen = ::shared::jsonGetBool(Object, QStringLiteral("lootChannelOpen"), false);
    return Options;
}

QJsonObject whiteBlacklistOptionsToJson(const TWhiteBlacklistOptions& Options)
{
    return QJsonObject { { QStringLiteral("blacklistedNames"), namesToJson(Options.blacklistedNames) },
        { QStringLiteral("whitelistedNames"), namesToJson(Options.whitelistedNames) } };
}

TWhiteBlacklistOptions whiteBlacklistOptionsFromJson(const QJsonObject& Object)
{
    TWhiteBlacklistOptions Options;
    Options.blacklistedNames = namesFromJson(::shared::jsonGetArray(Object, QStringLiteral("blacklistedNames")));
    Options.whitelistedNames = namesFromJson(::shared::jsonGetArray(Object, QStringLiteral("whitelistedNames")));
    return Options;
}

QJsonObject surveyInvitationOptionsToJson(const TSurveyInvitationOptions& Options)
{
    // Written as a double, which holds any 32-bit id exactly, including those above 2147483647
    // that an int cannot.
    return QJsonObject { { QStringLiteral("id"), static_cast<double>(Options.id) },
        { QStringLiteral("status"), Options.status } };
}

TSurveyInvitationOptions surveyInvitationOptionsFromJson(const QJsonObject& Object)
{
    TSurveyInvitationOptions Options;
    // Read as a double because the upper bound, 4294967295, is the largest uint32_t and does not
    // fit an int. The bounds matter for the cast, which is undefined for a double outside the
    // target's range.
    Options.id
        = static_cast<uint32_t>(::shared::jsonGetDoubleClamped(Object, QStringLiteral("id"), 0.0, 4294967295.0, 0.0));
    Options.status = ::shared::jsonGetIntClamped(Object, QStringLiteral("status"), 0, 2, 0);
    return Options;
}

} // namespace zarno::config
