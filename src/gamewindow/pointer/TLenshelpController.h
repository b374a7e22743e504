#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QQmlEngine;
class QQuickItem;

namespace zarno::gamewindow {

// The state of the lens-help box: its texts, whether it shows, and what it explains. The lens-help manager owns
// one, creates the box item into m_pPopupItem and reads and writes the members directly. The box stays inside the
// area item (the game window's main frame), beside the target and never over it when there is room.
class TLenshelpController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool lenshelpVisible READ lenshelpVisible NOTIFY lenshelpVisibleChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY contentChanged)
    Q_PROPERTY(QString content READ content NOTIFY contentChanged)

public:
    TLenshelpController(QQmlEngine* pQmlEngine, QQuickItem* pAreaItem);
    ~TLenshelpController() override;

    bool lenshelpVisible() const { return m_LenshelpVisible; }
    QString caption() const { return m_Caption; }
    QString content() const { return m_Content; }

    void show(const QString& Caption, const QString& Content, const QRectF& TargetRect);
    void hide();

    QQmlEngine* m_pQmlEngine;
    QQuickItem* m_pPopupItem = nullptr;
    QQuickItem* m_pAreaItem;
    bool m_LenshelpVisible = false;
    QString m_Caption;
    QString m_Content;
    QRectF m_TargetRect;

Q_SIGNALS:
    void lenshelpVisibleChanged();
    void contentChanged();

public Q_SLOTS:
    // Also run whenever the box changes its size.
    void reposition();
};

// The top-left corner, in scene coordinates, of a box of that size placed beside the target inside the bounds.
QPointF placeLenshelpPopup(const QSizeF& PopupSize, const QRectF& TargetRect, const QRectF& Bounds);

} // namespace zarno::gamewindow
