#pragma once

#include <QUrl>

// The one network address below which the QML engine may fetch pictures: the store's banners, which the store page
// shows as plain images from the store's picture base. Every other address the engine is asked for is refused, so a
// text shown as rich text cannot make the client fetch anything.
namespace shared {

// The largest picture the engine takes from the network, how long its download may take in all, and its longest
// side (a banner is a few hundred pixels high; 4096 keeps a decoded picture within 64 MiB).
constexpr qint64 QmlNetworkPictureMaximumBytes = 8 * 1024 * 1024;
constexpr int QmlNetworkPictureTransferTimeoutMs = 60000;
constexpr int QmlNetworkPictureMaximumSide = 4096;

// An http or https address with a host; anything else (or an empty address) allows nothing.
void setQmlNetworkPictureBase(const QUrl& Base);
// Whether Url lies below the base: same scheme, host and port, no user information, its path inside the base's.
bool isQmlNetworkPictureAddress(const QUrl& Url);

} // namespace shared
