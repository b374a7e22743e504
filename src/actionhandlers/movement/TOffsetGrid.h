#pragma once

#include "actionhandlers/handlers/TMyException.h"

#include <string>
#include <vector>

namespace zarno::input {

// A width x height grid addressed by signed offsets from a movable origin, stored row by row. Reading outside
// the grid throws TMyException instead of touching memory that is not there.
template <typename TCell> class TOffsetGrid
{
public:
    TOffsetGrid(int OriginX, int OriginY, int Width, int Height)
        : m_OriginX(OriginX)
        , m_OriginY(OriginY)
        , m_Width(Width)
        , m_Height(Height)
        , m_Cells(static_cast<size_t>(Width) * static_cast<size_t>(Height))
    {
    }

    TCell& at(int X, int Y)
    {
        const int Column = X - m_OriginX;
        const int Row = Y - m_OriginY;
        if (Column < 0 || Column >= m_Width || Row < 0 || Row >= m_Height)
            throwOutOfRange(X, Y, Column, Row);
        return m_Cells[static_cast<size_t>(Row) * static_cast<size_t>(m_Width) + static_cast<size_t>(Column)];
    }

    int originX() const { return m_OriginX; }
    int originY() const { return m_OriginY; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }

private:
    [[noreturn]] void throwOutOfRange(int X, int Y, int Column, int Row) const
    {
        throw TMyException(__FILE__, __LINE__,
            "index out of range (original x: " + std::to_string(X) + ", original y: " + std::to_string(Y)
                + ", x: " + std::to_string(Column) + ", y: " + std::to_string(Row)
                + ", xmin: " + std::to_string(m_OriginX) + ", ymin: " + std::to_string(m_OriginY)
                + ", dx: " + std::to_string(m_Width) + ", dy: " + std::to_string(m_Height) + ")");
    }

    int m_OriginX;
    int m_OriginY;
    int m_Width;
    int m_Height;
    std::vector<TCell> m_Cells;
};

} // namespace zarno::input
