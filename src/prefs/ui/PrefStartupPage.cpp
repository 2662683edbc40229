/*
 * Builds the startup page: a file box for the book to open, bound as a stored path, a grid of
 * sort-order radios and a column of view radios. The path goes through the base class's bindings.
 * Sort and view are moved by loadMore and storeMore through PrefCodeRadios, whose codes are the
 * stored values.
 */
#include "prefs/ui/PrefStartupPage.h"

#include "prefs/ui/PrefCodeRadios.h"
#include "prefs/ui/PrefFileBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

struct SortChoice
{
    int code;
    const char *caption;
};

// The orders offered at start-up, in the dialog's order; the others count as "Last used".
constexpr SortChoice SortChoices[] = {
    {1, "by Last Name"}, {2, "by Town"},        {3, "by Prov/State"}, {4, "by Country"}, {5, "by Postal Code"},
    {6, "by Phone"},     {7, "by Cellular"},    {8, "by Pager"},      {9, "by E-Mail"},  {10, "by Web Site"},
    {11, "by Birthday"}, {12, "by First Name"}, {15, "by Company"},
};
constexpr int SortColumns = 2;

const char *const ViewCaptions[] = {"Personal Info", "Supplementary Info", "Business Info"};

} // namespace

PrefStartupPage::PrefStartupPage(QWidget *parent)
    : PrefPage(parent), m_sort(new PrefCodeRadios(this)), m_view(new PrefCodeRadios(this))
{
    auto *page = new QVBoxLayout(this);

    QGroupBox *bookGroup =
        makeGroup(QStringLiteral(" Default phone book to load at startup"),
                  QStringLiteral("This is the default phone book file that will be loaded at startup"));
    m_defFileOpen = new PrefFileBox(QStringLiteral("DefFileOpen"),
                                    {QStringLiteral("Default Phone Book to load at startup"),
                                     QStringLiteral("Phone Book Database|*.kxd"), QStringLiteral("kxd"), QString(),
                                     PrefFileBox::Choose::ExistingFile},
                                    bookGroup);
    (new QVBoxLayout(bookGroup))->addWidget(m_defFileOpen);
    // This is bound as a path, so the text is kept as file system bytes, and a path that is too
    // long brings a message instead of being stored.
    bindPath(m_defFileOpen->edit(), &TProgramSettings::DefFileOpen);
    page->addWidget(bookGroup);

    QGroupBox *sortGroup = makeGroup(QStringLiteral("Default sort method to use at startup"));
    auto *sortGrid = new QGridLayout(sortGroup);
    int cell = 0;
    for (const SortChoice &choice : SortChoices) {
        auto *button = new QRadioButton(QString::fromLatin1(choice.caption), sortGroup);
        // Object names carry the stored code, so the company button is rbSort15, not rbSort13.
        button->setObjectName(QStringLiteral("rbSort%1").arg(choice.code));
        m_sort->add(button, choice.code);
        // Cell n goes to row n / 2 and column n % 2. The thirteenth choice, by Company at cell 12,
        // lands on row 6, column 0, and Last used at cell 13 lands on row 6, column 1.
        sortGrid->addWidget(button, cell / SortColumns, cell % SortColumns);
        ++cell;
    }
    auto *lastUsed = new QRadioButton(QStringLiteral("Last used"), sortGroup);
    lastUsed->setObjectName(QStringLiteral("rbSortLastUsed"));
    // Last used is added after every coded button and takes the LastUsed code rather than a code
    // from the table.
    m_sort->setFallback(lastUsed, TProgramSettings::LastUsed);
    sortGrid->addWidget(lastUsed, cell / SortColumns, cell % SortColumns);
    page->addWidget(sortGroup);

    QGroupBox *viewGroup = makeGroup(QStringLiteral("Default view at start-up"));
    auto *viewColumn = new QVBoxLayout(viewGroup);
    for (int view = 1; view <= 3; ++view) {
        auto *button = new QRadioButton(QString::fromLatin1(ViewCaptions[view - 1]), viewGroup);
        button->setObjectName(QStringLiteral("rbView%1").arg(view));
        m_view->add(button, view);
        viewColumn->addWidget(button);
    }
    page->addWidget(viewGroup);
    page->addStretch(1);
}

void PrefStartupPage::loadMore(const ProgramSettings &settings)
{
    m_sort->setCode(settings.record.DefSortType);
    m_view->setCode(settings.record.DefView);
}

void PrefStartupPage::storeMore(ProgramSettings &settings) const
{
    // Unlike the view, the sort order is written every time, with LastUsed passed as code's
    // argument.
    settings.record.DefSortType = static_cast<std::uint8_t>(m_sort->code(TProgramSettings::LastUsed));
    const int view = m_view->code(0);
    // No view button carries code 0, so a 0 returned from code leaves DefView as it was loaded.
    if (view != 0)
        settings.record.DefView = static_cast<std::uint8_t>(view);
}
