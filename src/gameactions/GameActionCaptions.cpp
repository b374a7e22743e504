/*
 * Turns a game action into the text of its context menu entry. An action's type, and for a few
 * types its state, first gives a text id; the id is translated, and a name taken from the action
 * is put into the translation where it has a place for one. Id and name are looked up separately
 * by the same type number, so a new action whose caption shows a name needs an entry in both
 * lookups. Types without an id yield a readable placeholder with their number instead of failing.
 */
#include "gameactions/GameActionCaptions.h"

#include "gameactions/chat/TChatChannelIdentifierBase.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/chat/TGameActionChatChannel.h"
#include "gameactions/actions/player/TGameActionCreatureWithName.h"
#include "gameactions/actions/chat/TGameActionIgnoreName.h"
#include "gameactions/actions/objects/TGameActionQuickLoot.h"
#include "gameactions/actions/player/TGameActionSetSharedExperience.h"
#include "gameactions/actions/chat/TGameActionUnignoreName.h"
#include "gameactions/actions/social/TGameActionVip.h"
#include "gameactions/actions/social/TGameActionVipGroup.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"

#include <QHash>

namespace zarno::input {

namespace {

// Maps action types whose caption does not depend on the action's state to their text ids. The
// table is built on the first call and shared by later ones; it holds bare pointers, which is fine
// for string literals because they live as long as the program.
const QHash<int, const char*>& fixedCaptions()
{
    // Each type may appear once, since a later entry with the same key would replace the earlier
    // one. Different types may share an id, as looking at an object and at a creature do. Ids must
    // stay within Latin-1, the encoding they are read back with.
    static const QHash<int, const char*> Captions = {
        { GAMEACTION_Use, "context_use" },
        { GAMEACTION_UseWith, "context_use_with" },
        { GAMEACTION_Look, "context_look" },
        { GAMEACTION_LookAtCreature, "context_look" },
        { GAMEACTION_InspectObject, "context_inspect_object" },
        { GAMEACTION_InviteToInspectPlayer, "context_invite_to_inspect_player" },
        { GAMEACTION_AskToInspectPlayer, "context_ask_to_inspect" },
        { GAMEACTION_AllowInspectPlayer, "context_allow_inspect_player" },
        { GAMEACTION_InspectPlayer, "context_inspect_player" },
        { GAMEACTION_RevokeInspectPlayer, "context_revoke_inspect_player" },
        { GAMEACTION_Wrap, "context_wrap" },
        { GAMEACTION_Unwrap, "context_unwrap" },
        { GAMEACTION_Rotate, "context_rotate" },
        { GAMEACTION_ConfigureShowOffSocket, "context_configure_show_off_socket" },
        { GAMEACTION_BrowseField, "context_browsefield" },
        { GAMEACTION_Open, "context_open" },
        { GAMEACTION_OpenInNewWindow, "context_open_new_window" },
        { GAMEACTION_OpenParentContainer, "context_open_parent_container" },
        { GAMEACTION_MoveUp, "context_move_up" },
        { GAMEACTION_Attack, "context_attack" },
        { GAMEACTION_StopAttack, "context_stop_attack" },
        { GAMEACTION_Follow, "context_follow" },
        { GAMEACTION_StopFollow, "context_stop_follow" },
        { GAMEACTION_CopyCreatureName, "context_copy_name" },
        { GAMEACTION_OpenMessageToChatChannel, "context_message_to" },
        { GAMEACTION_CloseChatChannel, "context_close_chat" },
        { GAMEACTION_ClearChatChannel, "context_clear_chat" },
        { GAMEACTION_ShowServerMessages, "context_show_server_messages" },
        { GAMEACTION_HideServerMessages, "context_hide_server_messages" },
        { GAMEACTION_MuteChatChannel, "context_mute_chat_channel" },
        { GAMEACTION_UnmuteChatChannel, "context_unmute_chat_channel" },
        { GAMEACTION_ShowAsSecondaryChat, "context_show_as_secondary_chat" },
        { GAMEACTION_SelectAsSecondaryChat, "context_select_as_secondary_chat" },
        { GAMEACTION_HideAsSecondaryChat, "context_hide_as_secondary_chat" },
        { GAMEACTION_SaveChatChannel, "context_save_channel" },
        { GAMEACTION_SelectAllInChatChannel, "context_select_all" },
        { GAMEACTION_CopyChatEntryToClipboard, "context_copy_message" },
        { GAMEACTION_CopyCreatureNameToClipboard, "context_copy_name" },
        { GAMEACTION_InvitePlayerToPrivateChatChannel, "context_invite_to_channel" },
        { GAMEACTION_MountPlayer, "context_mount" },
        { GAMEACTION_UnmountPlayer, "context_dismount" },
        { GAMEACTION_StartTalkingToNpc, "context_talk" },
        { GAMEACTION_OpenPreyDialog, "context_open_prey_dialog" },
        { GAMEACTION_InviteToVisibleChatChannel, "context_invite" },
        { GAMEACTION_ExcludeFromVisibleChatChannel, "context_exclude" },
        { GAMEACTION_ShowDialogCreateMinimapMarker, "context_create_mark" },
        { GAMEACTION_ShowDialogEditMinimapMarker, "context_edit_mark" },
        { GAMEACTION_DeleteMinimapMarker, "context_delete_mark" },
        { GAMEACTION_RequestOutfitsFromServer, "context_select_outfit" },
        { GAMEACTION_JoinAggression, "context_join_aggression" },
        { GAMEACTION_InviteToParty, "context_invite_to_party" },
        { GAMEACTION_JoinParty, "context_join_party" },
        { GAMEACTION_RevokePartyInvitation, "context_revoke_party_invitation" },
        { GAMEACTION_PassPartyLeadership, "context_pass_party_leadership" },
        { GAMEACTION_LeaveParty, "context_leave_party" },
        { GAMEACTION_OpenAddVipDialog, "context_add_vip" },
        { GAMEACTION_AddNewVip, "context_add_player_to_vip" },
        { GAMEACTION_RemoveVip, "context_remove_vip" },
        { GAMEACTION_OpenEditVipDialog, "context_edit_vip" },
        { GAMEACTION_OpenAddVipGroupDialog, "context_add_vip_group" },
        { GAMEACTION_RemoveVipGroup, "context_remove_vip_group" },
        { GAMEACTION_OpenEditVipGroupDialog, "context_edit_vip_group" },
        { GAMEACTION_SortVipByName, "context_sort_vip_by_name" },
        { GAMEACTION_SortVipByIcon, "context_sort_vip_by_icon" },
        { GAMEACTION_SortVipByStatus, "context_sort_vip_by_status" },
        { GAMEACTION_HideOfflineVips, "context_hide_offline_vips" },
        { GAMEACTION_ShowOfflineVips, "context_show_offline_vips" },
        { GAMEACTION_ShowVipGroups, "context_show_vip_groups" },
        { GAMEACTION_HideVipGroups, "context_hide_vip_groups" },
        { GAMEACTION_CopyTextToClipboard, "copy" },
        { GAMEACTION_PlayerTradeItem, "context_trade" },
        { GAMEACTION_ReportStatement, "context_report_statement" },
        { GAMEACTION_ReportName, "context_report_name" },
        { GAMEACTION_ReportBot, "context_report_bot" },
        { GAMEACTION_ReportHireling, "context_report_hireling_name" },
        { GAMEACTION_GetTextForReport, "context_report_text" },
        { GAMEACTION_IgnoreName, "context_ignore" },
        { GAMEACTION_UnignoreName, "context_unignore" },
        { GAMEACTION_RecentlyTraded, "context_recently_traded" },
        { GAMEACTION_GetGuildMessage, "context_edit_guild_message" },
        { GAMEACTION_ShowJoinLeaveMessages, "context_show_join_leave_messages" },
        { GAMEACTION_HideJoinLeaveMessages, "context_hide_join_leave_messages" },
        { GAMEACTION_ReportMapBug, "context_report_coordinate" },
        { GAMEACTION_ReportTypo, "context_report_typo" },
        { GAMEACTION_BuyHirelingNameOrSexChange, "context_buy_hireling_name_or_sex_change" },
        { GAMEACTION_OpenCyclopedia, "context_open_in_cyclopedia" },
        { GAMEACTION_OpenManageLootContainer, "managecontainer_caption" },
        { GAMEACTION_AddToBlackWhitelist, "context_add_to_loot_blackwhitelist" },
        { GAMEACTION_RemoveFromBlackWhitelist, "context_remove_from_loot_blackwhitelist" },
        { GAMEACTION_AddVipToExivaWhitelist, "context_add_vip_to_exiva_whitelist" },
        { GAMEACTION_RemoveVipFromExivaWhitelist, "context_remove_vip_from_exiva_whitelist" },
        { GAMEACTION_StashStowType, "context_stash_stow_type" },
        { GAMEACTION_StashStowContainerContent, "context_stash_stow_container_content" },
        { GAMEACTION_StashOpenStowStackDialog, "context_stash_open_stow_stack_dialog" },
        { GAMEACTION_StashOpenRetrieveDialog, "context_stash_open_retrieve_dialog" },
        { GAMEACTION_MarketBrowse, "context_trade_via_market" },
        { GAMEACTION_GatherAll, "context_gather_all_coop_loot" },
    };
    return Captions;
}

// Tells whether the caption's name is that of a creature. Both ranges include their end points and
// rest on the numeric order of the enum: a type inserted between two end points is treated as
// carrying a creature name, and moving an end point changes which types are covered.
bool isCreatureNameCaptionOfGameActionCaptions(int Type)
{
    return (Type >= GAMEACTION_InviteToInspectPlayer && Type <= GAMEACTION_RevokeInspectPlayer)
        || (Type >= GAMEACTION_JoinAggression && Type <= GAMEACTION_PassPartyLeadership);
}

} // namespace

// Chooses the text id. Quick loot and shared experience come first because their id depends on the
// action itself; neither has an entry in the table, so the lookup could not answer for them.
QString contextMenuCaptionTextId(const IGameAction& Action)
{
    const int Type = Action.type();
    if (Type == GAMEACTION_QuickLoot) {
        // Looting a corpse on a field takes all of it; anywhere else it loots the one thing.
        const auto* pQuickLoot = dynamic_cast<const TGameActionQuickLoot*>(&Action);
        // The context is tested for null before its type is read. An action of another class, a
        // missing context and a context of another type all give the plain "context_loot".
        const bool OnMapField = pQuickLoot && pQuickLoot->locationContext()
            && pQuickLoot->locationContext()->contextType()
                == TLocationWorldMapCoordinateWithStackPositionContext::ContextType;
        return OnMapField ? QStringLiteral("context_loot_all") : QStringLiteral("context_loot");
    }
    if (Type == GAMEACTION_SetSharedExperience) {
        // If the object is not of the expected class, control falls through to the table, which
        // has no entry for this type, and the result is the placeholder with the type's number.
        if (const auto* pShared = dynamic_cast<const TGameActionSetSharedExperience*>(&Action))
            return pShared->enabled() ? QStringLiteral("context_shared_exp_on")
                                      : QStringLiteral("context_shared_exp_off");
    }
    const auto Found = fixedCaptions().constFind(Type);
    if (Found != fixedCaptions().constEnd())
        return QString::fromLatin1(Found.value());
    // A type 9999 without an entry gives "Unknown Game Action (9999)". This is display text and
    // not an id: contextMenuCaption recognises it by its opening words, so the wording here and
    // the prefix tested there must change together.
    return QStringLiteral("Unknown Game Action (%1)").arg(Type);
}

// Finds the name that belongs in the caption. A null string means there is none, which is
// different from an empty name: the caller tests for null, so an empty but non-null name is still
// filled in.
QString contextMenuCaptionArgument(const IGameAction& Action)
{
    const int Type = Action.type();
    if (isCreatureNameCaptionOfGameActionCaptions(Type)) {
        // The type number alone does not prove the class. If the cast fails, the caption simply
        // goes without a name; the same pattern guards each case below.
        if (const auto* pCreature = dynamic_cast<const TGameActionCreatureWithName*>(&Action))
            return pCreature->creatureName();
        return QString();
    }
    // The type selects the class that holds the name. Types grouped under one case must share that
    // class, or the cast fails for the odd one and its name is lost.
    switch (Type) {
    case GAMEACTION_OpenMessageToChatChannel:
    case GAMEACTION_SelectAsSecondaryChat:
        // An action of the right class may still have no channel, and then there is no name
        // either.
        if (const auto* pChat = dynamic_cast<const TGameActionChatChannel*>(&Action))
            return pChat->channel() ? pChat->channel()->displayName() : QString();
        return QString();
    // These take the name from the VIP action itself, whereas the VIP group types below have a
    // class and an accessor of their own.
    case GAMEACTION_AddNewVip:
    case GAMEACTION_RemoveVip:
    case GAMEACTION_OpenEditVipDialog:
    case GAMEACTION_AddVipToExivaWhitelist:
    case GAMEACTION_RemoveVipFromExivaWhitelist:
        if (const auto* pVip = dynamic_cast<const TGameActionVip*>(&Action))
            return pVip->name();
        return QString();
    case GAMEACTION_RemoveVipGroup:
    case GAMEACTION_OpenEditVipGroupDialog:
        if (const auto* pGroup = dynamic_cast<const TGameActionVipGroup*>(&Action))
            return pGroup->groupName();
        return QString();
    // Ignoring and unignoring are separate classes, so the two cases cannot be merged although
    // both read name().
    case GAMEACTION_IgnoreName:
        if (const auto* pIgnore = dynamic_cast<const TGameActionIgnoreName*>(&Action))
            return pIgnore->name();
        return QString();
    case GAMEACTION_UnignoreName:
        if (const auto* pUnignore = dynamic_cast<const TGameActionUnignoreName*>(&Action))
            return pUnignore->name();
        return QString();
    // Reached by types whose caption needs no name. A new type ends up here until it gets a case,
    // and a "%1" in its translation would then stay unfilled.
    default:
        return QString();
    }
}

// Joins the two lookups into the finished caption. With the translation "Invite %1" and the name
// "Ann" the result is "Invite Ann"; with the translation "Invite" the name is dropped.
QString contextMenuCaption(const IGameAction& Action)
{
    const QString TextId = contextMenuCaptionTextId(Action);
    // The placeholder is returned before translation, since it is no text id and has no room for a
    // name.
    if (TextId.startsWith(QLatin1String("Unknown Game Action"))) {
        return TextId;
    }
    // qtTrId returns the id itself when no translation is installed, so a missing text shows up
    // as, say, "context_attack". Such an id holds no "%1" and no name is added to it. The
    // temporary byte array lives until the call has returned, which is long enough for the pointer
    // passed in.
    const QString Caption = qtTrId(TextId.toLatin1().constData());
    // Only one arg() call follows, and inserted text is not searched again, so a name that itself
    // contains "%1" comes out unchanged.
    const QString Argument = contextMenuCaptionArgument(Action);
    // A name is filled in only where the caption has room for it, so a translation without "%1" stays quiet.
    return !Argument.isNull() && Caption.contains(QLatin1String("%1")) ? Caption.arg(Argument) : Caption;
}

} // namespace zarno::input
