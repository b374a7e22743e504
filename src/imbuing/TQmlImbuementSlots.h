#pragma once

#include <QObject>
#include <QString>

namespace zarno::imbuing {

// One slot button of the imbuing dialog.
class TQmlImbuementSlots : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint slotId READ slotId WRITE setSlotId NOTIFY changed)
    Q_PROPERTY(bool isActiveInUi READ isActiveInUi WRITE setIsActiveInUi NOTIFY changed)
    Q_PROPERTY(bool isAvailableForImbuement READ isAvailableForImbuement WRITE setIsAvailableForImbuement NOTIFY
                   changed)
    Q_PROPERTY(QString imageSource READ imageSource WRITE setImageSource NOTIFY changed)

public:
    TQmlImbuementSlots();
    ~TQmlImbuementSlots() override;

    uint slotId() const { return m_SlotId; }
    bool isActiveInUi() const { return m_IsActiveInUi; }
    bool isAvailableForImbuement() const { return m_IsAvailableForImbuement; }
    QString imageSource() const { return m_ImageSource; }

    // Each setter announces changed() only when the value differs.
    void setSlotId(uint SlotId);
    void setIsActiveInUi(bool IsActiveInUi);
    void setIsAvailableForImbuement(bool IsAvailableForImbuement);
    void setImageSource(const QString& ImageSource);

Q_SIGNALS:
    void changed();

private:
    uint m_SlotId = 0;
    bool m_IsActiveInUi = false;
    bool m_IsAvailableForImbuement = false;
    QString m_ImageSource;
};

} // namespace zarno::imbuing
