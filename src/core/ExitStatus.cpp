#include "core/ExitStatus.h"

namespace core {

namespace {
int runStatus = ExitStatus::success;
} // namespace

void ExitStatus::set(int status)
{
    runStatus = status;
}

int ExitStatus::current()
{
    return runStatus;
}

} // namespace core
