#pragma once

#include <QObject>

namespace zarno::gamewindow {

// Base of the controllers of the cyclopedia dialog's tabs.
class ICyclopediaDialogTab : public QObject
{
    Q_OBJECT

public:
    explicit ICyclopediaDialogTab(QObject* pParent = nullptr);
    ~ICyclopediaDialogTab() override;
};

} // namespace zarno::gamewindow
