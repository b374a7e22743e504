#include "QmlDocumentFixture.h"
#include "qmlcomponents/services/TTextHelperQmlService.h"
#include "shared/text/RichTextMarkup.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <memory>

namespace {

// A text from a server beside what it shows in Qt's automatic format and what it shows as plain text.
const char* const ShownTextsDocument = R"(
import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0
Item {
    property string serverText: ""
    Text { objectName: "automatic"; font.pixelSize: 13; text: TextHelper.plainTextAsRichText(parent.serverText) }
    Text { objectName: "typed"; font.pixelSize: 13; textFormat: Text.PlainText; text: parent.serverText }
}
)";

// An item's attached tooltip, as the sites with a server name fill it, beside the name as plain text in the
// tooltip's font.
const char* const AttachedTooltipDocument = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0
Item {
    id: root
    property string serverName: "<b>x</b> & <font size=40>y</font>"
    property bool tipShown: false
    readonly property Item shown: ToolTip.toolTip.contentItem
    ToolTip.text: TextHelper.plainTextAsRichText(serverName)
    ToolTip.visible: tipShown
    Text {
        objectName: "typed"
        textFormat: Text.PlainText
        font: root.ToolTip.toolTip.font
        text: root.serverName
    }
}
)";

QQuickItem* childItem(QObject* pRoot, const char* pName)
{
    return pRoot->findChild<QQuickItem*>(QString::fromLatin1(pName));
}

// Every view that tells plain from rich text itself takes the result as rich text and shows the text's own
// characters, line breaks included.
TEST(PlainTextAsRichText, ServerTextsShowAsTyped)
{
    struct TCase
    {
        const char* name;
        QString text;
        QString richText;
        int lines;
    };
    const TCase Cases[] = {
        { "a bold tag", "<b>Mira</b>", "<span>&lt;b&gt;Mira&lt;/b&gt;</span>", 1 },
        { "a remote picture", "<img src=http://example.org/a.png>Rat",
            "<span>&lt;img src=http://example.org/a.png&gt;Rat</span>", 1 },
        { "an escape stays an escape", "Fish &amp; Chips", "<span>Fish &amp;amp; Chips</span>", 1 },
        { "a lone comparison", "a < b", "<span>a &lt; b</span>", 1 },
        { "quotes", "\"Old\" Tom's", "<span>&quot;Old&quot; Tom's</span>", 1 },
        { "no markup at all", "Cave Rat", "<span>Cave Rat</span>", 1 },
        { "runs of spaces", "Old  Tom   Hill", "<span>Old &nbsp;Tom &nbsp;&nbsp;Hill</span>", 1 },
        { "spaces that start lines", " / Wander\n  Home", "<span>&nbsp;/ Wander<br>&nbsp;&nbsp;Home</span>", 2 },
        { "line breaks", "first\nsecond <u>\nthird", "<span>first<br>second &lt;u&gt;<br>third</span>", 3 },
    };
    qmlcomponentstest::registerModuleOnce();
    qmlcomponentstest::TQmlDocumentFixture Documents;
    std::unique_ptr<QObject> pRoot(Documents.createObject(QString::fromLatin1(ShownTextsDocument)));
    ASSERT_TRUE(pRoot) << Documents.m_LastError.toStdString();
    QQuickItem* pAutomatic = childItem(pRoot.get(), "automatic");
    QQuickItem* pTyped = childItem(pRoot.get(), "typed");
    ASSERT_TRUE(pAutomatic && pTyped);
    const zarno::qmlcomponents::TTextHelperQmlService Helper;
    for (const TCase& Case : Cases) {
        const QString Rich = zarno::shared::plainTextAsRichText(Case.text);
        EXPECT_EQ(Rich, Case.richText) << Case.name;
        EXPECT_EQ(Helper.plainTextAsRichText(Case.text), Case.richText) << Case.name;
        EXPECT_TRUE(Qt::mightBeRichText(Rich)) << Case.name;
        // A rich-text view (a tooltip template with rich text) shows the text itself.
        EXPECT_EQ(QTextDocumentFragment::fromHtml(Rich).toPlainText(), Case.text) << Case.name;

        // An automatic-format Text lays out the same characters as a plain one.
        pRoot->setProperty("serverText", Case.text);
        EXPECT_EQ(pAutomatic->property("text").toString(), Case.richText) << Case.name;
        EXPECT_EQ(pAutomatic->property("lineCount").toInt(), Case.lines) << Case.name;
        EXPECT_EQ(pTyped->property("lineCount").toInt(), Case.lines) << Case.name;
        EXPECT_DOUBLE_EQ(pAutomatic->implicitWidth(), pTyped->implicitWidth()) << Case.name;
    }
    // No text stays no text: an empty tooltip still does not show.
    EXPECT_EQ(zarno::shared::plainTextAsRichText(QString()), QString());
}

// The style's tooltip keeps its automatic format and shows a server name with markup as its characters.
TEST(PlainTextAsRichText, AnAttachedTooltipShowsTheNameAsTyped)
{
    qmlcomponentstest::registerModuleOnce();
    qmlcomponentstest::TQmlDocumentFixture Documents;
    QQuickWindow Window;
    std::unique_ptr<QObject> pRoot(Documents.createObject(QString::fromLatin1(AttachedTooltipDocument)));
    ASSERT_TRUE(pRoot) << Documents.m_LastError.toStdString();
    // The shared tooltip takes the text when it opens, and it opens only in a window.
    qobject_cast<QQuickItem*>(pRoot.get())->setParentItem(Window.contentItem());
    pRoot->setProperty("tipShown", true);
    auto* pShown = pRoot->property("shown").value<QQuickItem*>();
    QQuickItem* pTyped = childItem(pRoot.get(), "typed");
    ASSERT_TRUE(pShown && pTyped);
    // The value of Text.AutoText in QML.
    const int AutoText = 2;
    EXPECT_EQ(pShown->property("textFormat").toInt(), AutoText);
    EXPECT_EQ(pShown->property("text").toString(),
        QStringLiteral("<span>&lt;b&gt;x&lt;/b&gt; &amp; &lt;font size=40&gt;y&lt;/font&gt;</span>"));
    EXPECT_DOUBLE_EQ(pShown->implicitWidth(), pTyped->implicitWidth());
    EXPECT_DOUBLE_EQ(pShown->implicitHeight(), pTyped->implicitHeight());
}

} // namespace
