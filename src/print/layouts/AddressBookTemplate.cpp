/*
 * Builds the page template shared by the address book styles, along with the index of every entry
 * block's controls on it. geometryOf turns a style into coordinates and block counts, and
 * addFurniture adds the controls that every page and the cover carry. Builder then adds, block by
 * block and top to bottom, the personal grids, the birthday and comment boxes and the company
 * section that the geometry asks for. Builder names its labels from one running counter, so they
 * become Label1, Label2 and so on in the order the sections are built.
 */
#include "print/layouts/AddressBookTemplate.h"

#include "print/PrintStyle.h"
#include "print/layouts/TemplateParts.h"

using namespace TemplateParts;

namespace {

// Coordinates are in template pixels. tops has one entry per block and bevels one per gap between
// blocks, so in every case of geometryOf bevels is one shorter than tops.
struct Geometry
{
    int shift;          // personal block: 0, or 14 pixels left in the complete books
    int letterLeft;     // the letter box
    int bookTitleTop;   // the cover's title panel
    QList<int> tops;    // name-grid top of each block
    QList<int> bevels;  // separators between blocks
    bool birthday;      // birthday and comment boxes
    int birthdayOffset; // from the name-grid top
    bool company;
};

// Any style other than the two complete books takes the default: four personal-only blocks with no
// shift.
Geometry geometryOf(int style)
{
    switch (style) {
    case PrintStyle::CompleteAddressBook:
        // With shift −14 the personal grids start at x = 86 − 14 = 72, which is also the letter
        // box's left edge here.
        return {-14, 72, 414, {105, 370, 648}, {349, 619}, true, 188, false};
    case PrintStyle::BusinessCompleteAddressBook:
        return {-14, 72, 414, {96, 513}, {499}, true, 189, true};
    default:
        return {0, 86, 497, {100, 306, 509, 714}, {289, 492, 696}, false, 0, false};
    }
}

// Adds controls to one template and stores their indices in the EntryBlock it is working on. Each
// section method sets m_block before calling rowLabels, which appends every label it makes to that
// block's labels.
class Builder
{
public:
    explicit Builder(PageTemplate &page) : m_page(page) {}

    // Stacks one label per text at 16-pixel steps, each 2 pixels below its grid row and ending 2
    // pixels short of the grid; with top = 193, three texts land at y 195, 211 and 227. Returns
    // the first label's index, or −1 for an empty list.
    int rowLabels(int left, int gridLeft, int top, const QStringList &texts)
    {
        int first = -1;
        for (int row = 0; row < texts.size(); ++row) {
            const int i = m_page.add(label(QStringLiteral("Label%1").arg(++m_labels),
                                           QRect(left, top + row * 16 + 2, gridLeft - left - 2, 14),
                                           sans(11, false, true), texts[row]));
            m_block->labels << i;
            first = first < 0 ? i : first;
        }
        return first;
    }
    int addGrid(int number, const QRect &bounds, int rows, const PageFont &font)
    {
        return m_page.add(grid(QStringLiteral("StringGrid%1").arg(number), bounds, rows, font));
    }

    // Uses five consecutive grid numbers, firstGrid to firstGrid + 4. The phone labels start at
    // top + 93, the same top as their grids, so each label sits beside its row.
    void personal(EntryBlock &block, int firstGrid, int top, int shift)
    {
        m_block = &block;
        const int x = 86 + shift;
        block.name = addGrid(firstGrid, QRect(x, top, 609, 19), 1, arial(13, true));
        block.address = addGrid(firstGrid + 1, QRect(x, top + 20, 609, 69), 4, arial(12));
        rowLabels(83 + shift, 166 + shift, top + 93, {"Personal:", "Fax:", "Cellular:"});
        block.leftPhones = addGrid(firstGrid + 2, QRect(166 + shift, top + 93, 222, 56), 3, arial(12));
        rowLabels(400 + shift, 475 + shift, top + 93, {"Personal:", "Work phone:", "Pager:"});
        block.rightPhones = addGrid(firstGrid + 3, QRect(475 + shift, top + 93, 222, 56), 3, arial(12));
        rowLabels(83 + shift, 166 + shift, top + 151, {"E-Mail address:", "Web site:"});
        block.emailWeb = addGrid(firstGrid + 4, QRect(166 + shift, top + 151, 529, 42), 2, arial(12));
    }

    // number gives the Edit and Memo their suffix. The Comment label is right-aligned and ends at
    // x 320, just left of the memo at 323.
    void birthdayAndComment(EntryBlock &block, int number, int top)
    {
        m_block = &block;
        rowLabels(69, 150, top + 2, {"Birthday:"});
        block.birthday = m_page.add(edit(QStringLiteral("Edit%1").arg(number), QRect(152, top, 77, 21), arial(12)));
        block.labels << m_page.add(label(QStringLiteral("Label%1").arg(++m_labels), QRect(240, top + 3, 80, 14),
                                         sans(11, false, true), QStringLiteral("Comment:"), Qt::AlignRight));
        block.comment = m_page.add(memo(QStringLiteral("Memo%1").arg(number), QRect(323, top + 1, 362, 59), sans(11)));
    }

