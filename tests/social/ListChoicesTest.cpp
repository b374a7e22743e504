#include "MenuEntries.h"
#include "TSocialDialogFixture.h"
#include "TeamFinderMapData.h"

#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/social/TFriendsAccountSearchPageController.h"
#include "gamewindow/social/TFriendsFriendListPageController.h"
#include "gamewindow/social/TFriendsInvitesPageController.h"
#include "gamewindow/teamfinder/TActivitiesSortProxyModel.h"
#include "gamewindow/teamfinder/TTeamAssemblePageController.h"
#include "gamewindow/teamfinder/TTeamJoinPageController.h"
#include "gamewindow/teamfinder/TTeamsListSortProxyModel.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/payload_social.pb.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/PointerMoves.h"
#include "support/ViewRows.h"
#include "teamfinder/TTeamFinderStorage.h"
#include "teamfinder/TTeamSettings.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

namespace protocol = zarno::protobuf::protocol;
namespace tf = zarno::teamfinder;
using zarno::gamewindow::TContextMenuController;
using zarno::gamewindow::TSocialDialogController;
using Tab = TSocialDialogController::EDialogTab;

// The three people of every list: Ansel, Bree and Cora, accounts 1 to 3 and characters 11 to 13.
struct TPerson
{
    quint32 account;
    quint32 character;
    const char* name;
};
constexpr TPerson Ansel { 1, 11, "Ansel" };
constexpr TPerson Bree { 2, 12, "Bree" };
constexpr TPerson Cora { 3, 13, "Cora" };

void describe(protocol::FriendCharacterData& Character, const TPerson& Person)
{
    Character.set_account_id(Person.account);
    Character.set_character_id(Person.character);
    Character.set_character_name(Person.name);
    Character.set_is_main_character(true);
}

protocol::GameserverMessageFriendSystemData friendsOf(
    const std::vector<std::pair<TPerson, protocol::EFriendsystemGroup>>& Friends)
{
    protocol::GameserverMessageFriendSystemData Message;
    Message.set_data_type(protocol::FRIENDSYSTEM_DATATYPE_FRIENDLIST);
    for (const auto& [Person, Group] : Friends) {
        auto& Entry = *Message.add_friend_list();
        describe(*Entry.mutable_character(), Person);
        Entry.set_friend_group(Group);
    }
    return Message;
}

// Received invites from the people in that order, or sent invites to them.
protocol::GameserverMessageFriendSystemData invitesOf(const std::vector<TPerson>& People, bool Sent)
{
    protocol::GameserverMessageFriendSystemData Message;
    Message.set_data_type(protocol::FRIENDSYSTEM_DATATYPE_INVITELIST);
    for (const auto& Person : People) {
        auto& Entry = *Message.add_invite_list();
        describe(*Entry.mutable_character(), Person);
        Entry.set_is_sent_invite(Sent);
    }
    return Message;
}

protocol::GameserverMessageFriendSystemData blacklistOf(const std::vector<TPerson>& People)
{
    protocol::GameserverMessageFriendSystemData Message;
    Message.set_data_type(protocol::FRIENDSYSTEM_DATATYPE_BLACKLIST);
    for (const auto& Person : People) {
        describe(*Message.add_blacklist()->mutable_character(), Person);
    }
    return Message;
}

// One account with the people as its characters.
protocol::GameserverMessageFriendSystemData accountOf(const std::vector<TPerson>& People)
{
    protocol::GameserverMessageFriendSystemData Message;
    Message.set_data_type(protocol::FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH);
    for (const auto& Person : People) {
        describe(*Message.mutable_account_search_results()->add_characters(), Person);
    }
    return Message;
}

tf::TTeamData team(quint16 TeamId, quint16 Area, quint16 Subarea)
{
    tf::TTeamData Team;
    Team.teamId = TeamId;
    Team.leaderName = QStringLiteral("Leader %1").arg(TeamId);
    Team.parameters.activity = tf::THuntTeamActivity { Area, Subarea };
    Team.parameters.startTime = tf::TTeamParameters::StartImmediately;
    return Team;
}
const tf::TTeamData CavesTeam = team(7, 20, 21);
const tf::TTeamData DocksTeam = team(8, 10, 11);
const tf::TTeamData HillTeam = team(9, 10, 12);

