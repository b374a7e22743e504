#pragma once

#include "TCyclopediaTabTestSession.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTranslator>

#include <memory>

namespace cyclopediatabstest {

// A window and QML engine for the tabs' confirmation dialogs, the client's English texts, and a fresh session.
class TCyclopediaTabFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static QTranslator& english();

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<TCyclopediaTabTestSession> m_pSession = std::make_shared<TCyclopediaTabTestSession>();
};

} // namespace cyclopediatabstest
