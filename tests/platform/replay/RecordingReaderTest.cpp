// Truncated, corrupt and foreign recordings give one clear error naming the file, and where it
// applies the line and the frame; the reader never throws.
#include "platform/replay/BuildId.h"
#include "platform/replay/RecordingFormat.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace nl::test {
namespace {

// Three frames with a state check after frames 0 and 2. Written out this gives eight lines:
// header, scene, frame 0, its check, frame 1, frame 2, its check and the closing line. The line
// numbers expected by the damage cases rest on this layout, so adding a frame, scene or check here
// shifts them.
Recording sample() {
    Recording r;
    r.build = buildId();
    r.seed = 42;
    r.scene = "sandbox.json";
    r.settings = {{"Difficulty", 2}, {"Sensitivity", 0.35f}};
    r.scenes = {{0, "sandbox.json", "00112233aabbccdd"}};
    // The step 0.1f is written as 0.10000000149011612. The case that turns a step into text must
    // therefore match all those digits, while the negative one only needs the leading 0.1 to put a
    // minus sign before it.
    r.frames = {{1.f / 60, {{InputChange::Kind::Screen, 0, Vec2(1280, 720)}}},
                {0.0213f, {{InputChange::Kind::Down, 0, Vec2(100.5f, 80.25f)},
                           {InputChange::Kind::Key, 0, Vec2(0), Key::LeftShift, true}}},
                {0.1f, {{InputChange::Kind::Up, -1, Vec2(3, 4)}}}};
    r.checkEvery = 2;
    r.checks = {{0, {{"placements", "0123456789abcdef"}, {"random", "00000000000000ff"}}},
                {2, {{"random", "ffffffffffffffff"}, {"placements", ""}}}};
    return r;
}

// `text` without the line holding `part`.
std::string withoutLine(const std::string& text, const std::string& part) {
    const size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    // The cut runs from just after the previous newline to just after the line's own. For a match
    // on the first line rfind gives npos, and adding 1 wraps it to 0, the start of the text.
    const size_t start = text.rfind('\n', at) + 1;
    return text.substr(0, start) + text.substr(text.find('\n', at) + 1);
}

// Changes the first occurrence only. A pattern that is not found records a failure, so a case
// cannot quietly go on testing undamaged text after the written format changes.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(RecordingReader, WrittenRecordingReadsBackBitForBit) {
    const Recording r = sample();
    Recording back;
    EXPECT_EQ(parseRecording(formatRecording(r), "a.nlrec", back), std::nullopt);
    EXPECT_EQ(back, r);
    const std::string path = tempPath("b.nlrec");
    {
        RecordingWriter writer;
        std::string error;
        // No frame is written after opening, so open itself must write out the scenes, frames and
        // checks that the recording already holds.
        ASSERT_TRUE(writer.open(path, r, error)) << error;
    } // the destructor writes the closing line
    // The target still holds the recording parsed above, so reading must replace its contents;
    // appending would leave six frames and fail the comparison.
    EXPECT_EQ(readRecordingFile(path, back), std::nullopt);
    EXPECT_EQ(back, r);
}

