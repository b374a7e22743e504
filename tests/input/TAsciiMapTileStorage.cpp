/*
 * Turns ASCII rows into a cost map, an obstacle set and start and target fields, and reads the
 * drawing back by coordinate.
 */
#include "TAsciiMapTileStorage.h"

using zarno::worldmap::TWorldMapCoordinate;

TAsciiMapTileStorage::TAsciiMapTileStorage(const TWorldMapCoordinate& Origin, const QStringList& Rows)
    : m_Origin(Origin)
    , m_Rows(Rows)
{
    for (int Row = 0; Row < Rows.size(); ++Row) {
        for (int Column = 0; Column < Rows[Row].size(); ++Column) {
            // Columns run along x and rows along y, so the third character of the second row lies
            // at Origin.x + 2, Origin.y + 1.
            const TWorldMapCoordinate Field(Origin.x + Column, Origin.y + Row, Origin.z);
            const char Drawn = Rows[Row][Column].toLatin1();
            if (Drawn == '?')
                continue;
            // Reached only after '?' has been skipped, since writing a cost would make the field
            // known.
            m_Costs.setSectorTileValue(Field, Drawn == '#' || Drawn == 'X' ? 255 : 1);
            if (Drawn == 'S')
                m_Start = Field;
            if (Drawn == 'T' || Drawn == 'X')
                m_Target = Field;
            if (Drawn == 'o')
                m_Obstacles.insert(Field);
        }
    }
}

QChar TAsciiMapTileStorage::charAt(const TWorldMapCoordinate& Field) const
{
    const int Row = Field.y - m_Origin.y;
    const int Column = Field.x - m_Origin.x;
    // The column is checked against its own row, so rows may differ in length.
    if (Field.z != m_Origin.z || Row < 0 || Row >= m_Rows.size() || Column < 0 || Column >= m_Rows[Row].size())
        return QLatin1Char(' ');
    return m_Rows[Row][Column];
}
