#include "shared/net/QmlNetworkPictures.h"

#include <QMutex>
#include <QMutexLocker>

namespace shared {

namespace {

// The engine's managers live on the engine's loader threads, the base is set by the store on the main thread.
QMutex& qmlPictureBaseMutex()
{
    static QMutex Mutex;
    return Mutex;
}

QUrl& qmlPictureBase()
{
    static QUrl Base;
    return Base;
}

bool isWebAddress(const QUrl& Url)
{
    return Url.isValid() && !Url.host().isEmpty()
        && (Url.scheme() == QLatin1String("https") || Url.scheme() == QLatin1String("http"));
}

} // namespace

void setQmlNetworkPictureBase(const QUrl& Base)
{
    const QMutexLocker Lock(&qmlPictureBaseMutex());
    qmlPictureBase() = isWebAddress(Base) ? Base.adjusted(QUrl::NormalizePathSegments) : QUrl();
}

bool isQmlNetworkPictureAddress(const QUrl& Url)
{
    QUrl Base;
    {
        const QMutexLocker Lock(&qmlPictureBaseMutex());
        Base = qmlPictureBase();
    }
    if (Base.isEmpty() || !isWebAddress(Url) || !Url.userInfo().isEmpty()) {
        return false;
    }
    // A ".." in the address must not climb out of the base.
    const QUrl Normalized = Url.adjusted(QUrl::NormalizePathSegments);
    QString BasePath = Base.path();
    if (!BasePath.endsWith(QLatin1Char('/'))) {
        BasePath += QLatin1Char('/');
    }
    return Normalized.scheme() == Base.scheme() && Normalized.host() == Base.host()
        && Normalized.port(Normalized.scheme() == QLatin1String("https") ? 443 : 80)
        == Base.port(Base.scheme() == QLatin1String("https") ? 443 : 80)
        && Normalized.path().startsWith(BasePath) && !Normalized.path().contains(QLatin1String("/../"));
}

} // namespace shared
