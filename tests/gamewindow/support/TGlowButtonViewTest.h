#pragma once

#include "qmlcomponents/ComponentCreation.h"
#include "shared/images/ImageStrips.h"
#include "support/StoreButtonGlowFrame.h"
#include "support/TStagedViewTest.h"
#include "support/TSteppedAnimationDriver.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace gamewindowtest {

// A button's view over a real TController, its glow played on a stepped animation clock; the store's and the news'
// buttons light the same way.
template <typename TController>
class TGlowButtonViewTest : public testsupport::TStagedViewTest
{
protected:
    // Creates the button from Url with the controller set as ControllerProperty and finds its glow by GlowName.
    void showButton(const QString& Url, const QString& ControllerProperty, const QString& GlowName)
    {
        collectWarnings(m_Engine, m_Warnings);
        zarno::shared::registerImageProviders(m_Engine);
        m_pButton.reset(zarno::qmlcomponents::createQuickItemFromUrlWithProperties(QUrl(Url), &m_Engine,
            m_Window.contentItem(), nullptr,
            QVariantMap { { ControllerProperty, QVariant::fromValue<QObject*>(&m_Controller) } }));
        ASSERT_NE(m_pButton, nullptr);
        m_pGlow = m_pButton->findChild<QQuickItem*>(GlowName);
        ASSERT_NE(m_pGlow, nullptr);
    }
    void TearDown() override { EXPECT_TRUE(m_Warnings.isEmpty()) << qPrintable(m_Warnings.join('\n')); }

    // The glow's frame, -1 while it shows no picture.
    int frame() const { return testsupport::storeButtonGlowFrame(*m_pGlow); }
    // Moves the clock to Milliseconds after the light went on.
    void runTo(qint64 Milliseconds)
    {
        m_Clock.run(Milliseconds - m_Now, 5);
        m_Now = Milliseconds;
    }

    testsupport::TSteppedAnimationDriver m_Clock;
    qint64 m_Now = 0;
    QStringList m_Warnings;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    TController m_Controller;
    std::unique_ptr<QQuickItem> m_pButton;
    QQuickItem* m_pGlow = nullptr;
};

} // namespace gamewindowtest
