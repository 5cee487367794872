#include <platform/pyxl/package.hpp>

#include <platform/pyxl/builtin.hpp>

#include <atomic>
#include <map>

namespace pyxl {
namespace {

std::atomic<bool> usmMode = false;

/// By full name; the keys are interned. An entry is null after a failed registration.
using Packages = std::map<std::string_view, std::unique_ptr<COSPackage>>;

Packages& packages() {
    static auto& all = *[] {
        auto table = std::make_unique<Packages>();
        table->emplace("", makeRootPackage());
        return table.release();
    }();
    return all;
}

}  // namespace

void COSPackageInfo::throwErrorForDefinitionOfExistingName(std::string_view name) const {
    qvErrMsgId(errors::key_DuplicateName(name));
}

COSPackage* COSPackage::getPackage(std::string_view name) {
    auto const found = packages().find(name);
    return found != packages().end() ? found->second.get() : nullptr;
}

COSPackage* COSPackage::addPackage(std::unique_ptr<COSPackageInfo> info) {
    return getPackage("")->addSubPackage(std::move(info));
}

COSPackage* COSPackage::addSubPackage(std::unique_ptr<COSPackageInfo> info) {
    auto const name = internal::makeInterned(joinNames(name_.text(), info->getName()));
    auto& place = packages()[name.text()];
    if (place && (place.get() == this || !omGetPyxlUsingUSM()))
        info_->throwErrorForDefinitionOfExistingName(name.text());

    auto previous = std::exchange(place, std::make_unique<COSPackage>(name, std::move(info)));
    try {
        place->info_->initializePackage(place.get());
    } catch (...) {
        place = std::move(previous);
        throw;
    }
    return place.get();
}

void COSPackage::addClass(std::unique_ptr<COSClassInfo> info, Definition definition) {
    auto const name = internal::makeInterned(joinNames(name_.text(), info->getName()));
    if (findClass(name.text())) info_->throwErrorForDefinitionOfExistingName(name.text());

    auto added = std::make_unique<COSClass>(name, std::move(info));
    if (definition == Definition::atOnce) added->getMembers();
    classes_.push_back(std::move(added));
}

COSClass const* COSPackage::findClass(std::string_view fullName) const noexcept {
    for (auto const& candidate : classes_) {
        if (candidate->getName().text() == fullName) return candidate.get();
    }
    return nullptr;
}

}  // namespace pyxl

bool omGetPyxlUsingUSM() noexcept { return pyxl::usmMode; }
void omSetPyxlUsingUSM(bool on) noexcept { pyxl::usmMode = on; }
