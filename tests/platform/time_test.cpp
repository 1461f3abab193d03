/*
 * Checks that repeating timers and the frame pacer keep exact time although they are served only
 * once per frame. Timers run on simulated frames of a thirtieth of a second, and the pacer gets
 * its times as arguments, so no test waits for a real clock.
 */
#include <gmock/gmock.h>

#include "platform/frame_pacer.hpp"
#include "tests/support/driver.hpp"

namespace testing_support {
namespace {

using platform::Timers;

TEST(Timers, KeepTheirTotalTimeWhateverTheFrameLength) {
    // Delays add up without rounding to frames: 100 times 30 ms is 3 s or 90 frames. Ten ticks of
    // 10 ms fit into 3 frames, so one frame has to tick several times.
    const struct {
        std::chrono::milliseconds delay;
        int iterations;
        int frames;
    } cases[] = {{30ms, 100, 90}, {500ms, 8, 120}, {10ms, 1, 1}, {10ms, 10, 3}, {50ms, 1000, 1500}};
    for (const auto& each : cases) {
        PlatformRig rig;
        int ticks = 0;
        rig.runtime().timers.start(each.delay, each.iterations, [&] { ++ticks; });
        EXPECT_EQ(rig.run_until([&] { return ticks == each.iterations; }), each.frames * one_frame);
        EXPECT_EQ(rig.runtime().timers.count(), 0);
    }
}

TEST(Timers, TickInOrderAndMayCancelThemselvesAndOthers) {
    PlatformRig rig;
    Timers& timers = rig.runtime().timers;
    Lines log;
    const auto victim = timers.start(20ms, 1, [&] { log.emplace_back("victim"); });
    timers.start(30ms, 1, [&] { log.emplace_back("late"); });
    platform::TimerId self{};
    // All three timers fall due within the first frame of 33.3 ms. They must tick by due time and
    // not by starting order, so this one at 10 ms still stops the victim at 20 ms.
    self = timers.start(10ms, Timers::until_cancelled, [&, name = std::string(40, 'x')] {
        timers.cancel(self);
        timers.cancel(victim);
        // Forty characters are too long to be stored inside a usual string object, so a callback
        // destroyed by its own `cancel` would show up as a read of freed memory.
        log.push_back(name.substr(39));  // What it captured is still there.
    });

    rig.run(1s);
    // The timer has already been cancelled, and a second time must do no harm.
    timers.cancel(self);
    EXPECT_EQ(log, (Lines{"x", "late"}));
}

TEST(FramePacer, DoesNotDriftThoughEveryWakeUpIsLate) {
    const platform::FramePacer::TimePoint start{};
    platform::FramePacer pacer(one_frame, start);
    int frames = 0;
    while (pacer.next_frame() < start + 1h) {
        // Waking 7 ms late must not move the following frame. If the lateness added up, an hour
        // would hold fewer than 108,000 frames.
        frames += pacer.take_due_frames(pacer.next_frame() + 7ms);
    }
    EXPECT_EQ(frames, 30 * 3600);
}

TEST(FramePacer, MakesUpForAHiccupButNotForAStall) {
    const platform::FramePacer::TimePoint start{};
    platform::FramePacer pacer(one_frame, start);
    // The frames at 0, 33.3 and 66.7 ms are due by 70 ms, and the next only at 100 ms. After
    // nearly ten seconds without a call a single frame is given and the backlog is dropped, as 34
    // ms later only one more is due.
    EXPECT_EQ(pacer.take_due_frames(start + 70ms), 3);
    EXPECT_EQ(pacer.take_due_frames(start + 80ms), 0);
    EXPECT_EQ(pacer.take_due_frames(start + 10s), 1);
    EXPECT_EQ(pacer.take_due_frames(start + 10s + 34ms), 1);
}

}  // namespace
}  // namespace testing_support
