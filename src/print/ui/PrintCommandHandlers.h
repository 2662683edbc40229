#pragma once

#include <QObject>

class BookSession;
class TPrintAnEnveloppe;
class QWidget;
struct ProgramSettings;

// The main window's print commands: print and preview a phone book, print an envelope for the
// current entry, printer set-up.
class PrintCommandHandlers : public QObject
{
    Q_OBJECT
public:
    PrintCommandHandlers(QWidget *window, BookSession &session, ProgramSettings &settings);

public Q_SLOTS:
    void FilePrint();
    void FilePreview();
    void FilePrintEnveloppe();
    void FilePrinterSetup();

private:
    QWidget *m_window;
    BookSession &m_session;
    ProgramSettings &m_settings;
    TPrintAnEnveloppe *m_envelopeDialog = nullptr; // kept with its choices for the whole run
};
