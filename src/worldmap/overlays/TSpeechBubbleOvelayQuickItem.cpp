/*
 * Turns the text entries of a provider into placed bubbles on each update. Screen texts go to four
 * fixed bubbles chosen by kind, while anchored texts fill two pools that grow on demand and never
 * shrink. Each bubble first gets a wanted position; then all those not hidden are laid out
 * together and receive their final one. Updates do nothing until loadTemplate has succeeded and
 * both provider and camera are set, in either order.
 */
#include "worldmap/overlays/TSpeechBubbleOvelayQuickItem.h"

#include "chat/overlaytexts/TTextOverlayEntry.h"
#include "chat/overlaytexts/TTextOverlayRenderProvider.h"
#include "renderer/TWorldMapCamera.h"
#include "sessioninterface/IGameSession.h"
#include "worldmap/WorldMapLogging.h"
#include "worldmap/overlays/SpeechBubbleLayout.h"
#include "worldmap/overlays/TSpeechBubbleController.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>

#include <cmath>
#include <stdexcept>

namespace zarno::worldmap {

namespace {

const QUrl SpeechBubbleDocument(QStringLiteral("qrc:/qmlcomponents/SpeechBubbleTemplate.qml"));
constexpr qint32 BubbleFieldSize = 32;

int bubbleFloor(double Value)
{
    // Floor rather than a plain cast, which rounds towards zero: -0.5 becomes -1, not 0, so
    // bubbles do not shift by a pixel where they cross the left or top edge.
    return static_cast<int>(std::floor(Value));
}

} // namespace

TSpeechBubbleOvelayQuickItem::TSpeechBubbleOvelayQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

TSpeechBubbleOvelayQuickItem::~TSpeechBubbleOvelayQuickItem() = default;

void TSpeechBubbleOvelayQuickItem::loadTemplate()
{
    if (m_Loaded)
        return;
    // An item that was not created by a QML engine, or given a context of one, yields null here.
    QQmlEngine* pEngine = qmlEngine(this);
    if (!pEngine) {
        qCCritical(lcWorldMap) << "The speech bubble overlay has no QML engine";
        throw std::runtime_error("The speech bubble overlay has no QML engine");
    }
    auto* pTemplate = new QQmlComponent(pEngine, SpeechBubbleDocument, this);
    if (pTemplate->isError()) {
        // Copied out first because the component that holds the errors is deleted before they are
        // logged and thrown.
        const QString Errors = pTemplate->errorString();
        delete pTemplate;
        qCCritical(lcWorldMap).noquote() << "Speech bubble template could not be loaded:" << Errors;
        throw std::runtime_error(Errors.toStdString());
    }
    m_pTemplate = pTemplate;
    for (auto& pBubble : m_ScreenTextBubbles)
        pBubble = makeBubble();
    // Set last: when an earlier step throws, the flag stays false, updates stay off and
    // loadTemplate can be called again.
    m_Loaded = true;
}

void TSpeechBubbleOvelayQuickItem::setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pSession)
{
    if (!pSession) {
        setSources(nullptr, nullptr);
        return;
    }
    setSources(pSession->getTextOverlayRenderProvider(), pSession->getWorldMapCamera());
}

void TSpeechBubbleOvelayQuickItem::setSources(std::shared_ptr<zarno::chat::TTextOverlayRenderProvider> pProvider,
    std::shared_ptr<zarno::renderer::TWorldMapCamera> pCamera)
{
    m_pProvider = std::move(pProvider);
    m_pCamera = std::move(pCamera);
    // With either source missing, updateTextOverlays returns before it touches them, so the code
    // behind that check uses both without testing.
    m_Ready = m_pProvider && m_pCamera;
}

TSpeechBubbleController* TSpeechBubbleOvelayQuickItem::screenTextBubble(int Kind) const
{
    // The kind comes from the entry and is checked before it becomes an index. Before loadTemplate
    // the slots are empty, so a valid kind gives null as well.
    if (Kind < 0 || Kind >= ScreenTextCount)
        return nullptr;
    return m_ScreenTextBubbles[static_cast<std::size_t>(Kind)].get();
}

// Needs m_pTemplate. The QML item is created asynchronously and may arrive frames later, but the
// controller can be used at once.
std::unique_ptr<TSpeechBubbleController> TSpeechBubbleOvelayQuickItem::makeBubble()
{
    auto pIncubator = std::make_unique<QQmlIncubator>(QQmlIncubator::Asynchronous);
    m_pTemplate->create(*pIncubator);
    auto pBubble = std::make_unique<TSpeechBubbleController>(std::move(pIncubator), this);
    pBubble->setTextColor(Qt::white);
    pBubble->setStyleColor(Qt::black);
    // Applies to plain entries too, since applyEntry hands over escaped text with break tags.
    pBubble->setIsHtmlText(true);
    pBubble->setMaximumWidth(MaximumBubbleWidth);
    // A plain pointer is enough: the pools only grow, and a growing vector moves the unique_ptrs
    // but not the controllers they point to.
    m_AllBubbles.push_back(pBubble.get());
    return pBubble;
}

void TSpeechBubbleOvelayQuickItem::triggerUpdate()
{
    updateTextOverlays();
}

