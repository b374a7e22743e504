/*
 * Turns raw numbers into display texts: seconds become Berlin times, counts get a singular or
 * plural word and refusal codes become translated sentences. The three reason functions share one
 * lookup that builds a translation id from the code; the bid variant then fills the character's
 * counts and limits into the text it got. Nothing here keeps state.
 */
#include "gamewindow/houses/HouseTexts.h"

#include "cyclopedia/THousesStorage.h"
#include "shared/text/DateTimeFormatting.h"
#include "shared/text/NumberFormatting.h"

#include <QTimeZone>

namespace zarno::gamewindow {

namespace {

constexpr int OwnHouseReasonCount = 28;
constexpr int IncomingTransferReasonCount = 18;
constexpr int BidReasonCount = 23;
constexpr int BidReasonLastSave = 4;
constexpr int BidReasonKindLimit = 12;
constexpr int BidReasonAllLimit = 13;

// Empty for 0, the family's text of the code (its pattern's %1) within the family's range, the internal error above.
QString numberedHouseReasonText(quint8 Code, int Count, const char* pFamilyPattern)
{
    if (Code == 0) {
        return QString();
    }
    // Codes above the range have no text of their own: bid code 24 with a count of 23 ends here.
    if (Code > Count) {
        return qtTrId("error_code_internal");
    }
    // Code 4 with the bid pattern gives the id houses_error_message_bid4. The bytes stay in a
    // named local because qtTrId gets a pointer into them.
    const QByteArray Id = QString::fromLatin1(pFamilyPattern).arg(Code).toLatin1();
    return qtTrId(Id.constData());
}

} // namespace

QDateTime serverSecondsToDateTime(quint32 Seconds)
{
    // Widened before multiplying: 5,000,000 seconds already make 5,000,000,000 milliseconds, more
    // than 32 bits hold.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(Seconds) * 1000, QTimeZone("Europe/Berlin"));
}

QString serverTimeText(quint32 Seconds)
{
    return zarno::shared::formatServerTime(serverSecondsToDateTime(Seconds));
}

QString serverTimeMultiText(quint32 Seconds)
{
    const QDateTime Time = serverSecondsToDateTime(Seconds);
    return zarno::shared::joinWithUnitSeparator(
        { zarno::shared::formatServerTime(Time), zarno::shared::formatServerTimeShort(Time) });
}

QString houseAmountText(int Count)
{
    return QStringLiteral("%1 %2").arg(Count).arg(
        Count == 1 ? qtTrId("houses_amount_singular") : qtTrId("houses_amount_plural"));
}

QString ownHouseFailureReasonText(quint8 Code)
{
    return numberedHouseReasonText(Code, OwnHouseReasonCount, "houses_error_message_own_house%1");
}

QString incomingTransferFailureReasonText(quint8 Code)
{
    return numberedHouseReasonText(Code, IncomingTransferReasonCount, "houses_error_message_incoming_transfer%1");
}

QString bidFailureReasonText(quint8 Code, const zarno::cyclopedia::TCharacterHousesInfo& Counters,
    const zarno::cyclopedia::THousesLimits& Limits, bool IsGuildHall)
{
    const QString Text = numberedHouseReasonText(Code, BidReasonCount, "houses_error_message_bid%1");
    switch (Code) {
    case BidReasonLastSave:
        return Text.arg(serverTimeText(Counters.timestamp));
    case BidReasonKindLimit:
        // The count comes first and the limit second, each already worded with its unit.
        return IsGuildHall
            ? Text.arg(houseAmountText(Counters.guildHallsCount), houseAmountText(Limits.guildHallsLimit))
            : Text.arg(houseAmountText(Counters.housesOrFlatsCount), houseAmountText(Limits.housesOrFlatsLimit));
    case BidReasonAllLimit:
        return Text.arg(houseAmountText(Counters.allHousesCount), houseAmountText(Limits.allHousesLimit));
    default:
        return Text;
    }
}

} // namespace zarno::gamewindow
