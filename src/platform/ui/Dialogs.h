#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

#include <optional>

class QWidget;

// Message boxes and the file and font choosers. Every window asks through this interface, so
// that tests can answer in advance instead of waiting on a modal box.
class Dialogs
{
public:
    enum class Answer { Ok, Yes, No, Cancel };
    enum class Kind { Information, Error };

    struct FileRequest
    {
        QString title;
        QString filter;        // in Qt's form: "Phone Book (*.kxd)"
        QString defaultSuffix; // without the dot: "kxd"
        QString initialName;   // a file name or a full path
        bool mustExist = true; // open dialogs only
    };

    struct FontChoice
    {
        QFont font;
        QColor color;
    };

    virtual ~Dialogs() = default;

    // A box titled with the application title and an OK button; `topLeft` places it (screen
    // coordinates), otherwise it is centred on `parent`.
    virtual void message(QWidget *parent, const QString &text, Kind kind = Kind::Information,
                         std::optional<QPoint> topLeft = {}) = 0;
    // Yes/No, or Yes/No/Cancel with `withCancel`.
    virtual Answer question(QWidget *parent, const QString &text, bool withCancel,
                            std::optional<QPoint> topLeft = {}) = 0;
    // Empty when cancelled.
    virtual QString openFileName(QWidget *parent, const FileRequest &request) = 0;
    virtual QString saveFileName(QWidget *parent, const FileRequest &request) = 0;
    virtual std::optional<FontChoice> chooseFont(QWidget *parent, const FontChoice &initial) = 0;

    // The program's instance: the real boxes unless a test installed its own.
    static Dialogs &instance();
    static void setInstance(Dialogs *dialogs);

    static inline const QString ApplicationTitle = QStringLiteral("Telvane PRO 97");
};
