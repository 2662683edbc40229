#include "storage/ui/DialogPasswordCheck.h"

#include "storage/ui/TfrmPasswordCheck.h"

bool DialogPasswordCheck::confirm(const QString &expectedPassword)
{
    TfrmPasswordCheck dialog(m_mainWindow);
    dialog.setExpectedPassword(expectedPassword);
    dialog.adjustSize();
    if (m_mainWindow && m_mainWindow->isVisible()) {
        // The dialog's frame is not known before it is shown; it is taken to be the main window's.
        const QRect main = m_mainWindow->frameGeometry();
        const QSize frame = dialog.size() + (main.size() - m_mainWindow->size());
        dialog.move(main.left() + main.width() / 2 - frame.width() / 2,
                    main.top() + main.height() / 2 - frame.height() / 2);
    }
    return dialog.exec() == QDialog::Accepted;
}
