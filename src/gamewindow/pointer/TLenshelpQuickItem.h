#pragma once

#include <QQuickItem>
#include <QRectF>
#include <QString>

namespace zarno::qmlcomponents {

// A help spot of a document (QML "Lenshelp"): shown only while lens help is on; hovering it shows its caption and
// content beside its trigger rectangle, or beside the whole item while that rectangle is empty.
class TLenshelpQuickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(QRectF triggerRect READ triggerRect WRITE setTriggerRect NOTIFY triggerRectChanged)

public:
    explicit TLenshelpQuickItem(QQuickItem* pParent = nullptr);
    ~TLenshelpQuickItem() override;

    QString caption() const { return m_Caption; }
    void setCaption(const QString& Caption);
    QString content() const { return m_Content; }
    void setContent(const QString& Content);
    QRectF triggerRect() const { return m_TriggerRect; }
    void setTriggerRect(const QRectF& TriggerRect);

Q_SIGNALS:
    void captionChanged();
    void contentChanged();
    void triggerRectChanged();

protected:
    void hoverEnterEvent(QHoverEvent* pEvent) override;
    void hoverLeaveEvent(QHoverEvent* pEvent) override;

private:
    QString m_Caption;
    QString m_Content;
    QRectF m_TriggerRect;
};

} // namespace zarno::qmlcomponents
