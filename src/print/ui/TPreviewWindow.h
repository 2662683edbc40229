#pragma once

#include "print/PageTemplate.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QScrollArea;
class QToolButton;
class PreviewSheet;

// The print preview: the page on the canvas at a zoom, with page stepping, zoom buttons and
// the zoom list. Closes with Print (9) or Cancel (2).
class TPreviewWindow : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Cancelled = 2;
    static constexpr int PrintRequested = 9;

    // `next` and `previous` fill the page after or before the shown one; false when none.
    struct Pager
    {
        std::function<bool()> next;
        std::function<bool()> previous;
    };

    TPreviewWindow(const PageTemplate &page, double scale, const Pager &pager, QWidget *parent = nullptr);

    double scale() const { return m_scale; }
    QString zoomText() const;
    // Applies a zoom box choice as the box does.
    void chooseZoom(const QString &text);
    // Inch rulers along the top and left of the page (off unless the template asks for them).
    void setPreviewRulers(bool on);
    bool previewRulers() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QToolButton *button(const QString &name, const QString &caption);
    void layOut();
    void step(const std::function<bool()> &fill);
    void zoomBy(double scale);

    const PageTemplate &m_page;
    Pager m_pager;
    double m_scale;
    bool m_fitPending = false;
    QComboBox *m_zoom;
    QScrollArea *m_scroll;
    PreviewSheet *m_sheet;
};
