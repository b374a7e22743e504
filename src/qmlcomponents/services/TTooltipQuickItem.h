/*
 * Adds three QML properties to the hover tooltip area and links their values to a QML template.
 * The members here are the lasting copy of the values, while the drawn item receives them through
 * the setters and again before each show.
 */
#pragma once

#include "qmlcomponents/services/TTooltipAreaQuickItem.h"

#include <QString>

class QQmlComponent;

namespace zarno::qmlcomponents {

// The ordinary text tooltip, drawn by the library's tooltip template. An empty text never shows.
class TTooltipQuickItem : public TTooltipAreaQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int maxWidth READ maxWidth WRITE setMaxWidth NOTIFY maxWidthChanged)
    Q_PROPERTY(bool useRichText READ useRichText WRITE setUseRichText NOTIFY useRichTextChanged)

public:
    explicit TTooltipQuickItem(QQuickItem* pParent = nullptr);
    ~TTooltipQuickItem() override;

    QString text() const { return m_Text; }
    void setText(const QString& Text);
    // 0: no limit but the window.
    int maxWidth() const { return m_MaxWidth; }
    void setMaxWidth(int MaxWidth);
    bool useRichText() const { return m_UseRichText; }
    void setUseRichText(bool UseRichText);

Q_SIGNALS:
    void textChanged();
    void maxWidthChanged();
    void useRichTextChanged();

protected:
    void componentComplete() override;

private Q_SLOTS:
    void onBeforeTooltipShow();

private:
    // Throws std::runtime_error when the item has no QML engine or the template has errors;
    // componentComplete catches and logs it.
    void loadTemplateOfTooltip();

    QString m_Text;
    int m_MaxWidth = 0;
    bool m_UseRichText = false;
    // Null until a template has loaded without error. It is a child of this item and is deleted
    // with it.
    QQmlComponent* m_pTemplate = nullptr;
};

} // namespace zarno::qmlcomponents
