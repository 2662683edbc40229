/*
 * A small progress dialog for loads and saves that shows an operation text, a file name and a 0 to
 * 100 bar, centred over the main window. It appears only while the main window is visible and not
 * minimised. Until then setProgress still records the value, and the first update after the main
 * window shows places and shows the gauge. Each update repaints and runs pending non-input events
 * at once, so the gauge is drawn without returning to the event loop.
 */
#include "storage/ui/TKXFileGauge.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
constexpr int ClientWidth = 224;
constexpr int ClientHeight = 63;
} // namespace

// The window flags give a title bar without the usual window buttons; the title is the main
// window's.
TKXFileGauge::TKXFileGauge(QWidget *mainWindow, const QString &operation, const QString &fileName)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("KXFileGauge"));
    if (mainWindow)
        setWindowTitle(mainWindow->windowTitle());

    m_operation = new QLabel(operation, this);
    m_operation->setObjectName(QStringLiteral("lblOperation"));
    m_operation->setAlignment(Qt::AlignCenter);
    m_fileName = new QLabel(fileName, this);
    m_fileName->setObjectName(QStringLiteral("lblFileName"));
    m_fileName->setAlignment(Qt::AlignCenter);
    // Plain text, so a file name is never taken as markup.
    m_fileName->setTextFormat(Qt::PlainText);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("pbGauge"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(2);
    layout->addWidget(m_operation);
    layout->addWidget(m_fileName);
    layout->addWidget(m_bar);

    // Starts at 224 by 63; adjustSize may then grow it to fit the layout, never below the minimum.
    setMinimumSize(ClientWidth, ClientHeight);
    resize(ClientWidth, ClientHeight);
    adjustSize();
    showNow();
}

bool TKXFileGauge::mainWindowShown() const
{
    // False without a main window, and while it is hidden or minimised.
    return m_mainWindow && m_mainWindow->isVisible() && !m_mainWindow->isMinimized();
}

void TKXFileGauge::placeOverMainWindow()
{
    const QRect main = m_mainWindow->geometry();
    // Centres on the main window's client area: a main window at 100, 100 sized 800 by 600 puts a
    // 224 by 63 gauge at 388, 369.
    setGeometry(main.left() + main.width() / 2 - width() / 2, main.top() + main.height() / 2 - height() / 2, width(),
                height());
}

void TKXFileGauge::showNow()
{
    if (!mainWindowShown())
        return;
    if (!isVisible()) {
        placeOverMainWindow();
        show();
    }
    repaint();
    // Let the window system map and expose the gauge, but run no input, timer or socket work in
    // the middle of the load or save.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
}

void TKXFileGauge::setProgress(int percent)
{
    const int value = qBound(0, percent, 100);
    // A repeated value is skipped only once the gauge is visible, so a hidden gauge keeps trying
    // to appear.
    if (value == m_bar->value() && isVisible())
        return;
    m_bar->setValue(value);
    showNow();
}

int TKXFileGauge::progress() const
{
    return m_bar->value();
}

QString TKXFileGauge::operationText() const
{
    return m_operation->text();
}

QString TKXFileGauge::fileNameText() const
{
    return m_fileName->text();
}
