#pragma once

#include "config/widgets/TButtonBarOptions.h"
#include "config/widgets/TChatOptions.h"
#include "config/widgets/TSurveyInvitationOptions.h"
#include "config/widgets/TWhiteBlacklistOptions.h"

#include <QJsonObject>
#include <QString>

namespace zarno::config {

// The JSON forms of the small option groups of clientoptions.json ("controlButtonsOptions", "chatOptions",
// "whiteBlacklistOptions", "survey"). The readers never fail: bad members are skipped or defaulted.
QJsonObject buttonBarOptionsToJson(const TButtonBarOptions& Options);
TButtonBarOptions buttonBarOptionsFromJson(const QJsonObject& Object);
QJsonObject chatOptionsToJson(const TChatOptions& Options);
TChatOptions chatOptionsFromJson(const QJsonObject& Object);
QJsonObject whiteBlacklistOptionsToJson(const TWhiteBlacklistOptions& Options);
TWhiteBlacklistOptions whiteBlacklistOptionsFromJson(const QJsonObject& Object);
QJsonObject surveyInvitationOptionsToJson(const TSurveyInvitationOptions& Options);
TSurveyInvitationOptions surveyInvitationOptionsFromJson(const QJsonObject& Object);

// The stored name of a button-bar button type (0 to 23); empty for any other value.
QString buttonBarButtonName(int ButtonType);

} // namespace zarno::config
