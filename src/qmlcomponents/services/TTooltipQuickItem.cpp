/*
 * Holds the text, the width limit and the rich-text flag of a tooltip and hands them as properties
 * to the item that draws it. The template is loaded once, in componentComplete, and becomes the
 * delegate of the base class. From then on beforeTooltipShow triggers a copy of all three values
 * onto m_pTooltipItem, and each setter also writes its own value through while that item exists.
 */
#include "qmlcomponents/services/TTooltipQuickItem.h"

#include "qmlcomponents/QmlComponentsLogging.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <exception>
#include <stdexcept>

namespace zarno::qmlcomponents {

namespace {

const QString TooltipTemplateDocument = QStringLiteral("qrc:/qmlcomponents/TooltipTemplate.qml");

} // namespace

TTooltipQuickItem::TTooltipQuickItem(QQuickItem* pParent)
    : TTooltipAreaQuickItem(pParent)
{
    // The text starts empty and setText returns early for an equal text, so without this an item
    // whose text is never set would keep the base's false and could show an empty tooltip.
    m_NoContent = true;
}

TTooltipQuickItem::~TTooltipQuickItem() = default;

void TTooltipQuickItem::setText(const QString& Text)
{
    if (Text == m_Text) {
        return;
    }
    m_Text = Text;
    // Without an item the value just waits in the member; onBeforeTooltipShow delivers it later.
    if (m_pTooltipItem != nullptr) {
        m_pTooltipItem->setProperty("text", Text);
    }
    // Set before the signal, so a textChanged handler already finds the flag matching the new
    // text.
    m_NoContent = Text.isEmpty();
    Q_EMIT textChanged();
}

void TTooltipQuickItem::setMaxWidth(int MaxWidth)
{
    if (MaxWidth != m_MaxWidth) {
        m_MaxWidth = MaxWidth;
        if (m_pTooltipItem != nullptr) {
            m_pTooltipItem->setProperty("tooltipMaxWidth", MaxWidth);
        }
        Q_EMIT maxWidthChanged();
    }
}

void TTooltipQuickItem::setUseRichText(bool UseRichText)
{
    if (UseRichText != m_UseRichText) {
        m_UseRichText = UseRichText;
        if (m_pTooltipItem != nullptr) {
            m_pTooltipItem->setProperty("useRichText", UseRichText);
        }
        Q_EMIT useRichTextChanged();
    }
}

void TTooltipQuickItem::componentComplete()
{
    TTooltipAreaQuickItem::componentComplete();
    // The QML engine calls this; nothing thrown may pass back into it. A tooltip without its template stays
    // idle.
    try {
        loadTemplateOfTooltip();
    } catch (const std::exception& Error) {
        qCCritical(lcQmlComponents) << "Tooltip template failed:" << Error.what();
    }
}

void TTooltipQuickItem::onBeforeTooltipShow()
{
    if (m_pTooltipItem != nullptr) {
        m_pTooltipItem->setProperty("text", m_Text);
        m_pTooltipItem->setProperty("tooltipMaxWidth", m_MaxWidth);
        m_pTooltipItem->setProperty("useRichText", m_UseRichText);
    }
}

void TTooltipQuickItem::loadTemplateOfTooltip()
{
    // A second pass would build another template and connect the slot again, which would then run
    // twice for each show.
    if (m_pTemplate != nullptr) {
        return;
    }
    QQmlEngine* pEngine = qmlEngine(this);
    if (pEngine == nullptr) {
        throw std::runtime_error("a tooltip made outside a QML engine has no template");
    }
    auto* pTemplate = new QQmlComponent(pEngine, QUrl(TooltipTemplateDocument), this);
    // The pointer stays local until this check, so a failed template never reaches m_pTemplate or
    // the delegate. The error text is copied first because it comes from the object about to be
    // deleted.
    if (pTemplate->isError()) {
        const QString Error = pTemplate->errorString();
        delete pTemplate;
        throw std::runtime_error(Error.toStdString());
    }
    m_pTemplate = pTemplate;
    setDelegate(m_pTemplate);
    connect(this, &TManualTooltipAreaQuickItem::beforeTooltipShow, this, &TTooltipQuickItem::onBeforeTooltipShow);
}

} // namespace zarno::qmlcomponents
