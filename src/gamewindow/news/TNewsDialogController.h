/*
 * Declares the controller that a news view talks to: QML reads its state through properties and
 * calls its invokable methods, while game actions and received news come in through slots.
 * Categories and entries go out as lists of QObject pointers, and change signals tell the view
 * when to read them again. Paging rests on one start position and a fixed page size. Bound to a
 * session, the controller works with a shared news storage, a protocol handler and two uploaders,
 * all held by shared pointer.
 */
#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "news/ENewsCategory.h"
#include "news/ENewsType.h"
#include "news/TNewsEntry.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
class TGameActionOpenNewsDialog;
} // namespace zarno::input

namespace zarno::news {
class TNewsProtocolMessageHandler;
class TNewsRequestUploader;
class TNewsStorage;
class TNewsViewsUploader;
struct TNewsData;
} // namespace zarno::news

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::gamewindow {

// The news dialog: the client's news by category, ten to a page, newest first. It asks the client web service for
// entries, records what the player read (in the storage, to the game server and to the web service) and opens links
// only through the client's website action.
class TNewsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categoryList READ categoryList WRITE setCategoryList NOTIFY categoryListChanged)
    Q_PROPERTY(QList<QObject*> entryList READ entryList WRITE setEntryList NOTIFY entryListChanged)
    Q_PROPERTY(EDialogTab dialogTab READ dialogTab NOTIFY selectedCategoryChanged)
    Q_PROPERTY(uint queriedEntriesBegin READ queriedEntriesBegin WRITE setQueriedEntriesBegin NOTIFY entryListChanged)
    Q_PROPERTY(uint queriedEntriesEnd READ queriedEntriesEnd NOTIFY entryListChanged)
    Q_PROPERTY(uint maxEntryCount READ maxEntryCount NOTIFY entryListChanged)
    Q_PROPERTY(uint maxEntriesPerPage READ maxEntriesPerPage CONSTANT)
    Q_PROPERTY(uint autoOpenNewsEntryID READ autoOpenNewsEntryID WRITE setAutoOpenNewsEntryID)

public:
    // The numbers are fixed by hand and 0 is reserved for the state without a tab, so a
    // value-initialised EDialogTab names no tab.
    enum EDialogTab {
        NoTabInitialState = 0,
        ClientFeatures = 1,
        UsefulInfo = 2,
        GameContents = 3,
        MajorUpdates = 4,
        Support = 5,
    };
    // Registers the enumerators with the meta-object system, so QML can use them by name for
    // dialogTab and for the argument of requestTabSwitch().
    Q_ENUM(EDialogTab)

    static constexpr quint32 EntriesPerPage = 10;
    static constexpr int RequestDelayMilliseconds = 1000;

    // The engine and the parent item come as raw pointers, which carry no ownership, while the
    // services are shared with the caller.
    TNewsDialogController(QUrl ClientWebServiceUrl, std::shared_ptr<zarno::news::TNewsStorage> pNewsStorage,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TNewsDialogController() override;

    // Closes the dialog and binds it to the session's news handler; news are asked for a second later.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Hands out a second owner: a caller that keeps the result keeps the session alive even after
    // the controller has moved on to another one.
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    // Copying a QList copies a reference-counted handle, so returning it by value is cheap. The
    // pointers inside are raw and do not keep their objects alive.
    QList<QObject*> categoryList() const { return m_CategoryList; }
    void setCategoryList(const QList<QObject*>& CategoryList);
    QList<QObject*> entryList() const { return m_EntryList; }
    void setEntryList(const QList<QObject*>& EntryList);
    EDialogTab dialogTab() const;
    // Begin, end, total count and the entry list share entryListChanged, so one emission makes QML
    // read all four again. They have to agree with each other before it is emitted.
    uint queriedEntriesBegin() const { return m_QueriedEntriesBegin; }
    void setQueriedEntriesBegin(uint Begin);
    uint queriedEntriesEnd() const;
    uint maxEntryCount() const;
    // Its property is CONSTANT, so QML may read it once and keep it; a page size that changes at
    // run time would need a NOTIFY signal.
    uint maxEntriesPerPage() const { return EntriesPerPage; }
    uint autoOpenNewsEntryID() const { return m_AutoOpenNewsEntryID; }
    // Emits nothing, and the property has no NOTIFY, so a QML binding does not follow later
    // changes; read the value at the moment it is needed.
    void setAutoOpenNewsEntryID(uint Id) { m_AutoOpenNewsEntryID = Id; }
    int selectedCategoryIndex() const { return m_SelectedCategory; }
    std::shared_ptr<zarno::news::TNewsRequestUploader> requestUploader() const { return m_pRequestUploader; }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void selectMainCategory(int CategoryIndex);
    // The parameter type is written with its full namespace because moc records it as text and the
    // meta-object lookup compares that text.
    Q_INVOKABLE void requestTabSwitch(zarno::gamewindow::TNewsDialogController::EDialogTab NewTab);
    Q_INVOKABLE void showNewsWithLowerIndex();
    Q_INVOKABLE void showNewsWithHigherIndex();
    Q_INVOKABLE void openedNewsEntry(uint ID);
    Q_INVOKABLE void linkClicked(QString Url);
    Q_INVOKABLE void linkHoverChanged(bool IsOverLink);

Q_SIGNALS:
    void selectedCategoryChanged();
    void categoryListChanged();
    void entryListChanged();
    void markGameNewsAsRead(zarno::news::TNewsEntryID NewsEntryID, bool NewsSelectedActively);
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void handleOpenNewsDialogGameAction(std::shared_ptr<zarno::input::TGameActionOpenNewsDialog> pGameAction);
    void showDialog() override;
    void closeDialog() override;
    void onNewsQueryFailed(QString ErrorMessage);
    void onReceivedNewsEntries(std::shared_ptr<zarno::news::TNewsData> pNewsData);

private Q_SLOTS:
    void onNewsStorageContentsChanged();
    void selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();

protected:
    void createDialogItem() override;

private:
    // Builds the view when needed and puts the dialog on top; a view that does not load is logged.
    void showView();
    void askForNews();
    void makeAutomaticCategoryChoice();
    void rebuildPage();
    void fetchMissingEntries();
    // True when the storage held the pending type's entry, which is then selected and marked for opening.
    bool openEntryOfPendingNewsType();
    void openNewsDialogForType(qint32 NewsType);
    void selectCategory(int Index);
    int categoryIndex(zarno::news::ENewsCategory Category) const;
    zarno::news::ENewsCategory selectedCategory() const;

    // Forward declarations are enough for these members, since a shared_ptr fixes its deleter
    // where the object is handed to it. Inline code that dereferences one would need the full
    // header.
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::news::TNewsStorage> m_pNewsStorage;
    std::shared_ptr<zarno::news::TNewsProtocolMessageHandler> m_pNewsProtocolMessageHandler;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<zarno::news::TNewsRequestUploader> m_pRequestUploader;
    std::shared_ptr<zarno::news::TNewsViewsUploader> m_pViewsUploader;
    // Held by value, so it dies with the controller and cannot fire afterwards.
    QTimer m_RequestTimer;
    QList<QObject*> m_CategoryList;
    QList<QObject*> m_EntryList;
    QList<std::shared_ptr<zarno::news::TNewsEntry>> m_ShownEntries;
    quint32 m_QueriedEntriesBegin = 0;
    qint32 m_SelectedCategory = 0;
    quint32 m_AutoOpenNewsEntryID = 0;
    bool m_CategoryChosenByPlayer = false;
    zarno::news::ENewsType m_PendingNewsType = zarno::news::Regular;
};

} // namespace zarno::gamewindow
