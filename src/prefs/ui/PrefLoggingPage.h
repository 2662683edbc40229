#pragma once

#include "prefs/ui/PrefPage.h"

class PrefFileBox;
class QCheckBox;

// "Logging": the call log and the general log. A log is on while its file name is set.
class PrefLoggingPage : public PrefPage
{
    Q_OBJECT

public:
    explicit PrefLoggingPage(QWidget *parent = nullptr);

    void updateEnabling() override;

protected:
    void loadMore(const ProgramSettings &settings) override;
    void storeMore(ProgramSettings &settings) const override;

private:
    QCheckBox *m_callLogOn;
    PrefFileBox *m_callLog;
    QCheckBox *m_generalLogOn;
    PrefFileBox *m_generalLog;
};
