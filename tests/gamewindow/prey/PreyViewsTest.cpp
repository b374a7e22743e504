/*
 * Tests the views of the prey dialog, its two pages and the sidebar widget by writing state into
 * the prey and hunting task storages and reading back what controllers, models and QML items show.
 * A session with a hand-set clock holds the storages, the message handler and the player's
 * balances; the fixture adds a QML engine, a window, a dialog stack and a record of published
 * actions. Most dialog tests go the same way: fill the three prey slots, set prices and balances,
 * hand the session to the controller, send it the open action, then find items by object name and
 * move a pointer over them. The order matters, because the dialog stays closed until every prey
 * slot has data, and hover checks need a window that shows. Any warning gathered during a test
 * fails it at tear-down.
 */
#include "ClientStageDir.h"
#include "StyleColour.h"
#include "TWidgetTestSession.h"

#include "gameactions/EGameActionType.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/TManualClock.h"

#include "client/RegisterQmlTypes.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "cyclopedia/RaceTables.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/features/TGameActionChangeAutoPreyExtendType.h"
#include "gameactions/actions/features/TGameActionOpenPreyDialog.h"
#include "gameactions/actions/features/TGameActionRequestResourceBalance.h"
#include "gamewindow/prey/TPreyBestiarySelectionSortProxyModel.h"
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/prey/TPreyHuntingTaskRaceInfoSortProxyModel.h"
#include "gamewindow/prey/TPreyHuntingTasksPageController.h"
#include "gamewindow/prey/TPreyPreyPageController.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "gamewindow/prey/TPreyWidgetController.h"
#include "gamewindow/prey/TSinglePreyHuntingTaskController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"
#include "player/TPlayerData.h"
#include "prey/TPreyData.h"
#include "prey/TPreyHuntingTaskData.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"
#include "qmlcomponents/services/TTextHelperQmlService.h"
#include "shared/text/RichTextMarkup.h"
#include "support/AppearanceRendererFilters.h"
#include "support/EventLoop.h"
#include "support/NextFrame.h"
#include "support/PointerMoves.h"
#include "support/TScopedContextProperty.h"
#include "support/TStagedViewTest.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QFont>
#include <QFontMetricsF>
#include <QJSValue>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

using namespace zarno::gamewindow;
using zarno::prey::EPreyBonusType;
using zarno::prey::TPreyMonsterInformation;
using EButton = TMessageDialogButton::EMessageDialogButtonIdentifier;

// SetUp gives these ids their names in the race tables. The names overlap on purpose of the
// filters: "rat" is part of "cave rat", and "ra" is found in all three.
constexpr zarno::cyclopedia::TMonsterRaceID Rat = 21;
constexpr zarno::cyclopedia::TMonsterRaceID Dragon = 34;
constexpr zarno::cyclopedia::TMonsterRaceID CaveRat = 56;

// The session the prey views read: both storages, their handler, the player's gold and a settable wall clock.
class TPreySession : public gamewindowtest::TWidgetTestSession
{
public:
    // The manual clock goes to the base class, so the storages and views that ask for the clock
    // service share one time, which stands still until a test moves it.
    TPreySession()
        : TWidgetTestSession(std::make_shared<testsupport::TManualClock>())
    {
        giveCharacterConfiguration();
        // The prey dialog answers its open action with a refusal while this flag is false, so it
        // is on by default and the test of that refusal turns it off again.
        pPlayerData->setRewardWallAccessFlag(true);
    }

    std::shared_ptr<zarno::prey::TPreyStorage> getPreyStorage() const override { return pPrey; }
    std::shared_ptr<zarno::prey::TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const override { return pTasks; }
    std::shared_ptr<zarno::prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const override
    {
        return pHandler;
    }
    // The cast is unchecked; it holds because the constructor hands the base class a TManualClock.
    // A session built on another clock service would have to change this too.
    testsupport::TManualClock& clock() const { return static_cast<testsupport::TManualClock&>(*getClockService()); }
    qint64 now() const { return clock().dateTime.toSecsSinceEpoch(); }

    // These initialisers run after the base class is built, so getClockService() already returns
    // the manual clock here, and before the constructor's body.
    std::shared_ptr<zarno::prey::TPreyStorage> pPrey = std::make_shared<zarno::prey::TPreyStorage>(getClockService());
    std::shared_ptr<zarno::prey::TPreyHuntingTaskStorage> pTasks
        = std::make_shared<zarno::prey::TPreyHuntingTaskStorage>(getClockService());
    // Must stay declared after both storages: members are initialised in the order of declaration,
    // and the handler is given the two pointers.
    std::shared_ptr<zarno::prey::TPreyProtocolMessageHandler> pHandler
        = std::make_shared<zarno::prey::TPreyProtocolMessageHandler>(pPrey, pTasks, nullptr);
};

// Builds a race whose rewards can be recomputed by hand from the rating. The smaller amount pays
// ten times the rating and the larger thirty times, so a task of rating 4 pays 40 or 120.
zarno::prey::TPreyHuntingTaskRaceInfo taskRace(
    zarno::cyclopedia::TMonsterRaceID Id, const QString& Name, bool PreySelected = false, bool WithRewards = true)
{
    zarno::prey::TPreyHuntingTaskRaceInfo Race;
    Race.id = Id;
    Race.name = Name;
    Race.isPreySelected = PreySelected;
    // Without rewards the race keeps its reward table as default-constructed, which is how a test
    // gets a row that has nothing to answer for its rating.
    if (WithRewards) {
        for (quint8 Rating = 1; Rating <= 5; ++Rating) {
            // For rating 4 this gives { 2, 4, 100, 40, 200, 120 }. Rating * 10 is an int, and a
            // braced initialiser accepts a narrowing to 16 bits only when it is written out as a
            // cast.
            Race.rewards[Rating] = { 2, Rating, 100, quint16(Rating * 10), 200, quint16(Rating * 30) };
        }
    }
    return Race;
}

// Reads the rows in the model's own order, so one comparison with a list of names checks both the
// sorting and the filtering of a proxy model.
QStringList namesOf(const QAbstractItemModel& Model, int NameRole)
{
    QStringList Names;
    for (int Row = 0; Row < Model.rowCount(); ++Row) {
        Names << Model.index(Row, 0).data(NameRole).toString();
    }
    return Names;
}

// The balances the hunting tasks read, offered to the views while it lives.
class TTaskBalances
{
public:
    // Create this before the dialog that reads it. Locals are destroyed in reverse order, so the
    // dialog's views are then gone before the context property and the balances behind it.
    TTaskBalances(QQmlEngine& Engine, const std::shared_ptr<TPreySession>& pSession)
        : m_Property(*Engine.rootContext(), QStringLiteral("storeAndResourceBalanceHelper"), &m_Balances)
    {
        m_Balances.connectToGameSession(pSession);
    }

private:
    // Declared before m_Property, which takes its address: the balances are built first and
    // destroyed last, so the context property never points at a dead object.
    zarno::gamewindow::TStoreAndResourceBalanceHelperController m_Balances { nullptr };
    testsupport::TScopedContextProperty m_Property;
};

// The shared fixture. GoogleTest builds a new one for each test, so session, options and recorded
// actions start fresh, while the dialog stack instance and the race tables are global and have to
// be set and reset by hand.
class PreyViewsTest : public testsupport::TStagedViewTest
{
protected:
    void SetUp() override
    {
        // The stack is reached through a global instance, so it has to be in place before a test
        // builds a controller that opens a dialog.
        TDialogStackController::setInstance(m_pStack);
        // The names are lower case here although the bestiary list shows them as "Rat" and "Cave
        // Rat"; the capitals come from the code under test.
        zarno::cyclopedia::setRaceTables({ { Rat, QStringLiteral("rat") }, { Dragon, QStringLiteral("dragon") },
                                             { CaveRat, QStringLiteral("cave rat") } },
            {});
        // Warnings are gathered from here on, before any view is loaded, so those of the loading
        // itself count as well.
        collectWarnings(m_Engine, m_Warnings);
        // A fixed size gives the layouts the same room in every test. The pointer paths also start
        // from this window's lower right corner.
        m_Window.resize(900, 700);
    }

    void TearDown() override
    {
        // Objects given to deleteLater() would otherwise wait for an event loop that no longer
        // runs. Deleting them now happens while the engine and the stack still live, and a warning
        // raised by their destruction still reaches the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TDialogStackController::setInstance(nullptr);
        zarno::cyclopedia::setRaceTables({}, {});
        // Stands last so that the deletions above are covered too. The joined text puts each
        // warning on its own line of the failure.
        EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join('\n').toStdString();
    }

