/*
 * Builds small QML documents around a name that contains markup and checks which text format the
 * components give it. Both tests create an object, collect the textFormat of each text item below
 * it that holds exactly that name, and compare the result with the expected format. The formats
 * are read from properties, so no window is shown and nothing is rendered.
 */
#include "QmlDocumentFixture.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickItem>

#include <memory>
#include <vector>

namespace {

// A name from outside with a tag and a picture in it.
const QString Name = QStringLiteral("Mira<b>a</b><img src=\"image://none/1\">");

// The values of Text.PlainText and Text.RichText.
constexpr int Plain = 0;
// Text's default format, AutoText, has the value 2, so a component that leaves the format unset
// matches neither constant and fails.
constexpr int Rich = 1;

// The formats of the texts below Root that draw Words.
std::vector<int> formatsShowing(const QObject* pRoot, const QString& Words)
{
    std::vector<int> Formats;
    for (const QQuickItem* pItem : pRoot->findChildren<QQuickItem*>()) {
        // The text property returns the string as it was set, tags included, whatever the format,
        // so the same comparison finds plain and rich texts.
        if (pItem->inherits("QQuickText") && pItem->property("text").toString() == Words) {
            Formats.push_back(pItem->property("textFormat").toInt());
        }
    }
    return Formats;
}

// Every house component that shows words shows a name as written; a view that wants rich text says so.
TEST(HouseTextFormats, TheHouseComponentsShowANameAsWrittenUnlessTheViewAsksForRichText)
{
    qmlcomponentstest::registerModuleOnce();
    qmlcomponentstest::TQmlDocumentFixture Documents;
    const struct
    {
        const char* component;
        const char* document;
        int format;
    } Cases[] = {
        { "text", "ZarnoText { text: name }", Plain },
        { "text that asks for rich text", "ZarnoText { textFormat: Text.RichText; text: name }", Rich },
        { "button", "ZarnoButton { text: name }", Plain },
        { "radio button", "ZarnoRadioButton { text: name }", Plain },
        { "check box", "ZarnoCheckBox { text: name }", Plain },
        { "dialog's caption", "ZarnoDialog { caption: name }", Plain },
        { "framed box's caption", "ZarnoDialogFrameWithCaption { width: 200; height: 100; caption: name }", Plain },
        { "sidebar widget's caption", "ZarnoSidebarWidget { width: 200; caption: name }", Plain },
        { "combo box's label", "ZarnoComboBox { text: name; model: [] }", Plain },
    };
    for (const auto& Case : Cases) {
        // The name holds double quotes, so the QML literal around it uses single quotes. Both
        // placeholders are filled in one call, so nothing inside the name is taken for a
        // placeholder.
        const QString Document = QStringLiteral("import QtQuick 2.15\nimport com.halvorn.qmlcomponents 1.0\n"
                                                "Item { property string name: '%1'\n%2\n}")
                                     .arg(Name, QLatin1String(Case.document));
        const std::unique_ptr<QObject> pRoot(Documents.createObject(Document));
        ASSERT_NE(pRoot, nullptr) << Case.component << ": " << qPrintable(Documents.m_LastError);
        const std::vector<int> Formats = formatsShowing(pRoot.get(), Name);
        // With no match the loop below would check nothing and the case would pass.
        ASSERT_FALSE(Formats.empty()) << "no text of the " << Case.component << " shows the name";
        for (const int Format : Formats) {
            EXPECT_EQ(Format, Case.format) << Case.component;
        }
    }
}

TEST(HouseTextFormats, TheTooltipIsPlainTextUnlessItsOwnerAsksForRichText)
{
    qmlcomponentstest::registerModuleOnce();
    qmlcomponentstest::TQmlDocumentFixture Documents;
    QQmlComponent Template(&Documents.m_Engine, QUrl(QStringLiteral("qrc:/qmlcomponents/TooltipTemplate.qml")));
    // One loaded component serves both rounds; each tooltip gets its flag as an initial property,
    // before its creation completes.
    for (const auto& [UseRichText, Format] : { std::pair { false, Plain }, std::pair { true, Rich } }) {
        const std::unique_ptr<QObject> pTooltip(
            Template.createWithInitialProperties({ { QStringLiteral("text"), Name }, { "useRichText", UseRichText } }));
        ASSERT_NE(pTooltip, nullptr) << qPrintable(Template.errorString());
        const std::vector<int> Formats = formatsShowing(pTooltip.get(), Name);
        // Stops the test before front() could read an empty vector.
        ASSERT_EQ(Formats.size(), 1u);
        EXPECT_EQ(Formats.front(), Format) << "useRichText " << UseRichText;
    }
}

} // namespace
