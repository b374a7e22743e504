#pragma once

#include "creatures/TVipData.h"

#include <QObject>

#include <map>

namespace zarno::creatures {

// The VIP list by name.
class TVipStorage : public QObject
{
    Q_OBJECT

public:
    TVipStorage();
    ~TVipStorage() override;

    // The empty record when the name is not on the list.
    virtual TVipData vipEntry(const QString& Name) const;
    virtual void setVipEntry(const TVipData& Entry);
    virtual void removeVipEntry(const QString& Name);

private:
    std::map<QString, TVipData> m_Entries;
};

} // namespace zarno::creatures
