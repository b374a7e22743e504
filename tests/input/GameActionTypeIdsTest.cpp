#include "input/EGameActionType.h"
#include "input/actions/chat/TGameActionClearOldestMessageFromMapwindow.h"
#include "input/actions/chat/TGameActionCloseCurrentChatChannel.h"
#include "input/actions/chat/TGameActionCopyChatEntryToClipboard.h"
#include "input/actions/chat/TGameActionDisplayNextChatChannelTab.h"
#include "input/actions/chat/TGameActionDisplayPreviousChatChannelTab.h"
#include "input/actions/chat/TGameActionExcludePlayerFromChatChannel.h"
#include "input/actions/chat/TGameActionGetChatChannelList.h"
#include "input/actions/chat/TGameActionGetGuildMessage.h"
#include "input/actions/chat/TGameActionIgnoreName.h"
#include "input/actions/chat/TGameActionInvitePlayerToChatChannel.h"
#include "input/actions/chat/TGameActionInvitePlayerToPrivateChatChannel.h"
#include "input/actions/chat/TGameActionOpenMessageToChatChannel.h"
#include "input/actions/chat/TGameActionSendChatMessageToNpc.h"
#include "input/actions/chat/TGameActionSendChatMessageWithChannelID.h"
#include "input/actions/chat/TGameActionSendChatMessageWithRecipient.h"
#include "input/actions/chat/TGameActionSendChatMessageWithSpeechVolume.h"
#include "input/actions/chat/TGameActionSetCurrentChatChannelInputText.h"
#include "input/actions/chat/TGameActionStartTalkingToNPC.h"
#include "input/actions/chat/TGameActionSwitchChatMode.h"
#include "input/actions/chat/TGameActionToggleServerLogSubscriptionInCurrentChatChannel.h"
#include "input/actions/chat/TGameActionUnignoreName.h"
#include "input/actions/client/TGameActionActionButtonTriggered.h"
#include "input/actions/client/TGameActionAddGUITutorialMarker.h"
#include "input/actions/client/TGameActionAddHintAtTutorialMarker.h"
#include "input/actions/client/TGameActionAddMouseTrailHintAtTutorialMarker.h"
#include "input/actions/client/TGameActionChangeCharacter.h"
#include "input/actions/client/TGameActionChangeContextMenuEnabled.h"
#include "input/actions/client/TGameActionChangeTutorialModeEnabled.h"
#include "input/actions/client/TGameActionContextMenu.h"
#include "input/actions/client/TGameActionContextMenuSeparator.h"
#include "input/actions/client/TGameActionCopyTrustedTextToClipboard.h"
#include "input/actions/client/TGameActionFinishedTutorialForCharacter.h"
#include "input/actions/client/TGameActionOpenGetPremiumUrl.h"
#include "input/actions/client/TGameActionOpenOptionsMenuDialog.h"
#include "input/actions/client/TGameActionOpenSurveyUrl.h"
#include "input/actions/client/TGameActionOpenUrl.h"
#include "input/actions/client/TGameActionQuitGame.h"
#include "input/actions/client/TGameActionRemoveAllTutorialMarkers.h"
#include "input/actions/client/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "input/actions/client/TGameActionRequestConformationForCopyingTextToClipboard.h"
#include "input/actions/client/TGameActionRequestCopySelectedTextToClipboard.h"
#include "input/actions/client/TGameActionResolveSprite.h"
#include "input/actions/client/TGameActionSaveJsonDocumentToFile.h"
#include "input/actions/client/TGameActionSaveTextToFile.h"
#include "input/actions/client/TGameActionSelectAllText.h"
#include "input/actions/client/TGameActionSessiondumpSkipTo.h"
#include "input/actions/client/TGameActionSessiondumpStart.h"
#include "input/actions/client/TGameActionSetStatusLine.h"
#include "input/actions/client/TGameActionShowLenshelp.h"
#include "input/actions/client/TGameActionShowTutorialHint.h"
#include "input/actions/client/TGameActionSoundTrigger.h"
#include "input/actions/client/TGameActionSpriteResolved.h"
#include "input/actions/client/TGameActionSwitchClientOptions.h"
#include "input/actions/client/TGameActionTakeAutomaticScreenshot.h"
#include "input/actions/client/TGameActionTakeManualScreenshot.h"
#include "input/actions/client/TGameActionToggleActionBar.h"
#include "input/actions/client/TGameActionToggleActionBars.h"
#include "input/actions/client/TGameActionToggleWidget.h"
#include "input/actions/client/TGameActionTryToSwitchHotkeySet.h"
#include "input/actions/client/TGameActionTutorialProgress.h"
#include "input/actions/features/TGameActionBuyHirelingNameOrSexChange.h"
#include "input/actions/features/TGameActionChangeAutoPreyExtendType.h"
#include "input/actions/features/TGameActionChangeTrackedQuestflags.h"
#include "input/actions/features/TGameActionCollectPickItemsDailyReward.h"
#include "input/actions/features/TGameActionCyclopediaMapSelectionItem.h"
#include "input/actions/features/TGameActionDeleteMinimapMarker.h"
#include "input/actions/features/TGameActionExaltationForgeConvergenceFusion.h"
#include "input/actions/features/TGameActionExaltationForgeFusion.h"
#include "input/actions/features/TGameActionExaltationForgeTransfer.h"
#include "input/actions/features/TGameActionLoadDefaultMinimapTilesFromResources.h"
#include "input/actions/features/TGameActionOpenCyclopedia.h"
#include "input/actions/features/TGameActionOpenHighscoresDialog.h"
#include "input/actions/features/TGameActionOpenNewsDialog.h"
#include "input/actions/features/TGameActionOpenNewsDialogWithCategory.h"
#include "input/actions/features/TGameActionOpenPreyDialog.h"
#include "input/actions/features/TGameActionOpenStore.h"
#include "input/actions/features/TGameActionOpenTradeCharacterDialog.h"
#include "input/actions/features/TGameActionRefreshCompendiumNews.h"
#include "input/actions/features/TGameActionRequestResourceBalance.h"
#include "input/actions/features/TGameActionRequestTransactionDetailsFromServer.h"
#include "input/actions/features/TGameActionSaveSkillWheel.h"
#include "input/actions/features/TGameActionSelectPreyMonsterFromBestiary.h"
#include "input/actions/features/TGameActionSelectPreyMonsterFromList.h"
#include "input/actions/features/TGameActionSetHirelingName.h"
#include "input/actions/features/TGameActionSetHirelingOutfit.h"
#include "input/actions/features/TGameActionShowDialogCreateMinimapMarker.h"
#include "input/actions/features/TGameActionShowDialogEditMinimapMarker.h"
#include "input/actions/features/TGameActionShowExaltationResultDialog.h"
#include "input/actions/features/TSelectAtelierGemGameAction.h"
#include "input/actions/objects/TGameActionBrowseField.h"
#include "input/actions/objects/TGameActionClearLootContainer.h"
#include "input/actions/objects/TGameActionClearObtainContainer.h"
#include "input/actions/objects/TGameActionConfigureShowOffSocket.h"
#include "input/actions/objects/TGameActionDepotSearchRetrieve.h"
#include "input/actions/objects/TGameActionGatherAll.h"
#include "input/actions/objects/TGameActionInspectObject.h"
#include "input/actions/objects/TGameActionLook.h"
#include "input/actions/objects/TGameActionMarketBrowse.h"
#include "input/actions/objects/TGameActionMoveObject.h"
#include "input/actions/objects/TGameActionMoveUp.h"
#include "input/actions/objects/TGameActionOpen.h"
#include "input/actions/objects/TGameActionOpenContainerInSpecificSidebar.h"
#include "input/actions/objects/TGameActionOpenInNewWindow.h"
#include "input/actions/objects/TGameActionOpenLootContainer.h"
#include "input/actions/objects/TGameActionOpenObtainContainer.h"
#include "input/actions/objects/TGameActionOpenParentContainer.h"
#include "input/actions/objects/TGameActionPlayerTradeItem.h"
#include "input/actions/objects/TGameActionQuickLoot.h"
#include "input/actions/objects/TGameActionRecentlyTraded.h"
#include "input/actions/objects/TGameActionRequestSearchTypeInDepot.h"
#include "input/actions/objects/TGameActionRotate.h"
#include "input/actions/objects/TGameActionSelectLootContainer.h"
#include "input/actions/objects/TGameActionSelectObtainContainer.h"
#include "input/actions/objects/TGameActionSetCreaturePodiumConfiguration.h"
#include "input/actions/objects/TGameActionSetLootContainerFallback.h"
#include "input/actions/objects/TGameActionSetShowOffSocketConfiguration.h"
#include "input/actions/objects/TGameActionShowConfirmMoveObjectToStashDialog.h"
#include "input/actions/objects/TGameActionShowSplitStackDialog.h"
#include "input/actions/objects/TGameActionSmartClick.h"
#include "input/actions/objects/TGameActionStashOpenRetrieveDialog.h"
#include "input/actions/objects/TGameActionStashOpenStowStackDialog.h"
#include "input/actions/objects/TGameActionStashRetrieve.h"
#include "input/actions/objects/TGameActionStashStowContainerContent.h"
#include "input/actions/objects/TGameActionStashStowStack.h"
#include "input/actions/objects/TGameActionStashStowType.h"
#include "input/actions/objects/TGameActionTryToEquip.h"
#include "input/actions/objects/TGameActionUnwrap.h"
#include "input/actions/objects/TGameActionUse.h"
#include "input/actions/objects/TGameActionUseOnCreature.h"
#include "input/actions/objects/TGameActionUseOnTarget.h"
#include "input/actions/objects/TGameActionUseOnYourself.h"
#include "input/actions/objects/TGameActionUseWith.h"
#include "input/actions/objects/TGameActionWrap.h"
#include "input/actions/player/TGameActionAttackNextTarget.h"
#include "input/actions/player/TGameActionAttackPreviousTarget.h"
#include "input/actions/player/TGameActionCopyCreatureNameToClipboard.h"
#include "input/actions/player/TGameActionGetTextForReport.h"
#include "input/actions/player/TGameActionMakeBattleListPrimary.h"
#include "input/actions/player/TGameActionMountPlayer.h"
#include "input/actions/player/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/actions/player/TGameActionPlayerMovementIntent.h"
#include "input/actions/player/TGameActionReportMapBug.h"
#include "input/actions/player/TGameActionReportStatement.h"
#include "input/actions/player/TGameActionReportText.h"
#include "input/actions/player/TGameActionReportTypo.h"
#include "input/actions/player/TGameActionRequestOutfitsFromServer.h"
#include "input/actions/player/TGameActionSetChaseMode.h"
#include "input/actions/player/TGameActionSetCombatMode.h"
#include "input/actions/player/TGameActionSetPlayerOutfit.h"
#include "input/actions/player/TGameActionSetPvPMode.h"
#include "input/actions/player/TGameActionSetSecureMode.h"
#include "input/actions/player/TGameActionSetSharedExperience.h"
#include "input/actions/player/TGameActionSetTactics.h"
#include "input/actions/player/TGameActionStartTargetSelection.h"
#include "input/actions/player/TGameActionTargetSelected.h"
#include "input/actions/player/TGameActionTeleportToCoordinate.h"
#include "input/actions/player/TGameActionToggleCreatureHudsVisible.h"
#include "input/actions/player/TGameActionToggleMounted.h"
#include "input/actions/player/TGameActionUnmountPlayer.h"
#include "input/actions/social/TGameActionAddNewVip.h"
#include "input/actions/social/TGameActionAddNewVipGroup.h"
#include "input/actions/social/TGameActionFriendsDialogSearchAccount.h"
#include "input/actions/social/TGameActionOpenAddVipDialog.h"
#include "input/actions/social/TGameActionOpenAddVipGroupDialog.h"
#include "input/actions/social/TGameActionOpenEditVipDialog.h"
#include "input/actions/social/TGameActionOpenEditVipGroupDialog.h"
#include "input/actions/social/TGameActionOpenSocialDialog.h"
#include "input/actions/social/TGameActionRemoveVip.h"
#include "input/actions/social/TGameActionRemoveVipGroup.h"
#include "input/actions/social/TGameActionRequestVipDataUpdate.h"
#include "input/actions/social/TGameActionRequestVipGroupUpdate.h"
#include "input/actions/social/TGameActionUpdateExivaOptions.h"

#include <gtest/gtest.h>

namespace {

using namespace zarno::input;

// Producers build the action classes while handlers and menus route by the enumeration: a class whose id drifted
// from its enumerator would be published and reach no handler.
TEST(GameActionTypeIds, EveryActionClassCarriesTheIdOfItsEnumerator)
{
    const struct
    {
        const char* name;
        int classType;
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
    for (const auto& Row : Rows)
        EXPECT_EQ(Row.classType, Row.enumerated) << Row.name;
}

} // namespace
