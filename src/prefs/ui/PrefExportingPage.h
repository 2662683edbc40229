#pragma once

#include "prefs/ui/PrefPage.h"

// "Exporting": default files and folder name of the mail and browser exports.
class PrefExportingPage : public PrefPage
{
    Q_OBJECT

public:
    static constexpr int FolderNameLength = 100;

    explicit PrefExportingPage(QWidget *parent = nullptr);
};
