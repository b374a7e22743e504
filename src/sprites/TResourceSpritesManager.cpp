/*
 * Loads the resource images in the constructor and afterwards only looks them up by number.
 * rectForResource goes through entry, so both treat an unknown number alike.
 */
#include "sprites/TResourceSpritesManager.h"

#include "shared/SharedQmlNames.h"
#include "sprites/SpriteGeometry.h"

#include <QQmlContext>

#include <stdexcept>

namespace zarno::sprites {

namespace {

// Built on the first call and kept for the whole run, so the reference handed to the delegating
// constructor stays valid.
const std::map<qint32, QString>& shippedResourceImages()
{
    static const std::map<qint32, QString> Paths(
        zarno::shared::RESOURCE_SPRITE_IMAGES.begin(), zarno::shared::RESOURCE_SPRITE_IMAGES.end());
    return Paths;
}

} // namespace

TResourceSpritesManager::TResourceSpritesManager()
    : TResourceSpritesManager(shippedResourceImages())
{
}

TResourceSpritesManager::TResourceSpritesManager(const std::map<qint32, QString>& Paths)
{
    for (const auto& [Resource, Path] : Paths) {
        TEntry Entry;
        Entry.image = QImage(Path);
        // The height alone sets the frame: an image 48 wide and 12 high has 12 x 12 frames. An
        // image that fails to load still gets an entry, with a null image and a 0 x 0 frame, so
        // entry does not throw for it.
        Entry.frameSize = Entry.image.isNull() ? QSize(0, 0) : QSize(Entry.image.height(), Entry.image.height());
        Entry.path = Path;
        m_Entries.emplace(Resource, std::move(Entry));
    }
}

const TResourceSpritesManager::TEntry& TResourceSpritesManager::entry(qint32 Resource) const
{
    const auto Found = m_Entries.find(Resource);
    if (Found == m_Entries.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return Found->second;
}

QRect TResourceSpritesManager::rectForResource(qint32 Resource, const QPointF& Centre) const
{
    return rectCentredOn(entry(Resource).frameSize, Centre);
}

TResourceSpritesManager* TResourceSpritesManager::fromQmlContext(QQmlContext* pContext)
{
    if (!pContext) {
        return nullptr;
    }
    // A missing property, or an object of another class, also ends as nullptr, so callers have to
    // check the result.
    return qobject_cast<TResourceSpritesManager*>(
        pContext->contextProperty(zarno::shared::RESOURCE_SPRITES_MANAGER_CONTEXT_NAME).value<QObject*>());
}

} // namespace zarno::sprites
