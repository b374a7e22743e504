#pragma once

#include <QtGlobal>

#include <memory>
#include <unordered_map>

namespace zarno::sprites {
class ISpriteIdentifier;
}

namespace zarno::renderer {

class TSpriteTexture;

// The textures the provider made, by sprite identifier. Strong entries are counted against a pixel budget and
// trimmed least recently used first; weak ones live as long as a node shows them.
class TSpriteTextureCache
{
public:
    // A map key: owns its identifier when stored, borrows one for a lookup.
    class TKey
    {
    public:
        explicit TKey(const zarno::sprites::ISpriteIdentifier& Borrowed);
        explicit TKey(std::unique_ptr<zarno::sprites::ISpriteIdentifier> pOwned);

        const zarno::sprites::ISpriteIdentifier& identifier() const { return *m_pIdentifier; }

    private:
        std::unique_ptr<zarno::sprites::ISpriteIdentifier> m_pOwned;
        const zarno::sprites::ISpriteIdentifier* m_pIdentifier = nullptr;
    };
    struct TKeyHash
    {
        std::size_t operator()(const TKey& Key) const;
    };
    struct TKeyEqual
    {
        bool operator()(const TKey& A, const TKey& B) const;
    };
    struct TStrongEntry
    {
        qint32 lastUsedFrame = 0;
        std::shared_ptr<TSpriteTexture> texture;
    };
    using TStrongMap = std::unordered_map<TKey, TStrongEntry, TKeyHash, TKeyEqual>;
    using TWeakMap = std::unordered_map<TKey, std::weak_ptr<TSpriteTexture>, TKeyHash, TKeyEqual>;

    TSpriteTextureCache();

    // Pixels of a texture's image, none for a texture exempt from the budget. Counted in 32 bits: a 256 x 256
    // texture must not count as nothing.
    static quint32 pixelCount(const TSpriteTexture& Texture);

    // Starts a new frame: one more trim may run.
    void beginFrame();
    // Frees the least recently used strong textures that nobody else holds and that count against the budget until
    // Fraction x usedPixels pixels are free; at most once per frame.
    void trim(double Fraction);

    // A strong hit is stamped with the current frame.
    std::shared_ptr<TSpriteTexture> findStrong(const zarno::sprites::ISpriteIdentifier& Sprite);
    // A living weak entry, or nothing.
    std::shared_ptr<TSpriteTexture> findWeak(const zarno::sprites::ISpriteIdentifier& Sprite) const;
    void insertStrong(const zarno::sprites::ISpriteIdentifier& Sprite, std::shared_ptr<TSpriteTexture> pTexture);
    void insertWeak(const zarno::sprites::ISpriteIdentifier& Sprite, const std::shared_ptr<TSpriteTexture>& pTexture);
    // Drops the entry of Sprite and marks its texture temporary, so nodes showing it fetch a new one.
    void remove(const zarno::sprites::ISpriteIdentifier& Sprite);

    qint32 frame = 0;
    bool trimmedThisFrame = false;
    quint32 usedPixels = 0;
    quint32 pixelBudget = 0;
    TStrongMap strong;
    TWeakMap weak;

    // Below this size the weak map is never swept.
    static constexpr std::size_t MinimumWeakSweepSize = 64;

private:
    void sweepDeadWeakEntries();

    std::size_t m_NextWeakSweepSize = MinimumWeakSweepSize;
};

} // namespace zarno::renderer
