#pragma once

#include <QString>

namespace zarno::client {

// Lets other programs (the launcher) see that a client runs: every running client holds a shared lock on
// a marker file in the user's runtime directory for its whole life. Several clients may hold it at once;
// the marker counts as taken while any of them runs.
class TRunningInstanceMarker
{
public:
    // Raises std::runtime_error when the marker file cannot be opened or locked.
    explicit TRunningInstanceMarker(const QString& Name);
    ~TRunningInstanceMarker();

    TRunningInstanceMarker(const TRunningInstanceMarker&) = delete;
    TRunningInstanceMarker& operator=(const TRunningInstanceMarker&) = delete;

    const QString& name() const { return m_Name; }

    static QString markerFilePath(const QString& Name);
    // Whether any process holds the marker of that name right now.
    static bool isHeld(const QString& Name);

private:
    QString m_Name;
    int m_FileDescriptor = -1;
};

} // namespace zarno::client
