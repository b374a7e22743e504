/*
 * Sends Control+C and Control+X straight to a ZarnoTextField built by a real QML engine, then
 * checks what the copy controller publishes and what stays in the field. Setup publishes the
 * controller as a context property, connects its signal to a list of copied texts and only then
 * creates the field. The table tests run their rows on one shared field, so each row first sets
 * again what an earlier row may have changed. The last test takes the controller away and expects
 * neither a publication nor an edit.
 */
#include "gamewindow/shell/TTextCopyController.h"
#include "client/RegisterQmlTypes.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>
#include <vector>

namespace {

using zarno::gamewindow::TTextCopyController;

// The module's text field on a real engine, with the controller published as the client publishes it; each test
// types Control+C or Control+X into it and sees what reached the clipboard handler.
class TextCopyControllerTest : public ::testing::Test
{
protected:
    // The QML import in SetUp only resolves once the types are registered; registration holds for
    // the whole process, so once per suite is enough.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        // Set before the field is created, so that its QML finds the name from the first
        // evaluation on.
        m_Engine.rootContext()->setContextProperty(QStringLiteral("zarnoTextCopyController"), &m_Controller);
        QObject::connect(&m_Controller, &TTextCopyController::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) {
                // A failed ASSERT leaves only this lambda, not the test; the text is then missing
                // from m_Copied.
                ASSERT_EQ(pAction->type(), zarno::input::GAMEACTION_CopyTextToClipboard);
                const auto* pCopy = dynamic_cast<const zarno::input::TGameActionCopyTextToClipboard*>(pAction.get());
                ASSERT_NE(pCopy, nullptr);
                m_Copied.push_back(pCopy->text());
            });
        QQmlComponent Component(&m_Engine);
        Component.setData("import QtQuick 2.15\nimport com.halvorn.qmlcomponents 1.0\nZarnoTextField {}\n", QUrl());
        // create() hands over an object without a parent, so the unique_ptr owns it. A document
        // that fails to load gives null, and the assertion prints why.
        m_pField.reset(qobject_cast<QQuickItem*>(Component.create()));
        ASSERT_NE(m_pField, nullptr) << Component.errorString().toStdString();
        // This sets the visual parent only; ownership stays with m_pField.
        m_pField->setParentItem(m_Window.contentItem());
        m_pField->setProperty("text", QStringLiteral("Hello world"));
    }

    void select(int Start, int End) const
    {
        // End is exclusive: select(2, 5) on "Hello world" marks "llo", and select(2, 2) marks
        // nothing.
        QMetaObject::invokeMethod(m_pField.get(), "select", Q_ARG(int, Start), Q_ARG(int, End));
    }

    void type(int Key) const
    {
        // The press goes directly to the item, so the window needs neither to be shown nor to be
        // active.
        QKeyEvent Press(QEvent::KeyPress, Key, Qt::ControlModifier);
        QCoreApplication::sendEvent(m_pField.get(), &Press);
    }

    QString text() const { return m_pField->property("text").toString(); }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    TTextCopyController m_Controller;
    std::unique_ptr<QQuickItem> m_pField;
    std::vector<QString> m_Copied;
};

TEST_F(TextCopyControllerTest, CopyPublishesTheSelectionUnlessTheFieldHidesItsText)
{
    struct TCase
    {
        const char* Name;
        // Numbers of TextInput's echo modes: 0 shows the text, 1 shows nothing, 2 shows a password
        // mask.
        int EchoMode;
        bool ReadOnly;
        bool Selected;
        bool Copies;
    };
    const TCase Cases[] = {
        { "normal field", 0, false, true, true },
        { "read-only field", 0, true, true, true },
        { "password field", 2, false, true, false },
        { "field that echoes nothing", 1, false, true, false },
        { "no selection", 0, false, false, false },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        m_Copied.clear();
        m_pField->setProperty("echoMode", Case.EchoMode);
        m_pField->setProperty("readOnly", Case.ReadOnly);
        // The range 2 to 2 also drops the selection left by the row before.
        select(2, Case.Selected ? 5 : 2);
        type(Qt::Key_C);
        // Comparing the whole list also catches a text published twice.
        EXPECT_EQ(m_Copied, Case.Copies ? std::vector<QString> { "llo" } : std::vector<QString> {});
        EXPECT_EQ(text(), "Hello world");
    }
}

TEST_F(TextCopyControllerTest, CutRemovesExactlyTheSelectionOfAWritableField)
{
    struct TCase
    {
        const char* Name;
        int EchoMode;
        bool ReadOnly;
        bool Selected;
        bool Cuts;
    };
    const TCase Cases[] = {
        { "normal field", 0, false, true, true },
        { "read-only field", 0, true, true, false },
        { "password field", 2, false, true, false },
        { "no selection", 0, false, false, false },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        m_Copied.clear();
        // A row that cuts leaves "He world", so the full text is put back before positions 2 to 5
        // are selected in it.
        m_pField->setProperty("text", QStringLiteral("Hello world"));
        m_pField->setProperty("echoMode", Case.EchoMode);
        m_pField->setProperty("readOnly", Case.ReadOnly);
        select(2, Case.Selected ? 5 : 2);
        type(Qt::Key_X);
        EXPECT_EQ(m_Copied, Case.Cuts ? std::vector<QString> { "llo" } : std::vector<QString> {});
        EXPECT_EQ(text(), Case.Cuts ? "He world" : "Hello world");
        if (Case.Cuts) {
            EXPECT_FALSE(m_pField->property("hasSelection").toBool());
            EXPECT_EQ(m_pField->property("selectedText").toString(), "");
        }
    }
}

// Without a published controller the keys do nothing, and nothing breaks.
TEST_F(TextCopyControllerTest, WithoutTheControllerTheKeysDoNothing)
{
    m_Engine.rootContext()->setContextProperty(QStringLiteral("zarnoTextCopyController"), nullptr);
    select(0, 5);
    // Cut comes first: if it wrongly worked, the text would be " world" and the last check would
    // fail.
    type(Qt::Key_X);
    type(Qt::Key_C);
    EXPECT_TRUE(m_Copied.empty());
    EXPECT_EQ(text(), "Hello world");
}

} // namespace
