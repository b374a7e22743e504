#include "creatures/EmptyVipEntry.h"
#include "creatures/TVipData.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using zarno::creatures::isEmptyVipEntry;
using zarno::creatures::TVipData;

TEST(EmptyVipEntry, OnlyTheDefaultRecordIsEmpty)
{
    EXPECT_TRUE(isEmptyVipEntry(zarno::creatures::emptyVipEntry()));
    TVipData BlankTexts;
    BlankTexts.Name = QStringLiteral("");
    BlankTexts.Description = QStringLiteral("");
    EXPECT_TRUE(isEmptyVipEntry(BlankTexts)) << "empty and null texts are alike";

    struct TCase
    {
        const char* name;
        std::function<void(TVipData&)> change;
    };
    const std::vector<TCase> Cases = {
        { "identifier 0 with a name", [](TVipData& Entry) { Entry.Name = QStringLiteral("Ferrin Dalmoor"); } },
        { "identifier", [](TVipData& Entry) { Entry.CharacterID = 7; } },
        { "description", [](TVipData& Entry) { Entry.Description = QStringLiteral("guild"); } },
        { "icon", [](TVipData& Entry) { Entry.IconID = 3; } },
        { "notify flag", [](TVipData& Entry) { Entry.NotifyLogin = true; } },
        { "state", [](TVipData& Entry) { Entry.State = zarno::creatures::EVipState::Online; } },
        { "groups", [](TVipData& Entry) { Entry.GroupIDs = { 1 }; } },
    };
    for (const TCase& Case : Cases) {
        TVipData Entry;
        Case.change(Entry);
        EXPECT_FALSE(isEmptyVipEntry(Entry)) << Case.name;
    }
}

} // namespace
