#pragma once

#include <QObject>
#include <QString>

namespace zarno::container {

// One object in a grid of selectable items. Its creators set the members directly after construction and emit
// the matching signal when they change them later.
class TQMLItemSlotData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int typeID READ typeID NOTIFY typeIDchanged)
    Q_PROPERTY(int displayTypeID READ displayTypeID NOTIFY typeIDchanged)
    Q_PROPERTY(int cumulativeCount READ cumulativeCount NOTIFY countChanged)
    Q_PROPERTY(QString countString READ countString NOTIFY countChanged)
    Q_PROPERTY(QString tooltipString READ tooltipString NOTIFY countChanged)
    Q_PROPERTY(QString lootvalueImageSourceUnderItem READ lootvalueImageSourceUnderItem NOTIFY lootvalueCategoryChanged)
    Q_PROPERTY(QString lootvalueImageSourceOverItem READ lootvalueImageSourceOverItem NOTIFY lootvalueCategoryChanged)

public:
    // The type id fills both the type id and the display type id.
    TQMLItemSlotData(quint16 TypeID, quint32 Count, QObject* pParent = nullptr);
    ~TQMLItemSlotData() override;

    int typeID() const { return m_TypeID; }
    int displayTypeID() const { return m_DisplayTypeID; }
    // The count as a stack shows it: at most 255.
    int cumulativeCount() const;
    QString countString() const;
    // "1,234x Name"; empty while the name is.
    QString tooltipString() const;
    QString lootvalueImageSourceUnderItem() const { return m_LootvalueImageSourceUnderItem; }
    QString lootvalueImageSourceOverItem() const { return m_LootvalueImageSourceOverItem; }

    // Sorts by name ignoring case, then by the lower type id.
    static bool lessThan(const TQMLItemSlotData* pLeft, const TQMLItemSlotData* pRight);

    quint16 m_TypeID = 0;
    quint16 m_DisplayTypeID = 0;
    quint32 m_Count = 0;
    QString m_Name;
    QString m_LootvalueImageSourceUnderItem;
    QString m_LootvalueImageSourceOverItem;

Q_SIGNALS:
    void typeIDchanged();
    void countChanged();
    void lootvalueCategoryChanged();
};

} // namespace zarno::container
