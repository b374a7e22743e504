/*
 * Loads a JSON notice once at construction and hands its top-level object to the QML view as a
 * map. Confirming the dialog with showAgain off stores the notice's version in the client options.
 */
#include "gamewindow/shell/TEmergencyDialogController.h"

#include "config/TClientOptions.h"

#include <QFile>
#include <QJsonObject>
#include <QUrl>

namespace zarno::gamewindow {

const QString TEmergencyDialogController::DefaultDocumentPath
    = QStringLiteral(":/data/ImportantBalancingMessageData.json");

TEmergencyDialogController::TEmergencyDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, const QString& DocumentPath)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
    // A missing or broken document is an empty notice with version 0.
    QFile File(DocumentPath);
    if (File.open(QIODevice::ReadOnly)) {
        m_Document = QJsonDocument::fromJson(File.readAll());
    }
    // Anything but a whole number under "id" also gives 0: {"id": 3} yields 3, while {"id": "3"}
    // yields 0.
    m_Version = m_Document.object().value(QStringLiteral("id")).toInt(0);
}

void TEmergencyDialogController::setShowAgain(bool ShowAgain)
{
    // The early return keeps a two-way QML binding from signalling without a real change.
    if (ShowAgain == m_ShowAgain) {
        return;
    }
    m_ShowAgain = ShowAgain;
    Q_EMIT showAgainChanged();
}

QVariant TEmergencyDialogController::dialogData() const
{
    return m_Document.object().toVariantMap();
}

void TEmergencyDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ImportantBalancingMessageDialog.qml")));
}

void TEmergencyDialogController::onOKClicked()
{
    closeDialog();
    // m_ShowAgain starts as true, so a plain OK stores nothing.
    if (!m_ShowAgain) {
        m_pClientOptions->setIntOption(zarno::config::EClientOption::emergencyDialogVersion, m_Version);
    }
}

} // namespace zarno::gamewindow
