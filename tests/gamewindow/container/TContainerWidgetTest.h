#pragma once

#include "TWidgetTestSession.h"

#include "ClientStageDir.h"
#include "client/RegisterQmlTypes.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gamewindow/shell/TContextMenuController.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QList>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QStringList>

namespace gamewindowtest {

// What the container folder's widget tests share: the pictures the client starts with, a window whose root item
// holds the widget, the engine's warnings in m_Warnings, and the mouse sent to the window as a player moves it.
class TContainerWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        zarno::qmlcomponents::registerQmlTypes();
        // The pictures the client starts with.
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc")));
    }
    static void TearDownTestSuite()
    {
        QResource::unregisterResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc"));
    }

    // The first step of a fixture's SetUp, before it makes its widget.
    void prepareWindow(TWidgetTestSession& Session)
    {
        QObject::connect(&m_Engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& Warnings) {
            for (const QQmlError& Warning : Warnings) {
                m_Warnings << Warning.toString();
            }
        });
        m_Root.setParentItem(m_Window.contentItem());
        Session.giveCharacterConfiguration();
    }
    // The process-wide controllers a test gives the widget are gone again, also when a failed assertion ends it early.
    void TearDown() override
    {
        zarno::gamewindow::TMouseCursorController::setInstance(nullptr);
        zarno::gamewindow::TContextMenuController::setInstance(nullptr);
    }

    void mouse(QEvent::Type Type, QPointF Point, Qt::MouseButton Button, Qt::MouseButtons Held,
        Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QMouseEvent Event(Type, Point, Point, m_Window.mapToGlobal(Point.toPoint()), Button, Held, Modifiers);
        QCoreApplication::sendEvent(&m_Window, &Event);
        QCoreApplication::sendPostedEvents();
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QQuickItem m_Root;
    QStringList m_Warnings;
};

} // namespace gamewindowtest
