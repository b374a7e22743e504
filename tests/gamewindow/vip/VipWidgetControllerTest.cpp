/*
 * Drives TVipWidgetController the way the client does, by clicks, game actions and changes in the
 * session's storages, and checks what comes out. A click is looked up in the mouse table and
 * either fills the context menu or is published as an action. Actions handed to the widget open
 * dialogs or change the list's options, and a confirmed dialog publishes a new action, which the
 * fixture collects in m_Published. The session supplies the VIPs, groups and saved options, and
 * connecting a null session must close and empty what came from it. The last tests look at the QML
 * view itself.
 */
#include "MenuEntries.h"
#include "ShownWidget.h"
#include "TWidgetTestSession.h"
#include "WheelScrolling.h"

#include "ClientStageDir.h"
#include "config/widgets/TSidebarOptions.h"
#include "creatures/TVipStorage.h"
#include "creatures/TVipWidgetGameActionProvider.h"
#include "exivaoptions/TExivaOptionsStorage.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/sidebars/TVipWidgetController.h"
#include "gamewindow/vip/TEditVipDialogController.h"
#include "gamewindow/vip/TVipWidgetDataModel.h"
#include "gamewindow/vip/TVipWidgetDataModelSortFilterProxy.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/sound/TGameActionSoundTrigger.h"
#include "gameactions/actions/social/TGameActionOpenEditVipDialog.h"
#include "gameactions/actions/social/TGameActionOpenEditVipGroupDialog.h"
#include "gameactions/actions/social/TGameActionRequestVipGroupUpdate.h"
#include "gameactions/actions/social/TGameActionVip.h"
#include "gameactions/actions/social/TGameActionVipGroup.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "client/RegisterQmlTypes.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "qmlcomponents/services/TSoundHelperService.h"
#include "support/EventLoop.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <vector>

using zarno::creatures::EVipState;
using zarno::gamewindow::TContextMenuController;
using zarno::gamewindow::TVipWidgetController;

namespace {

// The widget session with a VIP list, its menus and the exiva options.
class TVipWidgetTestSession : public gamewindowtest::TWidgetTestSession
{
public:
    TVipWidgetTestSession()
    {
        // The body runs after the member initialisers, so the provider used below already exists.
        giveCharacterConfiguration();
        pVipProvider->setWorldType(1);
    }

    // These overrides hand out the very objects the tests hold, so a change made through
    // pVipStorage shows up in the connected widget.
    std::shared_ptr<zarno::creatures::TVipStorage> getVipStorage() const override { return pVipStorage; }
    std::shared_ptr<zarno::creatures::TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const override
    {
        return pVipProvider;
    }
    std::shared_ptr<zarno::exivaoptions::TExivaOptionsStorage> getExivaOptionsStorage() const override
    {
        return pExivaStorage;
    }

