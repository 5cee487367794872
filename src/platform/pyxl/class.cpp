/*
 * Holds the host's classes and finds their members. A COSClass asks its info for the definition at
 * first need and keeps it. Lookups search that definition and then, where the inheritance flags
 * allow it, the superclass, which is fetched by name through getClass. getClass and getConstructor
 * raise an error when they find nothing, while find gives null.
 */
#include <platform/pyxl/class.hpp>

#include <platform/pyxl/object.hpp>
#include <platform/pyxl/package.hpp>

namespace pyxl {

// The end of an interned text is followed by a zero.
char const* COSClassDefinition::getClassName() const noexcept {
    // The last part of the name reaches to the end of the text, so the zero there ends this string
    // too.
    return DottedName(classType_.text()).own.data();
}

void COSClassDefinition::setSuperclass(Name superclass, Inheritance inheritance) noexcept {
    superclass_ = superclass;
    inheritance_ = inheritance;
}

void COSClassDefinition::callSuperclassConstructor(COSInterface const& object,
                                                   SuperclassCall call) const {
    if (object.className() != classType_ || call.superclass != superclass_ || !call.constructor) {
        qvErrMsgId(errors::key_UnknownMember(object.className().text(), "superclass constructor",
                                             call.superclass.text()));
    }
    call.constructor->invoke(call.call);
}

void COSClassDefinition::add(std::unique_ptr<COSMemberInfo> member) {
    if (COSIterator(members_, member->getName()).nextElement())
        qvErrMsgId(errors::key_DuplicateName(joinNames(classType_.text(), member->getName())));
    members_.push_back(std::move(member));
}

COSMemberInfo const* COSIterator::nextElement() {
    // Entries are dropped from the front as they are looked at, so the next call goes on after the
    // last match. An empty name matches every member.
    while (!rest_.empty()) {
        auto const* member = rest_.front().get();
        rest_ = rest_.subspan(1);
        if (name_.empty() || name_ == member->getName()) return member;
    }
    return nullptr;
}

COSClass::COSClass(Name name, std::unique_ptr<COSClassInfo> info)
    : name_(name), info_(std::move(info)) {}

COSClass const& COSClass::getClass(std::string_view name) {
    if (auto const* package = COSPackage::getPackage(DottedName(name).parent)) {
        if (auto const* found = package->findClass(name)) return *found;
    }
    qvErrMsgId(errors::key_UnknownClass(name));
}

COSClass const* COSClass::superclass() const {
    auto const name = definition().superclass_;
    return name.empty() ? nullptr : &getClass(name);
}

bool COSClass::isA(std::string_view className) const {
    // The identity flag has to come with a superclass, because the pointer is used untested.
    return name_.text() == className ||
           (definition().inheritance_.identity && superclass()->isA(className));
}

COSIterator COSClass::getMembers(Name name) const { return {definition().members_, name.text()}; }

COSMethodInfo const& COSClass::getConstructor() const {
    auto const* constructor = cosiToMethod(findOwn(info_->getName()));
    // A constructor that isn't open to everyone is passed over like a missing one.
    if (constructor && constructor->getMemberAccess() == Access::everyone) return *constructor;
    if (definition().inheritance_.constructor) return superclass()->getConstructor();
    refuseMember("constructor", info_->getName());
}

void COSClass::refuseMember(std::string_view kind, std::string_view name) const {
    qvErrMsgId(errors::key_UnknownMember(name_.text(), kind, name));
}

COSClassDefinition const& COSClass::definition() const {
    if (!definition_) {
        // Stored only once it is complete: if defineMembers raises, definition_ stays null and the
        // next call starts afresh.
        auto definition = std::make_unique<COSClassDefinition>(name_);
        info_->defineMembers(*definition, hostProgram);
        definition_ = std::move(definition);
    }
    return *definition_;
}

COSMemberInfo const* COSClass::findOwn(std::string_view name) const {
    // The iterator would take an empty name as a match for the first member.
    return name.empty() ? nullptr : COSIterator(definition().members_, name).nextElement();
}

COSMemberInfo const* COSClass::find(std::string_view name) const {
    // The class's own constructor isn't found as an ordinary member; the search then goes on in
    // the superclass.
    if (name != info_->getName()) {
        if (auto const* member = findOwn(name)) return member;
    }
    return definition().inheritance_.members ? superclass()->find(name) : nullptr;
}

}  // namespace pyxl
