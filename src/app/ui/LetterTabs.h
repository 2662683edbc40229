#pragma once

#include <QStringList>
#include <QTabBar>

// The strip of letter tabs over the editor's pages. Every tab has the same width, set from the
// widest caption that entries gave; the leading tabs beyond the measured ones ("None") are not measured.
class LetterTabs : public QTabBar
{
    Q_OBJECT
public:
    explicit LetterTabs(QWidget *parent = nullptr);

    // Replaces the tabs only when the captions differ, so that a refresh costs nothing when the
    // groups stayed the same. `measured` are the captions the width is taken from.
    void setCaptions(const QStringList &captions, const QStringList &measured);
    const QStringList &captions() const { return m_captions; }
    int tabWidth() const { return m_tabWidth; }

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void changeEvent(QEvent *event) override;

private:
    void measure();
    void fitWidestCaption();

    QStringList m_captions;
    QStringList m_measured;
    int m_tabWidth = 0;
    int m_fittedWidth = 0;
};
