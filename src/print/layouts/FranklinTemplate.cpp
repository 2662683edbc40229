/*
 * Builds the landscape page template shared by the two planner styles. It first adds the fixed
 * furniture: the page separator, the letter panels, the footers, the bevels, the book title panel
 * and the cover picture. It then adds four entry blocks, two for each planner page. For each block
 * a BlockBuilder names its controls with an "E<n>_" prefix, shifts them across for the right page
 * and stores the indices that page.add returns in the block's EntryBlock fields. The business
 * style gives each block personal and company fields; the other style gives personal fields with a
 * birthday and a comment.
 */
#include "print/layouts/FranklinTemplate.h"

#include "print/PrintStyle.h"
#include "print/layouts/TemplateParts.h"

using namespace TemplateParts;

namespace {

// Horizontal offset of the right planner page. For example, Bevel3 sits at 88 + 468 = 556 and
// block E3's name grid at 91 + 468 = 559.
constexpr int RightPage = 468;

// Holds references to the page and to one EntryBlock, so both must outlive the builder. Each maker
// adds controls to the page and writes their indices into the block.
class BlockBuilder
{
public:
    BlockBuilder(PageTemplate &page, EntryBlock &block, int number, int dx)
        : m_page(page), m_block(block), m_prefix(QStringLiteral("E%1_").arg(number)), m_dx(dx)
    {
    }

    // A single row is 19 high and more rows take 16 each plus 5, so 3 rows are 53 and 4 rows are
    // 69. The control is named "sg" + prefix + name, for example "sgE2_Name", and the page index
    // is returned.
    int grid(const QString &name, int left, int top, int width, int rows, const PageFont &font)
    {
        const int height = rows == 1 ? 19 : rows * 16 + 5;
        return m_page.add(TemplateParts::grid(QStringLiteral("sg") + m_prefix + name,
                                              QRect(left + m_dx, top, width, height), rows, font));
    }
    // Stacks one label per text, 16 apart to match the grid rows and 2 lower so the text lines up
    // with them. Each label fills the gap up to the grid less 2: 153 - 91 - 2 = 60 wide. Labels
    // are numbered across the whole block, as lblE1_1, lblE1_2 and so on.
    void labels(int left, int gridLeft, int top, const QStringList &texts)
    {
        for (int row = 0; row < texts.size(); ++row)
            m_block.labels << m_page.add(label(QStringLiteral("lbl") + m_prefix + QString::number(++m_labels),
                                               QRect(left + m_dx, top + row * 16 + 2, gridLeft - left - 2, 14),
                                               sans(11, false, true), texts[row]));
    }
    // The name row sits at top and the four-row address 22 below it. The phone and e-mail tops
    // come from the caller because the two styles place them differently.
    void personal(int top, int phonesTop, int rightPhonesTop, int emailTop)
    {
        m_block.name = grid(QStringLiteral("Name"), 91, top, 400, 1, arial(13, true));
        m_block.address = grid(QStringLiteral("CivAdr"), 91, top + 22, 400, 4, arial(12));
        labels(91, 153, phonesTop, {"Personal:", "Fax:", "Cellular:"});
        m_block.leftPhones = grid(QStringLiteral("LeftPhones"), 153, phonesTop, 129, 3, arial(12));
        labels(290, 362, rightPhonesTop, {"Personal:", "Work phone:", "Pager:"});
        m_block.rightPhones = grid(QStringLiteral("RightPhones"), 362, rightPhonesTop, 129, 3, arial(12));
        labels(91, 153, emailTop, {"E-Mail:", "Web site:"});
        m_block.emailWeb = grid(QStringLiteral("EMailWeb"), 153, emailTop, 340, 2, arial(12));
    }
    // The label tops, 2 and 29 below, line up with the 21-high edit at top and the memo at top +
    // 27.
    void birthdayAndComment(int top)
    {
        labels(91, 153, top + 2, {"Birthday:"});
        m_block.birthday = m_page.add(edit(QStringLiteral("ebx") + m_prefix + QStringLiteral("Birthday"),
                                           QRect(153 + m_dx, top, 77, 21), arial(12)));
        labels(91, 152, top + 29, {"Comment:"});
        m_block.comment = m_page.add(memo(QStringLiteral("mmo") + m_prefix + QStringLiteral("Comment"),
                                          QRect(152 + m_dx, top + 27, 343, 78), sans(11)));
    }
    // The company address starts 18 below the name. Phone and fax share the row at top + 93, and
    // the two e-mail/web rows start at top + 110.
    void company(int top)
    {
        m_block.cieName = grid(QStringLiteral("CieName"), 94, top, 400, 1, arial(13));
        m_block.cieAddress = grid(QStringLiteral("CieCivAdr"), 94, top + 18, 400, 4, arial(12));
        labels(91, 153, top + 93, {"Phone:"});
        m_block.ciePhone = grid(QStringLiteral("CiePhone"), 153, top + 93, 129, 1, arial(12));
        labels(300, 362, top + 93, {"Fax:"});
        m_block.cieFax = grid(QStringLiteral("CieFax"), 362, top + 93, 129, 1, arial(12));
        labels(91, 153, top + 110, {"E-Mail:", "Web site:"});
        m_block.cieEmailWeb = grid(QStringLiteral("CieEMailWeb"), 153, top + 110, 340, 2, arial(12));
    }

private:
    PageTemplate &m_page;
    EntryBlock &m_block;
    QString m_prefix;
    int m_dx;
    // Starts at 0 for each builder, so every block numbers its labels from 1.
    int m_labels = 0;
};

// The business style moves the footers 12 lower, the letter panels up from 25 to 9, the second
// bevels from 698 to 712 and the separator from 511 to 512.
void addFurniture(PageTemplate &page, bool business)
{
    const int foot = business ? 12 : 0;
    page.add(bevel(QStringLiteral("PageSeparator"), QRect(business ? 512 : 511, 0, 14, 750), BevelKind::LeftLine));
    // Page 1's letter panel is at x 85 and page 2's at x 555. Each holds a centred label whose
    // text is five spaces.
    for (int p = 1; p <= 2; ++p) {
        const int left = p == 1 ? 85 : 555;
        const int letter =
            page.add(panel(QStringLiteral("P%1_Letter").arg(p), QRect(left, business ? 9 : 25, 77, 41), true));
        addChild(page, letter,
                 label(QStringLiteral("P%1_LetterOfPage").arg(p), QRect(0, 1, 77, 40), sans(32, true),
                       QStringLiteral("     "), Qt::AlignHCenter));
    }
    page.add(label(QStringLiteral("lblP1_PageTitle"), QRect(98, 716 + foot, 258, 18), sans(13, false, true)));
    page.add(label(QStringLiteral("lblP2_PageTitle"), QRect(566, 718 + foot, 258, 18), sans(13, false, true)));
    page.add(
        label(QStringLiteral("lblP1_PageXofX"), QRect(360, 716 + foot, 141, 18), sans(13, true), {}, Qt::AlignRight));
    page.add(
        label(QStringLiteral("lblP2_PageXofX"), QRect(819, 718 + foot, 147, 18), sans(13, true), {}, Qt::AlignRight));
    const int secondBevel = business ? 712 : 698;
    page.add(bevel(QStringLiteral("Bevel1"), QRect(88, 378, 410, 10), BevelKind::BottomLine));
    page.add(bevel(QStringLiteral("Bevel2"), QRect(88, secondBevel, 410, 10), BevelKind::BottomLine));
    page.add(bevel(QStringLiteral("Bevel3"), QRect(88 + RightPage, 378, 410, 10), BevelKind::BottomLine));
    page.add(bevel(QStringLiteral("Bevel4"), QRect(88 + RightPage, secondBevel, 410, 10), BevelKind::BottomLine));

    // The title panel starts at a negative left, outside the sheet's left edge, as does the cover
    // picture at -186.
    const int title = page.add(panel(QStringLiteral("BookTitle"), QRect(-387, 313, 406, 196), true));
    const QStringList words{QStringLiteral("Personal"), QStringLiteral("Address"), QStringLiteral("Book")};
    // The three words stack 42 apart inside the panel, with tops at 8, 50 and 92.
    for (int i = 0; i < words.size(); ++i)
        addChild(page, title,
                 label(QStringLiteral("lblTitle%1").arg(i + 1), QRect(0, 8 + i * 42, 406, 40), sans(32, true), words[i],
                       Qt::AlignHCenter));
    // The owner label sits below the words at 140, is underlined and starts with no text.
    PageFont owner = sans(16, true);
    owner.underline = true;
    addChild(page, title, label(QStringLiteral("BookOwnerTitle"), QRect(0, 140, 406, 22), owner, {}, Qt::AlignHCenter));
    page.add(image(QStringLiteral("PhotoCouvertureBW"), QRect(-186, 97, 200, 196), Picture::Cover));
    page.add(label(QStringLiteral("lblTodayDate"), QRect(25, 714 + foot, 150, 20), sans(16), {}, Qt::AlignHCenter));
}

} // namespace

