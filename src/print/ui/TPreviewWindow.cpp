/*
 * Shows one page template on a PreviewSheet inside a scroll area, with a button panel above it.
 * The window holds the template by reference; Pager's functions refill that template with another
 * page, after which the sheet is laid out again. The zoom buttons and the editable zoom box set
 * m_scale and call layOut. layOut sends the scroll area back to the top-left and has the sheet
 * size itself for the scale and the viewport. A fit zoom given at construction is held back until
 * the first show, because only then does the viewport have the size the fit is worked out from.
 */
#include "print/ui/TPreviewWindow.h"

#include "print/PreviewZoom.h"
#include "print/ui/PreviewSheet.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

// m_page is a reference, so the template must outlive the window.
TPreviewWindow::TPreviewWindow(const PageTemplate &page, double scale, const Pager &pager, QWidget *parent)
    : QDialog(parent), m_page(page), m_pager(pager), m_scale(scale)
{
    setObjectName(QStringLiteral("TPreviewWindow"));
    setWindowTitle(page.caption);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ButtonPanel"));
    panel->setFixedHeight(44);
    auto *buttons = new QHBoxLayout(panel);
    buttons->addWidget(button(QStringLiteral("PrintButton"), QStringLiteral("&Print")));
    buttons->addWidget(button(QStringLiteral("CancelButton"), QStringLiteral("&Cancel")));
    QToolButton *prev = button(QStringLiteral("PrevPageButton"), QStringLiteral("Pre&v Pg"));
    QToolButton *next = button(QStringLiteral("NextPageButton"), QStringLiteral("&Next Pg"));
    buttons->addWidget(prev);
    buttons->addWidget(next);
    buttons->addWidget(button(QStringLiteral("ZoomInButton"), QStringLiteral("Zoom &In")));
    buttons->addWidget(button(QStringLiteral("ZoomOutButton"), QStringLiteral("Zoom &Out")));
    m_zoom = new QComboBox(panel);
    m_zoom->setObjectName(QStringLiteral("ZoomComboBox"));
    m_zoom->setEditable(true); // a typed zoom is taken as a choice too
    // A typed zoom is applied but is not added to the list.
    m_zoom->setInsertPolicy(QComboBox::NoInsert);
    m_zoom->addItems(PreviewZoom::zoomItems());
    buttons->addWidget(m_zoom);
    buttons->addStretch();
    layout->addWidget(panel);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ScrollBox"));
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_sheet = new PreviewSheet(page, m_scroll);
    m_scroll->setWidget(m_sheet);
    // The sheet keeps the size it computes for itself, and the scroll area scrolls it instead of
    // stretching or shrinking it.
    m_scroll->setWidgetResizable(false);
    layout->addWidget(m_scroll, 1);
    // The added 44 is the panel's fixed height.
    resize(549, 574 + 44);

    // A page button is hidden when its Pager function is empty.
    prev->setVisible(bool(m_pager.previous));
    next->setVisible(bool(m_pager.next));
    // The buttons are looked up by the object names that button() gave them.
    connect(findChild<QToolButton *>(QStringLiteral("PrintButton")), &QToolButton::clicked, this,
            [this] { done(PrintRequested); });
    connect(findChild<QToolButton *>(QStringLiteral("CancelButton")), &QToolButton::clicked, this,
            [this] { done(Cancelled); });
    connect(prev, &QToolButton::clicked, this, [this] { step(m_pager.previous); });
    connect(next, &QToolButton::clicked, this, [this] { step(m_pager.next); });
    connect(findChild<QToolButton *>(QStringLiteral("ZoomInButton")), &QToolButton::clicked, this,
            [this] { zoomBy(PreviewZoom::zoomIn(m_scale)); });
    connect(findChild<QToolButton *>(QStringLiteral("ZoomOutButton")), &QToolButton::clicked, this,
            [this] { zoomBy(PreviewZoom::zoomOut(m_scale)); });
    // textActivated is emitted when an item is picked or typed text is confirmed, not when the
    // program sets the text.
    connect(m_zoom, &QComboBox::textActivated, this, &TPreviewWindow::chooseZoom);

    const QString entry = PreviewZoom::entryForScale(m_scale);
    m_zoom->setCurrentText(entry);
    // A fit marker cannot be turned into a scale yet; showEvent resolves it through chooseZoom.
    m_fitPending = PreviewZoom::isFitMarker(m_scale);
    if (m_fitPending)
        m_scale = 1.0; // until the viewport has a size
}

QToolButton *TPreviewWindow::button(const QString &name, const QString &caption)
{
    auto *b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(caption);
    b->setAutoRaise(true);
    return b;
}

QString TPreviewWindow::zoomText() const
{
    return m_zoom->currentText();
}

void TPreviewWindow::chooseZoom(const QString &text)
{
    // The sheet's current ruler width goes into the fit calculation alongside the template's size,
    // resolution and orientation.
    PreviewZoom::Page page{m_page.designPixelsPerInch, m_page.previewWidth, m_page.previewHeight, m_sheet->rulerWidth(),
                           m_page.landscape};
    const std::optional<double> scale = PreviewZoom::scaleForChoice(text, page, m_scroll->viewport()->size());
    // Text that scaleForChoice cannot use puts the box back to 100% and the scale back to 1.0.
    if (!scale) {
        m_zoom->setCurrentText(QStringLiteral("100%"));
        m_scale = 1.0;
    } else {
        m_scale = *scale;
    }
    layOut();
}

void TPreviewWindow::setPreviewRulers(bool on)
{
    m_sheet->setRulers(on);
    layOut();
}

bool TPreviewWindow::previewRulers() const
{
    return m_sheet->rulers();
}

void TPreviewWindow::zoomBy(double scale)
{
    m_scale = scale;
    // setEditText only changes the shown text, so chooseZoom is not entered again.
    m_zoom->setEditText(PreviewZoom::percentText(m_scale));
    layOut();
}

void TPreviewWindow::step(const std::function<bool()> &fill)
{
    // The sheet is laid out again only when the fill function reports a page; an empty function
    // does nothing.
    if (fill && fill())
        layOut();
}

void TPreviewWindow::layOut()
{
    // Every relayout starts with the page scrolled to its top-left corner.
    m_scroll->horizontalScrollBar()->setValue(0);
    m_scroll->verticalScrollBar()->setValue(0);
    m_sheet->layOut(m_scale, m_scroll->viewport()->size());
    m_sheet->update();
}

void TPreviewWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The box still holds the fit entry set in the constructor, so chooseZoom now works out the
    // fit from the real viewport size. This happens once; later shows just lay out.
    if (m_fitPending) {
        m_fitPending = false;
        chooseZoom(m_zoom->currentText());
        return;
    }
    layOut();
}

void TPreviewWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Any resize lays the sheet out again, which also resets the scroll position.
    layOut();
}
