#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QString>

#include <memory>

namespace zarno::game {
class IGameSession;
}

namespace zarno::gamewindow {

// The small dialog that asks for a preset's new name, or for the name of a new preset that starts empty, copies the
// current preset or is imported from a pasted code or planner link. It checks the name and the code as they are
// typed and stores the result through the session's skill-wheel storage.
class TSkillWheelPresetManagmentDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool nameIsValid READ nameIsValid NOTIFY changed)
    Q_PROPERTY(QString importStringError READ importStringError NOTIFY changed)
    Q_PROPERTY(EManageMode manageMode READ manageMode CONSTANT)
    Q_PROPERTY(QString currentPresetName READ currentPresetName CONSTANT)
    Q_PROPERTY(int maxNameLength READ maxNameLength CONSTANT)

public:
    enum class EManageMode {
        Rename = 0,
        NewEmptyPreset = 1,
        CopyPreset = 2,
        ImportPreset = 3,
    };
    Q_ENUM(EManageMode)

    static constexpr int MaxNameLength = 29;

    TSkillWheelPresetManagmentDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TSkillWheelPresetManagmentDialogController() override;

    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Opens the dialog afresh for the preset and the mode.
    void showForPreset(const QString& PresetName, EManageMode Mode);

    bool nameIsValid() const { return m_NameIsValid; }
    QString importStringError() const { return m_ImportStringError; }
    EManageMode manageMode() const { return m_ManageMode; }
    QString currentPresetName() const { return m_CurrentPresetName; }
    int maxNameLength() const { return MaxNameLength; }
    QString newName() const { return m_NewName; }
    QString importString() const { return m_ImportString; }

public Q_SLOTS:
    // Builds the view when needed; the fields start as showForPreset left them.
    void showDialog() override;
    void onOkClicked(zarno::gamewindow::TSkillWheelPresetManagmentDialogController::EManageMode ManageMod);
    void onCloseClicked();
    void setNewName(const QString& NewName);
    // A pasted text is untrusted: it only ever reaches the export-code parser.
    void setImportString(const QString& ImportString);

Q_SIGNALS:
    void changed();
    void newPresetName(const QString& PresetName);

protected:
    void createDialogItem() override;

private:
    void updateNameIsValid();
    void carryOut(EManageMode Mode);

    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    EManageMode m_ManageMode = EManageMode::Rename;
    QString m_CurrentPresetName;
    QString m_NewName;
    QString m_ImportString;
    bool m_NameIsValid = false;
    QString m_ImportStringError;
};

} // namespace zarno::gamewindow
