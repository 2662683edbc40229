#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// A font as a template stores it: family, character height in design pixels, style.
struct PageFont
{
    QString family = QStringLiteral("MS Sans Serif");
    int height = 11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
};

enum class ControlKind
{
    Label,
    Memo,
    Edit,
    Shape,
    Grid,
    Bevel,
    Image,
    Panel
};

enum class ShapeKind
{
    Rectangle,
    Square,
    RoundRect,
    RoundSquare,
    Ellipse,
    Circle
};

enum class BevelKind
{
    Box,
    Frame,
    TopLine,
    BottomLine,
    LeftLine,
    RightLine,
    Spacer
};

// The pictures of our templates are vector drawings of our own.
enum class Picture
{
    None,
    Scissors,
    BinderHole,
    Cover
};

// One control of a page template. Bounds are in design pixels relative to the parent (the
// page, or the panel named by `parent`).
struct PageControl
{
    QString name;
    ControlKind kind = ControlKind::Label;
    QRect bounds;
    PageFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    QString text; // labels, edit boxes; memos keep their lines joined by CR LF
    bool visible = true;
    int tag = 0;
    bool border = false;  // edit boxes and memos: a single border
    bool wordWrap = true; // memos
    int parent = -1;      // index of the panel holding this control, -1 for the page

    ShapeKind shape = ShapeKind::Rectangle;
    int penWidth = 1;
    QColor brush; // invalid: clear

    BevelKind bevel = BevelKind::BottomLine;
    Picture picture = Picture::None;

    // Panels
    QColor color;
    bool lowered = false;

    // String grids: cells[row][column]
    int columns = 1;
    int rows = 1;
    int rowHeight = 16;
    int gridLineWidth = 0;
    QList<int> columnWidths;
    QList<QStringList> cells;

    void setCell(int row, int column, const QString &value) { cells[row][column] = value; }
    QString cell(int row, int column) const { return cells.value(row).value(column); }
    // Every cell gets `value`.
    void fillCells(const QString &value)
    {
        for (QStringList &row : cells)
            for (QString &c : row)
                c = value;
    }
};
