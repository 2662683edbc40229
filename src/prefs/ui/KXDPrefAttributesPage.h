#pragma once

#include "prefs/ui/KXDPrefPage.h"

#include <QStringList>
#include <array>

// "Attributes": the names of the twelve flags.
class KXDPrefAttributesPage : public KXDPrefPage
{
    Q_OBJECT

public:
    static constexpr int NameLength = 15;

    explicit KXDPrefAttributesPage(QWidget *parent = nullptr);

    void load(const TBookPreferences &prefs) override;
    void store(TBookPreferences &prefs) const override;

    // The names as typed, flag 1 first.
    QStringList flagNames() const;

private:
    std::array<QLineEdit *, 12> m_names{};
};
