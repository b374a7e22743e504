/*
 * Checks the module's types, singletons and helper services as a QML document sees them, mostly by
 * evaluating one expression and comparing the value that comes back. Documents expected to fail
 * are judged by their error text instead. Several tests reach past the engine to state shared by
 * the whole process, namely the sound helper, the tutorial marker counter, the clipboard and the
 * active renderer, so they compare with the C++ side, start a new process or restore what they
 * change.
 */
#include "QmlDocumentFixture.h"
#include "config/QtRenderer.h"
#include "gameactions/tutorial/TutorialMarkerIDCounter.h"
#include "qmlcomponents/services/TSoundHelperService.h"
#include "qmlcomponents/services/TTextHelperQmlService.h"
#include "support/TScopedActiveRenderer.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

class RegistrationTest : public ::testing::Test
{
protected:
    // Registration has to precede the first import of the module; doing it per suite is enough, as
    // it lasts for the whole process.
    static void SetUpTestSuite() { qmlcomponentstest::registerModuleOnce(); }

    // The value of the root's property "value" of a document importing the module.
    QVariant valueOfDocument(const QString& Expression)
    {
        // The root dies on return, and the caller keeps only the QVariant. That suits numbers,
        // strings, lists and maps; tests that look at objects hold their own root instead.
        std::unique_ptr<QObject> pRoot(m_Documents.createObject(
            "import QtQml 2.2\nimport com.halvorn.qmlcomponents 1.0\nQtObject { property var value: " + Expression
            + " }\n"));
        // Not an ASSERT, since Google Test's fatal assertions need a function returning void. The
        // failure is recorded, and the next line returns an invalid QVariant, which reads as 0,
        // false or empty.
        EXPECT_NE(pRoot, nullptr) << m_Documents.m_LastError.toStdString();
        return pRoot != nullptr ? pRoot->property("value") : QVariant();
    }

    // The reverse of valueOfDocument: loading must fail, and a root that does get created counts
    // as a test failure. Import can be replaced to try another module version.
    QString errorOfDocument(const QString& Body, const QString& Import = "com.halvorn.qmlcomponents 1.0")
    {
        std::unique_ptr<QObject> pRoot(
            m_Documents.createObject("import QtQuick 2.5\nimport " + Import + "\nItem { " + Body + " }\n"));
        EXPECT_EQ(pRoot, nullptr);
        return m_Documents.m_LastError;
    }

    qmlcomponentstest::TQmlDocumentFixture m_Documents;
};

TEST_F(RegistrationTest, EnumerationTypesCannotBeCreatedButTheirValuesRead)
{
    struct Case
    {
        const char* expression;
        int value;
    };
    // No row expects 0, the number a failed document would give, so a broken expression cannot
    // pass by accident. BottomRight is read both through EGemAffinity and directly from
    // ZarnoEnums, and both must give 3.
    const std::vector<Case> Cases = {
        { "ZarnoEnums.QTL0", 14 },
        { "ZarnoEnums.QBR0", 21 },
        { "ZarnoEnums.HouseActionNone", -1 },
        { "ZarnoEnums.EGemAffinity.BottomRight", 3 },
        { "ZarnoEnums.BottomRight", 3 },
        { "ZarnoEnums.PreferChat", 1 },
        { "MessageDialogController.MARKDOWN_TEXT", 3 },
        { "ObjectAppearanceInstance.WATER", 1 },
        { "OutfitAppearanceInstance.SOUTH", 2 },
        { "SoundHelper.BUTTON_PRESS", 2774 },
        { "OutfitsMountsSummonSkinsModel.Store", 2 },
    };
    for (const Case& Row : Cases) {
        EXPECT_EQ(valueOfDocument(Row.expression).toInt(), Row.value) << Row.expression;
    }

    // Two wordings of refusal exist in the module, and checking the text tells a deliberate
    // refusal from an unknown type name.
    EXPECT_TRUE(errorOfDocument("ZarnoEnums {}").contains("can not instantiate ZarnoEnums in qml"));
    EXPECT_TRUE(errorOfDocument("AppearanceInstance {}").contains("can not instantiate AppearanceInstance in qml"));
    EXPECT_TRUE(errorOfDocument("MessageDialogController {}").contains("Only exported for enum values"));
    EXPECT_TRUE(errorOfDocument("OutfitsMountsSummonSkinsModel {}").contains("Only exported for enum values"));
}

