#pragma once

#include "prefs/ui/PrefPage.h"

#include <QPalette>

class QLabel;
class QLineEdit;

// "Editing": accent conversion, the three editor fonts shown on samples, and browsing.
class PrefEditingPage : public PrefPage
{
    Q_OBJECT

public:
    explicit PrefEditingPage(QWidget *parent = nullptr);

    void chooseLabelFont();
    void chooseEditBoxFont();
    void chooseHeaderFont();

protected:
    void loadMore(const ProgramSettings &settings) override;
    void storeMore(ProgramSettings &settings) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseFont(QWidget *sample, QPalette::ColorRole role, LiveFont &font);
    static void showFont(QWidget *sample, QPalette::ColorRole role, const LiveFont &font);

    QLabel *m_sampleLabel;
    QLineEdit *m_sampleEdit;
    QLabel *m_sampleHeader;
    // What the samples show, kept whole so that an unchanged font is stored back unchanged.
    LiveFont m_labelFont;
    LiveFont m_editBoxFont;
    LiveFont m_headerFont;
};
