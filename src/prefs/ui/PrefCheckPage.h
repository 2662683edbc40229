#pragma once

#include "prefs/ui/PrefPage.h"

#include <initializer_list>

// A page of check boxes in groups ("Window", "Misc").
class PrefCheckPage : public PrefPage
{
    Q_OBJECT

public:
    struct Check
    {
        const char *caption;
        const char *name;
        Flag field;
    };

    explicit PrefCheckPage(QWidget *parent = nullptr);

    void addGroup(const QString &title, const QString &hint, std::initializer_list<Check> checks);
};
