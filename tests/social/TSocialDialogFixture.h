/*
 * Sets up a social dialog with its engine, window, session and premium time, and installs the
 * shared stack and menu controllers it is shown through. Each test gets new objects, and openAt()
 * drives the dialog by a game action rather than a direct call.
 */
#pragma once

#include "TFriendsTestSession.h"

#include "client/RegisterQmlTypes.h"
#include "gameactions/actions/social/TGameActionOpenSocialDialog.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/social/TSocialDialogController.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace socialtest {

// The social dialog with its real pages and views over a session whose friend system and team finder are real, and
// the dialog stack and context menu it shows itself in.
class TSocialDialogFixture : public ::testing::Test
{
protected:
    // Runs once before a suite's first test, so the types are registered before a view needs them.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
        zarno::gamewindow::TContextMenuController::setInstance(m_pMenu);
        m_Window.resize(1024, 768);
        m_pDialog->setGameSession(m_pSession);
        m_pDialog->setPremiumTimeStorage(m_pPremium);
    }
    void TearDown() override
    {
        // The session goes first, while the stack and menu are still installed: changing the
        // session closes an open dialog. Clearing both instances then keeps them from reaching the
        // next test.
        m_pDialog->setGameSession(nullptr);
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
        zarno::gamewindow::TContextMenuController::setInstance(nullptr);
    }

    void openAt(int PageIndex)
    {
        m_pDialog->handleGameAction(std::make_shared<zarno::input::TGameActionOpenSocialDialog>(PageIndex));
    }

    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    std::shared_ptr<zarno::gamewindow::TContextMenuController> m_pMenu
        = std::make_shared<zarno::gamewindow::TContextMenuController>();
    std::shared_ptr<TFriendsTestSession> m_pSession = std::make_shared<TFriendsTestSession>();
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremium
        = std::make_shared<zarno::game::TPremiumTimeStorage>(std::make_shared<testsupport::TManualClock>());
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    // Declared last because it takes the engine and the window's content item; members are
    // destroyed in reverse order, so it also goes before them.
    std::shared_ptr<zarno::gamewindow::TSocialDialogController> m_pDialog
        = std::make_shared<zarno::gamewindow::TSocialDialogController>(&m_Engine, m_Window.contentItem(), nullptr);
};

} // namespace socialtest
