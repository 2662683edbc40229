#pragma once

#include "prefs/ui/PrefPage.h"

class PrefFileBox;
class QCheckBox;
class QLineEdit;

// "Tools": the document program, the birthday reminder, the browser and the mail program.
class PrefToolsPage : public PrefPage
{
    Q_OBJECT

public:
    static constexpr int DaysDigits = 3;

    explicit PrefToolsPage(QWidget *parent = nullptr);

    void updateEnabling() override;

protected:
    void loadMore(const ProgramSettings &settings) override;
    void storeMore(ProgramSettings &settings) const override;

private:
    void reformatDays();

    QCheckBox *m_reminder;
    QLineEdit *m_days;
    QCheckBox *m_onTheDay;
};
