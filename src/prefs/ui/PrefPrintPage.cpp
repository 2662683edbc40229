/*
 * Builds the print and preview page from radio groups, a zoom list and one bound check box.
 * loadMore and storeMore move the style, zoom, name order and address format between the record
 * and the controls. Each radio group maps its buttons to numeric codes through PrefCodeRadios, and
 * the borders check is stored by the base class's binding. The zoom list's index is itself the
 * stored value, so the order of its captions decides what each stored number means.
 */
#include "prefs/ui/PrefPrintPage.h"

#include "prefs/ui/PrefCodeRadios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char *const StyleCaptions[] = {
    "Pocket sized Phone Book",     "Address Book",      "Complete Address Book", "Franklin",
    "Business Comp. Address Book", "Business Franklin",
};

// There are fifteen entries, and each caption's position is its stored zoom value, from 0 for the
// first to 14 for the last.
const char *const ZoomCaptions[] = {
    "20%",
    "30%",
    "40%",
    "50%",
    "60%",
    "70%",
    "80%",
    "90%",
    "100%",
    "125%",
    "150%",
    "175%",
    "200%",
    "Fit page width",
    "Fit whole page",
};

// The sample lines beside the two address format buttons.
const char *const TownFirstLines[] = {"Street", "Town, Prov/State, Postal Code", "Country"};
const char *const PostalCodeFirstLines[] = {"Street", "Postal Code , Town", "Country"};

// Gives the button an object name as well as its caption.
QRadioButton *radio(QWidget *parent, const QString &caption, const QString &name)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

PrefPrintPage::PrefPrintPage(QWidget *parent)
    : PrefPage(parent), m_style(new PrefCodeRadios(this)), m_zoom(new QComboBox), m_nameOrder(new PrefCodeRadios(this)),
      m_addressFormat(new PrefCodeRadios(this))
{
    auto *page = new QVBoxLayout(this);

    QGroupBox *styleGroup = makeGroup(QStringLiteral("Default phone book style to print"));
    auto *styleColumn = new QVBoxLayout(styleGroup);
    // Style codes run from 1 to 6 and pick StyleCaptions[code - 1], so code 1 is the pocket phone
    // book, and each button's object name ends in its code.
    for (int style = 1; style <= 6; ++style) {
        QRadioButton *button = radio(styleGroup, QString::fromLatin1(StyleCaptions[style - 1]),
                                     QStringLiteral("rbPrintStyle%1").arg(style));
        m_style->add(button, style);
        styleColumn->addWidget(button);
    }
    QRadioButton *lastUsed = radio(styleGroup, QStringLiteral("Last used"), QStringLiteral("rbPrintStyleLastUsed"));
    // Last used sits outside the coded buttons as the group's fallback, with LastUsed as its code.
    m_style->setFallback(lastUsed, TProgramSettings::LastUsed);
    styleColumn->addWidget(lastUsed);
    page->addWidget(styleGroup);

    QGroupBox *zoomGroup = makeGroup(QStringLiteral("Default zoom type for previewing"));
    m_zoom->setObjectName(QStringLiteral("cbxDefZoomType"));
    for (const char *caption : ZoomCaptions)
        m_zoom->addItem(QString::fromLatin1(caption));
    (new QVBoxLayout(zoomGroup))->addWidget(m_zoom);
    page->addWidget(zoomGroup);

    QGroupBox *bordersGroup = makeGroup(QStringLiteral("Address books"));
    (new QVBoxLayout(bordersGroup))
        ->addWidget(addCheck(bordersGroup, QStringLiteral("Don't print borders and scissors on Address Books"),
                             QStringLiteral("cbDontPrintBorders"), &TProgramSettings::DontPrintBorders));
    page->addWidget(bordersGroup);

    QGroupBox *orderGroup = makeGroup(QStringLiteral("Name printing order"));
    auto *orderColumn = new QVBoxLayout(orderGroup);
    QRadioButton *lastFirst =
        radio(orderGroup, QStringLiteral("Last name, First name"), QStringLiteral("rbLastNameFirst"));
    QRadioButton *firstFirst =
        radio(orderGroup, QStringLiteral("First name, Last name"), QStringLiteral("rbFirstNameFirst"));
    // The codes follow the stored flag: Last name first is 1 and First name first is 0.
    m_nameOrder->add(lastFirst, 1);
    m_nameOrder->add(firstFirst, 0);
    orderColumn->addWidget(lastFirst);
    orderColumn->addWidget(firstFirst);
    page->addWidget(orderGroup);

    QGroupBox *formatGroup = makeGroup(QStringLiteral("Address printing format"));
    buildAddressFormat(formatGroup);
    page->addWidget(formatGroup);
    page->addStretch(1);
}

void PrefPrintPage::buildAddressFormat(QWidget *group)
{
    auto *grid = new QGridLayout(group);
    const struct
    {
        int code;
        const char *const *lines;
        const char *name;
    } formats[] = {{1, TownFirstLines, "rbAddressFormat1"}, {0, PostalCodeFirstLines, "rbAddressFormat0"}};
    int column = 0;
    for (const auto &format : formats) {
        QRadioButton *button = radio(group, QStringLiteral("Name"), QString::fromLatin1(format.name));
        m_addressFormat->add(button, format.code);
        grid->addWidget(button, 0, column);
        for (int line = 0; line < 3; ++line) {
            auto *sample = new QLabel(QString::fromLatin1(format.lines[line]), group);
            sample->setIndent(20);
            grid->addWidget(sample, line + 1, column);
        }
        ++column;
    }
}

void PrefPrintPage::loadMore(const ProgramSettings &settings)
{
    const TProgramSettings &r = settings.record;
    m_style->setCode(r.DefPrintStyle);
    // With 15 items, a stored value from 0 to 14 selects its item, while a stored 20 sets the
    // index to -1.
    m_zoom->setCurrentIndex(r.DefZoomType < m_zoom->count() ? r.DefZoomType : -1);
    m_nameOrder->setCode(r.LastNameFirst != 0 ? 1 : 0);
    // Any nonzero stored flag is shown as code 1, so a stored 7 selects the first button of its
    // group.
    m_addressFormat->setCode(r.AddressFormat != 0 ? 1 : 0);
}

void PrefPrintPage::storeMore(ProgramSettings &settings) const
{
    TProgramSettings &r = settings.record;
    r.DefPrintStyle = static_cast<std::uint8_t>(m_style->code(TProgramSettings::LastUsed));
    // A stored zoom outside the list shows none and is kept as it was.
    if (m_zoom->currentIndex() >= 0)
        r.DefZoomType = static_cast<std::uint8_t>(m_zoom->currentIndex());
    // The argument is the current flag reduced to 0 or 1, which is the same code that loadMore
    // selected.
    r.LastNameFirst = static_cast<std::uint8_t>(m_nameOrder->code(r.LastNameFirst != 0 ? 1 : 0));
    r.AddressFormat = static_cast<std::uint8_t>(m_addressFormat->code(r.AddressFormat != 0 ? 1 : 0));
}
