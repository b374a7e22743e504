/*
 * Fills one protobuf map message through chained calls and serialises it, with two static helpers
 * that make pictures. The corners are single values that a later call overwrites, while areas,
 * npcs and files are appended in call order. Subarea ids and file names tie the records together
 * and are stored as given, so the caller keeps them matching. shapeImage and png do not touch the
 * message.
 */
#include "assetgen/TStaticMapBuilder.h"

#include "protobuf/staticmap.pb.h"

#include <QBuffer>
#include <QColor>

#include <string>

namespace assetgen {

namespace {

void setStaticMapField(zarno::protobuf::shared::Coordinate* pCoordinate, const TStaticMapBuilder::TField& Field)
{
    pCoordinate->set_x(Field.x);
    pCoordinate->set_y(Field.y);
    pCoordinate->set_z(Field.z);
}

std::string staticMapUtf8(const QString& Text)
{
    return Text.toStdString();
}

} // namespace

TStaticMapBuilder::TStaticMapBuilder()
    : m_pMap(std::make_unique<zarno::protobuf::map::Map>())
{
}

// The header only forward-declares Map, so the destructor has to stand where the type is complete.
TStaticMapBuilder::~TStaticMapBuilder() = default;

TStaticMapBuilder& TStaticMapBuilder::corners(const TField& TopLeft, const TField& BottomRight)
{
    setStaticMapField(m_pMap->mutable_top_left_tile_coordinate(), TopLeft);
    setStaticMapField(m_pMap->mutable_bottom_right_tile_coordinate(), BottomRight);
    return *this;
}

TStaticMapBuilder& TStaticMapBuilder::area(quint32 Id, const QString& Name, int Type,
    const std::vector<quint32>& SubareaIds, const TField& Label, bool RejectDonations, const QString& Alias)
{
    auto* pArea = m_pMap->add_areas();
    pArea->set_area_id(Id);
    pArea->set_name(staticMapUtf8(Name));
    // Type 0 leaves the field unset rather than storing a zero.
    if (Type != 0) {
        pArea->set_area_type(static_cast<zarno::protobuf::map::AREA_TYPE>(Type));
    }
    for (const quint32 SubareaId : SubareaIds) {
        pArea->add_subarea_ids(SubareaId);
    }
    // One coordinate other than zero is enough: (0, 0, 7) is written. The test comes first because
    // mutable_label_coordinate would already create the label.
    if (Label.x != 0 || Label.y != 0 || Label.z != 0) {
        setStaticMapField(pArea->mutable_label_coordinate(), Label);
    }
    pArea->set_reject_donations(RejectDonations);
    if (!Alias.isEmpty()) {
        pArea->set_alias(staticMapUtf8(Alias));
    }
    return *this;
}

TStaticMapBuilder& TStaticMapBuilder::npc(const QString& Name, const TField& Field, quint32 SubareaId)
{
    auto* pNpc = m_pMap->add_npcs();
    pNpc->set_name(staticMapUtf8(Name));
    setStaticMapField(pNpc->mutable_tile_coordinate(), Field);
    pNpc->set_subarea_id(SubareaId);
    return *this;
}

TStaticMapBuilder& TStaticMapBuilder::file(int Type, const TField& TopLeft, const QString& FileName, quint32 Width,
    quint32 Height, quint32 SubareaId, double Scale)
{
    auto* pFile = m_pMap->add_resource_files();
    pFile->set_file_type(static_cast<zarno::protobuf::map::MAP_FILE_TYPE>(Type));
    setStaticMapField(pFile->mutable_top_left_coordinate(), TopLeft);
    pFile->set_file_name(staticMapUtf8(FileName));
    pFile->set_fields_width(Width);
    pFile->set_fields_height(Height);
    // Only one of the last two arguments is used: a subarea's shape stores the subarea id and
    // drops the scale, every other type does the reverse.
    if (Type == zarno::protobuf::map::MAP_FILE_TYPE_SUBAREA) {
        pFile->set_area_id(SubareaId);
    } else {
        pFile->set_scale_factor(Scale);
    }
    return *this;
}

QByteArray TStaticMapBuilder::bytes() const
{
    const std::string Serialized = m_pMap->SerializeAsString();
    return QByteArray(Serialized.data(), static_cast<int>(Serialized.size()));
}

QImage TStaticMapBuilder::shapeImage(int Width, int Height, const QRect& Inside)
{
    QImage Image(Width, Height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the transparent ground must be filled in first.
    Image.fill(Qt::transparent);
    // QRect's bottom and right are the last rows and columns inside, hence <=. QRect(2, 3, 4, 1)
    // covers x 2 to 5 in row 3, and an empty rectangle paints nothing.
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y) {
        for (int X = Inside.left(); X <= Inside.right(); ++X) {
            // Parts of the rectangle beyond the image are skipped.
            if (Image.rect().contains(X, Y)) {
                Image.setPixelColor(X, Y, QColor(40, 160, 60));
            }
        }
    }
    return Image;
}

QByteArray TStaticMapBuilder::png(const QImage& Image)
{
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "PNG");
    return Bytes;
}

} // namespace assetgen
