#pragma once

#include "print/PrintLayout.h"

#include <array>

// The pocket-sized phone book: nine cards a sheet, entries flowing from card to card as a
// two-column list of names and numbers, a heading for every new initial. No filters.
class PocketSizedLayout : public PrintLayout
{
public:
    static constexpr int Cards = 9;
    static constexpr int Rows = 25;

    PocketSizedLayout(const PrintWalk &walk, const LayoutContext &context);

    int style() const override { return 1; }
    int fillLayout(int start, int &pageCount) override;
    void resetWalk() override { m_resume = NoResume; }
    QList<QChar> pageLetters() const override { return {}; }

    // The page counter counts cards and starts at 1; a sheet has nine.
    int startCount() const override { return 1; }
    int totalPages(int pageCount) const override { return pageCount / Cards; }
    int firstPageCount() const override { return Cards; }
    int previousPageCount(int shown) const override { return shown - Cards; }
    QString gaugeLabel(int pageCount, int totalPages, bool furtherPage) const override;
    bool hasFilters() const override { return false; }

    static QString emptyCardLine();
    static QString notesHeading();
    static QString letterHeading(QChar letter);

private:
    static constexpr int NoResume = -1;

    // Where the list is written: the card and its row.
    struct Cursor
    {
        int card;
        int row;
    };
    void prepareCards();
    void clearRows(int card, int fromRow);
    PageControl &grid(int card) { return m_page.at(m_grids[static_cast<size_t>(card)]); }

    std::array<int, Cards> m_grids{};
    std::array<int, Cards> m_titles{};
    std::array<int, Cards> m_numbers{};
    int m_photo = -1;
    int m_todayDate = -1;
    int m_resume = NoResume; // which of the numbers after Phone1 the start entry resumes with
};
