#pragma once

#include <QDialog>
#include <QPixmap>
#include <QTimer>

class QLabel;

// The start-up picture: a borderless, stay-on-top window on black, centred on the screen, that
// closes itself after a second.
class TKXSplash : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Width = 344;
    static constexpr int Height = 406;
    static constexpr int PictureHeight = 330;
    static constexpr int DisplayMs = 1000;

    explicit TKXSplash(QWidget *parent = nullptr);

    // Shows the splash until its timer ends it.
    static void showModal(QWidget *parent);

    // The picture of the upper part: the icon, the product name and the version.
    static QPixmap picture(qreal devicePixelRatio = 1.0);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void centreOnScreen();

    QTimer m_timer;
};
