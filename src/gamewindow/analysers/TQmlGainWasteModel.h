#pragma once

#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace zarno::cyclopedia {
class TGainWasteItem;
}

namespace zarno::gamewindow {

// The item grid of the loot or the waste analyser: the items of the last 60 minutes with their counts and values,
// in ascending order of their appearance type. Rows are updated in place so that the view keeps its delegates.
class TQmlGainWasteModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole {
        ItemNameRole = Qt::UserRole + 1,
        ItemValueStringRole,
        ItemValueForCountStringRole,
        ItemCountStringRole,
        AppearanceIdRole,
        ItemCountRole,
        ItemLiquidTypeRole,
        ItemHookDirectionRole,
    };

    // The slot shows stacks of at most this many.
    static constexpr quint32 LargestShownStack = 255;

    struct TRow
    {
        quint16 appearanceTypeId = 0;
        QString name;
        quint32 count = 0;
        quint64 unitValue = 0;
        quint8 liquidType = 0;
        int hookDirection = 0;
    };

    explicit TQmlGainWasteModel(QObject* pParent = nullptr);
    ~TQmlGainWasteModel() override;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Merges the storage's entries (ascending by type) into the rows: changed rows in place, new ones inserted,
    // gone ones removed.
    void mergeEntries(const std::vector<zarno::cyclopedia::TGainWasteItem>& Entries);
    const std::vector<TRow>& rows() const { return m_Rows; }

private:
    std::vector<TRow> m_Rows;
};

} // namespace zarno::gamewindow
