#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QComboBox;
class QFontDialog;

// One dialog for a font and its colour: the desktop's font chooser with a colour list under
// it, so that a font button asks once.
class FontColorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FontColorDialog(QWidget *parent = nullptr);

    void setChoice(const QFont &font, const QColor &color);
    QFont selectedFont() const;
    QColor selectedColor() const;

private:
    // Adds the colour to the list unless it is there; returns its row.
    int colorRow(const QColor &color);

    QFontDialog *m_fonts = nullptr;
    QComboBox *m_colors = nullptr;
};