    // All offsets count from the block's name-grid top. numbers holds the grid numbers in the
    // order name, address, phone, fax, then e-mail and web.
    void company(EntryBlock &block, const QList<int> &numbers, int top)
    {
        m_block = &block;
        PageFont heading = sans(13, false, true);
        heading.underline = true;
        block.labels << m_page.add(label(QStringLiteral("Label%1").arg(++m_labels), QRect(78, top + 233, 120, 18),
                                         heading, QStringLiteral("Company:")));
        block.cieName = addGrid(numbers[0], QRect(78, top + 253, 609, 19), 1, arial(13));
        block.cieAddress = addGrid(numbers[1], QRect(77, top + 273, 609, 72), 4, arial(12));
        rowLabels(74, 157, top + 346, {"Phone:"});
        block.ciePhone = addGrid(numbers[2], QRect(157, top + 346, 222, 22), 1, arial(12));
        rowLabels(393, 466, top + 346, {"Fax:"});
        block.cieFax = addGrid(numbers[3], QRect(466, top + 346, 222, 22), 1, arial(12));
        rowLabels(74, 157, top + 367, {"E-Mail address:", "Web site:"});
        block.cieEmailWeb = addGrid(numbers[4], QRect(157, top + 367, 529, 42), 2, arial(12));
    }

private:
    PageTemplate &m_page;
    EntryBlock *m_block = nullptr;
    int m_labels = 0;
};

// Bevel4 is the footer rule above the page title. The separators between blocks take Bevel1 onward
// from g.bevels, so the complete books have no Bevel3.
void addFurniture(PageTemplate &page, const Geometry &g)
{
    PageControl border = shape(QStringLiteral("PageShape"), QRect(20, 24, 689, 918), ShapeKind::Rectangle);
    page.add(border);
    PageControl tab = shape(QStringLiteral("LetterTab"), QRect(682, 24, 53, 25), ShapeKind::RoundRect);
    tab.brush = Qt::white;
    page.add(tab);
    page.add(label(QStringLiteral("LetterTabChar"), QRect(711, 24, 18, 16), sans(13, true), QStringLiteral(" "),
                   Qt::AlignHCenter));
    page.add(image(QStringLiteral("scissor1"), QRect(15, 1, 20, 20), Picture::Scissors));
    page.add(image(QStringLiteral("scissor2"), QRect(722, 2, 20, 20), Picture::Scissors));
    page.add(image(QStringLiteral("scissor3"), QRect(-1, 934, 20, 20), Picture::Scissors));
    page.add(image(QStringLiteral("broche1"), QRect(28, 159, 4, 25), Picture::BinderHole));
    page.add(image(QStringLiteral("broche2"), QRect(28, 501, 4, 25), Picture::BinderHole));
    page.add(image(QStringLiteral("broche3"), QRect(28, 809, 4, 25), Picture::BinderHole));
    const int letter = page.add(panel(QStringLiteral("Letter"), QRect(g.letterLeft, 33, 77, 57), true));
    addChild(page, letter,
             label(QStringLiteral("LetterOfPage"), QRect(0, 9, 77, 40), sans(32, true), {}, Qt::AlignHCenter));
    PageFont titleFont = sans(13, false, true);
    page.add(label(QStringLiteral("PageTitle"), QRect(74, 921, 303, 18), titleFont));
    page.add(label(QStringLiteral("PageXofX"), QRect(384, 921, 303, 18), sans(13, true), {}, Qt::AlignRight));
    page.add(bevel(QStringLiteral("Bevel4"), QRect(76, 907, 609, 10), BevelKind::BottomLine));
    for (int i = 0; i < g.bevels.size(); ++i)
        page.add(bevel(QStringLiteral("Bevel%1").arg(i + 1), QRect(76, g.bevels[i], 609, 10), BevelKind::BottomLine));

    // The cover's title panel and photo sit left of the page edge: the panel spans x −395 to 11
    // and the photo −189 to 11.
    const int title = page.add(panel(QStringLiteral("BookTitle"), QRect(-395, g.bookTitleTop, 406, 196), true));
    const QStringList words{QStringLiteral("Personal"), QStringLiteral("Address"), QStringLiteral("Book")};
    for (int i = 0; i < words.size(); ++i)
        addChild(page, title,
                 label(QStringLiteral("lblTitle%1").arg(i + 1), QRect(0, 8 + i * 42, 406, 40), sans(32, true), words[i],
                       Qt::AlignHCenter));
    PageFont owner = sans(16, true);
    owner.underline = true;
    addChild(page, title, label(QStringLiteral("BookOwnerTitle"), QRect(0, 140, 406, 22), owner, {}, Qt::AlignHCenter));
    page.add(image(QStringLiteral("PhotoCouvertureBW"), QRect(-189, 159, 200, 196), Picture::Cover));
    page.add(label(QStringLiteral("TodayDate"), QRect(0, 919, 150, 20), sans(16), {}, Qt::AlignHCenter));
}

} // namespace

// blocks is sized once, before the loop, so the pointer Builder keeps to the current block stays
// valid while it adds labels.
AddressBookTemplate AddressBookTemplate::build(int style)
{
    const Geometry g = geometryOf(style);
    AddressBookTemplate t;
    t.page.caption = QStringLiteral(" ");
    addFurniture(t.page, g);
    Builder builder(t.page);
    t.blocks.resize(static_cast<size_t>(g.tops.size()));
    for (int b = 0; b < g.tops.size(); ++b) {
        EntryBlock &block = t.blocks[static_cast<size_t>(b)];
        const int top = g.tops[b];
        // Block b takes grids b * 5 + 1 onward: 1 to 5, then 6 to 10, and so on. In the business
        // book the two personal sections use 1 to 10, leaving 11 to 20 for the company sections.
        builder.personal(block, b * 5 + 1, top, g.shift);
        if (g.birthday)
            builder.birthdayAndComment(block, b + 1, top + g.birthdayOffset);
        if (g.company)
            // the second company block's grids were numbered out of order: name, address, phone, fax, e-mail
            builder.company(block, b == 0 ? QList<int>{11, 12, 13, 14, 15} : QList<int>{16, 17, 19, 20, 18}, top);
    }
    return t;
}
