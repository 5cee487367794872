// A small library for the host to load: the package "shapes", with a class "Circle" that
// registers before its abstract superclass "Shape".
#include <platform/pyxl/factory/binding_registry.hpp>
#include <platform/pyxl/factory/class_info.hpp>
#include <platform/pyxl/factory/method.hpp>
#include <platform/pyxl/factory/property.hpp>
#include <platform/pyxl/package.hpp>

using namespace pyxl;
using namespace pyxl::factory;
using basic::BindingRegistry;
using internal::makeInterned;

namespace {

int liveShapes = 0;

// One native type serves both classes: the Radius of a Circle is its size, and the Diameter is
// twice that.
struct Shape {
    Shape() { ++liveShapes; }
    ~Shape() { --liveShapes; }

    double size = 1;
    bool filled = false;
};

// Borrows the shape and never deletes it; the native is freed in releaseNative.
struct Handle {
    explicit operator bool() const { return shape != nullptr; }

    Shape* shape;
};

}  // namespace

// This specialisation must stand before the first use of Handle with the factory templates, such
// as in shapeIn. It asks for the native as a shapes.Shape, so an object of the subclass Circle is
// accepted too.
template <>
struct pyxl::factory::HostType<Handle> {
    static Handle fromInterface(COSInterface* object) {
        return {static_cast<Shape*>(object->getNativeObject(makeInterned("shapes.Shape")))};
    }
};

namespace {

// Takes the first element of the input and returns the shape behind it. The pointer is borrowed,
// so callers must not delete it.
Shape* shapeIn(Word input) {
    return impl::resolveSelf<Handle>(omGetArrayElement(input.toArray(), 0).get()).shape;
}

// Wraps a plain function as a method. The body reads its inputs by position, so the declared input
// list has to match what it reads.
class Method final : public PyxlMethod {
public:
    Method(char const* name, MethodAttributes attributes, char const* output,
           std::initializer_list<std::string_view> inputs, std::size_t optional,
           void (*body)(Call&))
        : PyxlMethod(name, attributes, ""), body_(body) {
        // The second argument is how many of the inputs may be left out: Circle declares one input
        // with one optional, so it takes 0 or 1.
        setSignature(impl::Invoker::createSignature("", output, inputs), optional);
    }
    void invoke(Call& call) const override { body_(call); }

private:
    void (*body_)(Call&);
};

void constructCircle(Call& call) {
    auto shape = std::make_unique<Shape>();
    // Without an input the size keeps its default of 1.
    if (!call.inputs.empty()) shape->size = call.inputs[0].toDouble();
    // Binds the new shape to the output object that already exists. The unique_ptr gives up the
    // shape only afterwards: if binding throws, the shape is freed here, and once it is bound, a
    // second owner would delete it twice.
    BindingRegistry::announceForConstructor(shape.get(), makeInterned("shapes.Circle"),
                                            call.outputs[0].toArray(), true);
    std::ignore = shape.release();
}

void answerSelf(Call& call) {
    bool isNew = false;
    // For a native that is already bound, this finds the existing object, so a Circle remains a
    // Circle although Shape is named here. The isNew result is required by the call but not used.
    call.answer(
        BindingRegistry::announce(shapeIn(call.inputs[0]), makeInterned("shapes.Shape"), isNew));
}

void answerIsLarger(Call& call) {
    call.answer(shapeIn(call.inputs[0])->size > shapeIn(call.inputs[1])->size);
}

void answerText(Call& call) { call.answer(std::make_unique<Array>(*call.inputs[0].toArray())); }
void answerCount(Call& call) { call.answer(liveShapes); }

struct ShapeInfo : HandleClassInfo<Shape, false> {
    using HandleClassInfo::HandleClassInfo;

    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        using Flag = MethodAttributes;
        auto const method = [&](char const* name, std::uint32_t flags, char const* output,
                                std::initializer_list<std::string_view> inputs, auto* body) {
            definition.addMethod(std::make_unique<Method>(name, flags, output, inputs, 0, body));
        };
        detail::initStringDataTypes();
        // The unary plus turns each lambda into a function pointer. No type is named: the host
        // lists this bool property as a logical scalar.
        definition.addProperty(impl::makeProperty(
            "Filled", +[](Handle* self) { return self->shape->filled; },
            +[](Handle* self, bool filled) { self->shape->filled = filled; }));
        method("self", 0, "shapes.Shape", {"shapes.Shape"}, answerSelf);
        method("isLarger", 0, "logical scalar", {"shapes.Shape", "shapes.Shape"}, answerIsLarger);
        method("echo", Flag::isStatic, "char", {"char"}, answerText);
        // The hidden flag keeps a method out of the member list but not from being called;
        // calledByNobody, below, also makes the host refuse the call.
        method("count", Flag::isStatic | Flag::hidden, "int32 scalar", {}, answerCount);
        method("secret", Flag::calledByNobody | Flag::hidden, "", {"shapes.Shape"}, answerCount);
    }
    void releaseNative(void* native) const noexcept override {
        // Deletes the shape only if remove reports true, so the registry decides whether the
        // native is to be freed.
        if (BindingRegistry::remove(native)) delete static_cast<Shape*>(native);
    }
    bool isAbstract() const override { return true; }
};

struct CircleInfo : ShapeInfo {
    using ShapeInfo::ShapeInfo;

    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        // The members of ShapeInfo are not defined again here. A Circle gets them through this
        // superclass link, while the C++ base class supplies only releaseNative and the handle
        // plumbing.
        definition.setSuperclass(makeInterned("shapes.Shape"), handleInheritance);
        // Built directly, since the helper in ShapeInfo is local to it and fixes the optional
        // inputs at 0.
        definition.addMethod(std::unique_ptr<Method>(
            new Method("Circle", 0, "shapes.Circle", {"double scalar"}, 1, constructCircle)));
        definition.addProperty(impl::makeProperty(
            "Radius", +[](Handle* self) { return self->shape->size; },
            +[](Handle* self, double radius) { self->shape->size = radius; }));
        // With no setter given, the property is read-only.
        definition.addProperty(impl::makeProperty(
            "Diameter", +[](Handle* self) { return 2 * self->shape->size; }));
    }
    bool isAbstract() const override { return false; }
};

struct ShapesPackage : COSPackageInfo {
    char const* getName() const override { return "shapes"; }
    // Circle is defined at once, when Shape is not in the package yet, so its superclass link has
    // to work by name.
    void initializePackage(COSPackage* package) override {
        package->addClass(std::make_unique<CircleInfo>("Circle", ""), Definition::atOnce);
        package->addClass(std::make_unique<ShapeInfo>("Shape", ""), Definition::onFirstUse);
    }
};

}  // namespace

// C linkage keeps the symbol name plain, so that the host can find it by the text
// initializeShapes.
extern "C" void initializeShapes() {
    // Adding a package that exists raises an error outside USM mode, so a repeated load skips it.
    if (omGetPyxlUsingUSM() || !COSPackage::getPackage("shapes"))
        COSPackage::addPackage(std::make_unique<ShapesPackage>());
}
