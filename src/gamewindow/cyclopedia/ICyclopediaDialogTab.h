#pragma once

#include "gamewindow/cyclopedia/TCyclopediaDialogContext.h"
#include "gamewindow/shell/IDialogTabPage.h"

namespace zarno::gamewindow {

// A tab of the cyclopedia dialog: besides being handed the session, shown and hidden, it reports what it shows as a
// context of its own kind and comes back to such a context when the player goes back.
class ICyclopediaDialogTab : public IDialogTabPage
{
    Q_OBJECT

public:
    explicit ICyclopediaDialogTab(QObject* pParent = nullptr);
    ~ICyclopediaDialogTab() override;

    // Works with or without a session.
    virtual TCyclopediaDialogContext captureContext() const = 0;

public Q_SLOTS:
    // A tab that checks the kind throws std::invalid_argument "Invalid cyclopedia context type." for another kind.
    virtual void restoreContext(zarno::gamewindow::TCyclopediaDialogContext CyclopediaContext) = 0;
};

} // namespace zarno::gamewindow
