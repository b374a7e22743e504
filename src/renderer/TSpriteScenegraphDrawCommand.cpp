#include "renderer/TSpriteScenegraphDrawCommand.h"

#include "renderer/EScenegraphDrawCommandType.h"
#include "sprites/ISpriteIdentifier.h"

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

int TSpriteScenegraphDrawCommand::type() const
{
    return static_cast<int>(EScenegraphDrawCommandType::Sprite);
}

std::unique_ptr<IScenegraphDrawCommand> TSpriteScenegraphDrawCommand::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TSpriteScenegraphDrawCommand(*this));
}

} // namespace zarno::renderer
