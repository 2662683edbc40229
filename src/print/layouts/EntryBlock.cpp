/*
 * An EntryBlock holds the template indices of one block's controls, with −1 for any control the
 * block lacks. grids and controls gather only the indices that are set, and reset, setVisible and
 * fill act on a given PageTemplate through them. reset puts placeholder text everywhere, and fill
 * then overwrites cells and boxes with one entry's text.
 */
#include "print/layouts/EntryBlock.h"

#include "print/layouts/EntryText.h"

namespace {

// Writes column 0 down to the shorter of the grid's rows and the values. Extra values are dropped,
// and rows beyond the values keep what they had.
void setColumn(PageControl &grid, const QStringList &values)
{
    for (int row = 0; row < grid.rows && row < values.size(); ++row)
        grid.setCell(row, 0, values[row]);
}

} // namespace

QList<int> EntryBlock::grids() const
{
    QList<int> all;
    for (int i :
         {name, address, leftPhones, rightPhones, emailWeb, cieName, cieAddress, ciePhone, cieFax, cieEmailWeb}) {
        if (i >= 0)
            all << i;
    }
    return all;
}

// Grids come first, then labels, then the birthday and comment boxes.
QList<int> EntryBlock::controls() const
{
    QList<int> all = grids() + labels;
    for (int i : {birthday, comment}) {
        if (i >= 0)
            all << i;
    }
    return all;
}

void EntryBlock::reset(PageTemplate &page) const
{
    // Built once, on the first call, and reused afterwards.
    static const QString cell = EntryText::cellPlaceholder();
    static const QString birthdayText = EntryText::birthdayPlaceholder();
    static const QString commentText = EntryText::commentPlaceholder();
    for (int i : grids()) {
        PageControl &grid = page.at(i);
        grid.gridLineWidth = 0;
        // A one-column grid's column is as wide as the grid.
        grid.columnWidths = {grid.bounds.width()};
        grid.fillCells(cell);
    }
    if (birthday >= 0) {
        page.at(birthday).border = false;
        page.at(birthday).text = birthdayText;
    }
    if (comment >= 0) {
        page.at(comment).border = false;
        page.at(comment).text = commentText;
    }
}

void EntryBlock::setVisible(PageTemplate &page, bool visible) const
{
    for (int i : controls())
        page.at(i).visible = visible;
}

// The company grids are written only when cieName is set; the template builder adds all five
// company grids together.
void EntryBlock::fill(PageTemplate &page, const TPhoneBookEntry &e, const LayoutContext &context) const
{
    page.at(name).setCell(0, 0, EntryText::bookName(e, context.lastNameFirst));
    setColumn(page.at(address), EntryText::bookAddress(e, context.addressFormat));
    setColumn(page.at(leftPhones), {e.Phone1.text(), e.Fax.text(), e.Cellular.text()});
    setColumn(page.at(rightPhones), {e.Phone2.text(), e.WorkPhone.text(), e.Pager.text()});
    setColumn(page.at(emailWeb), {e.EMail[0].text(), e.WebSite[0].text()});
    if (birthday >= 0)
        page.at(birthday).text = e.Birthday.text();
    if (comment >= 0)
        page.at(comment).text = e.Comment.text();
    if (cieName >= 0) {
        page.at(cieName).setCell(0, 0, e.CieName.text());
        setColumn(page.at(cieAddress), EntryText::companyAddress(e));
        page.at(ciePhone).setCell(0, 0, e.CiePhone.text());
        page.at(cieFax).setCell(0, 0, e.CieFax.text());
        setColumn(page.at(cieEmailWeb), {e.CieEMail[0].text(), e.CieWebSite[0].text()});
    }
}