    // Works for any controller with a publishGameAction signal. Actions from several sources land
    // in one list, in the order in which they are published.
    template <typename TSource> void recordActions(TSource& Source)
    {
        // The connection has no context object and captures the fixture, so it ends with Source.
        // Source must therefore not outlive the fixture, which holds for the controllers the tests
        // keep as locals.
        QObject::connect(&Source, &TSource::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction); });
    }
    // Reduces the recorded actions to their type numbers, so that a single comparison checks kind,
    // count and order.
    std::vector<int> publishedKinds() const
    {
        std::vector<int> Kinds;
        for (const auto& pAction : m_Published) {
            Kinds.push_back(pAction->type());
        }
        return Kinds;
    }
    // A closed dialog gives an empty string, so comparing with an expected text also fails when no
    // dialog opened at all.
    static QString message(const TMessageDialogController& Dialog)
    {
        return Dialog.dialogItem() ? Dialog.dialogItem()->property("message").toString() : QString();
    }
    // Returns the identifiers in the order in which the view lists the buttons, or an empty list
    // for a closed dialog. A comparison with { YES, NO } therefore also proves that the question
    // is open.
    static std::vector<int> buttonsOf(const TMessageDialogController& Dialog)
    {
        std::vector<int> Ids;
        if (Dialog.dialogItem()) {
            // The view keeps the list as a script value; walk it as a sequence.
            QVariant Buttons = Dialog.dialogItem()->property("buttons");
            // A list assigned in QML can come back wrapped in a QJSValue, which is no sequence to
            // QVariant; unwrapped first, it can be iterated like a plain list.
            if (Buttons.userType() == qMetaTypeId<QJSValue>()) {
                Buttons = Buttons.value<QJSValue>().toVariant();
            }
            for (const QVariant& Button : Buttons.value<QSequentialIterable>()) {
                // An entry that holds no object is left out, so it shows up as a list that is too
                // short and not as a crash.
                if (const QObject* pButton = Button.value<QObject*>()) {
                    Ids.push_back(pButton->property("identifier").toInt());
                }
            }
        }
        return Ids;
    }
    // Mouse moves reach only a window that shows.
    void showWindow()
    {
        m_Window.show();
        // A fatal assertion leaves this helper only and not the test that called it. Callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE so that they stop as well.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }
    // Gives the three prey slots the data without which the dialog answers its open action with a
    // status line. Tests call it first and then overwrite the slots they care about; the hunting
    // task slots are not touched.
    void fillAllSlots()
    {
        for (zarno::prey::TPreyId Slot = 0; Slot < 3; ++Slot) {
            m_pSession->pPrey->setInactive(Slot);
        }
    }
    // The visible one of the parts of that name inside pRoot (a view keeps the same control for several states).
    static QQuickItem* visiblePart(QQuickItem* pRoot, const QString& Name)
    {
        // Stays null when no part of that name is visible, which callers assert on, so a control
        // hidden in the present state reads as not found.
        QQuickItem* pFound = nullptr;
        for (QQuickItem* pEach : zarno::qmlcomponents::findDescendantItems(pRoot, Name)) {
            // isVisible() also takes the parents into account, so a copy inside a hidden state's
            // container does not count. If several copies were visible, the last one found would
            // win.
            pFound = pEach->isVisible() ? pEach : pFound;
        }
        return pFound;
    }
    // A race to choose in hunting-task slot 0 and a running dragon hunt in slot 1; 500 gold to reroll the list, 2
    // wildcards to select all, 700 gold to cancel and 3 wildcards to reroll the reward.
    void giveHuntingTasks()
    {
        // The prices in order are the list reroll in gold, selecting all in wildcards, the cancel
        // in gold and the reward reroll in wildcards. The tests choose balances just below and at
        // these numbers.
        m_pSession->pTasks->setPrices(500, 2, 700, 3);
        // The last argument picks how the races are offered: true shows them as a grid, false as a
        // table with a search field.
        m_pSession->pTasks->setSelection(0, { taskRace(Rat, QStringLiteral("rat")) }, true);
        // The numbers say that 10 of 100 kills are done at rating 2. The flag before them would
        // pick the larger amount, the one after them marks the task as finished; with both off,
        // the reward cannot be claimed yet.
        m_pSession->pTasks->setTask(1, taskRace(Dragon, QStringLiteral("dragon")), false, 100, 10, 2, false);
    }
    // Needs the prey slots filled beforehand. The dialog has to have its session before the open
    // action, and has to be open before the tab is switched; the action's 0 opens it on the prey
    // page.
    void openOnHuntingTasks(TPreyDialogController& Dialog)
    {
        Dialog.setGameSession(m_pSession);
        Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
        Dialog.requestTabSwitch(TPreyDialogController::HuntingTasks);
        // Reports an unopened dialog here, before a caller looks for items inside it. Callers need
        // ASSERT_NO_FATAL_FAILURE, since this only ends the helper.
        ASSERT_NE(Dialog.dialogItem(), nullptr);
    }
    // The visible part of that name in the view of a hunting-task slot of the open dialog.
    static QQuickItem* visibleInTask(const TPreyDialogController& Dialog, int Slot, const char* pName)
    {
        // Narrows the search to the slot's view first, because the three slots use the same object
        // names for their controls.
        return visiblePart(zarno::qmlcomponents::findItemOrDescendant(
                               Dialog.dialogItem(), QStringLiteral("singleHuntingTaskView%1").arg(Slot)),
            QString::fromLatin1(pName));
    }
    // The form of Forms an elided label draws now, told by its content width: the advance of the form at the
    // label's font size, or at a size down to its smallest where the label shrinks its font to fit (a shorter form
    // drawn in place of the text counts a pixel more); empty for none.
    static QString shownForm(const QQuickItem& Label, const QStringList& Forms)
    {
        // The font has to be sized in pixels: pixelSize() returns -1 for a font sized in points,
        // and the sizes tried below would mean nothing.
        QFont Font = Label.property("font").value<QFont>();
        const bool Shrinks = Label.property("fontSizeMode").toInt() != 0;
        // For a label of fixed font size this equals the starting size, so the loop runs exactly
        // once.
        const int Smallest = Shrinks ? Label.property("minimumPixelSize").toInt() : Font.pixelSize();
        const qreal Drawn = Label.property("contentWidth").toReal();
        // Goes from the largest size down and tries the forms in the given order at each size, so
        // where two could match, the larger font and the longer form win.
        for (int Size = Font.pixelSize(); Size >= Smallest; --Size) {
            Font.setPixelSize(Size);
            const QFontMetricsF Metrics(Font);
            for (const QString& Form : Forms) {
                const qreal Over = Drawn - Metrics.horizontalAdvance(Form);
                // Allows half a pixel of rounding below and a good pixel above. A form of 40 px
                // drawn as 41 px gives an excess of 1 and matches, while an elided or different
                // text usually falls outside and ends in the empty result.
                if (Over > -0.5 && Over < 1.5) {
                    return Form;
                }
            }
        }
        return QString();
    }
    // A label of a multi-length text narrowed to just the width of each of its forms in turn shows that form: the
    // longest that fits. Forms are its forms, longest first, each narrower than the width given to the one after;
    // Sizer is what sets the label's width (the label itself, or the item it fills).
    static void expectEachFormAtItsWidth(QQuickItem& Label, const QStringList& Forms, QQuickItem* pSizer = nullptr)
    {
        // Checks that the label really holds all the forms in one text. The character 0x9c is the
        // one by which Qt separates the variants of a text of several lengths.
        ASSERT_EQ(Label.property("text").toString(), Forms.join(QChar(0x9c)));
        QQuickItem& Sizer = pSizer != nullptr ? *pSizer : Label;
        // Both this and the checks of the fonts come before the first change of width, so a fatal
        // failure there leaves the label at the width it had.
        const qreal Own = Sizer.width();
        // What the sizer is wider than the label: a bar of 100 px around a label of 96 px gives 4.
        // It is zero where the label is its own sizer.
        const qreal Margins = Sizer.width() - Label.width();
        // Measures at the label's full font size, so a label that can shrink its font is still
        // given room for the unshrunk form.
        const QFontMetricsF Metrics(Label.property("font").value<QFont>());
        // The label's width for a form: the form whole, with a little room to spare.
        const auto widthFor
            = [&Metrics](const QString& Form) { return std::ceil(Metrics.horizontalAdvance(Form)) + 1.5; };
        // Forms that differ by a narrow space can come close to each other in a fallback font: the width given to the
        // shorter then fits the longer too, and the label's choice tells nothing.
        for (int Index = 1; Index < Forms.size(); ++Index) {
            // With advances of 60 px and 30.2 px the shorter form gets ceil(30.2) + 1.5 = 32.5 px,
            // and 60 is larger, so the widths tell the two apart.
            ASSERT_GT(Metrics.horizontalAdvance(Forms[Index - 1]), widthFor(Forms[Index]))
                << "this machine's font draws \"" << Forms[Index - 1].toStdString() << "\" within the "
                << widthFor(Forms[Index]) << " px given to \"" << Forms[Index].toStdString()
                << "\": the label's width cannot tell them apart";
        }
        for (const QString& Form : Forms) {
            // The label is laid out again as its width changes, so its content width can be read
            // straight away. The margins are added because the width is set on the sizer and the
            // form has to fit the label.
            Sizer.setWidth(widthFor(Form) + Margins);
            // Does not stop at the first mismatch, so one run reports every form that fails, and
            // the width is restored below in any case.
            EXPECT_EQ(shownForm(Label, Forms), Form) << Label.width() << " px";
        }
        // Later rows of a caller's table may check the same label again and expect it at the width
        // its layout gave it.
        Sizer.setWidth(Own);
    }
    // What the page's help area below the slots shows now; Outside is that area.
    static QString shownHelp(const QQuickItem& Outside)
    {
        // The search helper takes a pointer to a mutable item, hence the cast; nothing is changed
        // through it.
        const QQuickItem* pText = zarno::qmlcomponents::findItemOrDescendant(
            const_cast<QQuickItem*>(&Outside), QStringLiteral("hoverTextShown"));
        // The substitute text keeps a text item that was not found apart from a help area that is
        // empty.
        return pText ? pText->property("text").toString() : QStringLiteral("<no help text>");
    }
    // The pointer on Control shows Text as View's hover text in place of the slot's own text, which comes back when
    // the pointer returns to the slot's Caption; the pointer first leaves the slot for the dialog's hover text area.
    // The help area below the slots shows the same.
    void expectHoverTextOfControl(
        QQuickItem& View, QQuickItem& Caption, QQuickItem& Control, const QString& Text, QQuickItem& Outside)
    {
        // Entering the caption from outside makes the hover start anew, whatever the pointer
        // rested on before.
        testsupport::movePointerOnto(m_Window, Outside);
        testsupport::movePointerOnto(m_Window, Caption);
        // Read from the view instead of being passed in, since the slot's own text depends on the
        // slot's state.
        const QString SlotText = View.property("hoverText").toString();
        // An empty slot text would make the later checks of its return say nothing.
        EXPECT_FALSE(SlotText.isEmpty());
        EXPECT_EQ(shownHelp(Outside), SlotText);
        // Moves straight from the caption to the control, both inside the same slot view, so the
        // control's text has to win over that of the area around it.
        testsupport::movePointerOnto(m_Window, Control);
        EXPECT_EQ(View.property("hoverText").toString(), Text);
        EXPECT_EQ(shownHelp(Outside), Text);
        testsupport::movePointerOnto(m_Window, Caption);
        EXPECT_EQ(View.property("hoverText").toString(), SlotText) << "back on the slot";
        EXPECT_EQ(shownHelp(Outside), SlotText) << "back on the slot";
    }
    // One move of a pointer path: onto the part of a slot view (or onto the help area below the slots, slot -1), and
    // the help text the page shows then.
    struct TPointerStep
    {
        // With -1 the part's name is not looked up and serves the failure message only.
        int slot;
        const char* part;
        QString help;
    };
    // Walks each path from neighbour to neighbour, starting from the dialog's corner.
    void walkPointerPaths(const QQuickItem& Dialog, const QString& ViewName,
        const std::vector<std::pair<const char*, std::vector<TPointerStep>>>& Paths)
    {
        // ViewName is a pattern with %1 for the slot number, while the help area is one item for
        // the whole page and so is looked up once.
        QQuickItem* pHelp = zarno::qmlcomponents::findItemOrDescendant(
            const_cast<QQuickItem*>(&Dialog), QStringLiteral("hoverTextArea"));
        ASSERT_NE(pHelp, nullptr);
        for (const auto& Path : Paths) {
            // Each path starts from the same neutral point, (898, 698) in a window of 900 by 700,
            // so its first step is a real entry and does not depend on where the previous path
            // ended.
            testsupport::movePointerTo(m_Window, QPoint(m_Window.width() - 2, m_Window.height() - 2));
            int Step = 0;
            for (const TPointerStep& Move : Path.second) {
                QQuickItem* pPart = pHelp;
                if (Move.slot >= 0) {
                    // The view and its part are looked up at each step and not kept, because a
                    // control of the same name may exist once per state and another copy may be
                    // the visible one by then.
                    QQuickItem* pView = zarno::qmlcomponents::findItemOrDescendant(
                        const_cast<QQuickItem*>(&Dialog), ViewName.arg(Move.slot));
                    ASSERT_NE(pView, nullptr) << Path.first;
                    pPart = visiblePart(pView, QString::fromLatin1(Move.part));
                }
                // A part that cannot be found ends the whole walk, whereas a wrong text below is
                // only recorded and the path goes on.
                ASSERT_NE(pPart, nullptr) << Path.first << ": " << Move.part;
                testsupport::movePointerOnto(m_Window, *pPart);
                EXPECT_EQ(shownHelp(*pHelp), Move.help)
                    << Path.first << ", step " << Step << " onto " << Move.part << " of slot " << Move.slot;
                // Counts from 0; the number in a failure message is the index into the path's list
                // of moves.
                ++Step;
            }
        }
    }

    // Declared before the engine, so the list is still alive while the engine is destroyed and may
    // report its last warnings.
    QStringList m_Warnings;
    // Outlives the window declared after it, and with it the items that the engine created in the
    // window's content.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<TDialogStackController> m_pStack = std::make_shared<TDialogStackController>(nullptr);
    std::shared_ptr<TPreySession> m_pSession = std::make_shared<TPreySession>();
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

} // namespace

