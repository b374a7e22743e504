#pragma once

#include <QQuickItem>

namespace zarno::qmlcomponents {

// A region that can take a target selection (QML "ZarnoTargetSelection"): the game window's target-selection
// filter finds the topmost one under the pointer and emits its signal with the position in the item.
class TTargetSelectionQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit TTargetSelectionQuickItem(QQuickItem* pParent = nullptr);
    ~TTargetSelectionQuickItem() override;

Q_SIGNALS:
    void targetSelected(int MouseX, int MouseY);
};

} // namespace zarno::qmlcomponents
