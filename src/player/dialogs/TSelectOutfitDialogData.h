#pragma once

#include "player/dialogs/TShowOffSocketValues.h"
#include "protobuf/ProtocolForward.h"

#include <QMetaType>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace zarno::game {

// What the outfit dialog offers, as the server sent it. The current outfit, mount and summon are always one of
// the listed ones (or 0 when a list is empty), so the dialog can select them.
struct TSelectOutfitDialogData
{
    struct TOutfit
    {
        quint16 LookType = 0;
        quint8 Head = 0;
        quint8 Torso = 0;
        quint8 Legs = 0;
        quint8 Detail = 0;
        quint8 Addons = 0;
    };
    struct TEntry
    {
        quint16 LookType = 0;
        QString Name;
        // Only for store-sold entries (type 1).
        qint32 StoreOffer = 0;
        quint8 Addons = 0;
        // 0 owned, 1 store sold, 2 unavailable golden outfit, 3 unavailable token outfit.
        qint32 Type = 0;
    };

    TOutfit CurrentOutfit;
    TOutfit CurrentMount;
    quint16 CurrentSummon = 0;
    // 0 regular, 1 try outfit, 2 try mount, 3 hireling select, 4 hireling try, 6 configure show-off socket.
    qint32 Mode = 0;
    bool IsMounted = false;
    bool RandomMount = false;
    quint32 Value = 0;
    // (outfit look type, other-gender look type), without duplicates.
    std::vector<std::pair<quint16, quint16>> GenderPairs;
    std::vector<TEntry> Outfits;
    std::vector<TEntry> Mounts;
    std::vector<TEntry> Summons;
    TShowOffSocketValues Socket;

    // Throws std::runtime_error "unhandled enum value" for an unknown entry type or dialog mode.
    static TSelectOutfitDialogData fromMessage(const zarno::protobuf::protocol::GameserverMessageOutfit& Message);
    // Either side of a pair matches; without a match the look type itself.
    quint16 otherGenderLookType(quint16 LookType) const;
};

} // namespace zarno::game

Q_DECLARE_METATYPE(std::shared_ptr<zarno::game::TSelectOutfitDialogData>)
