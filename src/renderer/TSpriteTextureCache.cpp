#include "renderer/TSpriteTextureCache.h"

#include "renderer/TSpriteTexture.h"
#include "sprites/SpriteIdentifierHash.h"

#include <QSGTexture>

#include <algorithm>
#include <iterator>
#include <vector>

namespace zarno::renderer {

TSpriteTextureCache::TKey::TKey(const zarno::sprites::ISpriteIdentifier& Borrowed)
    : m_pIdentifier(&Borrowed)
{
}

TSpriteTextureCache::TKey::TKey(std::unique_ptr<zarno::sprites::ISpriteIdentifier> pOwned)
    : m_pOwned(std::move(pOwned))
    , m_pIdentifier(m_pOwned.get())
{
}

std::size_t TSpriteTextureCache::TKeyHash::operator()(const TKey& Key) const
{
    return zarno::sprites::identifierKeyHash(Key.identifier());
}

bool TSpriteTextureCache::TKeyEqual::operator()(const TKey& A, const TKey& B) const
{
    return zarno::sprites::isSameSpriteKey(A.identifier(), B.identifier());
}

TSpriteTextureCache::TSpriteTextureCache()
    : strong(8)
    , weak(8)
{
    strong.max_load_factor(1.0F);
    weak.max_load_factor(1.0F);
}

quint32 TSpriteTextureCache::pixelCount(const TSpriteTexture& Texture)
{
    if (Texture.isExemptFromTextureBudget)
        return 0;
    const QRect& Image = Texture.imageRect();
    return static_cast<quint32>(Image.width()) * static_cast<quint32>(Image.height());
}

void TSpriteTextureCache::beginFrame()
{
    ++frame;
    trimmedThisFrame = false;
}

void TSpriteTextureCache::trim(double Fraction)
{
    if (trimmedThisFrame)
        return;
    std::vector<TStrongMap::iterator> Candidates;
    Candidates.reserve(strong.size());
    for (auto It = strong.begin(); It != strong.end(); ++It) {
        // A texture a node still shows stays, and counts as used now.
        if (It->second.texture.use_count() > 1)
            It->second.lastUsedFrame = frame;
        else if (!It->second.texture->isExemptFromTextureBudget)
            Candidates.push_back(It);
    }
    std::stable_sort(Candidates.begin(), Candidates.end(),
        [](const auto& A, const auto& B) { return A->second.lastUsedFrame < B->second.lastUsedFrame; });
    const double Target = Fraction * usedPixels;
    quint32 Freed = 0;
    for (const auto& It : Candidates) {
        if (Freed >= Target)
            break;
        Freed += pixelCount(*It->second.texture);
        strong.erase(It);
    }
    usedPixels = Freed > usedPixels ? 0 : usedPixels - Freed;
    trimmedThisFrame = true;
}

std::shared_ptr<TSpriteTexture> TSpriteTextureCache::findStrong(const zarno::sprites::ISpriteIdentifier& Sprite)
{
    const auto It = strong.find(TKey(Sprite));
    if (It == strong.end())
        return {};
    It->second.lastUsedFrame = frame;
    return It->second.texture;
}

std::shared_ptr<TSpriteTexture> TSpriteTextureCache::findWeak(const zarno::sprites::ISpriteIdentifier& Sprite) const
{
    const auto It = weak.find(TKey(Sprite));
    return It == weak.end() ? nullptr : It->second.lock();
}

void TSpriteTextureCache::insertStrong(
    const zarno::sprites::ISpriteIdentifier& Sprite, std::shared_ptr<TSpriteTexture> pTexture)
{
    const quint32 Pixels = pixelCount(*pTexture);
    strong.insert_or_assign(TKey(Sprite.clone()), TStrongEntry { frame, std::move(pTexture) });
    usedPixels += Pixels;
}

void TSpriteTextureCache::insertWeak(
    const zarno::sprites::ISpriteIdentifier& Sprite, const std::shared_ptr<TSpriteTexture>& pTexture)
{
    // Textures whose nodes went leave dead entries; sweeping them whenever the map has doubled keeps it as large as
    // what is shown, at a constant cost per insertion.
    if (weak.size() >= m_NextWeakSweepSize) {
        sweepDeadWeakEntries();
        m_NextWeakSweepSize = std::max<std::size_t>(MinimumWeakSweepSize, 2 * weak.size());
    }
    weak.insert_or_assign(TKey(Sprite.clone()), pTexture);
}

void TSpriteTextureCache::sweepDeadWeakEntries()
{
    for (auto It = weak.begin(); It != weak.end();) {
        It = It->second.expired() ? weak.erase(It) : std::next(It);
    }
}

void TSpriteTextureCache::remove(const zarno::sprites::ISpriteIdentifier& Sprite)
{
    const auto StrongIt = strong.find(TKey(Sprite));
    if (StrongIt != strong.end()) {
        StrongIt->second.texture->temporary = true;
        // The budget counts what the cache holds; left in, the dropped pixels would trigger needless trims.
        const quint32 Pixels = pixelCount(*StrongIt->second.texture);
        usedPixels = Pixels > usedPixels ? 0 : usedPixels - Pixels;
        strong.erase(StrongIt);
        return;
    }
    const auto WeakIt = weak.find(TKey(Sprite));
    if (WeakIt == weak.end())
        return;
    if (const auto pTexture = WeakIt->second.lock()) {
        pTexture->temporary = true;
    }
    weak.erase(WeakIt);
}

} // namespace zarno::renderer
