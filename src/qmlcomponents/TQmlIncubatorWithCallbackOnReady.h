#pragma once

#include <QQmlIncubator>

#include <functional>

namespace zarno::qmlcomponents {

// An asynchronous incubator that tells its owner once when the object is ready. Held by std::shared_ptr
// between the creator and the controller that takes the object.
class TQmlIncubatorWithCallbackOnReady : public QQmlIncubator
{
public:
    TQmlIncubatorWithCallbackOnReady();
    ~TQmlIncubatorWithCallbackOnReady() override;

    std::function<void()> m_CallbackOnReady = []() {};

protected:
    void statusChanged(QQmlIncubator::Status Status) override;
};

} // namespace zarno::qmlcomponents
