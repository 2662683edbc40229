/*
 * The print-style dialog. It shows one radio button per style from First to Last, plus a sample
 * picture, size labels and an information text that follow the checked radio. Radio i stands for
 * style i + 1, a mapping that style() and setStyle() both rely on. On each change of style, the
 * sample is drawn by building that style's real layout over an empty walk and painting one filled
 * page into a small pixmap. The Printer Setup button is only passed on as a signal, so the owner
 * decides what it shows.
 */
#include "print/ui/TPrintAPhoneBook.h"

#include "print/CanvasMapping.h"
#include "print/PageCanvas.h"
#include "print/PrintStyle.h"
#include "print/layouts/LayoutFactory.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A small drawing of the style's page, made from its own template.
QPixmap samplePicture(int style)
{
    // A default walk and a context with only a title set are enough for the layout to draw sample
    // content.
    const PrintWalk walk;
    LayoutContext context;
    context.phoneBookTitle = QStringLiteral("Telvane PRO 97");
    const auto layout = createLayout(style, walk, context);
    int count = style == PrintStyle::PocketSized ? 10 : 1; // a page of entries, not the cover
    layout->fillLayout(PrintWalk::None, count);
    constexpr double Scale = 5.0;
    const bool landscape = layout->page().landscape;
    // Width and height swap for landscape, so the picture follows the page's orientation.
    const QSize size = landscape ? QSize(1008 / 5, 768 / 5) : QSize(768 / 5, 1008 / 5);
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // The page is painted through the preview mapping at the fixed Scale.
    PageCanvas(CanvasMapping::forPreview(Scale, 0), Scale).drawPage(painter, layout->page());
    return picture;
}

} // namespace

TPrintAPhoneBook::TPrintAPhoneBook(bool forPreview, int preselectedStyle, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TPrintAPhoneBook"));
    setWindowTitle(forPreview ? QStringLiteral(" Preview a phone book") : QStringLiteral(" Print a phone book"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *styles = new QGroupBox(QStringLiteral("Print style"), this);
    auto *styleLayout = new QVBoxLayout(styles);
    for (int style = PrintStyle::First; style <= PrintStyle::Last; ++style) {
        const PrintStyle::Info &info = PrintStyle::info(style);
        auto *radio = new QRadioButton(QString::fromLatin1(info.caption), styles);
        radio->setObjectName(QLatin1String(info.radioName));
        // toggled fires for the radio being unchecked and for the one being checked; reacting only
        // to `on` calls styleChanged once per switch.
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                styleChanged();
        });
        styleLayout->addWidget(radio);
        m_styles << radio;
    }
    auto *sampleBox = new QGroupBox(QStringLiteral("Style preview"), this);
    auto *sampleLayout = new QVBoxLayout(sampleBox);
    m_sample = new QLabel(sampleBox);
    m_sample->setObjectName(QStringLiteral("imgSample"));
    m_sample->setToolTip(QStringLiteral("This is what your phone book will look like once printed..."));
    // The longer side of the picture is the same in both orientations, so this square fits either
    // picture without the dialog changing size.
    m_sample->setFixedSize(1008 / 5 + 4, 1008 / 5 + 4);
    m_sample->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_sample->setContentsMargins(2, 2, 0, 0);
    sampleLayout->addWidget(m_sample);
    auto *dims = new QHBoxLayout;
    dims->addWidget(new QLabel(QStringLiteral("Dimensions:"), sampleBox));
    m_dimCm = new QLabel(sampleBox);
    m_dimCm->setObjectName(QStringLiteral("DimCm"));
    m_dimInch = new QLabel(sampleBox);
    m_dimInch->setObjectName(QStringLiteral("DimInch"));
    dims->addWidget(m_dimCm);
    dims->addWidget(m_dimInch);
    sampleLayout->addLayout(dims);
    top->addWidget(styles);
    top->addWidget(sampleBox);
    layout->addLayout(top);

    auto *infoBox = new QGroupBox(QStringLiteral("Available information"), this);
    auto *infoLayout = new QVBoxLayout(infoBox);
    m_availInfo = new QLabel(infoBox);
    m_availInfo->setObjectName(QStringLiteral("lblAvailInfo"));
    m_availInfo->setWordWrap(true);
    infoLayout->addWidget(m_availInfo);
    layout->addWidget(infoBox);

    auto *buttons = new QHBoxLayout;
    auto *setup = new QPushButton(QStringLiteral("Printer &Setup"), this);
    setup->setObjectName(QStringLiteral("btnPrinterSetup"));
    auto *go = new QPushButton(forPreview ? QStringLiteral("&Preview") : QStringLiteral("&Print"), this);
    go->setObjectName(QStringLiteral("btnPrint"));
    go->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(setup);
    buttons->addStretch();
    buttons->addWidget(go);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // The button only passes on the signal; the dialog opens nothing itself.
    connect(setup, &QPushButton::clicked, this, &TPrintAPhoneBook::printerSetupRequested);
    connect(go, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // An invalid preselection falls back to the pocket style.
    setStyle(PrintStyle::isValid(preselectedStyle) ? preselectedStyle : PrintStyle::PocketSized);
    styleChanged();
}

// Returns i + 1 for the first checked radio, or the pocket style when none is checked.
int TPrintAPhoneBook::style() const
{
    for (int i = 0; i < m_styles.size(); ++i) {
        if (m_styles[i]->isChecked())
            return i + 1;
    }
    return PrintStyle::PocketSized;
}

void TPrintAPhoneBook::setStyle(int style)
{
    // An invalid style is ignored and the current check stays.
    if (PrintStyle::isValid(style))
        m_styles[style - 1]->setChecked(true);
}

void TPrintAPhoneBook::styleChanged()
{
    const PrintStyle::Info &info = PrintStyle::info(style());
    m_availInfo->setText(QString::fromLatin1(info.availableInfo));
    m_dimCm->setText(QString::fromLatin1(info.dimCm));
    m_dimInch->setText(QString::fromLatin1(info.dimInch));
    // The picture is rebuilt from the style's layout on each change rather than cached.
    m_sample->setPixmap(samplePicture(info.style));
}
