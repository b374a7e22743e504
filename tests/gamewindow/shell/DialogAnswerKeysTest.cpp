/*
 * Clicks keys at seven dialogs and checks which of them close the dialog. A plain answer key must
 * close it once and go no further; the same keys held with Alt, Shift or Ctrl must leave it open
 * and travel on to the item behind it. That item is the parent of all the dialogs, so a key that
 * nothing in a dialog accepts climbs up to it and is recorded. A table gives for each dialog the
 * way to show it, the item that should hold the keyboard and its plain answer keys, and a double
 * loop tries these and the modified keys on a freshly shown dialog.
 */
#include "config/TClientOptions.h"
#include "gamewindow/chat/TOpenChatChannelDialogController.h"
#include "gamewindow/login/TTwoFactorEMailCodeEnterTextDialogController.h"
#include "gamewindow/options/TEditMinimapMarkerDialogController.h"
#include "gamewindow/reporting/TSurveyInvitationDialogController.h"
#include "gamewindow/shell/TAboutDialogController.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gamewindow/shell/TWaitDialogController.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "shared/images/ImageStrips.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/EventLoop.h"
#include "support/TManualTickSource.h"
#include "support/TStagedViewTest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using zarno::gamewindow::TDialogControllerBase;

namespace {

// Stands where the game window's own key handling would be: every key a dialog leaves arrives here. The presses of
// the modifier keys themselves, which a click with modifiers sends first, are not kept.
class TKeyCatcher : public QQuickItem
{
public:
    // Key and modifiers in order of arrival. The test empties it before each click, so it holds
    // what one click left over.
    std::vector<std::pair<int, Qt::KeyboardModifiers>> caught;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override
    {
        const int Key = pEvent->key();
        if (Key != Qt::Key_Shift && Key != Qt::Key_Control && Key != Qt::Key_Alt && Key != Qt::Key_Meta) {
            caught.emplace_back(Key, pEvent->modifiers());
        }
        pEvent->accept();
    }
};

// The dialogs of several kinds, each opened by its real controller in one off-screen window: keys on the dialog
// itself, in its text field, on a button, and in a field of a house dialog frame.
class DialogAnswerKeysTest : public testsupport::TStagedViewTest
{
protected:
    void SetUp() override
    {
        // Connected before a view is loaded, so a warning raised while a dialog is being built
        // counts too. A single one fails the test in TearDown().
        collectWarnings(m_Engine, m_Warnings);
        // The marker dialog's symbols.
        zarno::shared::registerImageProviders(m_Engine);
        m_Window.resize(900, 700);
        // Unaccepted key events go from the focused item up through its parents. The dialogs are
        // made children of the catcher, which is how their leftover keys reach it.
        m_Catcher.setParentItem(m_Window.contentItem());
        m_Catcher.setSize(QSizeF(900, 700));
        m_Window.show();
    }
    void TearDown() override { EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join('\n').toStdString(); }

    // Members are destroyed from the last to the first, so the catcher goes before the window and
    // the window before the engine.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    TKeyCatcher m_Catcher;
    QStringList m_Warnings;
};

struct TKey
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const TKey Return { "Return", Qt::Key_Return, Qt::NoModifier };
// Qt marks keys of the number pad with KeypadModifier although nothing is held down, so this still
// counts as a plain key.
const TKey KeypadEnter { "keypad Enter", Qt::Key_Enter, Qt::KeypadModifier };
const TKey Escape { "Escape", Qt::Key_Escape, Qt::NoModifier };

// Each is a single-key answer held with a modifier; Alt+Return is the full-screen key.
const TKey ModifiedKeys[] = {
    { "Alt+Return", Qt::Key_Return, Qt::AltModifier },
    { "Shift+Return", Qt::Key_Return, Qt::ShiftModifier },
    { "Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier },
    { "Shift+Escape", Qt::Key_Escape, Qt::ShiftModifier },
};

} // namespace

TEST_F(DialogAnswerKeysTest, KeysHeldWithModifiersAnswerNoDialogAndGoOn)
{
    auto pOptions = std::make_shared<zarno::config::TClientOptions>();
    // Given to the wait dialog in place of a running clock and not touched again by the test, so
    // waiting for focus does not use up the dialog's time.
    auto pTicks = std::make_shared<testsupport::TManualTickSource>();
    auto pMarkers = std::make_shared<zarno::minimap::TMinimapMarkerStorage>();
    QQuickItem* pParent = &m_Catcher;

    zarno::gamewindow::TAboutDialogController About(&m_Engine, pParent,
        std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            QDir::temp(), std::make_shared<::shared::TFileSystemHelper>()));
    zarno::gamewindow::TGenericEnterTextDialogController EnterText(
        QStringLiteral("Name the preset"), QStringLiteral("Up to eight letters."), 0, &m_Engine, pParent);
    zarno::gamewindow::TTwoFactorEMailCodeEnterTextDialogController Code(QStringLiteral("Code"),
        QStringLiteral("The code we sent."), QStringLiteral("new code"), false, 6, &m_Engine, pParent);
    zarno::gamewindow::TOpenChatChannelDialogController OpenChannel(&m_Engine, pParent);
    zarno::gamewindow::TEditMinimapMarkerDialogController Marker(pMarkers, &m_Engine, pParent);
    zarno::gamewindow::TSurveyInvitationDialogController Survey(&m_Engine, pParent, pOptions);
    // Set once for all rounds; the survey's row in the table only creates and shows the item.
    Survey.setSurvey(78, QStringLiteral("Tell us"), QStringLiteral("token-78"), 1800000000);
    zarno::gamewindow::TWaitDialogController Wait(&m_Engine, pParent, nullptr, pTicks);

