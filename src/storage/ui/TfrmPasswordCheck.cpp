/*
 * Builds the password prompt for opening a protected book and controls when its OK button can be
 * used. The constructor lays out a warning icon, the explanation, the password box and the
 * buttons, and connects them. setExpectedPassword stores the text to compare against. Each edit of
 * the box calls passwordEdited, which enables OK only while passwordMatches accepts the typed text
 * against it. OK accepts the dialog and Cancel rejects it.
 */
#include "storage/ui/TfrmPasswordCheck.h"

#include "storage/Protection.h"
#include "support/ui/StorableTextValidator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

TfrmPasswordCheck::TfrmPasswordCheck(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPasswordCheck"));
    setWindowTitle(QStringLiteral(" Password protection"));
    setMinimumSize(339, 169);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgPicture"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *text = new QLabel(QStringLiteral("This file is password-protected. Please enter your password and press OK. "
                                           "If you do not know the password, press CANCEL to stop this open action."),
                            this);
    text->setObjectName(QStringLiteral("lblText"));
    text->setWordWrap(true);

    auto *label = new QLabel(QStringLiteral("Password:"), this);
    label->setObjectName(QStringLiteral("lblPassword"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("ebxPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    // The stylesheet takes the mask as a code point, and it replaces whatever mask character the
    // platform style would draw.
    m_password->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // '*'
    // Input stops at Protection::MaxPasswordLength, so longer text never reaches the comparison.
    m_password->setMaxLength(Protection::MaxPasswordLength);
    StorableTextValidator::attachWithToolTip(m_password);
    label->setBuddy(m_password);

    m_ok = new QPushButton(QStringLiteral("&Ok"), this);
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_ok->setDefault(true);
    // OK is the default button but starts disabled, so pressing Enter does nothing until
    // passwordEdited finds a match.
    m_ok->setEnabled(false);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);

    auto *layout = new QGridLayout(this);
    // The icon spans rows 0 and 1 of column 0. The text spans columns 1 and 2 above the label and
    // box, and the button row spans all three columns.
    layout->addWidget(picture, 0, 0, 2, 1);
    layout->addWidget(text, 0, 1, 1, 2);
    layout->addWidget(label, 1, 1);
    layout->addWidget(m_password, 1, 2);
    layout->addLayout(buttons, 2, 0, 1, 3);
    // Column 2 takes extra width so the box grows with the dialog; row 0 takes extra height for
    // the wrapped text.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(0, 1);

    connect(m_password, &QLineEdit::textChanged, this, &TfrmPasswordCheck::passwordEdited);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_password->setFocus();
}

void TfrmPasswordCheck::setExpectedPassword(const QString &password)
{
    // OK stays disabled until the first change of the box, even for an empty password.
    m_expected = password;
}

void TfrmPasswordCheck::passwordEdited()
{
    // This runs on every change, so OK turns off again as soon as the text stops matching, for
    // example when a character is typed after the right password.
    m_ok->setEnabled(passwordMatches(m_password->text(), m_expected));
}
