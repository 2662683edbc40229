/*
 * Lays out a sheet of nine cards in a 3×3 grid and pours the phone book walk into their two-column
 * lists. The constructor adds every control once and keeps their indices. Each fillLayout call
 * resets the cards, sets the cover and the page numbers, and then writes entries: a three-row
 * letter heading for each new initial, a name row carrying Phone1, and one row for each further
 * number. When the sheet fills, it returns the position to restart from, and if that is mid-entry
 * it records in m_resume which number comes next, so calls must follow the walk in order;
 * resetWalk forgets it.
 */
#include "print/layouts/PocketSizedLayout.h"

#include "print/layouts/TemplateParts.h"

using namespace TemplateParts;

namespace {

// The row index of a card's last row: 24.
constexpr int LastRow = PocketSizedLayout::Rows - 1;
// Card k takes its left from column k % 3 and its top from row k / 3, so card 5 (k = 4) is at
// (262, 331).
const int kCardLeft[3] = {24, 262, 501};
const int kCardTop[3] = {27, 331, 635};

// Points at one number field of an entry, with the tag appended after its text.
struct Number
{
    const ShortString<50> TPhoneBookEntry::*field;
    const char *suffix;
};
// The numbers written after the name's row, in order.
const Number kNumbers[] = {{&TPhoneBookEntry::Phone2, ""},
                           {&TPhoneBookEntry::Fax, " [Fax]"},
                           {&TPhoneBookEntry::WorkPhone, " [Wrk]"},
                           {&TPhoneBookEntry::Cellular, " [Cel]"},
                           {&TPhoneBookEntry::Pager, " [Pgr]"}};
// The loop bound over kNumbers; it must match that table's five entries.
constexpr int NumberCount = 5;

// With last name first this gives "Smith, Ann", otherwise "Ann Smith". If one part is empty the
// other is returned alone, and if both are empty the result is empty.
QString pocketName(const TPhoneBookEntry &e, bool lastNameFirst)
{
    const QString last = e.LastName.text();
    const QString first = e.FirstName.text();
    if (last.isEmpty())
        return first;
    if (first.isEmpty())
        return last;
    return lastNameFirst ? last + QLatin1String(", ") + first : first + QLatin1Char(' ') + last;
}

} // namespace

// fillLayout compares a cell against this text to tell filler from written content, so it must
// stay equal to what prepareCards writes.
QString PocketSizedLayout::emptyCardLine()
{
    return QStringLiteral("_ _ _ _ _ _ _ _ _ _ _ _");
}

QString PocketSizedLayout::notesHeading()
{
    return QString(36, QLatin1Char(' ')) + QStringLiteral("- NOTES -");
}

QString PocketSizedLayout::letterHeading(QChar letter)
{
    return QString(40, QLatin1Char(' ')) + QStringLiteral("- ") + letter + QStringLiteral(" -");
}