    struct TDialog
    {
        const char* name;
        TDialogControllerBase* pDialog;
        // Run again before each key, because every round ends with the dialog closed. It has to
        // leave a view behind, since dialogItem() is read right after it.
        std::function<void()> show;
        // The item that holds the keyboard: the named item of the view, or the view itself.
        const char* focusName;
        // The keys that must close this dialog when nothing is held with them. The lists differ:
        // the about dialog is not tried with keypad Enter, and the wait dialog has Escape alone.
        std::vector<TKey> answerKeys;
    };
    const std::vector<TDialog> Dialogs = {
        { "about, keys on the dialog", &About, [&] { About.showDialog(); }, nullptr, { Return, Escape } },
        { "enter text, keys in its field", &EnterText, [&] { EnterText.showWithText(QStringLiteral("Ravenhold")); },
            "input", { Return, KeypadEnter, Escape } },
        { "e-mail code, keys in its field", &Code, [&] { Code.showWithEnteredText(QStringLiteral("4711")); }, "input",
            { Return, KeypadEnter, Escape } },
        { "open channel, keys in the name field", &OpenChannel, [&] { OpenChannel.showChannels({}); }, "nameField",
            { Return, KeypadEnter, Escape } },
        { "minimap marker, a field of a house dialog frame", &Marker,
            [&] { Marker.showDialogWithTextAndSymbol(QStringLiteral("Mill"), 2); }, "markerText",
            { Return, KeypadEnter, Escape } },
        { "survey invitation, keys on the dialog", &Survey,
            [&] {
                Survey.createDialogItem();
                Survey.showDialog();
            },
            nullptr, { Return, KeypadEnter, Escape } },
        { "wait, Escape on its button", &Wait,
            [&] {
                Wait.showWaitDialog(QStringLiteral("Wait"), QStringLiteral("A moment."), QStringLiteral("%1"), 5000);
            },
            "abortButton", { Escape } },
    };

    for (const TDialog& Dialog : Dialogs) {
        // The four modified keys are added to each dialog's own, so the about dialog gets 2 + 4 =
        // 6 rounds and the wait dialog 1 + 4 = 5.
        std::vector<TKey> Keys = Dialog.answerKeys;
        Keys.insert(Keys.end(), std::begin(ModifiedKeys), std::end(ModifiedKeys));
        for (const TKey& Key : Keys) {
            SCOPED_TRACE(std::string(Dialog.name) + ": " + Key.name);
            Dialog.show();
            QQuickItem* pView = Dialog.pDialog->dialogItem();
            ASSERT_NE(pView, nullptr);
            QQuickItem* pFocus
                = Dialog.focusName ? pView->findChild<QQuickItem*>(QLatin1String(Dialog.focusName)) : pView;
            ASSERT_NE(pFocus, nullptr);
            // Focus may arrive only after some turns of the event loop. A click sent earlier could
            // land on another item and would say nothing about this one.
            ASSERT_TRUE(testsupport::waitUntil([&] { return pFocus->hasActiveFocus(); }));
            // Emptied, and the spy created, only now, so that nothing from showing the dialog is
            // counted as an effect of the click.
            m_Catcher.caught.clear();
            QSignalSpy Closed(Dialog.pDialog, &TDialogControllerBase::dialogClosed);

            QTest::keyClick(&m_Window, Key.key, Key.modifiers);

            // The keypad flag is masked out first: keypad Enter becomes NoModifier and is plain,
            // while Ctrl+keypad Enter keeps ControlModifier and is not.
            const bool Plain = (Key.modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
            // Every answer of these dialogs closes them.
            EXPECT_EQ(Closed.count(), Plain ? 1 : 0);
            if (Plain) {
                EXPECT_TRUE(m_Catcher.caught.empty()) << "the dialog takes the key it answers";
            } else {
                // Exactly one entry with its modifiers unchanged, so the dialog neither swallows
                // the key nor passes it on twice.
                const std::vector<std::pair<int, Qt::KeyboardModifiers>> Expected { { Key.key, Key.modifiers } };
                EXPECT_EQ(m_Catcher.caught, Expected) << "a modified key goes on past the dialog";
            }
            // After a modified key this is what closes the dialog. After a plain key it is closed
            // already, and a further close signal does no harm because the count has been checked.
            Dialog.pDialog->closeDialog();
        }
    }
}
