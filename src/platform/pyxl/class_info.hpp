// What a library implements to describe a class to the host.
#pragma once

#include <platform/pyxl/member_info.hpp>

namespace pyxl {

class COSClassDefinition;

class COSClassInfo : public HostAllocated {
public:
    virtual ~COSClassInfo() = default;

    /// The name without the package.
    virtual char const* getName() const = 0;
    /// Both null when there is none.
    virtual char const* getDescription() const { return nullptr; }
    virtual char const* getDetailedDescription() const { return nullptr; }
    virtual Access getAccess() const { return Access::everyone; }

    /// Declares the superclass and the class's own members. Should it raise, the host drops the
    /// definition and asks again at the next use.
    virtual void defineMembers(COSClassDefinition& definition, COSClient const& client) = 0;

    /// The host's notice that the last reference to the object bound to `native` is gone. A class
    /// that binds objects takes the binding out of the `BindingRegistry` here.
    virtual void releaseNative(void* /*native*/) const noexcept {}
    virtual void updateInstance(COSInterface& /*object*/) const {}

    // The traits of the class. The host acts on `isAbstract`; the others are for code that
    // inspects, shows or stores objects.

    virtual bool isHidden() const { return false; }
    virtual bool isCompatibleInexactProperties() const { return false; }
    virtual bool isFullNameDisplayed() const { return false; }
    virtual bool isHandleClass() const { return false; }
    virtual bool isHandleCompatible() const { return false; }
    virtual bool isEnumeration() const { return false; }
    virtual Access getConnectAccess() const { return Access::everyone; }
    /// How objects take part in a hierarchy: 0 not at all, 1 as parents, 2 as children, 3 as both.
    virtual int getConnectivity() const { return 0; }
    virtual bool areChildrenSaved() const { return true; }
    virtual bool isAbstract() const { return false; }
    virtual bool useClassDefaultsOnLoad() const { return false; }
    virtual bool isSealed() const { return false; }
    virtual bool isPropertyTruncationAllowed() const { return false; }
    virtual bool isConstructedOnLoad() const { return true; }
    virtual bool arePropertiesCaseInsensitive() const { return false; }
    virtual bool isInstanceLeaf() const { return getConnectivity() == 0 || getConnectivity() == 2; }
    virtual bool isDestructible() const { return true; }
    virtual bool isLocked() const { return true; }
    virtual void const* getModule() const { return nullptr; }
    virtual bool areClassFunctionsAllowed() const { return false; }
    virtual bool areExtensionMethodsAllowed() const { return false; }
    virtual bool usesRootRecords() const { return false; }
    virtual bool doEventsHaveSeparateNamespace() const { return false; }
    virtual bool doesInexactPropertyNameIssueWarning() const { return false; }
    virtual bool usesCustomChildrenList() const { return false; }
    virtual int getArrayNature() const { return 0; }
    /// Told just before the host refuses to construct the class.
    virtual void classIsAbstract() const {}
    virtual bool allowInstanceUpdates() const { return false; }
    virtual bool isIDConsistent() const { return false; }
};

}  // namespace pyxl
