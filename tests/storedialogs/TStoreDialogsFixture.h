#pragma once

#include "support/TIdleGameSession.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace zarno::exaltation {
class TExaltationStorage;
}
namespace zarno::game {
class TPlayerData;
}
namespace zarno::gamewindow {
class TDialogStackController;
}
namespace zarno::prey {
class TPreyHuntingTaskStorage;
class TPreyStorage;
} // namespace zarno::prey
namespace zarno::store {
class TStoreProtocolMessageHandler;
class TStoreStorage;
} // namespace zarno::store

namespace storedialogstest {

// A session with the storages the store's views read, each the real class.
class TStoreTestSession : public testsupport::TIdleGameSession
{
public:
    TStoreTestSession();
    ~TStoreTestSession() override;

    std::shared_ptr<zarno::game::TPlayerData> getPlayerData() const override { return pPlayer; }
    std::shared_ptr<zarno::prey::TPreyStorage> getPreyStorage() const override { return pPrey; }
    std::shared_ptr<zarno::prey::TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const override
    {
        return pTasks;
    }
    std::shared_ptr<zarno::exaltation::TExaltationStorage> getExaltationStorage() const override { return pForge; }
    std::shared_ptr<zarno::store::TStoreStorage> getStoreStorage() const override { return pStore; }
    std::shared_ptr<zarno::store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const override
    {
        return pStoreHandler;
    }

    std::shared_ptr<zarno::game::TPlayerData> pPlayer;
    std::shared_ptr<zarno::prey::TPreyStorage> pPrey;
    std::shared_ptr<zarno::prey::TPreyHuntingTaskStorage> pTasks;
    std::shared_ptr<zarno::exaltation::TExaltationStorage> pForge;
    std::shared_ptr<zarno::store::TStoreStorage> pStore;
    // None unless a test puts one in.
    std::shared_ptr<zarno::store::TStoreProtocolMessageHandler> pStoreHandler;
};

// A window, the QML engine with the client's types and English texts, the dialog stack and a fresh session. QML
// warnings fail the test.
class TStoreDialogsFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static QTranslator& english();

    TStoreDialogsFixture();
    ~TStoreDialogsFixture() override;
    void TearDown() override;

    QQuickItem* placeholder() const { return m_Window.contentItem(); }
    // The first item below pRoot (list delegates included) with that object name; null for a null pRoot.
    static QQuickItem* findItem(QQuickItem* pRoot, const QString& Name);

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QStringList m_Warnings;
    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack;
    std::shared_ptr<TStoreTestSession> m_pSession = std::make_shared<TStoreTestSession>();
};

} // namespace storedialogstest
