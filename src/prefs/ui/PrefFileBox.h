#pragma once

#include "platform/ui/Dialogs.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

// A file name box with its "Browse" and "Clear" buttons. Browse asks through Dialogs and puts
// the chosen name (or, for a folder box, the chosen file's folder) into the box.
class PrefFileBox : public QWidget
{
    Q_OBJECT

public:
    enum class Choose
    {
        ExistingFile, // the chosen file must exist
        AnyFile,      // only its folder must exist
        FolderOfFile, // an existing file is chosen; the box takes its folder
    };

    struct Request
    {
        QString title;
        QString filter; // "Name|*.ext|Name|*.ext"
        QString defaultSuffix;
        QString initialName;
        Choose choose = Choose::ExistingFile;
    };

    static constexpr int MaxLength = 255;

    // `name` names the controls: "ebx<name>", "btnBrowse<name>" and "btnClear<name>".
    PrefFileBox(const QString &name, const Request &request, QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }
    QString text() const;
    void setText(const QString &text);
    void setControlsEnabled(bool enabled);

    void browse();

    // "Name|*.a;*.b|Other|*.c" -> "Name (*.a *.b);;Other (*.c)".
    static QString qtFilter(QStringView filter);

private:
    Request m_request;
    QLineEdit *m_edit;
    QPushButton *m_browse;
    QPushButton *m_clear;
};
