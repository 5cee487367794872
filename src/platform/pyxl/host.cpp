#include <platform/pyxl/host.hpp>

#include <platform/pyxl/dispatch.hpp>
#include <platform/pyxl/object.hpp>
#include <platform/pyxl/package.hpp>

#include <dlfcn.h>

#include <mutex>

namespace pyxl::host {
namespace {

COSClass const& classOf(Array const& object) {
    if (!omIsPYXL(&object)) qvErrMsgId(errors::key_UnexpectedArray("an object", object.describe()));
    return COSClass::getClass(object.className());
}

COSInterface& soleObject(Array const& object) {
    if (object.empty()) qvErrMsgId(errors::key_InvalidHandle());
    if (object.size() > 1) qvErrMsgId(errors::key_UnexpectedArray("one object", object.describe()));
    return *object.elements<COSInterfacePtr>().front();
}

std::string declare(COSPropInfo const& property) {
    return std::string(property.getName())
        .append(": ")
        .append(property.getDataType().text())
        .append(isWritable(property) ? "" : ", read-only");
}

std::string declare(COSMethodInfo const& method) {
    auto const& signature = method.getMethodSignature();
    auto text = std::string(method.isStatic() ? "static " : "") + method.getName() + '(';
    for (std::size_t i = 0; i < signature.inputs().size(); ++i) {
        std::string const type(signature.inputs()[i].text());
        text += i == 0 ? "" : ", ";
        text += i < signature.requiredInputs() ? type : '[' + type + ']';
    }
    text += ')';
    if (!signature.output().empty()) text.append(" -> ").append(signature.output().text());
    return text;
}

/// Nothing for a hidden member.
std::optional<Member> listing(COSClass const& owner, COSMemberInfo const& member) {
    using enum Member::Kind;
    std::string const name = member.getName();

    if (auto const* info = dynamic_cast<COSPropInfo const*>(&member)) {
        if (!info->isHidden()) return Member{property, name, declare(*info)};
    } else if (auto const* function = cosiToMethod(&member)) {
        auto const kind = name == owner.info()->getName() ? constructor : method;
        if (function->isVisible()) return Member{kind, name, declare(*function)};
    } else if (!dynamic_cast<COSEnumInfo const&>(member).isHidden()) {
        return Member{enumerationMember, name, name};
    }
    return std::nullopt;
}

}  // namespace

void load(std::string const& path, std::string const& entryPoint) {
    // Recursive, because an entry point may load the libraries that it depends on.
    static std::recursive_mutex mutex;
    std::scoped_lock const lock(mutex);

    // Never closed: the class infos that the library registers are its code.
    void* const library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* const symbol = library ? dlsym(library, entryPoint.c_str()) : nullptr;
    if (!symbol) {
        char const* const reason = dlerror();
        qvErrMsgId(errors::key_CannotLoadLibrary(path, reason ? reason : entryPoint));
    }
    reinterpret_cast<void (*)()>(symbol)();
}

void setUsmMode(bool on) noexcept { omSetPyxlUsingUSM(on); }

Array construct(std::string_view className, std::vector<Array> const& inputs) {
    auto const name = COSClass::getClass(className).getName();
    return std::move(*omConstructObjectWithClient(name, inputs, hostProgram));
}

Array get(Array const& object, std::string_view property) {
    auto const& owner = classOf(object);
    auto const& info = owner.get<COSPropInfo>(property);
    return readProperty(owner, info, soleObject(object));
}

void set(Array const& object, std::string_view property, Array const& value) {
    auto const& owner = classOf(object);
    auto const& info = owner.get<COSPropInfo>(property);
    writeProperty(owner, info, soleObject(object), value);
}

Array call(Array const& object, std::string_view method, std::vector<Array> inputs) {
    auto const& owner = classOf(object);
    auto const& info = owner.get<COSMethodInfo>(method);
    if (!info.isStatic()) inputs.insert(inputs.begin(), object);
    return invokeMethod(owner, info, inputs);
}

Array callStatic(std::string_view className, std::string_view method,
                 std::vector<Array> const& inputs) {
    auto const& owner = COSClass::getClass(className);
    auto const& info = owner.get<COSMethodInfo>(method);
    if (!info.isStatic()) owner.refuseMember("static method", method);
    return invokeMethod(owner, info, inputs);
}

Array enumerationMember(std::string_view className, std::string_view member) {
    return *COSClass::getClass(className).get<COSEnumInfo>(member).getHostValue();
}

std::vector<Member> members(std::string_view className) {
    auto const& owner = COSClass::getClass(className);
    std::vector<Member> listed;
    for (auto iterator = owner.getMembers(); auto const* member = iterator.nextElement();) {
        if (auto entry = listing(owner, *member)) listed.push_back(std::move(*entry));
    }
    return listed;
}

std::string superclass(std::string_view className) {
    auto const* found = COSClass::getClass(className).superclass();
    return found ? std::string(found->getName().text()) : std::string();
}

std::vector<std::string> classes(std::string_view package) {
    auto const* found = COSPackage::getPackage(package);
    if (!found) qvErrMsgId(errors::key_UnknownPackage(package));

    std::vector<std::string> names;
    for (auto const& type : found->classes()) names.emplace_back(type->getName().text());
    return names;
}

}  // namespace pyxl::host
