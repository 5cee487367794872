#include <platform/vk/elements.hpp>

#include <platform/pyxl/factory/binding_registry.hpp>

namespace qz::zero::vk {
namespace {

using pyxl::factory::basic::BindingRegistry;

pyxl::Name classNameOf(ElementImpl const* element, meta::Class const& declared) {
    return internName(hostNameOf(element ? element->getMetaClass() : declared));
}

char const* classNameOf(ReferenceCollection const* collection) {
    auto const* interface = collection ? collection->getGenericInterface() : nullptr;
    if (!interface) return setClassName;
    if (interface->isSequenceInterface()) return sequenceClassName;
    if (interface->isMapInterface()) return mapClassName;
    return interface->isMultimapInterface() ? multimapClassName : setClassName;
}

ElementImpl* ownerOf(ReferenceCollection const* collection) noexcept {
    return collection ? collection->getOwner() : nullptr;
}

/// `keeper` is the element whose life keeps `native` in memory.
pyxl::ArrayPtr announce(void* native, pyxl::Name className, ElementImpl const* keeper) {
    bool isNew = false;
    auto value = BindingRegistry::announce(native, className, isNew);
    if (isNew && keeper) keeper->addRef();
    return value;
}

void release(void* native, ElementImpl* keeper) noexcept {
    if (BindingRegistry::remove(native) && keeper) keeper->removeRef();
}

}  // namespace

pyxl::ArrayPtr announceElement(ElementImpl* element, meta::Class const& declared) {
    return announce(element, classNameOf(element, declared), element);
}

pyxl::ArrayPtr announceElements(std::span<ModelElement const> elements,
                                meta::Class const& declared) {
    if (elements.empty()) return omCreatePYXLEmpty(internName(hostNameOf(declared)));

    auto row = omCreatePYXLMatrix(1, elements.size(), internName(pyxl::heterogeneousClassName));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        auto const entry = announceElement(elements[i].get(), ModelElement::metaClass());
        omSetArrayElement(row.get(), i, omGetArrayElement(entry.get(), 0));
    }
    omSetClassOfHeterogeneousArray(row.get());
    return row;
}

void announceConstructed(ElementImpl* element, meta::Class const& declared, qvArray* constructed) {
    BindingRegistry::announceForConstructor(element, classNameOf(element, declared), constructed,
                                            true);
    if (element) element->addRef();
}

pyxl::ArrayPtr announceCollection(ReferenceCollection const* collection) {
    return announce(const_cast<ReferenceCollection*>(collection),
                    internName(classNameOf(collection)), ownerOf(collection));
}

void releaseElement(void* native) noexcept { release(native, static_cast<ElementImpl*>(native)); }

void releaseCollection(void* native) noexcept {
    release(native, ownerOf(static_cast<ReferenceCollection const*>(native)));
}

pyxl::COSInterface* firstObject(qvArray const* array) {
    return omIsPYXL(array) && !qvIsEmpty(array) ? omGetArrayElement(array, 0).get() : nullptr;
}

ElementImpl* nativeElement(pyxl::COSInterface const* object, meta::Class const& metaClass) {
    if (!object) return nullptr;
    return static_cast<ElementImpl*>(object->getNativeObject(internName(hostNameOf(metaClass))));
}

}  // namespace qz::zero::vk
