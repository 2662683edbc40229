/*
 * Reads current-format books. The first record is the header, which gives the writer's date format
 * and the protection; the password is deciphered and stored in the protection before the user is
 * asked to confirm it. Each following record is copied into the sink's slot, or into a local entry
 * when the sink has none. Its transient flags are then cleared, damaged lengths clamped and
 * comments terminated, and its birthday converted before the sink takes it. Reading stops at the
 * first empty read, and the reader's state decides the end status.
 */
#include "storage/CurrentBookReader.h"

#include "core/EntryFields.h"
#include "core/EntryList.h"
#include "storage/BirthdayConversion.h"
#include "storage/EntryListSink.h"
#include "storage/LoadProgress.h"
#include "storage/PasswordCheck.h"
#include "storage/Protection.h"
#include "storage/RecordReader.h"
#include "storage/TKeshEncryption.h"
#include "storage/TPhoneBookHeader.h"

#include <cstring>

namespace {

template <int N> void clampLength(ShortString<N> &s)
{
    s.len = static_cast<std::uint8_t>(s.length());
}

template <int N> void terminate(CText<N> &t)
{
    t.chars[t.length()] = 0;
}

// A damaged record keeps its text, but no length byte says more than its field holds and
// every comment ends with its terminator, so no later reader of the record needs to care.
void normaliseDamage(TPhoneBookEntry &e)
{
    auto *bytes = reinterpret_cast<unsigned char *>(&e);
    for (const EntryField &f : EntryFields::all()) {
        // The field offset is its length byte: a 30-wide field whose byte says 200 is cut to 30.
        if (f.kind == EntryField::Kind::Short && bytes[f.offset] > f.width)
            bytes[f.offset] = static_cast<unsigned char>(f.width);
    }
    // These blocks are arrays of short strings, handled slot by slot rather than through the field
    // table.
    for (auto *block : {&e.EMail, &e.WebSite, &e.CieEMail, &e.CieWebSite}) {
        for (auto &slot : *block)
            clampLength(slot);
    }
    terminate(e.Comment);
    terminate(e.CieComment);
}

} // namespace

BookReadResult readCurrentBook(QIODevice &device, EntrySink &sink, Protection &protection, PasswordCheck &check,
                               const BookLoadOptions &options)
{
    BookReadResult result;
    LoadProgress progress(options.progress, LoadProgress::recordsOf(device, TPhoneBookEntry::RecordSize));
    RecordReader reader(device, TPhoneBookEntry::RecordSize);

    const TPhoneBookHeader header = TPhoneBookHeader::fromBytes(reader.next());
    const DateFormat fileFormat = header.dateFormat();
    if (header.isProtected()) {
        const QString password = decipherPassword(header.encipheredPassword());
        // The protection is set before the check, so it holds the file's password even when the
        // check is refused.
        protection.set(password);
        if (!check.confirm(password)) {
            result.status = BookReadResult::Status::PasswordRefused;
            return result;
        }
    } else {
        protection.clear();
    }

    // Used only when the sink offers no slot; each record overwrites it entirely.
    TPhoneBookEntry own;
    for (QByteArrayView bytes = reader.next(); !bytes.isEmpty(); bytes = reader.next()) {
        TPhoneBookEntry *slot = sink.slot();
        TPhoneBookEntry &record = slot ? *slot : own;
        std::memcpy(&record, bytes.data(), sizeof record);
        record.clearTransientFlags();
        normaliseDamage(record);
        const auto outcome = BirthdayConversion::convert(record, fileFormat, options.userFormat, options.today,
                                                         BirthdayConversion::OnFailure::KeepText);
        // Each repaired birthday marks the sink modified with the same panel text.
        if (outcome == BirthdayConversion::Outcome::Repaired)
            sink.setModified(BirthdayConversion::PanelText);
        sink.take(record);
        ++result.entryCount;
        progress.entriesDone(result.entryCount);
    }
    // A read error is reported ahead of a cut-off end.
    if (reader.failed()) {
        result.status = BookReadResult::Status::ReadError;
        result.errorText = reader.errorString();
    } else if (reader.endedInsideARecord()) {
        result.status = BookReadResult::Status::EndedInsideARecord;
    }
    return result;
}

BookReadResult readCurrentBook(QIODevice &device, EntryList &list, Protection &protection, PasswordCheck &check,
                               const BookLoadOptions &options)
{
    EntryListSink sink(list);
    return readCurrentBook(device, sink, protection, check, options);
}
