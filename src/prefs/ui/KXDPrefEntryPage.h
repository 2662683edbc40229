#pragma once

#include "prefs/ui/KXDPrefFieldBoxes.h"
#include "prefs/ui/KXDPrefPage.h"

#include <QStringList>
#include <array>
#include <memory>

class QGridLayout;
class PrefCodeRadios;
class QCheckBox;

// "Default Entry (1)" and "Default Entry (2)": the values a new entry starts with. The first
// part also holds the sex and the twelve default flags.
class KXDPrefEntryPage : public KXDPrefPage
{
    Q_OBJECT

public:
    enum class Part
    {
        Personal,
        Business
    };

    explicit KXDPrefEntryPage(Part part, QWidget *parent = nullptr);
    ~KXDPrefEntryPage() override;

    void load(const TBookPreferences &prefs) override;
    void store(TBookPreferences &prefs) const override;

    // Captions the default-flag boxes from the attribute names ("Undefined" and disabled when empty).
    void setFlagCaptions(const QStringList &names);

private:
    QGridLayout *makeColumns(QWidget *group);
    void buildPersonal(QWidget *group);
    void buildBusiness(QWidget *group);

    Part m_part;
    std::unique_ptr<KXDPrefFieldBoxes> m_left;
    std::unique_ptr<KXDPrefFieldBoxes> m_right;
    PrefCodeRadios *m_sex = nullptr;
    std::array<QCheckBox *, 12> m_flags{};
};
