/*
 * Builds the Logging page from two matching groups, each a check box above a PrefFileBox for a
 * .log file. The check box is not a stored field of its own. loadMore ticks it when the stored
 * file name is non-empty, and storeMore saves an empty name when it is off, so turning logging off
 * drops the path. updateEnabling greys out each file box while its check box is off.
 */
#include "prefs/ui/PrefLoggingPage.h"

#include "prefs/ui/PrefFileBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

const QString LogFilter = QStringLiteral("Log files|*.log|Text files|*.txt|All files|*.*");

} // namespace

PrefLoggingPage::PrefLoggingPage(QWidget *parent) : PrefPage(parent)
{
    auto *page = new QVBoxLayout(this);
    const auto addLogGroup = [&](const QString &title, const QString &caption, const QString &name,
                                 const QString &dialogTitle, QCheckBox *&check, PrefFileBox *&box) {
        QGroupBox *group = makeGroup(title);
        check = new QCheckBox(caption, group);
        check->setObjectName(QStringLiteral("cb") + name);
        // The controls are named "ebxCallLogFilename", "btnBrowseCallLogFilename" and so on;
        // AnyFile allows a log file that does not exist yet.
        box = new PrefFileBox(name + QStringLiteral("Filename"),
                              {dialogTitle, LogFilter, QStringLiteral("log"), QString(), PrefFileBox::Choose::AnyFile},
                              group);
        auto *column = new QVBoxLayout(group);
        column->addWidget(check);
        column->addWidget(box);
        page->addWidget(group);
    };
    addLogGroup(QStringLiteral("Calling logs"),
                QStringLiteral("Keep a log of every phone call made inside the software, choose a log file:"),
                QStringLiteral("CallLog"), QStringLiteral("Log file for phone calls"), m_callLogOn, m_callLog);
    addLogGroup(QStringLiteral("General logs"),
                QStringLiteral("Keep a log of the following actions : startup, shutdown, load, save"),
                QStringLiteral("GeneralLog"), QStringLiteral("Log file for general events"), m_generalLogOn,
                m_generalLog);
    page->addStretch(1);
}

void PrefLoggingPage::updateEnabling()
{
    m_callLog->setControlsEnabled(m_callLogOn->isChecked());
    m_generalLog->setControlsEnabled(m_generalLogOn->isChecked());
}

void PrefLoggingPage::loadMore(const ProgramSettings &settings)
{
    const TProgramSettings &r = settings.record;
    m_callLog->setText(StoredPath::read(r.CallLogFilename));
    // The on/off state comes from the same field: an empty stored name means logging is off.
    m_callLogOn->setChecked(!r.CallLogFilename.isEmpty());
    m_generalLog->setText(StoredPath::read(r.GeneralLogFilename));
    m_generalLogOn->setChecked(!r.GeneralLogFilename.isEmpty());
}

void PrefLoggingPage::storeMore(ProgramSettings &settings) const
{
    TProgramSettings &r = settings.record;
    // When the check box is off, an empty name is stored whatever the box holds.
    storePath(m_callLog, r.CallLogFilename, m_callLogOn->isChecked() ? m_callLog->text() : QString());
    storePath(m_generalLog, r.GeneralLogFilename, m_generalLogOn->isChecked() ? m_generalLog->text() : QString());
}
