#pragma once

#include <QString>
#include <functional>
#include <vector>

class EntryList;
struct TPhoneBookEntry;
class QWidget;
struct ProgramSettings;
struct TBookPreferences;

// The print and preview commands of the main window: style, filters, options, the gauge and
// the preview window around the engine's print job.
class PrintRoad
{
public:
    struct Context
    {
        QWidget *window;
        const EntryList &book;
        TBookPreferences &preferences;
        ProgramSettings &settings;
        QString documentName; // the book's full file name
        // Told true before a temporary last-name order is built and false after (the window
        // shows its sorting notice).
        std::function<void(bool busy)> sorting = {};
    };

    explicit PrintRoad(const Context &context) : m_context(context) {}

    void filePrint();
    void filePreview();

    // The print road for one style (also after a preview's Print button).
    void printStyle(int style);
    // The preview road; true when the user chose Print in the preview.
    bool previewStyle(int style);

private:
    int chooseStyle(bool forPreview);
    std::vector<const TPhoneBookEntry *> lastNameOrder() const;

    Context m_context;
};
