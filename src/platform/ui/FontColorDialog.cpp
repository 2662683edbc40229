/*
 * Builds one dialog from a button-less, non-native QFontDialog, used as a plain child widget,
 * above a combo box of colour swatches whose items carry their QColor as data. setChoice loads a
 * font and a colour into both, adding a "Custom" row when the colour is not in the list. After
 * exec, selectedFont and selectedColor read back the current font and the current row's data.
 */
#include "platform/ui/FontColorDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The sixteen colours font choosers have always offered.
const struct
{
    const char *name;
    QRgb rgb;
} kColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF},
};

QIcon swatch(const QColor &color)
{
    QPixmap picture(16, 16);
    picture.fill(color);
    return QIcon(picture);
}

} // namespace

FontColorDialog::FontColorDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgFontColor"));
    setWindowTitle(QStringLiteral("Font"));

    m_fonts = new QFontDialog(this);
    m_fonts->setObjectName(QStringLiteral("fontChooser"));
    // Qt::Widget makes the chooser an ordinary child, so it sits inside this dialog's layout
    // instead of opening a window of its own.
    m_fonts->setWindowFlags(Qt::Widget);
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // Escape inside the chooser closes this dialog, not just the chooser.
    connect(m_fonts, &QDialog::rejected, this, &QDialog::reject);

    m_colors = new QComboBox(this);
    m_colors->setObjectName(QStringLiteral("cbxColor"));
    for (const auto &c : kColors)
        m_colors->addItem(swatch(QColor(c.rgb)), QLatin1String(c.name), QColor(c.rgb));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *colorRowLayout = new QFormLayout;
    colorRowLayout->addRow(QStringLiteral("&Color:"), m_colors);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(colorRowLayout);
    layout->addWidget(buttons);
}

int FontColorDialog::colorRow(const QColor &color)
{
    // Alpha is dropped and an invalid colour becomes black, so findData compares like with like
    // against the opaque list entries; for example, a half-transparent red becomes opaque red and
    // matches the Red row.
    const QColor opaque = color.isValid() ? QColor(color.rgb()) : QColor(Qt::black);
    const int row = m_colors->findData(opaque);
    if (row >= 0)
        return row;
    // Only the lookup above prevents duplicates: each colour not yet listed appends one more
    // Custom row, and nothing here removes it again.
    m_colors->addItem(swatch(opaque), QStringLiteral("Custom"), opaque);
    return m_colors->count() - 1;
}

void FontColorDialog::setChoice(const QFont &font, const QColor &color)
{
    m_fonts->setCurrentFont(font);
    m_colors->setCurrentIndex(colorRow(color));
}

QFont FontColorDialog::selectedFont() const
{
    return m_fonts->currentFont();
}

QColor FontColorDialog::selectedColor() const
{
    return m_colors->currentData().value<QColor>();
}
