#include "renderer/TSpriteScenegraphDrawCommand.h"

#include "renderer/EScenegraphDrawCommandType.h"
#include "sprites/ISpriteIdentifier.h"
#include "sprites/SpriteIdentifierHash.h"

namespace zarno::renderer {

TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(
    std::unique_ptr<zarno::sprites::ISpriteIdentifier> pSprite, const QRect& Rect)
    : m_pSprite(std::move(pSprite))
    , m_Rect(Rect)
{
}

TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(const TSpriteScenegraphDrawCommand& Other)
    : TScenegraphDrawCommandBase(Other)
    , m_pSprite(Other.m_pSprite ? Other.m_pSprite->clone() : nullptr)
    , m_Rect(Other.m_Rect)
    , m_Highlight(Other.m_Highlight)
    , m_Smooth(Other.m_Smooth)
    , m_Factor(Other.m_Factor)
{
}

TSpriteScenegraphDrawCommand::~TSpriteScenegraphDrawCommand() = default;

void TSpriteScenegraphDrawCommand::reuseFor(const zarno::sprites::ISpriteIdentifier* pSprite, const QRect& Rect)
{
    renewAsNewCommand();
    if (!pSprite)
        m_pSprite.reset();
    else if (!m_pSprite || !zarno::sprites::isSameSpriteKey(*m_pSprite, *pSprite))
        m_pSprite = pSprite->clone();
    m_Rect = Rect;
    m_Highlight = ESpriteHighlight::None;
    m_Smooth = false;
    m_Factor = 1.0;
}

int TSpriteScenegraphDrawCommand::type() const
{
    return static_cast<int>(EScenegraphDrawCommandType::Sprite);
}

std::unique_ptr<IScenegraphDrawCommand> TSpriteScenegraphDrawCommand::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TSpriteScenegraphDrawCommand(*this));
}

} // namespace zarno::renderer