TEST(RecordingReader, DamagedFilesGiveClearErrors) {
    const std::string good = formatRecording(sample());
    // The closing line is found by the last opening brace in the text, which works as long as that
    // line holds no nested object. The piece includes its final newline.
    const std::string last = good.substr(good.rfind('{'));
    const size_t fourthLine = good.find('\n', good.find('\n', good.find('\n') + 1) + 1) + 1;
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"empty", "", "r.nlrec is empty"},
        {"cut inside the header", good.substr(0, 20), "r.nlrec is cut off inside its first line"},
        {"cut inside a state check", good.substr(0, good.size() - last.size() - 9),
         "r.nlrec is cut off after frame 2: the closing line is missing"},
        {"no closing line", good.substr(0, good.size() - last.size()),
         "r.nlrec is cut off after frame 2: the closing line is missing"},
        {"only the header", good.substr(0, good.find('\n') + 1),
         "r.nlrec is cut off after its header, before any frame"},
        {"binary garbage", good.substr(0, fourthLine) + "\x01\xff\xfe garbage\n" +
                               good.substr(fourthLine),
         "r.nlrec: line 4: not a JSON object"},
        {"another file", "{\"objects\": []}\n", "r.nlrec is not a nightlatch recording"},
        {"newer format", replaced(good, "\"version\":2", "\"version\":3"),
         "r.nlrec is in recording format version 3; this build reads version 2"},
        {"older format", replaced(good, "\"version\":2", "\"version\":1"),
         "r.nlrec is in recording format version 1, from before recordings checked the game's "
         "state; this build reads version 2 only (record the run again"},
        {"version 0", replaced(good, "\"version\":2", "\"version\":0"),
         "line 1: \"version\" must be a whole number from 1"},
        {"no seed", replaced(good, "\"seed\":42,", ""), "r.nlrec: line 1: \"seed\" is missing"},
        {"unknown header key", replaced(good, "\"seed\":42,", "\"seed\":42,\"speed\":2,"),
         "r.nlrec: line 1: unknown key \"speed\""},
        {"setting out of range", replaced(good, "\"Difficulty\":2", "\"Difficulty\":9999999999"),
         "line 1: setting Difficulty must be a whole number"},
        {"frames out of order", replaced(good, "\"f\":1", "\"f\":2"),
         "r.nlrec: line 5 (frame 1): frames must be numbered"},
        {"unknown frame key", replaced(good, "\"f\":1", "\"f\":1,\"zz\":0"),
         "r.nlrec: line 5 (frame 1): unknown key \"zz\""},
        {"negative time step", replaced(good, "\"dt\":0.1", "\"dt\":-0.1"),
         "line 6 (frame 2): \"dt\" must be 0 to 3600 seconds"},
        {"time step not a number", replaced(good, "\"dt\":0.10000000149011612", "\"dt\":\"fast\""),
         "line 6 (frame 2): \"dt\" must be a finite number"},
        {"huge position", replaced(good, "100.5", "1e300"), "(frame 1): a pointer position x is out of range"},
        {"unknown key", replaced(good, "LeftShift", "Hyper"), "(frame 1): unknown key \"Hyper\""},
        {"pointer id out of range", replaced(good, "[\"up\",-1", "[\"up\",-9"),
         "(frame 2): a pointer id must be a whole number from -3 to 1023"},
        {"short change", replaced(good, ",\"LeftShift\",true]", "]"), "a \"key\" change must have 3 items"},
        {"unknown change", replaced(good, "\"down\"", "\"wiggle\""), "unknown input change \"wiggle\""},
        {"scene after its frame", replaced(good, "\"sceneAt\":0", "\"sceneAt\":5"),
         "line 2: a scene must come right before the frame it names"},
        {"state check left out", withoutLine(good, "\"stateAt\":0"),
         "line 4: frame 0 must be followed by its state check"},
        {"state check away from its frame", replaced(good, "\"stateAt\":2", "\"stateAt\":1"),
         "line 7: a state check must come right after the frame it names"},
        {"state not a hash", replaced(good, "\"0123456789abcdef\"", "12"),
         "line 4: the state of placements must be 16 hex digits or null"},
        {"changed value", replaced(good, "100.5", "100.75"),
         "line 8: the checksum does not match: the file was changed or damaged"},
        {"wrong count", replaced(good, "\"end\":3", "\"end\":4"), "line 8: the closing line counts 4 frames"},
        {"text after the end", good + "{\"f\":3,\"dt\":0.1}\n", "r.nlrec has more after its closing line (line 9)"},
        {"nested too deep to matter", good.substr(0, fourthLine) + std::string(5000, '[') + "\n",
         "line 4: not a JSON object"},
    };
    for (const Case& c : cases) {
        Recording r;
        const auto error = parseRecording(c.text, "r.nlrec", r);
        // ASSERT ends the test here, because the next lines dereference the error.
        ASSERT_TRUE(error.has_value()) << c.what;
        // The expected text is only a part of the message, so a case may leave out the file name
        // or the ending.
        EXPECT_NE(error->find(c.error), std::string::npos) << c.what << ": " << *error;
        // Searching backwards from position 0 can match only at the very start, so each message
        // must begin with the file name even where the case leaves it out.
        EXPECT_EQ(error->rfind("r.nlrec", 0), 0u) << c.what << ": " << *error;
    }
}

TEST(RecordingReader, APathThatIsNoRecordingFileIsAnError) {
    const std::string fifo = tempPath("fifo.nlrec");
    // Nobody opens this pipe for writing, so an ordinary blocking open for reading would wait
    // forever.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = std::filesystem::path(fifo).parent_path().string();
    // Reading /dev/zero to its end would never finish either. A reader that did not look at the
    // kind of file first would hang on these cases instead of failing them.
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/x.nlrec", "cannot read the recording /nonexistent/x.nlrec: No such file"},
        {fifo, "cannot read the recording " + fifo + ": it is no regular file (a FIFO or a device)"},
        {"/dev/zero", "cannot read the recording /dev/zero: it is no regular file"},
        {folder, "cannot read the recording " + folder + ": it is a folder"},
    };
    for (const auto& [path, message] : cases) {
        Recording r;
        const auto error = readRecordingFile(path, r);
        // With no error the search runs on an empty text and finds nothing, so a wrongly accepted
        // path fails here without dereferencing an empty optional.
        EXPECT_NE(error.value_or("").find(message), std::string::npos) << error.value_or("none");
    }
}

} // namespace
} // namespace nl::test