TEST_F(PreyViewsTest, BestiaryRacesInAHuntingTaskComeFirstAndTheFilterIgnoresCase)
{
    auto pSlot = m_pSession->pPrey->preyDatas()[0];
    TPreyRenderInfo Info(pSlot, m_pSession->getClockService());
    auto& Proxy = *qobject_cast<TPreyBestiarySelectionSortProxyModel*>(Info.bestiarySelectionModel());
    // The model testers watch both the source and the proxy from before the first change, so a
    // wrong reset, insert or layout signal during the calls below aborts the test at once.
    QAbstractItemModelTester SourceTester(
        &Proxy.selectionModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester ProxyTester(&Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy Rebuilt(&Info, &TPreyRenderInfo::bestiarySelectionDataChanged);

    // The hunting task races are set before the selection, which decides the order when the list
    // is built: a race in this set goes to the front.
    m_pSession->pPrey->setHuntingTaskRaces({ Rat });
    m_pSession->pPrey->setBestiarySelection(0, { Rat, Dragon, CaveRat });
    const int NameRole = TPreyBestiarySelectionModel::NameRole;
    // The selection was given as Rat, Dragon, Cave Rat. Rat leads because it is in a hunting task;
    // the other two follow by name.
    EXPECT_EQ(namesOf(Proxy, NameRole), (QStringList { "Rat", "Cave Rat", "Dragon" }));

    Info.setMonsterRacesFilter(QStringLiteral("RA"));
    // All three names match "RA" without regard to case, as Dragon contains "ra" too.
    EXPECT_EQ(Proxy.rowCount(), 3);
    // Drops the signals of the set-up and of the first filter, so the count below belongs to the
    // two calls that follow.
    Rebuilt.clear();
    Info.setMonsterRacesFilter(QStringLiteral("zz"));
    Info.setMonsterRacesFilter(QStringLiteral("zz"));
    EXPECT_EQ(Rebuilt.count(), 1) << "the same filter twice rebuilds once";
    EXPECT_EQ(Proxy.rowCount(), 0);
    // Filtering hides rows in the proxy only; the source model still counts all three races.
    EXPECT_EQ(Proxy.selectionModel().property("count").toInt(), 3);
}

TEST_F(PreyViewsTest, ASlotViewTellsStateTimesBonusAndStars)
{
    auto pSlot = m_pSession->pPrey->preyDatas()[1];
    // A null slot is refused in the constructor, so the getters used below can rely on having one.
    EXPECT_THROW(TPreyRenderInfo(nullptr, m_pSession->getClockService()), std::invalid_argument);
    TPreyRenderInfo Info(pSlot, m_pSession->getClockService());

    m_pSession->pPrey->setGridSelection(1, { TPreyMonsterInformation { "Rat", nullptr } });
    // A slot with a list to choose from counts as inactive and as selecting at once; the two are
    // not exclusive.
    EXPECT_TRUE(Info.isInactive() && Info.isSelecting() && Info.isGridSelecting());
    EXPECT_FALSE(Info.isActive() || Info.isBestiarySelecting());
    EXPECT_EQ(Info.listRerollData().size(), 1);

    m_pSession->pPrey->setActive(1, EPreyBonusType::DamageBoost, 25, 3, { "Rat", nullptr });
    m_pSession->pPrey->setTimeLeft(1, 3600);
    // The text reads hours and minutes: 3600 seconds are one hour and no minutes.
    EXPECT_EQ(Info.timeLeft(), QStringLiteral("01:00"));
    // Half a bar for 3600 seconds, so a full bar stands for 7200.
    EXPECT_DOUBLE_EQ(Info.timeLeftProgress(), 0.5);
    // The grade is drawn as ten stars: 3 filled ones (U+2605) and then 7 outlines (U+2606) for
    // grade 3.
    EXPECT_EQ(Info.bonusGradeText(), QString(3, QChar(0x2605)) + QString(7, QChar(0x2606)));
    EXPECT_EQ(Info.bonusIcon(), QStringLiteral("/images/prey-bonus-damage-boost.png"));
    EXPECT_EQ(Info.bonusValueText(), QStringLiteral("+25%"));
    // Below a minute, hours and minutes would read 00:00, so a text in words takes their place.
    m_pSession->pPrey->setTimeLeft(1, 45);
    EXPECT_EQ(Info.timeLeft(), qtTrId("time_less_than_one_minute"));

    // A slot may be active without a known bonus. The value then shows question marks and not
    // "+0%", and the 45 seconds given before are no longer shown.
    m_pSession->pPrey->setActive(1, EPreyBonusType::None, 0, 0, {});
    EXPECT_EQ(Info.bonusValueText(), QStringLiteral("+??%"));
    EXPECT_EQ(Info.bonusIconSmall(), QStringLiteral("/images/prey-bonus-none-small.png"));
    EXPECT_EQ(Info.bonusTypeText(), qtTrId("prey_bonus_type_name_none"));
    EXPECT_TRUE(Info.timeLeft().isEmpty());
}

TEST_F(PreyViewsTest, TheFreeRerollTimeCountsFromTheClockAndAPastTimeIsFree)
{
    TPreyRenderInfo Info(m_pSession->pPrey->preyDatas()[2], m_pSession->getClockService());
    // A text of two forms, the long one first, in the joined shape that an elided label picks
    // from.
    const QString LessThanAMinute
        = qtTrId("time_less_than_one_minute") + QChar(0x9c) + qtTrId("time_less_than_one_minute_short");
    // The first two rows enclose the limit: 60 seconds still read as less than a minute, 61
    // already as 00:01. 72000 seconds are 20 hours.
    const struct
    {
        qint64 secondsAhead;
        QString text;
        bool free;
    } Rows[] = {
        { 60, LessThanAMinute, false },
        { 61, QStringLiteral("00:01"), false },
        { 72000, QStringLiteral("20:00"), false },
    };
    for (const auto& Row : Rows) {
        // Takes a wait in seconds from the clock's present time. The clock stands still, so the
        // result does not depend on how long the loop takes.
        m_pSession->pPrey->setTimeUntilFreeListReroll(2, Row.secondsAhead);
        EXPECT_EQ(Info.timeToFreeListReroll(), Row.text) << Row.secondsAhead;
        EXPECT_EQ(Info.hasFreeListReroll(), Row.free) << Row.secondsAhead;
    }
    // The last row left the slot 72000 seconds from its free reroll, which is the full length of
    // the bar. The step below moves the clock to 72001, one second past that time, without
    // touching the slot.
    EXPECT_DOUBLE_EQ(Info.timeToFreeListRerollProgress(), 1.0);
    // The clock passes the reroll time: free, not a wrapped-around wait.
    m_pSession->clock().dateTime = m_pSession->clock().dateTime.addSecs(72001);
    EXPECT_TRUE(Info.hasFreeListReroll());
    // The wait stops at zero; one second past the due time must not turn into a negative or huge
    // number.
    EXPECT_EQ(Info.secondsUntilFreeListReroll(), 0);
    // Only the first form is compared, cut off at the separator, because the free text has a short
    // form as well.
    EXPECT_EQ(Info.timeToFreeListReroll().section(QChar(0x9c), 0, 0), qtTrId("prey_list_reroll_is_free"));
}

TEST_F(PreyViewsTest, WildcardConfirmationsNameTheLastWildcardAndExplainAShortBalance)
{
    TPreyPreyPageController Page(m_pOptions, &m_Engine, m_Window.contentItem());
    recordActions(Page);
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    m_pSession->pPrey->setBonusRerollPrice(10);
    // The page keeps one dialog per kind of question, so this reference stays good while the same
    // question is asked again with other balances.
    auto& Dialog = Page.confirmationDialog(TPreyPreyPageController::BonusRerollConfirmation);
    const QString Currency = qtTrId("currency_view_preywildcard_tooltip");

    // A balance equal to the price is enough to pay, but uses up the last wildcards, which gets a
    // text of its own.
    m_pSession->pPrey->setPreyWildcardAmount(10);
    Page.onRequestBonusReroll(1);
    EXPECT_EQ(message(Dialog), qtTrId("prey_confirm_use_prey_wildcard_last").arg("10", Currency));
    // One more than the price: the text now names the price of 10 and the balance of 11.
    m_pSession->pPrey->setPreyWildcardAmount(11);
    Page.onRequestBonusReroll(1);
    EXPECT_EQ(message(Dialog), qtTrId("prey_confirm_use_prey_wildcard").arg("10", "11", Currency));
    Dialog.onDialogButtonClicked(EButton::YES, false);
    // Two questions were asked and one was answered, so exactly one action goes out.
    ASSERT_EQ(publishedKinds(), std::vector<int> { zarno::input::GAMEACTION_PreyLock });

    // One short of the price: the dialog only explains and offers CANCEL, so there is no YES that
    // could publish anything.
    m_pSession->pPrey->setPreyWildcardAmount(9);
    Page.onRequestBonusReroll(1);
    EXPECT_EQ(message(Dialog), qtTrId("prey_confirm_use_prey_wildcard_not_possible").arg(Currency));
    EXPECT_EQ(buttonsOf(Dialog), std::vector<int> { EButton::CANCEL });
}

TEST_F(PreyViewsTest, AListRerollTheGoldCannotPayIsExplainedUnlessItIsFree)
{
    TPreyPreyPageController Page(m_pOptions, &m_Engine, m_Window.contentItem());
    Page.connectToGameSession(m_pSession);
    m_pSession->pPrey->setListRerollPrice(1000);
    // One gold short of the price, with the free reroll an hour away, so neither way of rerolling
    // is open.
    m_pSession->pPlayerData->setBankGoldBalance(999);
    m_pSession->pPrey->setTimeUntilFreeListReroll(0, 3600);
    Page.showDialogTab();
    auto& Dialog = Page.confirmationDialog(TPreyPreyPageController::ListRerollConfirmation);

    EXPECT_TRUE(Page.listRerollTooExpensive());
    Page.onRequestListReroll(0);
    // The balance and the price appear as formatted numbers, with a comma between the thousands.
    EXPECT_EQ(message(Dialog), qtTrId("prey_confirm_list_reroll_not_possible").arg("999", "1,000"));
    EXPECT_EQ(buttonsOf(Dialog), std::vector<int> { EButton::CANCEL });

    // A wait of 0 makes the reroll free at once. The gold is still short, so this proves that the
    // free reroll is looked at before the balance.
    m_pSession->pPrey->setTimeUntilFreeListReroll(0, 0);
    Page.onRequestListReroll(0);
    EXPECT_EQ(message(Dialog), qtTrId("prey_confirm_list_reroll_free"));
    EXPECT_EQ(buttonsOf(Dialog), (std::vector<int> { EButton::YES, EButton::NO }));
}

// Every control of a prey slot explains itself while the pointer is on it, enabled or disabled: a disabled button
// says what is missing. Leaving it for the slot's caption brings back the slot's own text.
TEST_F(PreyViewsTest, EachPreySlotControlExplainsItselfEnabledOrDisabled)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    fillAllSlots();
    // Each slot stands for one state: slot 0 stays inactive, slot 1 runs a prey and slot 2 offers
    // a list to choose from.
    m_pSession->pPrey->setActive(1, EPreyBonusType::DamageBoost, 25, 3, { "Rat", nullptr });
    m_pSession->pPrey->setGridSelection(2, { TPreyMonsterInformation { "Rat", nullptr } });
    // The cases use two sets of balances. With 999 gold and no wildcards none of the three prices
    // can be paid; with 5000 gold and 10 wildcards all of them can.
    m_pSession->pPrey->setListRerollPrice(1000);
    m_pSession->pPrey->setBonusRerollPrice(5);
    m_pSession->pPrey->setChoosePreyPrice(5);
    // Keeps the rerolls from being free, since a free one would leave the button enabled even with
    // too little gold.
    for (zarno::prey::TPreyId Slot = 0; Slot < 3; ++Slot) {
        m_pSession->pPrey->setTimeUntilFreeListReroll(Slot, 3600);
    }
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    Dialog.setGameSession(m_pSession);

    struct TCase
    {
        bool rich;
        int slot;
        const char* control;
        bool enabled;
        QString text;
    };
    const QString Spend = " " + qtTrId("prey_hover_currency_spend_warning");
    // The first group runs with the poor balances and the second with the rich ones. Some buttons
    // are disabled for other reasons than money: the bonus reroll of an inactive slot, and the
    // confirmation while no creature is chosen.
    const TCase Cases[] = {
        { false, 0, "listRerollButton", false, qtTrId("prey_hover_list_reroll_reactivate_too_expensive") },
        { false, 0, "choosePreyButton", false, qtTrId("prey_hover_choose_prey_reactivate_too_expensive") },
        { false, 0, "bonusRerollButton", false, qtTrId("prey_hover_bonus_reroll_inactive") },
        { false, 0, "autoRerollCheckBox", false, qtTrId("prey_hover_auto_reroll") },
        { false, 1, "bonusRerollButton", false, qtTrId("prey_hover_bonus_reroll_get_more_in_store") },
        { false, 2, "confirmGridButton", false, qtTrId("prey_hover_confirm_disabled") },
        { true, 0, "listRerollButton", true,
            qtTrId("prey_hover_list_reroll_reactivate") + " " + qtTrId("prey_hover_reactivate") },
        { true, 0, "choosePreyButton", true, qtTrId("prey_hover_choose_prey_reactivate") + Spend },
        { true, 1, "listRerollButton", true,
            qtTrId("prey_hover_list_reroll_switch_creature") + " " + qtTrId("prey_hover_refresh") },
        { true, 1, "choosePreyButton", true, qtTrId("prey_hover_choose_prey_switch_creature") + Spend },
        { true, 1, "bonusRerollButton", true,
            qtTrId("prey_hover_bonus_reroll") + " " + qtTrId("prey_hover_bonus_reroll_shorter") },
        { true, 1, "lockPreyCheckBox", true, qtTrId("prey_hover_lock_prey") },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 of slot %2, rich %3").arg(Case.control).arg(Case.slot).arg(Case.rich).toStdString());
        // Balances are set before the dialog opens, so the views are built with them and no change
        // has to travel through an event loop.
        m_pSession->pPlayerData->setBankGoldBalance(Case.rich ? 5000 : 999);
        m_pSession->pPrey->setPreyWildcardAmount(Case.rich ? 10 : 0);
        Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
        ASSERT_NE(Dialog.dialogItem(), nullptr);
        QQuickItem* pView = zarno::qmlcomponents::findItemOrDescendant(
            Dialog.dialogItem(), QStringLiteral("singlePreyView%1").arg(Case.slot));
        ASSERT_NE(pView, nullptr);
        QQuickItem* pControl = zarno::qmlcomponents::findItemOrDescendant(pView, QString::fromLatin1(Case.control));
        QQuickItem* pCaption = zarno::qmlcomponents::findItemOrDescendant(pView, QStringLiteral("preyCaption"));
        ASSERT_TRUE(pControl != nullptr && pCaption != nullptr);
        // The control is found by name alone here, so its visibility is checked apart; a hidden
        // copy could not receive the pointer.
        ASSERT_TRUE(pControl->isVisible());
        EXPECT_EQ(pControl->isEnabled(), Case.enabled);

        QQuickItem* pOutside
            = zarno::qmlcomponents::findItemOrDescendant(Dialog.dialogItem(), QStringLiteral("hoverTextArea"));
        ASSERT_NE(pOutside, nullptr);
        expectHoverTextOfControl(*pView, *pCaption, *pControl, Case.text, *pOutside);
        // Closed after each case so that the next open action builds a dialog under the new
        // balances.
        Dialog.requestClose();
    }
}

// The help of a button under a resting pointer follows what it reads: the wildcards running out while the pointer
// rests on "choose prey" turn its help into the too-expensive text, and back.
TEST_F(PreyViewsTest, APreySlotsHelpFollowsTheWildcardsUnderARestingPointer)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    fillAllSlots();
    m_pSession->pPrey->setActive(1, EPreyBonusType::DamageBoost, 25, 3, { "Rat", nullptr });
    m_pSession->pPrey->setChoosePreyPrice(5);
    m_pSession->pPrey->setPreyWildcardAmount(10);
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    Dialog.setGameSession(m_pSession);
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    QQuickItem* pView
        = zarno::qmlcomponents::findItemOrDescendant(Dialog.dialogItem(), QStringLiteral("singlePreyView1"));
    ASSERT_NE(pView, nullptr);
    // Looked up while the button is enabled; the same item is then watched as it goes disabled and
    // enabled again under the pointer.
    QQuickItem* pChoose = visiblePart(pView, QStringLiteral("choosePreyButton"));
    QQuickItem* pHelp
        = zarno::qmlcomponents::findItemOrDescendant(Dialog.dialogItem(), QStringLiteral("hoverTextArea"));
    ASSERT_TRUE(pChoose != nullptr && pHelp != nullptr);
    // The slots take their places once the dialog's layouts have their sizes: the pointer goes where slot 1's button
    // then stands, since every later frame delivers the hover again at the same place of the window.
    m_Window.grabWindow();

    // From elsewhere: a pointer left resting on the button by an earlier run of this test is never reported to
    // this window.
    testsupport::movePointerOnto(m_Window, *pHelp);
    testsupport::movePointerOnto(m_Window, *pChoose);
    const QString Affordable
        = qtTrId("prey_hover_choose_prey_switch_creature") + " " + qtTrId("prey_hover_currency_spend_warning");
    EXPECT_EQ(shownHelp(*pHelp), Affordable);
    // The button goes disabled under the pointer; the window's next frame, which a busy machine may draw at any
    // moment, takes the button's own hover from it.
    m_pSession->pPrey->setPreyWildcardAmount(0);
    // Delivers the change of balance. The help has to be right already here, before a new frame is
    // drawn, and again after the frame that follows.
    QCoreApplication::processEvents();
    EXPECT_EQ(shownHelp(*pHelp), qtTrId("prey_hover_choose_prey_reactivate_too_expensive")) << "no wildcards left";
    // Rendering delivers the hover again for the resting pointer, and a disabled button no longer
    // takes it. The reason must still show and not give way to the slot's own text.
    ASSERT_TRUE(testsupport::renderNextFrame(m_Window));
    EXPECT_EQ(shownHelp(*pHelp), qtTrId("prey_hover_choose_prey_reactivate_too_expensive")) << "after a frame";
    // Enabled again, the button takes its hover back with the next frame.
    m_pSession->pPrey->setPreyWildcardAmount(10);
    QCoreApplication::processEvents();
    ASSERT_TRUE(testsupport::renderNextFrame(m_Window));
    // Back to the first text without a move of the pointer, which is what tells a help that
    // follows the state from one that is set on entry.
    EXPECT_EQ(shownHelp(*pHelp), Affordable) << "enough again";
    Dialog.requestClose();
}

