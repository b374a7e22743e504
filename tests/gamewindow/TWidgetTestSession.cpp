#include "TWidgetTestSession.h"

#include "game/TPlayerData.h"

namespace gamewindowtest {

TWidgetTestSession::TWidgetTestSession(
    std::shared_ptr<::shared::IClockService> pClockService, zarno::game::TSpellInfoStorage* pSpellInfoStorage)
    : TGameSessionBase(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, std::move(pClockService), nullptr, nullptr,
        nullptr, pSpellInfoStorage, nullptr)
    , pPlayerData(std::make_shared<zarno::game::TPlayerData>())
{
}

TWidgetTestSession::~TWidgetTestSession() = default;

} // namespace gamewindowtest
