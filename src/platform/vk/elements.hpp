// How models, elements and collections cross into the host and back: never as copies, but as host
// objects bound to them. Such an object holds one reference, to its element or to the owner of its
// collection, from the announcement that made it until the host releases it.
#pragma once

#include <platform/pyxl/factory/host_type.hpp>
#include <platform/qz0/collection.hpp>
#include <platform/vk/names.hpp>

namespace qz::zero::vk {

/// The host object of an element, under the element's own class. For null, an object of the
/// `declared` class that is bound to nothing.
pyxl::ArrayPtr announceElement(ElementImpl* element, meta::Class const& declared);

/// A row of the elements' host objects; for none, the empty array of the `declared` class.
pyxl::ArrayPtr announceElements(std::span<ModelElement const> elements,
                                meta::Class const& declared);

/// Binds the object that a constructor was given to the element that it has created.
void announceConstructed(ElementImpl* element, meta::Class const& declared, qvArray* constructed);

/// A "qz.zero.Sequence" for an ordered collection, a "qz.zero.Set" for an unordered one.
pyxl::ArrayPtr announceCollection(ReferenceCollection const* collection);

/// What `releaseNative` does for an element and for a collection.
void releaseElement(void* native) noexcept;
void releaseCollection(void* native) noexcept;

/// Null unless the array holds at least one object.
pyxl::COSInterface* firstObject(qvArray const* array);

/// Null unless `object` is bound to an element of the class.
ElementImpl* nativeElement(pyxl::COSInterface const* object, meta::Class const& metaClass);

/// Empty unless `object` is bound to a `T`.
template <IsHandle T>
T fromInterface(pyxl::COSInterface const* object) {
    return T(static_cast<typename T::Impl*>(nativeElement(object, T::metaClass())));
}

/// Empty unless the first element of the array is bound to a `T`.
template <IsHandle T>
T fromHostArray(qvArray const* array) {
    return fromInterface<T>(firstObject(array));
}

template <class Container>
concept IsHandleContainer = IsHandle<typename Container::value_type>;

}  // namespace qz::zero::vk

namespace pyxl::factory {

template <qz::zero::IsHandle T>
struct HostType<T> {
    static std::string_view name() { return qz::zero::vk::hostNameOf(T::metaClass()); }
    static ArrayPtr toHost(T const& element) {
        return qz::zero::vk::announceElement(element.get(), T::metaClass());
    }
    static T fromHost(Word word) { return qz::zero::vk::fromHostArray<T>(word.toArray()); }
    static T fromInterface(COSInterface* object) { return qz::zero::vk::fromInterface<T>(object); }
};

template <qz::zero::vk::IsHandleContainer Container>
struct HostType<Container> {
    using Entry = typename Container::value_type;

    static std::string_view name() { return HostType<Entry>::name(); }
    static ArrayPtr toHost(Container const& container) {
        std::vector<qz::zero::ModelElement> const elements(container.begin(), container.end());
        return qz::zero::vk::announceElements(elements, Entry::metaClass());
    }
};

template <>
struct HostType<qz::zero::ReferenceCollection const*> {
    static std::string_view name() noexcept { return qz::zero::vk::setClassName; }
    static ArrayPtr toHost(qz::zero::ReferenceCollection const* collection) {
        return qz::zero::vk::announceCollection(collection);
    }
};

}  // namespace pyxl::factory