// Only BusinessFranklin selects the business variant; any other style value builds the
// non-business one.
FranklinTemplate FranklinTemplate::build(int style)
{
    const bool business = style == PrintStyle::BusinessFranklin;
    FranklinTemplate t;
    t.page.landscape = true;
    addFurniture(t.page, business);
    // The blocks are sized to four before the loop, so the references each builder keeps point
    // into a vector that is not resized afterwards.
    t.blocks.resize(4);
    const int firstTop = business ? 57 : 80;
    const int secondTop = 395;
    for (int b = 0; b < 4; ++b) {
        // Blocks 1 and 3 start at the style's first top and blocks 2 and 4 at 395. dy shifts the
        // style's fixed tops, so for business block 2, dy = 395 - 57 = 338 and its phones sit at
        // 149 + 338 = 487.
        const int top = b % 2 == 0 ? firstTop : secondTop;
        const int dy = top - firstTop;
        // Blocks 3 and 4 (b >= 2) go on the right page.
        BlockBuilder builder(t.page, t.blocks[static_cast<size_t>(b)], b + 1, b >= 2 ? RightPage : 0);
        if (business) {
            // In the business style both phone columns share one top.
            builder.personal(top, 149 + dy, 149 + dy, 201 + dy);
            builder.company(240 + dy);
        } else {
            builder.personal(top, 175 + dy, 177 + dy, 233 + dy);
            builder.birthdayAndComment(276 + dy);
        }
    }
    return t;
}