    std::shared_ptr<zarno::creatures::TVipStorage> pVipStorage = std::make_shared<zarno::creatures::TVipStorage>();
    std::shared_ptr<zarno::exivaoptions::TExivaOptionsStorage> pExivaStorage
        = std::make_shared<zarno::exivaoptions::TExivaOptionsStorage>();
    // Must stay below the two storages: members are initialised in the order they are declared,
    // and the provider receives both pointers in its constructor.
    std::shared_ptr<zarno::creatures::TVipWidgetGameActionProvider> pVipProvider
        = std::make_shared<zarno::creatures::TVipWidgetGameActionProvider>(pVipStorage, pExivaStorage);
};

// Sets up a connected widget with one VIP and two groups for each test, and records the actions
// the widget publishes.
class VipWidgetControllerTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so the types are known before an engine loads
    // the widget's QML.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        // The tests compare texts and cut them at their placeholders. Without the translations
        // qtTrId would return bare identifiers, which have no "%1" to cut at, so a failed load
        // ends the set-up.
        ASSERT_TRUE(m_Translator.load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")));
        QCoreApplication::installTranslator(&m_Translator);
        m_Window.resize(800, 600);
        m_pMenu = std::make_shared<TContextMenuController>();
        // The menu and the dialog stack are shared static instances. The fixture keeps its own
        // pointers to read them, and TearDown takes them out again so that the next test starts
        // without them.
        TContextMenuController::setInstance(m_pMenu);
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
        // A right click opens the menu, a middle click adds a VIP at once.
        m_pMouseTable->registerControlScheme(1,
            { { 7, int(Qt::RightButton), int(Qt::NoModifier), { zarno::input::GAMEACTION_ContextMenu } },
                { 7, int(Qt::MiddleButton), int(Qt::NoModifier), { zarno::input::GAMEACTION_OpenAddVipDialog } } });
        m_pPremium->setPremiumTime(true, 0);
        m_pSession->pVipProvider->setPremiumStatusProvider(m_pPremium);
        // The closing 2 is the number of groups that may still be added, as the caption of the add
        // dialog shows. The flag marks Hunters as the player's own group and Friends as one that
        // cannot be edited or removed.
        m_pSession->pVipStorage->setGroups(
            { { 1, QStringLiteral("Hunters"), true }, { 2, QStringLiteral("Friends"), false } }, 2);
        // VIP 40 is the one the other tests refer to. It starts online and in a single group, so
        // the list has exactly one row.
        m_pSession->pVipStorage->addOrUpdateVip(
            40, QStringLiteral("Tamsin Reed"), QStringLiteral("met at the mill"), 3, false, EVipState::Online, { 1 });
        m_pWidget = std::make_unique<TVipWidgetController>(m_pMouseTable, &m_Engine, m_Window.contentItem());
        // Connected before the session is, so an action published while connecting would be
        // recorded too.
        QObject::connect(m_pWidget.get(), &TVipWidgetController::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction); });
        // The storage is already filled here, so the widget has to take over an existing list and
        // not just later changes.
        m_pWidget->connectToGameSession(m_pSession);
    }

    void TearDown() override
    {
        // The widget goes first, while the menu, the dialog stack and the translator it may use
        // are still in place.
        m_pWidget.reset();
        TContextMenuController::setInstance(nullptr);
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
        QCoreApplication::removeTranslator(&m_Translator);
        // Lets events that are still queued run before the fixture's members are destroyed.
        testsupport::processEventsFor(0);
    }

    QStringList menuTexts() const { return gamewindowtest::menuEntryTexts(*m_pMenu); }
    // Whether an entry shows the text of the identifier, a name put in for its "%1".
    static bool hasEntry(const QStringList& Texts, const char* pTextId)
    {
        // Keeps the part before the placeholder: a text "Remove %1 now" gives "Remove ", which
        // matches "Remove Hunters now". A text without a placeholder is compared whole. One that
        // began with it would give an empty lead and match any entry.
        const QString Lead = qtTrId(pTextId).section(QStringLiteral("%1"), 0, 0);
        return std::any_of(Texts.begin(), Texts.end(), [&Lead](const QString& Text) { return Text.startsWith(Lead); });
    }
    // For actions that carry nothing but their type; those with a name are built in the tests.
    void act(int Type) { m_pWidget->handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type)); }

    QTranslator m_Translator;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<TContextMenuController> m_pMenu;
    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseTable
        = std::make_shared<zarno::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremium
        = std::make_shared<zarno::game::TPremiumTimeStorage>(std::make_shared<testsupport::TManualClock>());
    std::shared_ptr<TVipWidgetTestSession> m_pSession = std::make_shared<TVipWidgetTestSession>();
    std::unique_ptr<TVipWidgetController> m_pWidget;
    // In the order of publishing, so the tests check the size before they read an entry by
    // position.
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

} // namespace

