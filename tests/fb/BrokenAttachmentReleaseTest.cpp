// Releasing the client library's interfaces of a database that broke while it
// was open. The engine may throw from release() then (it raised
// Firebird::system_call_failed when the audio database was damaged under the
// open search window), and release() runs in destructors and while a failed
// detach unwinds: a throw there would end the process with status 134. Every
// release is made to end quietly; a failed detach still reaches the caller.

#include "fb/Client.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Not a database error: the engine's own exception type, which nothing of
// ours knows.
struct EngineFailure {
    const char* what;
};

// An interface of a broken database: detaching fails through the status
// wrapper, and dropping the last reference throws.
struct BrokenAttachment {
    int* releases;
    void detach() { throw fb::Error(QStringLiteral("I/O error during \"read\" operation for file")); }
    void release()
    {
        ++*releases;
        throw EngineFailure{"pthread_mutex_lock"};
    }
};

TEST(BrokenAttachmentRelease, FailedDetachGivesItsErrorAndTheProcessGoesOn)
{
    EXPECT_EXIT(
        {
            int releases = 0;
            BrokenAttachment broken{&releases}; // release() owns nothing to free
            {
                fb::Ref<BrokenAttachment> attachment(&broken);
                try {
                    attachment.finish([](BrokenAttachment* a) { a->detach(); });
                    std::exit(3); // the detach's failure must reach the caller
                } catch (const fb::Error&) {
                }
                if (attachment)
                    std::exit(4); // the handle is empty after finish either way
            }
            std::exit(releases == 1 ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(BrokenAttachmentRelease, ReleaseInADestructorNeverEndsTheProcess)
{
    EXPECT_EXIT(
        {
            int releases = 0;
            BrokenAttachment first{&releases};
            BrokenAttachment second{&releases};
            BrokenAttachment third{&releases};
            {
                fb::Ref<BrokenAttachment> attachment(&first);
            }
            fb::Ref<BrokenAttachment> replaced(&second);
            replaced.reset(&third);
            replaced.reset();
            std::exit(releases == 3 ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
