#pragma once

#include "prefs/ui/KXDPrefPage.h"

class PrefMemoBox;

// "Envelopes": the owner's return addresses, eight lines of 80 characters each.
class KXDPrefEnvelopesPage : public KXDPrefPage
{
    Q_OBJECT

public:
    static constexpr int MemoLength = 480;

    explicit KXDPrefEnvelopesPage(QWidget *parent = nullptr);

    void load(const TBookPreferences &prefs) override;
    void store(TBookPreferences &prefs) const override;

private:
    PrefMemoBox *m_personal;
    PrefMemoBox *m_business;
};
