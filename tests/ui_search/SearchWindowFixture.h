#pragma once

#include "app/ui/MainActions.h"
#include "app/ui/TMainWindow.h"
#include "common/EntryBuilder.h"
#include "common/ScriptedDialogs.h"
#include "core/EntryList.h"
#include "prefs/ProgramSettings.h"
#include "storage/BookFile.h"
#include "storage/Protection.h"

#include <QAction>
#include <QDialog>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

// A main window with a book of the given entries open, and a queue of answers for its modal
// dialogs: each answer gets the dialog, may fill it, and returns its result.
class SearchWindowFixture : public ::testing::Test
{
protected:
    using Answer = std::function<int(QDialog &)>;

    SearchWindowFixture() { settings.record.ShowSplash = 0; }

    void open(const std::vector<TPhoneBookEntry> &entries)
    {
        EntryList list;
        for (const TPhoneBookEntry &e : entries)
            list.append(e);
        const QString file = dir.filePath("book.kxd");
        ASSERT_TRUE(saveBookFile(file, list, Protection{}, DateText::userFormat(), false).ok);
        window = std::make_unique<TMainWindow>(settings, dir.filePath("Telvane 97.cfg"));
        window->startUp({"telvane", file});
        ASSERT_EQ(book().count(), static_cast<int>(entries.size()));
    }

    // Answers the next modal dialogs in turn; a dialog nobody expected is cancelled.
    int answer(QDialog &dialog)
    {
        shownDialogs << dialog.objectName();
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString();
            return QDialog::Rejected;
        }
        Answer next = answers.front();
        answers.pop_front();
        return next(dialog);
    }

    void trigger(const CommandId &id)
    {
        QAction *action = window->actions().action(id);
        ASSERT_NE(action, nullptr) << id.name;
        ASSERT_TRUE(action->isEnabled()) << id.name;
        action->trigger();
    }

    EntryList &book() { return window->session().book(); }
    QString currentLast() { return EntryFields::text(*book().current(), FieldId::LastName); }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ProgramSettings settings;
    std::unique_ptr<TMainWindow> window;
    std::deque<Answer> answers;
    QStringList shownDialogs;
};
