/*
 * Drives the tutorial hint dialog by hint number, directly and through game actions, and checks
 * which caption, picture and QML document each number leads to. The fixture sets a dialog stack as
 * the global instance before each test and takes it away afterwards. One group of checks looks at
 * the data alone; the other follows an open dialog as its content is swapped, refilled, closed and
 * built again.
 */
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/tutorial/TTutorialHintDialogController.h"
#include "client/RegisterQmlTypes.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionShowTutorialHint.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using zarno::gamewindow::TTutorialHintDialogController;

namespace {

class TutorialHintDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }
    void SetUp() override { zarno::gamewindow::TDialogStackController::setInstance(m_pStack); }
    void TearDown() override { zarno::gamewindow::TDialogStackController::setInstance(nullptr); }

    void show(int Hint) { m_Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionShowTutorialHint>(Hint)); }
    // The base URL of an item's context is the QML file it was created from, which tells the two
    // views apart. With no item open the result is an empty string.
    QString document() const
    {
        return m_Dialog.dialogItem() ? qmlContext(m_Dialog.dialogItem())->baseUrl().toString() : QString();
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    // Built with the fixture, so its constructor runs before SetUp installs the stack and its
    // destructor after TearDown has removed it.
    TTutorialHintDialogController m_Dialog { &m_Engine, m_Window.contentItem(), m_Window.contentItem(), nullptr };
};

} // namespace

TEST_F(TutorialHintDialogTest, HintsShareCaptionsByGroupAndUnknownNumbersOpenNothing)
{
    const struct
    {
        int hint;
        const char* captionId;
        const char* imagePath;
    } Cases[] = {
        { 1, "tutorialhintdialog_caption_alternative_controls", "/images/tutorial/hint_01_alternativecontrols.png" },
        { 3, "tutorialhintdialog_caption_vocation_change", "/images/tutorial/hint_03_vocationknight.png" },
        { 6, "tutorialhintdialog_caption_vocation_change", "/images/tutorial/hint_06_vocationdruid.png" },
        { 7, "tutorialhintdialog_caption_arrival_main", "/images/tutorial/hint_07_arrivalmainknight.jpg" },
        { 10, "tutorialhintdialog_caption_arrival_main", "/images/tutorial/hint_10_arrivalmaindruid.jpg" },
    };
    // One dialog takes all the numbers in turn, so each hint must overwrite what the last one
    // left.
    for (const auto& Case : Cases) {
        m_Dialog.setHint(Case.hint);
        EXPECT_EQ(m_Dialog.caption(), qtTrId(Case.captionId)) << Case.hint;
        EXPECT_EQ(m_Dialog.imagePath(), QString::fromLatin1(Case.imagePath)) << Case.hint;
        EXPECT_EQ(m_Dialog.viewDocument(), QUrl("qrc:/qml/TutorialHintDialog.qml")) << Case.hint;
    }

    // A controller that has never had a valid hint, so nothing left over from the cases above can
    // hide a frame or a signal.
    TTutorialHintDialogController Fresh(&m_Engine, m_Window.contentItem(), m_Window.contentItem(), nullptr);
    QSignalSpy Changed(&Fresh, &TTutorialHintDialogController::displayDataChanged);
    // 0 and 11 are the nearest neighbours of the lowest and highest numbers in the table, 1 and
    // 10.
    for (int Unknown : { 0, 11 }) {
        Fresh.handleGameAction(std::make_shared<zarno::input::TGameActionShowTutorialHint>(Unknown));
        EXPECT_FALSE(Fresh.isDialogOnStack()) << Unknown;
        EXPECT_EQ(Fresh.dialogFrame(), nullptr) << Unknown;
    }
    Fresh.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_CloseLenshelp));
    EXPECT_EQ(Changed.count(), 0);

    // Writing what is already there changes nothing.
    Fresh.setCaption(QStringLiteral("Harbour"));
    Fresh.setCaption(QStringLiteral("Harbour"));
    Fresh.setImagePath(QString());
    // Three writes, one signal: the first caption is new, the second equals it, and the picture
    // path was still empty.
    EXPECT_EQ(Changed.count(), 1);
}

TEST_F(TutorialHintDialogTest, TheWelcomePopupReplacesTheOpenPictureInTheSameFrameAndIsReused)
{
    // Captured before the first hint, so that if the item cannot be built the logged messages are
    // printed with the failure.
    testsupport::TLogCapture Log;
    show(1);
    ASSERT_TRUE(m_Dialog.isDialogOnStack());
    ASSERT_NE(m_Dialog.dialogItem(), nullptr) << Log.messages().join('\n').toStdString();
    EXPECT_EQ(document(), QStringLiteral("qrc:/qml/TutorialHintDialog.qml"));
    // Kept to show that hint 2 changes the content inside the frame and does not open a new one.
    QQuickItem* pFrame = m_Dialog.dialogFrame();

    show(2);
    EXPECT_EQ(m_Dialog.dialogFrame(), pFrame);
    EXPECT_EQ(document(), QStringLiteral("qrc:/qml/ZorezudeTutorialPopup.qml"));
    QQuickItem* pPopup = m_Dialog.dialogItem();

    // A vocation hint while the popup is open shows in the popup.
    show(5);
    // The item stays and only its data changes. Hint 4 further down finds nothing open and
    // therefore gets the picture document.
    EXPECT_EQ(m_Dialog.dialogItem(), pPopup);
    EXPECT_EQ(m_Dialog.caption(), qtTrId("tutorialhintdialog_caption_vocation_change"));

    QSignalSpy Closed(&m_Dialog, &TTutorialHintDialogController::dialogClosed);
    m_Dialog.requestClose();
    EXPECT_EQ(Closed.count(), 1);
    // The item is gone as soon as requestClose returns; no events have to be processed first.
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
    // The next hint builds the picture dialog again.
    show(4);
    EXPECT_EQ(document(), QStringLiteral("qrc:/qml/TutorialHintDialog.qml"));
    EXPECT_EQ(m_Dialog.mapWindowPane(), m_Window.contentItem());
}