tf::TTeamMember member(const TPerson& Person, qint32 Status)
{
    tf::TTeamMember Member;
    Member.characterId = Person.character;
    Member.name = QString::fromLatin1(Person.name);
    Member.level = 30;
    Member.vocation = 1;
    Member.status = Status;
    return Member;
}

// The social dialog shown with premium status, its team pages with the hunting grounds.
class ListChoicesTest : public socialtest::TSocialDialogFixture
{
protected:
    void SetUp() override
    {
        TSocialDialogFixture::SetUp();
        m_Window.show();
        m_pPremium->setPremiumTime(true, 0);
        m_pDialog->teamJoinPage().setMapStaticDataStorage(gamewindowtest::teamFinderMapData());
        m_pDialog->teamAssemblePage().setMapStaticDataStorage(gamewindowtest::teamFinderMapData());
        openAt(0);
    }

    // Lets the views settle: a choice is looked for again once a list's changes are all through.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    QQuickItem* find(const char* pName) const
    {
        return zarno::qmlcomponents::findDescendantItem(m_pDialog->dialogItem(), QString::fromLatin1(pName));
    }
    QAbstractItemModel* modelOf(const QQuickItem* pList) const
    {
        return qobject_cast<QAbstractItemModel*>(pList->property("model").value<QObject*>());
    }
    // The entry of a row, by its role of that name.
    QVariant keyAt(QQuickItem* pList, const char* pRole, int Row) const
    {
        QAbstractItemModel* pModel = modelOf(pList);
        return pModel->index(Row, 0).data(pModel->roleNames().key(pRole));
    }
    int rowOf(QQuickItem* pList, const char* pRole, const QVariant& Key) const
    {
        for (int Row = 0; Row < modelOf(pList)->rowCount(); ++Row) {
            if (keyAt(pList, pRole, Row) == Key) {
                return Row;
            }
        }
        return -1;
    }
    // What a row shows of being chosen: its highlight, drawn beneath the row's content.
    static bool looksChosen(const QQuickItem* pRow)
    {
        for (const QQuickItem* pPart : pRow->childItems()) {
            if (pPart->z() < 0 && pPart->isVisible()) {
                return true;
            }
        }
        return false;
    }
    // The entries whose rows look chosen.
    QVariantList litEntries(QQuickItem* pList, const char* pRole) const
    {
        QVariantList Lit;
        for (int Row = 0; Row < modelOf(pList)->rowCount(); ++Row) {
            QQuickItem* pRow = testsupport::viewRowItem(pList, Row);
            if (pRow != nullptr && looksChosen(pRow)) {
                Lit.append(keyAt(pList, pRole, Row));
            }
        }
        return Lit;
    }
    // A click on the entry's row, at a place of the row that holds no button or link of its own.
    void clickEntry(QQuickItem* pList, const char* pRole, const QVariant& Key, qreal X)
    {
        const int Row = rowOf(pList, pRole, Key);
        ASSERT_GE(Row, 0) << Key.toString().toStdString();
        QQuickItem* pRow = testsupport::viewRowItem(pList, Row);
        ASSERT_NE(pRow, nullptr);
        const qreal At = X > 0 ? X : pRow->width() / 2;
        testsupport::heldClick(
            &m_Window, Qt::LeftButton, Qt::NoModifier, pRow->mapToScene(QPointF(At, pRow->height() / 2)).toPoint());
        settle();
    }
    void clickItem(QQuickItem* pItem)
    {
        testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
            pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
        settle();
    }
    void chooseMenuEntry(const char* pText)
    {
        auto* pEntry = gamewindowtest::menuEntryReading(*m_pMenu, QLatin1String(pText));
        ASSERT_NE(pEntry, nullptr) << "no menu entry " << pText;
        Q_EMIT pEntry->triggered();
    }

