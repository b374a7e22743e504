#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::authentication {

// An invitation to a survey that came with the login reply.
struct TSurveyInvitation
{
    quint32 Id = 0;
    QString InvitationText;
    QString InvitationToken;
    // Seconds since the epoch.
    quint32 EndTimestamp = 0;
};

} // namespace zarno::authentication
