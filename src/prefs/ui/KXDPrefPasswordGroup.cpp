/*
 * Handles a book's password. Unlike the other pages, changes act on Protection right away and mark
 * the book modified instead of waiting for store. Unchecking the box removes protection, while
 * checking it only enables the boxes until Confirm sets a matching, non-empty password. m_loading
 * keeps load's own setChecked from counting as the user removing protection.
 */
#include "prefs/ui/KXDPrefPasswordGroup.h"

#include "core/EntryList.h"
#include "platform/ui/Dialogs.h"
#include "storage/Protection.h"
#include "support/ui/StorableTextValidator.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Typing is masked and limited to Protection::MaxPasswordLength.
QLineEdit *passwordBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(Protection::MaxPasswordLength);
    // A character the book cannot store would be saved as "?" and lock the owner out.
    StorableTextValidator::attachWithToolTip(box);
    return box;
}

} // namespace

KXDPrefPasswordGroup::KXDPrefPasswordGroup(Protection &protection, EntryList &book, QWidget *parent)
    : QGroupBox(QStringLiteral("Password protection"), parent), m_protection(protection), m_book(book),
      m_protect(new QCheckBox(QStringLiteral("Yes, I want to password protect this Phone Book file"), this)),
      m_password(passwordBox(this, QStringLiteral("ebxPassword"))),
      m_verify(passwordBox(this, QStringLiteral("ebxVerifyPassword"))),
      m_confirm(new QPushButton(QStringLiteral("Confirm"), this))
{
    m_protect->setObjectName(QStringLiteral("cbPasswordProtect"));
    m_confirm->setObjectName(QStringLiteral("btnConfirm"));
    // This keeps Confirm from becoming the dialog's default button, so Enter elsewhere in the
    // dialog does not press it.
    m_confirm->setAutoDefault(false);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_protect, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Enter password:"), this), 1, 0);
    grid->addWidget(m_password, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("(15 chars max)"), this), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Verify password:"), this), 2, 0);
    grid->addWidget(m_verify, 2, 1);
    grid->addWidget(m_confirm, 2, 2);
    auto *note = new QLabel(ProtectionNote, this);
    note->setObjectName(QStringLiteral("lblProtectionNote"));
    note->setWordWrap(true);
    grid->addWidget(note, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    connect(m_protect, &QCheckBox::toggled, this, &KXDPrefPasswordGroup::toggled);
    connect(m_confirm, &QPushButton::clicked, this, &KXDPrefPasswordGroup::confirm);
}

void KXDPrefPasswordGroup::load()
{
    // While m_loading is set, toggled only updates the enabled state and clears nothing.
    m_loading = true;
    const bool on = m_protection.isProtected;
    m_protect->setChecked(on);
    m_password->setText(on ? m_protection.password : QString());
    m_verify->setText(on ? m_protection.password : QString());
    m_loading = false;
    // setChecked emits toggled only when the state changes, so the enabled state is updated here
    // explicitly.
    updateEnabling();
}

// A user's uncheck removes protection at once. Checking the box only enables the fields.
void KXDPrefPasswordGroup::toggled(bool on)
{
    updateEnabling();
    if (!on && !m_loading)
        removeProtection();
}

void KXDPrefPasswordGroup::removeProtection()
{
    m_protection.clear();
    m_book.setModified(ModifiedText);
}

// The match test runs before the empty test, so two empty boxes pass the first check and then get
// the empty-password message.
void KXDPrefPasswordGroup::confirm()
{
    const QString password = m_password->text();
    if (!passwordMatches(password, m_verify->text())) {
        Dialogs::instance().message(window(), MismatchMessage);
        m_password->clear();
        m_verify->clear();
        if (m_protect->isChecked())
            m_protect->setChecked(false); // removes the protection through toggled()
        else
            removeProtection();
        return;
    }
    // An empty password would mark the file protected while asking for nothing.
    if (password.isEmpty()) {
        Dialogs::instance().message(window(), EmptyMessage);
        return;
    }
    // Protection is set and the book is marked modified before the user is told.
    m_protection.set(password);
    m_book.setModified(ModifiedText);
    Dialogs::instance().message(window(), SetMessage);
}

// The password boxes and Confirm are usable only while the box is checked.
void KXDPrefPasswordGroup::updateEnabling()
{
    const bool on = m_protect->isChecked();
    m_password->setEnabled(on);
    m_verify->setEnabled(on);
    m_confirm->setEnabled(on);
}
