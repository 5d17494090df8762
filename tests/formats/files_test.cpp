#include "formats/file_calls.h"
#include "formats/files.h"
#include "formats/preferences.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using namespace formats;
using Names = std::vector<std::string>;

/// Writes four bytes at a time and fails one call. Before each call it notes what a kill there would leave behind.
class FailingCalls final : public FileCalls {
public:
    FailingCalls(std::string target, std::size_t failing) : target(std::move(target)), failing(failing) {}

    int open(const char* path, int flags) override { return fails("open") ? -1 : FileCalls::open(path, flags); }
    ssize_t write(int file, const char* bytes, std::size_t count) override {
        // Short writes force the caller to go on with the rest: the eight bytes of "new save" take
        // two calls.
        return fails("write") ? -1 : FileCalls::write(file, bytes, std::min<std::size_t>(count, 4));
    }
    int sync(int file) override { return fails("sync") ? -1 : FileCalls::sync(file); }
    // The real close comes first, so the descriptor is released even where a failure is reported.
    int close(int file) override { return FileCalls::close(file) != 0 || fails("close") ? -1 : 0; }
    int rename(const char* from, const char* to) override { return fails("rename") ? -1 : FileCalls::rename(from, to); }

    Names calls;
    Names contents;

private:
    // Records the call and the target's content at that moment, then tells whether this call is
    // the one to fail. Calls count from 0, so an index past the last one lets them all succeed.
    bool fails(const char* call) {
        calls.push_back(call);
        contents.push_back(readFile(target).value_or("missing"));
        // Set after the file was read, since reading may change errno itself.
        errno = ENOSPC;
        return calls.size() - 1 == failing;
    }

    std::string target;
    std::size_t failing;
};

TEST(ReplaceFile, LeavesTheFileWhollyOldOrWhollyNewWhicheverCallFails) {
    // The second open, sync and close follow the rename, the usual steps to make a folder's new
    // entry last.
    const Names sequence{"open", "write", "write", "sync", "close", "rename", "open", "sync", "close"};
    constexpr std::size_t renameCall = 5;
    // The extra round at the end has no failing call and checks the plain sequence.
    for (std::size_t failing = 0; failing <= sequence.size(); ++failing) {
        SCOPED_TRACE(failing);
        const support::TemporaryFolder folder;
        const std::string path = folder.write("save", "old save");
        FailingCalls calls(path, failing);
        if (failing < sequence.size()) {
            EXPECT_THROW(replaceFile(path, "new save", calls), Error);
        } else {
            replaceFile(path, "new save", calls);
            EXPECT_EQ(calls.calls, sequence);
        }
        for (const std::string& content : calls.contents) {
            EXPECT_TRUE(content == "old save" || content == "new save") << content;
        }
        // A failure after the rename still throws although the new content is in place, so an
        // Error does not mean that the old file remains.
        EXPECT_EQ(readFile(path), failing <= renameCall ? "old save" : "new save");
        // No temporary file may stay behind, whichever call failed.
        EXPECT_EQ(listFolder(folder.path()), Names{"save"});
    }
}

TEST(Files, OnlyRegularFilesWithinTheLimitAreRead) {
    const support::TemporaryFolder folder;
    const std::string path = folder.write("a/b/level.xml", "12345");
    // The limit is inclusive: five bytes pass with 5 and are refused with 4.
    EXPECT_EQ(readFile(path, 5), "12345");
    EXPECT_FALSE(readFile(path, 4));
    EXPECT_FALSE(readFile(folder.path()));
    // A device that never ends and reports no useful size.
    EXPECT_FALSE(readFile("/dev/zero"));
}

TEST(Files, APlainNameCannotLeaveItsFolder) {
    EXPECT_TRUE(isPlainName("indo China.v2"));
    // The explicit length keeps the zero byte inside the last name; read as a C string it would
    // end there and be "..".
    for (const std::string& name : Names{"", ".", "..", "a/b", "a\\b", std::string("..\0x", 4)}) {
        EXPECT_FALSE(isPlainName(name)) << name;
    }
}

TEST(Preferences, KeepTheirValuesAndTypesFromRunToRun) {
    const support::TemporaryFolder folder;
    Preferences first(folder.file("preferences"));
    first.setInt("GiveSignin", -1);
    first.setFloat("volume", 1);
    first.setString("date", "5");
    first.setInt("gone", 1);
    first.flush();
    // Deleted after a first flush, so the second one has to remove the key from the file and not
    // just from memory.
    first.deleteKey("gone");
    first.flush();

    const Preferences second(folder.file("preferences"));
    EXPECT_EQ(second.getInt("GiveSignin"), -1);
    EXPECT_EQ(second.getFloat("volume"), 1);
    EXPECT_EQ(second.getString("date"), "5");
    // The stored "5" is a text and is not turned into a number, so the fallback is returned.
    EXPECT_EQ(second.getInt("date", 9), 9);
    EXPECT_FALSE(second.hasKey("gone"));
}

TEST(Preferences, EachUnreadableFileIsKeptAside) {
    const support::TemporaryFolder folder;
    EXPECT_FALSE(Preferences(folder.write("preferences", R"({"cut": 1)")).hasKey("cut"));
    // Valid JSON but not an object, so it counts as unreadable too. It gets a name of its own and
    // leaves the first damaged file as it was.
    EXPECT_FALSE(Preferences(folder.write("preferences", "[1]")).hasKey("0"));
    EXPECT_EQ(folder.read("preferences.damaged"), R"({"cut": 1)");
    EXPECT_EQ(folder.read("preferences.damaged2"), "[1]");
}

}  // namespace
