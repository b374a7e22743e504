#pragma once

#include "store/TImageRequest.h"

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QTimer>
#include <qqml.h>

namespace zarno::store {
class TDynamicallyLoadedImageManager;
}

namespace zarno::qmlcomponents {

// A store picture loaded on demand (QML "DynamicallyLoadedImage"): asks the image manager for its key in a square
// size of 13, 32 or 64 (its source size, or its width while that is negative), shows a loading icon when the answer
// takes longer than 250 ms and an error icon when loading failed or the key is empty.
class TDynamicallyLoadedImageQuickItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString imageKey READ imageKey WRITE setImageKey NOTIFY propertyChanged)
    Q_PROPERTY(QObject* dynamicallyLoadedImageManager READ dynamicallyLoadedImageManager WRITE
            setDynamicallyLoadedImageManager NOTIFY propertyChanged)
    Q_PROPERTY(int sourceImageSize READ sourceImageSize WRITE setSourceImageSize NOTIFY propertyChanged)
    Q_PROPERTY(bool scaleUp READ scaleUp WRITE setScaleUp NOTIFY propertyChanged)
    Q_PROPERTY(int tinySize13 READ tinySize13 CONSTANT)
    Q_PROPERTY(int smallSize32 READ smallSize32 CONSTANT)
    Q_PROPERTY(int bigSize64 READ bigSize64 CONSTANT)

public:
    explicit TDynamicallyLoadedImageQuickItem(QQuickItem* pParent = nullptr);
    ~TDynamicallyLoadedImageQuickItem() override;

    QString imageKey() const { return m_ImageKey; }
    void setImageKey(const QString& ImageKey);
    QObject* dynamicallyLoadedImageManager() const;
    void setDynamicallyLoadedImageManager(QObject* pManager);
    int sourceImageSize() const;
    void setSourceImageSize(int SourceImageSize);
    bool scaleUp() const { return m_ScaleUp; }
    void setScaleUp(bool ScaleUp);
    int tinySize13() const { return 13; }
    int smallSize32() const { return 32; }
    int bigSize64() const { return 64; }

    void paint(QPainter* pPainter) override;

    // What the item shows now (the picture or an icon); null before anything arrived.
    const QImage& shownImage() const { return m_Image; }
    const zarno::store::TImageRequest& currentRequest() const { return m_CurrentRequest; }

Q_SIGNALS:
    void propertyChanged();

protected:
    void itemChange(ItemChange Change, const ItemChangeData& Value) override;
    void geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry) override;

private Q_SLOTS:
    void onImageReady(zarno::store::TImageRequest ImageRequest, QImage Image);
    void onImageDownloadOrDecodingError(zarno::store::TImageRequest ImageRequest);
    void onLoadingDelayElapsedShowAppropriateIcon();

private:
    void requestImage();
    void showImage(const QImage& Image);

    QPointer<zarno::store::TDynamicallyLoadedImageManager> m_pImageManager;
    int m_SourceImageSize = -1;
    QString m_ImageKey;
    zarno::store::TImageRequest m_CurrentRequest;
    QTimer m_LoadingDelayTimer;
    bool m_ScaleUp = false;
    QImage m_Image;
    QImage m_ScaledImage;
};

} // namespace zarno::qmlcomponents

QML_DECLARE_TYPE(zarno::qmlcomponents::TDynamicallyLoadedImageQuickItem)