// Offsets are taken from the first card at (24, 27). For card 5, dx = 238 and dy = 304, so its
// list sits at (279, 337).
PocketSizedLayout::PocketSizedLayout(const PrintWalk &walk, const LayoutContext &context) : PrintLayout(walk, context)
{
    for (int k = 0; k < Cards; ++k) {
        const int left = kCardLeft[k % 3];
        const int top = kCardTop[k / 3];
        const int dx = left - 24;
        const int dy = top - 27;
        m_page.add(shape(QStringLiteral("Shape%1").arg(k + 1), QRect(left, top, 240, 305), ShapeKind::Rectangle));
        PageControl list = TemplateParts::grid(QStringLiteral("StringGrid%1").arg(k + 1),
                                               QRect(41 + dx, 33 + dy, 220, 270), Rows, sans(8));
        // Overrides the maker's one-column list: a 125-wide name column, a 100-wide number column
        // and rows 10 high.
        list.columns = 2;
        list.rowHeight = 10;
        list.columnWidths = {125, 100};
        m_grids[static_cast<size_t>(k)] = m_page.add(list);
        m_titles[static_cast<size_t>(k)] = m_page.add(
            label(QStringLiteral("PageTitle%1").arg(k + 1), QRect(40 + dx, 316 + dy, 105, 13), sans(8, false, true)));
        PageFont mono = sans(11, true);
        mono.family = QStringLiteral("Courier New");
        m_numbers[static_cast<size_t>(k)] = m_page.add(
            label(QStringLiteral("PageNo%1").arg(k + 1), QRect(179 + dx, 315 + dy, 56, 14), mono, {}, Qt::AlignRight));
        // Three binder holes 100 apart, with tops at top + 40, + 140 and + 240.
        for (int hole = 0; hole < 3; ++hole)
            m_page.add(image(QStringLiteral("broche%1_%2").arg(k + 1).arg(hole + 1),
                             QRect(left + 7, top + 40 + hole * 100, 4, 25), Picture::BinderHole));
    }
    // Scissors at the sheet's corners and in line with the cuts between cards.
    const QList<QPoint> scissors{{2, 3},   {252, 3},   {490, 3},   {745, 3}, {2, 318},
                                 {2, 622}, {745, 318}, {745, 622}, {2, 942}, {745, 942}};
    for (int i = 0; i < scissors.size(); ++i)
        m_page.add(image(QStringLiteral("scissor%1").arg(i + 1), QRect(scissors[i], QSize(20, 20)), Picture::Scissors));
    // The photo and the date start at x -300, off the sheet; fillLayout moves them into card 1 on
    // the cover.
    m_photo = m_page.add(image(QStringLiteral("PhotoCouvertureBW"), QRect(-300, 70, 200, 196), Picture::Cover));
    PageFont dateFont = arial(11);
    dateFont.italic = true;
    m_todayDate = m_page.add(label(QStringLiteral("TodayDate"), QRect(-300, 315, 150, 14), dateFont));
}

QString PocketSizedLayout::gaugeLabel(int pageCount, int totalPages, bool) const
{
    // pageCount counts cards, so dividing by nine gives sheets: 27 shows "Page 3". The flag
    // parameter is ignored.
    return QStringLiteral("Page %1 of %2").arg(pageCount / Cards).arg(totalPages);
}

// Blanks both columns from fromRow through the last row, removing filler below the written rows.
void PocketSizedLayout::clearRows(int card, int fromRow)
{
    PageControl &g = grid(card);
    for (int row = fromRow; row < Rows; ++row) {
        g.setCell(row, 0, QString());
        g.setCell(row, 1, QString());
    }
}

void PocketSizedLayout::prepareCards()
{
    // Built once and reused on every call.
    static const QString line = emptyCardLine();
    static const QString notes = notesHeading();
    for (int k = 0; k < Cards; ++k) {
        PageControl &g = grid(k);
        g.gridLineWidth = 0;
        g.columnWidths = {125, 100};
        for (int row = 0; row < Rows; ++row) {
            // Even rows get the dashed filler and odd rows stay blank, in both columns; row 0 is
            // then replaced by the notes heading.
            const QString &text = row % 2 == 0 ? line : QString();
            g.setCell(row, 0, text);
            g.setCell(row, 1, text);
        }
        g.setCell(0, 0, notes);
        g.setCell(0, 1, QString());
        m_page.at(m_titles[static_cast<size_t>(k)]).text = m_context.phoneBookTitle;
    }
}

