#pragma once

#include <QObject>

namespace zarno::gamewindow {

// Base of the controllers of the pages of a tabbed dialog.
class IDialogTabPage : public QObject
{
    Q_OBJECT

public:
    explicit IDialogTabPage(QObject* pParent = nullptr);
    ~IDialogTabPage() override;
};

} // namespace zarno::gamewindow
