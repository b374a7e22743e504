#pragma once

#include <QMetaType>
#include <QString>

namespace zarno::store {

// One downloadable store picture: its key and the square size it is wanted in.
struct TImageRequest
{
    QString m_ImageKey;
    int m_Width = -1;
    int m_Height = -1;

    bool operator==(const TImageRequest& Other) const
    {
        return m_ImageKey == Other.m_ImageKey && m_Width == Other.m_Width && m_Height == Other.m_Height;
    }
    bool operator!=(const TImageRequest& Other) const { return !(*this == Other); }
};

} // namespace zarno::store

Q_DECLARE_METATYPE(zarno::store::TImageRequest)
