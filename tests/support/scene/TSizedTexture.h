#pragma once

#include <QSGTexture>
#include <QSize>

namespace testsupport {

// A texture that only knows its size: nodes and caches can be built and compared without a window.
class TSizedTexture : public QSGTexture
{
public:
    explicit TSizedTexture(const QSize& Size)
        : m_Size(Size)
    {
    }
    int textureId() const override { return 0; }
    QSize textureSize() const override { return m_Size; }
    bool hasAlphaChannel() const override { return true; }
    bool hasMipmaps() const override { return false; }
    void bind() override { }

private:
    QSize m_Size;
};

} // namespace testsupport
