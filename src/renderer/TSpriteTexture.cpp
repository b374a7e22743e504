#include "renderer/TSpriteTexture.h"

#include <QSGTexture>

namespace zarno::renderer {

TSpriteTexture::TSpriteTexture(std::shared_ptr<QSGTexture> pTexture, const QPoint& Offset, double Scale)
    : m_pTexture(std::move(pTexture))
    , m_Offset(Offset)
    , m_Scale(Scale)
{
    const QSize Size = m_pTexture ? m_pTexture->textureSize() : QSize(0, 0);
    m_ImageRect = QRect(Offset, Size);
    // A scale of 0 would divide by zero; such a sprite is drawn unscaled.
    const double Divisor = Scale > 0.0 ? Scale : 1.0;
    m_DrawRect = QRect(qRound(Offset.x() / Divisor), qRound(Offset.y() / Divisor), qRound(Size.width() / Divisor),
        qRound(Size.height() / Divisor));
}

} // namespace zarno::renderer
