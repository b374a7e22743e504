#pragma once

// The round the store targets give each input: the document read by every store the way the character
// configuration manager reads it, written back and read again. Header-only, as the other helpers here, so that the
// corpus replay and the libFuzzer build of scripts/fuzz.sh take it without a source of their own.

#include "TLeakCheckPause.h"

#include "config/ICharacterConfigurationBase.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace fuzz {

// A store may refuse a document with std::runtime_error, as the manager expects; anything else escapes.
inline void readIntoStore(zarno::config::ICharacterConfigurationBase& Store, const QJsonObject& Object)
{
    try {
        Store.fromJson(Object);
    } catch (const std::runtime_error&) {
        // Refused as a damaged file; the store keeps what it had.
    }
}

// Input that is no JSON object reaches no store; the stores are made only for one that is, new for every input.
template <typename TMakeStores> void readEveryStoreTwice(const uint8_t* pData, size_t Size, TMakeStores&& MakeStores)
{
    QJsonDocument Document;
    {
        const TLeakCheckPause Pause;
        Document = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(pData), static_cast<int>(Size)));
    }
    if (!Document.isObject()) {
        return;
    }
    const QJsonObject Object = Document.object();
    for (const auto& pStore : MakeStores()) {
        readIntoStore(*pStore, Object);
        const QJsonObject Written = pStore->toJson();
        readIntoStore(*pStore, Written);
        pStore->toJson();
    }
}

} // namespace fuzz
