/*
 * Hands each call to a short-lived clipboard helper, so the service itself keeps no state between
 * calls. Plain text and JSON objects each have a setter and a getter, while the two conversions
 * take their input as an argument.
 */
#include "qmlcomponents/services/TClipboardHelperQmlService.h"

#include "shared/platform/TClipboardHelper.h"

namespace zarno::qmlcomponents {

TClipboardHelperQmlService::TClipboardHelperQmlService(QObject* pParent)
    : QObject(pParent)
{
}

TClipboardHelperQmlService::~TClipboardHelperQmlService() = default;

void TClipboardHelperQmlService::setTextInClipboard(QString Text)
{
    ::shared::TClipboardHelper().setText(Text);
}

QString TClipboardHelperQmlService::getTextFromClipboard()
{
    return ::shared::TClipboardHelper().text();
}

QJsonObject TClipboardHelperQmlService::getBase64StringAsJsonObject()
{
    return ::shared::TClipboardHelper().jsonObject();
}

void TClipboardHelperQmlService::setJsonObjectAsBase64String(QJsonObject JsonObject)
{
    ::shared::TClipboardHelper().setJsonObject(JsonObject);
}

QJsonObject TClipboardHelperQmlService::convertBase64StringAsJsonObject(QString Base64String)
{
    return ::shared::TClipboardHelper().jsonObjectFromText(Base64String);
}

QString TClipboardHelperQmlService::convertJsonObjectToBase64String(QJsonObject JsonObject)
{
    return ::shared::TClipboardHelper().textFromJsonObject(JsonObject);
}

// Reports only that something changed; a listener fetches the content itself through one of the
// getters.
void TClipboardHelperQmlService::onDataChanged()
{
    Q_EMIT newClipboardTextAvailable();
}

} // namespace zarno::qmlcomponents