TEST_F(RegistrationTest, OnlyVersionOneIsRegistered)
{
    // The body is empty, so the import is the only thing that can fail.
    EXPECT_FALSE(errorOfDocument("", "com.halvorn.qmlcomponents 2.0").isEmpty());
}

TEST_F(RegistrationTest, CreatableValueTypesStartAsDescribed)
{
    // The properties are gathered in one array so that a single list comparison covers them. The
    // look direction of 2 equals OutfitAppearanceInstance.SOUTH.
    std::unique_ptr<QObject> pRoot(m_Documents.createObject(
        "import QtQml 2.2\nimport com.halvorn.qmlcomponents 1.0\n"
        "QtObject { property var outfit: OutfitAppearanceInstance {}\n"
        " property var value: [outfit.lookDirection, outfit.movementSpeedInMillisecondsPerField,"
        " outfit.headColor.hsvValue, outfit.moving, outfit.mounted] }\n"));
    ASSERT_NE(pRoot, nullptr) << m_Documents.m_LastError.toStdString();
    EXPECT_EQ(pRoot->property("value").toList(), QVariantList({ 2, 1000, 1.0, false, false }));
    // An index of 200 comes back as 133, while the 2 given as second argument in the next check is
    // kept as the torso index.
    EXPECT_EQ(valueOfDocument("ZarnoObjects.createOutfitColor(200).headColorIndex").toInt(), 133);
    EXPECT_EQ(valueOfDocument("ZarnoObjects.createOutfitColor(1, 2).torsoColorIndex").toInt(), 2);
    // The second coordinate leaves out its third argument, and the distance is still the square
    // root of 3*3 + 4*4, which is 5.
    EXPECT_EQ(valueOfDocument("ZarnoObjects.worldMapCoordinate(0, 0, 7).distanceTo("
                              "ZarnoObjects.worldMapCoordinate(3, 4))")
                  .toInt(),
        5);
    EXPECT_EQ(valueOfDocument("ZarnoObjects.outfitPreset().isObjectOutfit").toBool(), false);
}

TEST_F(RegistrationTest, EngineSingletonsAreSharedWithinTheEngine)
{
    std::unique_ptr<QObject> pRoot(
        m_Documents.createObject("import QtQml 2.2\nimport com.halvorn.qmlcomponents 1.0\n"
                                 "QtObject { property var first: TextHelper; property var second: TextHelper;"
                                 " property var sound: SoundHelper; property string grouped: "
                                 "TextHelper.formatNumberWithThousandSeparators(9999) }\n"));
    ASSERT_NE(pRoot, nullptr) << m_Documents.m_LastError.toStdString();
    // Both properties name the same singleton in one engine, so the pointers must be equal; the
    // cast that follows makes sure it is the expected C++ service and not some other object.
    EXPECT_EQ(pRoot->property("first").value<QObject*>(), pRoot->property("second").value<QObject*>());
    EXPECT_NE(qobject_cast<zarno::qmlcomponents::TTextHelperQmlService*>(pRoot->property("first").value<QObject*>()),
        nullptr);
    EXPECT_EQ(pRoot->property("grouped").toString(), "9,999");
    // The sound helper is the one instance that C++ code gets too, not an object made for this
    // engine.
    EXPECT_EQ(pRoot->property("sound").value<QObject*>(), zarno::qmlcomponents::TSoundHelperService::instance().get());
}

TEST_F(RegistrationTest, SoundHelperOutlivesTheEngine)
{
    // A QPointer turns null when its object is deleted. The inner block destroys the root and then
    // the engine, so a pointer still set afterwards shows that the engine did not take ownership
    // of the helper.
    QPointer<QObject> pSound;
    {
        qmlcomponentstest::TQmlDocumentFixture Documents;
        std::unique_ptr<QObject> pRoot(Documents.createObject(
            "import QtQml 2.2\nimport com.halvorn.qmlcomponents 1.0\nQtObject { property var sound: SoundHelper }\n"));
        ASSERT_NE(pRoot, nullptr);
        pSound = pRoot->property("sound").value<QObject*>();
    }
    EXPECT_FALSE(pSound.isNull());
    EXPECT_EQ(pSound.data(), zarno::qmlcomponents::TSoundHelperService::instance().get());
}

