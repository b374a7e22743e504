#include "renderer/TAppearanceInstanceSpriteScenegraphDrawCommand.h"

#include "appearances/sprites/IAppearanceInstanceSpriteInfo.h"
#include "renderer/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"

namespace zarno::renderer {

namespace {

std::unique_ptr<zarno::sprites::ISpriteIdentifier> cloneRecordSprite(
    const TAppearanceInstanceSpriteDrawCommandInfoCompact& Record)
{
    return Record.spriteInfo ? Record.spriteInfo->clone() : nullptr;
}

QRect recordTargetRect(const TAppearanceInstanceSpriteDrawCommandInfoCompact& Record)
{
    const QSize Size = Record.spriteInfo ? Record.spriteInfo->sourceRect().size() : QSize(0, 0);
    return QRect(QPoint(Record.pixelX, Record.pixelY), Size);
}

} // namespace

TAppearanceInstanceSpriteScenegraphDrawCommand::TAppearanceInstanceSpriteScenegraphDrawCommand(
    TSpriteScenegraphDrawCommand&& Source)
    : TSpriteScenegraphDrawCommand(Source.takeSprite(), Source.rect())
{
}

TAppearanceInstanceSpriteScenegraphDrawCommand::TAppearanceInstanceSpriteScenegraphDrawCommand(
    const TAppearanceInstanceSpriteDrawCommandInfoCompact& Record)
    : TSpriteScenegraphDrawCommand(cloneRecordSprite(Record), recordTargetRect(Record))
{
}

void TAppearanceInstanceSpriteScenegraphDrawCommand::reuseFor(
    const TAppearanceInstanceSpriteDrawCommandInfoCompact& Record)
{
    TSpriteScenegraphDrawCommand::reuseFor(Record.spriteInfo.get(), recordTargetRect(Record));
}

} // namespace zarno::renderer
