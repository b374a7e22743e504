#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>

class QQmlIncubator;
class QQuickItem;

namespace zarno::chat {
struct TTextOverlayEntry;
}

namespace zarno::worldmap {

// One text bubble over the map: what its QML item shows and where. Every property announces only real changes.
// The item is hidden at once and deleted later when the controller goes.
class TSpeechBubbleController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY formatChanged)
    Q_PROPERTY(QColor styleColor READ styleColor NOTIFY formatChanged)
    Q_PROPERTY(bool isHtmlText READ isHtmlText NOTIFY formatChanged)
    Q_PROPERTY(bool showBoundingRect READ showBoundingRect CONSTANT)
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(int maximumWidth READ maximumWidth NOTIFY maximumWidthChanged)
    Q_PROPERTY(QPoint position READ position NOTIFY positionChanged)
    Q_PROPERTY(QSize calculatedSize READ calculatedSize WRITE setCalculatedSize NOTIFY sizeChanged)

public:
    TSpeechBubbleController(std::unique_ptr<QQmlIncubator> pIncubator, QQuickItem* pOuterParent);
    ~TSpeechBubbleController() override;

    QString text() const { return m_Text; }
    QColor textColor() const { return m_TextColor; }
    QColor styleColor() const { return m_StyleColor; }
    bool isHtmlText() const { return m_IsHtmlText; }
    bool showBoundingRect() const;
    bool isVisible() const { return m_IsVisible; }
    int maximumWidth() const { return m_MaximumWidth; }
    QPoint position() const { return m_Position; }
    QSize calculatedSize() const { return m_CalculatedSize; }
    // The measured size, no wider than the maximum width.
    void setCalculatedSize(const QSize& Size);

    void setTextColor(const QColor& Color);
    void setStyleColor(const QColor& Color);
    void setIsHtmlText(bool IsHtmlText);
    void setMaximumWidth(int MaximumWidth);
    void setVisible(bool Visible);
    void setPosition(const QPoint& Position);

    // Shows the entry's text (plain text escaped, line breaks as "<br>\n") or hides the bubble for this frame.
    void applyEntry(const zarno::chat::TTextOverlayEntry& Entry);
    void setHiddenThisFrame(bool Hidden) { m_HiddenThisFrame = Hidden; }
    bool isHiddenThisFrame() const { return m_HiddenThisFrame; }
    void setWantedPosition(const QPoint& Position) { m_WantedPosition = Position; }
    QPoint wantedPosition() const { return m_WantedPosition; }

    // Takes the incubated item once it is ready; a failed incubation is logged and never shows.
    void takeItemWhenReady();
    QQuickItem* item() const { return m_pItem; }

Q_SIGNALS:
    void formatChanged();
    void maximumWidthChanged();
    void sizeChanged();
    void positionChanged();
    void visibleChanged();
    void textChanged();

private:
    std::unique_ptr<QQmlIncubator> m_pIncubator;
    QQuickItem* m_pOuterParent = nullptr;
    QQuickItem* m_pItem = nullptr;
    bool m_IsVisible = false;
    bool m_HiddenThisFrame = false;
    QString m_Text;
    QColor m_TextColor;
    QColor m_StyleColor;
    bool m_IsHtmlText = false;
    QPoint m_Position { 0, 0 };
    QSize m_CalculatedSize { -1, -1 };
    QPoint m_WantedPosition { 0, 0 };
    int m_MaximumWidth = 0;
};

// The text a bubble shows for an entry's text: rich text as it is, plain text escaped; line breaks as "<br>\n".
QString speechBubbleText(const QString& Text, bool IsRichText);

} // namespace zarno::worldmap
