/*
 * Holds the state of one bubble and hands it to a QML item that is built in the background. Text
 * and text colour come in through applyEntry, the rest through the setters, and QML can write the
 * measured size back through calculatedSize. The item is fetched by polling, so takeItemWhenReady
 * has to be called again and again until the incubator has finished; until then the values simply
 * collect here.
 */
#include "worldmap/overlays/TSpeechBubbleController.h"

#include "chat/overlaytexts/SpeechBubbleDebugging.h"
#include "chat/overlaytexts/TTextOverlayEntry.h"
#include "worldmap/WorldMapLogging.h"
#include "worldmap/overlays/IncubatedItemRelease.h"

#include <QQmlEngine>
#include <QQmlError>
#include <QQmlIncubator>
#include <QQuickItem>

#include <algorithm>

namespace zarno::worldmap {

QString speechBubbleText(const QString& Text, bool IsRichText)
{
    QString Shown = IsRichText ? Text : Text.toHtmlEscaped();
    // The breaks go in after the escaping, which would otherwise turn the inserted tags into
    // visible text.
    Shown.replace(QLatin1Char('\n'), QStringLiteral("<br>\n"));
    return Shown;
}

TSpeechBubbleController::TSpeechBubbleController(std::unique_ptr<QQmlIncubator> pIncubator, QQuickItem* pOuterParent)
    : m_pIncubator(std::move(pIncubator))
    , m_pOuterParent(pOuterParent)
{
    // A unique_ptr on the C++ side owns the controller, so the QML engine's garbage collector must
    // not delete it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

TSpeechBubbleController::~TSpeechBubbleController()
{
    // Both are passed because the bubble may go before or after its item was taken over.
    releaseIncubatedItem(m_pIncubator.get(), m_pItem);
}

bool TSpeechBubbleController::showBoundingRect() const
{
    return zarno::chat::showSpeechBubbleBoundingRect();
}

void TSpeechBubbleController::setCalculatedSize(const QSize& Size)
{
    // Only the width is capped: with a maximum of 288, a size of 300 x 40 is stored as 288 x 40.
    // The maximum starts at 0, so it has to be set before a size comes in.
    const QSize Limited(std::min(Size.width(), m_MaximumWidth), Size.height());
    if (Limited == m_CalculatedSize)
        return;
    m_CalculatedSize = Limited;
    Q_EMIT sizeChanged();
}

void TSpeechBubbleController::setTextColor(const QColor& Color)
{
    if (Color == m_TextColor)
        return;
    m_TextColor = Color;
    Q_EMIT formatChanged();
}

void TSpeechBubbleController::setStyleColor(const QColor& Color)
{
    if (Color == m_StyleColor)
        return;
    m_StyleColor = Color;
    Q_EMIT formatChanged();
}

void TSpeechBubbleController::setIsHtmlText(bool IsHtmlText)
{
    if (IsHtmlText == m_IsHtmlText)
        return;
    m_IsHtmlText = IsHtmlText;
    Q_EMIT formatChanged();
}

void TSpeechBubbleController::setMaximumWidth(int MaximumWidth)
{
    if (MaximumWidth == m_MaximumWidth)
        return;
    m_MaximumWidth = MaximumWidth;
    Q_EMIT maximumWidthChanged();
}

void TSpeechBubbleController::setVisible(bool Visible)
{
    if (Visible == m_IsVisible)
        return;
    m_IsVisible = Visible;
    Q_EMIT visibleChanged();
}

void TSpeechBubbleController::setPosition(const QPoint& Position)
{
    if (Position == m_Position)
        return;
    m_Position = Position;
    Q_EMIT positionChanged();
}

void TSpeechBubbleController::applyEntry(const zarno::chat::TTextOverlayEntry& Entry)
{
    // A hidden entry leaves text and colour as they were and only sets the flag; isVisible changes
    // later, when the overlay lays out its bubbles.
    if (!Entry.visible) {
        m_HiddenThisFrame = true;
        return;
    }
    setTextColor(Entry.color);
    const QString Shown = speechBubbleText(Entry.text, Entry.isHtml);
    if (Shown != m_Text) {
        m_Text = Shown;
        Q_EMIT textChanged();
    }
    m_HiddenThisFrame = false;
}

void TSpeechBubbleController::takeItemWhenReady()
{
    if (m_pItem || !m_pIncubator)
        return;
    if (m_pIncubator->isReady()) {
        QObject* pObject = m_pIncubator->object();
        // Dropping a finished incubator does not delete its object, so pObject is without an owner
        // here and has to be deleted if it is no QQuickItem.
        m_pIncubator.reset();
        m_pItem = qobject_cast<QQuickItem*>(pObject);
        if (!m_pItem) {
            delete pObject;
            return;
        }
        // Set before the item gets its visual parent, so that it has its data when it enters the
        // scene.
        m_pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(this)));
        m_pItem->setParentItem(m_pOuterParent);
    } else if (m_pIncubator->isError()) {
        for (const QQmlError& Error : m_pIncubator->errors())
            qCCritical(lcWorldMap).noquote() << "Speech bubble could not be created:" << Error.toString();
        // Without the incubator the next call returns at once, so the errors are logged a single
        // time.
        m_pIncubator.reset();
    }
}

} // namespace zarno::worldmap