// The bar of the free reroll names the wait in its long form: the hover line is no label that picks a form.
TEST_F(PreyViewsTest, TheFreeRerollBarNamesTheWaitInItsLongForm)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    fillAllSlots();
    m_pSession->pPrey->setActive(1, EPreyBonusType::DamageBoost, 25, 3, { "Rat", nullptr });
    // 30 seconds are below a minute, where the time is a text of two forms; the hover line has to
    // take the long one without the separator and the short form behind it.
    m_pSession->pPrey->setTimeUntilFreeListReroll(1, 30);
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    Dialog.setGameSession(m_pSession);
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    QQuickItem* pView
        = zarno::qmlcomponents::findItemOrDescendant(Dialog.dialogItem(), QStringLiteral("singlePreyView1"));
    ASSERT_NE(pView, nullptr);
    QQuickItem* pBar = zarno::qmlcomponents::findItemOrDescendant(pView, QStringLiteral("freeRerollBar"));
    QQuickItem* pCaption = zarno::qmlcomponents::findItemOrDescendant(pView, QStringLiteral("preyCaption"));
    QQuickItem* pOutside
        = zarno::qmlcomponents::findItemOrDescendant(Dialog.dialogItem(), QStringLiteral("hoverTextArea"));
    ASSERT_TRUE(pBar != nullptr && pCaption != nullptr && pOutside != nullptr);
    expectHoverTextOfControl(*pView, *pCaption, *pBar,
        qtTrId("prey_hover_time_free_list_reroll_wait").arg(qtTrId("time_less_than_one_minute")) + " "
            + qtTrId("prey_hover_time_free_list_reroll_recharge"),
        *pOutside);
}

// Every control of a hunting-task slot explains itself while the pointer is on it, enabled or disabled; the slot's
// own text shows over the rest of the slot and comes back when the pointer leaves a control for it.
TEST_F(PreyViewsTest, EachHuntingTaskControlExplainsItselfEnabledOrDisabled)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    fillAllSlots();
    // Created before the dialog, like the property that offers it to QML, so both outlive the
    // views that read them.
    zarno::gamewindow::TStoreAndResourceBalanceHelperController Balances(nullptr);
    Balances.connectToGameSession(m_pSession);
    testsupport::TScopedContextProperty BalanceProperty(
        *m_Engine.rootContext(), QStringLiteral("storeAndResourceBalanceHelper"), &Balances);
    // A race whose larger amount is unlocked, offered in slot 0 and set again for every case.
    auto Unlocked = taskRace(Rat, QStringLiteral("rat"));
    Unlocked.bigHuntAmountUnlocked = true;
    m_pSession->pTasks->setPrices(500, 2, 700, 3);
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    Dialog.setGameSession(m_pSession);

    // What slot 2 is in a case: exhausted with Choosing, locked with Locked. Slots 0 and 1 are the
    // same in both.
    enum class ESlots { Choosing, Locked };
    struct TCase
    {
        ESlots slots;
        bool rich;
        int slot;
        const char* control;
        bool enabled;
        QString text;
    };
    const QString FreeReroll = qtTrId("prey_hover_time_free_list_reroll_available") + " "
        + qtTrId("prey_hover_time_free_list_reroll_recharge");
    // The help of a button is the same text enabled or disabled here, so the flag in each row is
    // what tells the two balances apart. The claim stays disabled because the task stands at 10 of
    // 100 kills.
    const TCase Cases[] = {
        { ESlots::Choosing, false, 0, "listReroll", false, qtTrId("preyhuntingtask_hover_list_reroll") },
        { ESlots::Choosing, false, 0, "selectAll", false, qtTrId("preyhuntingtask_hover_select_all") },
        { ESlots::Choosing, false, 0, "confirmSelection", false, qtTrId("preyhuntingtask_hover_confirm_selection") },
        { ESlots::Choosing, false, 1, "cancelTask", false, qtTrId("preyhuntingtask_hover_cancel_task") },
        { ESlots::Choosing, false, 1, "rerollReward", false, qtTrId("preyhuntingtask_hover_reward_reroll") },
        { ESlots::Choosing, false, 1, "claimReward", false, qtTrId("preyhuntingtask_hover_finish_task") },
        { ESlots::Choosing, false, 2, "selectAll", false, qtTrId("preyhuntingtask_hover_select_all") },
        { ESlots::Choosing, true, 0, "listReroll", true, qtTrId("preyhuntingtask_hover_list_reroll") },
        { ESlots::Choosing, true, 0, "selectAll", true, qtTrId("preyhuntingtask_hover_select_all") },
        { ESlots::Choosing, true, 0, "freeRerollBar", true, FreeReroll },
        { ESlots::Choosing, true, 1, "cancelTask", true, qtTrId("preyhuntingtask_hover_cancel_task") },
        { ESlots::Choosing, true, 1, "rerollReward", true, qtTrId("preyhuntingtask_hover_reward_reroll") },
        { ESlots::Locked, false, 2, "unlockPermanently", true,
            qtTrId("preyhuntingtask_hover_unlock_slot_permanently") },
        { ESlots::Locked, false, 2, "unlockTemporarily", true,
            qtTrId("preyhuntingtask_hover_unlock_slot_temporarily") },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 of slot %2, rich %3").arg(Case.control).arg(Case.slot).arg(Case.rich).toStdString());
        // All slots are written again for each case, so nothing a pointer or an earlier dialog did
        // carries over.
        m_pSession->pTasks->setSelection(0, { Unlocked }, true);
        m_pSession->pTasks->setTask(1, taskRace(Dragon, QStringLiteral("dragon")), false, 100, 10, 2, false);
        if (Case.slots == ESlots::Locked) {
            m_pSession->pTasks->setLocked(2, zarno::prey::EPreyUnlockOption::PremiumOrStore);
        } else {
            m_pSession->pTasks->setExhausted(2);
        }
        for (zarno::prey::TPreyHuntingTaskID Slot = 0; Slot < 3; ++Slot) {
            // With the rich balances the reroll is also free, which the free reroll bar's row
            // needs for its "available" text. With the poor ones it is ten minutes away, so the
            // list reroll costs gold that is not there.
            m_pSession->pTasks->setTimeUntilFreeListReroll(Slot, Case.rich ? 0 : 600);
        }
        m_pSession->pPlayerData->setBankGoldBalance(Case.rich ? 5000 : 0);
        m_pSession->pPrey->setPreyWildcardAmount(Case.rich ? 10 : 0);
        Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
        Dialog.requestTabSwitch(TPreyDialogController::HuntingTasks);
        ASSERT_NE(Dialog.dialogItem(), nullptr);
        QQuickItem* pView = zarno::qmlcomponents::findItemOrDescendant(
            Dialog.dialogItem(), QStringLiteral("singleHuntingTaskView%1").arg(Case.slot));
        ASSERT_NE(pView, nullptr);
        QQuickItem* pControl = nullptr;
        for (QQuickItem* pEach : zarno::qmlcomponents::findDescendantItems(pView, QString::fromLatin1(Case.control))) {
            // The same control can exist once per state of the slot; the visible copy is the one
            // the pointer can reach.
            pControl = pEach->isVisible() ? pEach : pControl;
        }
        QQuickItem* pCaption = zarno::qmlcomponents::findItemOrDescendant(pView, QStringLiteral("huntingTaskCaption"));
        QQuickItem* pOutside
            = zarno::qmlcomponents::findItemOrDescendant(Dialog.dialogItem(), QStringLiteral("hoverTextArea"));
        ASSERT_TRUE(pControl != nullptr && pCaption != nullptr && pOutside != nullptr);
        EXPECT_EQ(pControl->isEnabled(), Case.enabled);
        expectHoverTextOfControl(*pView, *pCaption, *pControl, Case.text, *pOutside);
        Dialog.requestClose();
    }
}

// A chosen race enables its confirmation and, when its larger amount is unlocked, the larger amount's choice with
// its hint.
TEST_F(PreyViewsTest, AChosenHuntingTaskRaceExplainsItsConfirmationAndTheLargerAmount)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    fillAllSlots();
    // Without this flag the larger amount would stay out of reach even after a race is chosen.
    auto Unlocked = taskRace(Rat, QStringLiteral("rat"));
    Unlocked.bigHuntAmountUnlocked = true;
    m_pSession->pTasks->setSelection(0, { Unlocked }, true);
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    Dialog.setGameSession(m_pSession);
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    Dialog.requestTabSwitch(TPreyDialogController::HuntingTasks);
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    QQuickItem* pView
        = zarno::qmlcomponents::findItemOrDescendant(Dialog.dialogItem(), QStringLiteral("singleHuntingTaskView0"));
    ASSERT_NE(pView, nullptr);
    QQuickItem* pGrid = zarno::qmlcomponents::findItemOrDescendant(pView, QStringLiteral("raceGrid"));
    QQuickItem* pBig = zarno::qmlcomponents::findItemOrDescendant(pView, QStringLiteral("bigAmount"));
    QQuickItem* pConfirm = nullptr;
    for (QQuickItem* pEach : zarno::qmlcomponents::findDescendantItems(pView, QStringLiteral("confirmSelection"))) {
        pConfirm = pEach->isVisible() ? pEach : pConfirm;
    }
    ASSERT_TRUE(pGrid != nullptr && pBig != nullptr && pConfirm != nullptr);

    // The choice of the larger amount is tried first while no race is chosen, so that its later
    // hint is known to come from the click.
    testsupport::movePointerOnto(m_Window, *pBig);
    EXPECT_FALSE(pBig->isEnabled());
    EXPECT_FALSE(pView->property("hoverText").toString().startsWith(qtTrId("preyhuntingtask_hover_amount_hint")))
        << "no race chosen: no larger amount to choose";
    // A point inside the first cell, measured from the grid's own corner. The selection holds a
    // single race, so that cell is the rat's.
    const QPoint FirstCell = pGrid->mapToScene(QPointF(33, 33)).toPoint();
    testsupport::movePointerTo(m_Window, FirstCell);
    // The help area is rich text: the race's name arrives there escaped.
    EXPECT_EQ(pView->property("hoverText").toString(), zarno::shared::plainTextAsRichText(QStringLiteral("rat")));
    testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier, FirstCell);
    // The one click has to enable both controls, since the hover checks below are about their
    // enabled texts.
    ASSERT_TRUE(pConfirm->isEnabled() && pBig->isEnabled());
    testsupport::movePointerOnto(m_Window, *pConfirm);
    EXPECT_EQ(pView->property("hoverText").toString(), qtTrId("preyhuntingtask_hover_confirm_selection"));
    testsupport::movePointerOnto(m_Window, *pBig);
    // Compared by its beginning only, because the chosen race's numbers follow the hint.
    EXPECT_TRUE(pView->property("hoverText").toString().startsWith(qtTrId("preyhuntingtask_hover_amount_hint")));
    Dialog.requestClose();
}

