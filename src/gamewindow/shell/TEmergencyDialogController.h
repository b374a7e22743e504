#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QJsonDocument>
#include <QVariant>

#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::gamewindow {

// The notice of a recent rebalancing of monsters, read from a resource document of the assets. The player can
// silence one version of it for good.
class TEmergencyDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showAgain READ showAgain WRITE setShowAgain NOTIFY showAgainChanged)
    Q_PROPERTY(QVariant dialogData READ dialogData NOTIFY dialogDataChanged)

public:
    static const QString DefaultDocumentPath;

    TEmergencyDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        const QString& DocumentPath = DefaultDocumentPath);

    bool showAgain() const { return m_ShowAgain; }
    void setShowAgain(bool ShowAgain);
    QVariant dialogData() const;
    int version() const { return m_Version; }

    void createDialogItem() override;

Q_SIGNALS:
    void showAgainChanged();
    void dialogDataChanged();

public Q_SLOTS:
    void onOKClicked();

private:
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    bool m_ShowAgain = true;
    QJsonDocument m_Document;
    int m_Version = 0;
};

} // namespace zarno::gamewindow
