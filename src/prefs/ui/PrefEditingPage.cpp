/*
 * Builds the Editing page: an accent check box, a Fonts && Colors group with header, label and
 * edit box samples and a button for each, and two browsing check boxes. Each font lives in a
 * LiveFont member. loadMore copies the three fonts from the settings and paints the samples, a
 * font button edits its member through the font dialog and emits changed, and storeMore writes the
 * members back.
 */
#include "prefs/ui/PrefEditingPage.h"

#include "platform/ui/Dialogs.h"
#include "prefs/ui/FontConversion.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes a named push button that does not become the default button on focus, so it never takes
// Enter away from the dialog's default button.
QPushButton *button(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

PrefEditingPage::PrefEditingPage(QWidget *parent) : PrefPage(parent)
{
    auto *page = new QVBoxLayout(this);

    QGroupBox *accentGroup = makeGroup(QStringLiteral("Character conversion"));
    (new QVBoxLayout(accentGroup))
        ->addWidget(addCheck(accentGroup, QStringLiteral("Do not convert foreign or accentuated caracters"),
                             QStringLiteral("cbNoConvAccent"), &TProgramSettings::NoConvAccent));
    page->addWidget(accentGroup);

    // The doubled ampersand shows a literal "&" instead of marking a mnemonic.
    QGroupBox *fontGroup = makeGroup(QStringLiteral("Fonts && Colors"));
    fontGroup->setObjectName(QStringLiteral("grpFonts"));
    auto *fontGrid = new QGridLayout(fontGroup);
    m_sampleLabel = new QLabel(QStringLiteral("Last name:"), fontGroup);
    m_sampleLabel->setObjectName(QStringLiteral("lblSampleLabel"));
    // Lets eventFilter catch double clicks on the label sample.
    m_sampleLabel->installEventFilter(this);
    m_sampleEdit = new QLineEdit(QStringLiteral("Example"), fontGroup);
    m_sampleEdit->setObjectName(QStringLiteral("ebxSampleEditBox"));
    // The edit sample only displays a font, so its text cannot be changed.
    m_sampleEdit->setReadOnly(true);
    m_sampleEdit->setMaxLength(80);
    m_sampleHeader = new QLabel(QStringLiteral("Personal Information"), fontGroup);
    m_sampleHeader->setObjectName(QStringLiteral("lblSampleHeader"));
    QPushButton *labelButton = button(QStringLiteral("Change label font"), QStringLiteral("btnLabelFont"), fontGroup);
    QPushButton *editButton =
        button(QStringLiteral("Change edit box font"), QStringLiteral("btnEditBoxFont"), fontGroup);
    QPushButton *headerButton =
        button(QStringLiteral("Change section header font"), QStringLiteral("btnHeaderFont"), fontGroup);
    connect(labelButton, &QPushButton::clicked, this, &PrefEditingPage::chooseLabelFont);
    connect(editButton, &QPushButton::clicked, this, &PrefEditingPage::chooseEditBoxFont);
    connect(headerButton, &QPushButton::clicked, this, &PrefEditingPage::chooseHeaderFont);
    fontGrid->addWidget(m_sampleHeader, 0, 0, 1, 2);
    fontGrid->addWidget(m_sampleLabel, 1, 0);
    fontGrid->addWidget(m_sampleEdit, 1, 1);
    fontGrid->addWidget(labelButton, 0, 2);
    fontGrid->addWidget(editButton, 1, 2);
    fontGrid->addWidget(headerButton, 2, 2);
    fontGrid->setColumnStretch(1, 1);
    page->addWidget(fontGroup);

    QGroupBox *browseGroup = makeGroup(QStringLiteral("Browsing"));
    auto *browseColumn = new QVBoxLayout(browseGroup);
    browseColumn->addWidget(addCheck(browseGroup, QStringLiteral("Go to first field when changing to another entry"),
                                     QStringLiteral("cbGoToFirstField"), &TProgramSettings::GoToFirstField));
    browseColumn->addWidget(addCheck(browseGroup, QStringLiteral("Go to Personal Tab when changing to another entry"),
                                     QStringLiteral("cbGotoPersTab"), &TProgramSettings::GotoPersTab));
    page->addWidget(browseGroup);
    page->addStretch(1);
}

void PrefEditingPage::chooseLabelFont()
{
    chooseFont(m_sampleLabel, QPalette::WindowText, m_labelFont);
}

void PrefEditingPage::chooseEditBoxFont()
{
    chooseFont(m_sampleEdit, QPalette::Text, m_editBoxFont);
}

void PrefEditingPage::chooseHeaderFont()
{
    chooseFont(m_sampleHeader, QPalette::WindowText, m_headerFont);
}

// The dialog opens on the sample's current font and its colour in the given role; if no choice
// comes back, nothing changes and no change is signalled.
void PrefEditingPage::chooseFont(QWidget *sample, QPalette::ColorRole role, LiveFont &font)
{
    const Dialogs::FontChoice initial{sample->font(), sample->palette().color(role)};
    const std::optional<Dialogs::FontChoice> chosen = Dialogs::instance().chooseFont(window(), initial);
    if (!chosen)
        return;
    // The member is updated first and the sample is repainted from it, so the sample shows what
    // storeMore will write.
    font = toLiveFont(chosen->font, chosen->color);
    showFont(sample, role, font);
    // Emitted by hand, because choosing a font edits no input control's text or state.
    Q_EMIT changed();
}

// Applies both halves of a LiveFont to a sample: the font, and its colour in the palette role that
// sample draws with (WindowText for labels, Text for the edit box).
void PrefEditingPage::showFont(QWidget *sample, QPalette::ColorRole role, const LiveFont &font)
{
    sample->setFont(toQFont(font));
    QPalette palette = sample->palette();
    palette.setColor(role, toQColor(font));
    sample->setPalette(palette);
}

// Each sample is painted from the copied member, so the samples show the loaded settings until a
// font button is used.
void PrefEditingPage::loadMore(const ProgramSettings &settings)
{
    m_labelFont = settings.labelFont;
    m_editBoxFont = settings.editBoxFont;
    m_headerFont = settings.headerFont;
    showFont(m_sampleLabel, QPalette::WindowText, m_labelFont);
    showFont(m_sampleEdit, QPalette::Text, m_editBoxFont);
    showFont(m_sampleHeader, QPalette::WindowText, m_headerFont);
}

void PrefEditingPage::storeMore(ProgramSettings &settings) const
{
    settings.labelFont = m_labelFont;
    settings.editBoxFont = m_editBoxFont;
    settings.headerFont = m_headerFont;
}

bool PrefEditingPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only a double click on the label sample is taken; the edit and header samples are reached
    // through their buttons alone.
    if (watched == m_sampleLabel && event->type() == QEvent::MouseButtonDblClick) {
        chooseLabelFont();
        // Returning true consumes the event, so the label does not also handle it.
        return true;
    }
    return PrefPage::eventFilter(watched, event);
}
