#pragma once

#include <QDialog>

// The About box: the icon, the product name, its version and the maker.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);

    static void showModal(QWidget *parent);
};