// Returns the walk position where the next sheet must start, or PrintWalk::None when the walk is
// done. Cover trace: pageCount 1 drops to 0, cards 2 to 9 show "Page 1" to "Page 8", and pageCount
// ends at 9. The next sheet then shows "Page 9" to "Page 17" and leaves 18.
int PocketSizedLayout::fillLayout(int start, int &pageCount)
{
    prepareCards();
    // Only the first sheet, whose count is still the start count of 1, is the cover.
    const bool cover = pageCount == 1;
    // On the cover, card 1 shows the photo and the date instead of its list, title and number.
    for (int i : {m_grids[0], m_titles[0], m_numbers[0]})
        m_page.at(i).visible = !cover;
    m_page.at(m_photo).visible = cover;
    m_page.at(m_todayDate).visible = cover;
    if (cover) {
        m_page.at(m_todayDate).text = m_context.todayText;
        m_page.at(m_todayDate).bounds.moveTopLeft(QPoint(109, 315));
        m_page.at(m_photo).bounds.moveTopLeft(QPoint(45, 70));
        // On the cover, every card's title font is set to black.
        for (int i : m_titles)
            m_page.at(i).font.color = Qt::black;
        m_page.at(m_numbers[0]).text.clear();
        --pageCount;
    } else {
        m_page.at(m_numbers[0]).text = QStringLiteral("Page %1").arg(pageCount);
    }
    for (int k = 1; k < Cards; ++k)
        m_page.at(m_numbers[static_cast<size_t>(k)]).text = QStringLiteral("Page %1").arg(pageCount + k);
    pageCount += Cards;

    // With nothing to print, the sheet keeps only its filler and page numbers.
    if (start == PrintWalk::None)
        return PrintWalk::None;

    // On the cover, writing starts at the second card because the first holds the photo.
    Cursor at{cover ? 1 : 0, 0};
    QChar letter; // cleared: every sheet opens with a heading
    // Moves to row 0 of the next card; false when the sheet has none.
    auto nextCard = [&at]() {
        if (at.card + 1 >= Cards)
            return false;
        ++at.card;
        at.row = 0;
        return true;
    };

    for (int position = start; position < m_walk.size(); ++position) {
        const TPhoneBookEntry &e = m_walk.entry(position);
        // Only the first entry of a call can resume. It skips the heading and the name and
        // continues with the number stored in m_resume.
        const bool resuming = position == start && m_resume != NoResume;
        int firstNumber = 0;
        if (resuming) {
            firstNumber = m_resume;
            m_resume = NoResume;
        } else {
            // If the card is full and no card is left, the whole entry starts again on the next
            // sheet.
            if (at.row > LastRow && !nextCard())
                return position;
            const QChar initial = m_walk.initial(position);
            if (initial != letter) {
                // A heading needs three rows. From row 21 it fits (rows 21 to 23, with the name at
                // 24); from row 22, 22 + 3 > 24, so the rest of the card is cleared and the
                // heading moves on.
                if (at.row + 3 > LastRow) {
                    clearRows(at.card, at.row);
                    if (!nextCard())
                        return position;
                }
                PageControl &g = grid(at.card);
                for (int r = at.row; r < at.row + 3; ++r) {
                    g.setCell(r, 0, QString());
                    g.setCell(r, 1, QString());
                }
                // The letter sits on the middle row of the three, with a blank row above and
                // below.
                g.setCell(at.row + 1, 0, letterHeading(initial));
                at.row += 3;
                letter = initial;
            }
            PageControl &g = grid(at.card);
            // If Phone1 is empty the row does not advance, so the first further number shares the
            // name's row in column 1.
            g.setCell(at.row, 0, pocketName(e, m_context.lastNameFirst));
            if (!e.Phone1.isEmpty()) {
                g.setCell(at.row, 1, e.Phone1.text());
                ++at.row;
            }
        }
        // The further numbers each take the next row; empty ones are skipped.
        for (int n = firstNumber; n < NumberCount; ++n) {
            const ShortString<50> &number = e.*(kNumbers[n].field);
            if (number.isEmpty())
                continue;
            // If the cards run out mid-entry, the next number's index is kept so the next call
            // continues with it and does not repeat the name.
            if (at.row > LastRow && !nextCard()) {
                m_resume = n;
                return position;
            }
            PageControl &g = grid(at.card);
            const QString &left = g.cells[at.row][0];
            // A number on a row of its own must not sit beside filler or the notes heading, so
            // such a left cell is blanked.
            if (left == emptyCardLine() || left == notesHeading())
                g.setCell(at.row, 0, QString());
            g.setCell(at.row, 1, number.text() + QLatin1String(kNumbers[n].suffix));
            ++at.row;
        }
    }
    // Only the current card's leftover filler is cleared; later cards on the sheet keep theirs.
    if (at.row <= LastRow)
        clearRows(at.card, at.row);
    return PrintWalk::None;
}
