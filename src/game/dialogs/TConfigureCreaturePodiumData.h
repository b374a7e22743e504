#pragma once

#include "game/dialogs/TSelectOutfitDialogData.h"
#include "game/dialogs/TShowOffSocketValues.h"
#include "protobuf/ProtocolForward.h"

#include <QString>

#include <vector>

namespace zarno::game {

// What a creature podium may show, as the server sent it.
struct TConfigureCreaturePodiumData
{
    struct TEntry
    {
        QString Name;
        quint16 Race = 0;
        TSelectOutfitDialogData::TOutfit Outfit;
        bool IsObject = false;
    };

    TSelectOutfitDialogData::TOutfit CurrentOutfit;
    quint16 Value = 0;
    std::vector<TEntry> Entries;
    TShowOffSocketValues Socket;

    static TConfigureCreaturePodiumData fromMessage(
        const zarno::protobuf::protocol::GameserverMessageConfigureCreaturePodium& Message);
};

} // namespace zarno::game
