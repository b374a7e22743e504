/*
 * Implements the bench shared by the sidebar tests: a manager on plain placeholder items, widgets
 * that count their closings, and helpers to call QML functions and read rows. createManager has to
 * run first, since the other bench helpers go through m_pManager or the items it places. Manager
 * and widgets share one clock, which the tests advance by hand.
 */
#include "TSidebarTestBench.h"

#include "client/RegisterQmlTypes.h"

#include <QVariant>

#include <algorithm>

using zarno::gamewindow::TSidebarController;
using zarno::gamewindow::TSidebarID;
using zarno::gamewindow::TSidebarManager;

namespace {

const QUrl PlainWidgetDocument(QStringLiteral("qrc:/qmlcomponents/ZarnoSidebarWidget.qml"));
// What a minimized widget still shows; a whole height of 57 is 38 of content plus this.
constexpr int WidgetFrameHeight = 19;

} // namespace

QVariant callQml(QObject* pItem, const char* pFunction, const QVariantList& Arguments)
{
    QVariant Result;
    // Missing arguments become empty ones, which invokeMethod ignores. Q_ARG keeps only a pointer,
    // valid here because at() refers into the caller's list.
    const auto Argument = [&Arguments](int Index) {
        return Index < Arguments.size() ? Q_ARG(QVariant, Arguments.at(Index)) : QGenericArgument();
    };
    const bool Called = QMetaObject::invokeMethod(pItem, pFunction, Q_RETURN_ARG(QVariant, Result), Argument(0),
        Argument(1), Argument(2), Argument(3), Argument(4));
    EXPECT_TRUE(Called) << pFunction;
    return Result;
}

TTestSidebarWidget::TTestSidebarWidget(QQmlEngine* pEngine, QQuickItem* pGameWindowItem)
    : TSidebarWidgetControllerBase(PlainWidgetDocument, pGameWindowItem, pEngine)
{
    widgetQuickItem()->setProperty("widgetController", QVariant::fromValue(static_cast<QObject*>(this)));
}

// Detaching the item takes the widget out of heightsIn, and the sidebar id is reset before the
// base class handles the close.
void TTestSidebarWidget::onRequestClose()
{
    ++Closes;
    if (widgetQuickItem() != nullptr) {
        widgetQuickItem()->setParentItem(nullptr);
    }
    resetSidebarId();
    TSidebarWidgetControllerBase::onRequestClose();
}

int TTestSidebarWidget::height() const
{
    return itemInt("height");
}

int TTestSidebarWidget::itemInt(const char* pName) const
{
    return widgetQuickItem()->property(pName).toInt();
}

bool TTestSidebarWidget::isShownIn(const TSidebarController& Sidebar) const
{
    return widgetQuickItem()->parentItem() == Sidebar.lowerPane();
}

void TTestSidebarWidget::setInitialHeight(int Height)
{
    setInitialContentHeight(Height - WidgetFrameHeight);
}

void SidebarBench::SetUpTestSuite()
{
    zarno::qmlcomponents::registerQmlTypes();
}

void SidebarBench::createManager(int RightHeight, int LeftHeight)
{
    for (QQuickItem* pItem :
        { &m_RightPlaceholder, &m_RightManagerItem, &m_LeftPlaceholder, &m_LeftManagerItem, &m_GameWindowItem }) {
        pItem->setParentItem(m_Window.contentItem());
    }
    // A dragged widget's face is moved below this item and has to be drawn above all its siblings.
    m_GameWindowItem.setZ(1000);
    m_RightPlaceholder.setHeight(RightHeight);
    m_LeftPlaceholder.setHeight(LeftHeight);
    m_pManager = std::make_unique<TSidebarManager>(
        &m_Engine, &m_RightPlaceholder, &m_RightManagerItem, &m_LeftPlaceholder, &m_LeftManagerItem);
    m_pManager->setClock(m_pClock);
}

TSidebarController& SidebarBench::sidebar(TSidebarID SidebarId) const
{
    return *m_pManager->sidebars().at(SidebarId);
}

TTestSidebarWidget& SidebarBench::createWidget()
{
    // Held by pointer, so references handed out earlier stay valid when the vector grows.
    m_Widgets.push_back(std::make_unique<TTestSidebarWidget>(&m_Engine, &m_GameWindowItem));
    m_Widgets.back()->setClock(m_pClock);
    return *m_Widgets.back();
}

TTestSidebarWidget& SidebarBench::addWidget(TSidebarID SidebarId, int Height)
{
    TTestSidebarWidget& Widget = createWidget();
    // Set before the widget enters, because the sidebar fits it on entry.
    Widget.setInitialHeight(Height);
    m_pManager->addWidget(SidebarId, &Widget);
    return Widget;
}

std::vector<int> SidebarBench::heightsIn(TSidebarID SidebarId) const
{
    std::vector<std::pair<int, int>> Rows;
    for (const std::unique_ptr<TTestSidebarWidget>& pWidget : m_Widgets) {
        if (pWidget->isShownIn(sidebar(SidebarId))) {
            Rows.emplace_back(pWidget->identifier(), pWidget->height());
        }
    }
    // Creation order is not row order after a move: identifiers 3 and 2 with heights 150 and 80
    // give 80, 150.
    std::sort(Rows.begin(), Rows.end());
    std::vector<int> Heights;
    for (const auto& Row : Rows) {
        Heights.push_back(Row.second);
    }
    return Heights;
}
