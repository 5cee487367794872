/*
 * Answers questions about types from the structure of the metamodel: properties, operations and
 * literals are gathered from the members on each call, and inheritance follows the superclass
 * handles. Conformance and property lookup both walk up that chain, and they end because
 * setSuperclass refuses to close a cycle.
 */
#include <platform/qz0/meta/type.hpp>

#include <platform/qz0/builder.hpp>
#include <platform/qz0/meta/package.hpp>
#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/report.hpp>

namespace qz::zero::meta {

Package Type::Impl::getOwningPackage() const noexcept { return Package::narrow(container()); }

void Type::Impl::basicDisassociateAll() {
    store(serializers_, {});  // each refers back to this type
    NamedElement::Impl::basicDisassociateAll();
}

std::vector<Property> StructuredType::Impl::getOwnProperties() const {
    return getMembers<Property>();
}

std::vector<Operation> StructuredType::Impl::getOwnOperations() const {
    return getMembers<Operation>();
}

void Class::Impl::setSuperclass(Class const& superclass) {
    // A class conforms to itself, so it is refused as its own superclass too. With Circle derived
    // from Shape, making Circle the superclass of Shape walks Circle, then Shape, and raises. An
    // empty handle passes and clears the superclass.
    if (superclass && superclass->conformsTo(Type(this))) {
        reportException(qz0::messages::InvalidValue());
    }
    assign(superclass_, superclass);
}

bool Class::Impl::conformsTo(Type const& type) const noexcept {
    for (auto const* ancestor = this; ancestor; ancestor = ancestor->superclass_.get()) {
        if (ancestor == type.get()) return true;
    }
    return false;
}

// Own properties are searched first, so one hides an inherited property of the same name.
Property Class::Impl::findProperty(std::u16string_view name) const {
    for (auto const& property : getOwnProperties()) {
        if (property->getName() == name) return property;
    }
    return superclass_ ? superclass_->findProperty(name) : Property();
}

std::unique_ptr<ModelElement::Builder> Class::Impl::instantiateBuilder(Model const& model) const {
    // The factory decides, not isAbstract: a class that is not marked abstract also raises while
    // it has no factory.
    auto const makeBuilder = getBuilderFactory();
    if (!makeBuilder) reportException(qz0::messages::CannotCreateAbstractClass(getQualifiedName()));
    return makeBuilder(model);
}

std::vector<EnumLiteral> Enum::Impl::getLiteralsInOrder() const {
    return getMembers<EnumLiteral>();
}

auto Enum::Impl::getLiterals() const -> LiteralMap {
    std::map<std::u16string, EnumLiteral> byName;
    // Of several literals with one name, emplace keeps the first in member order.
    for (auto const& literal : getLiteralsInOrder()) byName.emplace(literal->getName(), literal);
    return LiteralMap(std::move(byName));
}

EnumLiteral Enum::Impl::getLiteralByValue(std::int32_t value) const {
    // Runs in name order: if Zeta and then Alpha are declared with value 1, looking up 1 gives
    // Alpha.
    for (auto const& [name, literal] : getLiterals()) {
        if (literal->getValue() == value) return literal;
    }
    return {};
}

EnumLiteral Enum::Impl::getLiteralByPublicIdentifier(std::u16string const& identifier) const {
    for (auto const& literal : getLiteralsInOrder()) {
        if (literal->getPublicIdentifierOrName() == identifier) return literal;
    }
    return {};
}

}  // namespace qz::zero::meta
