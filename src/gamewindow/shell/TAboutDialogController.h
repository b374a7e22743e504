#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "gamewindow/shell/TEditTextController.h"

#include <QString>

#include <memory>

namespace zarno::input {
class IGameAction;
}
namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::gamewindow {

// The about dialog: the client's kind and version, the rights and the toolkit's notes, the web page and the
// licence texts of the components the client carries. Every opening builds a fresh view.
class TAboutDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString clientType READ clientType CONSTANT)
    Q_PROPERTY(QString operatingSystemName READ operatingSystemName CONSTANT)
    Q_PROPERTY(QString zarnoVersion READ zarnoVersion CONSTANT)
    Q_PROPERTY(QString copyrightPeriod READ copyrightPeriod CONSTANT)

public:
    TAboutDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper);
    ~TAboutDialogController() override;

    QString clientType() const;
    QString operatingSystemName() const;
    QString zarnoVersion() const;
    QString copyrightPeriod() const;

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestOpenWebsite();
    Q_INVOKABLE void requestShowLicensesDialog();

    // Shows the licence texts, read-only.
    TEditTextController& licensesDialog() { return m_LicensesDialog; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void showDialog() override;

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    TEditTextController m_LicensesDialog;
};

} // namespace zarno::gamewindow
