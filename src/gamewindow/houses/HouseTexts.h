#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace zarno::cyclopedia {
struct TCharacterHousesInfo;
struct THousesLimits;
} // namespace zarno::cyclopedia

// The texts of the houses tab: server times, amounts and the reasons why a house action is refused.
namespace zarno::gamewindow {

// Seconds since the epoch as a time in Europe/Berlin, the server's zone.
QDateTime serverSecondsToDateTime(quint32 Seconds);
// "yyyy-MM-dd, HH:mm CET" (or CEST) of the seconds.
QString serverTimeText(quint32 Seconds);
// The long and the short server time of the seconds as length variants of one text.
QString serverTimeMultiText(quint32 Seconds);
// "1 house", "3 houses" in the translated words.
QString houseAmountText(int Count);

// Each reason text is empty for code 0 (the action is possible), the numbered text of its family for a code in the
// family's range and the internal error text above it.
QString ownHouseFailureReasonText(quint8 Code);
QString incomingTransferFailureReasonText(quint8 Code);
// Three of the bid reasons name the character's house counts against its limits, by the kind of the house.
QString bidFailureReasonText(quint8 Code, const zarno::cyclopedia::TCharacterHousesInfo& Counters,
    const zarno::cyclopedia::THousesLimits& Limits, bool IsGuildHall);

} // namespace zarno::gamewindow
