#pragma once

#include "report/PageModel.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace report {

// Finished pages on their way from the layout to a writer on another
// thread. It holds a few pages at most: the layout waits while the writer
// catches up, so memory stays that of a few pages.
class PageQueue {
public:
    // Hands a page over, waiting while the queue is full. False when the
    // queue was abandoned (the page is dropped).
    bool put(Page&& page);
    // No more pages will come.
    void close();
    // Stops both sides: put() and take() return at once from now on.
    void abandon();
    bool abandoned() const;

    // The next page, waiting for it; empty once the queue is closed and
    // drained, or abandoned.
    std::optional<Page> take();

private:
    static constexpr size_t capacity = 8;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Page> pages_;
    bool closed_ = false;
    bool abandoned_ = false;
};

} // namespace report
