#include "app/ui/TAboutBox.h"

#include "app/ui/ToolbarIcons.h"
#include "platform/ui/Dialogs.h"
#include "support/VersionInfo.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kIconSize = 96;
constexpr qreal kTitleScale = 1.6;

// Each line can be selected with the mouse, so version text can be copied. Each also gets an
// object name, so it can be looked up by name.
QLabel *addLine(QVBoxLayout *column, const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(label);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About %1").arg(Dialogs::ApplicationTitle));

    auto *icon = new QLabel;
    icon->setObjectName(QStringLiteral("imgIcon"));
    // The pixmap is asked for at the dialog's device pixel ratio, so the 96-pixel icon stays sharp
    // on high-density screens.
    icon->setPixmap(appIcon().pixmap(QSize(kIconSize, kIconSize), devicePixelRatioF()));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *column = new QVBoxLayout;
    column->setSpacing(4);
    QLabel *product = addLine(column, QStringLiteral("lblProductName"), Dialogs::ApplicationTitle);
    QFont big = product->font();
    big.setBold(true);
    // The title is scaled from the label's current point size: a 9-point font becomes 14.4 points.
    big.setPointSizeF(big.pointSizeF() * kTitleScale);
    product->setFont(big);
    addLine(column, QStringLiteral("lblVersion"), QStringLiteral("Version %1").arg(VersionDisplay()));
    addLine(column, QStringLiteral("lblFileVersion"), QStringLiteral("File version %1").arg(FileVersionText()));
    column->addSpacing(12);
    addLine(column, QStringLiteral("lblDescription"), QStringLiteral("Phone books and contacts for your desktop."));
    addLine(column, QStringLiteral("lblCopyright"), QStringLiteral("Copyright \u00a9 Quenz Software"));
    column->addStretch(1);

    auto *body = new QHBoxLayout;
    body->setSpacing(18);
    body->addWidget(icon);
    body->addLayout(column, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("btnOK"));
    // Making OK the default button lets Enter close the box.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 14);
    layout->setSpacing(16);
    layout->addLayout(body);
    layout->addWidget(buttons);
    // SetFixedSize makes the dialog take its layout's size hint and stops the user from resizing
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TAboutBox::showModal(QWidget *parent)
{
    // exec runs its own event loop until OK is pressed; the box is destroyed when this function
    // returns.
    TAboutBox box(parent);
    box.exec();
}
