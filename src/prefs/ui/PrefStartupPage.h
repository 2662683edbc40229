#pragma once

#include "prefs/ui/PrefPage.h"

class PrefCodeRadios;
class PrefFileBox;

// "Startup": the book to open, the sort order and the view to start with.
class PrefStartupPage : public PrefPage
{
    Q_OBJECT

public:
    explicit PrefStartupPage(QWidget *parent = nullptr);

protected:
    void loadMore(const ProgramSettings &settings) override;
    void storeMore(ProgramSettings &settings) const override;

private:
    PrefFileBox *m_defFileOpen;
    PrefCodeRadios *m_sort;
    PrefCodeRadios *m_view;
};