    // The entry whose row shows the named in-row button (the edit buttons), or nothing; two rows with it fail.
    QVariant entryWithInRowButton(QQuickItem* pList, const char* pRole, const char* pButton) const
    {
        QVariant Entry;
        for (int Row = 0; Row < modelOf(pList)->rowCount(); ++Row) {
            QQuickItem* pRow = testsupport::viewRowItem(pList, Row);
            QQuickItem* pShown = pRow != nullptr ? zarno::qmlcomponents::findDescendantItem(pRow, pButton) : nullptr;
            if (pShown != nullptr && pShown->isVisible()) {
                EXPECT_FALSE(Entry.isValid()) << "a second row offers " << pButton;
                Entry = keyAt(pList, pRole, Row);
            }
        }
        return Entry;
    }
    // The team the join button asks for, or nothing while it is not offered.
    QVariant teamJoined()
    {
        QQuickItem* pJoin = find("joinLeaveButton");
        if (pJoin == nullptr || !pJoin->isVisible()) {
            return {};
        }
        QSignalSpy Sent(m_pSession->pTeamFinder.get(), &tf::TTeamFinderProtocolMessageHandler::sendTeamFinderJoinTeam);
        clickItem(pJoin);
        chooseMenuEntry("temfinder_join");
        if (HasFatalFailure() || Sent.isEmpty()) {
            return {};
        }
        // The request marks the team at once, which sorts it first; the list is put back as it was.
        const quint32 TeamId = Sent.last().at(0).value<protocol::GameclientMessageTeamFinderJoinTeam>().team_id();
        m_pSession->pTeamFinderStorage->setTeamStatus(TeamId, protocol::TEAM_FINDER_STATUS_NOTINTEAM);
        settle();
        return TeamId;
    }
    // The member whose status the member button changes, or nothing while it is not offered.
    QVariant memberEdited()
    {
        QQuickItem* pEdit = find("editMemberButton");
        if (pEdit == nullptr || !pEdit->isVisible()) {
            return {};
        }
        QSignalSpy Sent(
            m_pSession->pTeamFinder.get(), &tf::TTeamFinderProtocolMessageHandler::sendTeamFinderAssembleTeam);
        clickItem(pEdit);
        chooseMenuEntry("temfinder_invite");
        if (HasFatalFailure() || Sent.isEmpty()) {
            return {};
        }
        // The invite marks the member at once, which sorts it anew; the list is put back as it was.
        const quint32 CharacterId
            = Sent.last().at(0).value<protocol::GameclientMessageTeamFinderAssembleTeam>().character_id();
        m_pSession->pTeamFinderStorage->setMemberStatus(CharacterId, protocol::TEAM_FINDER_STATUS_REQUEST);
        settle();
        return CharacterId;
    }
    // The activity a team started with the start button goes for, or nothing while the button is off; the own team
    // is unlisted again afterwards.
    QVariant activityStarted()
    {
        QQuickItem* pStart = find("startButton");
        if (pStart == nullptr || !pStart->isVisible() || !pStart->isEnabled()) {
            return {};
        }
        auto& Page = m_pDialog->teamAssemblePage();
        Page.teamSettings().startTimeManager().setStartImmediately(true);
        clickItem(pStart);
        const QString Name = Page.activityName().section(QStringLiteral(": "), 1);
        m_pSession->pTeamFinderStorage->resetOwnTeam();
        settle();
        return Name.isEmpty() ? QVariant() : QVariant(Name);
    }
};

} // namespace

