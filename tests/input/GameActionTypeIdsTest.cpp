/*
 * Ties the listed action classes to the GAMEACTION_ enumeration by comparing the Type constant of
 * each class with the enumerator meant for it. A single test holds a local table, one row per
 * class, and a loop that compares the two numbers of each row. No action is constructed, so no
 * contexts, constructor arguments or services are involved. The table is kept by hand: a new
 * action class is covered only once its header is included and a row is added. Only agreement is
 * checked, so changing a class and its enumerator to the same new number still passes.
 */
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionClearOldestMessageFromMapwindow.h"
#include "gameactions/actions/chat/TGameActionCloseCurrentChatChannel.h"
#include "gameactions/actions/chat/TGameActionCopyChatEntryToClipboard.h"
#include "gameactions/actions/chat/TGameActionDisplayNextChatChannelTab.h"
#include "gameactions/actions/chat/TGameActionDisplayPreviousChatChannelTab.h"
#include "gameactions/actions/chat/TGameActionExcludePlayerFromChatChannel.h"
#include "gameactions/actions/chat/TGameActionGetChatChannelList.h"
#include "gameactions/actions/chat/TGameActionGetGuildMessage.h"
#include "gameactions/actions/chat/TGameActionIgnoreName.h"
#include "gameactions/actions/chat/TGameActionInvitePlayerToChatChannel.h"
#include "gameactions/actions/chat/TGameActionInvitePlayerToPrivateChatChannel.h"
#include "gameactions/actions/chat/TGameActionOpenMessageToChatChannel.h"
#include "chat/TGameActionSendChatMessageToNpc.h"
#include "chat/TGameActionSendChatMessageWithChannelID.h"
#include "chat/TGameActionSendChatMessageWithRecipient.h"
#include "chat/TGameActionSendChatMessageWithSpeechVolume.h"
#include "gameactions/actions/chat/TGameActionSetCurrentChatChannelInputText.h"
#include "gameactions/actions/chat/TGameActionStartTalkingToNPC.h"
#include "gameactions/actions/chat/TGameActionSwitchChatMode.h"
#include "gameactions/actions/chat/TGameActionToggleServerLogSubscriptionInCurrentChatChannel.h"
#include "gameactions/actions/chat/TGameActionUnignoreName.h"
#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"
#include "gameactions/actions/client/TGameActionAddGUITutorialMarker.h"
#include "gameactions/actions/client/TGameActionAddHintAtTutorialMarker.h"
#include "gameactions/actions/client/TGameActionAddMouseTrailHintAtTutorialMarker.h"
#include "gameactions/actions/client/TGameActionChangeCharacter.h"
#include "gameactions/actions/client/TGameActionChangeContextMenuEnabled.h"
#include "gameactions/actions/client/TGameActionChangeTutorialModeEnabled.h"
#include "gameactions/actions/client/TGameActionContextMenu.h"
#include "gameactions/actions/client/TGameActionContextMenuSeparator.h"
#include "gameactions/actions/client/TGameActionCopyTrustedTextToClipboard.h"
#include "gameactions/actions/client/TGameActionFinishedTutorialForCharacter.h"
#include "gameactions/actions/client/TGameActionOpenGetPremiumUrl.h"
#include "gameactions/actions/client/TGameActionOpenOptionsMenuDialog.h"
#include "gameactions/actions/client/TGameActionOpenSurveyUrl.h"
#include "gameactions/actions/client/TGameActionOpenUrl.h"
#include "gameactions/actions/client/TGameActionQuitGame.h"
#include "gameactions/actions/client/TGameActionRemoveAllTutorialMarkers.h"
#include "gameactions/actions/client/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "gameactions/actions/client/TGameActionRequestConformationForCopyingTextToClipboard.h"
#include "gameactions/actions/client/TGameActionRequestCopySelectedTextToClipboard.h"
#include "gameactions/actions/client/TGameActionResolveSprite.h"
#include "gameactions/actions/client/TGameActionSaveJsonDocumentToFile.h"
#include "gameactions/actions/client/TGameActionSaveTextToFile.h"
#include "gameactions/actions/client/TGameActionSelectAllText.h"
#include "gameactions/actions/client/TGameActionSessiondumpSkipTo.h"
#include "sessiondump/TGameActionSessiondumpStart.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/client/TGameActionShowLenshelp.h"
#include "gameactions/actions/client/TGameActionShowTutorialHint.h"
#include "gameactions/sound/TGameActionSoundTrigger.h"
#include "gameactions/actions/client/TGameActionSpriteResolved.h"
#include "gameactions/actions/client/TGameActionSwitchClientOptions.h"
#include "gameactions/actions/client/TGameActionTakeAutomaticScreenshot.h"
#include "gameactions/actions/client/TGameActionTakeManualScreenshot.h"
#include "gameactions/actions/client/TGameActionToggleActionBar.h"
#include "gameactions/actions/client/TGameActionToggleActionBars.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"
#include "gameactions/actions/client/TGameActionTryToSwitchHotkeySet.h"
#include "gameactions/actions/client/TGameActionTutorialProgress.h"
#include "gameactions/actions/features/TGameActionBuyHirelingNameOrSexChange.h"
#include "gameactions/actions/features/TGameActionChangeAutoPreyExtendType.h"
#include "gameactions/actions/features/TGameActionChangeTrackedQuestflags.h"
#include "dailyreward/TGameActionCollectPickItemsDailyReward.h"
#include "worldmap/TGameActionCyclopediaMapSelectionItem.h"
#include "gameactions/actions/features/TGameActionDeleteMinimapMarker.h"
#include "gameactions/actions/features/TGameActionExaltationForgeConvergenceFusion.h"
#include "gameactions/actions/features/TGameActionExaltationForgeFusion.h"
#include "gameactions/actions/features/TGameActionExaltationForgeTransfer.h"
#include "gameactions/actions/features/TGameActionLoadDefaultMinimapTilesFromResources.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gameactions/actions/features/TGameActionOpenHighscoresDialog.h"
#include "gameactions/actions/features/TGameActionOpenNewsDialog.h"
#include "gameactions/actions/features/TGameActionOpenNewsDialogWithCategory.h"
#include "gameactions/actions/features/TGameActionOpenPreyDialog.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gameactions/actions/features/TGameActionOpenTradeCharacterDialog.h"
#include "gameactions/actions/features/TGameActionRefreshCompendiumNews.h"
#include "gameactions/actions/features/TGameActionRequestResourceBalance.h"
#include "gameactions/actions/features/TGameActionRequestTransactionDetailsFromServer.h"
#include "skillwheel/TGameActionSaveSkillWheel.h"
#include "gameactions/actions/features/TGameActionSelectPreyMonsterFromBestiary.h"
#include "gameactions/actions/features/TGameActionSelectPreyMonsterFromList.h"
#include "gameactions/actions/features/TGameActionSetHirelingName.h"
#include "gameactions/actions/features/TGameActionSetHirelingOutfit.h"
#include "gameactions/actions/features/TGameActionShowDialogCreateMinimapMarker.h"
#include "gameactions/actions/features/TGameActionShowDialogEditMinimapMarker.h"
#include "exaltation/TGameActionShowExaltationResultDialog.h"
#include "gameactions/actions/features/TSelectAtelierGemGameAction.h"
#include "gameactions/actions/objects/TGameActionBrowseField.h"
#include "gameactions/actions/objects/TGameActionClearLootContainer.h"
#include "gameactions/actions/objects/TGameActionClearObtainContainer.h"
#include "gameactions/actions/objects/TGameActionConfigureShowOffSocket.h"
#include "gameactions/actions/objects/TGameActionDepotSearchRetrieve.h"
#include "gameactions/actions/objects/TGameActionGatherAll.h"
#include "gameactions/actions/objects/TGameActionInspectObject.h"
#include "gameactions/actions/objects/TGameActionLook.h"
#include "gameactions/actions/objects/TGameActionMarketBrowse.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionMoveUp.h"
#include "gameactions/actions/objects/TGameActionOpen.h"
#include "gameactions/actions/objects/TGameActionOpenContainerInSpecificSidebar.h"
#include "gameactions/actions/objects/TGameActionOpenInNewWindow.h"
#include "gameactions/actions/objects/TGameActionOpenLootContainer.h"
#include "gameactions/actions/objects/TGameActionOpenObtainContainer.h"
#include "gameactions/actions/objects/TGameActionOpenParentContainer.h"
#include "gameactions/actions/objects/TGameActionPlayerTradeItem.h"
#include "gameactions/actions/objects/TGameActionQuickLoot.h"
#include "gameactions/actions/objects/TGameActionRecentlyTraded.h"
#include "gameactions/actions/objects/TGameActionRequestSearchTypeInDepot.h"
#include "gameactions/actions/objects/TGameActionRotate.h"
#include "gameactions/actions/objects/TGameActionSelectLootContainer.h"
#include "gameactions/actions/objects/TGameActionSelectObtainContainer.h"
#include "gameactions/actions/objects/TGameActionSetCreaturePodiumConfiguration.h"
#include "gameactions/actions/objects/TGameActionSetLootContainerFallback.h"
#include "gameactions/actions/objects/TGameActionSetShowOffSocketConfiguration.h"
#include "gameactions/actions/objects/TGameActionShowConfirmMoveObjectToStashDialog.h"
#include "gameactions/actions/objects/TGameActionShowSplitStackDialog.h"
#include "gameactions/actions/objects/TGameActionSmartClick.h"
#include "gameactions/actions/objects/TGameActionStashOpenRetrieveDialog.h"
#include "gameactions/actions/objects/TGameActionStashOpenStowStackDialog.h"
#include "gameactions/actions/objects/TGameActionStashRetrieve.h"
#include "gameactions/actions/objects/TGameActionStashStowContainerContent.h"
#include "gameactions/actions/objects/TGameActionStashStowStack.h"
#include "gameactions/actions/objects/TGameActionStashStowType.h"
#include "gameactions/actions/objects/TGameActionTryToEquip.h"
#include "gameactions/actions/objects/TGameActionUnwrap.h"
#include "gameactions/actions/objects/TGameActionUse.h"
#include "gameactions/actions/objects/TGameActionUseOnCreature.h"
#include "gameactions/actions/objects/TGameActionUseOnTarget.h"
#include "gameactions/actions/objects/TGameActionUseOnYourself.h"
#include "gameactions/actions/objects/TGameActionUseWith.h"
#include "gameactions/actions/objects/TGameActionWrap.h"
#include "gameactions/actions/player/TGameActionAttackNextTarget.h"
#include "gameactions/actions/player/TGameActionAttackPreviousTarget.h"
#include "gameactions/actions/player/TGameActionCopyCreatureNameToClipboard.h"
#include "gameactions/actions/player/TGameActionGetTextForReport.h"
#include "gameactions/actions/player/TGameActionMakeBattleListPrimary.h"
#include "gameactions/actions/player/TGameActionMountPlayer.h"
#include "gameactions/actions/player/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"
#include "gameactions/actions/player/TGameActionReportMapBug.h"
#include "gameactions/actions/player/TGameActionReportStatement.h"
#include "gameactions/actions/player/TGameActionReportText.h"
#include "gameactions/actions/player/TGameActionReportTypo.h"
#include "gameactions/actions/player/TGameActionRequestOutfitsFromServer.h"
#include "gameactions/actions/player/TGameActionSetChaseMode.h"
#include "gameactions/actions/player/TGameActionSetCombatMode.h"
#include "gameactions/actions/player/TGameActionSetPlayerOutfit.h"
#include "gameactions/actions/player/TGameActionSetPvPMode.h"
#include "gameactions/actions/player/TGameActionSetSecureMode.h"
#include "gameactions/actions/player/TGameActionSetSharedExperience.h"
#include "gameactions/actions/player/TGameActionSetTactics.h"
#include "gameactions/actions/player/TGameActionStartTargetSelection.h"
#include "gameactions/actions/player/TGameActionTargetSelected.h"
#include "gameactions/actions/player/TGameActionTeleportToCoordinate.h"
#include "gameactions/actions/player/TGameActionToggleCreatureHudsVisible.h"
#include "gameactions/actions/player/TGameActionToggleMounted.h"
#include "gameactions/actions/player/TGameActionUnmountPlayer.h"
#include "gameactions/actions/social/TGameActionAddNewVip.h"
#include "gameactions/actions/social/TGameActionAddNewVipGroup.h"
#include "gameactions/actions/social/TGameActionFriendsDialogSearchAccount.h"
#include "gameactions/actions/social/TGameActionOpenAddVipDialog.h"
#include "gameactions/actions/social/TGameActionOpenAddVipGroupDialog.h"
#include "gameactions/actions/social/TGameActionOpenEditVipDialog.h"
#include "gameactions/actions/social/TGameActionOpenEditVipGroupDialog.h"
#include "gameactions/actions/social/TGameActionOpenSocialDialog.h"
#include "gameactions/actions/social/TGameActionRemoveVip.h"
#include "gameactions/actions/social/TGameActionRemoveVipGroup.h"
#include "creatures/TGameActionRequestVipDataUpdate.h"
#include "gameactions/actions/social/TGameActionRequestVipGroupUpdate.h"
#include "exivaoptions/TGameActionUpdateExivaOptions.h"

