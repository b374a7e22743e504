#include "renderer/TSpriteTexture.h"
#include "sprites/TQtTextureAtlasTextureCreator.h"

#include <QQuickWindow>
#include <QSGTexture>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using zarno::renderer::TSpriteTexture;
using zarno::sprites::TQtTextureAtlasTextureCreator;

TEST(SpriteTextures, AreMadeOnTheShownWindowAndPlacedByTheirScale)
{
    // The scene graph renders on this thread, so textures can be made here.
    qputenv("QSG_RENDER_LOOP", "basic");
    QQuickWindow Window;
    Window.resize(64, 64);
    QSignalSpy Initialized(&Window, &QQuickWindow::sceneGraphInitialized);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    ASSERT_TRUE(Initialized.count() > 0 || Initialized.wait(5000));

    QImage Image(40, 20, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::red);
    const TQtTextureAtlasTextureCreator Creator(&Window);
    const std::shared_ptr<QSGTexture> pAtlas = Creator.createTextureFromImage(Image);
    const std::shared_ptr<QSGTexture> pOwn = Creator.createNonAtlasTextureFromImage(Image);
    ASSERT_TRUE(pAtlas);
    ASSERT_TRUE(pOwn);
    EXPECT_EQ(pOwn->textureSize(), QSize(40, 20));
    EXPECT_FALSE(pOwn->isAtlasTexture());

    const TSpriteTexture Texture(pOwn, QPoint(5, 7), 2.0);
    EXPECT_EQ(Texture.imageRect(), QRect(5, 7, 40, 20));
    EXPECT_EQ(Texture.drawRect(), QRect(3, 4, 20, 10)) << "qRound(2.5) and qRound(3.5) round away from zero";
    EXPECT_FALSE(Texture.temporary);

    EXPECT_FALSE(TQtTextureAtlasTextureCreator(nullptr).createTextureFromImage(Image));
}

} // namespace