TEST_F(VipWidgetControllerTest, TheMenusFollowWhatWasClickedInTheirFixedOrder)
{
    const struct
    {
        const char* name;
        QString vip;
        QString group;
        // Whether the entries that edit and remove a group are expected. Adding a group is offered
        // in all four cases.
        bool groupEntries;
    } Rows[] = {
        { "the ungrouped section's header", QString(), qtTrId("vip_ungrouped_group_name"), false },
        { "a group the server made", QString(), QStringLiteral("Friends"), false },
        { "a group of the player's", QString(), QStringLiteral("Hunters"), true },
        { "the empty list", QString(), QString(), false },
    };
    for (const auto& Row : Rows) {
        // A header is clicked with an empty VIP name and the empty list with both names empty, so
        // these two strings alone tell the cases apart.
        m_pWidget->onVipOrGroupClicked(Row.vip, Row.group, Qt::RightButton, Qt::NoModifier);
        const QStringList Texts = menuTexts();
        EXPECT_EQ(hasEntry(Texts, "context_edit_vip_group"), Row.groupEntries) << Row.name;
        EXPECT_EQ(hasEntry(Texts, "context_remove_vip_group"), Row.groupEntries) << Row.name;
        EXPECT_TRUE(hasEntry(Texts, "context_add_vip_group")) << Row.name;
    }

    m_pWidget->onVipOrGroupClicked(QStringLiteral("Tamsin Reed"), QString(), Qt::RightButton, Qt::NoModifier);
    const QStringList Texts = menuTexts();
    // Stops the test before the entries below are read by position in a list that is too short.
    ASSERT_GE(Texts.size(), 15);
    EXPECT_TRUE(Texts[0].startsWith(qtTrId("context_edit_vip").section(QLatin1Char('%'), 0, 0))) << Texts[0].toStdString();
    // The separator at 4 closes a first block of four entries, and the group entries begin right
    // after it.
    EXPECT_EQ(Texts[4], QStringLiteral("-"));
    EXPECT_EQ(Texts[5], qtTrId("context_add_vip_group"));
    EXPECT_EQ(Texts.last().left(4), qtTrId("context_copy_name").left(4));
    // One entry switches the groups on or off, and its text depends on the present setting, so
    // either is accepted.
    EXPECT_TRUE(Texts.contains(qtTrId("context_hide_vip_groups")) || Texts.contains(qtTrId("context_show_vip_groups")));
    EXPECT_TRUE(m_Published.empty()) << "a menu publishes only what is picked";

    // The table from SetUp binds the middle button to adding a VIP. The widget publishes that
    // action and does not open the dialog itself.
    m_pWidget->onWidgetClicked(Qt::MiddleButton, Qt::NoModifier);
    ASSERT_EQ(m_Published.size(), 1U) << "another binding is published at once";
    EXPECT_EQ(m_Published[0]->type(), zarno::input::GAMEACTION_OpenAddVipDialog);
}

TEST_F(VipWidgetControllerTest, AddingAGroupShowsHowManyAreLeftOrThatNoneIs)
{
    act(zarno::input::GAMEACTION_OpenAddVipGroupDialog);
    EXPECT_TRUE(m_pWidget->addGroupDialog().isDialogOnStack());
    EXPECT_EQ(m_pWidget->addGroupDialog().caption(), qtTrId("add_new_vip_group_caption").arg(2));
    // Closed here so that a dialog left over from the first half cannot be mistaken for one opened
    // when no group is left.
    m_pWidget->addGroupDialog().closeDialog();

    // The 0 says that no further group may be added, so the same action now leads to a message
    // instead of the input dialog.
    m_pSession->pVipStorage->setGroups({}, 0);
    act(zarno::input::GAMEACTION_OpenAddVipGroupDialog);
    EXPECT_FALSE(m_pWidget->addGroupDialog().isDialogOnStack());
    ASSERT_TRUE(m_pWidget->messageDialog().isDialogOnStack());
    ASSERT_NE(m_pWidget->messageDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_pWidget->messageDialog().dialogItem()->property("caption").toString(),
        qtTrId("no_more_userdefined_groups_caption"));
    EXPECT_TRUE(m_pWidget->messageDialog().m_CloseOnButtonClick);
}

