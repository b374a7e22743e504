#pragma once

#include <QObject>

namespace zarno::qmlcomponents {
class TOutfitColorQmlType;
}

namespace zarno::gamewindow {

// One outfit as the outfit views show it: its identifier and its colours. Native code makes it and hands it to
// QML.
class TOutfitQmlModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int outfitID READ outfitID CONSTANT)
    Q_PROPERTY(zarno::qmlcomponents::TOutfitColorQmlType* colors READ colors CONSTANT)

public:
    explicit TOutfitQmlModel(QObject* pParent = nullptr);
    ~TOutfitQmlModel() override;

    int outfitID() const { return m_OutfitID; }
    zarno::qmlcomponents::TOutfitColorQmlType* colors() const { return m_pColors; }

private:
    quint16 m_OutfitID = 0;
    // Owned; all four indices 0 at first.
    zarno::qmlcomponents::TOutfitColorQmlType* m_pColors;
};

} // namespace zarno::gamewindow
