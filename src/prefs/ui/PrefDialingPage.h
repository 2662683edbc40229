/*
 * Declares the Phone and Dialing page. It keeps pointers to the controls whose enabled state or
 * text it handles itself, and it overrides updateEnabling and the loadMore/storeMore pair for the
 * pager delay, which no binding covers.
 */
#pragma once

#include "prefs/ui/PrefPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// "Phone and Dialing": the pager, the dial prefix and the external phone dialer.
class PrefDialingPage : public PrefPage
{
    Q_OBJECT

public:
    // Size handed to makeEdit for the pager delay box, counted in digits.
    static constexpr int PagerDelayDigits = 2;

    explicit PrefDialingPage(QWidget *parent = nullptr);

    void updateEnabling() override;

protected:
    void loadMore(const ProgramSettings &settings) override;
    void storeMore(ProgramSettings &settings) const override;

private:
    QCheckBox *m_pagerActive;
    QLabel *m_pagerWait;
    QLineEdit *m_pagerDelay;
    QLabel *m_pagerThenDial;
    QLineEdit *m_pagerPhone;
    QCheckBox *m_dialPrefixActive;
    QLineEdit *m_dialPrefix;
    QCheckBox *m_closeDialer;
    QCheckBox *m_hideDialer;
    QLabel *m_dialerNameLabel;
    QLineEdit *m_dialerName;
};
