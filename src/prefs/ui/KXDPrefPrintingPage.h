#pragma once

#include "prefs/ui/KXDPrefPage.h"

// "Printing": the title printed on the page layouts.
class KXDPrefPrintingPage : public KXDPrefPage
{
    Q_OBJECT

public:
    static constexpr int TitleLength = 40;

    explicit KXDPrefPrintingPage(QWidget *parent = nullptr);

    void load(const TBookPreferences &prefs) override;
    void store(TBookPreferences &prefs) const override;

private:
    QLineEdit *m_title;
};
