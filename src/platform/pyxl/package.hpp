// Packages: the dotted namespaces in which libraries register their classes.
#pragma once

#include <platform/pyxl/class.hpp>

namespace pyxl {

class COSPackage;

/// What a library implements to describe a package to the host.
class COSPackageInfo : public HostAllocated {
public:
    virtual ~COSPackageInfo() = default;

    /// The name without the parent's.
    virtual char const* getName() const = 0;
    /// These two, like the selector and the help texts, are null when there is none.
    virtual char const* getDescription() const { return nullptr; }
    virtual char const* getDetailedDescription() const { return nullptr; }
    /// Refuses a second class or package of one name in this package, with "DuplicateName".
    [[noreturn]] virtual void throwErrorForDefinitionOfExistingName(std::string_view name) const;
    virtual void const* getMethodSelector() const { return nullptr; }

    /// Adds the classes. Called once, as soon as the package can be found, so a class can be
    /// looked up right after it has been added.
    virtual void initializePackage(COSPackage* package) = 0;

    virtual bool isDestructible() const { return true; }
    virtual bool isLocked() const { return true; }
    virtual char const* getH1Line() const { return nullptr; }
    virtual char const* getHelpText() const { return nullptr; }
};

/// When the host has the members of a class defined.
enum class Definition { atOnce = 1, onFirstUse = 2 };

class COSPackage {
public:
    COSPackage(Name name, std::unique_ptr<COSPackageInfo> info) noexcept
        : name_(name), info_(std::move(info)) {}

    /// The package of this full name, or null. The empty name is that of the root package, which
    /// holds the top-level packages and the built-in classes.
    static COSPackage* getPackage(std::string_view name);
    static COSPackage* getPackage(Name name) { return getPackage(name.text()); }

    /// Adds a top-level package, as `addSubPackage` does.
    static COSPackage* addPackage(std::unique_ptr<COSPackageInfo> info);

    /// Adds a package and has it initialised; if that raises, the packages are as before. A name
    /// that is taken is refused, except in USM mode: there the new package takes the place of the
    /// old one and its classes, and keeps its sub-packages.
    COSPackage* addSubPackage(std::unique_ptr<COSPackageInfo> info);

    void addClass(std::unique_ptr<COSClassInfo> info, Definition definition);

    /// The name with the parent's.
    Name getName() const noexcept { return name_; }
    COSPackageInfo const& info() const noexcept { return *info_; }
    /// In the order in which they were added.
    std::span<std::unique_ptr<COSClass> const> classes() const noexcept { return classes_; }
    COSClass const* findClass(std::string_view fullName) const noexcept;

private:
    Name name_;
    std::unique_ptr<COSPackageInfo> info_;
    std::vector<std::unique_ptr<COSClass>> classes_;
};

}  // namespace pyxl

/// Whether the host is in USM mode, in which libraries register their packages at every load.
bool omGetPyxlUsingUSM() noexcept;
void omSetPyxlUsingUSM(bool on) noexcept;
