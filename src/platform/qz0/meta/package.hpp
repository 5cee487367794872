// A package: a named group of types and of further packages.
#pragma once

#include <platform/qz0/collection.hpp>
#include <platform/qz0/meta/named_element.hpp>

namespace qz::zero::meta {

/// The URIs of the packages that a package builds on, each once.
class ImportedUris final : public AbstractOwnedCollection {
public:
    explicit ImportedUris(FieldOf field) noexcept : AbstractOwnedCollection(field, {}) {}

    Type getCollectionType() const override;
    bool empty() const override { return uris_.empty(); }
    void copyContents(AbstractOwnedCollection const& other) override;

    std::vector<std::u16string> const& getValues() const noexcept { return uris_; }
    /// Replaces the whole content in one change, keeping the first of repeated texts.
    void assign(std::vector<std::u16string> const& uris);

private:
    std::vector<std::u16string> uris_;
};

class Package::Impl final : public NamedElement::Impl {
public:
    using NamedElement::Impl::Impl;
    Class const& getMetaClass() const override { return Package::metaClass(); }

    std::u16string const& getUri() const noexcept { return uri_; }
    void setUri(std::u16string uri) { assign(uri_, std::move(uri)); }

    Package getParentPackage() const noexcept { return Package::narrow(container()); }
    void setParentPackage(Package const& parent) { setOwner(parent); }

    ImportedUris const& getImportedPackageURIs() const noexcept { return imports_; }
    ImportedUris& getImportedPackageURIsMutable() noexcept { return imports_; }

private:
    std::u16string uri_;
    ImportedUris imports_{fieldOf(*this)};
};

}  // namespace qz::zero::meta