// A run of its own (a process started afresh, which runs this test alone up to the check) takes 1 first. The
// process ends at once with its answer: what its documents leave for the end of a run is no business of the check
// (and under the leak checker would change its exit code).
TEST_F(RegistrationTest, TutorialMarkerNumbersStartAtOne)
{
    // The flag holds for the whole program, so it is saved here and put back below. EXPECT_EXIT
    // does not leave the test on failure, so the restore is reached either way.
    const std::string Style = ::testing::GTEST_FLAG(death_test_style);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    // The statement runs only in the child process. There the counter is untouched, and in this
    // process it does not move.
    EXPECT_EXIT(std::_Exit(valueOfDocument("TutorialHelper.nextUniqueTutorialMarkerID()").toInt() == 1 ? 0 : 1),
        ::testing::ExitedWithCode(0), "");
    ::testing::GTEST_FLAG(death_test_style) = Style;
}

// The helper draws from the run's one marker counter, which other tests of the program draw from too: its numbers
// follow the counter's last.
TEST_F(RegistrationTest, TutorialMarkerNumbersComeFromTheRunsOneCounter)
{
    // With Last at 7, the document must give 8 and 9 and the C++ call after it 10. The document
    // asks for both in one expression, so nothing else draws a number in between.
    const int Last = zarno::input::nextUniqueTutorialMarkerID();
    EXPECT_EQ(
        valueOfDocument("[TutorialHelper.nextUniqueTutorialMarkerID(), TutorialHelper.nextUniqueTutorialMarkerID()]")
            .toList(),
        QVariantList({ Last + 1, Last + 2 }));
    EXPECT_EQ(zarno::input::nextUniqueTutorialMarkerID(), Last + 3);
    // Compared inside QML, where undefined can be told from null or an empty object by ===.
    EXPECT_TRUE(valueOfDocument("TutorialHelper.findSpellInfoForSpell('no such spell') === undefined").toBool());
}

TEST_F(RegistrationTest, ClipboardHelperReadsGarbageAsAnEmptyObjectAndAnnouncesChanges)
{
    EXPECT_EQ(valueOfDocument("ClipboardHelper.convertBase64StringAsJsonObject('')").toMap(), QVariantMap());
    EXPECT_EQ(valueOfDocument("ClipboardHelper.convertBase64StringAsJsonObject('bm90IGNib3I')").toMap(), QVariantMap());
    // Encodes an object and decodes it again, so the test depends on the round trip and not on the
    // exact encoded text.
    EXPECT_EQ(valueOfDocument("ClipboardHelper.convertBase64StringAsJsonObject("
                              "ClipboardHelper.convertJsonObjectToBase64String({head: 3}))")
                  .toMap(),
        QVariantMap({ { "head", 3 } }));

    std::unique_ptr<QObject> pRoot(m_Documents.createObject(
        "import QtQml 2.2\nimport com.halvorn.qmlcomponents 1.0\n"
        "QtObject { property int changes: 0; property var connection: Connections {"
        " target: ClipboardHelper; function onNewClipboardTextAvailable() { changes += 1 } } }\n"));
    ASSERT_NE(pRoot, nullptr) << m_Documents.m_LastError.toStdString();
    // The count is read right after the two calls without running the event loop, so each change
    // has to be announced within setText. The root must stay alive until then, as it owns the
    // connection.
    QGuiApplication::clipboard()->setText("first");
    QGuiApplication::clipboard()->setText("second");
    EXPECT_EQ(pRoot->property("changes").toInt(), 2);
}

TEST_F(RegistrationTest, GlobalConstantsTellTheSoftwareRendererOnly)
{
    for (const auto Renderer : { zarno::config::EQtRenderer::SoftwareSceneGraph,
             zarno::config::EQtRenderer::DesktopOpenGL, zarno::config::EQtRenderer::SoftwareOpenGL }) {
        // Set before the engine is created and undone at the end of each pass, after the engine is
        // gone, so the document sees this renderer throughout.
        const testsupport::TScopedActiveRenderer Chosen(Renderer);
        qmlcomponentstest::TQmlDocumentFixture Documents; // a new engine reads the value afresh
        std::unique_ptr<QObject> pRoot(
            Documents.createObject("import QtQml 2.2\nimport com.halvorn.qmlcomponents 1.0\n"
                                   "QtObject { property var value: GlobalConstants.isSoftwareRenderer }\n"));
        ASSERT_NE(pRoot, nullptr) << Documents.m_LastError.toStdString();
        // True for SoftwareSceneGraph alone. SoftwareOpenGL gives false despite its name, as does
        // DesktopOpenGL.
        EXPECT_EQ(pRoot->property("value"), QVariant(Renderer == zarno::config::EQtRenderer::SoftwareSceneGraph))
            << static_cast<int>(Renderer);
    }
}

} // namespace
