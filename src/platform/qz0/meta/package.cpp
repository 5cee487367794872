/*
 * Holds a package's imported URIs as a list without repeats; copying from another collection goes
 * through the same replacement as a direct assignment.
 */
#include <platform/qz0/meta/package.hpp>

#include <platform/qz0/meta/registry.hpp>

#include <algorithm>

namespace qz::zero::meta {

Type ImportedUris::getCollectionType() const { return StandardTypes::stringMeta; }

void ImportedUris::copyContents(AbstractOwnedCollection const& other) {
    checkSameKind(other);
    assign(static_cast<ImportedUris const&>(other).uris_);
}

void ImportedUris::assign(std::vector<std::u16string> const& uris) {
    std::vector<std::u16string> unique;
    for (auto const& uri : uris) {
        // The list a, b, a becomes a, b, with the order of first appearance kept.
        if (std::ranges::find(unique, uri) == unique.end()) unique.push_back(uri);
    }
    change([&] { recordUndo(assignUndoably(uris_, std::move(unique))); });
}

}  // namespace qz::zero::meta
