/*
 * Gives each import test a BookSession built from settings, recording prompts, a fake password
 * check, an activity log and a fixed clock, with the month/day/year date format set in this
 * process. golden reads a file from the golden folder and fails the test if the file cannot be
 * opened.
 */
#pragma once

#include "app/ActivityLog.h"
#include "app/BookSession.h"
#include "common/Fakes.h"
#include "prefs/ProgramSettings.h"
#include "support/DateFormat.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A book session with its services, for the import's Finish.
class ImportFixture : public ::testing::Test
{
protected:
    ImportFixture()
        : session(settings, {prompts, passwords, log, [] { return QDateTime(QDate(2026, 12, 12), QTime(10, 0)); }})
    {
        DateText::setUserFormat(DateFormat::fromStoredText(u"/MM/DD/YYYY"));
    }

    static QByteArray golden(const QString &name)
    {
        QFile file(QStringLiteral(TELVANE_GOLDEN "/") + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }

    QTemporaryDir dir;
    ProgramSettings settings;
    RecordingPrompts prompts;
    FakePasswordCheck passwords;
    ActivityLog log;
    // Declared last so that settings, prompts, passwords and log, which the constructor hands to
    // it, are built before it and destroyed after it.
    BookSession session;
};
