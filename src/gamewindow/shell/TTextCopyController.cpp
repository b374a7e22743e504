/*
 * Copies or cuts the selection of a QML text item by publishing a clipboard action; the clipboard
 * itself is not touched here. The item is reached through its property and method names, so no C++
 * type is needed for it. Both methods first ask textInputSelectionMayLeave, and a refused or null
 * item ends the call without a signal. The shared instance is kept separately, behind a mutex.
 */
#include "gamewindow/shell/TTextCopyController.h"

#include "gamewindow/GamewindowLogging.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"

#include <QVariant>

#include <exception>
#include <mutex>

namespace zarno::gamewindow {

namespace {
std::mutex textCopyControllerMutex;
std::shared_ptr<TTextCopyController> textCopyControllerInstance;
// Normal echo is 0; password and no-echo fields keep their text to themselves.
bool textInputSelectionMayLeave(const QObject& TextInput)
{
    // A missing hasSelection property reads as false, so an object without one is refused.
    return TextInput.property("hasSelection").toBool() && TextInput.property("echoMode").toInt() == 0;
}

} // namespace

TTextCopyController::TTextCopyController() = default;

TTextCopyController::~TTextCopyController() = default;

// Null until one is installed. The returned pointer shares ownership, so the controller stays
// alive for the caller even if setInstance replaces it; the mutex guards just the pointer.
std::shared_ptr<TTextCopyController> TTextCopyController::instance()
{
    const std::lock_guard<std::mutex> Lock(textCopyControllerMutex);
    return textCopyControllerInstance;
}

void TTextCopyController::setInstance(std::shared_ptr<TTextCopyController> pInstance)
{
    const std::lock_guard<std::mutex> Lock(textCopyControllerMutex);
    textCopyControllerInstance = std::move(pInstance);
}

} // namespace zarno::gamewindow

namespace zarno::gamewindow {

void TTextCopyController::copyFromTextInputQmlItemIfPossible(QObject* pTextInput)
{
    try {
        if (pTextInput == nullptr || !textInputSelectionMayLeave(*pTextInput)) {
            return;
        }
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionCopyTextToClipboard>(
            zarno::input::GAMEACTION_CopyTextToClipboard, pTextInput->property("selectedText").toString()));
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Copying a selection failed:" << Error.what();
    }
}

void TTextCopyController::cutFromTextInputQmlItemIfPossible(QObject* pTextInput)
{
    try {
        if (pTextInput == nullptr || !textInputSelectionMayLeave(*pTextInput)
            || pTextInput->property("readOnly").toBool()) {
            return;
        }
        // Text and positions are read before remove, which ends the selection. In "hello" a
        // selection from 1 to 3 takes "el" and leaves "hlo", as the end position is exclusive.
        const QString Text = pTextInput->property("selectedText").toString();
        const int Start = pTextInput->property("selectionStart").toInt();
        const int End = pTextInput->property("selectionEnd").toInt();
        QMetaObject::invokeMethod(pTextInput, "remove", Q_ARG(int, Start), Q_ARG(int, End));
        QMetaObject::invokeMethod(pTextInput, "deselect");
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionCopyTextToClipboard>(
            zarno::input::GAMEACTION_CopyTextToClipboard, Text));
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Cutting a selection failed:" << Error.what();
    }
}

} // namespace zarno::gamewindow
