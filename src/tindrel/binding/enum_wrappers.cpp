// The host classes of the two enumerations.
#include <tindrel/binding/class_infos.hpp>

#include <platform/pyxl/factory/method.hpp>
#include <platform/pyxl/factory/self.hpp>
#include <platform/vk/enum_info.hpp>
#include <platform/vk/wrapper_info.hpp>
#include <tindrel/metamodel/enum_text.hpp>
#include <tindrel/metamodel/enumerations.hpp>

namespace Tindrel::model::vk {
namespace {

using namespace pyxl::factory;
using qz::zero::meta::EnumText;
using qz::zero::vk::metaEnumOf;

// `getValue` answers this number, and both text lookups below start from it, so the three methods
// of a value agree.
template <class E>
std::int32_t enumValueOf(E value) {
    return static_cast<std::int32_t>(value);
}

// Both are empty for a value that names no literal.
template <class E>
std::u16string enumLiteralName(E value) {
    return writeEnum(metaEnumOf<E>(), EnumText::Name, enumValueOf(value));
}
template <class E>
std::u16string enumPublicIdentifier(E value) {
    return writeEnum(metaEnumOf<E>(), EnumText::PublicId, enumValueOf(value));
}

// Runs all three methods of an enumeration. The value itself arrives as input 0 and is passed to
// the free function kept in `record.target`, whose result goes back in its host form.
template <class Result, class E>
void invokeEnumMethod(impl::InvokerRecord<Result(E)> const& record, pyxl::Call& call) {
    auto const self = HostType<E>::fromHost(call.inputs[0]);
    impl::validateSelfPointer(&self, record);
    call.answer(HostType<Result>::toHost(record.target(self)));
}

// The string invoker below serves two methods; the target in the record tells them apart.
template <class E>
constexpr auto invokeEnumGetValue = invokeEnumMethod<std::int32_t, E>;
template <class E>
constexpr auto invokeEnumStringMethod = invokeEnumMethod<std::u16string, E>;

// `Result` and `E` are deduced from `target` alone, since a `decltype` parameter takes no part in
// deduction. An invoker for another result type therefore fails to compile.
template <class Result, class E>
auto hiddenMethod(std::string_view name, decltype(&invokeEnumMethod<Result, E>) invoker,
                  Result (*target)(E)) {
    return std::make_unique<impl::MethodImpl<Result(E)>>(
        name, MethodAttributes::hidden | MethodAttributes::keepNonStatic,
        impl::Invoker::createSignature("", HostType<Result>::name(), {HostType<E>::name()}),
        invoker, target);
}

template <class E>
struct EnumWrapper final : qz::zero::vk::QZ0EnumInfo<E> {
    void defineMembers(pyxl::COSClassDefinition& definition,
                       pyxl::COSClient const& client) override {
        // The qualified name calls the base version without virtual dispatch; an unqualified call
        // would come back to this function. The prefix `EnumWrapper::` is needed because the base
        // depends on `E`.
        EnumWrapper::QZ0EnumInfo::defineMembers(definition, client);
        // The members come from the metamodel, in its order, so a literal added there appears in
        // the host without a change here.
        for (auto const& literal : metaEnumOf<E>()->getLiteralsInOrder()) {
            definition.addEnumerationMember(
                std::make_unique<qz::zero::vk::QZ0EnumValueInfo<E>>(literal, definition, client));
        }

        // Stands ahead of the methods because two of them put the host name of the string type in
        // their signature.
        detail::initStringDataTypes();
        definition.addMethod(hiddenMethod("getValue", invokeEnumGetValue<E>, enumValueOf<E>));
        definition.addMethod(
            hiddenMethod("getLiteral", invokeEnumStringMethod<E>, enumLiteralName<E>));
        definition.addMethod(hiddenMethod("getPublicIdentifier", invokeEnumStringMethod<E>,
                                          enumPublicIdentifier<E>));
    }

    // The text conversions are installed during this call, while the members above wait for the
    // class to be defined. Calling `registerClassInfo` alone would leave the conversions out.
    static void registerIn(pyxl::COSPackage* package) {
        qz::zero::vk::registerClassInfo<EnumWrapper>(package);
        qz::zero::vk::installTextConversions(metaEnumOf<E>());
    }
};

using BundleMoveabilityWrapper = EnumWrapper<BundleMoveability>;
using DirectionWrapper = EnumWrapper<Direction>;

}  // namespace

void registerBundleMoveabilityClassInfo(pyxl::COSPackage* package) {
    BundleMoveabilityWrapper::registerIn(package);
}

void registerDirectionClassInfo(pyxl::COSPackage* package) {
    DirectionWrapper::registerIn(package);
}

}  // namespace Tindrel::model::vk
