/*
 * Turns one blessings message into row objects and translated text for QML. The constructor builds
 * the rows once, the getters put the texts together at each call, and the destructor frees the
 * rows. Only the promotion text depends on the premium flag, so setIsPremium() is the one way the
 * shown content changes.
 */
#include "player/premium/TQmlBlessingDialogData.h"

#include "player/premium/TQmlBlessingHistoryEntry.h"
#include "player/premium/TQmlBlessingWithCharges.h"

#include <algorithm>

namespace zarno::game {

namespace {

// The adventurer's blessing is not listed with the others; it shows as a
// death-penalty line instead.
constexpr int ADVENTURERS_BLESSING = 1;

} // namespace

TQmlBlessingDialogData::TQmlBlessingDialogData(TBlessingDialogData Data, bool IsPremium)
    : m_Data(std::move(Data))
    , m_IsPremium(IsPremium)
{
    // Reads m_Data, because Data was moved from in the initialiser list.
    for (const TBlessingWithCharges& Blessing : m_Data.Blessings) {
        if (Blessing.BlessingId != ADVENTURERS_BLESSING) {
            m_BlessingsWithCharges.append(
                new TQmlBlessingWithCharges(Blessing.BlessingId, Blessing.Charges, Blessing.ChargesFromStore));
        }
    }
    for (const TBlessingHistoryEntry& Entry : m_Data.History) {
        m_BlessingHistory.append(new TQmlBlessingHistoryEntry(Entry.Timestamp, Entry.EventType, Entry.Description));
    }
}

TQmlBlessingDialogData::~TQmlBlessingDialogData()
{
    // The rows are created without a parent object, so nothing else in this class would free them.
    qDeleteAll(m_BlessingsWithCharges);
    qDeleteAll(m_BlessingHistory);
}

QList<QObject*> TQmlBlessingDialogData::blessingsWithCharges() const
{
    // A list of derived pointers does not convert to QList<QObject*>, so the pointers are copied
    // one by one. The rows still belong to this object and end with it.
    return QList<QObject*>(m_BlessingsWithCharges.begin(), m_BlessingsWithCharges.end());
}

QList<QObject*> TQmlBlessingDialogData::blessingHistory() const
{
    return QList<QObject*>(m_BlessingHistory.begin(), m_BlessingHistory.end());
}

QString TQmlBlessingDialogData::promotionLossReductionText() const
{
    const char* Id = m_IsPremium
        ? (m_Data.IsPromoted ? "blessings_dialog_premium_promoted" : "blessings_dialog_premium_unpromoted")
        : (m_Data.IsPromoted ? "blessings_dialog_nopremium_promoted" : "blessings_dialog_nopremium_unpromoted");
    return qtTrId(Id).arg(m_Data.PromotionLossReduction);
}

QStringList TQmlBlessingDialogData::deathPenaltyText() const
{
    QStringList Lines;
    // Equal bounds shorten the line to one number: 5 and 5 show a single 5, while 5 and 8 use the
    // range text.
    if (m_Data.PvpDeathMin == m_Data.PvpDeathMax) {
        Lines << qtTrId("blessings_dialog_pvp_death_single_chance").arg(m_Data.PvpDeathMin);
    } else {
        Lines << qtTrId("blessings_dialog_pvp_death_range_chance").arg(m_Data.PvpDeathMin).arg(m_Data.PvpDeathMax);
    }
    Lines << qtTrId("blessings_dialog_pve_death").arg(m_Data.PveDeath);
    if (m_Data.BackpackLossPvp == m_Data.BackpackLossPve) {
        Lines << qtTrId("blessings_dialog_backpack_loss").arg(m_Data.BackpackLossPvp);
    } else {
        Lines
            << qtTrId("blessings_dialog_backpack_loss_pvp_pve").arg(m_Data.BackpackLossPvp).arg(m_Data.BackpackLossPve);
    }
    if (m_Data.ItemsLossPvp == m_Data.ItemsLossPve) {
        Lines << qtTrId("blessings_dialog_items_loss").arg(m_Data.ItemsLossPvp);
    } else {
        Lines << qtTrId("blessings_dialog_items_loss_pvp_pve").arg(m_Data.ItemsLossPvp).arg(m_Data.ItemsLossPve);
    }
    const bool HasAdventurersBlessing
        = std::any_of(m_Data.Blessings.begin(), m_Data.Blessings.end(), [](const TBlessingWithCharges& Blessing) {
              // An entry with 0 charges can be present in the message, and it adds no line.
              return Blessing.BlessingId == ADVENTURERS_BLESSING && Blessing.Charges != 0;
          });
    if (HasAdventurersBlessing) {
        Lines << qtTrId("blessings_dialog_adventurers_blessing");
    }
    if (m_Data.HasAmuletOfLoss) {
        // With both the amulet and a skull, two lines follow: this one in its disabled form and
        // the skull line below.
        Lines << qtTrId(
            m_Data.HasSkull ? "blessings_dialog_amulet_of_loss_disabled_by_skull" : "blessings_dialog_amulet_of_loss");
    }
    if (m_Data.HasSkull) {
        Lines << qtTrId("blessings_dialog_has_skull");
    }
    return Lines;
}

void TQmlBlessingDialogData::setIsPremium(bool IsPremium)
{
    // Without this check, an unchanged flag would make QML read both premium properties again.
    if (IsPremium == m_IsPremium) {
        return;
    }
    m_IsPremium = IsPremium;
    Q_EMIT premiumStatusChanged();
}

} // namespace zarno::game
