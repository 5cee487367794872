/*
 * Covers the text form of uuids, which is parsed strictly and written in one fixed way, and the
 * generation of fresh ones on separate threads.
 */
#include <platform/qz0/handle.hpp>
#include <platform/qz0/uuid.hpp>
#include <support/raises.hpp>

#include <future>
#include <set>

namespace {

using namespace qz::zero;
using Uuid = jxboost::uuids::uuid;

TEST(Uuid, IsReadInEitherCaseAndWrittenInLowerCase) {
    // The 16 bytes are written in order as groups of 4, 2, 2, 2 and 6, so 0x01, 0x23, 0x45, 0x67
    // become "01234567".
    Uuid const uuid{{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0, 1, 2, 3, 4, 5, 6, 0xFF}};
    EXPECT_EQ(uuidToText(uuid), "01234567-89ab-cdef-0001-0203040506ff");
    EXPECT_EQ(parseUuid("01234567-89AB-cdef-0001-0203040506Ff"), uuid);
}

// The metapackage refuses to compile a row whose uuid this refuses.
static_assert(isUuidText("01234567-89AB-cdef-0001-0203040506ff"));
static_assert(!isUuidText("01234567-89ab-cdef-0001-0203040506f"));

TEST(Uuid, AnyOtherTextIsRefused) {
    // Several have the right length of 36 and fail on one character. The sign, the space and the
    // "0x" are included because common number parsers would accept them.
    for (auto const* text : {
             "",
             "01234567-89ab-cdef-0001-0203040506f",
             "01234567-89ab-cdef-0001-0203040506fff",
             "0123456789ab-cdef-0001-0203040506ff-",
             "01234567-89ab-cdef-0001_0203040506ff",
             "01234567-89ab-cdef-0001-0203040506fg",
             "-1234567-89ab-cdef-0001-0203040506ff",
             " 1234567-89ab-cdef-0001-0203040506ff",
             "0x234567-89ab-cdef-0001-0203040506ff",
         }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(tryParseUuid(text));
        EXPECT_THAT([&] { parseUuid(text); }, support::Raises("InvalidValue"));
    }
}

TEST(Uuid, FreshOnesAreWellFormedAndDifferBetweenThreads) {
    auto const generate = [] {
        std::set<Uuid> uuids;
        for (int i = 0; i < 100; ++i) uuids.insert(ElementImpl::generateNewUuid());
        return uuids;
    };
    auto uuids = std::async(std::launch::async, generate).get();
    // A merge moves over only the uuids that are not yet present, so if both threads produced the
    // same sequence the size would stay at 100.
    uuids.merge(std::async(std::launch::async, generate).get());
    EXPECT_EQ(uuids.size(), 200U);
    for (auto const& uuid : uuids) {
        EXPECT_EQ(uuid.version(), Uuid::version_random_number_based);
        EXPECT_EQ(uuid.variant(), Uuid::variant_rfc_4122);
    }
}

}  // namespace
