#pragma once

#include "gamewindow/sidebars/ESidebarPosition.h"
#include "gamewindow/sidebars/TSidebarController.h"
#include "gamewindow/sidebars/TSidebarManager.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <QVariant>
#include <QVariantList>

#include <memory>
#include <vector>

// Calls a function of a document (arguments as variants) and returns its result.
QVariant callQml(QObject* pItem, const char* pFunction, const QVariantList& Arguments = {});

// A widget with the plain widget document; closing takes it out of its sidebar at once, as the widgets manager's
// deletion of a closed widget would.
class TTestSidebarWidget : public zarno::gamewindow::TSidebarWidgetControllerBase
{
public:
    // A dragged widget is drawn on the game window item.
    TTestSidebarWidget(QQmlEngine* pEngine, QQuickItem* pGameWindowItem);

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession>) override { }
    void saveWidgetOptions() override { }
    void onWidgetOptionsChanged() override { }
    void onRequestClose() override;

    int height() const;
    int itemInt(const char* pName) const;
    bool isShownIn(const zarno::gamewindow::TSidebarController& Sidebar) const;
    // Gives the widget that height (content plus header and frame) and lets it grow no further by itself.
    void setInitialHeight(int Height);

    int Closes = 0;
};

// The game window's two sidebar columns as plain items of a given height, with a sidebar manager on them.
class SidebarBench : public ::testing::Test
{
protected:
    static void SetUpTestSuite();

    void createManager(int RightHeight = 600, int LeftHeight = 600);
    zarno::gamewindow::TSidebarController& sidebar(zarno::gamewindow::TSidebarID SidebarId) const;
    // A widget in that sidebar (at its end) with that height.
    TTestSidebarWidget& addWidget(zarno::gamewindow::TSidebarID SidebarId, int Height);
    TTestSidebarWidget& createWidget();
    std::vector<int> heightsIn(zarno::gamewindow::TSidebarID SidebarId) const;

    // The layout announcements and the widgets' resize delays run on it.
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QQuickItem m_RightPlaceholder;
    QQuickItem m_RightManagerItem;
    QQuickItem m_LeftPlaceholder;
    QQuickItem m_LeftManagerItem;
    // The game window's item above everything, on which a dragged widget is drawn.
    QQuickItem m_GameWindowItem;
    std::unique_ptr<zarno::gamewindow::TSidebarManager> m_pManager;
    std::vector<std::unique_ptr<TTestSidebarWidget>> m_Widgets;
};
