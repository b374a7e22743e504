import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// What a hunting-task view shows of its slot that takes more than one value: captions, rewards and hover texts.
QtObject {
    id: helper

    property var slot: null
    // The race picked while selecting, as the row of the slot's race list (null while none is picked).
    property var chosenRace: null
    property bool bigAmountChosen: false
    readonly property int state: slot ? slot.slotState : PreyDialogController.Exhausted
    readonly property bool selecting: state === PreyDialogController.SelectionGrid
                                      || state === PreyDialogController.SelectionAll
    readonly property bool hunting: state === PreyDialogController.Running || state === PreyDialogController.Finished
    // The hunted race of a running or finished task.
    property int huntedRaceId: 0
    property string huntedRaceName: ""

    function caption() {
        switch (state) {
        case PreyDialogController.SelectionGrid:
        case PreyDialogController.SelectionAll:
            return chosenRace ? qsTrId("preyhuntingtask_selected").arg(chosenRace.name)
                              : qsTrId("preyhuntingtask_select_your_hunt")
        case PreyDialogController.Locked:
            return qsTrId("prey_locked")
        case PreyDialogController.Running:
            return qsTrId("preyhuntingtask_hunting_caption").arg(huntedRaceName)
        case PreyDialogController.Finished:
            return qsTrId("preyhuntingtask_hunting_completed_caption").arg(huntedRaceName)
        }
        return qsTrId("preyhuntingtask_exhausted_caption")
    }

    function starText(rating) {
        var stars = ""
        for (var i = 0; i < 5; ++i)
            stars += i < rating ? qsTrId("prey_filled_star") : qsTrId("prey_empty_star")
        return stars
    }

    function chosenAmount() {
        return chosenRace ? (bigAmountChosen ? chosenRace.bigHuntAmount : chosenRace.smallHuntAmount) : 0
    }
    function chosenMinimumReward() {
        return chosenRace ? (bigAmountChosen ? chosenRace.bigHuntAmountMinimumReward : chosenRace.smallHuntAmountMinimumReward) : 0
    }
    function chosenMaximumReward() {
        return chosenRace ? (bigAmountChosen ? chosenRace.bigHuntAmountMaximumReward : chosenRace.smallHuntAmountMaximumReward) : 0
    }

    // The hover text of the slot itself, for the page's rich-text panel: race names come from the server and are
    // escaped.
    function slotHoverText(maximumReward) {
        if (!slot)
            return ""
        if (hunting) {
            var text = qsTrId("preyhuntingtask_hover_running").arg(TextHelper.plainTextAsRichText(huntedRaceName)).arg(slot.amountHunted)
                    .arg(slot.amountToHunt).arg(starText(slot.rewardRating)).arg(slot.rewardTokens)
            if (slot.rewardRating >= 4)
                text += " " + qsTrId("preyhuntingtask_bonus_text")
            if (slot.rewardTokens < maximumReward)
                text += " " + qsTrId("preyhuntingtask_hover_increase_reward").arg(maximumReward)
            return text
        }
        if (selecting && chosenRace)
            return qsTrId("preyhuntingtask_hover_selected").arg(TextHelper.plainTextAsRichText(chosenRace.name)).arg(chosenAmount())
                    .arg(chosenMinimumReward()).arg(chosenMaximumReward())
        if (selecting)
            return qsTrId("preyhuntingtask_hover_select_prey")
        if (state === PreyDialogController.Locked)
            return qsTrId("preyhuntingtask_hover_locked_slot")
        return qsTrId("preyhuntingtask_hover_exhausted")
    }
}
