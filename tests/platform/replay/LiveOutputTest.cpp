// What a reader following a run sees: a watched object's forward axis in the trace (the look
// area turns it), and a recording written into a pipe arriving line by line, not at its end.
#include "platform/replay/BuildId.h"
#include "platform/replay/RecordingFormat.h"
#include "tests/support/ReplayRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nl::test {
namespace {

// Frames 10 to 40 drag the look area to the right.
void lookRight(int frame, Scene& scene, Input& input, float&) {
    const Vec2 look = screenCentre(scene, "Canvas/TouchScreen") + Vec2(200, 0);
    if (frame == 10)
        input.pointerDown(1, look);
    else if (frame > 10 && frame < 40)
        input.pointerMove(1, look + Vec2(8.f * static_cast<float>(frame - 10), 0));
    else if (frame == 40)
        input.pointerUp(1, look + Vec2(240, 0));
}

TEST(LiveOutput, AWatchedObjectsTraceGivesTheWayItFaces) {
    ReplayOptions options;
    options.watches = {"Player"};
    const SessionRun run = runSession(options, NL_SOURCE_DIR "/content/sandbox.json", 60, lookRight);
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.trace.size(), 60u);
    const auto facing = [&](size_t frame) {
        return nlohmann::json::parse(run.trace[frame])["values"]["Player"]["forward"];
    };
    ASSERT_EQ(facing(0).size(), 3u);
    EXPECT_NEAR(std::hypot(facing(0)[0].get<double>(), facing(0)[1].get<double>(), facing(0)[2].get<double>()),
                1.0, 1e-5);
    EXPECT_NE(facing(0), facing(59)) << "the look area did not turn the player";
}

// Whatever the pipe holds now, without waiting for more.
std::string drain(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    return text;
}

TEST(LiveOutput, ARecordingIntoAPipeArrivesLineByLine) {
    const std::string fifo = tempPath("recording.fifo");
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK); // first, so the writer's open returns
    ASSERT_GE(reader, 0);
    Recording r;
    r.build = buildId();
    r.scene = "sandbox.json";
    RecordingWriter writer;
    std::string error;
    ASSERT_TRUE(writer.open(fifo, r, error)) << error;
    writer.scene({0, "sandbox.json", "00112233aabbccdd"});
    EXPECT_NE(drain(reader).find("\"sceneAt\":0"), std::string::npos);
    writer.frame({1.f / 60, {}});
    EXPECT_NE(drain(reader).find("\"f\":0"), std::string::npos) << "a frame waited in the buffer";
    EXPECT_TRUE(writer.finish());
    ::close(reader);
    ::unlink(fifo.c_str());
}

} // namespace
} // namespace nl::test