TEST_F(PreyViewsTest, ThePageRefreshesOnlyWhileShownAndAnnouncesRebuildsOncePerPass)
{
    TPreyPreyPageController Page(m_pOptions, &m_Engine, m_Window.contentItem());
    recordActions(Page);
    // Connected before the session is, so every announcement from the first connection on is
    // counted.
    QSignalSpy ListChanged(&Page, &TPreyPreyPageController::preyListChanged);
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    // A second call for a page already shown. Together with the connection it gives several
    // reasons to rebuild the list, which have to end in one signal.
    Page.showDialogTab();
    // The announcement is put off to the event loop; without this pass the count would be read
    // before it is sent.
    QCoreApplication::processEvents();
    EXPECT_EQ(ListChanged.count(), 1);
    EXPECT_EQ(Page.preyList().size(), 3);
    EXPECT_TRUE(Page.freeListRerollRefreshTimer().isActive());
    // The interval is in milliseconds: the page reads the waiting times anew every 7 seconds while
    // it is shown.
    EXPECT_EQ(Page.freeListRerollRefreshTimer().interval(), 7000);

    auto* pInfo = qobject_cast<TPreyRenderInfo*>(Page.preyList()[0]);
    QSignalSpy Refreshed(pInfo, &TPreyRenderInfo::timeUntilFreeListRerollChanged);
    // Fires the timer's signal by name instead of waiting seven seconds. The cast is needed
    // because the page hands out its timer as const.
    QMetaObject::invokeMethod(const_cast<QTimer*>(&Page.freeListRerollRefreshTimer()), "timeout");
    EXPECT_EQ(Refreshed.count(), 1);
    Page.hideDialogTab();
    // A hidden page must not go on refreshing; the timer starts again when the page is shown.
    EXPECT_FALSE(Page.freeListRerollRefreshTimer().isActive());

    // Unticking an extension asks nothing; ticking the one already set does nothing.
    m_pSession->pPrey->setAutomaticExtendType(0, zarno::prey::EPreyAutomaticExtendType::LockPrey);
    // The slot already has this type, so the request must neither ask nor publish.
    Page.onRequestChangeAutoExtendType(0, zarno::prey::EPreyAutomaticExtendType::LockPrey);
    EXPECT_TRUE(m_Published.empty());
    // Turning an extension off costs nothing and is published at once, without a question. Turning
    // one on goes through a confirmation.
    Page.onRequestChangeAutoExtendType(0, zarno::prey::EPreyAutomaticExtendType::NotExtending);
    ASSERT_EQ(publishedKinds(), std::vector<int> { zarno::input::GAMEACTION_ChangeAutoPreyExtendType });
    EXPECT_EQ(
        std::static_pointer_cast<zarno::input::TGameActionChangeAutoPreyExtendType>(m_Published[0])->extendType(), 0);
}

TEST_F(PreyViewsTest, HuntingTaskRerollsAreOfferedFreeAndOnlyTheLastQuestionActs)
{
    TPreyHuntingTasksPageController Page(&m_Engine, m_Window.contentItem());
    // This page acts through protocol messages and not through game actions, so the test listens
    // to the handler's signal.
    std::vector<zarno::protobuf::protocol::GameclientMessagePreyHuntingTaskAction> Sent;
    QObject::connect(m_pSession->pHandler.get(), &zarno::prey::TPreyProtocolMessageHandler::sendPreyHuntingTaskAction,
        [&Sent](const auto& Message) { Sent.push_back(Message); });
    m_pSession->pTasks->setPrices(500, 2, 700, 3);
    // One gold short of the list reroll's price of 500.
    m_pSession->pPlayerData->setBankGoldBalance(499);
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    // All questions of this page share a single dialog, unlike on the prey page, which has one for
    // each kind.
    auto& Dialog = Page.confirmationDialog();

    auto* pSlot = qobject_cast<TSinglePreyHuntingTaskController*>(Page.slotControllers()[0]);
    ASSERT_NE(pSlot, nullptr);
    // No waiting time has been set, so the reroll counts as free and the short balance does not
    // matter.
    pSlot->rerollRaces();
    EXPECT_EQ(message(Dialog), qtTrId("prey_confirm_list_reroll_free")) << "free although the gold is short";

    // With ten minutes to wait the reroll costs gold, and 499 of 500 leaves nothing but CANCEL.
    m_pSession->pTasks->setTimeUntilFreeListReroll(0, 600);
    pSlot->rerollRaces();
    EXPECT_EQ(buttonsOf(Dialog), std::vector<int> { EButton::CANCEL });
    // A balance equal to the price pays; both numbers in the text are 500.
    m_pSession->pPlayerData->setBankGoldBalance(500);
    pSlot->rerollRaces();
    EXPECT_EQ(message(Dialog), qtTrId("prey_confirm_list_reroll_normal").arg("500", "500"));

    // A second question replaces the first: only the cancel is sent.
    pSlot->cancelHuntingTask();
    Dialog.onDialogButtonClicked(EButton::YES, false);
    // The reroll's question was still open when the cancel was asked. If its answer were still
    // connected, the one YES would send two messages.
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].action(), zarno::protobuf::protocol::PREY_HUNTING_TASK_CANCEL_TASK);
    Page.hideDialogTab();
    EXPECT_FALSE(Page.freeListRerollRefreshTimer().isActive());
}

// Given each of the prey page's yes/no questions open, when the prey dialog closes the page, the character changes or
// NO answers it, then the question is gone and a YES that still arrives publishes nothing.
TEST_F(PreyViewsTest, APreyQuestionClosesWithItsPageAndItsSessionAndALateYesPublishesNothing)
{
    using EExtend = zarno::prey::EPreyAutomaticExtendType;
    TPreyPreyPageController Page(m_pOptions, &m_Engine, m_Window.contentItem());
    recordActions(Page);
    // Enough of both currencies for every question. A price that could not be paid would open the
    // explaining dialog with CANCEL alone, and there would be no YES to test.
    m_pSession->pPrey->setPreyWildcardAmount(20);
    m_pSession->pPrey->setBonusRerollPrice(5);
    m_pSession->pPrey->setChoosePreyPrice(5);
    m_pSession->pPrey->setListRerollPrice(100);
    m_pSession->pPlayerData->setBankGoldBalance(1000);
    // The second character's session. It is made once, outside the loops, because the closers
    // refer to it.
    const auto pNext = std::make_shared<TPreySession>();
    struct TQuestion
    {
        TPreyPreyPageController::EConfirmation dialog;
        std::function<void()> ask;
    };
    // Each question is paired with the dialog it opens. The lambdas refer to the local Page, so
    // the list must not outlive it.
    const TQuestion Questions[] = {
        { TPreyPreyPageController::BonusRerollConfirmation, [&] { Page.onRequestBonusReroll(1); } },
        { TPreyPreyPageController::ListRerollConfirmation, [&] { Page.onRequestListReroll(1); } },
        { TPreyPreyPageController::ChoosePreyConfirmation, [&] { Page.onRequestChoosePrey(1); } },
        { TPreyPreyPageController::EnableAutoRerollBonusConfirmation,
            [&] { Page.onRequestChangeAutoExtendType(1, EExtend::AutomaticBonusReroll); } },
        { TPreyPreyPageController::EnableLockPreyConfirmation,
            [&] { Page.onRequestChangeAutoExtendType(1, EExtend::LockPrey); } },
    };
    // Each way of closing gets the open dialog, but only NO goes through it; the other two close
    // it from outside.
    const std::pair<const char*, std::function<void(TMessageDialogController&)>> Closers[] = {
        { "the prey dialog closes", [&](TMessageDialogController&) { Page.hideDialogTab(); } },
        { "another character", [&](TMessageDialogController&) { Page.connectToGameSession(pNext); } },
        { "NO", [](TMessageDialogController& Dialog) { Dialog.onDialogButtonClicked(EButton::NO, false); } },
    };
    // Runs five questions against three ways of closing, fifteen rounds on one page, so a question
    // that leaves something behind would also show in a later round.
    for (const TQuestion& Question : Questions) {
        for (const auto& Closer : Closers) {
            const std::string Case = std::to_string(Question.dialog) + ", " + Closer.first;
            // Needed in every round, because the closer with the other character leaves the page
            // on that session and the closer before it leaves the page hidden.
            Page.connectToGameSession(m_pSession);
            Page.showDialogTab();
            Question.ask();
            auto& Dialog = Page.confirmationDialog(Question.dialog);
            // Proves that the question was open, since the checks after closing would pass for one
            // that never opened.
            ASSERT_EQ(buttonsOf(Dialog), (std::vector<int> { EButton::YES, EButton::NO })) << Case;
            Closer.second(Dialog);
            EXPECT_EQ(Dialog.dialogItem(), nullptr) << Case;
            // Stands for a click that arrives after the dialog is gone: the answer handler has to
            // have been dropped along with the question.
            Dialog.onDialogButtonClicked(EButton::YES, false);
            // The record is never cleared in this test, so one stray action fails its own round
            // and names it.
            EXPECT_TRUE(m_Published.empty()) << Case;
        }
    }
}

// The hunting tasks' question goes the same way: with the page, with the character and with NO.
TEST_F(PreyViewsTest, AHuntingTaskQuestionClosesWithItsPageAndItsSessionAndALateYesSendsNothing)
{
    TPreyHuntingTasksPageController Page(&m_Engine, m_Window.contentItem());
    std::vector<zarno::protobuf::protocol::GameclientMessagePreyHuntingTaskAction> Sent;
    QObject::connect(m_pSession->pHandler.get(), &zarno::prey::TPreyProtocolMessageHandler::sendPreyHuntingTaskAction,
        [&Sent](const auto& Message) { Sent.push_back(Message); });
    const auto pNext = std::make_shared<TPreySession>();
    // The new character's handler is recorded as well, so a late YES that acted on the session now
    // connected would be caught too.
    QObject::connect(pNext->pHandler.get(), &zarno::prey::TPreyProtocolMessageHandler::sendPreyHuntingTaskAction,
        [&Sent](const auto& Message) { Sent.push_back(Message); });
    auto& Dialog = Page.confirmationDialog();
    const std::pair<const char*, std::function<void()>> Closers[] = {
        { "the prey dialog closes", [&] { Page.hideDialogTab(); } },
        { "another character", [&] { Page.connectToGameSession(pNext); } },
        { "NO", [&] { Dialog.onDialogButtonClicked(EButton::NO, false); } },
    };
    for (const auto& Closer : Closers) {
        // Brings the page back to the first character and shows it again, whatever the previous
        // closer did.
        Page.connectToGameSession(m_pSession);
        Page.showDialogTab();
        // Taken anew after the page is connected, so that no controller pointer is kept across the
        // change of session.
        auto* pSlot = qobject_cast<TSinglePreyHuntingTaskController*>(Page.slotControllers()[0]);
        ASSERT_NE(pSlot, nullptr);
        pSlot->cancelHuntingTask();
        // Cancelling asks first and sends nothing by itself; the question has to be open before it
        // can be closed.
        ASSERT_NE(Dialog.dialogItem(), nullptr) << Closer.first;
        Closer.second();
        EXPECT_EQ(Dialog.dialogItem(), nullptr) << Closer.first;
        Dialog.onDialogButtonClicked(EButton::YES, false);
        EXPECT_TRUE(Sent.empty()) << Closer.first;
    }
}

