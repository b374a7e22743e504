/*
 * Drives the preset dialog from opening to storing. showForPreset sets the mode and the starting
 * texts, and each edit then passes through setNewName or setImportString, which check it at once
 * and emit changed only when the verdict differs from the last one. onOkClicked checks the name
 * again, carries out the mode on the session's storage and announces the name with newPresetName.
 * Without a session or storage the dialog can still open, but nothing is stored.
 */
#include "gamewindow/skillwheel/TSkillWheelPresetManagmentDialogController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/skillwheel/SkillWheelSessionAccess.h"
#include "sessioninterface/IGameSession.h"
#include "skillwheel/TSkillWheelStorage.h"

#include <QUrl>

#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

// Matched as literal text, including the ampersand. In "p?a=1&code=ABC" the last match is at 5,
// and 5 + 6 = 11 is where "ABC" begins; text without a match is taken as the code itself.
const QString PlannerCodeQuery = QStringLiteral("&code=");

} // namespace

TSkillWheelPresetManagmentDialogController::TSkillWheelPresetManagmentDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TSkillWheelPresetManagmentDialogController::~TSkillWheelPresetManagmentDialogController() = default;

void TSkillWheelPresetManagmentDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TSkillWheelPresetManagmentDialogController::showForPreset(const QString& PresetName, EManageMode Mode)
{
    m_CurrentPresetName = PresetName;
    m_ManageMode = Mode;
    // The field starts with the preset's own name. If the storage holds that preset, the name
    // counts as taken, so OK stores nothing until a different one is typed.
    m_NewName = PresetName.trimmed();
    updateNameIsValid();
    setImportString(QString());
    // manageMode and currentPresetName are CONSTANT properties, so a view that is already open
    // would not notice their new values. It is closed before showDialog runs, which builds a view
    // only when m_pDialogItem is null.
    if (m_pDialogItem != nullptr) {
        closeDialog();
    }
    showDialog();
}

void TSkillWheelPresetManagmentDialogController::showDialog()
{
    if (m_pDialogItem == nullptr && m_pQmlEngine != nullptr) {
        try {
            createDialogItem();
        } catch (const std::exception& Error) {
            qCCritical(lcGamewindow) << "The preset dialog cannot show its view:" << Error.what();
            return;
        }
    }
    TDialogControllerBase::showDialog();
}

void TSkillWheelPresetManagmentDialogController::setNewName(const QString& NewName)
{
    m_NewName = NewName.trimmed();
    updateNameIsValid();
}

void TSkillWheelPresetManagmentDialogController::updateNameIsValid()
{
    // With no storage at hand only emptiness is tested; carryOut looks for the storage itself
    // before it writes.
    bool Valid = !m_NewName.isEmpty();
    if (Valid) {
        if (const auto pStorage = skillWheelStorageOf(m_pGameSession)) {
            Valid = !pStorage->hasPreset(m_NewName);
        }
    }
    if (Valid != m_NameIsValid) {
        m_NameIsValid = Valid;
        Q_EMIT changed();
    }
}

void TSkillWheelPresetManagmentDialogController::setImportString(const QString& ImportString)
{
    QString Text = ImportString.trimmed();
    const int Query = Text.lastIndexOf(PlannerCodeQuery);
    if (Query >= 0) {
        Text = Text.mid(Query + PlannerCodeQuery.size());
    }
    m_ImportString = Text;
    QString Error;
    if (m_pGameSession) {
        const auto Wheel = parsePastedExportCode(m_ImportString);
        if (Wheel && Wheel->getVocation() != playerWheelVocation(m_pGameSession)) {
            Error = QStringLiteral("skill_wheel_manage_presets_vocation_mismatch");
        }
        // Tested after the vocation so that it wins: a wheel that is both invalid and of another
        // vocation is reported as an invalid import string.
        if (!Wheel || !Wheel->isValid()) {
            Error = QStringLiteral("skill_wheel_manage_presets_invalid_import_string");
        }
    }
    if (Error != m_ImportStringError) {
        m_ImportStringError = Error;
        Q_EMIT changed();
    }
}

void TSkillWheelPresetManagmentDialogController::onOkClicked(EManageMode ManageMod)
{
    // An exception must not leave a slot that Qt calls, so a failing storage is logged here, and
    // the dialog closes either way.
    try {
        carryOut(ManageMod);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The skill-wheel preset was not stored:" << Error.what();
    }
    closeDialog();
}

void TSkillWheelPresetManagmentDialogController::carryOut(EManageMode Mode)
{
    // The presets may have changed since the last keystroke, so the earlier verdict is not relied
    // on.
    updateNameIsValid();
    const auto pStorage = skillWheelStorageOf(m_pGameSession);
    if (!pStorage || !m_NameIsValid) {
        return;
    }
    switch (Mode) {
    case EManageMode::Rename:
        pStorage->renamePreset(m_CurrentPresetName, m_NewName);
        break;
    case EManageMode::NewEmptyPreset: {
        const int Vocation = playerWheelVocation(m_pGameSession);
        if (Vocation < 0) {
            return; // a character without a wheel vocation has no empty wheel
        }
        pStorage->savePreset(m_NewName, ::skillwheel::TSkillWheel(Vocation));
        break;
    }
    case EManageMode::CopyPreset:
        if (const auto Preset = pStorage->getPreset(m_CurrentPresetName)) {
            pStorage->savePreset(m_NewName, *Preset);
        }
        break;
    case EManageMode::ImportPreset:
        if (m_ImportStringError.isEmpty()) {
            // Only the text was kept from the check in setImportString, not the wheel, so it is
            // parsed once more.
            if (const auto Wheel = parsePastedExportCode(m_ImportString)) {
                pStorage->savePreset(m_NewName, *Wheel);
            }
        }
        break;
    }
    Q_EMIT newPresetName(m_NewName);
}

void TSkillWheelPresetManagmentDialogController::onCloseClicked()
{
    closeDialog();
}

void TSkillWheelPresetManagmentDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/SkillWheelPresetManagmentDialog.qml")));
}

} // namespace zarno::gamewindow
