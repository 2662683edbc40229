#include "app/ui/LetterTabs.h"

#include "app/LetterTabModel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <algorithm>

LetterTabs::LetterTabs(QWidget *parent) : QTabBar(parent)
{
    setObjectName(QStringLiteral("tabLetters"));
    setExpanding(false);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    setDrawBase(false);
    setFocusPolicy(Qt::NoFocus);
    measure();
}

void LetterTabs::setCaptions(const QStringList &captions, const QStringList &measured)
{
    if (captions == m_captions && measured == m_measured)
        return;
    const QSignalBlocker blocker(this);
    m_captions = captions;
    m_measured = measured;
    measure();
    while (count() > 0)
        removeTab(count() - 1);
    for (const QString &caption : captions)
        addTab(caption);
    fitWidestCaption();
}

void LetterTabs::fitWidestCaption()
{
    // The style draws a margin around each caption; every letter tab gets the width the widest
    // needs with it, when that is more than the rule's width.
    m_fittedWidth = m_tabWidth;
    for (int i = count() - m_measured.size(); i < count(); ++i)
        m_fittedWidth = std::max(m_fittedWidth, QTabBar::tabSizeHint(i).width());
    setIconSize(iconSize()); // marks the tab layout stale so the new width applies
}

void LetterTabs::measure()
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString &caption : m_measured)
        widest = std::max(widest, metrics.horizontalAdvance(caption));
    m_tabWidth = LetterTabModel::tabWidth(widest);
}

QSize LetterTabs::tabSizeHint(int index) const
{
    const QSize natural = QTabBar::tabSizeHint(index);
    // "None" keeps the shared width but is never cut.
    const bool unmeasured = index >= 0 && index < m_captions.size() - m_measured.size();
    const int width = unmeasured ? std::max(m_tabWidth, natural.width()) : m_fittedWidth;
    return {width, natural.height()};
}

QSize LetterTabs::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

void LetterTabs::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        measure();
        fitWidestCaption();
        updateGeometry();
    }
    QTabBar::changeEvent(event);
}