TEST_F(PreyViewsTest, HuntingTaskRacesSortPreyFirstFilterByCaseAndARowWithoutRewardsAnswersNothing)
{
    auto pTask = m_pSession->pTasks->preyHuntingTaskDatas()[1];
    TSinglePreyHuntingTaskController Slot(pTask, m_pSession->getClockService());
    auto& Proxy = Slot.raceProxy();
    QAbstractItemModelTester SourceTester(&Proxy.raceModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester ProxyTester(&Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int NameRole = TPreyHuntingTaskRaceInfoModel::NameRole;

    // Given as Rat, Dragon, Cave Rat. Dragon carries the prey flag and goes first, the others
    // follow by name.
    m_pSession->pTasks->setSelection(
        1, { taskRace(Rat, "Rat"), taskRace(Dragon, "Dragon", true), taskRace(CaveRat, "Cave Rat") }, true);
    EXPECT_EQ(namesOf(Proxy, NameRole), (QStringList { "Dragon", "Cave Rat", "Rat" }));
    EXPECT_EQ(Slot.rewardTokens(), 0) << "nothing is earned while selecting";
    // Upper case on purpose: it has to find "Cave Rat" and to leave out plain "Rat".
    Slot.setRacesFilter(QStringLiteral("CAVE"));
    EXPECT_EQ(namesOf(Proxy, NameRole), (QStringList { "Cave Rat" }));
    // A new selection replaces the rows. With the filter "CAVE" still in force only one of the two
    // would be left.
    m_pSession->pTasks->setSelection(1, { taskRace(Rat, "Rat"), taskRace(CaveRat, "Cave Rat") }, false);
    EXPECT_EQ(Proxy.rowCount(), 2) << "a change of the slot clears the filter";

    // The larger amount at rating 4 pays 4 * 30 = 120, see taskRace; the smaller one would give
    // 40.
    m_pSession->pTasks->setTask(1, taskRace(Dragon, "Dragon"), true, 300, 20, 4, false);
    EXPECT_EQ(Slot.rewardTokens(), 120);
    // A finished task whose race has id 0, no name and no rewards. The state has to hold and the
    // reward to fall back to 0 instead of reading a missing entry.
    m_pSession->pTasks->setTask(1, taskRace(0, QString(), false, false), false, 300, 20, 4, true);
    EXPECT_EQ(Slot.slotState(), TPreyDialogController::Finished);
    EXPECT_EQ(Slot.rewardTokens(), 0);
    // The row itself stays in the source model; only its roles have nothing to tell and answer
    // with an invalid variant.
    ASSERT_EQ(Proxy.raceModel().rowCount(), 1);
    EXPECT_FALSE(Proxy.raceModel().index(0, 0).data(TPreyHuntingTaskRaceInfoModel::IdRole).isValid());
}

TEST_F(PreyViewsTest, TheDialogOpensOnlyWhenAllowedAndRebuildsOnAnotherTarget)
{
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    recordActions(Dialog);
    Dialog.setGameSession(m_pSession);

    // Opening passes two gates. This is the first: without access a message dialog explains, and
    // the prey dialog is not built.
    m_pSession->pPlayerData->setRewardWallAccessFlag(false);
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    EXPECT_EQ(message(Dialog.accessDialog()), qtTrId("prey_need_to_reach_main_text"));
    EXPECT_EQ(Dialog.dialogItem(), nullptr);

    // The second gate: access is given, but the prey slots have no data yet, so the answer is a
    // status line and the active tab stays unset.
    m_pSession->pPlayerData->setRewardWallAccessFlag(true);
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    ASSERT_EQ(publishedKinds().size(), 1u);
    const auto pStatus = std::dynamic_pointer_cast<zarno::input::TGameActionSetStatusLine>(m_Published[0]);
    ASSERT_NE(pStatus, nullptr) << "the data of every slot has not arrived";
    EXPECT_EQ(Dialog.activeTab(), TPreyDialogController::NoTabInitialState);

    fillAllSlots();
    // Drops the status line action, so the list below holds only what the successful opening
    // publishes.
    m_Published.clear();
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    EXPECT_EQ(Dialog.activeTab(), TPreyDialogController::PreyCreatures);
    // Opening asks for four balances, each with a request of its own.
    EXPECT_EQ(publishedKinds(),
        (std::vector<int> { zarno::input::GAMEACTION_RequestResourceBalance,
            zarno::input::GAMEACTION_RequestResourceBalance, zarno::input::GAMEACTION_RequestResourceBalance,
            zarno::input::GAMEACTION_RequestResourceBalance }));

    QSignalSpy Closed(&Dialog, &TDialogControllerBase::dialogClosed);
    // The value is the page to open: 0 for the prey creatures, 1 for the hunting tasks. For
    // another page than the one shown, the open dialog is closed and built again, hence one closed
    // signal.
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(1));
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_EQ(Dialog.activeTab(), TPreyDialogController::HuntingTasks);
    // Of the two pages only the visible one runs its refresh timer.
    EXPECT_FALSE(Dialog.preyPage().freeListRerollRefreshTimer().isActive());
    EXPECT_TRUE(Dialog.huntingTasksPage().freeListRerollRefreshTimer().isActive());
    QSignalSpy TabChanged(&Dialog, &TPreyDialogController::activeTabChanged);
    // A switch to the tab already shown is no change and must not announce one.
    Dialog.requestTabSwitch(TPreyDialogController::HuntingTasks);
    EXPECT_EQ(TabChanged.count(), 0);

    Dialog.requestClose();
    EXPECT_EQ(Closed.count(), 2);
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    // Taking the session away from an open dialog closes it, resets the tab and leaves the
    // balances at zero.
    Dialog.setGameSession(nullptr);
    EXPECT_EQ(Dialog.activeTab(), TPreyDialogController::NoTabInitialState);
    EXPECT_EQ(Dialog.dialogItem(), nullptr);
    EXPECT_EQ(Dialog.preyWildcards(), 0);
}

// The creatures of the prey slots are fitted into their squares; with antialiasing on, the active slot's creature and
// those of a list to choose from are filtered smoothly.
TEST_F(PreyViewsTest, WithAntialiasingThePreyCreaturesAreFilteredSmoothly)
{
    // Set before the dialog exists, so that its renderers are created with the option on.
    m_pOptions->setIntOption(zarno::config::EClientOption::antialiasingMode, 1);
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    Dialog.setGameSession(m_pSession);
    m_pSession->pPlayerData->setRewardWallAccessFlag(true);
    // Slot 0 shows a running creature and slot 1 a list with one entry; slot 2 is set because the
    // dialog needs data for all three.
    m_pSession->pPrey->setActive(0, EPreyBonusType::DamageBoost, 25, 3, { "Rat", nullptr });
    m_pSession->pPrey->setGridSelection(1, { TPreyMonsterInformation { "Rat", nullptr } });
    m_pSession->pPrey->setInactive(2);
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    auto* pLoader = Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("pageLoader"));
    ASSERT_NE(pLoader, nullptr);
    // Looks below the loaded page only and not through the whole dialog, so renderers elsewhere do
    // not count.
    const testsupport::TRendererFilters Filters
        = testsupport::rendererFiltersOf(qvariant_cast<QQuickItem*>(pLoader->property("item")));
    // The lower bound keeps the check below from passing on a page that drew no creature at all.
    EXPECT_GE(Filters.renderers, 4) << "one creature and one list row in each of the first two slots";
    EXPECT_TRUE(Filters.blocky.isEmpty()) << Filters.blocky.join(", ").toStdString();
}

// Creature names from the server reach the pages' rich help areas escaped: the player reads each as the server wrote
// it, in an active prey slot's text, a running hunting task's text and a race of the task grid.
TEST_F(PreyViewsTest, ServerCreatureNamesInTheHelpAreasReadAsWritten)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    fillAllSlots();
    // Contains tags and an ampersand, all of which rich text would take for markup.
    const QString Name = QStringLiteral("<b>rat</b> & <i>co</i>");
    m_pSession->pPrey->setActive(1, EPreyBonusType::DamageBoost, 25, 3, { Name, nullptr });
    m_pSession->pTasks->setPrices(500, 2, 700, 3);
    m_pSession->pTasks->setSelection(0, { taskRace(Rat, Name) }, true);
    m_pSession->pTasks->setTask(1, taskRace(Dragon, Name), false, 100, 10, 2, false);
    // Reads the help as a rich text view would. An escaped name comes back as it was written; a
    // raw one would lose its tags and read "rat & co", which does not contain the name.
    const auto readsTheName
        = [&Name](const QString& Help) { return QTextDocumentFragment::fromHtml(Help).toPlainText().contains(Name); };
    const struct
    {
        TPreyDialogController::EDialogTab tab;
        const char* view;
        const char* part;
        // A point inside the part, or the null point for the part as a whole. The grid needs a
        // point because the name belongs to one cell.
        QPointF at;
    } Cases[] = {
        { TPreyDialogController::PreyCreatures, "singlePreyView1", "preyCaption", {} },
        { TPreyDialogController::HuntingTasks, "singleHuntingTaskView1", "huntingTaskCaption", {} },
        { TPreyDialogController::HuntingTasks, "singleHuntingTaskView0", "raceGrid", { 33, 33 } },
    };
    for (const auto& Case : Cases) {
        // A dialog of its own for each case, so each page is built afresh with the names already
        // in the storages.
        TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
        Dialog.setGameSession(m_pSession);
        Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
        Dialog.requestTabSwitch(Case.tab);
        ASSERT_NE(Dialog.dialogItem(), nullptr) << Case.view;
        QQuickItem* pHelp
            = zarno::qmlcomponents::findItemOrDescendant(Dialog.dialogItem(), QStringLiteral("hoverTextArea"));
        QQuickItem* pView
            = zarno::qmlcomponents::findItemOrDescendant(Dialog.dialogItem(), QString::fromLatin1(Case.view));
        ASSERT_TRUE(pHelp != nullptr && pView != nullptr) << Case.view;
        QQuickItem* pPart = visiblePart(pView, QString::fromLatin1(Case.part));
        ASSERT_NE(pPart, nullptr) << Case.view << " " << Case.part;
        // Starts from the help area, so that entering the part is a change of hover and sets the
        // text anew.
        testsupport::movePointerOnto(m_Window, *pHelp);
        if (Case.at.isNull()) {
            testsupport::movePointerOnto(m_Window, *pPart);
        } else {
            testsupport::movePointerTo(m_Window, pPart->mapToScene(Case.at).toPoint());
        }
        EXPECT_TRUE(readsTheName(shownHelp(*pHelp)))
            << Case.view << " " << Case.part << ": " << qPrintable(shownHelp(*pHelp));
        Dialog.requestClose();
    }
}

TEST_F(PreyViewsTest, ServerPreyTextsShowAsPlainText)
{
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    Dialog.setGameSession(m_pSession);
    // The handler's signal stands in for a message from the server; the dialog has been listening
    // since it got the session.
    Q_EMIT m_pSession->pHandler->requestShowMessageDialog(QStringLiteral("<b>Your prey fled.</b>"));

    EXPECT_EQ(message(Dialog.serverMessageDialog()), QStringLiteral("<b>Your prey fled.</b>"));
    // The tags are kept in the message, and the plain text format keeps them from being read as
    // markup. The help areas reach the same end by escaping, since they have to be rich text.
    EXPECT_EQ(Dialog.serverMessageDialog().messageDialogTextFormat(), TMessageDialogController::PLAIN_TEXT);
}

TEST_F(PreyViewsTest, TheWidgetListsTheSlotsTellsWhatTheWildcardsPayAndSkipsAStoredHeightOfZero)
{
    TPreyWidgetController Widget(m_Window.contentItem(), &m_Engine);
    QSignalSpy PreyList(&Widget, &TPreyWidgetController::preyListChanged);
    QSignalSpy TaskList(&Widget, &TPreyWidgetController::preyHuntingTaskListChanged);
    // Four wildcards lie between the two prices: too few for the bonus reroll at 5, enough for
    // choosing at 3. The widget therefore has to answer no for one and yes for the other.
    m_pSession->pPrey->setPreyWildcardAmount(4);
    m_pSession->pPrey->setBonusRerollPrice(5);
    m_pSession->pPrey->setChoosePreyPrice(3);
    auto Options = m_pSession->pSidebarOptions->getPreyWidgetOptions();
    // Stored options with a height of zero and not maximised; applied as they are, they would
    // change the widget's state.
    Options.contentHeight = 0;
    Options.contentMaximized = false;
    m_pSession->pSidebarOptions->setPreyWidgetOptions(Options);
    // Read before the session is connected, because connecting is what applies the stored options.
    const bool MaximizedBefore = Widget.isMaximized();

    Widget.connectToGameSession(m_pSession);
    EXPECT_EQ(Widget.preyList().size(), 3);
    EXPECT_EQ(Widget.preyHuntingTaskList().size(), 3);
    EXPECT_FALSE(Widget.bonusRerollPossible());
    EXPECT_TRUE(Widget.lockPreyPossible());
    EXPECT_EQ(Widget.isMaximized(), MaximizedBefore) << "a stored height of 0 is not applied";

    // Forgets the signals of the first connection, so each count below belongs to the
    // disconnection alone.
    PreyList.clear();
    TaskList.clear();
    // Without a session both lists are empty, each change is announced once, and nothing counts as
    // payable.
    Widget.connectToGameSession(nullptr);
    EXPECT_TRUE(Widget.preyList().isEmpty() && Widget.preyHuntingTaskList().isEmpty());
    EXPECT_EQ(PreyList.count(), 1);
    EXPECT_EQ(TaskList.count(), 1);
    EXPECT_FALSE(Widget.bonusRerollPossible() || Widget.lockPreyPossible());
}

// A row of the widget opens its page of the prey dialog, and a double click on it opens the page once: the dialog
// opens on the server's answer, so the second click would reach the row again.
TEST_F(PreyViewsTest, ADoubleClickOnAWidgetRowOpensItsDialogPageOnce)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    fillAllSlots();
    // No dialog controller listens in this test, so nothing opens over the row between the two
    // clicks. That a single action goes out is the widget's own doing.
    TPreyWidgetController Widget(m_Window.contentItem(), &m_Engine);
    recordActions(Widget);
    Widget.connectToGameSession(m_pSession);
    QQuickItem* pItem = Widget.widgetQuickItem();
    ASSERT_NE(pItem, nullptr);
    // A sidebar would place the widget; here it stands alone in the window, as tall as its most.
    pItem->setParentItem(m_Window.contentItem());
    // Takes the widget's own maximum where that is less than 400, so the rows get room without
    // stretching the widget beyond its limit.
    pItem->setProperty("widgetHeight", std::min(400, pItem->property("maxHeight").toInt()));
    // Drawing one frame completes the layout, so the rows have their final places before the
    // clicks are aimed.
    m_Window.grabWindow();

    const struct
    {
        const char* row;
        qint32 page;
    } Rows[] = { { "preyRowArea", 0 }, { "huntingTaskRowArea", 1 } };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.row);
        const auto Found = zarno::qmlcomponents::findDescendantItems(pItem, QString::fromLatin1(Row.row));
        ASSERT_FALSE(Found.isEmpty());
        QQuickItem* pRow = Found.first();
        ASSERT_TRUE(pRow->isVisible());
        m_Published.clear();
        testsupport::heldDoubleClickOn(m_Window, *pRow);
        std::vector<qint32> Pages;
        for (const auto& pAction : m_Published) {
            const auto* pOpen = dynamic_cast<const zarno::input::TGameActionOpenPreyDialog*>(pAction.get());
            // Any other kind of action from the row fails here, so the list compared below holds
            // nothing but open requests.
            ASSERT_NE(pOpen, nullptr);
            Pages.push_back(pOpen->value());
        }
        // One entry with the right page: two entries would be the second click getting through,
        // none a lost click.
        EXPECT_EQ(Pages, std::vector<qint32> { Row.page });
    }
}

