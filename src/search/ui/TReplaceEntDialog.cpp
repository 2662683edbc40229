/*
 * Asks whether to replace the entry being shown. Each of its four buttons ends the dialog with a
 * code made from its Answer, and answerOf turns that code back, so the caller deals only in
 * Answers.
 */
#include "search/ui/TReplaceEntDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Answer = ReplaceRun::Answer;

// Results as the dialog returns them; 0 stays "rejected", the cancel key's.
int resultOf(Answer answer)
{
    // Every answer's value is shifted up by one so that its code stays apart from 0, the code
    // reject() gives.
    return static_cast<int>(answer) + 1;
}

} // namespace

TReplaceEntDialog::TReplaceEntDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TReplaceEntDialog"));
    setWindowTitle(QStringLiteral("Replace..."));
    // The hints are customised to a title only, which leaves out the frame's other buttons such as
    // close.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Do you want to replace this entry ?"), this));
    auto *row = new QHBoxLayout;
    const struct
    {
        const char *name;
        const char *caption;
        Answer answer;
    } buttons[] = {
        {"btnYes", "&Yes", Answer::Yes},
        {"btnYesToAll", "Yes to &All", Answer::YesToAll},
        {"btnNo", "&No", Answer::No},
        {"btnCancel", "&Cancel", Answer::Cancel},
    };
    for (const auto &b : buttons) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setDefault(b.answer == Answer::Yes);
        const int result = resultOf(b.answer);
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        row->addWidget(button);
    }
    layout->addLayout(row);
}

ReplaceRun::Answer TReplaceEntDialog::answerOf(int result)
{
    // Only the three answers other than Cancel are looked up; any other code, including 0 from
    // Escape, maps to Cancel.
    for (Answer a : {Answer::Yes, Answer::YesToAll, Answer::No})
        if (result == resultOf(a))
            return a;
    return Answer::Cancel;
}
