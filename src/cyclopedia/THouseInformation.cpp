/*
 * Builds the one-line status text of a house from its record and empties the parts of the record
 * that depend on its state.
 */
#include "cyclopedia/THouseInformation.h"

#include "shared/text/RichTextMarkup.h"

#include <QColor>
#include <QStringList>

namespace zarno::cyclopedia {

QString THouseInformation::shortStatusString() const
{
    // Tested before the state, so a house under renovation shows only this text, even if it is
    // also rented.
    if (!isRentable) {
        return qtTrId("houses_scheduled_for_renovation");
    }
    QStringList Texts;
    switch (state) {
    case HouseStateAuctioned: {
        QString Auctioned = qtTrId("houses_state_auctioned");
        zarno::shared::wrapInFontColor(Auctioned, QColor(0, 240, 0));
        Texts << Auctioned;
        if (auctionInfo().highestBidderName.isEmpty()) {
            Texts << qtTrId("houses_state_auctioned_no_bits");
        }
        break;
    }
    case HouseStateUnoccupied:
        Texts << qtTrId("houses_state_unoccupied");
        break;
    case HouseStateRented:
    case HouseStateTransferPending:
    case HouseStateMoveOutPending:
        // The joined text is rich text, so a name such as a<b would be read as markup if it were
        // not escaped.
        Texts << qtTrId("houses_state_rented_by") << rentInfo().renterName.toHtmlEscaped();
        break;
    case HouseStateUnknown:
        Texts << qtTrId("updating");
        break;
    default:
        break;
    }
    return Texts.join(QLatin1Char(' '));
}

void THouseInformation::clearDetails()
{
    state = HouseStateUnknown;
    auctionDetails.reset();
    rentDetails.reset();
    transferDetails.reset();
    moveOutDetails.reset();
}

} // namespace zarno::cyclopedia
