#pragma once

#include "appearances/TAppearanceType.h"
#include "sprites/TSpritesheetID.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace zarno::sprites {
class TAppearanceTypeSpritesheetMapping;
}

namespace zarno::appearances {

// Counts the live instances of each appearance type; the first instance of a type asks for its sheets.
class TAppearanceInstanceTracker : public QObject
{
    Q_OBJECT

public:
    explicit TAppearanceInstanceTracker(std::shared_ptr<zarno::sprites::TAppearanceTypeSpritesheetMapping> pMapping);
    ~TAppearanceInstanceTracker() override;

    virtual void increaseInstanceCount(const TAppearanceType::ID& Type);
    // Emits every sheet of the given types once, in sorted order; counts nothing.
    virtual void requestSpritesheets(const std::set<TAppearanceType::ID>& Types);
    virtual void decreaseInstanceCount(const TAppearanceType::ID& Type);
    virtual qint32 instanceCount(const TAppearanceType::ID& Type);
    // Live types that use the sheet.
    qint32 spritesheetCount(const zarno::sprites::TSpritesheetID& SpritesheetID);

    // Makes a counted instance: the deleter reports its end before deleting it. An instance may outlive the
    // tracker (a session's last objects after the client's factory); it then has nobody left to tell.
    template<typename TInstance, typename... TArguments>
    std::shared_ptr<TInstance> make_shared(TArguments&&... Arguments)
    {
        auto* pInstance = new TInstance(std::forward<TArguments>(Arguments)...);
        std::shared_ptr<TInstance> pShared(
            pInstance, [pTracker = QPointer<TAppearanceInstanceTracker>(this)](TInstance* pGone) {
                if (pTracker) {
                    pTracker->decreaseInstanceCount(pGone->appearanceType().identifier());
                }
                delete pGone;
            });
        increaseInstanceCount(pShared->appearanceType().identifier());
        return pShared;
    }

Q_SIGNALS:
    void loadSpritesheetWithID(zarno::sprites::TSpritesheetID SpritesheetID);

private:
    std::map<EAppearanceKind, std::map<quint16, qint32>> m_InstanceCounts;
    std::recursive_mutex m_InstanceCountsMutex;
    std::map<zarno::sprites::TSpritesheetID, qint32> m_SpritesheetCounts;
    std::recursive_mutex m_SpritesheetCountsMutex;
    std::shared_ptr<zarno::sprites::TAppearanceTypeSpritesheetMapping> m_pMapping;
};

} // namespace zarno::appearances
