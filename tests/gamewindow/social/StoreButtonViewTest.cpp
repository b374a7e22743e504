#include "gamewindow/store/TStoreButtonController.h"
#include "qmlcomponents/ComponentCreation.h"
#include "shared/images/ImageStrips.h"
#include "support/TStagedViewTest.h"
#include "support/TSteppedAnimationDriver.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using zarno::gamewindow::TStoreButtonController;

// The store button's view over a real controller, its glow played on a stepped animation clock.
class StoreButtonViewTest : public testsupport::TStagedViewTest
{
protected:
    void SetUp() override
    {
        collectWarnings(m_Engine, m_Warnings);
        zarno::shared::registerImageProviders(m_Engine);
        m_pButton.reset(zarno::qmlcomponents::createQuickItemFromUrlWithProperties(
            QUrl(QStringLiteral("qrc:/qml/StoreButton.qml")), &m_Engine, m_Window.contentItem(), nullptr,
            QVariantMap { { QStringLiteral("storeButtonController"), QVariant::fromValue<QObject*>(&m_Controller) } }));
        ASSERT_NE(m_pButton, nullptr);
        m_pGlow = m_pButton->findChild<QQuickItem*>(QStringLiteral("storeButtonGlow"));
        ASSERT_NE(m_pGlow, nullptr);
    }
    void TearDown() override { EXPECT_TRUE(m_Warnings.isEmpty()) << qPrintable(m_Warnings.join('\n')); }

    // The glow's frame, -1 while it shows no picture.
    int frame() const
    {
        const QString Source = m_pGlow->property("source").toUrl().toString();
        if (!m_pGlow->isVisible() || Source.isEmpty()) {
            return -1;
        }
        const QString Prefix = QStringLiteral("image://store-button-animation/");
        EXPECT_TRUE(Source.startsWith(Prefix)) << qPrintable(Source);
        return Source.mid(Prefix.size()).toInt();
    }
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
    TStoreButtonController m_Controller;
    std::unique_ptr<QQuickItem> m_pButton;
    QQuickItem* m_pGlow = nullptr;
};

} // namespace

// Every frame shows for its whole time: soon after it begins and shortly before it ends it is the one shown.
TEST_F(StoreButtonViewTest, EveryFrameOfTheGlowShowsForItsOwnTime)
{
    EXPECT_EQ(frame(), -1);
    m_Controller.onStoreButtonIndicatorsChanged(true, false);
    ASSERT_TRUE(m_Controller.isHighlighted());

    // A sweep: frame 0 for 5000 ms, 1-3 for 50 ms each, 4-9 for 20 ms each, no picture for 50 ms (5320 ms).
    struct TSpan
    {
        qint64 begin;
        qint64 length;
        int frame;
    };
    std::vector<TSpan> Sweep { { 0, 5000, 0 } };
    for (int Frame = 1; Frame <= 9; ++Frame) {
        const TSpan& Previous = Sweep.back();
        Sweep.push_back({ Previous.begin + Previous.length, Frame <= 3 ? 50 : 20, Frame });
    }
    Sweep.push_back({ 5270, 50, -1 });
    constexpr qint64 SweepLength = 5320;
    constexpr qint64 CycleLength = 3 * SweepLength + 30000;

    // Three sweeps, then 30 s without a picture, then the next cycle's first sweep.
    for (const qint64 CycleStart : { qint64(0), CycleLength }) {
        for (int SweepIndex = 0; SweepIndex < (CycleStart == 0 ? 3 : 1); ++SweepIndex) {
            for (const TSpan& Span : Sweep) {
                const qint64 Begin = CycleStart + SweepIndex * SweepLength + Span.begin;
                // Inside the frame also when the animation starts a clock step late.
                for (const qint64 At : { Begin + std::min<qint64>(10, Span.length / 2), Begin + Span.length - 5 }) {
                    runTo(At);
                    EXPECT_EQ(frame(), Span.frame) << "at " << At << " ms";
                }
            }
        }
        if (CycleStart == 0) {
            for (const qint64 At : { 3 * SweepLength + 5, CycleLength - 5 }) {
                runTo(At);
                EXPECT_EQ(frame(), -1) << "at " << At << " ms";
            }
        }
    }

    // The light going out takes the glow with it at once.
    runTo(CycleLength + SweepLength + 2000);
    EXPECT_EQ(frame(), 0);
    m_Controller.onRequestOpenStoreDialog();
    ASSERT_FALSE(m_Controller.isHighlighted());
    EXPECT_EQ(frame(), -1);
}
