/*
 * Rebuilds the row of state icons from the player's current inputs, each with a tooltip text and a
 * sort key. buildPlayerStateInfos gathers entries from the state numbers and from separate inputs
 * for resting area, killer mark, guild war and hunger, then sorts them by key. State numbers go
 * through playerStateTextId for the text and stateOrderKey for the position, so a new state needs
 * an entry in both. Hazard and rotten blood states form ranges whose texts are assembled from the
 * level.
 */
#include "gamewindow/status/PlayerStateInfos.h"

#include "gamewindow/status/TStateQMLInfo.h"
#include "shared/SharedQmlNames.h"
#include "shared/net/ImageUrls.h"
#include "shared/text/RichTextMarkup.h"

#include <QStringList>

#include <algorithm>
#include <memory>

namespace zarno::gamewindow {

namespace {

constexpr int StateFighting = 7;
constexpr int StateProtectionZoneBlock = 13;
constexpr int StateRestingArea = 100;
constexpr int StateHungry = 102;
// Sort keys share a number range with the states but mean something else: state 100 is the resting
// area and sorts under key 31, while key 100 places the killer mark.
constexpr int PlayerKillerKey = 100;
constexpr int GuildWarKey = 101;
constexpr int UnknownStateKey = 9999;
constexpr int HazardFirst = 21;
constexpr int HazardLast = 25;
constexpr int RottenBloodFirst = 103;
constexpr int RottenBloodLast = 111;

QString stateImageUrl(const QString& Provider, int Index)
{
    return zarno::shared::imageProviderUrl(Provider, QString::number(Index));
}

// The states keep the server's unsigned numbers; the one shared address places the states from 100 on.
QString stateIconSource(int State)
{
    return zarno::shared::playerStateFlagUrl(static_cast<quint32>(State));
}

QString hazardEffectLine(int State)
{
    switch (State) {
    case 21:
        return qtTrId("playerstatus_hrmonsterteleport_effect").arg(10);
    case 22:
        return qtTrId("playerstatus_hrspawnoffurthermonsters_effect").arg(0.5, 0, 'g', 6);
    case 23:
        return qtTrId("playerstatus_hrdamageincrease_effect").arg(15);
    case 24:
        return qtTrId("playerstatus_hrmonsterresurrection_effect").arg(10);
    default:
        return qtTrId("playerstatus_hrhpandmanaloss_effect").arg(10).arg(10);
    }
}

QString hazardText(int State)
{
    static const char* const OwnTexts[] = { "playerstatus_hrmonsterteleport", "playerstatus_hrspawnoffurthermonsters",
        "playerstatus_hrdamageincrease", "playerstatus_hrmonsterresurrection", "playerstatus_hrhpandmanaloss" };
    // The index is not checked here: a state outside 21 to 25 would read beyond the table, so a
    // caller has to test the range first, as playerStateTextId does.
    QString Text = qtTrId(OwnTexts[State - HazardFirst]);
    // Each hazard level brings the effects of all levels below it.
    for (int Level = HazardFirst; Level <= State; ++Level) {
        // Each arg call fills the lowest-numbered placeholder still left. State 23 therefore
        // inserts the lines for 21, 22 and 23 in that order, and its text needs three
        // placeholders.
        Text = Text.arg(hazardEffectLine(Level));
    }
    return Text;
}

QString rottenBloodText(int State)
{
    // States 103 to 106 count as steps 0 to 3, states 107 to 111 as steps 0 to 4. State 105 is
    // step 2 and gets the swap with 6, the extra monster with 6.25 and the spells; 109 is also
    // step 2 but gets only the swap with 9 and the extra monster with 9.375.
    const bool FinalTaint = State >= 107;
    const int Step = State - (FinalTaint ? 107 : 103);
    QStringList Lines { qtTrId("playerstatus_rotten_blood_intro") };
    if (FinalTaint) {
        Lines.append(qtTrId("playerstatus_rotten_blood_intro_final_taint"));
    }
    // The final taint starts one step later and with stronger numbers.
    const int FirstStep = FinalTaint ? 1 : 0;
    if (Step >= FirstStep) {
        Lines.append(qtTrId("playerstatus_rotten_blood_monster_swap").arg(FinalTaint ? 9 : 6));
    }
    if (Step >= FirstStep + 1) {
        Lines.append(qtTrId("playerstatus_rotten_blood_extra_monster").arg(FinalTaint ? 9.375 : 6.25, 0, 'g', 6));
    }
    if (Step >= FirstStep + 2) {
        Lines.append(qtTrId("playerstatus_rotten_blood_extra_spells"));
    }
    if (Step >= FirstStep + 3) {
        Lines.append(qtTrId("playerstatus_rotten_blood_more_damage").arg(FinalTaint ? 21 : 14));
    }
    return Lines.join(QStringLiteral("<br>\n"));
}

QString playerKillerText(int Mark)
{
    switch (Mark) {
    case 1:
        return qtTrId("playerstatus_pkflag_attacker");
    case 2:
        return qtTrId("playerstatus_pkflag_partymode");
    case 3:
        return qtTrId("playerstatus_pkflag_aggressor");
    case 4:
        return qtTrId("playerstatus_pkflag_playerkiller");
    case 5:
        return qtTrId("playerstatus_pkflag_excessive_playerkiller");
    case 6:
        return qtTrId("playerstatus_pkflag_revenge");
    default:
        return QString();
    }
}

} // namespace

// Returns finished translated text with its placeholders filled. The two ranges are handled first
// because their texts depend on the level; a number without a text, such as 100 or 101, gives an
// empty string.
QString playerStateTextId(int State)
{
    if (State >= HazardFirst && State <= HazardLast) {
        return hazardText(State);
    }
    if (State >= RottenBloodFirst && State <= RottenBloodLast) {
        return rottenBloodText(State);
    }
    switch (State) {
    case 0:
        return qtTrId("playerstatus_poisoned");
    case 1:
        return qtTrId("playerstatus_burning");
    case 2:
        return qtTrId("playerstatus_electrified");
    case 3:
        return qtTrId("playerstatus_drunk");
    case 4:
    case 26:
        return qtTrId("playerstatus_manashield");
    case 5:
        return qtTrId("playerstatus_paralysed");
    case 6:
        return qtTrId("playerstatus_hasted");
    case 7:
        return qtTrId("playerstatus_fighting");
    case 8:
        return qtTrId("playerstatus_drowning");
    case 9:
        return qtTrId("playerstatus_freezing");
    case 10:
        return qtTrId("playerstatus_dazzled");
    case 11:
        return qtTrId("playerstatus_cursed");
    case 12:
        return qtTrId("playerstatus_strengthened");
    case 13:
        return qtTrId("playerstatus_pzblock");
    case 14:
        return qtTrId("playerstatus_pz");
    case 15:
        return qtTrId("playerstatus_bleeding");
    case 16:
        return qtTrId("playerstatus_hex_lesser").arg(qtTrId("playerstatus_hex_lesser_effect"));
    case 17:
        // Each stronger hex repeats the effects of the weaker ones. The multi-argument arg fills
        // its placeholders in one pass, so the inserted effect texts are not searched for further
        // placeholders.
        return qtTrId("playerstatus_hex_intense")
            .arg(qtTrId("playerstatus_hex_lesser_effect"), qtTrId("playerstatus_hex_intense_effect"));
    case 18:
        return qtTrId("playerstatus_hex_greater")
            .arg(qtTrId("playerstatus_hex_lesser_effect"), qtTrId("playerstatus_hex_intense_effect"),
                qtTrId("playerstatus_hex_greater_effect"));
    case 19:
        return qtTrId("playerstatus_rooted");
    case 20:
        return qtTrId("playerstatus_feared");
    case 27:
        return qtTrId("playerstatus_agony");
    case StateHungry:
        return qtTrId("playerstatus_hungry");
    default:
        return QString();
    }
}

// Keys come in bands: 0 to 4, 10 to 22, 30 to 34, 40 and 41, then 100 to 102 for killer mark,
// guild war and hunger. State 7 shifts by ten to 17 and so lands behind states 3 and 4, which have
// 12 and 13.
int stateOrderKey(int State)
{
    if (State >= 0 && State <= 2) {
        return State;
    }
    if (State >= 5 && State <= 12) {
        return State + 10;
    }
    if (State >= HazardFirst && State <= HazardLast) {
        return 40;
    }
    if (State >= RottenBloodFirst && State <= RottenBloodLast) {
        return 41;
    }
    switch (State) {
    case 3:
        return 12;
    case 4:
        return 13;
    case 13:
        return 30;
    case 14:
    case 100:
    case 101:
        return 31;
    case 15:
        return 3;
    case 16:
        return 32;
    case 17:
        return 33;
    case 18:
        return 34;
    case 19:
        return 10;
    case 20:
        return 11;
    case 26:
        return 14;
    case 27:
        return 4;
    case 102:
        return 102;
    default:
        return UnknownStateKey;
    }
}

void buildPlayerStateInfos(QList<QObject*>& StateInfos, const TPlayerStateInputs& Inputs)
{
    // The clear must follow the deletion, or the list would keep pointers to freed objects.
    qDeleteAll(StateInfos);
    StateInfos.clear();

    // Until the hand-over at the end the unique pointers own the entries, so an exception on the
    // way frees them instead of leaking them.
    std::vector<std::unique_ptr<TStateQMLInfo>> Infos;
    if (Inputs.InRestingArea) {
        const int State = StateRestingArea + (Inputs.RestingAreaHasBonus ? 1 : 0);
        // The bonus text is the server's plain text, shown in a tooltip that takes markup.
        Infos.push_back(std::make_unique<TStateQMLInfo>(stateIconSource(State),
            zarno::shared::plainTextAsRichText(Inputs.RestingAreaBonusText), stateOrderKey(State)));
    }
    // Searched before the loop because the fighting state may come ahead of the block in the list.
    const bool ProtectionZoneBlocked
        = std::find(Inputs.States.begin(), Inputs.States.end(), StateProtectionZoneBlock) != Inputs.States.end();
    for (const int State : Inputs.States) {
        // The block already says that the player fights.
        if (State == StateFighting && ProtectionZoneBlocked) {
            continue;
        }
        Infos.push_back(
            std::make_unique<TStateQMLInfo>(stateIconSource(State), playerStateTextId(State), stateOrderKey(State)));
    }
    if (Inputs.PlayerKillerMark != 0) {
        // Marks count from 1 and the images from 0, so mark 4 takes image 3.
        Infos.push_back(std::make_unique<TStateQMLInfo>(
            stateImageUrl(QStringLiteral("playerstate-playerkiller-flags"), Inputs.PlayerKillerMark - 1),
            playerKillerText(Inputs.PlayerKillerMark), PlayerKillerKey));
    }
    if (Inputs.GuildWar) {
        Infos.push_back(std::make_unique<TStateQMLInfo>(stateImageUrl(QStringLiteral("playerstate-guildwar-flag"), 0),
            qtTrId("playerstatus_guildwar"), GuildWarKey));
    }
    if (Inputs.Hungry) {
        Infos.push_back(std::make_unique<TStateQMLInfo>(
            stateIconSource(StateHungry), playerStateTextId(StateHungry), stateOrderKey(StateHungry)));
    }
    // Stability matters for equal keys: the resting area and state 14 both sort under 31, and the
    // resting area stays first because it was added first.
    std::stable_sort(Infos.begin(), Infos.end(),
        [](const auto& pLeft, const auto& pRight) { return pLeft->orderKey() < pRight->orderKey(); });
    for (auto& pInfo : Infos) {
        StateInfos.append(pInfo.release());
    }
}

} // namespace zarno::gamewindow