// The notice that no group is left counted the old character's groups: it goes with its session.
TEST_F(VipWidgetControllerTest, TheNoGroupLeftNoticeClosesWithItsSession)
{
    m_pSession->pVipStorage->setGroups({}, 0);
    act(zarno::input::GAMEACTION_OpenAddVipGroupDialog);
    // Proves that the notice was open; otherwise the null pointer after the session's end would
    // show nothing.
    ASSERT_NE(m_pWidget->messageDialog().dialogItem(), nullptr);
    m_pWidget->connectToGameSession(nullptr);
    EXPECT_EQ(m_pWidget->messageDialog().dialogItem(), nullptr);
    EXPECT_FALSE(m_pWidget->messageDialog().isDialogOnStack());
}

TEST_F(VipWidgetControllerTest, TheEnterTextDialogsPublishOnlyAnEnteredText)
{
    act(zarno::input::GAMEACTION_OpenAddVipDialog);
    // Calls the handler for the OK button directly, so no click on the dialog's item is needed.
    m_pWidget->addVipDialog().onOkClicked(QString());
    act(zarno::input::GAMEACTION_OpenAddVipGroupDialog);
    m_pWidget->addGroupDialog().onOkClicked(QString());
    m_pWidget->handleGameAction(std::make_shared<zarno::input::TGameActionOpenEditVipGroupDialog>(QStringLiteral("Hunters")));
    ASSERT_TRUE(m_pWidget->editGroupDialog().isDialogOnStack());
    // The dialog opens with the group's present name filled in, ready to be changed.
    EXPECT_EQ(m_pWidget->editGroupDialog().enteredText(), QStringLiteral("Hunters"));
    m_pWidget->editGroupDialog().onOkClicked(QString());
    EXPECT_TRUE(m_Published.empty()) << "an empty confirm is an abort";

    // The remembered group goes with the entered name, and is forgotten afterwards.
    m_pWidget->handleGameAction(std::make_shared<zarno::input::TGameActionOpenEditVipGroupDialog>(QStringLiteral("Hunters")));
    m_pWidget->editGroupDialog().onOkClicked(QStringLiteral("Night Hunters"));
    ASSERT_EQ(m_Published.size(), 1U);
    // A cast to a reference throws when the type does not match, so a wrong kind of action fails
    // the test here.
    const auto& Update = dynamic_cast<const zarno::input::TGameActionRequestVipGroupUpdate&>(*m_Published[0]);
    // The dialog yields only the new name. The id 1 comes from Hunters, which was remembered when
    // the dialog opened.
    EXPECT_EQ(Update.groupId(), 1);
    EXPECT_EQ(Update.groupName(), QStringLiteral("Night Hunters"));
    EXPECT_EQ(Update.value(), 1);
    // Were the group kept, a later confirm could still be applied to it.
    EXPECT_EQ(m_pWidget->editedGroup().Name, QString());

    act(zarno::input::GAMEACTION_OpenAddVipDialog);
    m_pWidget->addVipDialog().onOkClicked(QStringLiteral("Oona Marsh"));
    ASSERT_EQ(m_Published.size(), 2U);
    EXPECT_EQ(m_Published[1]->type(), zarno::input::GAMEACTION_AddNewVip);
    EXPECT_EQ(dynamic_cast<const zarno::input::TGameActionVip&>(*m_Published[1]).name(), QStringLiteral("Oona Marsh"));
}

TEST_F(VipWidgetControllerTest, UnknownNamesOpenNoEditDialog)
{
    // The action carries just a name. It has to be found in the storage before a dialog opens, as
    // the dialog works on the stored entry with its id.
    m_pWidget->handleGameAction(std::make_shared<zarno::input::TGameActionOpenEditVipDialog>(QStringLiteral("Nobody")));
    m_pWidget->handleGameAction(std::make_shared<zarno::input::TGameActionOpenEditVipGroupDialog>(QStringLiteral("Nowhere")));
    EXPECT_FALSE(m_pWidget->editVipDialog().isDialogOnStack());
    EXPECT_FALSE(m_pWidget->editGroupDialog().isDialogOnStack());

    m_pWidget->handleGameAction(std::make_shared<zarno::input::TGameActionOpenEditVipDialog>(QStringLiteral("Tamsin Reed")));
    ASSERT_TRUE(m_pWidget->editVipDialog().isDialogOnStack());
    EXPECT_EQ(m_pWidget->editVipDialog().vipData().CharacterID, 40U);

    // A new session closes what the old one opened.
    m_pWidget->connectToGameSession(nullptr);
    EXPECT_FALSE(m_pWidget->editVipDialog().isDialogOnStack());
    // The session's storage still holds Tamsin Reed; the list is empty because the widget has let
    // go of it.
    EXPECT_EQ(m_pWidget->model().rowCount(), 0);
}

