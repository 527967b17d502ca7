#include "report/export/PageQueue.h"

namespace report {

bool PageQueue::put(Page&& page)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return abandoned_ || pages_.size() < capacity; });
    if (abandoned_)
        return false;
    pages_.push_back(std::move(page));
    changed_.notify_all();
    return true;
}

void PageQueue::close()
{
    const std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
}

void PageQueue::abandon()
{
    const std::lock_guard lock(mutex_);
    abandoned_ = true;
    pages_.clear();
    changed_.notify_all();
}

bool PageQueue::abandoned() const
{
    const std::lock_guard lock(mutex_);
    return abandoned_;
}

std::optional<Page> PageQueue::take()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return abandoned_ || closed_ || !pages_.empty(); });
    if (abandoned_ || pages_.empty())
        return std::nullopt;
    std::optional<Page> page(std::move(pages_.front()));
    pages_.pop_front();
    changed_.notify_all();
    return page;
}

} // namespace report
