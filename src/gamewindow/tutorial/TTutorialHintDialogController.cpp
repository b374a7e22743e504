/*
 * Turns a hint number from a game action into a caption, a picture and a QML document, then shows
 * the dialog. setHint must run before the dialog is shown, because createDialogItem builds
 * whatever document was chosen last. One signal covers both caption and picture, so a view rereads
 * both when either changes.
 */
#include "gamewindow/tutorial/TTutorialHintDialogController.h"

#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionShowTutorialHint.h"


#include <utility>

namespace zarno::gamewindow {

namespace {

const QUrl HintDialogPictureDocument(QStringLiteral("qrc:/qml/TutorialHintDialog.qml"));
const QUrl HintDialogWelcomeDocument(QStringLiteral("qrc:/qml/ZorezudeTutorialPopup.qml"));
constexpr int HintDialogWelcomeHint = 2;

// Holds a translation id and not the text itself, so the caption is translated when the hint is
// picked.
struct THintDialogEntry
{
    const char* captionId;
    const char* imagePath;
};

// Hint n is entry n - 1.
constexpr THintDialogEntry HintDialogEntries[] = {
    { "tutorialhintdialog_caption_alternative_controls", "/images/tutorial/hint_01_alternativecontrols.png" },
    { "tutorialhintdialog_caption_welcome_to_zorezude", "/images/tutorial/hint_01_alternativecontrols.png" },
    { "tutorialhintdialog_caption_vocation_change", "/images/tutorial/hint_03_vocationknight.png" },
    { "tutorialhintdialog_caption_vocation_change", "/images/tutorial/hint_04_vocationpaladin.png" },
    { "tutorialhintdialog_caption_vocation_change", "/images/tutorial/hint_05_vocationsorcerer.png" },
    { "tutorialhintdialog_caption_vocation_change", "/images/tutorial/hint_06_vocationdruid.png" },
    { "tutorialhintdialog_caption_arrival_main", "/images/tutorial/hint_07_arrivalmainknight.jpg" },
    { "tutorialhintdialog_caption_arrival_main", "/images/tutorial/hint_08_arrivalmainpaladin.jpg" },
    { "tutorialhintdialog_caption_arrival_main", "/images/tutorial/hint_09_arrivalmainsorcerer.jpg" },
    { "tutorialhintdialog_caption_arrival_main", "/images/tutorial/hint_10_arrivalmaindruid.jpg" },
};

} // namespace

TTutorialHintDialogController::TTutorialHintDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QQuickItem* pMapWindowPane, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pMapWindowPane(pMapWindowPane)
    , m_ViewDocument(HintDialogPictureDocument)
{
}

TTutorialHintDialogController::~TTutorialHintDialogController() = default;

void TTutorialHintDialogController::setCaption(const QString& Caption)
{
    // Setting the same value again stays silent, which keeps a two-way binding from looping.
    if (Caption == m_Caption)
        return;
    m_Caption = Caption;
    Q_EMIT displayDataChanged();
}

void TTutorialHintDialogController::setImagePath(const QString& ImagePath)
{
    if (ImagePath == m_ImagePath)
        return;
    m_ImagePath = ImagePath;
    Q_EMIT displayDataChanged();
}

void TTutorialHintDialogController::setHint(int Hint)
{
    // Goes back to the picture dialog first, or a hint that follows the welcome hint would keep
    // the popup's document.
    m_ViewDocument = HintDialogPictureDocument;
    // Taken from the table, so a new entry widens the accepted range by itself.
    const int EntryCount = int(sizeof(HintDialogEntries) / sizeof(HintDialogEntries[0]));
    // Checked before the table is indexed: 0 would read entry -1, and 11 would read past the ten
    // entries.
    if (Hint < 1 || Hint > EntryCount) {
        m_Caption.clear();
        m_ImagePath.clear();
        return;
    }
    // Hint 7, for example, reads entry 6: the arrival caption with the knight picture.
    const THintDialogEntry& Entry = HintDialogEntries[Hint - 1];
    m_Caption = qtTrId(Entry.captionId);
    m_ImagePath = QString::fromLatin1(Entry.imagePath);
    if (Hint == HintDialogWelcomeHint) {
        m_ViewDocument = HintDialogWelcomeDocument;
        // The popup replaces whatever content is open; the frame stays.
        if (m_pDialogItem != nullptr) {
            // Unparenting takes the old content off the screen at once, while deleteLater puts off
            // its destruction until the event loop runs, so QML code of that item that may still
            // be active is not cut off. Clearing the pointer marks the content as gone.
            m_pDialogItem->setParentItem(nullptr);
            m_pDialogItem->deleteLater();
            m_pDialogItem = nullptr;
        }
    }
    // Sent after all members are set, so a listener never reads the new caption with the old
    // picture.
    Q_EMIT displayDataChanged();
}

void TTutorialHintDialogController::requestClose()
{
    closeDialog();
}

void TTutorialHintDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // The cast also yields null for an empty action pointer, so that case leaves here too.
    const auto* pShowHint = dynamic_cast<const zarno::input::TGameActionShowTutorialHint*>(pGameAction.get());
    if (pShowHint == nullptr)
        return;
    setHint(pShowHint->hintId());
    // An unknown number has emptied both texts, so no empty dialog is opened for it.
    if (!m_Caption.isEmpty() && !m_ImagePath.isEmpty())
        showDialogWithView();
}

void TTutorialHintDialogController::createDialogItem()
{
    createDialogItemFromDocument(m_ViewDocument);
}

} // namespace zarno::gamewindow
