#pragma once

#include <QObject>

namespace zarno::gamewindow {

// One character of the character list. QML names the type and reads its enumerations.
class TCharacterInformationModelData : public QObject
{
    Q_OBJECT

public:
    explicit TCharacterInformationModelData(QObject* pParent = nullptr);
    ~TCharacterInformationModelData() override;
};

} // namespace zarno::gamewindow
