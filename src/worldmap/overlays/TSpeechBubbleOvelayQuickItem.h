#pragma once

#include <QQuickItem>
#include <QtQml/qqml.h>

#include <array>
#include <memory>
#include <vector>

class QQmlComponent;

namespace zarno::chat {
class TTextOverlayRenderProvider;
struct TTextOverlayEntry;
} // namespace zarno::chat

namespace zarno::game {
class IGameSession;
}

namespace zarno::renderer {
class TWorldMapCamera;
}

namespace zarno::worldmap {

class TSpeechBubbleController;

// "SpeechBubbleOvelay": the four screen texts at fixed places and the speech bubbles above the speakers' fields,
// pushed apart where they overlap. Bubbles are pooled and reused from frame to frame.
class TSpeechBubbleOvelayQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    static constexpr int BottomMargin = 3;
    static constexpr int MaximumBubbleWidth = 288;
    static constexpr int ScreenTextCount = 4;

    explicit TSpeechBubbleOvelayQuickItem(QQuickItem* pParent = nullptr);
    ~TSpeechBubbleOvelayQuickItem() override;

    // Loads the bubble document with the item's engine and makes the four screen-text bubbles. Logs and throws
    // std::runtime_error with the component's errors when the document does not load; the overlay then stays idle.
    void loadTemplate();
    void setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pSession);
    void setSources(std::shared_ptr<zarno::chat::TTextOverlayRenderProvider> pProvider,
        std::shared_ptr<zarno::renderer::TWorldMapCamera> pCamera);
    bool isLoaded() const { return m_Loaded; }
    bool isReady() const { return m_Ready; }

    TSpeechBubbleController* screenTextBubble(int Kind) const;
    const std::vector<std::unique_ptr<TSpeechBubbleController>>& speechBubbles() const { return m_PlainTextPool; }
    const std::vector<std::unique_ptr<TSpeechBubbleController>>& richTextBubbles() const { return m_RichTextPool; }

public Q_SLOTS:
    void triggerUpdate();

protected:
    void geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry) override;

private Q_SLOTS:
    void updateTextOverlays();

private:
    std::unique_ptr<TSpeechBubbleController> makeBubble();
    void fillPool(std::vector<std::unique_ptr<TSpeechBubbleController>>& Pool,
        const std::vector<zarno::chat::TTextOverlayEntry>& Entries);
    void placeScreenTexts();
    void layoutBubbles();

    bool m_Ready = false;
    bool m_Loaded = false;
    std::shared_ptr<zarno::chat::TTextOverlayRenderProvider> m_pProvider;
    std::shared_ptr<zarno::renderer::TWorldMapCamera> m_pCamera;
    std::array<std::unique_ptr<TSpeechBubbleController>, ScreenTextCount> m_ScreenTextBubbles;
    QQmlComponent* m_pTemplate = nullptr;
    std::vector<std::unique_ptr<TSpeechBubbleController>> m_RichTextPool;
    std::vector<std::unique_ptr<TSpeechBubbleController>> m_PlainTextPool;
    // Every bubble in creation order, the screen texts first.
    std::vector<TSpeechBubbleController*> m_AllBubbles;
};

} // namespace zarno::worldmap

QML_DECLARE_TYPE(zarno::worldmap::TSpeechBubbleOvelayQuickItem)
