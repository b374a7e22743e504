#pragma once

#include "assets/EAssetType.h"

#include <QMetaType>
#include <QString>

class QJsonObject;

namespace zarno::assets {

// One asset file by type and catalogue name. The name is its identity everywhere: in the loader's queue, in
// the manager's count of delivered files and, for sprite sheets, as the sheet id. Kept header-only apart from
// the catalogue reading, so areas that only pass assets along in signals need not link the asset area.
class TAsset
{
public:
    TAsset() = default;
    TAsset(EAssetType Type, const QString& File, bool Valid = true, bool ReportErrors = true)
        : type(Type)
        , file(File)
        , valid(Valid)
        , reportErrors(ReportErrors)
    {
    }
    virtual ~TAsset() = default;
    TAsset(const TAsset&) = default;
    TAsset& operator=(const TAsset&) = default;

    // Reads one catalogue entry (string "file" and "type"); reportErrors stays as it was.
    bool fromJson(const QJsonObject& Entry);

    EAssetType type = NONE;
    QString file;
    bool valid = false;
    // A failed load is reported as an error; map pictures that may be absent clear it.
    bool reportErrors = true;
};

} // namespace zarno::assets

Q_DECLARE_METATYPE(zarno::assets::TAsset)
