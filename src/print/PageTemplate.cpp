/*
 * Stores controls in the order they are added, with an index by name, so every index that add
 * returns keeps pointing at the same control.
 */
#include "print/PageTemplate.h"

#include <stdexcept>

int PageTemplate::add(PageControl control)
{
    if (control.kind == ControlKind::Grid) {
        // Grids get empty cells, rows by columns, in place of any cells passed in. Unless one
        // width per column was given, each column gets an equal share of the bounds: 200 pixels
        // over 3 columns gives 66 each.
        control.cells = QList<QStringList>(control.rows, QStringList(control.columns));
        if (control.columnWidths.size() != control.columns)
            control.columnWidths = QList<int>(control.columns, control.bounds.width() / qMax(1, control.columns));
    }
    const int index = count();
    // A repeated name is remapped to the latest control.
    if (!control.name.isEmpty())
        m_byName.insert(control.name, index);
    m_controls.push_back(std::move(control));
    return index;
}

PageControl &PageTemplate::control(const QString &name)
{
    const int index = indexOf(name);
    if (index < 0)
        throw std::out_of_range("no template control named " + name.toStdString());
    return at(index);
}

const PageControl &PageTemplate::control(const QString &name) const
{
    return const_cast<PageTemplate *>(this)->control(name);
}

bool PageTemplate::drawable(const PageControl &control) const
{
    if (!control.visible || control.tag < 0)
        return false;
    // The tag must contain every bit of printTags: with printTags 2, tags 2 and 3 draw but tag 1
    // does not.
    return printTags == 0 || (control.tag & printTags) == printTags;
}
