/*
 * Decides when a message is too tall for a plain box and shows such text in a dialog of its own:
 * an icon beside a scroll area that holds a selectable plain-text label, with an OK button below.
 * isTooTall wraps the text at 60% of the available screen width and compares the result with 60%
 * of the screen height. The constructor sizes the dialog from the label's size hint, within those
 * same shares.
 */
#include "platform/ui/LongMessageBox.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Shares of the available screen a message may take.
constexpr double kTallestShare = 0.6;
constexpr double kWidestShare = 0.6;

QRect availableScreen(const QWidget *near)
{
    const QScreen *screen = near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, a 1024 by 768 area is assumed so that the sizes can still be
    // computed.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

bool LongMessageBox::isTooTall(const QString &text, const QFont &font, const QRect &screen)
{
    const QFontMetrics metrics(font);
    const int width = static_cast<int>(screen.width() * kWidestShare);
    // A height of zero with word wrap lets the bounding rectangle grow downward as needed; for
    // example, on a 1000-pixel-tall screen, text that wraps to more than 600 pixels counts as too
    // tall.
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, text);
    return needed.height() > screen.height() * kTallestShare;
}

LongMessageBox::LongMessageBox(const QString &title, const QString &text, bool error, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgLongMessage"));
    setWindowTitle(title);

    auto *icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(
        style()
            ->standardIcon(error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation, nullptr, this)
            .pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop);

    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("lblText"));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(label);
    // The label is stretched to at least the viewport; a line longer than the viewport scrolls
    // sideways.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(m_scroll, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(buttons);

    // As wide as the text (within reason), as tall as the screen allows: the rest scrolls.
    const QRect screen = availableScreen(parent);
    const QSize textSize = label->sizeHint();
    const int scrollBar = m_scroll->verticalScrollBar()->sizeHint().width();
    // The width taken up beside the text (the icon, the spacing, a vertical scroll bar and both
    // frame edges) is added, so the text itself keeps its hinted width.
    const int chrome = iconSize + 4 * layout->spacing() + scrollBar + 2 * m_scroll->frameWidth();
    const int width = std::min(textSize.width() + chrome + 40, static_cast<int>(screen.width() * kWidestShare));
    const int height = std::min(textSize.height() + buttons->sizeHint().height() + 60,
                                static_cast<int>(screen.height() * kTallestShare));
    // At least 300 pixels wide even for a short line; the height stays capped at the screen share.
    resize(std::max(width, 300), height);
    ok->setFocus();
}
