/*
 * Shows the start-up splash, a frameless, stay-on-top dialog on black. Its upper part is a picture
 * painted once at construction: a gradient, the icon, the product name, the version and an accent
 * line. Below the picture sits a grey maker label. Showing the dialog centres it on a screen and
 * starts a single-shot timer whose timeout accepts the dialog, so the exec in showModal returns
 * after DisplayMs. picture is static and can render the artwork at any pixel ratio without a
 * dialog.
 */
#include "app/ui/TKXSplash.h"

#include "app/ui/ToolbarIcons.h"
#include "support/VersionInfo.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Vertical layout inside the 330-pixel picture: the icon runs from 28 to 196, the title band from
// 212 to 256 and the version band from 262 to 286. Text is inset 12 pixels on each side, which
// leaves 320 of the 344-pixel width.
constexpr int kIconSize = 168;
constexpr int kIconTop = 28;
constexpr int kTitleTop = 212;
constexpr int kTitleHeight = 44;
constexpr int kVersionTop = 262;
constexpr int kVersionHeight = 24;
constexpr int kTextMargin = 12;
constexpr int kTitlePixelSize = 32;
constexpr int kVersionPixelSize = 16;

const QColor kPanelTop(0x12, 0x2c, 0x57);
const QColor kVersionColor(0xb4, 0xc6, 0xe0);
const QColor kAccent(0x2f, 0x80, 0xed);
const QColor kFooterColor(0x80, 0x8a, 0x96);

// The largest pixel size up to `pixelSize` at which `text` fits into `width`.
QFont fittingFont(QFont font, int pixelSize, const QString &text, int width)
{
    // Steps down one pixel at a time until the text fits. The search ends at 9 pixels even if the
    // text still does not fit there. A starting size of 8 or less leaves the font exactly as it
    // was passed in.
    for (int size = pixelSize; size > 8; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

} // namespace

TKXSplash::TKXSplash(QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("KXSplash"));
    setFixedSize(Width, Height);
    setAutoFillBackground(true);
    // A black window colour with autofill paints the strip below the picture, which continues the
    // black end of the gradient.
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("imgSplash"));
    image->setFixedSize(Width, PictureHeight);
    image->setPixmap(picture(devicePixelRatioF()));
    layout->addWidget(image);

    auto *maker = new QLabel(QStringLiteral("Quenz Software"), this);
    maker->setObjectName(QStringLiteral("lblMaker"));
    maker->setAlignment(Qt::AlignCenter);
    QPalette grey = maker->palette();
    grey.setColor(QPalette::WindowText, kFooterColor);
    maker->setPalette(grey);
    // Stretch 1 gives the maker label the 76 pixels left under the 330-pixel picture, out of the
    // 406-pixel height.
    layout->addWidget(maker, 1);

    m_timer.setSingleShot(true);
    m_timer.setInterval(DisplayMs);
    // accept ends the exec loop in showModal, so the splash closes without user input.
    connect(&m_timer, &QTimer::timeout, this, &QDialog::accept);
}

void TKXSplash::showModal(QWidget *parent)
{
    TKXSplash splash(parent);
    splash.exec();
}

QPixmap TKXSplash::picture(qreal devicePixelRatio)
{
    // The backing pixmap is sized in device pixels, while the set ratio keeps painting in 344 by
    // 330 logical units; a ratio of 2 gives a 688 by 660 pixmap.
    QPixmap pixmap(QSize(Width, PictureHeight) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // Deep blue fading into the black of the window below.
    QLinearGradient background(0, 0, 0, PictureHeight);
    background.setColorAt(0, kPanelTop);
    background.setColorAt(1, Qt::black);
    painter.fillRect(QRect(0, 0, Width, PictureHeight), background);

    // (344 - 168) / 2 = 88, which centres the icon horizontally.
    const QRect iconRect((Width - kIconSize) / 2, kIconTop, kIconSize, kIconSize);
    painter.drawPixmap(iconRect, appIcon().pixmap(QSize(kIconSize, kIconSize), devicePixelRatio));

    const QString title = QStringLiteral("Telvane PRO 97");
    const int textWidth = Width - 2 * kTextMargin;
    QFont titleFont = painter.font();
    titleFont.setBold(true);
    painter.setFont(fittingFont(titleFont, kTitlePixelSize, title, textWidth));
    painter.setPen(Qt::white);
    painter.drawText(QRect(kTextMargin, kTitleTop, textWidth, kTitleHeight), Qt::AlignCenter, title);

    const QString version = QStringLiteral("Version %1").arg(VersionDisplay());
    QFont versionFont = titleFont;
    versionFont.setBold(false);
    painter.setFont(fittingFont(versionFont, kVersionPixelSize, version, textWidth));
    painter.setPen(kVersionColor);
    painter.drawText(QRect(kTextMargin, kVersionTop, textWidth, kVersionHeight), Qt::AlignCenter, version);

    // A short accent rule between the name and the version.
    painter.setPen(QPen(kAccent, 2));
    // The line is 80 pixels wide and centred on x 172. It is drawn at y 258, 2 pixels below the
    // title band and above the version.
    painter.drawLine(Width / 2 - 40, kTitleTop + kTitleHeight + 2, Width / 2 + 40, kTitleTop + kTitleHeight + 2);
    return pixmap;
}

void TKXSplash::showEvent(QShowEvent *event)
{
    // The dialog is moved before the base show handling runs. The timer starts only on show, so
    // the display time counts from when the splash appears.
    centreOnScreen();
    QDialog::showEvent(event);
    m_timer.start();
}

void TKXSplash::centreOnScreen()
{
    // Uses the parent's screen when there is a parent, and the primary screen otherwise. If that
    // gives no screen, the dialog stays where it is.
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // On a 1920 by 1080 screen at the origin this gives (1920 - 344) / 2 = 788 and (1080 - 406) /
    // 2 = 337.
    move(area.x() + (area.width() - Width) / 2, area.y() + (area.height() - Height) / 2);
}