#include <gtest/gtest.h>

namespace {

using namespace zarno::input;

// Producers build the action classes while handlers and menus route by the enumeration: a class whose id drifted
// from its enumerator would be published and reach no handler.
TEST(GameActionTypeIds, EveryActionClassCarriesTheIdOfItsEnumerator)
{
    // Rows come in the same order as the includes, which makes a missing one easier to spot. The
    // enumerator can't be derived mechanically from the class name: ChannelID pairs with
    // ChannelId, TalkingToNPC with TalkingToNpc, AddGUITutorialMarker with AddGuiTutorialMarker,
    // and Conformation with Confirmation. TGameActionGatherAll and TSelectAtelierGemGameAction
    // need the gameactions:: qualifier, being in a nested namespace. A class that receives its
    // type in the constructor, such as TGameActionCreature, has no row, as it stands for several
    // enumerators and not for one.
    const struct
    {
        // Typed by hand and used only in the failure message, so a slip here can't change the
        // result. It is needed there because all rows share one check, and two differing numbers
        // alone would not say which class they belong to.
        const char* name;
        // Type is copied into an int when the table is built. The check then binds its reference
        // parameters to this member and not to the class constant, so the constant needs no
        // definition of its own outside the class.
        int classType;
        // The enumerator converts to int without a cast, which works only while the enumeration is
        // unscoped. With both columns as int, the check compares like with like and prints plain
        // numbers on failure.
        int enumerated;
    } Rows[] = {
        { "TGameActionClearOldestMessageFromMapwindow", TGameActionClearOldestMessageFromMapwindow::Type,
            GAMEACTION_ClearOldestMessageFromMapwindow },
        { "TGameActionCloseCurrentChatChannel", TGameActionCloseCurrentChatChannel::Type,
            GAMEACTION_CloseCurrentChatChannel },
        { "TGameActionCopyChatEntryToClipboard", TGameActionCopyChatEntryToClipboard::Type,
            GAMEACTION_CopyChatEntryToClipboard },
        { "TGameActionDisplayNextChatChannelTab", TGameActionDisplayNextChatChannelTab::Type,
            GAMEACTION_DisplayNextChatChannelTab },
        { "TGameActionDisplayPreviousChatChannelTab", TGameActionDisplayPreviousChatChannelTab::Type,
            GAMEACTION_DisplayPreviousChatChannelTab },
        { "TGameActionExcludePlayerFromChatChannel", TGameActionExcludePlayerFromChatChannel::Type,
            GAMEACTION_ExcludePlayerFromChatChannel },
        { "TGameActionGetChatChannelList", TGameActionGetChatChannelList::Type, GAMEACTION_GetChatChannelList },
        { "TGameActionGetGuildMessage", TGameActionGetGuildMessage::Type, GAMEACTION_GetGuildMessage },
        { "TGameActionIgnoreName", TGameActionIgnoreName::Type, GAMEACTION_IgnoreName },
        { "TGameActionInvitePlayerToChatChannel", TGameActionInvitePlayerToChatChannel::Type,
            GAMEACTION_InvitePlayerToChatChannel },
        { "TGameActionInvitePlayerToPrivateChatChannel", TGameActionInvitePlayerToPrivateChatChannel::Type,
            GAMEACTION_InvitePlayerToPrivateChatChannel },
        { "TGameActionOpenMessageToChatChannel", TGameActionOpenMessageToChatChannel::Type,
            GAMEACTION_OpenMessageToChatChannel },
        { "TGameActionSendChatMessageToNpc", TGameActionSendChatMessageToNpc::Type, GAMEACTION_SendChatMessageToNpc },
        { "TGameActionSendChatMessageWithChannelID", TGameActionSendChatMessageWithChannelID::Type,
            GAMEACTION_SendChatMessageWithChannelId },
        { "TGameActionSendChatMessageWithRecipient", TGameActionSendChatMessageWithRecipient::Type,
            GAMEACTION_SendChatMessageWithRecipient },
        { "TGameActionSendChatMessageWithSpeechVolume", TGameActionSendChatMessageWithSpeechVolume::Type,
            GAMEACTION_SendChatMessageWithSpeechVolume },
        { "TGameActionSetCurrentChatChannelInputText", TGameActionSetCurrentChatChannelInputText::Type,
            GAMEACTION_SetCurrentChatChannelInputText },
        { "TGameActionStartTalkingToNPC", TGameActionStartTalkingToNPC::Type, GAMEACTION_StartTalkingToNpc },
        { "TGameActionSwitchChatMode", TGameActionSwitchChatMode::Type, GAMEACTION_SwitchChatMode },
        { "TGameActionToggleServerLogSubscriptionInCurrentChatChannel",
            TGameActionToggleServerLogSubscriptionInCurrentChatChannel::Type,
            GAMEACTION_ToggleServerLogSubscriptionInCurrentChatChannel },
        { "TGameActionUnignoreName", TGameActionUnignoreName::Type, GAMEACTION_UnignoreName },
        { "TGameActionActionButtonTriggered", TGameActionActionButtonTriggered::Type,
            GAMEACTION_ActionButtonTriggered },
        { "TGameActionAddGUITutorialMarker", TGameActionAddGUITutorialMarker::Type, GAMEACTION_AddGuiTutorialMarker },
        { "TGameActionAddHintAtTutorialMarker", TGameActionAddHintAtTutorialMarker::Type,
            GAMEACTION_AddHintAtTutorialMarker },
        { "TGameActionAddMouseTrailHintAtTutorialMarker", TGameActionAddMouseTrailHintAtTutorialMarker::Type,
            GAMEACTION_AddMouseTrailHintAtTutorialMarker },
        { "TGameActionChangeCharacter", TGameActionChangeCharacter::Type, GAMEACTION_ChangeCharacter },
        { "TGameActionChangeContextMenuEnabled", TGameActionChangeContextMenuEnabled::Type,
            GAMEACTION_ChangeContextMenuEnabled },
        { "TGameActionChangeTutorialModeEnabled", TGameActionChangeTutorialModeEnabled::Type,
            GAMEACTION_ChangeTutorialModeEnabled },
        { "TGameActionContextMenu", TGameActionContextMenu::Type, GAMEACTION_ContextMenu },
        { "TGameActionContextMenuSeparator", TGameActionContextMenuSeparator::Type, GAMEACTION_ContextMenuSeparator },
        { "TGameActionCopyTrustedTextToClipboard", TGameActionCopyTrustedTextToClipboard::Type,
            GAMEACTION_CopyTrustedTextToClipboard },
        { "TGameActionFinishedTutorialForCharacter", TGameActionFinishedTutorialForCharacter::Type,
            GAMEACTION_FinishedTutorialForCharacter },
        { "TGameActionOpenGetPremiumUrl", TGameActionOpenGetPremiumUrl::Type, GAMEACTION_OpenGetPremiumUrl },
        { "TGameActionOpenOptionsMenuDialog", TGameActionOpenOptionsMenuDialog::Type,
            GAMEACTION_OpenOptionsMenuDialog },
        { "TGameActionOpenSurveyUrl", TGameActionOpenSurveyUrl::Type, GAMEACTION_OpenSurveyUrl },
        { "TGameActionOpenUrl", TGameActionOpenUrl::Type, GAMEACTION_OpenUrl },
        { "TGameActionQuitGame", TGameActionQuitGame::Type, GAMEACTION_QuitGame },
        { "TGameActionRemoveAllTutorialMarkers", TGameActionRemoveAllTutorialMarkers::Type,
            GAMEACTION_RemoveAllTutorialMarkers },
        { "TGameActionRemoveSpriteIdentifierFromCache", TGameActionRemoveSpriteIdentifierFromCache::Type,
            GAMEACTION_RemoveSpriteIdentifierFromCache },
        { "TGameActionRequestConformationForCopyingTextToClipboard",
            TGameActionRequestConformationForCopyingTextToClipboard::Type,
            GAMEACTION_RequestConfirmationForCopyingTextToClipboard },
        { "TGameActionRequestCopySelectedTextToClipboard", TGameActionRequestCopySelectedTextToClipboard::Type,
            GAMEACTION_RequestCopySelectedTextToClipboard },
        { "TGameActionResolveSprite", TGameActionResolveSprite::Type, GAMEACTION_ResolveSprite },
        { "TGameActionSaveJsonDocumentToFile", TGameActionSaveJsonDocumentToFile::Type,
            GAMEACTION_SaveJsonDocumentToFile },
        { "TGameActionSaveTextToFile", TGameActionSaveTextToFile::Type, GAMEACTION_SaveTextToFile },
        { "TGameActionSelectAllText", TGameActionSelectAllText::Type, GAMEACTION_SelectAllText },
        { "TGameActionSessiondumpSkipTo", TGameActionSessiondumpSkipTo::Type, GAMEACTION_SessiondumpSkipTo },
        { "TGameActionSessiondumpStart", TGameActionSessiondumpStart::Type, GAMEACTION_SessiondumpStart },
        { "TGameActionSetStatusLine", TGameActionSetStatusLine::Type, GAMEACTION_SetStatusLine },
        { "TGameActionShowLenshelp", TGameActionShowLenshelp::Type, GAMEACTION_ShowLenshelp },
        { "TGameActionShowTutorialHint", TGameActionShowTutorialHint::Type, GAMEACTION_ShowTutorialHint },
        { "TGameActionSoundTrigger", TGameActionSoundTrigger::Type, GAMEACTION_SoundTrigger },
        { "TGameActionSpriteResolved", TGameActionSpriteResolved::Type, GAMEACTION_SpriteResolved },
        { "TGameActionSwitchClientOptions", TGameActionSwitchClientOptions::Type, GAMEACTION_SwitchClientOptions },
        { "TGameActionTakeAutomaticScreenshot", TGameActionTakeAutomaticScreenshot::Type,
            GAMEACTION_TakeAutomaticScreenshot },
        { "TGameActionTakeManualScreenshot", TGameActionTakeManualScreenshot::Type, GAMEACTION_TakeManualScreenshot },
        { "TGameActionToggleActionBar", TGameActionToggleActionBar::Type, GAMEACTION_ToggleActionBar },
        { "TGameActionToggleActionBars", TGameActionToggleActionBars::Type, GAMEACTION_ToggleActionBars },
        { "TGameActionToggleWidget", TGameActionToggleWidget::Type, GAMEACTION_ToggleWidget },
        { "TGameActionTryToSwitchHotkeySet", TGameActionTryToSwitchHotkeySet::Type, GAMEACTION_TryToSwitchHotkeySet },
        { "TGameActionTutorialProgress", TGameActionTutorialProgress::Type, GAMEACTION_TutorialProgress },
        { "TGameActionBuyHirelingNameOrSexChange", TGameActionBuyHirelingNameOrSexChange::Type,
            GAMEACTION_BuyHirelingNameOrSexChange },
        { "TGameActionChangeAutoPreyExtendType", TGameActionChangeAutoPreyExtendType::Type,
            GAMEACTION_ChangeAutoPreyExtendType },
        { "TGameActionChangeTrackedQuestflags", TGameActionChangeTrackedQuestflags::Type,
            GAMEACTION_ChangeTrackedQuestflags },
        { "TGameActionCollectPickItemsDailyReward", TGameActionCollectPickItemsDailyReward::Type,
            GAMEACTION_CollectPickItemsDailyReward },
        { "TGameActionCyclopediaMapSelectionItem", TGameActionCyclopediaMapSelectionItem::Type,
            GAMEACTION_CyclopediaMapSelectionItem },
        { "TGameActionDeleteMinimapMarker", TGameActionDeleteMinimapMarker::Type, GAMEACTION_DeleteMinimapMarker },
        { "TGameActionExaltationForgeConvergenceFusion", TGameActionExaltationForgeConvergenceFusion::Type,
            GAMEACTION_ExaltationForgeConvergenceFusion },
        { "TGameActionExaltationForgeFusion", TGameActionExaltationForgeFusion::Type,
            GAMEACTION_ExaltationForgeFusion },
        { "TGameActionExaltationForgeTransfer", TGameActionExaltationForgeTransfer::Type,
            GAMEACTION_ExaltationForgeTransfer },
        { "TGameActionLoadDefaultMinimapTilesFromResources", TGameActionLoadDefaultMinimapTilesFromResources::Type,
            GAMEACTION_LoadDefaultMinimapTilesFromResources },
        { "TGameActionOpenCyclopedia", TGameActionOpenCyclopedia::Type, GAMEACTION_OpenCyclopedia },
        { "TGameActionOpenHighscoresDialog", TGameActionOpenHighscoresDialog::Type, GAMEACTION_OpenHighscoresDialog },
        { "TGameActionOpenNewsDialog", TGameActionOpenNewsDialog::Type, GAMEACTION_OpenNewsDialog },
        { "TGameActionOpenNewsDialogWithCategory", TGameActionOpenNewsDialogWithCategory::Type,
            GAMEACTION_OpenNewsDialogWithCategory },
        { "TGameActionOpenPreyDialog", TGameActionOpenPreyDialog::Type, GAMEACTION_OpenPreyDialog },
        { "TGameActionOpenStore", TGameActionOpenStore::Type, GAMEACTION_OpenStore },
        { "TGameActionOpenTradeCharacterDialog", TGameActionOpenTradeCharacterDialog::Type,
            GAMEACTION_OpenTradeCharacterDialog },
        { "TGameActionRefreshCompendiumNews", TGameActionRefreshCompendiumNews::Type,
            GAMEACTION_RefreshCompendiumNews },
        { "TGameActionRequestResourceBalance", TGameActionRequestResourceBalance::Type,
            GAMEACTION_RequestResourceBalance },
        { "TGameActionRequestTransactionDetailsFromServer", TGameActionRequestTransactionDetailsFromServer::Type,
            GAMEACTION_RequestTransactionDetailsFromServer },
        { "TGameActionSaveSkillWheel", TGameActionSaveSkillWheel::Type, GAMEACTION_SaveSkillWheel },
        { "TGameActionSelectPreyMonsterFromBestiary", TGameActionSelectPreyMonsterFromBestiary::Type,
            GAMEACTION_SelectPreyMonsterFromBestiary },
        { "TGameActionSelectPreyMonsterFromList", TGameActionSelectPreyMonsterFromList::Type,
            GAMEACTION_SelectPreyMonsterFromList },
        { "TGameActionSetHirelingName", TGameActionSetHirelingName::Type, GAMEACTION_SetHirelingName },
        { "TGameActionSetHirelingOutfit", TGameActionSetHirelingOutfit::Type, GAMEACTION_SetHirelingOutfit },
        { "TGameActionShowDialogCreateMinimapMarker", TGameActionShowDialogCreateMinimapMarker::Type,
            GAMEACTION_ShowDialogCreateMinimapMarker },
        { "TGameActionShowDialogEditMinimapMarker", TGameActionShowDialogEditMinimapMarker::Type,
            GAMEACTION_ShowDialogEditMinimapMarker },
        { "TGameActionShowExaltationResultDialog", TGameActionShowExaltationResultDialog::Type,
            GAMEACTION_ShowExaltationResultDialog },
        { "TSelectAtelierGemGameAction", gameactions::TSelectAtelierGemGameAction::Type, GAMEACTION_SelectAtelierGem },
        { "TGameActionBrowseField", TGameActionBrowseField::Type, GAMEACTION_BrowseField },
        { "TGameActionClearLootContainer", TGameActionClearLootContainer::Type, GAMEACTION_ClearLootContainer },
        { "TGameActionClearObtainContainer", TGameActionClearObtainContainer::Type, GAMEACTION_ClearObtainContainer },
        { "TGameActionConfigureShowOffSocket", TGameActionConfigureShowOffSocket::Type,
            GAMEACTION_ConfigureShowOffSocket },
        { "TGameActionDepotSearchRetrieve", TGameActionDepotSearchRetrieve::Type, GAMEACTION_DepotSearchRetrieve },
        { "TGameActionGatherAll", gameactions::TGameActionGatherAll::Type, GAMEACTION_GatherAll },
        { "TGameActionInspectObject", TGameActionInspectObject::Type, GAMEACTION_InspectObject },
        { "TGameActionLook", TGameActionLook::Type, GAMEACTION_Look },
        { "TGameActionMarketBrowse", TGameActionMarketBrowse::Type, GAMEACTION_MarketBrowse },
        { "TGameActionMoveObject", TGameActionMoveObject::Type, GAMEACTION_MoveObject },
        { "TGameActionMoveUp", TGameActionMoveUp::Type, GAMEACTION_MoveUp },
        { "TGameActionOpen", TGameActionOpen::Type, GAMEACTION_Open },
        { "TGameActionOpenContainerInSpecificSidebar", TGameActionOpenContainerInSpecificSidebar::Type,
            GAMEACTION_OpenContainerInSpecificSidebar },
        { "TGameActionOpenInNewWindow", TGameActionOpenInNewWindow::Type, GAMEACTION_OpenInNewWindow },
        { "TGameActionOpenLootContainer", TGameActionOpenLootContainer::Type, GAMEACTION_OpenLootContainer },
        { "TGameActionOpenObtainContainer", TGameActionOpenObtainContainer::Type, GAMEACTION_OpenObtainContainer },
        { "TGameActionOpenParentContainer", TGameActionOpenParentContainer::Type, GAMEACTION_OpenParentContainer },
        { "TGameActionPlayerTradeItem", TGameActionPlayerTradeItem::Type, GAMEACTION_PlayerTradeItem },
        { "TGameActionQuickLoot", TGameActionQuickLoot::Type, GAMEACTION_QuickLoot },
        { "TGameActionRecentlyTraded", TGameActionRecentlyTraded::Type, GAMEACTION_RecentlyTraded },
        { "TGameActionRequestSearchTypeInDepot", TGameActionRequestSearchTypeInDepot::Type,
            GAMEACTION_RequestSearchTypeInDepot },
        { "TGameActionRotate", TGameActionRotate::Type, GAMEACTION_Rotate },
        { "TGameActionSelectLootContainer", TGameActionSelectLootContainer::Type, GAMEACTION_SelectLootContainer },
        { "TGameActionSelectObtainContainer", TGameActionSelectObtainContainer::Type,
            GAMEACTION_SelectObtainContainer },
        { "TGameActionSetCreaturePodiumConfiguration", TGameActionSetCreaturePodiumConfiguration::Type,
            GAMEACTION_SetCreaturePodiumConfiguration },
        { "TGameActionSetLootContainerFallback", TGameActionSetLootContainerFallback::Type,
            GAMEACTION_SetLootContainerFallback },
        { "TGameActionSetShowOffSocketConfiguration", TGameActionSetShowOffSocketConfiguration::Type,
            GAMEACTION_SetShowOffSocketConfiguration },
        { "TGameActionShowConfirmMoveObjectToStashDialog", TGameActionShowConfirmMoveObjectToStashDialog::Type,
            GAMEACTION_ShowConfirmMoveObjectToStashDialog },
        { "TGameActionShowSplitStackDialog", TGameActionShowSplitStackDialog::Type, GAMEACTION_ShowSplitStackDialog },
        { "TGameActionSmartClick", TGameActionSmartClick::Type, GAMEACTION_SmartClick },
        { "TGameActionStashOpenRetrieveDialog", TGameActionStashOpenRetrieveDialog::Type,
            GAMEACTION_StashOpenRetrieveDialog },
        { "TGameActionStashOpenStowStackDialog", TGameActionStashOpenStowStackDialog::Type,
            GAMEACTION_StashOpenStowStackDialog },
        { "TGameActionStashRetrieve", TGameActionStashRetrieve::Type, GAMEACTION_StashRetrieve },
        { "TGameActionStashStowContainerContent", TGameActionStashStowContainerContent::Type,
            GAMEACTION_StashStowContainerContent },
        { "TGameActionStashStowStack", TGameActionStashStowStack::Type, GAMEACTION_StashStowStack },
        { "TGameActionStashStowType", TGameActionStashStowType::Type, GAMEACTION_StashStowType },
        { "TGameActionTryToEquip", TGameActionTryToEquip::Type, GAMEACTION_TryToEquip },
        { "TGameActionUnwrap", TGameActionUnwrap::Type, GAMEACTION_Unwrap },
        { "TGameActionUse", TGameActionUse::Type, GAMEACTION_Use },
        { "TGameActionUseOnCreature", TGameActionUseOnCreature::Type, GAMEACTION_UseOnCreature },
        { "TGameActionUseOnTarget", TGameActionUseOnTarget::Type, GAMEACTION_UseOnTarget },
        { "TGameActionUseOnYourself", TGameActionUseOnYourself::Type, GAMEACTION_UseOnYourself },
        { "TGameActionUseWith", TGameActionUseWith::Type, GAMEACTION_UseWith },
        { "TGameActionWrap", TGameActionWrap::Type, GAMEACTION_Wrap },
        { "TGameActionAttackNextTarget", TGameActionAttackNextTarget::Type, GAMEACTION_AttackNextTarget },
        { "TGameActionAttackPreviousTarget", TGameActionAttackPreviousTarget::Type, GAMEACTION_AttackPreviousTarget },
        { "TGameActionCopyCreatureNameToClipboard", TGameActionCopyCreatureNameToClipboard::Type,
            GAMEACTION_CopyCreatureNameToClipboard },
        { "TGameActionGetTextForReport", TGameActionGetTextForReport::Type, GAMEACTION_GetTextForReport },
        { "TGameActionMakeBattleListPrimary", TGameActionMakeBattleListPrimary::Type,
            GAMEACTION_MakeBattleListPrimary },
        { "TGameActionMountPlayer", TGameActionMountPlayer::Type, GAMEACTION_MountPlayer },
        { "TGameActionOpenSecondaryBattleListInSpecificSidebar",
            TGameActionOpenSecondaryBattleListInSpecificSidebar::Type,
            GAMEACTION_OpenSecondaryBattleListInSpecificSidebar },
        { "TGameActionPlayerMovementIntent", TGameActionPlayerMovementIntent::Type, GAMEACTION_PlayerMovementIntent },
        { "TGameActionReportMapBug", TGameActionReportMapBug::Type, GAMEACTION_ReportMapBug },
        { "TGameActionReportStatement", TGameActionReportStatement::Type, GAMEACTION_ReportStatement },
        { "TGameActionReportText", TGameActionReportText::Type, GAMEACTION_ReportText },
        { "TGameActionReportTypo", TGameActionReportTypo::Type, GAMEACTION_ReportTypo },
        { "TGameActionRequestOutfitsFromServer", TGameActionRequestOutfitsFromServer::Type,
            GAMEACTION_RequestOutfitsFromServer },
        { "TGameActionSetChaseMode", TGameActionSetChaseMode::Type, GAMEACTION_SetChaseMode },
        { "TGameActionSetCombatMode", TGameActionSetCombatMode::Type, GAMEACTION_SetCombatMode },
        { "TGameActionSetPlayerOutfit", TGameActionSetPlayerOutfit::Type, GAMEACTION_SetPlayerOutfit },
        { "TGameActionSetPvPMode", TGameActionSetPvPMode::Type, GAMEACTION_SetPvPMode },
        { "TGameActionSetSecureMode", TGameActionSetSecureMode::Type, GAMEACTION_SetSecureMode },
        { "TGameActionSetSharedExperience", TGameActionSetSharedExperience::Type, GAMEACTION_SetSharedExperience },
        { "TGameActionSetTactics", TGameActionSetTactics::Type, GAMEACTION_SetTactics },
        { "TGameActionStartTargetSelection", TGameActionStartTargetSelection::Type, GAMEACTION_StartTargetSelection },
        { "TGameActionTargetSelected", TGameActionTargetSelected::Type, GAMEACTION_TargetSelected },
        { "TGameActionTeleportToCoordinate", TGameActionTeleportToCoordinate::Type, GAMEACTION_TeleportToCoordinate },
        { "TGameActionToggleCreatureHudsVisible", TGameActionToggleCreatureHudsVisible::Type,
            GAMEACTION_ToggleCreatureHudsVisible },
        { "TGameActionToggleMounted", TGameActionToggleMounted::Type, GAMEACTION_ToggleMounted },
        { "TGameActionUnmountPlayer", TGameActionUnmountPlayer::Type, GAMEACTION_UnmountPlayer },
        { "TGameActionAddNewVip", TGameActionAddNewVip::Type, GAMEACTION_AddNewVip },
        { "TGameActionAddNewVipGroup", TGameActionAddNewVipGroup::Type, GAMEACTION_AddNewVipGroup },
        { "TGameActionFriendsDialogSearchAccount", TGameActionFriendsDialogSearchAccount::Type,
            GAMEACTION_FriendsDialogSearchAccount },
        { "TGameActionOpenAddVipDialog", TGameActionOpenAddVipDialog::Type, GAMEACTION_OpenAddVipDialog },
        { "TGameActionOpenAddVipGroupDialog", TGameActionOpenAddVipGroupDialog::Type,
            GAMEACTION_OpenAddVipGroupDialog },
        { "TGameActionOpenEditVipDialog", TGameActionOpenEditVipDialog::Type, GAMEACTION_OpenEditVipDialog },
        { "TGameActionOpenEditVipGroupDialog", TGameActionOpenEditVipGroupDialog::Type,
            GAMEACTION_OpenEditVipGroupDialog },
        { "TGameActionOpenSocialDialog", TGameActionOpenSocialDialog::Type, GAMEACTION_OpenSocialDialog },
        { "TGameActionRemoveVip", TGameActionRemoveVip::Type, GAMEACTION_RemoveVip },
        { "TGameActionRemoveVipGroup", TGameActionRemoveVipGroup::Type, GAMEACTION_RemoveVipGroup },
        { "TGameActionRequestVipDataUpdate", TGameActionRequestVipDataUpdate::Type, GAMEACTION_RequestVipDataUpdate },
        { "TGameActionRequestVipGroupUpdate", TGameActionRequestVipGroupUpdate::Type,
            GAMEACTION_RequestVipGroupUpdate },
        { "TGameActionUpdateExivaOptions", TGameActionUpdateExivaOptions::Type, GAMEACTION_UpdateExivaOptions },
    };
    // The row type has no name, so the loop takes it with auto. A mismatch does not end the loop,
    // so one run reports every class that disagrees. For example, if TGameActionWrap kept type 20
    // while GAMEACTION_Wrap became 21, its row would fail with 20 against 21 and the class name,
    // and the rows after it would still be compared.
    for (const auto& Row : Rows)
        EXPECT_EQ(Row.classType, Row.enumerated) << Row.name;
}

} // namespace
