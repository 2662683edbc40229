#pragma once

#include <QWidget>

class QPlainTextEdit;

// Never shown: holds the text control the copied envelope address is assembled in.
class TInvisibleThingies : public QWidget
{
    Q_OBJECT
public:
    explicit TInvisibleThingies(QWidget *parent = nullptr);

    // Replaces the clipboard's content with the address, lines ending CR LF between them.
    void copyAddress(const QString &address);
    QString addressText() const;

private:
    QPlainTextEdit *m_address = nullptr;
};
