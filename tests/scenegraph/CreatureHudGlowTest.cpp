#include "client/RegisterQmlTypes.h"
#include "support/scene/TSceneWindowHarness.h"

#include <QQuickItem>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

namespace {

using testsupport::TSceneWindowHarness;

// A fiendish monster's HUD with its name shown; the info object carries every property the document reads.
const QByteArray FiendishHudDocument = R"(
import QtQuick 2.8
Item {
    width: 128; height: 128
    QtObject {
        id: info
        property string name: "Grim Fiend"
        property bool showCreatureName: true
        property real healthPercent: 100
        property real manaPercent: 0
        property real manaShieldPercent: 0
        property bool showHealthBar: true
        property bool showManaBar: false
        property bool showManaShieldBar: false
        property color healthColor: "#00C000"
        property var horizontalCreatureIcons: []
        property var verticalCreatureIcons: []
        property QtObject creatureOtherIcons: null
        property real scaleFactor: 1
        property bool showBars: true
        property bool showArcs: false
        property bool isFiendishMonster: true
    }
    Loader {
        objectName: "hudLoader"
        x: 48; y: 48
        source: "qrc:/qmlcomponents/CreatureHUD.qml"
        onLoaded: item.creatureHUDInfo = info
    }
}
)";

} // namespace

// The glow around a fiendish monster's name is a shader effect: it is drawn under OpenGL and left out under the
// software scene graph, which cannot draw it.
TEST(CreatureHudGlow, OnlyAGraphicsApiWithShadersGetsTheGlow)
{
    static const bool Registered = [] {
        zarno::qmlcomponents::registerQmlTypes();
        return true;
    }();
    ASSERT_TRUE(Registered);
    TSceneWindowHarness Harness(nullptr, false);
    ASSERT_NE(Harness.load(FiendishHudDocument), nullptr);
    // A frame makes sure the items know their window's graphics interface.
    EXPECT_FALSE(Harness.grabFrame().isNull());

    auto* pGlow = Harness.find<QQuickItem>(QStringLiteral("fiendishGlow"));
    ASSERT_NE(pGlow, nullptr);
    const auto* pInterface = Harness.window().rendererInterface();
    ASSERT_NE(pInterface, nullptr);
    const bool Software = pInterface->graphicsApi() == QSGRendererInterface::Software;
    EXPECT_EQ(pGlow->property("active").toBool(), !Software);
    EXPECT_EQ(pGlow->property("item").value<QObject*>() != nullptr, !Software);
}