// Each list of the social dialog starts with nothing chosen, also once its page has its controller and its rows;
// a picked entry stays chosen, with its action, wherever a new list, a filter or a new order puts its row; and it
// is no longer chosen once it leaves the list.
TEST_F(ListChoicesTest, AChoiceStaysWithItsEntryAndLeavesWithIt)
{
    using Step = std::function<void()>;
    auto& FriendList = m_pDialog->friendListPage();
    auto& Invites = m_pDialog->invitesPage();
    auto& Search = m_pDialog->accountSearchPage();
    auto& Teams = m_pDialog->teamJoinPage().teamsList();
    auto& Activities = m_pDialog->teamAssemblePage().activityList();
    auto& Storage = *m_pSession->pTeamFinderStorage;
    const auto receive = [this](protocol::GameserverMessageFriendSystemData Message) {
        return [this, Message] { m_pSession->receive(Message); };
    };
    const auto inRow = [this](const char* pList, const char* pRole, const char* pButton) {
        return [this, pList, pRole, pButton] { return entryWithInRowButton(find(pList), pRole, pButton); };
    };
    const QVariant Nothing;
    const auto FRIEND = protocol::FRIENDSYSTEM_GROUP_FRIEND;
    const auto CONTACT = protocol::FRIENDSYSTEM_GROUP_CONTACT;
    const auto REQUEST = protocol::TEAM_FINDER_STATUS_REQUEST;

    const Step NoStep {};
    const struct
    {
        const char* name;
        Tab tab;
        // The entries as they are before the tab shows, so that its view gets its controller and rows at once, and
        // what shows them once the tab is shown.
        Step given;
        Step shown;
        const char* list;
        const char* keyRole;
        QVariant picked;
        // Where a click on a row picks it without any of the row's buttons or links; 0 for its middle.
        qreal clickX;
        // A change that moves the picked entry to another row (or makes a new list, when kept is false).
        Step move;
        bool kept;
        // A change that takes the picked entry out of the list.
        Step remove;
        // The entry the list's action acts for; nothing while none is offered.
        std::function<QVariant()> action;
    } Cases[] = {
        { "friend list", Tab::FriendList,
            receive(friendsOf({ { Ansel, CONTACT }, { Bree, FRIEND }, { Cora, FRIEND } })), NoStep, "friendTable",
            "accountID", Bree.account, 620,
            [&] {
                FriendList.setShowFilter(zarno::gamewindow::TFriendsFriendListPageController::EShowFilter::ShowFriends);
            },
            true, receive(friendsOf({ { Ansel, FRIEND }, { Cora, FRIEND } })),
            inRow("friendTable", "accountID", "editGroupButton") },
        { "received invites", Tab::Invites, receive(invitesOf({ Ansel, Bree, Cora }, false)), NoStep, "invitesTable",
            "accountID", Bree.account, 400, receive(invitesOf({ Bree, Ansel, Cora }, false)), true,
            receive(invitesOf({ Ansel, Cora }, false)), inRow("invitesTable", "accountID", "editInviteButton") },
        { "sent invites", Tab::Invites, receive(invitesOf({ Ansel, Bree, Cora }, true)),
            [&] { Invites.setShownListType(zarno::gamewindow::TFriendsInvitesPageController::SentInvites); },
            "invitesTable", "accountID", Bree.account, 400, receive(invitesOf({ Cora, Ansel, Bree }, true)), true,
            receive(invitesOf({ Cora, Ansel }, true)), inRow("invitesTable", "accountID", "editInviteButton") },
        { "blacklist", Tab::Invites, receive(blacklistOf({ Ansel, Bree, Cora })),
            [&] { Invites.setShownListType(zarno::gamewindow::TFriendsInvitesPageController::Blacklist); },
            "blacklistTable", "accountID", Bree.account, 600, receive(blacklistOf({ Bree, Cora, Ansel })), true,
            receive(blacklistOf({ Cora, Ansel })), inRow("blacklistTable", "accountID", "editBlacklistButton") },
        // Showing the tab empties the search view: its result comes after.
        { "characters of an account", Tab::AccountSearch, NoStep,
            [&] {
                Search.onClickedSearchForCharacter(QStringLiteral("Bree"));
                m_pSession->receive(accountOf({ Ansel, Bree, Cora }));
            },
            "characterTable", "characterID", Bree.character, 480,
            [&] {
                Search.onClickedSearchForCharacter(QStringLiteral("Bree"));
                m_pSession->receive(accountOf({ Bree, Ansel, Cora }));
            },
            false, receive(accountOf({ Ansel, Cora })), nullptr },
        { "team list", Tab::JoinTeam,
            [&] {
                Storage.setTeams({ CavesTeam, DocksTeam, HillTeam });
            },
            NoStep, "teamTable", "teamId", DocksTeam.teamId, 0,
            [&] { Teams.setNameFilter(QStringLiteral("Westerfold")); }, true,
            [&] {
                Storage.setTeams({ CavesTeam, HillTeam });
            },
            [this] { return teamJoined(); } },
        { "team members", Tab::AssembleTeam,
            [&] {
                Storage.setMembers({ member(Ansel, REQUEST), member(Bree, REQUEST), member(Cora, REQUEST) });
            },
            NoStep, "memberTable", "characterId", Bree.character, 0,
            [&] { Storage.setMemberStatus(Ansel.character, protocol::TEAM_FINDER_STATUS_ACCEPTED); }, true,
            [&] {
                Storage.setMembers({ member(Ansel, REQUEST), member(Cora, REQUEST) });
            },
            [this] { return memberEdited(); } },
        // The activities are listed as the tab first shows.
        { "activities", Tab::AssembleTeam, NoStep, NoStep, "activityTable", "name", QStringLiteral("Westerfold Docks"),
            0, [&] { Activities.setNameFilter(QStringLiteral("Westerfold")); }, true,
            [&] { Activities.setNameFilter(QStringLiteral("Hill")); }, [this] { return activityStarted(); } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        m_pDialog->requestTabSwitch(Tab::Badges);
        settle();
        if (Case.given) {
            Case.given();
        }
        m_pDialog->requestTabSwitch(Case.tab);
        settle();
        if (Case.shown) {
            Case.shown();
        }
        settle();
        QQuickItem* pList = find(Case.list);
        ASSERT_NE(pList, nullptr);
        ASSERT_GE(modelOf(pList)->rowCount(), 3);
        const QVariantList NoneLit;
        const QVariantList PickedLit { Case.picked };
        // What the case's action acts on now, against Wanted; the action's own steps may stop the test.
        const auto expectActedFor = [&](const QVariant& Wanted, const char* pWhen) {
            const QVariant Acted = Case.action ? Case.action() : QVariant();
            ASSERT_FALSE(HasFatalFailure()) << pWhen;
            EXPECT_EQ(Acted, Wanted) << pWhen;
        };
        const QVariant PickedAction = Case.action ? Case.picked : Nothing;

        EXPECT_EQ(litEntries(pList, Case.keyRole), NoneLit) << "before any pick";
        ASSERT_NO_FATAL_FAILURE(expectActedFor(Nothing, "before any pick"));

        ASSERT_NO_FATAL_FAILURE(clickEntry(pList, Case.keyRole, Case.picked, Case.clickX));
        const int PickedRow = rowOf(pList, Case.keyRole, Case.picked);
        EXPECT_EQ(litEntries(pList, Case.keyRole), PickedLit) << "after the pick";
        ASSERT_NO_FATAL_FAILURE(expectActedFor(PickedAction, "after the pick"));

        Case.move();
        settle();
        EXPECT_NE(rowOf(pList, Case.keyRole, Case.picked), PickedRow) << "the change moves the picked entry";
        EXPECT_EQ(litEntries(pList, Case.keyRole), Case.kept ? PickedLit : NoneLit) << "after the move";
        ASSERT_NO_FATAL_FAILURE(expectActedFor(Case.kept ? PickedAction : Nothing, "after the move"));

        if (!Case.kept) {
            ASSERT_NO_FATAL_FAILURE(clickEntry(pList, Case.keyRole, Case.picked, Case.clickX));
        }
        Case.remove();
        settle();
        EXPECT_EQ(rowOf(pList, Case.keyRole, Case.picked), -1) << "the change takes the picked entry out";
        EXPECT_EQ(litEntries(pList, Case.keyRole), NoneLit) << "after the entry left";
        ASSERT_NO_FATAL_FAILURE(expectActedFor(Nothing, "after the entry left"));
    }
}

// The account search field has the keyboard whenever the search shows, also when the player comes back to it from
// a character's details.
TEST_F(ListChoicesTest, TheSearchFieldHasTheKeyboardBackFromACharactersDetails)
{
    m_Window.requestActivate();
    m_pDialog->requestTabSwitch(Tab::AccountSearch);
    settle();
    QQuickItem* pField = find("searchField");
    ASSERT_NE(pField, nullptr);
    EXPECT_TRUE(pField->hasActiveFocus()) << "as the tab shows";

    auto& Search = m_pDialog->accountSearchPage();
    Search.onClickedSearchForCharacter(QStringLiteral("Bree"));
    m_pSession->receive(accountOf({ Ansel, Bree }));
    Search.openCyclopediaCharacterInfo(static_cast<int>(Bree.character));
    settle();
    ASSERT_FALSE(pField->isVisible());
    // The player reads another page of the details, its button reached by Tab: the button takes the keyboard.
    QQuickItem* pPageButton = find("category3");
    ASSERT_NE(pPageButton, nullptr);
    pPageButton->forceActiveFocus(Qt::TabFocusReason);
    clickItem(pPageButton);
    ASSERT_FALSE(pField->hasActiveFocus());
    m_pDialog->signalBackButtonClicked();
    settle();
    ASSERT_TRUE(pField->isVisible());
    EXPECT_TRUE(pField->hasActiveFocus()) << "back from the details";
}
