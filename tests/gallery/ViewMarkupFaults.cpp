#include "ViewMarkupFaults.h"

#include "ViewItems.h"

#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

#include <memory>

namespace gallerytest {

namespace {

// The values of Text.textFormat and TextEdit.textFormat.
constexpr int PlainFormat = 0;
constexpr int AutomaticFormat = 2;

const QString TooltipTemplateUrl = QStringLiteral("qrc:/qmlcomponents/TooltipTemplate.qml");

// A picture's tag: what every planted name carries and no markup of the client's own does.
const QRegularExpression PictureTag(QStringLiteral("<img\\b"), QRegularExpression::CaseInsensitiveOption);
// A planted name's markup as plantedName writes it; a caption that capitalises words may have turned "src" into "Src".
const QRegularExpression PlantedMarkup(
    QStringLiteral("<b>[^<]*</b><img [^>]*>"), QRegularExpression::CaseInsensitiveOption);
// Markup that reads as words where it is not drawn: a tag of Qt's rich-text subset or an escape code.
const QRegularExpression MarkupWords(
    QStringLiteral("</?(a|b|i|u|s|br|p|div|span|font|table|tr|td|th|ul|ol|li|img|center|nobr|h[1-6]|hr|pre|sub|sup|"
                   "big|small|style|tt)\\b[^<>]*>|&(lt|gt|amp|quot|apos|nbsp|#[0-9]+|#x[0-9a-f]+);"),
    QRegularExpression::CaseInsensitiveOption);

bool drawsMarkupIn(int Format, const QString& Text)
{
    return Format == AutomaticFormat ? Qt::mightBeRichText(Text) : Format != PlainFormat;
}

// The format the tooltip template draws a tooltip in when it is not asked for rich text, read from the template
// itself once per engine; Qt's automatic format when it cannot be made.
int plainTooltipFormat(const QObject* pTooltip)
{
    static QHash<const QQmlEngine*, int> Formats;
    QQmlEngine* pEngine = qmlEngine(pTooltip);
    if (pEngine == nullptr) {
        return AutomaticFormat;
    }
    if (!Formats.contains(pEngine)) {
        QQmlComponent Template(pEngine, QUrl(TooltipTemplateUrl));
        const std::unique_ptr<QObject> pShown(Template.create());
        const QQuickItem* pLabel = nullptr;
        if (pShown != nullptr) {
            for (const QQuickItem* pItem : pShown->findChildren<QQuickItem*>()) {
                if (pItem->inherits("QQuickText")) {
                    pLabel = pItem;
                    break;
                }
            }
        }
        Formats.insert(pEngine, pLabel != nullptr ? pLabel->property("textFormat").toInt() : AutomaticFormat);
    }
    return Formats.value(pEngine);
}

QString quoted(const QString& Text)
{
    return Text.simplified().left(60);
}

// What a text or tooltip with these words in this format shows wrongly, added to Faults under the name Who.
void checkWords(const QString& Who, const QString& Words, int Format, std::vector<TViewFault>& Faults)
{
    if (drawsMarkupIn(Format, Words)) {
        if (Words.contains(PictureTag)) {
            Faults.push_back({ EViewFault::NameAsMarkup,
                QStringLiteral("%1 draws the name in \"%2\" as markup").arg(Who, quoted(Words)) });
        }
        return;
    }
    const QRegularExpressionMatch Markup = MarkupWords.match(QString(Words).remove(PlantedMarkup));
    if (Markup.hasMatch()) {
        Faults.push_back({ EViewFault::MarkupAsWords,
            QStringLiteral("%1 shows the markup %2 as words in \"%3\"").arg(Who, Markup.captured(), quoted(Words)) });
    }
}

// The format a house tooltip or the style's attached one draws its words in.
int tooltipFormat(const QObject* pTooltip)
{
    if (pTooltip->inherits("zarno::qmlcomponents::TTooltipQuickItem")) {
        return pTooltip->property("useRichText").toBool() ? Qt::RichText : plainTooltipFormat(pTooltip);
    }
    // The style's tooltip leaves Qt's automatic format.
    return AutomaticFormat;
}

bool isTooltip(const QObject* pObject)
{
    return pObject->inherits("zarno::qmlcomponents::TTooltipQuickItem") || pObject->inherits("QQuickToolTipAttached");
}

QString wordsIn(int Format, const QString& Text)
{
    return (drawsMarkupIn(Format, Text) ? QTextDocumentFragment::fromHtml(Text).toPlainText() : Text).simplified();
}

void checkTooltip(const QObject* pTooltip, const QQuickItem* pOwner, std::vector<TViewFault>& Faults)
{
    if (pOwner != nullptr && isTooltip(pTooltip)) {
        checkWords(QStringLiteral("the tooltip of ") + describe(pOwner), pTooltip->property("text").toString(),
            tooltipFormat(pTooltip), Faults);
    }
}

void walkMarkup(const QQuickItem* pItem, std::vector<TViewFault>& Faults)
{
    if (!pItem->isVisible()) {
        return;
    }
    // A field shows what is typed into it as written; only labels and editors have a format.
    if (pItem->inherits("QQuickText") || pItem->inherits("QQuickTextEdit")) {
        checkWords(describe(pItem), pItem->property("text").toString(), pItem->property("textFormat").toInt(), Faults);
    }
    // A tooltip item helps the item it stands in; an attached tooltip, the item it is attached to.
    checkTooltip(pItem, pItem->parentItem(), Faults);
    for (const QObject* pAttached : pItem->children()) {
        if (qobject_cast<const QQuickItem*>(pAttached) == nullptr) {
            checkTooltip(pAttached, pItem, Faults);
        }
    }
    for (const QQuickItem* pChild : pItem->childItems()) {
        walkMarkup(pChild, Faults);
    }
}

} // namespace

bool drawsMarkup(const QQuickItem* pText)
{
    return (pText->inherits("QQuickText") || pText->inherits("QQuickTextEdit"))
        && drawsMarkupIn(pText->property("textFormat").toInt(), pText->property("text").toString());
}

QString shownWords(const QQuickItem* pText)
{
    return wordsIn(pText->property("textFormat").toInt(), pText->property("text").toString());
}

QString tooltipWords(const QObject* pTooltip)
{
    return wordsIn(tooltipFormat(pTooltip), pTooltip->property("text").toString());
}

QString plantedName(const QString& Name, const QUrl& Picture)
{
    return QStringLiteral("%1<b>a</b><img src=\"%2\">").arg(Name, Picture.toString());
}

void findMarkupFaults(const QQuickItem* pRoot, std::vector<TViewFault>& Faults)
{
    walkMarkup(pRoot, Faults);
}

} // namespace gallerytest
