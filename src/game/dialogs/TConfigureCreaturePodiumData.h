#pragma once

#include "player/dialogs/TSelectOutfitDialogData.h"
#include "player/dialogs/TShowOffSocketValues.h"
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
        // An object's appearance type when IsObject is set.
        TSelectOutfitDialogData::TOutfit Outfit;
        bool IsObject = false;
    };

    // An object's appearance type when CurrentIsObject is set.
    TSelectOutfitDialogData::TOutfit CurrentOutfit;
    bool CurrentIsObject = false;
    // The race whose look the podium shows, 0 for none.
    quint16 Value = 0;
    std::vector<TEntry> Entries;
    TShowOffSocketValues Socket;

    static TConfigureCreaturePodiumData fromMessage(
        const zarno::protobuf::protocol::GameserverMessageConfigureCreaturePodium& Message);
};

// One look a podium may show.
using TBossSkinData = TConfigureCreaturePodiumData::TEntry;

} // namespace zarno::game