// The help area below the prey slots explains what the pointer is on now, whichever neighbour it came from: another
// slot, an enabled button beside it, or the help area itself; a disabled button keeps its reason against the slot's
// own area beneath it. The empty picture of a slot that is not locked offers to reactivate it.
TEST_F(PreyViewsTest, ThePreyHelpAreaFollowsThePointerFromNeighbourToNeighbour)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    fillAllSlots();
    m_pSession->pPrey->setActive(1, EPreyBonusType::DamageBoost, 25, 3, { "Rat", nullptr });
    // Three different states side by side, inactive, active and locked, so that neighbouring slots
    // have different texts.
    m_pSession->pPrey->setLocked(2, zarno::prey::EPreyUnlockOption::PremiumOrStore);
    m_pSession->pPrey->setListRerollPrice(1000);
    m_pSession->pPrey->setBonusRerollPrice(5);
    m_pSession->pPrey->setChoosePreyPrice(5);
    // Ten wildcards cover the price of 5, so the choose button of slot 0 is enabled. The bonus
    // reroll below it stays disabled because the slot is inactive.
    m_pSession->pPrey->setPreyWildcardAmount(10);
    m_pSession->pPlayerData->setBankGoldBalance(5000);
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    Dialog.setGameSession(m_pSession);
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    ASSERT_NE(Dialog.dialogItem(), nullptr);

    const QString Inactive = qtTrId("prey_hover_prey_view_inactive");
    const QString Locked = qtTrId("prey_hover_prey_view_locked");
    const QString Choose
        = qtTrId("prey_hover_choose_prey_reactivate") + " " + qtTrId("prey_hover_currency_spend_warning");
    const QString BonusInactive = qtTrId("prey_hover_bonus_reroll_inactive");
    const QString Reactivate = qtTrId("prey_hover_creature_reactivate");
    // A step of slot -1 goes onto the help area, which then shows the text of the slot just left.
    // In the fourth path the pointer comes there from a disabled button, and the text goes back
    // from the button's reason to the slot's own.
    ASSERT_NO_FATAL_FAILURE(walkPointerPaths(*Dialog.dialogItem(), QStringLiteral("singlePreyView%1"),
        {
            { "back to the first slot",
                { { 0, "preyCaption", Inactive }, { 2, "preyCaption", Locked }, { 0, "preyCaption", Inactive } } },
            { "a disabled button below an enabled one",
                { { 0, "choosePreyButton", Choose }, { 0, "bonusRerollButton", BonusInactive },
                    { 0, "choosePreyButton", Choose } } },
            { "a disabled button from another slot",
                { { 2, "preyCaption", Locked }, { 0, "bonusRerollButton", BonusInactive },
                    { 2, "preyCaption", Locked } } },
            { "a disabled button from the help area",
                { { 0, "preyCaption", Inactive }, { -1, "", Inactive }, { 0, "bonusRerollButton", BonusInactive },
                    { -1, "", Inactive } } },
            { "the empty pictures of an inactive and a locked slot",
                { { 0, "noPrey", Reactivate }, { 2, "noPrey", Locked }, { 0, "noPrey", Reactivate } } },
        }));
    Dialog.requestClose();
}

// The help area below the hunting tasks explains what the pointer is on now, whichever neighbour it came from; a
// disabled button keeps its reason against the slot's own area beneath it.
TEST_F(PreyViewsTest, TheHuntingTaskHelpAreaFollowsThePointerFromNeighbourToNeighbour)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    fillAllSlots();
    // Created before the dialog so that the views find the balances when they load, and so that it
    // is destroyed after them.
    const TTaskBalances Balances(m_Engine, m_pSession);
    giveHuntingTasks();
    m_pSession->pTasks->setExhausted(2);
    // A free reroll keeps the list reroll enabled. With no wildcards, selecting all and the reward
    // reroll beside it are disabled, so the paths cross from enabled to disabled buttons and back.
    m_pSession->pTasks->setTimeUntilFreeListReroll(0, 0);
    // Covers the 700 gold for the cancel, which makes it the enabled neighbour of the two disabled
    // buttons in slot 1.
    m_pSession->pPlayerData->setBankGoldBalance(5000);
    m_pSession->pPrey->setPreyWildcardAmount(0);
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    ASSERT_NO_FATAL_FAILURE(openOnHuntingTasks(Dialog));

    const QString Choosing = qtTrId("preyhuntingtask_hover_select_prey");
    const QString Exhausted = qtTrId("preyhuntingtask_hover_exhausted");
    const QString ListReroll = qtTrId("preyhuntingtask_hover_list_reroll");
    const QString SelectAll = qtTrId("preyhuntingtask_hover_select_all");
    const QString Cancel = qtTrId("preyhuntingtask_hover_cancel_task");
    const QString RewardReroll = qtTrId("preyhuntingtask_hover_reward_reroll");
    const QString Claim = qtTrId("preyhuntingtask_hover_finish_task");
    // In the last path a step onto the help area follows a disabled button of slot 0, and the area
    // has to return to that slot's own text.
    ASSERT_NO_FATAL_FAILURE(walkPointerPaths(*Dialog.dialogItem(), QStringLiteral("singleHuntingTaskView%1"),
        {
            { "back to the first slot",
                { { 0, "huntingTaskCaption", Choosing }, { 2, "huntingTaskCaption", Exhausted },
                    { 0, "huntingTaskCaption", Choosing } } },
            { "select all beside the list reroll",
                { { 0, "listReroll", ListReroll }, { 0, "selectAll", SelectAll }, { 0, "listReroll", ListReroll } } },
            { "claim beside the cancel and the disabled reward reroll",
                { { 1, "cancelTask", Cancel }, { 1, "claimReward", Claim }, { 1, "rerollReward", RewardReroll },
                    { 1, "claimReward", Claim }, { 1, "cancelTask", Cancel } } },
            { "disabled buttons from another slot",
                { { 2, "huntingTaskCaption", Exhausted }, { 0, "selectAll", SelectAll },
                    { 2, "huntingTaskCaption", Exhausted }, { 1, "claimReward", Claim } } },
            { "a disabled button from the help area",
                { { 0, "huntingTaskCaption", Choosing }, { -1, "", Choosing }, { 0, "selectAll", SelectAll },
                    { -1, "", Choosing } } },
        }));
    Dialog.requestClose();
}

// The list reroll, the cancel and the list reroll's price follow the player's gold while the page is open.
TEST_F(PreyViewsTest, AHuntingTaskFollowsTheGoldWhileItsPageIsOpen)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    fillAllSlots();
    const TTaskBalances Balances(m_Engine, m_pSession);
    giveHuntingTasks();
    // A wait keeps the reroll from being free; otherwise the button would be enabled whatever the
    // gold.
    m_pSession->pTasks->setTimeUntilFreeListReroll(0, 600);
    m_pSession->pPlayerData->setBankGoldBalance(0);
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    ASSERT_NO_FATAL_FAILURE(openOnHuntingTasks(Dialog));
    // The items are found once and watched through all rows, so a change has to reach the existing
    // view without a new opening.
    QQuickItem* pReroll = visibleInTask(Dialog, 0, "listReroll");
    QQuickItem* pPrice = visibleInTask(Dialog, 0, "listRerollPrice");
    QQuickItem* pCancel = visibleInTask(Dialog, 1, "cancelTask");
    ASSERT_TRUE(pReroll != nullptr && pPrice != nullptr && pCancel != nullptr);
    // The colours are taken from the item's style and not written out, so a change of theme does
    // not break the comparison.
    const QColor Short = gamewindowtest::styleColour(pPrice, "negativeTextColor");
    const QColor Plain = gamewindowtest::styleColour(pPrice, "textColor");

    // The reroll costs 500 and the cancel 700. Each is paid by exactly its price, and the last row
    // falls to 499 to show that the buttons also go disabled again.
    const struct
    {
        qint64 gold;
        bool reroll;
        bool cancel;
    } Rows[] = { { 0, false, false }, { 500, true, false }, { 700, true, true }, { 499, false, false } };
    for (const auto& Row : Rows) {
        m_pSession->pPlayerData->setBankGoldBalance(Row.gold);
        // The player's data tells of its changes once per pass of the event loop.
        QCoreApplication::processEvents();
        EXPECT_EQ(pReroll->isEnabled(), Row.reroll) << Row.gold;
        EXPECT_EQ(pPrice->property("color").value<QColor>(), Row.reroll ? Plain : Short) << Row.gold;
        EXPECT_EQ(pCancel->isEnabled(), Row.cancel) << Row.gold;
    }
    Dialog.requestClose();
}

// Every price of a hunting task shows under its button with its currency, in the longest form that fits, and red
// while the balance cannot pay it.
TEST_F(PreyViewsTest, HuntingTaskPricesShowInTheFormThatFitsAndRedWhenTooHigh)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    fillAllSlots();
    const TTaskBalances Balances(m_Engine, m_pSession);
    giveHuntingTasks();
    // Replaces the list reroll's price of 500 by one long enough to have five forms; the other
    // prices stay as they were.
    m_pSession->pTasks->setPrices(1234567, 2, 700, 3);
    m_pSession->pTasks->setTimeUntilFreeListReroll(0, 600);
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    ASSERT_NO_FATAL_FAILURE(openOnHuntingTasks(Dialog));
    const struct
    {
        int slot;
        const char* price;
        // Its forms, longest first, parted by "|".
        const char* forms;
        // The rows come in pairs: one short of the price, then exactly the price. Red has to end
        // at equality.
        qint64 gold;
        int wildcards;
        bool tooHigh;
    } Rows[] = {
        { 0, "listRerollPrice", "1,234,567|1,234 k|1,234k|1 kk|1kk", 1234566, 0, true },
        { 0, "listRerollPrice", "1,234,567|1,234 k|1,234k|1 kk|1kk", 1234567, 0, false },
        { 0, "selectAllPrice", "2", 0, 1, true },
        { 0, "selectAllPrice", "2", 0, 2, false },
        { 1, "cancelTaskPrice", "700", 699, 0, true },
        { 1, "cancelTaskPrice", "700", 700, 0, false },
        { 1, "rerollRewardPrice", "3", 0, 2, true },
        { 1, "rerollRewardPrice", "3", 0, 3, false },
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(
            QStringLiteral("%1, gold %2, wildcards %3").arg(Row.price).arg(Row.gold).arg(Row.wildcards).toStdString());
        m_pSession->pPlayerData->setBankGoldBalance(Row.gold);
        m_pSession->pPrey->setPreyWildcardAmount(Row.wildcards);
        // The player's data tells of its changes once per pass of the event loop.
        QCoreApplication::processEvents();
        // Looked up again in each row, since each names its own slot and label.
        QQuickItem* pPrice = visibleInTask(Dialog, Row.slot, Row.price);
        ASSERT_NE(pPrice, nullptr);
        EXPECT_EQ(pPrice->property("elide").toInt(), int(Qt::ElideRight)) << "an elided label picks the form that fits";
        // At the width given by the layout the text has to fit whole, before the widths are
        // changed by hand below.
        EXPECT_LE(pPrice->property("contentWidth").toReal(), pPrice->width());
        ASSERT_NO_FATAL_FAILURE(
            expectEachFormAtItsWidth(*pPrice, QString::fromUtf8(Row.forms).split(QLatin1Char('|'))));
        // Checked after the widths are restored, on the same label; the colour depends on the
        // balance and not on the form shown.
        EXPECT_EQ(pPrice->property("color").value<QColor>(),
            gamewindowtest::styleColour(pPrice, Row.tooHigh ? "negativeTextColor" : "textColor"));
    }
    Dialog.requestClose();
}

