#pragma once

#include <QQuickItem>

namespace zarno::qmlcomponents {

// The item of the texture-atlas debugging window; natively it only knows the configured atlas size.
class TTextureAtlasViewer : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int atlasWidth READ atlasWidth CONSTANT)
    Q_PROPERTY(int atlasHeight READ atlasHeight CONSTANT)

public:
    explicit TTextureAtlasViewer(QQuickItem* pParent = nullptr);
    ~TTextureAtlasViewer() override;

    // QSG_ATLAS_WIDTH and QSG_ATLAS_HEIGHT as numbers; 512 when missing or not a number.
    int atlasWidth() const;
    int atlasHeight() const;
};

} // namespace zarno::qmlcomponents
