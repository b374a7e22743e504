#pragma once

#include "support/TTemporaryBaseDirectory.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace testsupport {

// Builds an installation's assets and sounds directories on a temporary base directory: the two catalogues
// and the files they list, plain or packed as "<name>.lzma".
class TAssetTreeBuilder
{
public:
    explicit TAssetTreeBuilder(const TTemporaryBaseDirectory& BaseDirectory);

    // Catalogue entries, collected until written.
    TAssetTreeBuilder& content(const QString& Type, const QString& File);
    TAssetTreeBuilder& sprite(const QString& File, int SpriteType, int FirstSpriteID, int LastSpriteID);
    TAssetTreeBuilder& contentEntry(const QJsonObject& Entry);
    TAssetTreeBuilder& sound(const QString& Type, const QString& File);

    // Writes "catalog-content.json" and "catalog-sound.json" from the collected entries.
    void writeCatalogs() const;
    void writeContentCatalog(const QByteArray& Text) const;
    void writeSoundCatalog(const QByteArray& Text) const;

    void writeAsset(const QString& File, const QByteArray& Data) const;
    // Written as "<File>.lzma" in the packed layout.
    void writePackedAsset(const QString& File, const QByteArray& Data) const;
    void writeSound(const QString& File, const QByteArray& Data) const;

    QString assetPath(const QString& File) const;
    QString soundPath(const QString& File) const;

private:
    const TTemporaryBaseDirectory& m_BaseDirectory;
    QJsonArray m_Content;
    QJsonArray m_Sounds;
};

} // namespace testsupport
