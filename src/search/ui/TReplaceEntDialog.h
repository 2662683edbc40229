#pragma once

#include "search/ReplaceRun.h"

#include <QDialog>

// "Do you want to replace this entry ?" during a Replace with confirmation.
class TReplaceEntDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TReplaceEntDialog(QWidget *parent = nullptr);

    // The answer the dialog's result stands for; closing it counts as Cancel.
    static ReplaceRun::Answer answerOf(int result);
};
