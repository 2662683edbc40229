#pragma once

#include "prefs/ui/PrefPage.h"

class PrefCodeRadios;
class QComboBox;

// "Print and Preview": the print style and zoom to start with and how names and addresses print.
class PrefPrintPage : public PrefPage
{
    Q_OBJECT

public:
    explicit PrefPrintPage(QWidget *parent = nullptr);

protected:
    void loadMore(const ProgramSettings &settings) override;
    void storeMore(ProgramSettings &settings) const override;

private:
    void buildAddressFormat(QWidget *group);

    PrefCodeRadios *m_style;
    QComboBox *m_zoom;
    PrefCodeRadios *m_nameOrder;
    PrefCodeRadios *m_addressFormat;
};
