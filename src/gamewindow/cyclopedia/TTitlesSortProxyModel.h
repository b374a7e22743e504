#pragma once

#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

// Sorts and filters the character titles. QML names the type and reads its enumerations.
class TTitlesSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum EQmlTitleFilter {
        ShowAllTitles = 0,
        ShowPermanentTitles = 1,
        ShowTemporaryTitles = 2,
        ShowUnlockedTitles = 3,
        ShowLockedTitles = 4,
    };
    Q_ENUM(EQmlTitleFilter)

    explicit TTitlesSortProxyModel(QObject* pParent = nullptr);
    ~TTitlesSortProxyModel() override;
};

} // namespace zarno::gamewindow
