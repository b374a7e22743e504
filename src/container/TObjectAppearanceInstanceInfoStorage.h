#pragma once

#include "appearances/instances/TObjectAppearanceInstanceTypeID.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <map>

namespace zarno::container {

// What the client knows of each object identity: how many the player carries (from the player-inventory message)
// and its name (from the object-info message). Identities that differ only in kind or count share one entry.
// Changes within one event-loop turn are told once, after the turn's work.
class TObjectAppearanceInstanceInfoStorage : public QObject
{
    Q_OBJECT

public:
    using TIdentity = zarno::appearances::TObjectAppearanceInstanceTypeID;

    TObjectAppearanceInstanceInfoStorage();
    ~TObjectAppearanceInstanceInfoStorage() override;

    // Every count becomes 0; entries that keep neither a name, a value nor a weight go. Tells nobody: the counts that follow
    // in the same message do.
    virtual void resetCounts();
    virtual void setCount(const TIdentity& Identity, quint16 Count);
    virtual quint16 count(const TIdentity& Identity) const;
    virtual void setName(const TIdentity& Identity, const QString& Name);
    virtual QString name(const TIdentity& Identity) const;
    virtual void setValue(const TIdentity& Identity, qint32 Value);
    virtual qint32 value(const TIdentity& Identity) const;
    // The weight of one object in hundredths of an ounce, as the daily rewards describe their objects.
    virtual void setWeight(const TIdentity& Identity, qint32 Weight);
    virtual qint32 weight(const TIdentity& Identity) const;

Q_SIGNALS:
    void objectInfosChanged();

private:
    struct TEntry
    {
        quint16 Count = 0;
        QString Name;
        qint32 Value = 0;
        qint32 Weight = 0;
    };

    // Creates the entry when missing (also for an equal value) and starts the timer when the member changed.
    template <typename TValue> void setMember(const TIdentity& Identity, TValue TEntry::*pMember, const TValue& Value);
    const TEntry* find(const TIdentity& Identity) const;

    std::map<TIdentity, TEntry, TIdentity::TCompareWithoutCount> m_Entries;
    QTimer m_ChangeTimer;
};

} // namespace zarno::container
