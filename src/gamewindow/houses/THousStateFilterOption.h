#pragma once

#include "shared/TZarnoEnumsQmlType.h"

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One entry of the houses tab's state filter box: its translated text and the state it filters by.
class THousStateFilterOption : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(zarno::qmlcomponents::TZarnoEnumsQmlType::EHouseState state READ state CONSTANT)

public:
    THousStateFilterOption(
        QString Text, zarno::qmlcomponents::TZarnoEnumsQmlType::EHouseState State, QObject* pParent = nullptr);
    ~THousStateFilterOption() override;

    QString text() const { return m_Text; }
    zarno::qmlcomponents::TZarnoEnumsQmlType::EHouseState state() const { return m_State; }

private:
    QString m_Text;
    zarno::qmlcomponents::TZarnoEnumsQmlType::EHouseState m_State;
};

} // namespace zarno::gamewindow
