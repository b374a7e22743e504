#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <map>
#include <memory>

class QQmlContext;

namespace zarno::sprites {

// The small pictures of the program's image resources (map markers and symbols), loaded once, placed centred on a
// point. Published to QML as "ResourceSpritesManager".
class TResourceSpritesManager : public QObject, public std::enable_shared_from_this<TResourceSpritesManager>
{
    Q_OBJECT

public:
    class TEntry
    {
    public:
        QImage image;
        // Square frames as high as the image.
        QSize frameSize;
        QString path;
    };

    TResourceSpritesManager();
    // The resources by number, for images of our own choosing.
    explicit TResourceSpritesManager(const std::map<qint32, QString>& Paths);

    // The frame of the resource centred on the point; std::out_of_range for a resource that is not loaded.
    QRect rectForResource(qint32 Resource, const QPointF& Centre) const;
    const TEntry& entry(qint32 Resource) const;

    static TResourceSpritesManager* fromQmlContext(QQmlContext* pContext);

private:
    std::map<qint32, TEntry> m_Entries;
};

} // namespace zarno::sprites
