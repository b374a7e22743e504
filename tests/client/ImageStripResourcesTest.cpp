#include "ClientStageDir.h"
#include "shared/images/ImageStrips.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QResource>

namespace {

// The strips the build paints into the graphics resource file: cell i of hue 36 * i, the spell strips a cell for each
// of the spell table's 162 icon numbers.
class ImageStripResourcesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc")));
    }
    static void TearDownTestSuite()
    {
        QResource::unregisterResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc"));
    }

    QImage request(const QString& Provider, const QString& Id, const QSize& Requested = QSize())
    {
        auto* pProvider = static_cast<QQuickImageProvider*>(m_Engine.imageProvider(Provider));
        EXPECT_NE(pProvider, nullptr) << Provider.toStdString();
        QSize Size;
        return pProvider == nullptr ? QImage() : pProvider->requestImage(Id, &Size, Requested);
    }

    QQmlEngine m_Engine;
};

TEST_F(ImageStripResourcesTest, EveryStripLoadsAndCellsAreAddressable)
{
    zarno::shared::registerImageProviders(m_Engine);
    EXPECT_EQ(zarno::shared::spellIconCount(), 162);

    const QImage Sixth = request("spell-icons-32x32", "5");
    EXPECT_EQ(Sixth.size(), QSize(32, 32));
    EXPECT_EQ(QColor(Sixth.pixel(16, 16)).hue(), 180);
    EXPECT_EQ(request("spell-icons-32x32", "162").pixel(0, 0), qRgb(255, 0, 0));

    // A path with no "/" after the colon.
    const QImage Skill = request("skills-icons", "2");
    EXPECT_EQ(Skill.size(), QSize(9, 9));
    EXPECT_EQ(QColor(Skill.pixel(4, 4)).hue(), 72);

    const QImage Store = request("store-button-animation", "1");
    EXPECT_EQ(Store.size(), QSize(106, 20));
    EXPECT_EQ(QColor(Store.pixel(50, 10)).hue(), 36);

    // The border provider reads a resource path given with a leading slash.
    const QImage Border = request("optimized1pixelborderimage", "/images/tiers-strip.png", QSize(200, 40));
    EXPECT_EQ(Border.size(), QSize(200, 40));
}

} // namespace