// The help area follows a click under a resting pointer: a race chosen in the table, the larger amount chosen, and
// a kill counted while the pointer rests on a running task.
TEST_F(PreyViewsTest, TheHuntingTaskHelpFollowsAClickUnderARestingPointer)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    fillAllSlots();
    const TTaskBalances Balances(m_Engine, m_pSession);
    auto Unlocked = taskRace(Rat, QStringLiteral("rat"));
    Unlocked.bigHuntAmountUnlocked = true;
    // Slot 0 offers its race as a table, slot 1 the same race as a grid and slot 2 runs a task, so
    // each kind of update gets a slot of its own.
    m_pSession->pTasks->setSelection(0, { Unlocked }, false);
    m_pSession->pTasks->setSelection(1, { Unlocked }, true);
    m_pSession->pTasks->setTask(2, taskRace(Dragon, QStringLiteral("dragon")), false, 100, 10, 2, false);
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    ASSERT_NO_FATAL_FAILURE(openOnHuntingTasks(Dialog));
    QQuickItem* pHelp
        = zarno::qmlcomponents::findItemOrDescendant(Dialog.dialogItem(), QStringLiteral("hoverTextArea"));
    ASSERT_NE(pHelp, nullptr);
    // Moves first and clicks afterwards, so the pointer already rests on the item when the click
    // changes its state and no further move can refresh the help.
    const auto clickOn = [this](QQuickItem* pItem) {
        testsupport::movePointerOnto(m_Window, *pItem);
        testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
            pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
        QCoreApplication::processEvents();
    };
    // The text of the rat chosen in the slot, with the amount, minimum and maximum reward roles of an amount.
    const auto chosenText = [&Dialog](int Slot, int AmountRole, int MinimumRole, int MaximumRole) {
        // Reads the amounts from the same model that the view uses. Row 0 is the slot's only race,
        // so sorting does not matter.
        const auto* pRaces = qobject_cast<QAbstractItemModel*>(
            qobject_cast<TSinglePreyHuntingTaskController*>(Dialog.huntingTasksPage().slotControllers()[Slot])
                ->races());
        const auto role = [pRaces](int Role) { return pRaces->index(0, 0).data(Role).toInt(); };
        // The race's name is escaped as in the help itself; the numbers follow in the order
        // amount, minimum, maximum.
        return qtTrId("preyhuntingtask_hover_selected")
            .arg(zarno::shared::plainTextAsRichText(QStringLiteral("rat")))
            .arg(role(AmountRole))
            .arg(role(MinimumRole))
            .arg(role(MaximumRole));
    };

    QQuickItem* pTableRow = nullptr;
    // The table creates its rows some time after the page opens, so the test waits for a visible
    // one.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return (pTableRow = visibleInTask(Dialog, 0, "raceTableRow")) != nullptr; }));
    testsupport::movePointerOnto(m_Window, *pTableRow);
    // A row that is not chosen yet leaves the slot's general request in place, which makes the
    // change after the click visible.
    EXPECT_EQ(shownHelp(*pHelp), qtTrId("preyhuntingtask_hover_select_prey"));
    clickOn(pTableRow);
    // The role numbers are those of the smaller amount; the larger amount's roles are each one
    // higher, as used further down.
    EXPECT_EQ(shownHelp(*pHelp), chosenText(0, 259, 261, 263)) << "the race chosen in the table";

    QQuickItem* pGrid = visibleInTask(Dialog, 1, "raceGrid");
    QQuickItem* pBig = visibleInTask(Dialog, 1, "bigAmount");
    ASSERT_TRUE(pGrid != nullptr && pBig != nullptr);
    // Chooses the rat in the grid's first cell, because the larger amount is disabled while no
    // race is chosen.
    testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier, pGrid->mapToScene(QPointF(33, 33)).toPoint());
    clickOn(pBig);
    EXPECT_EQ(shownHelp(*pHelp), qtTrId("preyhuntingtask_hover_amount_hint") + " " + chosenText(1, 260, 262, 264))
        << "the larger amount's numbers";

    testsupport::movePointerOnto(m_Window, *visibleInTask(Dialog, 2, "huntingTaskCaption"));
    EXPECT_TRUE(shownHelp(*pHelp).contains(QStringLiteral("10 of 100"))) << shownHelp(*pHelp).toStdString();
    // One kill more, written into the storage while the pointer stays where it is. The text has to
    // change without an event loop pass.
    m_pSession->pTasks->setTask(2, taskRace(Dragon, QStringLiteral("dragon")), false, 100, 11, 2, false);
    EXPECT_TRUE(shownHelp(*pHelp).contains(QStringLiteral("11 of 100"))) << shownHelp(*pHelp).toStdString();
    Dialog.requestClose();
}

// A change of the slot's data clears the race filter, and the search field with it.
TEST_F(PreyViewsTest, TheRaceSearchFieldAndTheFilterAgree)
{
    fillAllSlots();
    const std::vector<zarno::prey::TPreyHuntingTaskRaceInfo> Races = { taskRace(Rat, QStringLiteral("rat")),
        taskRace(Dragon, QStringLiteral("dragon")), taskRace(CaveRat, QStringLiteral("cave rat")) };
    // The table form, which is the one that has the search field.
    m_pSession->pTasks->setSelection(0, Races, false);
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    ASSERT_NO_FATAL_FAILURE(openOnHuntingTasks(Dialog));
    QQuickItem* pSearch = visibleInTask(Dialog, 0, "raceSearch");
    ASSERT_NE(pSearch, nullptr);
    auto* pRaces = qobject_cast<QAbstractItemModel*>(
        qobject_cast<TSinglePreyHuntingTaskController*>(Dialog.huntingTasksPage().slotControllers()[0])->races());
    ASSERT_NE(pRaces, nullptr);

    pSearch->setProperty("text", QStringLiteral("RAT"));
    // "RAT" is found in "rat" and "cave rat", not in "dragon".
    ASSERT_EQ(pRaces->rowCount(), 2);
    // The same races once more: even equal data counts as a change of the slot and clears the
    // filter.
    m_pSession->pTasks->setSelection(0, Races, false);
    EXPECT_EQ(pRaces->rowCount(), 3);
    // The text was written to the field from outside; the controller's cleared filter has to find
    // its way back into it.
    EXPECT_EQ(pSearch->property("text").toString(), QString()) << "the field shows the cleared filter";
    Dialog.requestClose();
}

// A prey slot's list reroll price and the time to its free reroll are texts of several forms: each stands in a plain
// elided label, which shows the longest form that fits.
TEST_F(PreyViewsTest, APreySlotsRerollPriceAndTimeShowTheFormThatFits)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    fillAllSlots();
    m_pSession->pPrey->setListRerollPrice(1234567);
    // 45 seconds fall into the range below a minute, whose text has a long and a short form.
    m_pSession->pPrey->setTimeUntilFreeListReroll(0, 45);
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    Dialog.setGameSession(m_pSession);
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    QQuickItem* pView
        = zarno::qmlcomponents::findItemOrDescendant(Dialog.dialogItem(), QStringLiteral("singlePreyView0"));
    ASSERT_NE(pView, nullptr);
    // The time fills its bar, which sets its width.
    const struct
    {
        const char* name;
        QStringList forms;
        bool sizedByParent;
    } Labels[] = {
        { "listRerollPrice", { "1,234,567", "1,234 k", "1,234k", "1 kk", "1kk" }, false },
        { "freeRerollTime", { "Less than one minute", "< 1 min" }, true },
    };
    for (const auto& Label : Labels) {
        SCOPED_TRACE(Label.name);
        QQuickItem* pLabel = visiblePart(pView, QString::fromLatin1(Label.name));
        ASSERT_NE(pLabel, nullptr);
        EXPECT_EQ(pLabel->property("elide").toInt(), int(Qt::ElideRight)) << "an elided label picks the form that fits";
        // Plain text keeps the label from reading its content as markup.
        EXPECT_EQ(pLabel->property("textFormat").toInt(), int(Qt::PlainText));
        EXPECT_LE(pLabel->property("contentWidth").toReal(), pLabel->width());
        // The time label follows the width of its parent, so the parent is the one to be narrowed;
        // the price label is narrowed itself.
        ASSERT_NO_FATAL_FAILURE(
            expectEachFormAtItsWidth(*pLabel, Label.forms, Label.sizedByParent ? pLabel->parentItem() : nullptr));
    }
    Dialog.requestClose();
}

// Every price and balance of the prey dialog shows in what it is paid: the icon of the gold coin or of the prey
// wildcards, as the currency views show them, never an object drawn in its place.
TEST_F(PreyViewsTest, EveryPriceAndBalanceShowsTheIconOfItsCurrency)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    fillAllSlots();
    const TTaskBalances Balances(m_Engine, m_pSession);
    giveHuntingTasks();
    m_pSession->pTasks->setTimeUntilFreeListReroll(0, 600);
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    ASSERT_NO_FATAL_FAILURE(openOnHuntingTasks(Dialog));
    // The tables below hold references to these two strings, so they have to be named locals that
    // live as long as the tables.
    const std::string Gold = "/images/icon-goldcoin.png";
    const std::string Wildcards = "/images/icon-preywildcard.png";
    // Compares the path alone, without the scheme of the resource address. A missing item gives
    // "no icon", which fails with a readable message.
    const auto iconOf = [](const QQuickItem* pIcon) -> std::string {
        return pIcon != nullptr ? pIcon->property("source").toUrl().path().toStdString() : "no icon";
    };
    // A balance's picture is the one picture of its view.
    const auto balanceIcon = [&](const char* pBalance) -> QQuickItem* {
        // Looked up when called and not kept, because the page below the balances changes in the
        // course of the test.
        QQuickItem* pView = visiblePart(Dialog.dialogItem(), QString::fromLatin1(pBalance));
        const QList<QQuickItem*> Pictures = pView != nullptr
            ? zarno::qmlcomponents::findDescendantItemsOfClass(pView, { "QQuickImage" })
            : QList<QQuickItem*>();
        // An unknown balance or one without a picture gives null, which iconOf turns into its own
        // text.
        return Pictures.isEmpty() ? nullptr : Pictures.first();
    };

    const struct
    {
        int slot;
        const char* price;
        const std::string& icon;
    } TaskPrices[] = {
        { 0, "listRerollPriceCurrency", Gold },
        { 0, "selectAllPriceCurrency", Wildcards },
        { 1, "cancelTaskPriceCurrency", Gold },
        { 1, "rerollRewardPriceCurrency", Wildcards },
    };
    for (const auto& Price : TaskPrices) {
        EXPECT_EQ(iconOf(visibleInTask(Dialog, Price.slot, Price.price)), Price.icon) << Price.price;
    }
    EXPECT_EQ(iconOf(balanceIcon("GoldCoin")), Gold);
    EXPECT_EQ(iconOf(balanceIcon("PreyWildcards")), Wildcards);
    EXPECT_EQ(iconOf(balanceIcon("HuntingTaskTokens")), "/images/preyhuntingtask-tokens.png");

    // The prices of the prey slots exist on the other page, so the tab is switched once the
    // hunting tasks are done.
    Dialog.requestTabSwitch(TPreyDialogController::PreyCreatures);
    QQuickItem* pSlot
        = zarno::qmlcomponents::findItemOrDescendant(Dialog.dialogItem(), QStringLiteral("singlePreyView0"));
    ASSERT_NE(pSlot, nullptr);
    const struct
    {
        const char* price;
        const std::string& icon;
    } SlotPrices[] = {
        { "listRerollPriceCurrency", Gold },
        { "choosePreyPriceCurrency", Wildcards },
        { "bonusRerollPriceCurrency", Wildcards },
    };
    for (const auto& Price : SlotPrices) {
        EXPECT_EQ(iconOf(visiblePart(pSlot, QString::fromLatin1(Price.price))), Price.icon) << Price.price;
    }
    Dialog.requestClose();
}

// The bar under a hunting task's list reroll shows the time to the free reroll as the slot tells it, in the form
// that fits the bar.
TEST_F(PreyViewsTest, TheHuntingTaskFreeRerollBarShowsTheTimeThatFits)
{
    // No pointer is used here, so the window need not show; the layout alone gives the bar its
    // width.
    fillAllSlots();
    giveHuntingTasks();
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    ASSERT_NO_FATAL_FAILURE(openOnHuntingTasks(Dialog));
    QQuickItem* pBar = visiblePart(
        zarno::qmlcomponents::findItemOrDescendant(Dialog.dialogItem(), QStringLiteral("singleHuntingTaskView0")),
        QStringLiteral("freeRerollBar"));
    ASSERT_NE(pBar, nullptr);
    QQuickItem* pTime = zarno::qmlcomponents::findItemOrDescendant(pBar, QStringLiteral("freeRerollTime"));
    ASSERT_NE(pTime, nullptr);
    auto* pSlot = qobject_cast<TSinglePreyHuntingTaskController*>(Dialog.huntingTasksPage().slotControllers()[0]);
    ASSERT_NE(pSlot, nullptr);

    // Runs through a free reroll, a wait below a minute, one of minutes and one of many hours,
    // with the dialog open all the time.
    for (const qint64 Seconds : { qint64(0), qint64(45), qint64(600), qint64(72000) }) {
        m_pSession->pTasks->setTimeUntilFreeListReroll(0, Seconds);
        // Compares the label with the slot's whole text, all its forms included; which of them is
        // drawn is left to the label.
        EXPECT_EQ(pTime->property("text").toString(), pSlot->timeToFreeListReroll()) << Seconds;
        EXPECT_LE(pTime->property("contentWidth").toReal(), pTime->width()) << Seconds;
    }
    EXPECT_EQ(pTime->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(pTime->property("elide").toInt(), int(Qt::ElideRight)) << "only an elided label picks the form that fits";

    // A time of two forms: the bar's own width shows the short one whole, a wide bar the long one (an elided long
    // form would be as wide as the bar).
    m_pSession->pTasks->setTimeUntilFreeListReroll(0, 45);
    // The controller's text is split and not written out, so the check holds for whatever wording
    // it has. The first part is the long form.
    const QStringList Forms = pSlot->timeToFreeListReroll().split(QChar(0x9c));
    ASSERT_EQ(Forms.size(), 2);
    const QFontMetricsF Metrics(pTime->property("font").value<QFont>());
    // Kept before the loop below sets widths on the bar; the first row uses it for the case as
    // laid out.
    const qreal BarWidth = pBar->width();
    // The first row rests on this: if the long form fitted the bar already, the short one would
    // never be drawn.
    ASSERT_GT(Metrics.horizontalAdvance(Forms[0]), pTime->width()) << "the long form does not fit the bar";
    const struct
    {
        qreal barWidth;
        QString shown;
    } Widths[] = { { BarWidth, Forms[1] }, { 400, Forms[0] } };
    for (const auto& Width : Widths) {
        pBar->setWidth(Width.barWidth);
        // Tells the forms apart by their drawn width. The tolerance of one pixel covers the extra
        // pixel that a shorter form counts.
        EXPECT_NEAR(pTime->property("contentWidth").toReal(), Metrics.horizontalAdvance(Width.shown), 1.0)
            << Width.barWidth << " px show " << Width.shown.toStdString();
    }
    Dialog.requestClose();
}