TEST_F(VipWidgetControllerTest, MenuChoicesAreSavedAtOnceAndRestoredOptionsAreNotWrittenBack)
{
    const auto pOptions = m_pSession->pSidebarOptions;
    // Counts each write to the options, whether it comes from the widget or from the test itself.
    QSignalSpy Written(pOptions.get(), &zarno::config::TSidebarOptions::vipWidgetOptionsChanged);
    QSignalSpy ConfigChanged(&m_pWidget->proxy(), &zarno::gamewindow::TVipWidgetDataModelSortFilterProxy::configChanged);

    act(zarno::input::GAMEACTION_HideOfflineVips);
    // The action sets the option and does not toggle it, so the repeat changes nothing and is not
    // written.
    act(zarno::input::GAMEACTION_HideOfflineVips);
    EXPECT_EQ(Written.count(), 1);
    EXPECT_TRUE(pOptions->getVipWidgetOptions().hideOfflineVips);
    act(zarno::input::GAMEACTION_SortVipByIcon);
    act(zarno::input::GAMEACTION_SortVipByName);
    // Saved as numbers with the latest choice first: name was chosen last and is 0, icon before it
    // is 1.
    EXPECT_EQ(pOptions->getVipWidgetOptions().vipSortOrder, (QList<int> { 0, 1 }));
    act(zarno::input::GAMEACTION_ShowVipGroups);
    EXPECT_TRUE(pOptions->getVipWidgetOptions().showGrouped);
    // One write for hiding, two for sorting and one for the groups.
    EXPECT_EQ(Written.count(), 4);

    // The file's options arrive: the widget takes them and writes nothing.
    auto Restored = pOptions->getVipWidgetOptions();
    // All three values differ from the present ones, so each must really be taken over. They
    // arrive in one call and therefore count as one write.
    Restored.hideOfflineVips = false;
    Restored.showGrouped = false;
    Restored.vipSortOrder = { 2 };
    // Drops the signals of the menu choices above, so the count below covers the restore alone.
    ConfigChanged.clear();
    pOptions->setVipWidgetOptions(Restored);
    // Four writes from before and the restore make five. A widget that saved what it had just been
    // given would push the count higher.
    EXPECT_EQ(Written.count(), 5) << "only the restore itself";
    EXPECT_EQ(ConfigChanged.count(), 0);
    EXPECT_FALSE(m_pWidget->proxy().hideOfflineVips());
    EXPECT_FALSE(m_pWidget->proxy().showGroups());
    EXPECT_EQ(m_pWidget->proxy().vipSortOrder(),
        std::vector<zarno::gamewindow::EVipSortCriterion> { zarno::gamewindow::EVipSortCriterion::ByStatus });
}

TEST_F(VipWidgetControllerTest, TheLoginSoundPlaysOnlyForAReportedLogin)
{
    std::vector<int> Sounds;
    // Sounds leave through the shared sound service and not through the widget's own signal, so
    // the test listens there.
    const auto Connection = QObject::connect(zarno::qmlcomponents::TSoundHelperService::instance().get(),
        &zarno::qmlcomponents::TSoundHelperService::publishGameAction,
        [&Sounds](const std::shared_ptr<zarno::input::IGameAction>& pAction) {
            const auto& Trigger = dynamic_cast<const zarno::input::TGameActionSoundTrigger&>(*pAction);
            // The pointer form of boost::get gives null when the trigger holds another kind of
            // sound, and such a trigger is passed over.
            if (const auto* pNumeric = boost::get<zarno::sound::TNumericSound>(&Trigger.soundTriggerData()))
                Sounds.push_back(int(pNumeric->numericSoundEffectId));
        });
    // Starts from the online state given in SetUp, so the first step is already a change. The six
    // changes yield two sounds.
    for (const EVipState State : { EVipState::Offline, EVipState::Online, EVipState::Pending,
             EVipState::ExerciseWeaponTraining, EVipState::InitialLogin, EVipState::Logout }) {
        m_pSession->pVipStorage->setVipState(40, State);
    }
    // The service outlives this test, while the lambda refers to the local vector.
    QObject::disconnect(Connection);
    EXPECT_EQ(Sounds, (std::vector<int> { 2807, 2806 }));
}

