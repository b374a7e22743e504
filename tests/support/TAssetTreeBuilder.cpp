#include "support/TAssetTreeBuilder.h"

#include "assetgen/TPackedFileWriter.h"

#include <QJsonDocument>

namespace testsupport {

TAssetTreeBuilder::TAssetTreeBuilder(const TTemporaryBaseDirectory& BaseDirectory)
    : m_BaseDirectory(BaseDirectory)
{
}

TAssetTreeBuilder& TAssetTreeBuilder::content(const QString& Type, const QString& File)
{
    return contentEntry(QJsonObject { { "type", Type }, { "file", File } });
}

TAssetTreeBuilder& TAssetTreeBuilder::sprite(const QString& File, int SpriteType, int FirstSpriteID, int LastSpriteID)
{
    return contentEntry(QJsonObject { { "type", "sprite" }, { "file", File }, { "spritetype", SpriteType },
        { "firstspriteid", FirstSpriteID }, { "lastspriteid", LastSpriteID } });
}

TAssetTreeBuilder& TAssetTreeBuilder::contentEntry(const QJsonObject& Entry)
{
    m_Content.append(Entry);
    return *this;
}

TAssetTreeBuilder& TAssetTreeBuilder::sound(const QString& Type, const QString& File)
{
    m_Sounds.append(QJsonObject { { "type", Type }, { "file", File } });
    return *this;
}

void TAssetTreeBuilder::writeCatalogs() const
{
    writeContentCatalog(QJsonDocument(m_Content).toJson());
    writeSoundCatalog(QJsonDocument(m_Sounds).toJson());
}

void TAssetTreeBuilder::writeContentCatalog(const QByteArray& Text) const
{
    writeAsset(QStringLiteral("catalog-content.json"), Text);
}

void TAssetTreeBuilder::writeSoundCatalog(const QByteArray& Text) const
{
    writeSound(QStringLiteral("catalog-sound.json"), Text);
}

void TAssetTreeBuilder::writeAsset(const QString& File, const QByteArray& Data) const
{
    m_BaseDirectory.writeFile(QStringLiteral("assets/") + File, Data);
}

void TAssetTreeBuilder::writePackedAsset(const QString& File, const QByteArray& Data) const
{
    writeAsset(File + QStringLiteral(".lzma"), assetgen::TPackedFileWriter::pack(Data));
}

void TAssetTreeBuilder::writeSound(const QString& File, const QByteArray& Data) const
{
    m_BaseDirectory.writeFile(QStringLiteral("sounds/") + File, Data);
}

QString TAssetTreeBuilder::assetPath(const QString& File) const
{
    return m_BaseDirectory.filePath(QStringLiteral("assets/") + File);
}

QString TAssetTreeBuilder::soundPath(const QString& File) const
{
    return m_BaseDirectory.filePath(QStringLiteral("sounds/") + File);
}

} // namespace testsupport
