/*
 * Narrows the calling thread's processor mask, and makes already completed futures.
 */
#include "app/off_main_processor.h"

namespace huemill {

void keepOffProcessor(int busy) {
    cpu_set_t allowed;
    // A failed sched_getcpu gives -1; clearing the only allowed processor would empty the mask.
    if (busy < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0
        || !CPU_ISSET(busy, &allowed) || CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(busy, &allowed);
    sched_setaffinity(0, sizeof allowed, &allowed);
}

std::future<void> nothingAhead() {
    std::promise<void> nothing;
    // Unset, the dying promise would leave a broken_promise error.
    nothing.set_value();
    return nothing.get_future();
}

} // namespace huemill
