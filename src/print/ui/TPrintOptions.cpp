/*
 * Builds the dialog that picks which pages to print: all pages, a from–to range, or the pages
 * whose entries start with given letters. The caller's letter strings are sorted, written back
 * through the references and shown read-only. An event filter on the three edit boxes checks the
 * matching radio button when a box takes focus and tidies the page numbers when it loses focus.
 * Print runs the same tidying before accepting, so selection() always reads normalized numbers.
 */
#include "print/ui/TPrintOptions.h"

#include "print/LetterSet.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Keeps ASCII digits only, because isDigit also accepts digits from other scripts that toInt would
// not read. For example, "12a3" gives "123" and "-5" gives "5".
QString digitsOnly(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
    }
    return digits;
}

QLineEdit *readOnlyBox(const QString &name, const QString &text, QWidget *parent)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

} // namespace

TPrintOptions::TPrintOptions(int totalPages, QString &lastPrinted, QString &modified, QWidget *parent)
    : QDialog(parent), m_totalPages(totalPages)
{
    setObjectName(QStringLiteral("TPrintOptions"));
    setWindowTitle(QStringLiteral("Printing options"));
    // Writing the sorted sets back through the references hands them to the caller as well as to
    // the boxes below.
    lastPrinted = LetterSet::sorted(lastPrinted);
    modified = LetterSet::sorted(modified);

    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(QStringLiteral("Print range"), this);
    auto *grid = new QGridLayout(group);
    m_all = new QRadioButton(QStringLiteral("All %1 pages").arg(totalPages), group);
    m_all->setObjectName(QStringLiteral("rbAllPages"));
    m_all->setChecked(true);
    m_some = new QRadioButton(QStringLiteral("Some pages:"), group);
    m_some->setObjectName(QStringLiteral("rbSomePages"));
    m_from = new QLineEdit(group);
    m_from->setObjectName(QStringLiteral("PagesFrom"));
    m_to = new QLineEdit(group);
    m_to->setObjectName(QStringLiteral("PagesTo"));
    m_letters = new QRadioButton(QStringLiteral("Pages with entry starting with:"), group);
    m_letters->setObjectName(QStringLiteral("rbLetters"));
    // Prefilled with the modified letters, so the letter choice starts as what changed since the
    // last print-out.
    m_lettersToPrint = new QLineEdit(modified, group);
    m_lettersToPrint->setObjectName(QStringLiteral("LettersToPrint"));
    m_lettersToPrint->setMaxLength(100);
    m_lettersToPrint->setPlaceholderText(QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    // textEdited fires only for typing, not for setText, so upper-casing here does not call the
    // handler again.
    connect(m_lettersToPrint, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_lettersToPrint->setText(text.toUpper()); });
    grid->addWidget(m_all, 0, 0, 1, 5);
    grid->addWidget(m_some, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("from:"), group), 1, 1);
    grid->addWidget(m_from, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("to:"), group), 1, 3);
    grid->addWidget(m_to, 1, 4);
    grid->addWidget(m_letters, 2, 0);
    grid->addWidget(m_lettersToPrint, 2, 1, 1, 4);
    layout->addWidget(group);

    layout->addWidget(
        new QLabel(QStringLiteral("The letters you printed last time, with this address book format, are:"), this));
    layout->addWidget(readOnlyBox(QStringLiteral("ebxLastPrintedLetters"), lastPrinted, this));
    layout->addWidget(new QLabel(
        QStringLiteral("The letters you modified since last print-out with this address book format are:"), this));
    layout->addWidget(readOnlyBox(QStringLiteral("ebxModifiedLetters"), modified, this));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *print = new QPushButton(QStringLiteral("&Print"), this);
    print->setObjectName(QStringLiteral("btnPrint"));
    print->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(print);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Pressing Enter on the default button leaves focus in the box, so no FocusOut tidies the
    // numbers. Doing it here lets selection read clean text. From goes first because leaveTo
    // compares against it.
    connect(print, &QPushButton::clicked, this, [this] {
        leaveFrom();
        leaveTo();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The filter lets a focused box pick its radio button and lets the number boxes tidy
    // themselves on leaving.
    for (QLineEdit *box : {m_from, m_to, m_lettersToPrint})
        box->installEventFilter(this);
}

bool TPrintOptions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_from)
            m_some->setChecked(true);
        else if (watched == m_lettersToPrint)
            m_letters->setChecked(true);
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == m_from)
            leaveFrom();
        else if (watched == m_to)
            leaveTo();
    }
    // Events are only watched and never swallowed, so the boxes keep their own focus handling.
    return QDialog::eventFilter(watched, event);
}

void TPrintOptions::leaveFrom()
{
    const QString digits = digitsOnly(m_from->text());
    // Empty, zero or unreadable text becomes 1, and "007" becomes 7. A digit string too long for
    // int reads as 0 and so also becomes 1.
    m_from->setText(digits.toInt() < 1 ? QStringLiteral("1") : QString::number(digits.toInt()));
}

void TPrintOptions::leaveTo()
{
    const QString digits = digitsOnly(m_to->text());
    // An empty "to" is left empty rather than turned into a number.
    if (digits.isEmpty()) {
        m_to->clear();
        return;
    }
    // Capped at the page count, then raised to "from". With 10 pages, "25" becomes 10; with "from"
    // at 7, "3" becomes 7.
    int to = qMin(digits.toInt(), m_totalPages);
    to = qMax(to, m_from->text().toInt());
    m_to->setText(QString::number(to));
}

PageSelection TPrintOptions::selection() const
{
    if (m_some->isChecked())
        return PageSelection::pages(m_from->text().toInt(), m_to->text().toInt());
    if (m_letters->isChecked())
        return PageSelection::withLetters(m_lettersToPrint->text().toUpper());
    // With All checked, the default-constructed selection is returned.
    return {};
}
