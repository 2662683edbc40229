#pragma once

#include "core/EntryList.h"
#include "storage/EntrySink.h"

// Appends what a reader hands over to an entry list.
class EntryListSink : public EntrySink
{
public:
    explicit EntryListSink(EntryList &list) : m_list(list) {}
    void take(const TPhoneBookEntry &entry) override { m_list.append(entry); }
    void setModified(const QString &panelText) override { m_list.setModified(panelText); }

private:
    EntryList &m_list;
};
