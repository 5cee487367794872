/*
 * Supplies the out-of-line parts of counted elements: random uuids, the deletion that follows the
 * last dropped reference, and the error for an empty handle.
 */
#include <platform/qz0/handle.hpp>

#include <platform/qz0/report.hpp>

#include <random>

namespace qz::zero {
namespace {

std::mt19937_64 seededGenerator() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
}

}  // namespace

constinit std::atomic<ElementImpl::Callback> ElementImpl::m_callback = nullptr;

jxboost::uuids::uuid ElementImpl::generateNewUuid() {
    thread_local auto generator = seededGenerator();
    auto uuid = std::bit_cast<jxboost::uuids::uuid>(std::array{generator(), generator()});
    uuid.data[6] = (uuid.data[6] & 0x0F) | 0x40;  // version 4: random
    uuid.data[8] = (uuid.data[8] & 0x3F) | 0x80;  // the standard variant
    return uuid;
}

void ElementImpl::lastReferenceDropped() noexcept {
    // The count must be raised before the destructor runs: a handle made and dropped there returns
    // it to REFCOUNT_DELETING, not to 0, so deletion does not start twice.
    markDeleting();
    delete this;
}

void ElementHandle::reportEmpty() { reportException(qz0::messages::EmptyHandle()); }

}  // namespace qz::zero
