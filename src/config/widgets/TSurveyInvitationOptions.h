#pragma once

#include <cstdint>

namespace zarno::config {

struct TSurveyInvitationOptions
{
    uint32_t id = 0;
    int status = 2; // 0 to 2, the meaning belongs to the survey invitation

    bool operator==(const TSurveyInvitationOptions& Other) const { return id == Other.id && status == Other.status; }
    bool operator!=(const TSurveyInvitationOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
