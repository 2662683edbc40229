/*
 * Reads the earlier formats described by a LegacyLayout into current entries. Each record's fields
 * are copied by the layout's offsets into a blank entry, with OEM text turned into ANSI for DOS
 * layouts. The user flags and the sex come from the layout's bytes, and the birthday is then
 * handled by the layout's rule before the sink takes the entry. These books carry no password, so
 * the protection is cleared; the file's date format is the layout's fixed one unless the header
 * holds one. hasPlausibleRecords is the record screen the opener applies to files taken for DOS.
 */
#include "storage/LegacyBookReader.h"

#include "core/EntryList.h"
#include "storage/BirthdayConversion.h"
#include "storage/EntryListSink.h"
#include "storage/LoadProgress.h"
#include "storage/Protection.h"
#include "storage/RawRecord.h"
#include "storage/RecordReader.h"
#include "support/AnsiText.h"
#include "support/OemText.h"

namespace {

constexpr int MaleSex = 1;
constexpr int FemaleSex = 2;
constexpr int NoSex = 3;

const QString DosConverted = QStringLiteral("KX/DOS converted");

TPhoneBookEntry convertRecord(const RawRecord &record, const LegacyLayout &layout)
{
    TPhoneBookEntry e = TPhoneBookEntry::blank();
    for (const LegacyField &f : layout.fields) {
        // Short fields are read through their length byte, the others as text of their full width.
        const QByteArrayView stored = f.kind == EntryField::Kind::Short ? record.shortStringAt(f.offset, f.width)
                                                                        : record.textAt(f.offset, f.width);
        if (layout.dosText)
            EntryFields::setBytes(e, f.target, OemToAnsiText(stored));
        else
            EntryFields::setBytes(e, f.target, stored);
    }
    if (layout.flagsOffset != LegacyLayout::None) {
        // One byte per user flag; any non-zero byte sets it.
        for (int i = 0; i < LegacyLayouts::UserFlagCount; ++i)
            e.setFlag(i, record.byteAt(layout.flagsOffset + i) != 0);
    }
    // Layouts without a male byte give every entry NoSex (3); otherwise a non-zero byte means male
    // (1) and zero means female (2).
    e.Sex = layout.maleOffset == LegacyLayout::None ? NoSex
            : record.byteAt(layout.maleOffset) != 0 ? MaleSex
                                                    : FemaleSex;
    return e;
}

BirthdayConversion::Outcome convertBirthday(TPhoneBookEntry &e, const LegacyLayout &layout,
                                            const DateFormat &fileFormat, const BookLoadOptions &options)
{
    using namespace BirthdayConversion;
    // HeaderFormat keeps birthday text that does not read as a date, FixedFormat empties it, and
    // UserFormat only checks the text against the user's own format.
    switch (layout.birthdayRule) {
    case LegacyLayout::BirthdayRule::HeaderFormat:
        return convert(e, fileFormat, options.userFormat, options.today, OnFailure::KeepText);
    case LegacyLayout::BirthdayRule::FixedFormat:
        return convert(e, fileFormat, options.userFormat, options.today, OnFailure::EmptyIt);
    case LegacyLayout::BirthdayRule::UserFormat:
        return validate(e, options.userFormat, options.today);
    }
    return Outcome::Empty;
}

} // namespace

BookReadResult readLegacyBook(QIODevice &device, const LegacyLayout &layout, EntrySink &sink, Protection &protection,
                              const BookLoadOptions &options)
{
    BookReadResult result;
    protection.clear();
    LoadProgress progress(options.progress, LoadProgress::recordsOf(device, layout.recordSize));
    RecordReader reader(device, layout.recordSize);

    const RawRecord header(reader.next());
    // A format stored in the header overrides the fixed one; with neither, a default DateFormat is
    // used.
    DateFormat fileFormat = layout.fixedFormat.value_or(DateFormat{});
    if (layout.headerDateFormatOffset != LegacyLayout::None)
        fileFormat = DateFormat::fromStoredText(
            Ansi::toQString(header.shortStringAt(layout.headerDateFormatOffset, LegacyLayouts::DateFormatWidth)));
    // A DOS book is marked converted before any entry is read, so even one with no entries counts
    // as modified.
    if (layout.dosText)
        sink.setModified(DosConverted);

    for (QByteArrayView bytes = reader.next(); !bytes.isEmpty(); bytes = reader.next()) {
        TPhoneBookEntry entry = convertRecord(RawRecord(bytes), layout);
        if (convertBirthday(entry, layout, fileFormat, options) == BirthdayConversion::Outcome::Repaired)
            sink.setModified(BirthdayConversion::PanelText);
        sink.take(entry);
        ++result.entryCount;
        progress.entriesDone(result.entryCount);
    }
    if (reader.failed()) {
        result.status = BookReadResult::Status::ReadError;
        result.errorText = reader.errorString();
    } else if (reader.endedInsideARecord()) {
        result.status = BookReadResult::Status::EndedInsideARecord;
    }
    return result;
}

// Reads from the current position through to the end, and rejects the file as soon as any Short
// field's length byte exceeds its width: a 30-wide field whose byte says 65 fails. A file with no
// entries, or one ending in a partial record, still passes unless the device reports a read error.
bool hasPlausibleRecords(QIODevice &device, const LegacyLayout &layout)
{
    RecordReader reader(device, layout.recordSize);
    reader.next(); // the header holds no entry
    for (QByteArrayView bytes = reader.next(); !bytes.isEmpty(); bytes = reader.next()) {
        const RawRecord record(bytes);
        for (const LegacyField &f : layout.fields) {
            if (f.kind == EntryField::Kind::Short && record.byteAt(f.offset) > f.width)
                return false;
        }
    }
    return !reader.failed();
}

BookReadResult readLegacyBook(QIODevice &device, const LegacyLayout &layout, EntryList &list, Protection &protection,
                              const BookLoadOptions &options)
{
    EntryListSink sink(list);
    return readLegacyBook(device, layout, sink, protection, options);
}
