#include <platform/vk/framework_classes.hpp>

#include <platform/pyxl/object.hpp>
#include <platform/vk/members.hpp>
#include <platform/vk/package.hpp>
#include <platform/vk/wrapper_info.hpp>

namespace qz::zero::vk {
namespace {

/// What the object of a collection stands for. It tests false once the owner is no longer valid.
struct CollectionHandle {
    explicit operator bool() const noexcept {
        return collection && (!collection->getOwner() || collection->getOwner()->isValid());
    }
    ReferenceCollection& operator*() const noexcept { return *collection; }

    ReferenceCollection* collection;
};

}  // namespace
}  // namespace qz::zero::vk

template <>
struct pyxl::factory::HostType<qz::zero::vk::CollectionHandle>
    : HostType<qz::zero::ReferenceCollection const*> {
    static qz::zero::vk::CollectionHandle fromInterface(COSInterface* object) {
        void* native = object ? object->getNativeObject(internal::makeInterned(name())) : nullptr;
        return {static_cast<qz::zero::ReferenceCollection*>(native)};
    }
};

namespace qz::zero::vk {
namespace {

using pyxl::COSClassDefinition;
using pyxl::COSClient;
using pyxl::factory::impl::validateSelfPointer;

class ModelWrapper final : public QZ0WrapperInfo<Model> {
    struct Construct final : pyxl::factory::PyxlMethod {
        explicit Construct(std::string_view name) : PyxlMethod(name, {}, "") {
            setSignature(pyxl::factory::impl::Invoker::createSignature(
                "", hostNameOf(Model::metaClass()), {}));
        }
        void invoke(pyxl::Call& call) const override {
            announceConstructed(Model::create().get(), Model::metaClass(),
                                call.outputs[0].toArray());
        }
    };

    static std::int32_t elementCount(Model::Impl& model) {
        return static_cast<std::int32_t>(model.getElementCount());
    }

    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        Members<Model>(definition).constructor<Construct>().property<elementCount>("ElementCount");
    }
};

class ModelElementWrapper final : public QZ0WrapperInfo<ModelElement> {
    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        Members<ModelElement>(definition)
            .property<&ModelElement::Impl::identifier>("UUID")
            .method<Operation<ModelElement, &ModelElement::Impl::destroy>>("destroy");
    }
};

class ClassWrapper final : public QZ0WrapperInfo<meta::Class> {
    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        Members<meta::Class>(definition)
            .superclass<ModelElement>()
            .property<&meta::Class::Impl::getQualifiedName>("QualifiedName");
    }
};

class CollectionInfo : public pyxl::factory::HandleClassInfo<ReferenceCollection, false> {
protected:
    explicit CollectionInfo(std::string_view fullName)
        : HandleClassInfo(pyxl::DottedName(fullName).own, fullName) {}

    void releaseNative(void* native) const noexcept override { releaseCollection(native); }
};

class SetInfo final : public CollectionInfo {
public:
    SetInfo() : CollectionInfo(setClassName) {}

private:
    static std::int32_t size(ReferenceCollection& collection) {
        return static_cast<std::int32_t>(collection.getGenericInterface()->genericSize());
    }

    static std::vector<ModelElement> entries(ReferenceCollection& collection) {
        auto* sequence = dynamic_cast<GenericSequenceInterface*>(collection.getGenericInterface());
        if (!sequence) return collection.getAllValues();

        std::vector<ModelElement> entries(sequence->genericSize());
        for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = sequence->genericAt(i);
        return entries;
    }

    // The generic interface would pass over an element that is not valid without a word.
    static void add(ReferenceCollection& collection, ModelElement const& element) {
        validateSelfPointer(&element);
        collection.getGenericInterface()->genericAdd(element);
    }
    static void remove(ReferenceCollection& collection, ModelElement const& element) {
        validateSelfPointer(&element);
        collection.getGenericInterface()->genericRemove(element);
    }

    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        Members<CollectionHandle>(definition)
            .method<Operation<CollectionHandle, size>>("size")
            .method<Operation<CollectionHandle, entries>>("entries")
            .method<Operation<CollectionHandle, add>>("add")
            .method<Operation<CollectionHandle, remove>>("remove");
    }
};

class SequenceInfo final : public CollectionInfo {
public:
    SequenceInfo() : CollectionInfo(sequenceClassName) {}

private:
    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        detail::declareSuperclass(definition, setClassName);
    }
};

template <class... Infos>
class PackageOf final : public EmptyParentPackage {
public:
    using EmptyParentPackage::EmptyParentPackage;

    static void ensureRegistered(std::string const& name) {
        if (!pyxl::COSPackage::getPackage(name)) registerPackage(std::make_unique<PackageOf>(name));
    }
    void initializePackage(pyxl::COSPackage* package) override {
        (registerClassInfo<Infos>(package), ...);
    }
};

}  // namespace

void registerFrameworkClasses() {
    PackageOf<ModelWrapper, ModelElementWrapper, SetInfo, SequenceInfo>::ensureRegistered(
        "qz.zero");
    PackageOf<ClassWrapper>::ensureRegistered("qz.zero.meta");
}

}  // namespace qz::zero::vk
