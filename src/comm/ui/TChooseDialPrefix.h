#pragma once

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QLineEdit;

// Which of six stored prefixes to dial before the number; the prefixes are edited right here.
// Made once: the radio choice stays from one call to the next.
class TChooseDialPrefix : public QDialog
{
    Q_OBJECT
public:
    static constexpr int PrefixCount = 6;
    static constexpr int PrefixLength = 40;

    explicit TChooseDialPrefix(QWidget *parent = nullptr);

    void setPrefixes(const QStringList &prefixes);
    QStringList prefixes() const;
    // The text beside the checked button; empty for "Nothing".
    QString chosenPrefix() const;
    // 0 for "Nothing", 1 to 6 for the prefixes.
    void choose(int button);
    bool dontShowAgain() const;

private:
    QButtonGroup *m_choice = nullptr;
    std::array<QLineEdit *, PrefixCount> m_edits{};
    QCheckBox *m_dontShow = nullptr;
};