TEST_F(VipWidgetControllerTest, TheViewShowsTheListWithItsModelAndController)
{
    auto* pItem = m_pWidget->widgetQuickItem();
    ASSERT_NE(pItem, nullptr);
    // The view is given the proxy and not the model, so hiding, grouping and sorting take effect
    // on screen.
    EXPECT_EQ(pItem->property("vipModel").value<QObject*>(), &m_pWidget->proxy());
    EXPECT_EQ(pItem->property("caption").toString(), qtTrId("vip_caption"));
    auto* pRows = pItem->findChild<QQuickItem*>(QStringLiteral("vipRows"));
    ASSERT_NE(pRows, nullptr);
    // The one VIP from SetUp, in its single group.
    EXPECT_EQ(pRows->property("count").toInt(), 1);
}

TEST_F(VipWidgetControllerTest, ANameFromTheServerShowsInTheTooltipAsItIsSpelled)
{
    auto* pItem = m_pWidget->widgetQuickItem();
    ASSERT_NE(pItem, nullptr);
    QVariant Tooltip;
    // Untyped QML functions take and return QVariant, so the arguments and the result must be
    // wrapped for the call to be found.
    ASSERT_TRUE(QMetaObject::invokeMethod(pItem, "entryTooltip", Q_RETURN_ARG(QVariant, Tooltip),
        Q_ARG(QVariant, QStringLiteral("<b>Ivo</b> %2")), Q_ARG(QVariant, 1)));
    // Drawn as rich text: the markup of the name arrives escaped, and its "%2" is not filled in.
    EXPECT_TRUE(Tooltip.toString().contains(QStringLiteral("&lt;b&gt;Ivo&lt;/b&gt; %2"))) << Tooltip.toString().toStdString();
    // The state is still filled in although the name contains "%2". If the name went in first and
    // the state in a second pass, the name's own "%2" would be replaced as well.
    EXPECT_TRUE(Tooltip.toString().contains(qtTrId("vip_online"))) << Tooltip.toString().toStdString();
}

// The list does not follow a drag; over its rows the wheel scrolls it, although the scroll view around the rows would
// take the wheel from anything beneath it.
TEST_F(VipWidgetControllerTest, TheWheelScrollsTheList)
{
    // Ids 41 to 60 add twenty VIPs to the one from SetUp, more than fit into the list at its
    // smallest height.
    for (quint32 Id = 41; Id <= 60; ++Id) {
        m_pSession->pVipStorage->addOrUpdateVip(
            Id, QStringLiteral("Wren %1").arg(Id), QString(), 3, false, EVipState::Offline, { 1 });
    }
    QQuickItem* pItem = m_pWidget->widgetQuickItem();
    // At the minimum height the rows overflow, and without that the wheel would have nothing to
    // scroll.
    pItem->setProperty("widgetHeight", pItem->property("minHeight"));
    // A fatal failure inside a helper ends only the helper. The macro ends the test too, so the
    // wheel is not tried on a widget that never appeared.
    ASSERT_NO_FATAL_FAILURE(gamewindowtest::showWidgetInWindow(pItem, m_Window));
    ASSERT_NO_FATAL_FAILURE(gamewindowtest::expectWheelScrollsUndraggableList(
        m_Window, pItem->findChild<QQuickItem*>(QStringLiteral("vipRows"))));
}