void TSpeechBubbleOvelayQuickItem::geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry)
{
    // The wanted positions of the screen texts and the layout area depend on width and height, so
    // a resize places everything again without waiting for the next trigger.
    QQuickItem::geometryChanged(NewGeometry, OldGeometry);
    if (m_Loaded)
        updateTextOverlays();
}

void TSpeechBubbleOvelayQuickItem::updateTextOverlays()
{
    if (!m_Ready || !m_Loaded)
        return;
    // Unlike the pools, screen texts are not hidden at the start of an update: a bubble without a
    // new entry keeps its text and its hidden flag.
    for (const auto& Entry : m_pProvider->changedScreenMessageEntries()) {
        if (auto* pBubble = screenTextBubble(Entry.kind))
            pBubble->applyEntry(Entry);
    }
    fillPool(m_RichTextPool, m_pProvider->anchoredRichTextEntries());
    fillPool(m_PlainTextPool, m_pProvider->speechBubbleEntries());
    placeScreenTexts();
    layoutBubbles();
}

void TSpeechBubbleOvelayQuickItem::fillPool(std::vector<std::unique_ptr<TSpeechBubbleController>>& Pool,
    const std::vector<zarno::chat::TTextOverlayEntry>& Entries)
{
    // Everything is hidden first and applyEntry shows again what is used. With 5 bubbles and 3
    // entries, bubbles 3 and 4 stay hidden and wait for reuse.
    for (auto& pBubble : Pool)
        pBubble->setHiddenThisFrame(true);
    while (Pool.size() < Entries.size())
        Pool.push_back(makeBubble());
    const QMatrix4x4 Matrix = m_pCamera->matrix();
    for (std::size_t Index = 0; Index < Entries.size(); ++Index) {
        const auto& Entry = Entries[Index];
        TSpeechBubbleController& Bubble = *Pool[Index];
        Bubble.applyEntry(Entry);
        const auto& Anchor = Entry.position;
        // Centred on the top of the speaker's field.
        const QPoint Point
            = Matrix.map(QPoint(Anchor.x + BubbleFieldSize * Anchor.z, Anchor.y + BubbleFieldSize * Anchor.z));
        const QSize Size = Bubble.calculatedSize();
        // The anchor point becomes the middle of the bubble's lower edge. For a point of (100, 50)
        // and a size of 81 x 20, x is floor(59.5) = 59 and y is 30.
        Bubble.setWantedPosition(
            QPoint(bubbleFloor(Point.x() - Size.width() / 2.0), bubbleFloor(Point.y() - Size.height())));
    }
}

// Relies on loadTemplate having filled all four slots. In an area of 800 x 600, a bubble of 200 x
// 40 gets x = 300, and y = 557, 260, 300 or 110 for kinds 0 to 3.
void TSpeechBubbleOvelayQuickItem::placeScreenTexts()
{
    const double W = width();
    const double H = height();
    for (int Kind = 0; Kind < ScreenTextCount; ++Kind) {
        TSpeechBubbleController& Bubble = *m_ScreenTextBubbles[static_cast<std::size_t>(Kind)];
        const double BubbleWidth = Bubble.calculatedSize().width();
        const double BubbleHeight = Bubble.calculatedSize().height();
        double Y = 0.0;
        switch (Kind) {
        case 0: // above the bottom edge
            Y = H - BubbleHeight - BottomMargin;
            break;
        case 1: // ending at the vertical centre
            Y = H / 2 - BubbleHeight;
            break;
        case 2: // starting at the vertical centre
            Y = H / 2;
            break;
        default: // ending at a quarter of the height
            Y = H / 4 - BubbleHeight;
            break;
        }
        Bubble.setWantedPosition(QPoint(bubbleFloor(W / 2 - BubbleWidth / 2), bubbleFloor(Y)));
    }
}

void TSpeechBubbleOvelayQuickItem::layoutBubbles()
{
    std::vector<TSpeechBubbleLayoutRecord> Records;
    for (std::size_t Index = 0; Index < m_AllBubbles.size(); ++Index) {
        TSpeechBubbleController& Bubble = *m_AllBubbles[Index];
        // Called for hidden bubbles as well, so that their items are ready by the time they are
        // shown.
        Bubble.takeItemWhenReady();
        // Hidden bubbles get no record and so cannot push visible ones aside.
        if (Bubble.isHiddenThisFrame()) {
            Bubble.setVisible(false);
            continue;
        }
        Records.push_back(TSpeechBubbleLayoutRecord {
            static_cast<qint32>(Index), QRectF(Bubble.wantedPosition(), Bubble.calculatedSize()) });
    }
    // Reads the wanted rectangles and leaves the final ones in the same records. The index in each
    // record leads back to its bubble, so the loop below does not depend on their order.
    layoutSpeechBubbles(TSpeechBubbleLayoutArea { width(), height() }, Records);
    for (const auto& Record : Records) {
        TSpeechBubbleController& Bubble = *m_AllBubbles[static_cast<std::size_t>(Record.index)];
        // Position before visibility, so that a returning bubble does not appear at its old place
        // first.
        Bubble.setPosition(QPoint(bubbleFloor(Record.rectangle.x()), bubbleFloor(Record.rectangle.y())));
        Bubble.setVisible(true);
    }
}

} // namespace zarno::worldmap
