// Feeds arbitrary bytes to one phone book reader, then walks and re-writes what it loaded.

#include "core/EntryFields.h"
#include "core/EntryList.h"
#include "core/UserPrompts.h"
#include "storage/BookFile.h"
#include "storage/BookWriter.h"
#include "storage/CurrentBookReader.h"
#include "storage/LegacyBookReader.h"
#include "storage/PasswordCheck.h"
#include "storage/Protection.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

namespace {

// Confirms every password, so protected books get past the password check and their records are
// read too.
class Accept : public PasswordCheck
{
public:
    bool confirm(const QString &) override { return true; }
};

// Answers No to every question and shows nothing, so the full reader never waits for input.
class Silent : public UserPrompts
{
public:
    Answer askYesNo(const QString &) override { return Answer::No; }
    Answer askYesNoCancel(const QString &) override { return Answer::No; }
    void inform(const QString &) override {}
};

// TELVANE_FUZZ_READER, fixed when the fuzzer is built, picks one reader. Values 0 to 5 call a
// reader directly with its layout; any other value goes through BookFile::read.
void readWith(QBuffer &in, EntryList &list, Protection &protection, const BookLoadOptions &options)
{
    Accept check;
    switch (TELVANE_FUZZ_READER) {
    case 0:
        readCurrentBook(in, list, protection, check, options);
        break;
    case 1:
        readLegacyBook(in, LegacyLayouts::v221(), list, protection, options);
        break;
    case 2:
        readLegacyBook(in, LegacyLayouts::v200(), list, protection, options);
        break;
    case 3:
        readLegacyBook(in, LegacyLayouts::v113(), list, protection, options);
        break;
    case 4:
        readLegacyBook(in, LegacyLayouts::v100(), list, protection, options);
        break;
    case 5:
        readLegacyBook(in, LegacyLayouts::dos(), list, protection, options);
        break;
    // The braces give `prompts` its own scope inside this case.
    default: {
        Silent prompts;
        BookFile::read(in, list, protection, check, prompts, options);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // fromRawData wraps the fuzzer's buffer without copying it. The buffer outlives this call's
    // use of it.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);

    EntryList list;
    Protection protection;
    BookLoadOptions options;
    // A fixed date keeps the result of each input the same from run to run.
    options.today = QDate(2024, 6, 1);
    // Any progress value outside 0..100 traps, which the fuzzer reports as a crash.
    options.progress = [](int percent) {
        if (percent < 0 || percent > 100)
            __builtin_trap();
    };
    readWith(in, list, protection, options);

    // Every field of every loaded entry must fit its declared width, whatever the input held.
    for (const TPhoneBookEntry &e : list.chain()) {
        for (const EntryField &f : EntryFields::all()) {
            if (EntryFields::text(e, f.id).size() > f.width)
                __builtin_trap();
        }
    }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    writeBook(out, list, protection, options.userFormat);
    // The output must be exactly one RecordSize block more than the entry count; for example, 3
    // entries must give 4 × RecordSize bytes.
    if (out.size() != qint64(list.count() + 1) * TPhoneBookEntry::RecordSize)
        __builtin_trap();
    return 0;
}
