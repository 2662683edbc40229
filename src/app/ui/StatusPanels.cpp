/*
 * Builds the six sunken labels of the status bar and addresses each one by its Panel value. That
 * value is also the index into the label array and into the width table. The key indicators show a
 * fixed word when their key is on and nothing when it is off.
 */
#include "app/ui/StatusPanels.h"

#include <QLabel>
#include <QStatusBar>

namespace {

// Widths of the panels in design pixels; the hint panel takes what is left.
constexpr std::array<int, 6> kWidths = {115, 110, 290, 35, 35, 35};

} // namespace

StatusPanels::StatusPanels(QStatusBar *bar)
{
    for (size_t i = 0; i < m_labels.size(); ++i) {
        auto *label = new QLabel(bar);
        label->setObjectName(QStringLiteral("pnlStatus%1").arg(i));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        // The design widths assume 96 dpi and scale with the screen: at 144 dpi the hint panel's
        // 290 becomes 435 pixels.
        const int width = kWidths[i] * label->logicalDpiX() / 96;
        label->setMinimumWidth(width);
        // NumLock and CapsLock follow Insert in the enum, so only the three key indicators are
        // centred.
        if (i >= Insert)
            label->setAlignment(Qt::AlignCenter);
        // Only the hint panel gets a stretch factor, so it absorbs any spare width of the bar.
        bar->addPermanentWidget(label, i == Hint ? 1 : 0);
        m_labels[i] = label;
    }
}

void StatusPanels::setText(Panel panel, const QString &text)
{
    m_labels[panel]->setText(text);
}

QString StatusPanels::text(Panel panel) const
{
    return m_labels[panel]->text();
}

void StatusPanels::clearAll()
{
    for (QLabel *label : m_labels)
        label->clear();
}

void StatusPanels::setKeyStates(bool insert, bool numLock, bool capsLock)
{
    setText(Insert, insert ? QStringLiteral("  Ins  ") : QString());
    setText(NumLock, numLock ? QStringLiteral("  Num  ") : QString());
    setText(CapsLock, capsLock ? QStringLiteral("  Caps  ") : QString());
}
