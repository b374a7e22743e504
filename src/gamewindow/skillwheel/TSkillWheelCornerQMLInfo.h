#pragma once

#include "shared/TZarnoEnumsQmlType.h"

#include <QObject>
#include <QUrl>

namespace zarno::gamewindow {

// One outer corner of the wheel (a domain's large perk and its vessel) as the wheel view draws it; immutable.
class TSkillWheelCornerQMLInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(zarno::qmlcomponents::TZarnoEnumsQmlType::EPosition id READ id CONSTANT FINAL)
    Q_PROPERTY(double fillPercent READ fillPercent CONSTANT FINAL)
    Q_PROPERTY(int level READ level CONSTANT FINAL)
    Q_PROPERTY(int largePerkId READ largePerkId CONSTANT FINAL)
    Q_PROPERTY(QUrl gemImageSource READ gemImageSource CONSTANT FINAL)
    Q_PROPERTY(QUrl socketBezelSource READ socketBezelSource CONSTANT FINAL)

public:
    using EPosition = zarno::qmlcomponents::TZarnoEnumsQmlType::EPosition;

    struct TValues
    {
        // The domain 0 to 3.
        int domain = 0;
        double fillPercent = 0.0;
        int level = 0;
        int largePerkId = -1;
        QUrl gemImageSource;
        QUrl socketBezelSource;
    };

    explicit TSkillWheelCornerQMLInfo(TValues Values);
    ~TSkillWheelCornerQMLInfo() override;

    // Throws std::runtime_error "unhandled enum value" for a domain outside 0 to 3.
    EPosition id() const;
    double fillPercent() const { return m_Values.fillPercent; }
    int level() const { return m_Values.level; }
    int largePerkId() const { return m_Values.largePerkId; }
    QUrl gemImageSource() const { return m_Values.gemImageSource; }
    QUrl socketBezelSource() const { return m_Values.socketBezelSource; }

private:
    TValues m_Values;
};

} // namespace zarno::gamewindow
